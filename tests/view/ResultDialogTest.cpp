#include "game/Lists.h"
#include "results/ResultForm.h"
#include "results/TForm7.h"
#include <QFontMetricsF>
#include <QLabel>
#include <gtest/gtest.h>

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
