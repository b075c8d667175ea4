#include "cpu/LetterOrder.h"
#include "cpu/Pace.h"
#include "game/Game.h"

namespace kp {

namespace {
// A computer's spin: the pointer pictures the other way round and the entering text compared
// with the caption under the pointer; with fast computers 7 full-speed steps and then 200 ms
// slower at each step, so it stops after 10 steps.
constexpr SpinPace CpuPace{25, 120, true, 9};
constexpr SpinPace FastCpuPace{7, 200, true, 9};
} // namespace

// One move of the computer player `player`: think, then solve, buy the vowel at the front of
// the letter order, or spin for the first consonant still open.
void Game::comp()
{
    const Entry entry(depth_);
    think(AfterThink::Decide);
}

void Game::decide()
{
    // A turn that begins with the whole answer on the board (a human uncovered the last letters
    // and then answered wrong) is solved at once, after the thinking display, as a human would;
    // doing nothing there would leave the game with nobody to move. The test below covers it:
    // no threshold exceeds the letter count.
    tyhj();
    if (s.shown >= solveThreshold(s.lettercount, s.solveratio[s.player])) {
        cpuSolves();
        return;
    }
    // A copy: the call below strikes the entry out of the list.
    const QString first = s.Memo5.value(firstOpenLetter(s.Memo5));
    konvok(first);
    wheel_.beginSpin();
    modelTimer(TimerId::compyorita).setInterval(fastCpu() ? ComputerPace::FastSpinInterval : Wheel::StartInterval);
    if (s.charclass == u"vokaali" && !s.vowelbought && s.roundscore[s.player] >= VowelPrice) {
        comkirjain2(first);
        return;
    }
    s.cpupick = firstOpenConsonant(s.Memo5);
    if (s.cpupick < 0) {
        // Every consonant has been called, so only vowels are hidden, and this computer may not
        // buy the one at the front. A spin could only miss, and passing the turn could go round
        // for ever among players who cannot pay (three computers would never finish the
        // puzzle). With every consonant on the board the answer is read, so it solves.
        cpuSolves();
        return;
    }
    startCpuSpin();
}

void Game::cpuSolves()
{
    if (s.gametype == GameType::Single)
        results_.singlegameover();
    else
        results_.normalgameover();
}

void Game::startCpuSpin()
{
    form1_.Label36.clear();
    form1_.Label37.clear();
    playCue(fastCpu() ? Cue::sndroundi2 : Cue::sndroundi);
    modelTimer(TimerId::compyorita).setEnabled(true);
}

// The thinking pause: the bubble shows while the pause timer runs; nothing else waits.
void Game::comthink()
{
    const Entry entry(depth_);
    form1_.thinkVisible = true;
    ModelTimer& pause = modelTimer(TimerId::comthink);
    pause.setInterval(fastCpu() ? ComputerPace::FastThinkMs : ComputerPace::ThinkMs);
    pause.setEnabled(true);
}

void Game::think(AfterThink then)
{
    afterThink_ = then;
    comthink();
}

void Game::comthinkTimer()
{
    modelTimer(TimerId::comthink).setEnabled(false);
    form1_.thinkVisible = false;
    if (afterThink_ == AfterThink::Decide)
        decide();
    else
        comkirjain(s.Memo5.value(s.cpupick));
}

void Game::konvok(const QString& text)
{
    s.charclass = letterClass(text);
}

// The pace is read at every step, so switching fast computers on or off changes the rest of
// a spin that is under way.
void Game::compyoritaTimer()
{
    const SpinPace& pace = fastCpu() ? FastCpuPace : CpuPace;
    if (wheel_.step(modelTimer(TimerId::compyorita), pace, s.Memo3, ports.chance, s.pickedtext))
        landCpuSpin();
}

void Game::landCpuSpin()
{
    if (spinLost())
        return;
    think(AfterThink::CallConsonant);
}

} // namespace kp
