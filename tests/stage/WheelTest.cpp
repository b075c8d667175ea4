/*
 * Tests a human's spin of the wheel. Each Spin starts a one-puzzle game on the "KISSA JA KOIRA"
 * record, gives player 1 scores and presses the spin button. finish() then steps the host until
 * the plpyorita timer stops, and by then the landing has been applied. seedLandingOn tries seeds
 * until a spin stops on a wanted caption, so the outcome tests need no fixed seed. The tests check
 * the timing of the steps, how the captions and pointer move, and the sounds, scores, turn and
 * panels after each kind of landing.
 */
#include "game/Lists.h"
#include "host/GameRig.h"
#include "moves/MoveTimer.h"
#include "stage/LetterPanels.h"
#include "stage/Wheel.h"
#include "support/Fixtures.h"
#include <gtest/gtest.h>
#include <optional>

using namespace kp;
using namespace kp::test;

namespace {
// A human's spin under `seed`, with 500 points of player 1 on the table.
struct Spin {
    // The scores are set after start() and before t1Click(), so the spin begins with them on the
    // table.
    explicit Spin(quint64 seed) : t({kissaJaKoira()}, seed)
    {
        t.start();
        // The round and total scores differ (500 and 900), so the ROSVO test can tell that only
        // the round score is lost.
        GameRig(t.game()).state().roundscore[1] = 500;
        GameRig(t.game()).state().totalscore[1] = 900;
        t.game().t1Click();
    }
    void finish()
    {
        // Steps one tick at a time, because the wheel's interval grows near the end.
        while (t.host.running(TimerId::plpyorita))
            t.host.step();
    }
    TableFixture t;
};

// The first seed whose spin lands on a text that `wanted` accepts.
std::optional<quint64> seedLandingOn(const std::function<bool(const QString&)>& wanted)
{
    // Each seed gets a fresh Spin, so nothing carries over between tries. When no seed below 2000
    // matches, the result is nullopt and the caller's ASSERT fails.
    for (quint64 seed = 1; seed < 2000; ++seed) {
        Spin spin(seed);
        spin.finish();
        // The tests read rn[9] as the caption the wheel stopped on.
        if (wanted(spin.t.game().wheel().model().rn[9]))
            return seed;
    }
    return std::nullopt;
}
} // namespace

TEST(Wheel, aSpinClosesTheMoveAndStartsTheWheel)
{
    Spin spin(3);
    Game& g = spin.t.game();
    // Spinning disables all three move buttons, stops the move timer with Gau at 0, runs plpyorita
    // at 100 ms and plays only sndroundi.
    EXPECT_FALSE(g.form1().t1.enabled || g.form1().t2.enabled || g.form1().t3.enabled);
    EXPECT_FALSE(g.timer(TimerId::gautim).enabled());
    EXPECT_EQ(g.moveTimer().Gau(), 0);
    EXPECT_TRUE(spin.t.host.running(TimerId::plpyorita));
    EXPECT_EQ(g.timer(TimerId::plpyorita).interval(), 100);
    EXPECT_EQ(spin.t.host.played(), (std::vector<Cue>{Cue::sndroundi}));
}

TEST(Wheel, everyHumanSpinTakesTwentyNineStepsSlowingDownAtTheEnd)
{
    // The four seeds show that the number and timing of the steps do not depend on the seed.
    for (quint64 seed : {1, 2, 3, 99}) {
        Spin spin(seed);
        spin.finish();
        std::vector<int> expected(26, 100);
        // There are 26 steps at 100 ms, then each later step is 120 ms longer. The interval left
        // after the last tick is 580 ms, and the total is 2600 + 220 + 340 + 460 = 3620 ms.
        expected.insert(expected.end(), {220, 340, 460});
        EXPECT_EQ(spin.t.host.tickIntervals[TimerId::plpyorita], expected);
        EXPECT_EQ(spin.t.game().timer(TimerId::plpyorita).interval(), 580);
        EXPECT_EQ(spin.t.host.now, 26 * 100 + 220 + 340 + 460);
    }
}

TEST(Wheel, eachStepTurnsAWedgeFlipsThePointerAndPushesANewTextThatDiffersFromItsNeighbour)
{
    Spin spin(5);
    Game& g = spin.t.game();
    int frame = 0; // the first spin after start begins at frame 1
    int phase = g.wheel().pointerphase();
    while (spin.t.host.running(TimerId::plpyorita)) {
        const auto before = g.wheel().model().rn;
        spin.t.host.step();
        // The frame wraps through 1..9. From 0 the first step expects 1, and from 9 it expects 9 %
        // 9 + 1 = 1.
        frame = frame % 9 + 1;
        EXPECT_EQ(g.wheel().model().frame, frame);
        EXPECT_NE(g.wheel().pointerphase(), phase) << "the pointer alternates";
        phase = g.wheel().pointerphase();
        // The pointer field is 2 when the phase is 1, and 1 otherwise.
        EXPECT_EQ(g.wheel().model().pointer, phase == 1 ? 2 : 1);
        EXPECT_NE(g.wheel().model().rn[1], before[1]) << "the entering text never equals the caption it replaces";
        // The captions shift by one place, so the old rn[9] drops off and only rn[1] is new.
        for (int k = 2; k <= 9; ++k)
            EXPECT_EQ(g.wheel().model().rn[k], before[k - 1]);
        EXPECT_TRUE(g.state().Memo3.contains(g.wheel().model().rn[1]));
    }
}

TEST(Wheel, landingOnOhiPassesTheTurnAndKeepsTheScore)
{
    const auto seed = seedLandingOn([](const QString& t) { return t == u"OHI"; });
    ASSERT_TRUE(seed);
    Spin spin(*seed);
    // Clearing the sounds drops the spin's sndroundi, so only what the landing plays is compared.
    spin.t.host.sounds.clear();
    spin.finish();
    const Game& g = spin.t.game();
    EXPECT_EQ(spin.t.host.played(), (std::vector<Cue>{Cue::sndrosvo}));
    // After OHI the round score is unchanged, the turn goes to player 2 and the consonant panel
    // stays closed.
    EXPECT_EQ(g.state().roundscore[1], 500);
    EXPECT_EQ(g.state().player, 2);
    EXPECT_TRUE(g.form1().Label36.isEmpty() && g.form1().Label37.isEmpty());
    EXPECT_FALSE(g.panels().Panel3().enabled);
}

TEST(Wheel, landingOnRosvoTakesThePuzzlePointsButNotTheTotal)
{
    const auto seed = seedLandingOn([](const QString& t) { return t == u"ROSVO"; });
    ASSERT_TRUE(seed);
    Spin spin(*seed);
    // With sounds off, the landing must not add a cue.
    GameRig(spin.t.game()).setSounds(false);
    spin.t.host.sounds.clear();
    spin.finish();
    const Game& g = spin.t.game();
    EXPECT_TRUE(spin.t.host.sounds.empty()) << "with sounds off nothing plays";
    // After ROSVO the round score and its caption drop to 0, while the total of 900 stays.
    EXPECT_EQ(g.state().roundscore[1], 0);
    EXPECT_EQ(g.state().totalscore[1], 900);
    EXPECT_EQ(g.state().player, 2);
    EXPECT_EQ(g.form1().scores[1].caption, QStringLiteral("0"));
}

TEST(Wheel, landingOnANumberOpensTheConsonantsUnderTheMoveTimer)
{
    // Any caption other than the two losses counts as a number here.
    const auto seed = seedLandingOn([](const QString& t) { return t != u"OHI" && t != u"ROSVO"; });
    ASSERT_TRUE(seed);
    Spin spin(*seed);
    spin.t.host.sounds.clear();
    spin.finish();
    const Game& g = spin.t.game();
    EXPECT_TRUE(spin.t.host.sounds.empty());
    EXPECT_EQ(g.state().player, 1);
    EXPECT_TRUE(g.panels().Panel3().enabled);
    EXPECT_EQ(g.panels().Panel3().colour, colour::Lime);
    EXPECT_FALSE(g.panels().Panel2().enabled);
    // The consonant phase starts with gautim running at Gau 10 and Label42 shown.
    EXPECT_EQ(g.moveTimer().movephase(), MovePhase::Consonant);
    EXPECT_TRUE(g.timer(TimerId::gautim).enabled());
    EXPECT_EQ(g.moveTimer().Gau(), 10);
    EXPECT_TRUE(g.moveTimer().Label42().visible);
    EXPECT_TRUE(g.form1().Label36.isEmpty() && g.form1().Label37.isEmpty()) << "nothing announces the value";
}

TEST(Wheel, theWheelKeepsItsPictureAndCaptionsFromSpinToSpin)
{
    Spin spin(11);
    spin.finish();
    Game& g = spin.t.game();
    const WheelModel after = g.wheel().model();
    const int frame = g.wheel().wheelframe();
    // Ends the consonant move by hand (closes the panel, stops gautim, calls next), so the next
    // spin starts from the wheel exactly as it stopped.
    GameRig(g).openConsonants(false);
    GameRig(g).setTimer(TimerId::gautim, false);
    GameRig(g).next();
    EXPECT_EQ(g.wheel().model().rn, after.rn);
    g.t1Click();
    spin.t.host.step();
    // The next spin's first step moves on one frame from where the wheel stopped, and pushes the
    // old rn[1] into rn[2].
    EXPECT_EQ(g.wheel().wheelframe(), frame % 9 + 1);
    EXPECT_EQ(g.wheel().model().rn[2], after.rn[1]);
}

// Every segment of the wheel is read as points or as one of the two losses, and nothing else.
TEST(Wheel, everySegmentIsPointsOrALoss)
{
    const QStringList segments = lists::wheelSegments();
    int ohi = 0, rosvo = 0;
    for (const QString& label : segments) {
        const Segment s = segmentOf(label);
        ohi += s.kind == SegmentKind::Ohi;
        rosvo += s.kind == SegmentKind::Rosvo;
        // A points segment must print back to its label, as 500 does to "500"; every other kind is
        // worth 0.
        if (s.kind == SegmentKind::Points)
            EXPECT_EQ(QString::number(s.value), label);
        else
            EXPECT_EQ(s.value, 0) << label.toStdString();
    }
    // The list holds exactly two OHI segments and one ROSVO segment.
    EXPECT_EQ(ohi, 2);
    EXPECT_EQ(rosvo, 1);
    EXPECT_EQ(segmentOf(QStringLiteral("12a")).value, 0) << "no number, no points";
}
