#include "host/GameRig.h"
#include "moves/MoveTimer.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "support/Fixtures.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
// KISSA JA KOIRA with player 1 to move after a spin that stopped on `value`.
struct Move {
    explicit Move(const QString& value = QStringLiteral("600")) : t({kissaJaKoira()})
    {
        t.start();
        GameRig(g()).landWheelOn(value);
        GameRig(g()).setMoveButtons(false);
        GameRig(g()).startMoveTimer(MovePhase::Consonant);
        GameRig(g()).openConsonants(true);
        t.host.sounds.clear();
    }
    Game& g() { return t.game(); }
    TableFixture t;
};
} // namespace

TEST(Consonant, aFoundConsonantPaysTheValueForEachCellAndKeepsTheTurn)
{
    Move m;
    GameRig(m.g()).state().vowelbought = true;
    GameRig(m.g()).kirjain(QStringLiteral("K"));
    const Game& g = m.g();
    EXPECT_EQ(g.form1().Label36, QStringLiteral("K 2"));
    EXPECT_EQ(g.form1().Label37, QStringLiteral("1200"));
    EXPECT_EQ(g.state().roundscore[1], 1200);
    EXPECT_EQ(g.form1().scores[1].caption, QStringLiteral("1200"));
    EXPECT_EQ(g.state().shown, 2);
    EXPECT_FALSE(g.state().vowelbought);
    EXPECT_EQ(g.state().player, 1);
    EXPECT_TRUE(g.timer(TimerId::Timer2).enabled());
    EXPECT_FALSE(g.timer(TimerId::gautim).enabled());
    EXPECT_FALSE(g.panels().Panel3().enabled);
    EXPECT_EQ(g.state().Memo5.count(QStringLiteral("K")), 0);
    EXPECT_EQ(m.t.host.played(), (std::vector<Cue>{Cue::sndTaputus}));
}

TEST(Consonant, anAbsentConsonantCostsNothingAndPassesTheTurn)
{
    Move m;
    GameRig(m.g()).state().roundscore[1] = 400;
    GameRig(m.g()).kirjain(QStringLiteral("Q"));
    const Game& g = m.g();
    EXPECT_EQ(g.form1().Label36, QStringLiteral("Q -"));
    EXPECT_TRUE(g.form1().Label37.isEmpty());
    EXPECT_EQ(g.state().roundscore[1], 400);
    EXPECT_EQ(g.state().player, 2);
    EXPECT_FALSE(g.timer(TimerId::Timer2).enabled());
    EXPECT_EQ(m.t.host.played(), (std::vector<Cue>{Cue::sndvaarin}));
}

TEST(Vowel, aVowelIsSoldOnlyWithThreeHundredPointsAndNeverTwiceInARow)
{
    Move m;
    Game& g = m.g();
    GameRig(g).openConsonants(false);
    GameRig(g).stopMoveTimer();
    GameRig(g).setMoveButtons(true);
    g.t2Click();
    EXPECT_EQ(m.t.host.messages, QStringList{QStringLiteral("Sinulla ei ole tarpeeksi pisteitä.")});
    EXPECT_FALSE(g.panels().Panel2().enabled);

    GameRig(g).state().roundscore[1] = 700;
    g.t2Click();
    EXPECT_TRUE(g.panels().Panel2().enabled);
    EXPECT_EQ(g.moveTimer().movephase(), MovePhase::Vowel);
    EXPECT_TRUE(g.timer(TimerId::gautim).enabled());
    GameRig(g).kirjain2(QStringLiteral("A"));
    EXPECT_EQ(g.form1().Label36, QStringLiteral("A 3"));
    EXPECT_EQ(g.form1().Label37, QStringLiteral("-300"));
    EXPECT_EQ(g.state().roundscore[1], 400);
    EXPECT_TRUE(g.state().vowelbought);
    EXPECT_FALSE(g.panels().Panel2().enabled);

    GameRig(g).setMoveButtons(true);
    g.t2Click();
    EXPECT_EQ(m.t.host.messages.last(), QStringLiteral("Et voi ostaa kahta vokaalia peräkkäin."));
}

TEST(Vowel, anAbsentVowelStillCostsThreeHundredAndPassesTheTurn)
{
    Move m;
    Game& g = m.g();
    GameRig(g).state().roundscore[1] = 300;
    GameRig(g).setMoveButtons(true);
    g.t2Click();
    GameRig(g).kirjain2(QStringLiteral("U"));
    EXPECT_EQ(g.form1().Label36, QStringLiteral("U 0"));
    EXPECT_EQ(g.state().roundscore[1], 0);
    EXPECT_EQ(g.state().player, 2);
    EXPECT_FALSE(g.state().vowelbought);
}

TEST(MoveTimer, anUnusedMoveExpiresOnTheEleventhTickAndUndoesItsPhase)
{
    for (MovePhase phase : {MovePhase::Consonant, MovePhase::Vowel, MovePhase::Move}) {
        Move m;
        Game& g = m.g();
        GameRig(g).openConsonants(phase == MovePhase::Consonant);
        GameRig(g).openVowels(phase == MovePhase::Vowel);
        GameRig(g).setMoveButtons(phase == MovePhase::Move);
        GameRig(g).state().vowelbought = phase == MovePhase::Vowel;
        GameRig(g).startMoveTimer(phase);
        for (int tick = 1; tick <= 10; ++tick) {
            m.t.host.step();
            EXPECT_EQ(g.moveTimer().Gau(), 10 - tick);
        }
        EXPECT_EQ(g.state().player, 1);
        m.t.host.step();
        EXPECT_EQ(m.t.host.now, 5500);
        EXPECT_EQ(g.state().player, 2) << "phase " << int(phase);
        EXPECT_FALSE(g.timer(TimerId::gautim).enabled());
        EXPECT_FALSE(g.moveTimer().Label42().visible);
        EXPECT_EQ(g.moveTimer().Gau(), 0);
        EXPECT_EQ(m.t.host.played(), (std::vector<Cue>{Cue::sndrosvo}));
        EXPECT_FALSE(g.panels().Panel3().enabled || g.panels().Panel2().enabled);
        EXPECT_FALSE(g.state().vowelbought);
        // The corner says it in the words of the notice over the wheel.
        EXPECT_EQ(g.form1().notice, QStringLiteral("Aika loppui"));
        EXPECT_EQ(g.form1().Label36, phase == MovePhase::Consonant ? QStringLiteral("Aika") : QString());
        EXPECT_EQ(g.form1().Label37, phase == MovePhase::Consonant ? QStringLiteral("loppui") : QString());
        EXPECT_TRUE(g.form1().t1.enabled) << "player 2 is a human and may move";
    }
}

TEST(MoveTimer, theGaugeStandsStillOnceTheWholeAnswerIsOnTheBoard)
{
    Move m;
    Game& g = m.g();
    GameRig(g).state().shown = g.state().lettercount;
    for (int tick = 0; tick < 30; ++tick)
        m.t.host.step();
    EXPECT_EQ(g.moveTimer().Gau(), 10);
    EXPECT_EQ(g.state().player, 1);
    EXPECT_TRUE(g.timer(TimerId::gautim).enabled());
}

TEST(MoveTimer, aClickOnTheWheelBeforeAnyMoveExpiresTheTurnOnTheNextTick)
{
    TableFixture t({kissaJaKoira()});
    t.start();
    t.game().rClick();
    t.host.step();
    EXPECT_EQ(t.game().state().player, 2);
}

// A click on the wheel acts only while a human's move is awaited. In the middle of a walk it
// would expire a move that is not running and pass the turn under the hostess's feet.
TEST(MoveTimer, aClickOnTheWheelDuringAWalkOrAfterTheGameChangesNothing)
{
    Move m;
    GameRig(m.g()).kirjain(QStringLiteral("K")); // found twice: the walk starts
    ASSERT_TRUE(m.t.host.running(TimerId::Timer2));
    m.g().rClick();
    EXPECT_FALSE(m.t.host.running(TimerId::gautim));
    while (m.t.host.running(TimerId::Timer2))
        m.t.host.step();
    EXPECT_EQ(m.g().state().player, 1);
    EXPECT_EQ(m.g().walk().board().cell(1 * 13 + 3).text, QStringLiteral("K")) << "the found K was turned";
    EXPECT_TRUE(m.g().form1().t1.enabled) << "the same player moves again";

    FakeHost idle; // no game at all
    idle.game().rClick();
    EXPECT_FALSE(idle.running(TimerId::gautim));
}

// "Kiireetön peli": a begun human move waits for the player however long it takes, whatever
// it waits for; the gauge is shown full and no timer runs while the player thinks.
TEST(UnhurriedPace, aBegunMoveOfAnyKindNeverRunsOut)
{
    for (MovePhase phase : {MovePhase::Consonant, MovePhase::Vowel, MovePhase::Move}) {
        Move m;
        Game& g = m.g();
        g.Kiireeton1Click();
        GameRig(g).openConsonants(phase == MovePhase::Consonant);
        GameRig(g).openVowels(phase == MovePhase::Vowel);
        GameRig(g).setMoveButtons(phase == MovePhase::Move);
        GameRig(g).startMoveTimer(phase);
        EXPECT_EQ(g.moveTimer().Gau(), MoveTimer::GaugeFull) << "phase " << int(phase);
        EXPECT_TRUE(g.moveTimer().Label42().visible);
        EXPECT_FALSE(m.t.host.step()) << "no timer runs while the player thinks";
        g.rClick(); // a click on the wheel during the move
        for (int tick = 0; tick < 30 && m.t.host.step(); ++tick) {
        }
        EXPECT_EQ(g.state().player, 1) << "phase " << int(phase);
        EXPECT_EQ(g.moveTimer().Gau(), MoveTimer::GaugeFull);
        EXPECT_TRUE(m.t.host.played().empty());
    }
}

// The pace changes under a running move: switched on, the gauge fills and stands; switched
// off, the move has its usual five and a half seconds from then on.
TEST(UnhurriedPace, switchingThePaceActsOnTheMoveAlreadyBegun)
{
    Move m;
    Game& g = m.g();
    for (int tick = 0; tick < 6; ++tick)
        m.t.host.step();
    ASSERT_EQ(g.moveTimer().Gau(), 4);
    g.Kiireeton1Click();
    EXPECT_EQ(g.moveTimer().Gau(), MoveTimer::GaugeFull);
    EXPECT_FALSE(g.timer(TimerId::gautim).enabled());
    const qint64 off = m.t.host.now;
    g.Kiireeton1Click();
    while (g.state().player == 1 && m.t.host.step()) {
    }
    EXPECT_EQ(g.state().player, 2);
    EXPECT_EQ(m.t.host.now - off, 5500);
    EXPECT_EQ(g.form1().Label36, QStringLiteral("Aika"));
}

// The pace is for a begun move only: the rest of a human's turn and every computer's play go on
// as before, so three computers play the very same game in either pace.
TEST(UnhurriedPace, aTurnNotBegunAndTheComputersAreAsBefore)
{
    TableFixture t({kissaJaKoira()});
    t.start();
    t.game().Kiireeton1Click();
    t.game().rClick();
    t.host.step();
    EXPECT_EQ(t.game().state().player, 2) << "a click on the wheel before any move still passes the turn";

    auto play = [](bool unhurried) {
        TableFixture cpu({kissaJaKoira()}, 7);
        if (unhurried)
            cpu.game().Kiireeton1Click();
        cpu.start({true, true, true});
        for (int k = 0; k < 20000 && cpu.game().state().player != 0 && cpu.game().state().shown < cpu.game().state().lettercount; ++k)
            if (!cpu.host.step())
                break;
        return std::make_pair(cpu.host.now, cpu.host.played());
    };
    EXPECT_EQ(play(true), play(false));
}
