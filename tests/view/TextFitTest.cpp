#include "game/Colours.h"
#include "game/view/GameWindows.h"
#include "host/GameRig.h"
#include "puzzles/Records.h"
#include "puzzles/TextFile.h"
#include "stage/Board.h"
#include "stage/view/BoardView.h"
#include "view/TextFit.h"
#include "view/Widgets.h"
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kp;

namespace {
QFont boardFace()
{
    return courier(24, true);
}

// The board picture with `topic` in the banner, painted at a device pixel ratio.
QImage boardPicture(const QString& topic, qreal dpr)
{
    Board board;
    board.paintBanner(topic);
    QImage image(BoardSize * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBoardPicture(p, board);
    return image;
}

// Pixels in which two pictures differ: {inside, outside} the rectangle of device pixels.
std::pair<int, int> differences(const QImage& a, const QImage& b, const QRect& inside)
{
    int in = 0, out = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++(inside.contains(x, y) ? in : out);
    return {in, out};
}

// The longest topics of the shipped topic list and bonus puzzles.
QStringList longestShippedTopics()
{
    const QString data = QStringLiteral(KIEPURA_SOURCE_DATA);
    QStringList topics = readTextLines(data + QStringLiteral("/Aiheet.txt")).lines;
    for (const QString& line : readTextLines(data + QStringLiteral("/Tehtavat/bonus.txt")).lines)
        topics.append(takeBonus(line).topic);
    qsizetype longest = 0;
    for (const QString& t : topics)
        longest = std::max(longest, t.size());
    QStringList result;
    for (const QString& t : topics)
        if (t.size() == longest && !result.contains(t))
            result.append(t);
    return result;
}
} // namespace

TEST(TextFit, aTextKeepsItsFaceWhereItFitsAndIsNarrowedOnlyAsFarAsItMust)
{
    const QFont face = boardFace();
    const QString topic = QStringLiteral("Sää ja vuodenajat");
    const qreal full = textWidth(face, topic);
    struct Case {
        qreal room;
        bool kept, smaller;
    };
    const Case cases[] = {{full, true, false}, {full * 0.94, false, false}, {full * 0.6, false, true}};
    for (const Case& c : cases) {
        const QFont fitted = fittedFont(face, topic, c.room);
        const qreal width = textWidth(fitted, topic);
        EXPECT_EQ(fitted == face, c.kept) << c.room;
        EXPECT_LE(width, c.room);
        EXPECT_EQ(fitted.family(), face.family());
        EXPECT_TRUE(fitted.bold());
        EXPECT_EQ(fitted.pixelSize() < face.pixelSize(), c.smaller) << c.room;
        if (!c.kept && !c.smaller) {
            EXPECT_GE(width, c.room * 0.97) << "condensed no further than it must";
        }
    }
}

// The longest shipped topics, seventeen W's and a topic of marked capitals and descenders leave
// every pixel outside the banner's blue as a board with an empty banner has it.
TEST(Banner, everyTopicLiesInsideTheBlueAtScaleOneAndTwo)
{
    QStringList topics = longestShippedTopics();
    ASSERT_FALSE(topics.isEmpty());
    EXPECT_EQ(topics.first().size(), 17);
    topics << QStringLiteral("WWWWWWWWWWWWWWWWW") << QStringLiteral("ÅÄÖ jäätelöpyörä") << QStringLiteral("Eläimet");
    for (const qreal dpr : {1.0, 2.0}) {
        const QImage empty = boardPicture(QString(), dpr);
        const QRect blue(BannerRect.topLeft() * dpr, BannerRect.size() * dpr);
        for (const QString& topic : topics) {
            const auto [inside, outside] = differences(empty, boardPicture(topic, dpr), blue);
            EXPECT_GT(inside, 0) << qPrintable(topic) << " at " << dpr;
            EXPECT_EQ(outside, 0) << qPrintable(topic) << " at " << dpr;
        }
    }
}

// A name of as many of the widest capitals as a name field takes is shown whole wherever the game
// shows names: in its field of the new-game dialog, in the scoreboard and in the ranking list,
// beside the most points a ranking row shows.
TEST(TextFit, theLongestNamesAreShownWholeInTheirFieldsTheScoreboardAndTheRanking)
{
    for (const QChar widest : {u'W', u'M', u'Ä', u'@'}) {
        const QString name(NewGameForm::NameLength, widest);
        GameWindows windows;
        windows.dialogs();
        Game& g = windows.game();
        GameRig rig(g);
        for (int p = 1; p <= PlayerCount; ++p) {
            rig.form1().names[p].caption = name;
            rig.state().rankname[p] = name;
            rig.state().rankpoints[p] = 999990;
        }
        g.Enntykset1Click();
        windows.form1().sync();
        auto* ranking = windows.form1().findChild<TForm6*>(QStringLiteral("Form6"));
        ASSERT_NE(ranking, nullptr);
        ranking->sync();
        QList<QLabel*> shown;
        for (const char* label : {"Label1", "Label2", "Label3"})
            shown << windows.form1().centralWidget()->findChild<QLabel*>(QString::fromLatin1(label));
        for (const char* label : {"Label1", "Label3", "Label4", "Label6", "Label7", "Label9"})
            shown << ranking->findChild<QLabel*>(QString::fromLatin1(label));
        for (const QLabel* l : shown) {
            ASSERT_NE(l, nullptr);
            EXPECT_FALSE(l->text().isEmpty()) << l->objectName().toStdString();
            EXPECT_TRUE(showsWhole(*l)) << l->objectName().toStdString() << ": " << l->text().toStdString();
        }
        auto* newGame = windows.form1().findChild<QWidget*>(QStringLiteral("Form3"));
        ASSERT_NE(newGame, nullptr);
        for (const char* field : {"Edit1", "Edit2", "Edit3"}) {
            auto* edit = newGame->findChild<QLineEdit*>(QString::fromLatin1(field));
            ASSERT_NE(edit, nullptr) << field;
            edit->setText(name + name);
            EXPECT_EQ(edit->text(), name) << "the field takes " << NewGameForm::NameLength << " characters";
            const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
            const qreal room = edit->contentsRect().width() - 2 * frame - 4; // the line edit's own margin of 2
            EXPECT_LE(textWidth(edit->font(), name), room) << field << ": " << name.toStdString();
        }
    }
}

// The stage's notices stand whole in their box over the wheel, drawn above it; with no notice the
// box is gone.
TEST(TextFit, theStagesNoticesAreShownWholeAboveTheWheel)
{
    GameWindows windows;
    TForm1& form = windows.form1();
    form.show();
    auto* notice = form.centralWidget()->findChild<QLabel*>(QStringLiteral("notice"));
    const QWidget* wheel = form.centralWidget()->findChild<QWidget*>(QStringLiteral("r"));
    ASSERT_TRUE(notice && wheel);
    for (const QString& text : {QStringLiteral("Aika loppui"), QStringLiteral("OHI"), QStringLiteral("ROSVO"), QString()}) {
        GameRig(windows.game()).form1().notice = text;
        form.sync();
        EXPECT_EQ(notice->isVisible(), !text.isEmpty()) << text.toStdString();
        if (text.isEmpty())
            continue;
        EXPECT_EQ(notice->text(), text);
        EXPECT_TRUE(showsWhole(*notice)) << text.toStdString();
        EXPECT_TRUE(wheel->geometry().contains(notice->geometry())) << "on the stage, over the wheel";
        const QImage shown = form.centralWidget()->grab().toImage();
        const qreal dpr = shown.devicePixelRatio();
        const QPoint inside = notice->geometry().topLeft() + QPoint(4, notice->height() / 2);
        EXPECT_EQ(shown.pixelColor(int(inside.x() * dpr), int(inside.y() * dpr)), QColor::fromRgb(colour::Maroon))
            << text.toStdString() << ": drawn above the wheel";
    }
}

// The corner's note of the last move stands whole in its two boxes: a time-out in the words of the
// notice over the wheel, a vowel's price, a call's points.
TEST(TextFit, theCornerNoteIsShownWhole)
{
    GameWindows windows;
    TForm1& form = windows.form1();
    form.show();
    auto* call = form.centralWidget()->findChild<QLabel*>(QStringLiteral("Label36"));
    auto* points = form.centralWidget()->findChild<QLabel*>(QStringLiteral("Label37"));
    ASSERT_TRUE(call && points);
    const std::pair<const char*, const char*> notes[] = {{"Aika", "loppui"}, {"A 3", "-300"}, {"R 2", "1700"}, {"", ""}};
    for (const auto& [first, second] : notes) {
        GameRig(windows.game()).form1().Label36 = QString::fromUtf8(first);
        GameRig(windows.game()).form1().Label37 = QString::fromUtf8(second);
        form.sync();
        EXPECT_EQ(call->text(), QString::fromUtf8(first));
        EXPECT_EQ(points->text(), QString::fromUtf8(second));
        EXPECT_TRUE(showsWhole(*call)) << first;
        EXPECT_TRUE(showsWhole(*points)) << second;
    }
}
