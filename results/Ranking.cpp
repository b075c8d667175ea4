#include "results/Ranking.h"
#include "game/Entry.h"
#include "game/GameState.h"
#include "game/Requests.h"
#include "results/RankingForm.h"
#include <algorithm>

namespace kp {

// Equal points never displace a row; the old third row drops out.
void Ranking::enterRanking(const QString& name, int points)
{
    GameState& s = c_.s;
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
void Ranking::rankingDialogCreated()
{
    c_.form6.Label11 = QString::number(c_.s.daysleft);
    c_.form6.countdownVisible = !c_.s.finalday;
    c_.form6.SpeedButton1Visible = c_.s.finalday;
}

void Ranking::fillRanking()
{
    for (int i = 1; i <= RankingRows; ++i)
        c_.form6.rows[std::size_t(i - 1)] = {c_.s.rankname[i], QString::number(c_.s.rankpoints[i])};
    c_.form6.Shape1Visible = c_.s.rankmark != 0;
    c_.form6.Shape1Top = c_.s.rankmark * 40 - 34;
}

void Ranking::Enntykset1Click()
{
    const Entry entry(c_.depth);
    if (!c_.requests.empty())
        return;
    fillRanking();
    c_.requests.push(RequestKind::Ranking, QString());
}

void Ranking::showFinalRanking()
{
    fillRanking();
    const std::vector<Request>& open = c_.requests.all();
    finalDue_ = std::none_of(open.begin(), open.end(), [](const Request& r) { return r.kind == RequestKind::Ranking; });
    dialogsClosed();
}

void Ranking::dialogsClosed()
{
    if (!finalDue_ || !c_.requests.empty())
        return;
    finalDue_ = false;
    c_.requests.push(RequestKind::Ranking, QString());
}

// Clearing the ranking asks first; the highlight stays where it was.
void Ranking::SpeedButton1Click()
{
    const Entry entry(c_.depth);
    c_.requests.push(RequestKind::Question, QStringLiteral("Haluatko varmasti tyhjentää ennätykset?"), [this](bool yes) {
        if (!yes)
            return;
        for (int i = 1; i <= RankingRows; ++i) {
            c_.s.rankname[i].clear();
            c_.s.rankpoints[i] = 0;
            c_.form6.rows[std::size_t(i - 1)] = {QString(), QStringLiteral("0")};
        }
    });
}

} // namespace kp
