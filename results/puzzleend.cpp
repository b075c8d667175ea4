#include "game/Game.h"
#include <algorithm>

namespace kp {

namespace {
constexpr int SolveBonus = 300;
} // namespace

void Game::showTotals()
{
    for (int p = 1; p <= PlayerCount; ++p)
        form1_.scores[p].caption = QString::number(s.totalscore[p]);
}

void Game::drawPrize(const QStringList& prizes)
{
    s.prize = prizes.value(ports.chance.random(int(prizes.size())));
}

// Fills the result dialog as its show event does and asks for it; `then` runs once it is closed.
void Game::showResult(const QString& next, std::function<void()> then)
{
    form7_ = ResultForm{};
    form7_.Label34 = next;
    form7_.Label8 = s.prize;
    if (s.bonusround) {
        form7_.rows[1] = {form1_.names[2].caption, QString::number(s.totalscore[s.player])};
    } else {
        for (int p = 1; p <= PlayerCount; ++p)
            form7_.rows[std::size_t(p - 1)] = {form1_.names[p].caption, QString::number(s.totalscore[p])};
        form7_.Label9 = QStringLiteral("%1 ratkaisi tehtävän pistein %2.").arg(s.playername).arg(s.roundscore[s.player]);
        form7_.answer = s.answer;
    }
    requests_.push(RequestKind::Result, QString(), [then = std::move(then)](bool) {
        if (then)
            then();
    });
}

// The player with the highest game total plays the bonus round. Of players who lead together
// it goes to the first human in seat order, so a tie never takes the round from a human; of
// tied computers, to the first of them.
int Game::bonusPlayer() const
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
void Game::normalgameover()
{
    const Entry entry(*this);
    if (s.puzzleno <= MaxPuzzles) {
        s.roundscore[s.player] += SolveBonus;
        s.totalscore[s.player] += s.roundscore[s.player];
        showTotals();
    }
    naytakaikki();
    form1_.setMoveButtons(false);
    if (s.puzzleno < s.puzzlecount) {
        drawPrize(s.Memo8);
        showResult(QStringLiteral("ja sitten seuraava tehtävä."), [this] {
            ++s.puzzleno;
            if (!newr()) {
                endGame();
                return;
            }
            s.player = s.opener;
            s.opener = s.opener % PlayerCount + 1;
            next();
        });
    } else if (s.puzzleno == s.puzzlecount) {
        const int q = bonusPlayer();
        drawPrize(s.Memo8);
        showResult(QStringLiteral("Seuraavaksi Bonus tehtävä, jonne pääsee %1.").arg(form1_.names[q].caption), [this, q] {
            if (s.isCpu(q)) {
                requests_.message(QStringLiteral("Tietokone pääsi Bonus tehtävään ja peli loppui siihen."));
                return;
            }
            s.player = q;
            startBonusRound(q);
        });
        // Nobody moves while the result is read: the turn is the bonus player's only after it.
        s.player = 0;
    } else if (s.puzzleno == BonusOver) {
        if (s.bonuswon)
            drawPrize(s.Memo9);
        else
            s.prize.clear();
        showResult(QStringLiteral("Ja lopuksi näemme vielä Ranking listan."), [this] { Enntykset1Click(); });
        s.player = 0;
    }
}

// The bonus round is decided: its total enters the ranking at once, so that whatever is shown
// after it (the answer, the result, the ranking) the game already holds the row.
void Game::endBonusRound(bool won)
{
    s.bonuswon = won;
    s.puzzleno = BonusOver;
    modelTimer(TimerId::aika).setEnabled(false);
    form1_.setMoveButtons(false);
    enterRanking(form1_.names[2].caption, s.totalscore[s.player]);
}

// The scoreboard for one player, the middle marker lit, and the bonus puzzle laid out.
void Game::startBonusRound(int q)
{
    form1_.names[2].caption = form1_.names[q].caption;
    form1_.names[1].caption.clear();
    form1_.names[3].caption.clear();
    form1_.scores[1].caption.clear();
    form1_.scores[2].caption = QString::number(s.totalscore[q]);
    form1_.scores[3].caption.clear();
    form1_.markers = {0, colour::Olive, colour::BrightBlue, colour::Maroon};
    s.bonusround = true;
    newb();
    if (s.puzzleno != BonusOver) // a bonus file that cannot be played has ended the round already
        requests_.message(QStringLiteral("Valitse yksi konsonantti ja yksi vokaali."));
}

// A game that cannot go on ends where it stands: nobody has the turn and a new game may start.
void Game::endGame()
{
    stopMoveTimer();
    form1_.setMoveButtons(false);
    panels_.setConsonantsActive(false);
    panels_.setVowelsActive(false);
    s.player = 0;
}

void Game::singlegameover()
{
    const Entry entry(*this);
    form1_.setMoveButtons(false);
    s.roundscore[s.player] += SolveBonus;
    showRoundScores();
    s.totalscore = s.roundscore;
    naytakaikki();
    drawPrize(s.Memo8);
    showResult(QString(), {});
}

// Equal points never displace a row; the old third row drops out.
void Game::enterRanking(const QString& name, int points)
{
    int row = 0;
    for (int k = RankingRows; k >= 1 && points > s.rankpoints[k]; --k)
        row = k;
    s.rankmark = row;
    if (row == 0)
        return;
    for (int k = RankingRows; k > row; --k) {
        s.rankname[k] = s.rankname[k - 1];
        s.rankpoints[k] = s.rankpoints[k - 1];
    }
    s.rankname[row] = name;
    s.rankpoints[row] = points;
}

// The ranking dialog's creation: the countdown line, or on the final day the clear button in its place.
void Game::rankingDialogCreated()
{
    form6_.Label11 = QString::number(s.daysleft);
    form6_.countdownVisible = !s.finalday;
    form6_.SpeedButton1Visible = s.finalday;
}

void Game::fillRanking()
{
    for (int i = 1; i <= RankingRows; ++i)
        form6_.rows[std::size_t(i - 1)] = {s.rankname[i], QString::number(s.rankpoints[i])};
    form6_.Shape1Visible = s.rankmark != 0;
    form6_.Shape1Top = s.rankmark * 40 - 34;
}

void Game::Enntykset1Click()
{
    const Entry entry(*this);
    if (modal())
        return;
    fillRanking();
    requests_.push(RequestKind::Ranking, QString());
}

// Clearing the ranking asks first; the highlight stays where it was.
void Game::SpeedButton1Click()
{
    const Entry entry(*this);
    requests_.push(RequestKind::Question, QStringLiteral("Haluatko varmasti tyhjentää ennätykset?"), [this](bool yes) {
        if (!yes)
            return;
        for (int i = 1; i <= RankingRows; ++i) {
            s.rankname[i].clear();
            s.rankpoints[i] = 0;
            form6_.rows[std::size_t(i - 1)] = {QString(), QStringLiteral("0")};
        }
    });
}

} // namespace kp
