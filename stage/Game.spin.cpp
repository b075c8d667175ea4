#include "game/Game.h"
#include "moves/Moves.h"
#include "stage/LetterPanels.h"
#include "stage/Segments.h"
#include "stage/Wheel.h"

namespace kp {

namespace {
// A human's spin: 25 steps at full speed, then 120 ms slower at each step until it stops.
constexpr SpinPace HumanPace{25, 120, false, 1};
} // namespace

void Game::t1Click()
{
    const Entry entry(depth_);
    if (modal() || !moveButtonsOpen(form1_.t1))
        return;
    stopMoveTimer();
    form1_.setMoveButtons(false);
    tyhj();
    wheel_->beginSpin();
    form1_.Label36.clear();
    form1_.Label37.clear();
    modelTimer(TimerId::plpyorita).setInterval(Wheel::StartInterval);
    playCue(Cue::sndroundi);
    modelTimer(TimerId::plpyorita).setEnabled(true);
}

void Game::plpyoritaTimer()
{
    if (wheel_->step(modelTimer(TimerId::plpyorita), HumanPace, s.Memo3, ports.chance, s.pickedtext))
        landSpin();
}

// A button press counts only while its button is open to a human: a press that was on its way
// while a computer took the turn, or a key that reached a closed button, does nothing.
bool Game::moveButtonsOpen(const ButtonModel& button) const
{
    return button.enabled && !s.currentIsCpu();
}

// "OHI" passes the turn and "ROSVO" takes the puzzle's points first, whoever spun.
bool Game::spinLost()
{
    const QString& landed = wheel_->landed();
    const SegmentKind kind = segmentOf(landed).kind;
    if (kind == SegmentKind::Points)
        return false;
    playCue(Cue::sndrosvo);
    showNotice(landed);
    if (kind == SegmentKind::Rosvo)
        s.roundscore[s.player] = 0;
    next();
    return true;
}

void Game::landSpin()
{
    if (spinLost())
        return;
    moves_->startMoveTimer(MovePhase::Consonant);
    panels_->setConsonantsActive(true);
}

} // namespace kp
