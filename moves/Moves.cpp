#include "moves/Moves.h"
#include "cpu/LetterOrder.h"
#include "game/Entry.h"
#include "game/GameOps.h"
#include "game/GameState.h"
#include "game/MainWindowModel.h"
#include "game/Requests.h"
#include "game/Timers.h"
#include "moves/MoveTimer.h"
#include "moves/Solving.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "stage/Segments.h"
#include "stage/Wheel.h"

namespace kp {

Moves::Moves(const GameContext& context, Solving& solving) : c_(context), s(context.s), solving_(solving) {}

// Strikes the letter from the puzzle's letter list and lights up every cell that holds it.
int Moves::strikeAndScan(const QString& letter)
{
    markUsed(s.Memo5, letter);
    int count = 0;
    for (int i = 0; i < BoardCells; ++i) {
        if (s.Memo1.value(i) == letter) {
            c_.walk.markFound(i);
            ++count;
        }
    }
    s.letter = letter;
    return count;
}

// A human calls a consonant: it pays the landed value once for every cell that holds it.
void Moves::kirjain(const QString& consonant)
{
    const Entry entry(c_.depth);
    stopMoveTimer();
    if (s.bonusround)
        s.vowelbought = false;
    const int count = strikeAndScan(consonant);
    c_.panels.setConsonantsActive(false);
    if (s.bonusround) {
        c_.form1.Label37.clear();
        if (count == 0) {
            c_.ops.playCue(Cue::sndvaarin);
            c_.form1.Label36 = consonant + QStringLiteral(" -");
            c_.panels.setVowelsActive(true);
        } else {
            c_.ops.playCue(Cue::sndTaputus);
            s.shown += count;
            c_.form1.Label36 = consonant + u' ' + QString::number(count);
            c_.ops.startWalk(RevealWalk::Interval);
        }
        return;
    }
    settleConsonant(consonant, count, Cue::sndTaputus, RevealWalk::Interval);
}

// What a consonant call does once its cells are counted, for a human and a computer alike: a
// miss passes the turn; a find pays the landed value once per cell and starts the walk.
void Moves::settleConsonant(const QString& consonant, int count, Cue found, int walkInterval)
{
    s.vowelbought = false;
    if (count == 0) {
        c_.ops.playCue(Cue::sndvaarin);
        c_.form1.Label36 = consonant + QStringLiteral(" -");
        c_.form1.Label37.clear();
        c_.ops.showRoundScores();
        c_.ops.next();
        return;
    }
    c_.ops.playCue(found);
    s.shown += count;
    const int value = segmentOf(c_.wheel.landed()).value * count;
    c_.form1.Label36 = consonant + u' ' + QString::number(count);
    c_.form1.Label37 = QString::number(value);
    s.roundscore[s.player] += value;
    c_.ops.startWalk(walkInterval);
    c_.ops.showRoundScores();
}

// A click on a letter tile: only a visible tile of an active panel of an open window reacts;
// it hides itself before its letter is called.
void Moves::tileClick(bool vowel, int index)
{
    const Entry entry(c_.depth);
    if (!c_.requests.empty() || !c_.form1.enabled)
        return;
    const QString letter = c_.panels.take(vowel, index);
    if (letter.isNull())
        return;
    if (vowel)
        kirjain2(letter);
    else
        kirjain(letter);
}

void Moves::t2Click()
{
    const Entry entry(c_.depth);
    if (!c_.requests.empty() || !c_.ops.moveButtonsOpen(c_.form1.t2))
        return;
    if (s.vowelbought) {
        c_.requests.message(QStringLiteral("Et voi ostaa kahta vokaalia peräkkäin."));
        return;
    }
    if (s.roundscore[s.player] < VowelPrice) {
        c_.requests.message(QStringLiteral("Sinulla ei ole tarpeeksi pisteitä."));
        return;
    }
    c_.form1.setMoveButtons(false);
    c_.ops.tyhj();
    c_.form1.Label36.clear();
    c_.form1.Label37.clear();
    startMoveTimer(MovePhase::Vowel);
    c_.panels.setVowelsActive(true);
}

// A human buys a vowel: it costs 300 even when it is absent. In the bonus round the one
// vowel is free and the timed solve follows.
void Moves::kirjain2(const QString& vowel)
{
    const Entry entry(c_.depth);
    stopMoveTimer();
    if (s.bonusround)
        s.vowelbought = true;
    const int count = strikeAndScan(vowel);
    if (s.bonusround) {
        c_.form1.Label36 = vowel + u' ' + QString::number(count);
        c_.panels.setVowelsActive(false);
        if (count == 0) {
            c_.ops.playCue(Cue::sndvaarin);
            solving_.openTimedSolve();
        } else {
            c_.ops.playCue(Cue::sndTaputus);
            s.shown += count;
            c_.ops.startWalk(RevealWalk::Interval);
        }
        return;
    }
    c_.panels.setVowelsActive(false);
    settleVowel(vowel, count, Cue::sndTaputus, RevealWalk::Interval);
}

// What a bought vowel does once its cells are counted, for a human and a computer alike: it
// costs 300 either way; a find starts the walk, a miss passes the turn.
void Moves::settleVowel(const QString& vowel, int count, Cue found, int walkInterval)
{
    c_.form1.Label36 = vowel + u' ' + QString::number(count);
    c_.form1.Label37 = QStringLiteral("-300");
    s.roundscore[s.player] -= VowelPrice;
    c_.ops.showRoundScores();
    if (count > 0) {
        c_.ops.playCue(found);
        s.vowelbought = true;
        s.shown += count;
        c_.ops.startWalk(walkInterval);
    } else {
        c_.ops.playCue(Cue::sndvaarin);
        s.vowelbought = false;
        c_.ops.next();
    }
}

void Moves::startMoveTimer(MovePhase phase)
{
    c_.moveTimer.start(c_.timers[TimerId::gautim], phase, c_.form1.Kiireeton1.checked);
}

void Moves::stopMoveTimer()
{
    c_.moveTimer.stop(c_.timers[TimerId::gautim]);
}

// Every half second of a timed move; once the whole answer is on the board the gauge stands still.
void Moves::gautimTimer()
{
    if (c_.moveTimer.tick(c_.timers[TimerId::gautim], s.shown >= s.lettercount, c_.form1.Kiireeton1.checked))
        passTurnOnExpiry();
}

// The move ran out: undo what it was waiting for and pass the turn. It costs no points.
void Moves::passTurnOnExpiry()
{
    // The corner says it in the notice's words, one word in each of its two boxes.
    const QString timeUp = QStringLiteral("Aika loppui");
    c_.ops.playCue(Cue::sndrosvo);
    c_.ops.showNotice(timeUp);
    switch (c_.moveTimer.movephase()) {
    case MovePhase::Consonant:
        c_.form1.Label36 = timeUp.section(u' ', 0, 0);
        c_.form1.Label37 = timeUp.section(u' ', 1);
        c_.panels.setConsonantsActive(false);
        break;
    case MovePhase::Vowel:
        s.vowelbought = false;
        c_.panels.setVowelsActive(false);
        break;
    case MovePhase::Move:
        c_.form1.setMoveButtons(false);
        break;
    case MovePhase::None:
        break;
    }
    c_.ops.showRoundScores();
    c_.ops.next();
}

// A human's move is being waited for: a human has the turn in a regular puzzle, no spin or
// walk runs and the move buttons or a letter panel are open to that human.
bool Moves::humanMoveAwaited() const
{
    const bool moving = c_.timers[TimerId::plpyorita].enabled() || c_.timers[TimerId::compyorita].enabled() ||
                        c_.timers[TimerId::Timer2].enabled();
    return s.player != 0 && !s.currentIsCpu() && !s.bonusround && !moving && c_.form1.enabled &&
           (c_.form1.anyMoveButton() || c_.panels.Panel3().enabled || c_.panels.Panel2().enabled);
}

// A click on the wheel switches the move timer on, so a human who has not begun a move yet
// loses it at the next tick. At any other moment (a spin, a walk, a computer's turn, the
// bonus round, no game) it would cut a running sequence in two, so it does nothing then.
void Moves::rClick()
{
    const Entry entry(c_.depth);
    if (!c_.requests.empty())
        return;
    if (humanMoveAwaited())
        c_.timers[TimerId::gautim].setEnabled(true);
}

} // namespace kp
