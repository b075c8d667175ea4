/*
 * Covers the consonant move, the vowel move and the move timer by driving Game's form1 and its
 * state s directly. The phase numbers follow what each test opens: 1 is the consonant panel
 * Panel3, 2 is the vowel panel Panel2 after a purchase, and 3 is the move buttons. The move timer
 * gauge Gau counts down from 10 on each step of the fake host. If no move comes, the eleventh step
 * passes the turn.
 */
#include "support/Fixtures.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
// KISSA JA KOIRA with player 1 to move after a spin that stopped on `value`.
struct Move {
    // Sets up player 1 after a spin stopped on `value`, with the consonants open and the move
    // timer running in phase 1. The sounds are then cleared, so each test hears only what its own
    // move plays.
    explicit Move(const QString& value = QStringLiteral("600")) : t({kissaJaKoira()})
    {
        t.start();
        g().form1.r.rn[9] = value;
        g().form1.setMoveButtons(false);
        g().startMoveTimer(1);
        g().form1.Panel3.setActive(true);
        t.host.sounds.clear();
    }
    Game& g() { return t.game(); }
    TableFixture t;
};
} // namespace

TEST(Consonant, aFoundConsonantPaysTheValueForEachCellAndKeepsTheTurn)
{
    Move m;
    // vowelbought is set first so that the test can show a found consonant clears it.
    m.g().s.vowelbought = true;
    // K stands twice in KISSA JA KOIRA, so at 600 a cell it pays 1200. Timer2 then runs, while the
    // gauge timer stops and the panel closes.
    m.g().kirjain(QStringLiteral("K"));
    const Game& g = m.g();
    EXPECT_EQ(g.form1.Label36, QStringLiteral("K 2"));
    EXPECT_EQ(g.form1.Label37, QStringLiteral("1200"));
    EXPECT_EQ(g.s.roundscore[1], 1200);
    EXPECT_EQ(g.form1.scores[1].caption, QStringLiteral("1200"));
    EXPECT_EQ(g.s.shown, 2);
    EXPECT_FALSE(g.s.vowelbought);
    EXPECT_EQ(g.s.player, 1);
    EXPECT_TRUE(g.form1.Timer2.enabled());
    EXPECT_FALSE(g.form1.gautim.enabled());
    EXPECT_FALSE(g.form1.Panel3.enabled);
    EXPECT_EQ(g.s.Memo5.count(QStringLiteral("K")), 0);
    EXPECT_EQ(m.t.host.played(), (std::vector<Cue>{Cue::sndTaputus}));
}

TEST(Consonant, anAbsentConsonantCostsNothingAndPassesTheTurn)
{
    Move m;
    m.g().s.roundscore[1] = 400;
    // Q is absent from the answer. The score of 400 stays and the turn passes to player 2 with no
    // Timer2.
    m.g().kirjain(QStringLiteral("Q"));
    const Game& g = m.g();
    EXPECT_EQ(g.form1.Label36, QStringLiteral("Q -"));
    EXPECT_TRUE(g.form1.Label37.isEmpty());
    EXPECT_EQ(g.s.roundscore[1], 400);
    EXPECT_EQ(g.s.player, 2);
    EXPECT_FALSE(g.form1.Timer2.enabled());
    EXPECT_EQ(m.t.host.played(), (std::vector<Cue>{Cue::sndvaarin}));
}

TEST(Vowel, aVowelIsSoldOnlyWithThreeHundredPointsAndNeverTwiceInARow)
{
    Move m;
    Game& g = m.g();
    // With the consonants closed and no timer running, t2Click sees player 1's zero points and
    // refuses.
    g.form1.Panel3.setActive(false);
    g.stopMoveTimer();
    g.t2Click();
    EXPECT_EQ(m.t.host.messages, QStringList{QStringLiteral("Sinulla ei ole tarpeeksi pisteitä.")});
    EXPECT_FALSE(g.form1.Panel2.enabled);

    // With 700 points the purchase opens Panel2, sets movephase 2 and starts the gauge. A is found
    // three times and costs 300, leaving 400.
    g.s.roundscore[1] = 700;
    g.t2Click();
    EXPECT_TRUE(g.form1.Panel2.enabled);
    EXPECT_EQ(g.s.movephase, 2);
    EXPECT_TRUE(g.form1.gautim.enabled());
    g.kirjain2(QStringLiteral("A"));
    EXPECT_EQ(g.form1.Label36, QStringLiteral("A 3"));
    EXPECT_EQ(g.form1.Label37, QStringLiteral("-300"));
    EXPECT_EQ(g.s.roundscore[1], 400);
    EXPECT_TRUE(g.s.vowelbought);
    EXPECT_FALSE(g.form1.Panel2.enabled);

    // vowelbought is still true from the purchase above, so a second vowel in a row is refused.
    g.t2Click();
    EXPECT_EQ(m.t.host.messages.last(), QStringLiteral("Et voi ostaa kahta vokaalia peräkkäin."));
}

TEST(Vowel, anAbsentVowelStillCostsThreeHundredAndPassesTheTurn)
{
    Move m;
    Game& g = m.g();
    // Exactly 300 buys U. The vowel is absent, so the price is still taken, the score drops to 0,
    // the turn passes and vowelbought is cleared.
    g.s.roundscore[1] = 300;
    g.t2Click();
    g.kirjain2(QStringLiteral("U"));
    EXPECT_EQ(g.form1.Label36, QStringLiteral("U 0"));
    EXPECT_EQ(g.s.roundscore[1], 0);
    EXPECT_EQ(g.s.player, 2);
    EXPECT_FALSE(g.s.vowelbought);
}

TEST(MoveTimer, anUnusedMoveExpiresOnTheEleventhTickAndUndoesItsPhase)
{
    // Each phase opens only its own panel or buttons. Expiry must close whatever phase was running
    // and clear vowelbought.
    for (int phase : {1, 2, 3}) {
        Move m;
        Game& g = m.g();
        g.form1.Panel3.setActive(phase == 1);
        g.form1.Panel2.setActive(phase == 2);
        g.form1.setMoveButtons(phase == 3);
        g.s.vowelbought = phase == 2;
        g.startMoveTimer(phase);
        for (int tick = 1; tick <= 10; ++tick) {
            m.t.host.step();
            EXPECT_EQ(g.form1.Gau, 10 - tick);
        }
        EXPECT_EQ(g.s.player, 1);
        m.t.host.step();
        // The expiry comes on the eleventh step at 5500 ms of virtual time, which makes each step
        // 500 ms. On step 10 the gauge has reached 0.
        EXPECT_EQ(m.t.host.now, 5500);
        EXPECT_EQ(g.s.player, 2) << "phase " << phase;
        EXPECT_FALSE(g.form1.gautim.enabled());
        EXPECT_FALSE(g.form1.Label42.visible);
        EXPECT_EQ(g.form1.Gau, 0);
        EXPECT_EQ(m.t.host.played(), (std::vector<Cue>{Cue::sndrosvo}));
        EXPECT_FALSE(g.form1.Panel3.enabled || g.form1.Panel2.enabled);
        EXPECT_FALSE(g.s.vowelbought);
        // Only the consonant phase writes the expiry into Label36 and Label37; the other phases
        // leave them empty.
        EXPECT_EQ(g.form1.Label36, phase == 1 ? QStringLiteral("Aika") : QString());
        EXPECT_EQ(g.form1.Label37, phase == 1 ? QStringLiteral("Loppu") : QString());
        EXPECT_TRUE(g.form1.t1.enabled) << "player 2 is a human and may move";
    }
}

TEST(MoveTimer, theGaugeStandsStillOnceTheWholeAnswerIsOnTheBoard)
{
    Move m;
    Game& g = m.g();
    // Once shown equals lettercount the whole answer is on the board. After 30 steps the gauge
    // still reads 10 and the turn stays with player 1.
    g.s.shown = g.s.lettercount;
    for (int tick = 0; tick < 30; ++tick)
        m.t.host.step();
    EXPECT_EQ(g.form1.Gau, 10);
    EXPECT_EQ(g.s.player, 1);
    EXPECT_TRUE(g.form1.gautim.enabled());
}

TEST(MoveTimer, aClickOnTheWheelBeforeAnyMoveExpiresTheTurnOnTheNextTick)
{
    TableFixture t({kissaJaKoira()});
    t.start();
    // rClick before any move has begun expires the turn at the next step.
    t.game().rClick();
    t.host.step();
    EXPECT_EQ(t.game().s.player, 2);
}
