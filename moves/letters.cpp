#include "game/Game.h"

namespace kp {

namespace {
constexpr int VowelPrice = 300;
constexpr int HumanWalkInterval = 70;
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
            markFound(i);
            ++count;
        }
    }
    s.letter = letter;
    return count;
}

// A human calls a consonant: it pays the landed value once for every cell that holds it.
void Game::kirjain(const QString& consonant)
{
    stopMoveTimer();
    if (s.bonusround)
        s.vowelbought = false;
    const int count = strikeAndScan(consonant);
    form1.Panel3.setActive(false);
    if (s.bonusround) {
        form1.Label37.clear();
        if (count == 0) {
            playCue(Cue::sndvaarin);
            form1.Label36 = consonant + QStringLiteral(" -");
            form1.Panel2.setActive(true);
        } else {
            playCue(Cue::sndTaputus);
            s.shown += count;
            form1.Label36 = consonant + u' ' + QString::number(count);
            startWalk(HumanWalkInterval);
        }
        return;
    }
    s.vowelbought = false;
    if (count == 0) {
        playCue(Cue::sndvaarin);
        form1.Label36 = consonant + QStringLiteral(" -");
        form1.Label37.clear();
        showRoundScores();
        next();
        return;
    }
    playCue(Cue::sndTaputus);
    s.shown += count;
    const int value = form1.r.rn[9].toInt() * count;
    form1.Label36 = consonant + u' ' + QString::number(count);
    form1.Label37 = QString::number(value);
    s.roundscore[s.player] += value;
    startWalk(HumanWalkInterval);
    showRoundScores();
}

void Game::t2Click()
{
    if (s.vowelbought) {
        ports.dialogs.message(QStringLiteral("Et voi ostaa kahta vokaalia peräkkäin."));
        return;
    }
    if (s.roundscore[s.player] < VowelPrice) {
        ports.dialogs.message(QStringLiteral("Sinulla ei ole tarpeeksi pisteitä."));
        return;
    }
    form1.setMoveButtons(false);
    tyhj();
    form1.Label36.clear();
    form1.Label37.clear();
    startMoveTimer(2);
    form1.Panel2.setActive(true);
}

// A human buys a vowel: it costs 300 even when it is absent. In the bonus round the one
// vowel is free and the timed solve follows.
void Game::kirjain2(const QString& vowel)
{
    stopMoveTimer();
    if (s.bonusround)
        s.vowelbought = true;
    const int count = strikeAndScan(vowel);
    form1.Label36 = vowel + u' ' + QString::number(count);
    if (s.bonusround) {
        form1.Panel2.setActive(false);
        if (count == 0) {
            playCue(Cue::sndvaarin);
            openTimedSolve();
        } else {
            playCue(Cue::sndTaputus);
            s.shown += count;
            startWalk(HumanWalkInterval);
        }
        return;
    }
    form1.Label37 = QStringLiteral("-300");
    s.roundscore[s.player] -= VowelPrice;
    if (count > 0) {
        playCue(Cue::sndTaputus);
        s.vowelbought = true;
        s.shown += count;
        startWalk(HumanWalkInterval);
    } else {
        playCue(Cue::sndvaarin);
        s.vowelbought = false;
        next();
    }
    form1.Panel2.setActive(false);
    showRoundScores();
}

} // namespace kp
