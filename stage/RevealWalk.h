#pragma once
#include "game/Controls.h"
#include "stage/Board.h"
#include <QStringList>
#include <array>

namespace kp {

// The board and the hostess who reveals found letters: cells that wait for her, her place on
// the overlay and the ticks she still owes to turning letters.
class RevealWalk {
public:
    using Grid = std::array<std::array<bool, BoardRows>, BoardColumns>; // [column][row]
    static constexpr int Interval = 70;    // ms per tick of the walk
    static constexpr int FastInterval = 1; // a fast computer's walk

    const Board& board() const { return teht_; }
    const Grid& revealgrid() const { return revealgrid_; }
    int walkerx() const { return walkerx_; }
    int turnframes() const { return turnframes_; }
    int turnrow() const { return turnrow_; }

    Board& paint() { return teht_; } // for laying out a puzzle and dressing the hostess
    void tyhj();
    // A found cell lights up white at once; the hostess turns it later.
    void markFound(int cell);
    void start(ModelTimer& timer, int interval);
    // One tick of the walk; true when she has left the board and the board is back at rest.
    bool tick(ModelTimer& timer, const QString& letter);
    void newword(int column, int row, const QString& text);
    // Uncovers every cell of the record that holds the letter; returns how many.
    int kirjain3(const QStringList& record, const QString& text);
    // The board at rest: overlay hidden, hostess off the board, nothing left to turn.
    void rest();

private:
    friend class GameRig;
    Board teht_;
    Grid revealgrid_{};
    int walkerx_ = WalkerRestX;
    int turnframes_ = 0;
    int turnrow_ = 0;
};

} // namespace kp
