#include "game/Game.h"

namespace kp {

namespace {
// A human's spin: 25 steps at full speed, then 120 ms slower at each step until it stops.
constexpr SpinPace HumanPace{25, 120, false, 1};
} // namespace

void Game::t1Click()
{
    stopMoveTimer();
    form1_.setMoveButtons(false);
    tyhj();
    wheel_.beginSpin();
    form1_.Label36.clear();
    form1_.Label37.clear();
    modelTimer(TimerId::plpyorita).setInterval(Wheel::StartInterval);
    playCue(Cue::sndroundi);
    modelTimer(TimerId::plpyorita).setEnabled(true);
}

void Game::plpyoritaTimer()
{
    if (wheel_.step(modelTimer(TimerId::plpyorita), HumanPace, s.Memo3, ports.chance, s.pickedtext))
        landSpin();
}

void Game::landSpin()
{
    const QString& landed = wheel_.landed();
    if (landed == u"OHI" || landed == u"ROSVO") {
        playCue(Cue::sndrosvo);
        if (landed == u"ROSVO")
            s.roundscore[s.player] = 0;
        next();
        return;
    }
    startMoveTimer(1);
    panels_.setConsonantsActive(true);
}

} // namespace kp
