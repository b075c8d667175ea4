#pragma once
#include <QString>

namespace kp {
class GameWindows;
}

namespace kp::bench {

// A person at the real windows who starts a whole game of three computers ("Peli → Uusi...",
// three "Tietokone" of the three levels) and then only answers what the game shows: every
// result, message and ranking is closed as soon as it is up. Whoever drives the game's clock
// calls `act` between the game's timers.
class ThreeComputers {
public:
    ThreeComputers(GameWindows& windows, int puzzles, bool fast);

    // Does the one thing a person would do now (starts the game, fills in its dialog or closes
    // the dialog on top); false when there is nothing to do but wait for the game.
    bool act();
    // The game has been played to its end and nothing of it is on the screen any more.
    bool over() const;
    int puzzlesSolved() const { return results_; }

private:
    void start();
    void answer();
    void fillNewGame();

    GameWindows& windows_;
    int puzzles_;
    bool fast_;
    bool started_ = false; // "Uusi..." has been picked
    bool playing_ = false; // the game has laid out its first puzzle
    int results_ = 0;
};

} // namespace kp::bench
