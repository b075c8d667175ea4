#include "stage/view/BoardView.h"
#include "stage/view/art/StageArt.h"
#include "view/Pictures.h"
#include "support/InDataFolder.h"
#include <QApplication>
#include <QBackingStore>
#include <QTest>
#include <gtest/gtest.h>

using namespace kp;

namespace {
// What the screen shows of a window: the pixels of its backing store, where its paints land.
QImage onScreen(QWidget& window)
{
    auto* pixels = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    if (!pixels)
        return {};
    QImage shown = pixels->copy(QRect(QPoint(0, 0), window.size() * window.devicePixelRatioF()));
    return shown.convertToFormat(QImage::Format_RGB32);
}

// The same board painted whole by a view that has never drawn it before.
QImage paintedWhole(const Board& board)
{
    BoardView fresh(board, nullptr);
    return fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every character a puzzle can put on a tile, the wide and the tall ones among them.
const QString Characters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ0123456789-!?.,'&");
} // namespace

// The view keeps the board picture and repaints only the cells that change, and on a tick of the
// walk asks the screen only for where the hostess was and is: after any row of such changes the
// screen must show, pixel for pixel, the picture a view painting the board whole would show.
TEST(Board, theScreenShowsTheBoardAsPaintedWholeAfterEveryPieceByPieceRedraw)
{
    const test::InDataFolder data;
    Board board;
    BoardView view(board, nullptr);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto settle = [&] {
        view.sync();
        QApplication::processEvents();
    };
    auto expectWhole = [&](const char* when) {
        settle();
        const QImage shown = onScreen(view);
        const QImage whole = paintedWhole(board);
        ASSERT_EQ(shown.size(), whole.size()) << when;
        EXPECT_TRUE(shown == whole) << when;
    };
    expectWhole("at the start");

    board.paintBanner(QStringLiteral("KOTIMAINEN KIRJALLISUUS"));
    for (int i = 0; i < BoardCells; ++i)
        board.paintCell(i, i % 3 == 0 ? colour::Blue : colour::Grey);
    expectWhole("after a new puzzle");

    board.showOverlay();
    int x = WalkerRestX;
    for (int tick = 0; x > -100; ++tick, x -= 14) {
        board.drawPose(tick % 2 ? Pose::u1 : Pose::u2, x);
        const int cell = tick % BoardCells;
        board.paintCell(cell, colour::White);
        board.writeCell(cell, Characters.mid(tick % Characters.size(), 1));
        if (tick % 5 == 0)
            board.drawPose(Pose(3 + tick % 4), x);
        settle();
        if (tick % 9 == 0)
            expectWhole("during the walk");
    }
    board.useAlternateHostess();
    board.drawPose(Pose::u4, 200);
    expectWhole("in the other outfit");
    board.hideOverlay();
    for (int i = 0; i < Characters.size(); ++i)
        board.writeCell(i % BoardCells, Characters.mid(i, 1));
    expectWhole("after the walk, every character written");
}

// At a whole ratio the board takes the stage's pixels as its own first layer, as opaque pixels,
// without converting them: every pixel of the stage must be opaque there.
TEST(Board, theStageCoversEveryPixelAtAWholeRatio)
{
    for (const qreal dpr : {1.0, 2.0, 3.0}) {
        const QImage stage =
            Pictures::instance().image(QStringLiteral("stage"), BoardSize, dpr, [](QPainter& q) { paintStage(q); });
        ASSERT_EQ(stage.size(), BoardSize * dpr);
        int seeThrough = 0;
        for (int y = 0; y < stage.height(); ++y)
            for (int x = 0; x < stage.width(); ++x)
                seeThrough += qAlpha(stage.pixel(x, y)) != 255;
        EXPECT_EQ(seeThrough, 0) << "at ratio " << dpr;
    }
}
