#pragma once
#include "game/GameContext.h"
#include <QString>

namespace kp {

struct GameState;
class Moves;
class Results;

// A computer player: its thinking pause, its decision (solve, buy the vowel at the front of
// its letter order, or spin), its spin and its letter calls.
class Computer {
public:
    Computer(const GameContext& context, Moves& moves, Results& results);

    // One move of the computer that has the turn.
    void comp();
    void comthinkTimer(); // the thinking pause is over
    void compyoritaTimer();

private:
    // What the computer does once its thinking pause is over.
    enum class AfterThink { Decide, CallConsonant };
    void comthink();
    void think(AfterThink then);
    void decide();
    void konvok(const QString& text);
    void cpuSolves();
    void startCpuSpin();
    void landCpuSpin();
    void comkirjain(const QString& consonant);
    void comkirjain2(const QString& vowel);
    bool fastCpu() const;

    GameContext c_;
    GameState& s;
    Moves& moves_;
    Results& results_;
    AfterThink afterThink_ = AfterThink::Decide;
};

} // namespace kp
