#include "cpu/Computer.h"
#include "cpu/LetterOrder.h"
#include "cpu/Pace.h"
#include "game/Entry.h"
#include "game/GameOps.h"
#include "game/GameState.h"
#include "game/MainWindowModel.h"
#include "game/Timers.h"
#include "moves/Moves.h"
#include "results/Results.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "stage/Wheel.h"

namespace kp {

namespace {
// A computer's spin: the pointer pictures the other way round and the entering text compared
// with the caption under the pointer; with fast computers 7 full-speed steps and then 200 ms
// slower at each step, so it stops after 10 steps.
constexpr SpinPace CpuPace{25, 120, true, 9};
constexpr SpinPace FastCpuPace{7, 200, true, 9};
} // namespace

Computer::Computer(const GameContext& context, Moves& moves, Results& results)
    : c_(context), s(context.s), moves_(moves), results_(results)
{
}

bool Computer::fastCpu() const
{
    return c_.form1.Nopeattietokoneet1.checked;
}

// One move of the computer player who has the turn: think, then solve, buy the vowel at the front of
// the letter order, or spin for the first consonant still open.
void Computer::comp()
{
    const Entry entry(c_.depth);
    think(AfterThink::Decide);
}

void Computer::decide()
{
    // A turn that begins with the whole answer on the board (a human uncovered the last letters
    // and then answered wrong) is solved at once, after the thinking display, as a human would;
    // doing nothing there would leave the game with nobody to move. The test below covers it:
    // no threshold exceeds the letter count.
    c_.ops.tyhj();
    if (s.shown >= solveThreshold(s.lettercount, s.solveratio[s.player])) {
        cpuSolves();
        return;
    }
    // A copy: the call below strikes the entry out of the list.
    const QString first = s.Memo5.value(firstOpenLetter(s.Memo5));
    konvok(first);
    c_.wheel.beginSpin();
    c_.timers[TimerId::compyorita].setInterval(fastCpu() ? ComputerPace::FastSpinInterval : Wheel::StartInterval);
    if (s.charclass == LetterClass::Vowel && !s.vowelbought && s.roundscore[s.player] >= VowelPrice) {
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

void Computer::cpuSolves()
{
    results_.puzzleSolved();
}

void Computer::startCpuSpin()
{
    c_.form1.Label36.clear();
    c_.form1.Label37.clear();
    c_.ops.playCue(fastCpu() ? Cue::sndroundi2 : Cue::sndroundi);
    c_.timers[TimerId::compyorita].setEnabled(true);
}

// The thinking pause: the bubble shows while the pause timer runs; nothing else waits.
void Computer::comthink()
{
    const Entry entry(c_.depth);
    c_.form1.thinkVisible = true;
    ModelTimer& pause = c_.timers[TimerId::comthink];
    pause.setInterval(fastCpu() ? ComputerPace::FastThinkMs : ComputerPace::ThinkMs);
    pause.setEnabled(true);
}

void Computer::think(AfterThink then)
{
    afterThink_ = then;
    comthink();
}

void Computer::comthinkTimer()
{
    c_.timers[TimerId::comthink].setEnabled(false);
    c_.form1.thinkVisible = false;
    if (afterThink_ == AfterThink::Decide)
        decide();
    else
        comkirjain(s.Memo5.value(s.cpupick));
}

void Computer::konvok(const QString& text)
{
    s.charclass = letterClass(text);
}

// The pace is read at every step, so switching fast computers on or off changes the rest of
// a spin that is under way.
void Computer::compyoritaTimer()
{
    const SpinPace& pace = fastCpu() ? FastCpuPace : CpuPace;
    if (c_.wheel.step(c_.timers[TimerId::compyorita], pace, s.Memo3, c_.ports.chance, s.pickedtext))
        landCpuSpin();
}

void Computer::landCpuSpin()
{
    if (c_.ops.spinLost())
        return;
    think(AfterThink::CallConsonant);
}

// The computer's calls are the human's with these differences: no move timer to stop, the tile
// hidden through `pickedtext`, and with fast computers the short applause and a 1 ms walk.
void Computer::comkirjain(const QString& consonant)
{
    const Entry entry(c_.depth);
    s.pickedtext = consonant;
    c_.ops.paivital();
    const int count = moves_.strikeAndScan(consonant);
    c_.panels.setConsonantsActive(false);
    moves_.settleConsonant(consonant, count, fastCpu() ? Cue::sndtaputus2 : Cue::sndTaputus,
                           fastCpu() ? RevealWalk::FastInterval : RevealWalk::Interval);
}

// The vowel panel was never open to the computer: it only gets the window's colour.
void Computer::comkirjain2(const QString& vowel)
{
    const Entry entry(c_.depth);
    s.pickedtext = vowel;
    c_.ops.paivital2();
    const int count = moves_.strikeAndScan(vowel);
    c_.panels.dimVowels();
    moves_.settleVowel(vowel, count, fastCpu() ? Cue::sndtaputus2 : Cue::sndTaputus,
                       fastCpu() ? RevealWalk::FastInterval : RevealWalk::Interval);
}

} // namespace kp
