#include "game/Game.h"

namespace kp {

void Game::startMoveTimer(int phase)
{
    moveTimer_.start(modelTimer(TimerId::gautim), phase, form1_.Kiireeton1.checked);
}

void Game::stopMoveTimer()
{
    moveTimer_.stop(modelTimer(TimerId::gautim));
}

// Every half second of a timed move; once the whole answer is on the board the gauge stands still.
void Game::gautimTimer()
{
    if (moveTimer_.tick(modelTimer(TimerId::gautim), s.shown >= s.lettercount, form1_.Kiireeton1.checked))
        passTurnOnExpiry();
}

// The move ran out: undo what it was waiting for and pass the turn. It costs no points.
void Game::passTurnOnExpiry()
{
    playCue(Cue::sndrosvo);
    showNotice(QStringLiteral("Aika loppui"));
    switch (moveTimer_.movephase()) {
    case 1:
        form1_.Label36 = QStringLiteral("Aika");
        form1_.Label37 = QStringLiteral("Loppu");
        panels_.setConsonantsActive(false);
        break;
    case 2:
        s.vowelbought = false;
        panels_.setVowelsActive(false);
        break;
    case 3:
        form1_.setMoveButtons(false);
        break;
    default:
        break;
    }
    showRoundScores();
    next();
}

// A human's move is being waited for: a human has the turn in a regular puzzle, no spin or
// walk runs and the move buttons or a letter panel are open to that human.
bool Game::humanMoveAwaited() const
{
    const bool moving = timer(TimerId::plpyorita).enabled() || timer(TimerId::compyorita).enabled() ||
                        timer(TimerId::Timer2).enabled();
    return s.player != 0 && !s.currentIsCpu() && !s.bonusround && !moving && form1_.enabled &&
           (form1_.anyMoveButton() || panels_.Panel3().enabled || panels_.Panel2().enabled);
}

// A click on the wheel switches the move timer on, so a human who has not begun a move yet
// loses it at the next tick. At any other moment (a spin, a walk, a computer's turn, the
// bonus round, no game) it would cut a running sequence in two, so it does nothing then.
void Game::rClick()
{
    const Entry entry(depth_);
    if (modal())
        return;
    if (humanMoveAwaited())
        modelTimer(TimerId::gautim).setEnabled(true);
}

} // namespace kp
