#pragma once
#include "game/GameContext.h"
#include "game/Ports.h"
#include "moves/MoveTimer.h"
#include <QString>

namespace kp {

struct GameState;
class Solving;

// A human's moves: a consonant called after a spin, a vowel bought, and the move timer that
// limits each of them. How a letter call settles is the same for the computer's calls.
class Moves {
public:
    Moves(const GameContext& context, Solving& solving);

    void tileClick(bool vowel, int index); // a click on a letter tile
    void kirjain(const QString& consonant);
    void kirjain2(const QString& vowel);
    void t2Click();
    void rClick();
    void gautimTimer();
    void startMoveTimer(MovePhase phase);
    void stopMoveTimer();

    // A letter called by anyone: struck from the letter list, its cells lit; how many there are.
    int strikeAndScan(const QString& letter);
    void settleConsonant(const QString& consonant, int count, Cue found, int walkInterval);
    void settleVowel(const QString& vowel, int count, Cue found, int walkInterval);

private:
    void passTurnOnExpiry();
    bool humanMoveAwaited() const;

    GameContext c_;
    GameState& s;
    Solving& solving_;
};

} // namespace kp
