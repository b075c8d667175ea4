#pragma once
#include "game/Game.h"
#include "moves/MoveTimer.h"

namespace kp {

// Puts a game into a position that a test or a benchmark wants to start from, when reaching it
// by moves would hide what it is about: a score, a landed wheel, an open panel. The windows,
// the game and the simulator never use it; they act on the game through its handlers.
class GameRig {
public:
    explicit GameRig(Game& game) : g_(game) {}

    GameState& state() { return g_.s; }
    MainWindowModel& form1() { return g_.form1_; }
    NewGameForm& form3() { return g_.form3_; }

    void landWheelOn(const QString& text);
    void openConsonants(bool on);
    void openVowels(bool on);
    void setTileVisible(bool vowel, int k, bool visible);
    void hideAllConsonants();
    void setMoveButtons(bool on);
    void setTimer(TimerId id, bool on);
    void setSounds(bool on);

    void startMoveTimer(MovePhase phase);
    void stopMoveTimer();
    void markFound(int cell);
    void startWalk(int interval);
    void newword(int column, int row, const QString& text);
    void kirjain3(const QString& text);
    void openTimedSolve();
    int bonusPlayer() const;

    // Operations of the game that only the game itself calls, run on their own.
    void next();
    bool newr();
    void naytakaikki();
    void paivital();
    void paivital2();
    void kirjain(const QString& consonant);
    void kirjain2(const QString& vowel);
    void normalgameover();
    void newb();
    void playCue(Cue cue);
    void stopall();

private:
    Game& g_;
};

} // namespace kp
