#include "results/Results.h"
#include "cpu/LetterOrder.h"
#include "game/Entry.h"
#include "game/GameOps.h"
#include "game/GameState.h"
#include "game/MainWindowModel.h"
#include "game/Requests.h"
#include "game/Timers.h"
#include "moves/SolveForm.h"
#include "puzzles/DataFiles.h"
#include "puzzles/PlayableRecords.h"
#include "puzzles/Records.h"
#include "puzzles/TextFile.h"
#include "results/BonusResult.h"
#include "results/Ranking.h"
#include "results/ResultForm.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include <algorithm>

namespace kp {

namespace {
constexpr int SolveBonus = 300;

} // namespace

void Results::showTotals()
{
    c_.form1.showScores(s.totalscore);
}

// The puzzle is over: the whole answer on the board, and the last move's note gone from the
// corner, so that the result and what follows it do not show a move of the puzzle before.
void Results::closePuzzle()
{
    c_.form1.Label36.clear();
    c_.form1.Label37.clear();
    c_.ops.naytakaikki();
}

void Results::drawPrize(const QStringList& prizes)
{
    s.prize = prizes.value(c_.ports.chance.random(int(prizes.size())));
}

// Fills the result dialog as its show event does and asks for it; `then` runs once it is closed.
void Results::showResult(const QString& next, std::function<void()> then)
{
    c_.form7 = ResultForm{};
    c_.form7.Label34 = next;
    if (s.bonusround) {
        const QString& name = c_.form1.names[2].caption;
        c_.form7.rows[1] = {name, QString::number(s.totalscore[s.player])};
        // A bonus file with nothing to play ended the round before an answer was laid out.
        const BonusResult said = bonusResult(s.bonuswon, name, s.prize, s.lettercount > 0 ? s.answer : QString());
        c_.form7.Label9 = said.line;
        c_.form7.Label8 = said.prize;
    } else {
        for (int p = 1; p <= PlayerCount; ++p)
            c_.form7.rows[std::size_t(p - 1)] = {c_.form1.names[p].caption, QString::number(s.totalscore[p])};
        c_.form7.Label9 = QStringLiteral("%1 ratkaisi tehtävän pistein %2.").arg(s.playername).arg(s.roundscore[s.player]);
        c_.form7.Label8 = s.prize;
        c_.form7.answer = s.answer;
    }
    c_.requests.push(RequestKind::Result, QString(), [then = std::move(then)](bool) {
        if (then)
            then();
    });
}

// The player with the highest game total plays the bonus round. Of players who lead together
// it goes to the first human in seat order, so a tie never takes the round from a human; of
// tied computers, to the first of them.
int Results::bonusPlayer() const
{
    const PerPlayer<int>& t = s.totalscore;
    const int best = std::max({t[1], t[2], t[3]});
    int first = 0;
    for (int p = 1; p <= PlayerCount; ++p) {
        if (t[p] != best)
            continue;
        if (!s.isCpu(p))
            return p;
        if (first == 0)
            first = p;
    }
    return first;
}

// A whole game's puzzle has been solved, or the bonus round is over (`puzzleno` is `BonusOver`). The rest of
// each step follows the result dialog once it has been closed.
void Results::normalgameover()
{
    const Entry entry(c_.depth);
    if (s.puzzleno <= MaxPuzzles) {
        s.roundscore[s.player] += SolveBonus;
        s.totalscore[s.player] += s.roundscore[s.player];
        showTotals();
    }
    closePuzzle();
    c_.form1.setMoveButtons(false);
    if (s.puzzleno < s.puzzlecount) {
        drawPrize(s.Memo8);
        showResult(QStringLiteral("ja sitten seuraava tehtävä."), [this] {
            ++s.puzzleno;
            if (!c_.ops.newr()) {
                endGame();
                return;
            }
            s.player = s.opener;
            s.opener = s.opener % PlayerCount + 1;
            c_.ops.next();
        });
    } else if (s.puzzleno == s.puzzlecount) {
        const int q = bonusPlayer();
        drawPrize(s.Memo8);
        showResult(QStringLiteral("Seuraavaksi Bonus tehtävä, jonne pääsee %1.").arg(c_.form1.names[q].caption), [this, q] {
            // Until the result is closed the turn stays the solver's, with the game totals beside
            // the round scores; then it is the bonus player's, or nobody's when a computer leads.
            if (s.isCpu(q)) {
                s.player = 0;
                c_.requests.message(QStringLiteral("Tietokone pääsi Bonus tehtävään ja peli loppui siihen."));
                return;
            }
            s.player = q;
            startBonusRound(q);
        });
    } else if (s.puzzleno == BonusOver) {
        if (s.bonuswon)
            drawPrize(s.Memo9);
        else
            s.prize.clear();
        showResult(QStringLiteral("Ja lopuksi näemme vielä Ranking listan."), [this] {
            s.player = 0;
            ranking_.showFinalRanking();
        });
    }
}

// The bonus round is decided: its total enters the ranking at once, so that whatever is shown
// after it (the answer, the result, the ranking) the game already holds the row.
void Results::endBonusRound(bool won)
{
    s.bonuswon = won;
    s.puzzleno = BonusOver;
    c_.timers[TimerId::aika].setEnabled(false);
    c_.form1.setMoveButtons(false);
    ranking_.enterRanking(c_.form1.names[2].caption, s.totalscore[s.player]);
}

// The scoreboard for one player, the middle marker lit, and the bonus puzzle laid out.
void Results::startBonusRound(int q)
{
    c_.form1.names[2].caption = c_.form1.names[q].caption;
    c_.form1.names[1].caption.clear();
    c_.form1.names[3].caption.clear();
    c_.form1.scores[1].caption.clear();
    c_.form1.scores[2].caption = QString::number(s.totalscore[q]);
    c_.form1.scores[3].caption.clear();
    c_.form1.markers = {0, colour::Olive, colour::BrightBlue, colour::Maroon};
    s.bonusround = true;
    newb();
    if (s.puzzleno != BonusOver) // a bonus file that cannot be played has ended the round already
        c_.requests.message(QStringLiteral("Valitse yksi konsonantti ja yksi vokaali."));
}

// A game that cannot go on ends where it stands: nobody has the turn and a new game may start.
void Results::endGame()
{
    c_.ops.stopMoveTimer();
    c_.form1.setMoveButtons(false);
    c_.panels.setConsonantsActive(false);
    c_.panels.setVowelsActive(false);
    s.player = 0;
}

void Results::puzzleSolved()
{
    if (s.gametype == GameType::Single)
        singlegameover();
    else
        normalgameover();
}

void Results::singlegameover()
{
    const Entry entry(c_.depth);
    c_.form1.setMoveButtons(false);
    s.roundscore[s.player] += SolveBonus;
    c_.ops.showRoundScores();
    s.totalscore = s.roundscore;
    closePuzzle();
    drawPrize(s.Memo8);
    showResult(QString(), {});
}

// Lays out the bonus puzzle: a record of the bonus file, its board and banner, the answer and
// its template, the given letters shown at once and their tiles gone, the consonants open.
// A bonus file that cannot be played ends the round at once, without a prize, so the game
// still ends with its result and its ranking.
void Results::newb()
{
    const Entry entry(c_.depth);
    s.lettercount = 0;
    c_.ports.chance.randomize();
    c_.form2.EditMask.clear();
    s.topic.clear();
    const TextRead file = readTextLines(BonusFile);
    const PlayableRecords playable = playableRecords(BonusFile, file.lines, check::RecordKind::Bonus);
    const QList<int>& records = playable.lines;
    if (!file.ok || records.isEmpty()) {
        endBonusRound(false);
        c_.requests.push(RequestKind::Message,
                         file.ok ? withSkipped(playable, QStringLiteral("Tiedostossa \"%1\" ei ole yhtään pelattavaa "
                                                                        "bonustehtävää, joten bonuskierros jää pelaamatta.")
                                                                  .arg(BonusFile))
                                 : file.error,
                         [this](bool) { normalgameover(); });
        return;
    }
    if (!playable.skipped.isEmpty())
        c_.requests.message(playable.skipped);
    s.Memo2 = file.lines;
    const QString record = s.Memo2[records[c_.ports.chance.random(int(records.size()))]];
    s.Memo1 = cellsOf(record);
    c_.ops.tyhj();
    s.topic = takeBonus(record).topic;
    c_.ops.paintBlankBoard();
    c_.ops.buildAnswerAndTemplate(BonusAnswerStart);
    c_.panels.showAll();
    s.shown = 0;
    s.Memo5 = s.Memo4;
    c_.walk.paint().setFillColour(colour::White);
    for (int k = BonusLettersStart; k < BonusAnswerStart; ++k)
        apuk(s.Memo1[k]);
    for (int k = BonusLettersStart; k < BonusAnswerStart; ++k) {
        s.pickedtext = s.Memo1[k];
        if (k < BonusLettersStart + 2)
            c_.ops.paivital();
        else
            c_.ops.paivital2();
    }
    c_.panels.setConsonantsActive(true);
}

// A given letter: struck from the letter list and shown at once wherever it stands.
void Results::apuk(const QString& letter)
{
    markUsed(s.Memo5, letter);
    Board& board = c_.walk.paint();
    for (int i = 0; i < BoardCells; ++i) {
        if (s.Memo1.value(i) != letter)
            continue;
        board.paintCell(i, colour::White);
        board.writeCell(i, letter);
        ++s.shown;
    }
}

} // namespace kp
