#include "game/Lists.h"
#include "results/BonusResult.h"
#include "results/ResultForm.h"
#include "results/view/TForm7.h"
#include "shell/WindowScale.h"
#include "stage/BoardGeometry.h"
#include "view/Placement.h"
#include <QFontMetricsF>
#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>
#include <cmath>

using namespace kp;

namespace {
// Whether a label's text is all there, measured apart from the way the dialog fits it: the words
// wrapped within the label's inner box take no more than its height, and no word or one-line
// text is wider than the box.
bool wholeIn(const QLabel& l)
{
    const QRect inner = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const QFontMetricsF m(l.font());
    if (!l.wordWrap())
        return m.horizontalAdvance(l.text()) <= inner.width();
    const QRectF need = m.boundingRect(QRectF(inner), Qt::TextWordWrap | int(l.alignment()), l.text());
    return need.height() <= inner.height() && need.width() <= inner.width();
}

// The widest names a name field takes: ten capitals, the most the new-game dialog allows.
const QString Names[] = {QStringLiteral("WWWWWWWWWW"), QStringLiteral("ÄÄÄÄÄÄÄÄÄÄ"), QStringLiteral("MMMMMMMMMM")};
} // namespace

// Every prize of both lists, with the widest names and totals, is shown whole in the result
// dialog: nothing cut off at the box's edge, nothing elided, and still big enough to read.
TEST(ResultDialog, everyPrizeAndEveryNameIsShownWhole)
{
    TForm7 form7(nullptr, [] {});
    QStringList prizes = lists::prizes() + lists::travelPrizes();
    prizes << QString(); // a lost bonus round
    for (const QString& prize : prizes) {
        ResultForm r;
        r.Label9 = QStringLiteral("%1 ratkaisi tehtävän pistein 12300.").arg(Names[0]);
        r.Label8 = prize;
        r.Label34 = QStringLiteral("Seuraavaksi Bonus tehtävä, jonne pääsee %1.").arg(Names[1]);
        for (std::size_t k = 0; k < 3; ++k)
            r.rows[k] = {Names[k], QStringLiteral("123450")};
        form7.fill(r);
        for (const QLabel* l : form7.findChildren<QLabel*>()) {
            EXPECT_TRUE(wholeIn(*l)) << l->objectName().toStdString() << ": " << l->text().toStdString();
            EXPECT_GE(l->font().pixelSize(), 10) << l->text().toStdString();
        }
        const QLabel* shown = form7.findChild<QLabel*>(QStringLiteral("Label8"));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text(), prize) << "the whole text, not an elided one";
    }
}

// Where no place on the screen leaves the solved answer uncovered (an answer on all four rows,
// the window filling the screen), the dialog shows the answer itself, whole, above "Jatka";
// where there is room, the dialog keeps its own size and shows no answer.
TEST(ResultDialog, whereTheDialogMustCoverTheAnswerItShowsItItself)
{
    TForm7 form7(nullptr, [] {});
    ResultForm r;
    r.Label9 = QStringLiteral("%1 ratkaisi tehtävän pistein 12300.").arg(Names[0]);
    r.answer = QStringLiteral("ÄÄÄÄÄÄÄÄÄÄÄÄÄ WWWWWWWWWWWWW MMMMMMMMMMMMM ÄÄÄÄÄÄÄÄÄÄÄ"); // 52, the most
    const QRect screen = form7.screen()->availableGeometry();
    const QSize own = form7.size();
    for (const auto& [keep, shown] : {std::pair{QRect(screen.topLeft(), QSize(60, 40)), false}, std::pair{screen, true}}) {
        form7.keepVisible = [keep] { return QList<QRect>{keep}; };
        form7.fill(r);
        form7.show();
        QCoreApplication::processEvents();
        const QLabel* answer = form7.findChild<QLabel*>(QStringLiteral("LabelAnswer"));
        const QWidget* jatka = form7.findChild<QWidget*>(QStringLiteral("Button1"));
        ASSERT_TRUE(answer && jatka);
        EXPECT_EQ(answer->isVisible(), shown);
        EXPECT_TRUE(form7.rect().contains(jatka->geometry()));
        if (shown) {
            EXPECT_EQ(answer->text(), r.answer);
            EXPECT_TRUE(wholeIn(*answer));
            EXPECT_GT(jatka->y(), answer->geometry().bottom());
            EXPECT_TRUE(screen.contains(form7.frameGeometry()));
        } else {
            EXPECT_EQ(form7.size(), own);
        }
        form7.hide();
    }
}

// The bonus result says how the round went, whole: the widest name solving it with the longest
// travel prize, and a lost round with the longest answer a bonus record holds.
TEST(ResultDialog, theBonusResultIsShownWhole)
{
    TForm7 form7(nullptr, [] {});
    const QString answer = QStringLiteral("ÄÄÄÄÄÄÄÄÄÄÄÄÄ WWWWWWWWWWWWW MMMMMMMMMMMMM ÄÄÄÄÄÄÄÄÄÄÄ"); // 52, the most
    QString prize;
    for (const QString& p : lists::travelPrizes())
        prize = p.size() > prize.size() ? p : prize;
    for (const bool won : {true, false}) {
        const BonusResult said = bonusResult(won, Names[0], won ? prize : QString(), answer);
        ResultForm r;
        r.Label9 = said.line;
        r.Label8 = said.prize;
        r.rows[1] = {Names[0], QStringLiteral("123450")};
        r.Label34 = QStringLiteral("Ja lopuksi näemme vielä Ranking listan.");
        form7.fill(r);
        for (const QLabel* l : form7.findChildren<QLabel*>()) {
            EXPECT_TRUE(wholeIn(*l)) << l->objectName().toStdString() << ": " << l->text().toStdString();
            EXPECT_GE(l->font().pixelSize(), 10) << l->text().toStdString();
        }
        EXPECT_TRUE(form7.findChild<QLabel*>(QStringLiteral("Label8"))->text().contains(won ? prize : answer));
    }
}

TEST(ResultDialog, theThreeRowsOfTotalsStandInLine)
{
    TForm7 form7(nullptr, [] {});
    const char* rows[3][2] = {{"Label1", "Label2"}, {"Label3", "Label5"}, {"Label33", "Label4"}};
    for (const auto& row : rows) {
        const QLabel* name = form7.findChild<QLabel*>(QString::fromLatin1(row[0]));
        const QLabel* total = form7.findChild<QLabel*>(QString::fromLatin1(row[1]));
        ASSERT_TRUE(name && total);
        EXPECT_EQ(name->x(), 8) << row[0];
        EXPECT_EQ(total->geometry().right(), 8 + 170 + 80 - 1) << row[1];
    }
}

namespace {
// The screen as the window manager frames the game at `scale` (a title bar of 26 and borders of 4
// pixels, which do not grow with the scale): the main window centred in the free area, its board,
// and a dialog's frame.
struct Screen {
    QRect available;
    double scale;

    int px(double logical) const { return int(std::ceil(logical * scale)); }
    QPoint client() const
    {
        const QSize frame(px(561) + 8, px(421) + 30);
        return centredWithin(available, frame) + QPoint(4, 26 + px(19));
    }
    // A rectangle of the board picture, on the screen.
    QRect onBoard(const QRect& r) const
    {
        const QPoint c = client();
        return QRect(c.x() + px(8 + r.x()), c.y() + px(8 + r.y()), px(r.width()), px(r.height()));
    }
    QSize dialog(QSize client) const { return {px(client.width()) + 8, px(client.height()) + 30}; }
    // What the game asks to keep readable, for an answer on board rows `first` to `last`.
    QList<QRect> keep(int first, int last) const
    {
        const QRect tiles = cellRect(first * 13) | cellRect(last * 13 + 12);
        return {onBoard(QRect(QPoint(0, 0), BoardSize)), onBoard(tiles | BannerRect), onBoard(tiles)};
    }
};
} // namespace

// The result dialog (and the ranking, smaller) opens beside the board: on a 1024 x 768 screen at
// scale 1 clear of the whole board, and at the scale fitted to each common screen clear of the
// answer's letters. Where the window fills the screen (1280 x 1024) the dialog may reach a few
// pixels into the foot of the lowest tiles, below their letters: at most 6 of their 30 rows.
TEST(DialogPlace, theResultAndTheRankingLeaveTheSolvedBoardReadable)
{
    for (const QSize dialog : {QSize(267, 295), QSize(320, 213)}) {
        const Screen small{QRect(0, 0, 1024, 768), 1.0};
        const QList<QRect> keep = small.keep(0, 3);
        const QRect placed(clearOf(small.available, keep, small.dialog(dialog)), small.dialog(dialog));
        EXPECT_FALSE(placed.intersects(keep[0])) << "the whole board at scale 1";
        EXPECT_TRUE(small.available.contains(placed));

        for (const QSize size : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
            const Screen fitted{QRect(QPoint(0, 0), size), WindowScale::fitted(size)};
            for (const auto& [first, last] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{0, 2}}) {
                const QList<QRect> answer = fitted.keep(first, last);
                const QRect at(clearOf(fitted.available, answer, fitted.dialog(dialog)), fitted.dialog(dialog));
                EXPECT_TRUE(fitted.available.contains(at)) << size.width();
                EXPECT_LE((at & answer.last()).height(), fitted.px(6))
                    << size.width() << "x" << size.height() << " rows " << first << ".." << last;
            }
        }
    }
}

// With nothing on the board the dialog is centred; on a screen the window fills, an answer on all
// four rows is covered as little as the screen allows, and the dialog stays whole on the screen.
TEST(DialogPlace, whereNoSideHasRoomTheDialogCoversTheLeast)
{
    const QRect screen(0, 0, 800, 600);
    EXPECT_EQ(clearOf(screen, {}, QSize(200, 100)), QPoint(300, 250));
    const QRect tiles(50, 50, 700, 400);
    const QPoint at = clearOf(screen, {tiles}, QSize(300, 250));
    EXPECT_EQ(at, QPoint(250, 350)) << "below, where 100 rows of it overlap";
}
