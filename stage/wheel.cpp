#include "game/Game.h"

namespace kp {

namespace {
constexpr int SpinInterval = 100;
constexpr int FullSpeedSteps = 25;
constexpr int SlowDown = 120;
constexpr int StopAbove = 530;
} // namespace

void Game::t1Click()
{
    stopMoveTimer();
    form1.setMoveButtons(false);
    tyhj();
    s.spinsteps = 0;
    form1.Label36.clear();
    form1.Label37.clear();
    form1.plpyorita.setInterval(SpinInterval);
    playCue(Cue::sndroundi);
    form1.plpyorita.setEnabled(true);
}

void Game::piirrarulla()
{
    if (s.wheelframe < 1 || s.wheelframe > 9)
        return;
    form1.r.frame = s.wheelframe;
    ++form1.r.revision;
}

// One step of a human's spin: the wheel turns a wedge, the captions move one place towards
// the pointer and a new text enters at the left, never the same as the one it pushes on.
void Game::plpyoritaTimer()
{
    s.wheelframe = s.wheelframe + 1 >= 10 ? 1 : s.wheelframe + 1;
    if (s.spinsteps < FullSpeedSteps)
        ++s.spinsteps;
    else
        form1.plpyorita.setInterval(form1.plpyorita.interval() + SlowDown);
    s.pointerphase = s.pointerphase == 1 ? 2 : 1;
    piirrarulla();
    form1.r.pointer = s.pointerphase == 1 ? 2 : 1;

    auto& rn = form1.r.rn;
    do
        s.pickedtext = s.Memo3[ports.chance.random(int(s.Memo3.size()))];
    while (s.pickedtext == rn[1]);
    for (int k = 9; k >= 2; --k)
        rn[k] = rn[k - 1];
    rn[1] = s.pickedtext;
    ++form1.r.revision;

    if (form1.plpyorita.interval() > StopAbove) {
        form1.plpyorita.setEnabled(false);
        landSpin();
    }
}

void Game::landSpin()
{
    const QString& landed = form1.r.rn[9];
    if (landed == u"OHI" || landed == u"ROSVO") {
        playCue(Cue::sndrosvo);
        if (landed == u"ROSVO")
            s.roundscore[s.player] = 0;
        next();
        return;
    }
    startMoveTimer(1);
    form1.Panel3.setActive(true);
}

} // namespace kp
