/*
 * Tests the reveal walk that Timer2 drives, one host step per tick. The walker starts at x 442 and
 * moves 14 left per step, turning the found letters as it reaches their column. Walk lays out a
 * puzzle on a TableFixture, and walk() records the pose and x after every tick until Timer2 stops.
 * The end of a walk hands on to the move timer, the computer, or the bonus-round steps.
 * naytakaikki, the final reveal, is tested last.
 */
#include "host/GameRig.h"
#include "moves/MoveTimer.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "support/DirectRecord.h"
#include "support/Fixtures.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
// The board's pose picture and its x after one host step.
struct Tick {
    Pose pose;
    int x;
};

// A puzzle laid out from rows, with player 1 (a human unless told) to move.
struct Walk {
    // record builds the puzzle from the rows and the answer. cpu tells start which of the three
    // players are computers.
    explicit Walk(const QStringList& rows, const QString& answer, std::array<bool, 3> cpu = {false, false, false})
        : t({record(rows, answer)})
    {
        t.start(cpu);
    }
    // A record the game would skip in a file, laid out all the same.
    struct Unsound {};
    // The fixture is built on kissaJaKoira, and startWith then lays out the record that a file
    // load would skip.
    Walk(Unsound, const QStringList& rows, const QString& answer) : t({kissaJaKoira()}) { startWith(t, record(rows, answer)); }
    Game& g() { return t.game(); }
    // Marks every cell of the letter found and walks; returns the picture of every tick.
    std::vector<Tick> walk(const QString& letter)
    {
        // Each cell whose Memo1 letter matches is marked found before startWalk(70) begins the
        // walk.
        for (int i = 0; i < BoardCells; ++i)
            if (g().state().Memo1.value(i) == letter)
                GameRig(g()).markFound(i);
        GameRig(g()).state().letter = letter;
        GameRig(g()).startWalk(70);
        std::vector<Tick> ticks;
        // Each tick is recorded after its step, so the last tick shows the picture after the walk
        // has ended.
        while (t.host.running(TimerId::Timer2)) {
            t.host.step();
            ticks.push_back({g().walk().board().pose(), g().walk().board().poseX()});
        }
        return ticks;
    }
    TableFixture t;
};

bool turning(const Tick& k)
{
    // Poses from u3 on are turning pictures, and u1 and u2 are the walking ones.
    return k.pose >= Pose::u3;
}

// Every tick that does not turn a letter takes a step (the last step ends the walk and its
// picture is never shown: the overlay is hidden in the same tick).
int walking(const std::vector<Tick>& ticks)
{
    return int(std::count_if(ticks.begin(), ticks.end(), [](const Tick& k) { return !turning(k); }));
}
} // namespace

// Q is on no cell, so nothing is turned and every tick is a walking tick.
TEST(Walk, aWalkWithNothingToTurnTakesThirtyNineWalkingTicks)
{
    Walk w({QString(), QStringLiteral("_____AAA_____")}, QStringLiteral("AAA"));
    const auto ticks = w.walk(QStringLiteral("Q"));
    EXPECT_EQ(ticks.size(), 39u);
    EXPECT_EQ(walking(ticks), 39);
    EXPECT_EQ(ticks.back().pose, Pose::None) << "the board is back when the walk ends";
    // The steps alternate the two walking pictures, u1 exactly where a column is reached.
    for (std::size_t k = 0; k + 1 < ticks.size(); ++k) {
        // For example, k=0 gives x 428, and 378 is not a multiple of 28, so the pose is u2. k=1
        // gives x 414, and 364 is 13 × 28, so the pose is u1.
        EXPECT_EQ(ticks[k].x, 442 - 14 * int(k + 1));
        EXPECT_EQ(ticks[k].pose, (ticks[k].x - 50) % 28 == 0 ? Pose::u1 : Pose::u2);
    }
}

TEST(Walk, aLetterOnlyInColumnZeroIsTurnedAtWalkerFiftyAfterTwentyEightSteps)
{
    // Cell 13 is row 1, column 0 of the 13-wide board.
    Walk w({QString(), QStringLiteral("Q____________")}, QStringLiteral("Q"));
    Game& g = w.g();
    GameRig(g).markFound(13);
    GameRig(g).state().letter = QStringLiteral("Q");
    GameRig(g).startWalk(70);
    EXPECT_TRUE(g.walk().board().overlayVisible());
    // The marked cell is filled white before any step.
    EXPECT_EQ(g.walk().board().cell(13).fill, colour::White);
    for (int k = 0; k < 28; ++k)
        w.t.host.step();
    EXPECT_TRUE(g.walk().board().cell(13).text.isEmpty());
    EXPECT_EQ(g.walk().walkerx(), 50);
    // The 29th step reaches the column. It shows Q and sets three turning frames.
    w.t.host.step();
    EXPECT_EQ(g.walk().board().cell(13).text, QStringLiteral("Q"));
    EXPECT_EQ(g.walk().turnframes(), 3);
    for (int k = 0; k < 3; ++k) {
        w.t.host.step();
        // Row 1 turns with pose u5, at x 36 for column 0.
        EXPECT_EQ(g.walk().board().pose(), Pose::u5) << "row 1 pose";
        EXPECT_EQ(g.walk().board().poseX(), 36);
    }
}

TEST(Walk, aColumnWithCellsInRowsZeroAndThreeTurnsSixTicksWithTheLowestPose)
{
    // The two cells are 5 and 44 (3 × 13 + 5).
    Walk w({QStringLiteral("_____Z_______"), QString(), QString(), QStringLiteral("_____Z_______")}, QStringLiteral("Z Z"));
    const auto ticks = w.walk(QStringLiteral("Z"));
    std::vector<Tick> turns;
    for (const Tick& k : ticks)
        if (turning(k))
            turns.push_back(k);
    ASSERT_EQ(turns.size(), 6u);
    for (const Tick& k : turns) {
        EXPECT_EQ(k.pose, Pose::u3);
        // Column 5 puts the pose at 36 + 28 × 5 = 176. Two rows give u3, not the u5 of row 1.
        EXPECT_EQ(k.x, 36 + 28 * 5);
    }
    // The six turning ticks come on top of the same 39 walking ticks.
    EXPECT_EQ(ticks.size(), 45u);
    EXPECT_EQ(walking(ticks), 39);
    EXPECT_EQ(w.g().walk().board().cell(5).text, QStringLiteral("Z"));
    EXPECT_EQ(w.g().walk().board().cell(44).text, QStringLiteral("Z"));
}

TEST(Walk, theEndOfAHumansWalkRestsTheBoardAndStartsTheMoveTimer)
{
    Walk w({QString(), QStringLiteral("____KISSA____")}, QStringLiteral("KISSA"));
    Game& g = w.g();
    // The move buttons are switched off first, so the check below shows that the end of the walk
    // turns them on again.
    GameRig(g).setMoveButtons(false);
    w.walk(QStringLiteral("S"));
    EXPECT_FALSE(g.walk().board().overlayVisible());
    EXPECT_FALSE(w.t.host.running(TimerId::Timer2));
    EXPECT_EQ(g.walk().walkerx(), 442);
    EXPECT_EQ(g.walk().turnframes(), 0);
    EXPECT_EQ(g.moveTimer().movephase(), MovePhase::Move);
    EXPECT_TRUE(g.timer(TimerId::gautim).enabled());
    // The move timer starts with Gau at 10.
    EXPECT_EQ(g.moveTimer().Gau(), 10);
    EXPECT_TRUE(g.moveTimer().Label42().visible);
    EXPECT_TRUE(g.form1().t1.enabled && g.form1().t2.enabled && g.form1().t3.enabled);
    EXPECT_EQ(g.state().player, 1);
}

TEST(Walk, theEndOfAComputersWalkHandsTheTurnToTheComputer)
{
    Walk w({QString(), QStringLiteral("____KISSA____")}, QStringLiteral("KISSA"), {false, true, false});
    Game& g = w.g();
    GameRig(g).state().player = 2;
    GameRig(g).setMoveButtons(false);
    w.walk(QStringLiteral("S"));
    EXPECT_FALSE(g.timer(TimerId::gautim).enabled()) << "no move timer for a computer";
    // The end of the walk asks the host to think exactly once, and thinkOut then gives the answer
    // to the game.
    EXPECT_EQ(w.t.host.thinks.size(), 1u) << "the computer thinks about its next move";
    w.t.host.thinkOut();
    EXPECT_TRUE(g.timer(TimerId::compyorita).enabled() || g.state().player != 2) << "and made it";
}

TEST(Walk, inTheBonusRoundTheWalkOpensTheVowelsOrTheTimedSolve)
{
    Walk w({QString(), QStringLiteral("____KISSA____")}, QStringLiteral("KISSA"));
    Game& g = w.g();
    GameRig(g).state().bonusround = true;
    GameRig(g).state().vowelbought = false;
    // The bonus round without a bought vowel opens the vowel panel instead of the move timer.
    w.walk(QStringLiteral("S"));
    EXPECT_TRUE(g.panels().Panel2().enabled);
    EXPECT_EQ(g.panels().Panel2().colour, colour::Lime);
    EXPECT_FALSE(g.walk().revealgrid()[6][1]) << "the flags are cleared for the vowel";
    EXPECT_FALSE(g.timer(TimerId::gautim).enabled());

    // The second walk runs on the same game. With the vowel bought, it opens the timed solve in
    // form2 with 30 seconds and disables form1.
    GameRig(g).state().vowelbought = true;
    w.walk(QStringLiteral("I"));
    EXPECT_TRUE(g.form2().visible);
    EXPECT_EQ(g.state().solvesecs, 30);
    EXPECT_FALSE(g.form1().enabled);
}

TEST(Walk, finalRevealUncoversTheLettersInTheLetterOrderOnGreyWhenNothingWasFound)
{
    // Cells 17 to 21 are row 1, columns 4 to 8, where KISSA lies.
    Walk w({QString(), QStringLiteral("____KISSA____")}, QStringLiteral("KISSA"));
    Game& g = w.g();
    GameRig(g).state().Memo5 = g.state().Memo4;
    w.t.host.sounds.clear();
    GameRig(g).naytakaikki();
    EXPECT_EQ(g.state().shown, 5);
    for (int i = 17; i <= 21; ++i) {
        EXPECT_EQ(g.walk().board().cell(i).fill, colour::Grey);
        EXPECT_EQ(g.walk().board().cell(i).text, g.state().Memo1[i]);
    }
    // Memo4 begins A E I O K N M T S: everything up to S is struck, the rest untouched.
    EXPECT_EQ(g.state().Memo5.mid(0, 9).join(QString()), QStringLiteral("---------"));
    EXPECT_EQ(g.state().Memo5[9], QStringLiteral("L"));
    EXPECT_EQ(w.t.host.played(), (std::vector<Cue>{Cue::sndoikein}));
}

TEST(Walk, finalRevealAfterAFoundLetterUsesWhiteAndStopsWhenTheLettersRunOut)
{
    // The answer has a letter the board lacks: the reveal stops when the list is used up.
    Walk w(Walk::Unsound{}, {QString(), QStringLiteral("_____KISA____")}, QStringLiteral("KISSA KISSA"));
    Game& g = w.g();
    GameRig(g).state().bonusround = true;
    // Cell 18 is the K at row 1, column 5. Marking it found makes the reveal use white.
    GameRig(g).markFound(18);
    w.t.host.sounds.clear();
    GameRig(g).naytakaikki();
    EXPECT_EQ(g.state().shown, g.state().lettercount);
    EXPECT_EQ(g.state().Memo5.count(QStringLiteral("-")), 29);
    // Cell 19, the I, is uncovered on white.
    EXPECT_EQ(g.walk().board().cell(19).fill, colour::White);
    EXPECT_TRUE(w.t.host.sounds.empty()) << "no right-answer cue in the bonus round";
}
