#include "puzzles/Records.h"
#include "puzzles/TextFile.h"
#include "stage/Board.h"
#include "stage/BoardView.h"
#include "view/TextFit.h"
#include "view/Widgets.h"
#include <QImage>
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
