#pragma once
#include "game/GameContext.h"
#include <QString>
#include <QStringList>
#include <functional>

namespace kp {

class Ranking;

// The end of a puzzle: the solve bonus and the totals, the result dialog with its prize, the
// next puzzle or the bonus round with its given letters, and at last the ranking.
class Results {
public:
    Results(const GameContext& context, Ranking& ranking) : c_(context), s(context.s), ranking_(ranking) {}

    void normalgameover();
    void singlegameover();
    // The puzzle has been solved: the end of a single puzzle or of a whole game's puzzle.
    void puzzleSolved();
    // Lays out the bonus puzzle.
    void newb();
    // The bonus round is decided, won or lost.
    void endBonusRound(bool won);

private:
    friend class GameRig;
    void apuk(const QString& letter);
    void showTotals();
    void closePuzzle();
    void showResult(const QString& next, std::function<void()> then);
    void drawPrize(const QStringList& prizes);
    int bonusPlayer() const;
    void startBonusRound(int q);
    void endGame();

    GameContext c_;
    GameState& s;
    Ranking& ranking_;
};

} // namespace kp
