/*
 * Tests the solve dialog form2. Opening it through t3Click disables the main window and stops the
 * move timer. A wrong answer passes the turn and names the next player. A right answer in a
 * single-puzzle game ends the game with a result form. The bonus round's timed solve counts down
 * from 30 and ends without a prize when the time runs out or the player gives up. Play::solve
 * drives the dialog the way a player would, and the tests then read the forms, state, messages and
 * sounds.
 */
#include "host/GameRig.h"
#include "stage/LetterPanels.h"
#include "support/Play.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

TEST(Solve, theSolveDialogOpensOnTheMainWindowClosedToInputAndStopsTheMoveTimer)
{
    TableFixture t({kissaJaKoira()});
    t.start();
    Game& g = t.game();
    GameRig(g).startMoveTimer(MovePhase::Move);
    g.t3Click();
    EXPECT_TRUE(g.form2().visible);
    // The plain solve opens without the countdown and the give-up button, which appear only in the
    // timed bonus solve.
    EXPECT_FALSE(g.form2().countdownVisible || g.form2().giveUpVisible);
    EXPECT_FALSE(g.form1().enabled);
    EXPECT_FALSE(g.form1().anyMoveButton());
    EXPECT_FALSE(t.host.running(TimerId::gautim));
    // A click on consonant tile 7 must do nothing while form1 is disabled; the tile still being
    // visible shows that no letter was called.
    g.tileClick(false, 7); // the main window takes no input now
    EXPECT_TRUE(g.panels().consonantVisible(7));
}

TEST(Solve, aWrongAnswerNamesTheFollowingPlayerAndPassesTheTurn)
{
    const struct {
        int player;
        const char16_t* message;
        int next;
    } cases[] = {{2, u"Se meni väärin. Seuraavaksi P3.", 3}, {3, u"Se meni väärin. Seuraavaksi P1.", 1}};
    for (const auto& c : cases) {
        TableFixture t({kissaJaKoira()});
        t.start();
        Game& g = t.game();
        GameRig(g).state().player = c.player;
        // The last letter is left as a gap "_", which makes the answer wrong by one cell.
        Play{t.host}.solve(QStringLiteral("KISSA JA KOIR_"));
        EXPECT_EQ(t.host.messages, QStringList{QString::fromUtf16(c.message)});
        EXPECT_EQ(g.state().player, c.next);
        EXPECT_FALSE(g.form2().visible);
        EXPECT_TRUE(g.form1().enabled);
        EXPECT_EQ(t.host.played(), (std::vector<Cue>{Cue::sndvaarin}));
    }
}

TEST(Solve, aRightAnswerInASinglePuzzleGameEndsItWithEveryonesPoints)
{
    TableFixture t({kissaJaKoira()});
    // The hook fills the new game form before Uusi1Click reads it: RadioGroup4 is set to 1 and
    // every player is made human, which the test name calls a single-puzzle game.
    t.host.onNewGame = [](NewGameForm& f) {
        f.RadioGroup4 = 1;
        for (auto& p : f.players)
            p.computer = false;
    };
    t.game().Uusi1Click();
    Game& g = t.game();
    // roundscore is indexed from 1 while result rows start at 0. Player 1 solves holding 500 and
    // row 0 must show 800. Player 3's 1200 appears unchanged in row 2.
    GameRig(g).state().roundscore = {0, 500, 0, 1200};
    Play{t.host}.solve(QStringLiteral("KISSA JA KOIRA"));
    ASSERT_EQ(t.host.results.size(), 1u);
    const ResultForm& r = t.host.results[0];
    EXPECT_EQ(r.rows[0].total, QStringLiteral("800"));
    EXPECT_EQ(r.rows[2].total, QStringLiteral("1200"));
    EXPECT_EQ(r.Label9, QStringLiteral("Pelaaja ratkaisi tehtävän pistein 800."));
    EXPECT_TRUE(r.Label34.isEmpty());
    EXPECT_TRUE(g.state().Memo8.contains(r.Label8));
    // The single-puzzle game ends without a ranking and with no move buttons, and every letter has
    // been turned.
    EXPECT_EQ(g.state().player, 1) << "a single puzzle leaves the turn with the solver";
    EXPECT_FALSE(g.form1().anyMoveButton());
    EXPECT_EQ(g.state().shown, g.state().lettercount);
    EXPECT_EQ(t.host.rankingShown, 0);
}

// The bonus round's timed solve: a wrong answer is erased, and the time running out or a
// give-up ends the round without a prize.
TEST(Solve, theBonusCountdownEndsTheRoundAndLuovutaEndsItAtTheNextTick)
{
    // The same round is played twice, once left to run out and once given up, so that the two
    // endings can be compared.
    for (const bool giveUp : {false, true}) {
        TableFixture t({kissaJaKoira()});
        t.start();
        Game& g = t.game();
        GameRig rig(g);
        rig.state().bonusround = true;
        rig.state().puzzleno = 1;
        rig.state().puzzlecount = 1;
        rig.openTimedSolve();
        EXPECT_EQ(g.form2().Label1, QStringLiteral("30"));
        // After 25 steps the count reads 5 of its 30, so each step of the clock is one second of
        // the countdown.
        for (int s = 0; s < 25; ++s)
            t.host.step();
        const quint64 emptied = g.form2().emptied;
        // "KOIRAT" is wrong. The field is emptied, counted by emptied rising by one, but the
        // countdown keeps running from 5.
        g.BitBtn1Click(QStringLiteral("KISSA JA KOIRAT"));
        EXPECT_EQ(g.form2().emptied, emptied + 1);
        EXPECT_EQ(g.form2().Label1, QStringLiteral("5"));
        if (giveUp) {
            g.BitBtn2Click();
            EXPECT_FALSE(g.form2().giveUpVisible);
        }
        const qint64 before = t.host.now;
        while (t.host.running(TimerId::aika))
            t.host.step();
        // A give-up ends the count at the next tick, after 1000 ms. Otherwise the remaining 5
        // seconds run out in 5000 ms. In both cases the count stops at 0.
        EXPECT_EQ(t.host.now - before, giveUp ? 1000 : 5000);
        EXPECT_EQ(g.form2().Label1, QStringLiteral("0")) << "the count never goes below 0";
        EXPECT_EQ(t.host.messages.value(0), QStringLiteral("Se olisi ollut KISSA JA KOIRA"));
        EXPECT_FALSE(g.state().bonuswon);
        EXPECT_EQ(g.state().puzzleno, 7);
        EXPECT_FALSE(g.form2().visible);
        EXPECT_EQ(g.state().player, 0);
        EXPECT_EQ(t.host.rankingShown, 1);
        ASSERT_EQ(t.host.results.size(), 1u);
        EXPECT_TRUE(g.state().prize.isEmpty()) << "no prize";
        EXPECT_EQ(t.host.results[0].Label8, QStringLiteral("Ei palkintoa. Oikea vastaus: KISSA JA KOIRA"));
    }
}
