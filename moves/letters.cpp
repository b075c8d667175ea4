#include "game/Game.h"

namespace kp {

namespace {
} // namespace

// Strikes the letter from the puzzle's letter list and lights up every cell that holds it.
int Game::strikeAndScan(const QString& letter)
{
    const qsizetype k = s.Memo5.indexOf(letter);
    if (k >= 0)
        s.Memo5[k] = QStringLiteral("-");
    int count = 0;
    for (int i = 0; i < BoardCells; ++i) {
        if (s.Memo1.value(i) == letter) {
            walk_.markFound(i);
            ++count;
        }
    }
    s.letter = letter;
    return count;
}

// A human calls a consonant: it pays the landed value once for every cell that holds it.
void Game::kirjain(const QString& consonant)
{
    const Entry entry(depth_);
    stopMoveTimer();
    if (s.bonusround)
        s.vowelbought = false;
    const int count = strikeAndScan(consonant);
    panels_.setConsonantsActive(false);
    if (s.bonusround) {
        form1_.Label37.clear();
        if (count == 0) {
            playCue(Cue::sndvaarin);
            form1_.Label36 = consonant + QStringLiteral(" -");
            panels_.setVowelsActive(true);
        } else {
            playCue(Cue::sndTaputus);
            s.shown += count;
            form1_.Label36 = consonant + u' ' + QString::number(count);
            startWalk(RevealWalk::Interval);
        }
        return;
    }
    settleConsonant(consonant, count, Cue::sndTaputus, RevealWalk::Interval);
}

// What a consonant call does once its cells are counted, for a human and a computer alike: a
// miss passes the turn; a find pays the landed value once per cell and starts the walk.
void Game::settleConsonant(const QString& consonant, int count, Cue found, int walkInterval)
{
    s.vowelbought = false;
    if (count == 0) {
        playCue(Cue::sndvaarin);
        form1_.Label36 = consonant + QStringLiteral(" -");
        form1_.Label37.clear();
        showRoundScores();
        next();
        return;
    }
    playCue(found);
    s.shown += count;
    const int value = segmentOf(wheel_.landed()).value * count;
    form1_.Label36 = consonant + u' ' + QString::number(count);
    form1_.Label37 = QString::number(value);
    s.roundscore[s.player] += value;
    startWalk(walkInterval);
    showRoundScores();
}

void Game::t2Click()
{
    const Entry entry(depth_);
    if (modal() || !moveButtonsOpen(form1_.t2))
        return;
    if (s.vowelbought) {
        requests_.message(QStringLiteral("Et voi ostaa kahta vokaalia peräkkäin."));
        return;
    }
    if (s.roundscore[s.player] < VowelPrice) {
        requests_.message(QStringLiteral("Sinulla ei ole tarpeeksi pisteitä."));
        return;
    }
    form1_.setMoveButtons(false);
    tyhj();
    form1_.Label36.clear();
    form1_.Label37.clear();
    startMoveTimer(2);
    panels_.setVowelsActive(true);
}

// A human buys a vowel: it costs 300 even when it is absent. In the bonus round the one
// vowel is free and the timed solve follows.
void Game::kirjain2(const QString& vowel)
{
    const Entry entry(depth_);
    stopMoveTimer();
    if (s.bonusround)
        s.vowelbought = true;
    const int count = strikeAndScan(vowel);
    if (s.bonusround) {
        form1_.Label36 = vowel + u' ' + QString::number(count);
        panels_.setVowelsActive(false);
        if (count == 0) {
            playCue(Cue::sndvaarin);
            openTimedSolve();
        } else {
            playCue(Cue::sndTaputus);
            s.shown += count;
            startWalk(RevealWalk::Interval);
        }
        return;
    }
    panels_.setVowelsActive(false);
    settleVowel(vowel, count, Cue::sndTaputus, RevealWalk::Interval);
}

// What a bought vowel does once its cells are counted, for a human and a computer alike: it
// costs 300 either way; a find starts the walk, a miss passes the turn.
void Game::settleVowel(const QString& vowel, int count, Cue found, int walkInterval)
{
    form1_.Label36 = vowel + u' ' + QString::number(count);
    form1_.Label37 = QStringLiteral("-300");
    s.roundscore[s.player] -= VowelPrice;
    showRoundScores();
    if (count > 0) {
        playCue(found);
        s.vowelbought = true;
        s.shown += count;
        startWalk(walkInterval);
    } else {
        playCue(Cue::sndvaarin);
        s.vowelbought = false;
        next();
    }
}

} // namespace kp
