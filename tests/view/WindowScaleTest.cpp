#include "shell/WindowScale.h"
#include <gtest/gtest.h>
#include <vector>

using namespace kp;

// The fitted scale is the largest step of 0.25 from 1.0 at which the whole main window with its
// frame fits the screen's free area, and the puzzle editor, a little wider, as well; a screen too
// small for even 1.0 gets 1.0.
TEST(WindowScale, theLargestStepAtWhichTheWholeWindowFitsTheScreen)
{
    const struct {
        QSize available;
        double scale;
    } cases[] = {
        {{1024, 768}, 1.5},   // 858 x 680 with the frame; at 1.75 it would be 785 high
        {{1024, 728}, 1.5},   // the same screen with a panel
        {{1280, 1024}, 2.0},  // the main window would fit at 2.25 (1279 x 996), the editor not (1306 wide)
        {{1280, 994}, 2.0},   // with a panel the last step no longer fits
        {{1920, 1080}, 2.25}, // 1279 x 996; at 2.5 it would be 1101 high
        {{1920, 1200}, 2.5},
        {{800, 600}, 1.25},
        {{640, 480}, 1.0},    // too small for the whole window: no smaller than 1.0
    };
    for (const auto& c : cases) {
        const double scale = WindowScale::fitted(c.available);
        EXPECT_EQ(scale, c.scale) << c.available.width() << "x" << c.available.height();
        const QSize frame = WindowScale::FrameAllowance;
        if (scale > 1.0) {
            for (const QSize window : {WindowScale::MainWindow, WindowScale::Editor}) {
                EXPECT_LE(window.width() * scale + frame.width(), c.available.width());
                EXPECT_LE(window.height() * scale + frame.height(), c.available.height());
            }
        }
    }
}

TEST(WindowScale, aChosenSizeIsTakenAsItIsWhateverTheScreen)
{
    EXPECT_EQ(WindowScale::chosen(100, {1920, 1080}), 1.0);
    EXPECT_EQ(WindowScale::chosen(150, {640, 480}), 1.5);
    EXPECT_EQ(WindowScale::chosen(200, {1024, 768}), 2.0);
    EXPECT_EQ(WindowScale::chosen(0, {1024, 768}), 1.5);
}

// "Koko" offers 100 % and every step up to the one that fits the screen, so that no step is
// smaller than what "Sovita näyttöön" gives; a larger size chosen earlier stays on offer.
TEST(WindowScale, theSizesOfferedRunFromHundredToTheFittedOne)
{
    const struct {
        QSize available;
        int chosen;
        std::vector<int> offered;
    } cases[] = {
        {{1920, 1080}, 0, {100, 125, 150, 175, 200, 225}},
        {{1366, 728}, 0, {100, 125, 150}},
        {{1280, 1024}, 150, {100, 125, 150, 175, 200}},
        {{800, 600}, 200, {100, 125, 150, 175, 200}}, // chosen on a larger screen
        {{640, 480}, 0, {100}},
        {{3840, 2160}, 0, {100, 125, 150, 175, 200, 225, 250, 275, 300, 325, 350, 375, 400, 425, 450, 475, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowScale::offered(c.available, c.chosen), c.offered) << c.available.width() << "x" << c.available.height();
}

TEST(WindowScale, aStepSaysTheWindowsSizeInPixelsAndWhetherItIsTheLargestThatFits)
{
    EXPECT_EQ(WindowScale::caption(100, false), QStringLiteral("100 % (561 × 421)"));
    EXPECT_EQ(WindowScale::caption(225, true), QStringLiteral("225 % (1263 × 948) – suurin, joka mahtuu"));
}
