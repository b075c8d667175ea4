// Where two events meet: a dialog open while the clock runs, a close or a new game while
// something is pending, a turn that passes inside a purchase.
#include "host/GameRig.h"
#include "stage/LetterPanels.h"
#include "support/Play.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
// The bonus round of a one-puzzle game, laid out for player 2, whose vowel and consonant are
// spent so that the timed answer is open; the store is a file of the test's own.
struct BonusRound {
    BonusRound() : t({kissaJaKoira()})
    {
        t.data.writeLines(QStringLiteral("Tehtavat/bonus.txt"),
                          {bonusRecord({QString(), QStringLiteral("____KISSA____")}, QStringLiteral("ELÄIN"),
                                       QStringLiteral("KSA"), QStringLiteral("KISSA"))});
        t.host.settings = t.data.path() + QStringLiteral("/Kiepura 2001.ini");
        ScriptedHost firstRun(1, t.host.settings); // the store a first start makes
        t.start();
        GameRig rig(g());
        rig.state().totalscore = {0, 100, 4321, 200};
        rig.state().bonusround = true;
        rig.state().player = 2;
        rig.newb();
        g().FormKeyPress(QStringLiteral("t")); // absent: the vowels open
        g().FormKeyPress(QStringLiteral("u")); // absent: the timed answer opens
    }
    Game& g() { return t.game(); }
    // What a fresh start reads from the store.
    GameState reloaded() { return ScriptedHost(1, t.host.settings).game().state(); }
    TableFixture t;
};
} // namespace

// The ranking row of a bonus round is the game's as soon as the round is decided, so a close
// while its result or its answer is shown still keeps it.
TEST(Interleaving, aCloseWhileTheBonusResultOrItsAnswerIsShownKeepsTheRankingRow)
{
    for (const bool won : {true, false}) {
        BonusRound b;
        ASSERT_TRUE(b.g().form2().visible && b.t.host.running(TimerId::aika));
        b.t.host.autoAnswer = false;
        if (won)
            b.g().BitBtn1Click(QStringLiteral("KISSA"));
        else
            while (b.t.host.running(TimerId::aika))
                b.t.host.step();
        ASSERT_TRUE(b.g().modal()) << won;
        EXPECT_EQ(b.g().requests().top()->kind, won ? RequestKind::Result : RequestKind::Message);
        b.g().FormClose();
        const GameState stored = b.reloaded();
        EXPECT_EQ(stored.rankname[1], b.g().form1().names[2].caption) << won;
        EXPECT_EQ(stored.rankpoints[1], 4321) << won;
    }
}

// "Uusi..." while the bonus round's letters are being turned: the walk goes on under the
// new-game dialog and opens the timed answer; the new game closes it and starts clean.
TEST(Interleaving, aNewGameDuringTheBonusRevealClosesTheTimedAnswer)
{
    TableFixture t({kissaJaKoira()});
    t.data.writeLines(QStringLiteral("Tehtavat/bonus.txt"),
                      {bonusRecord({QString(), QStringLiteral("____KISSA____")}, QStringLiteral("ELÄIN"),
                                   QStringLiteral("KSA"), QStringLiteral("KISSA"))});
    t.start();
    Game& g = t.game();
    GameRig(g).state().bonusround = true;
    GameRig(g).state().player = 2;
    GameRig(g).newb();
    g.FormKeyPress(QStringLiteral("t"));
    g.FormKeyPress(QStringLiteral("i")); // found: the walk turns it
    ASSERT_TRUE(t.host.running(TimerId::Timer2));
    t.host.autoAnswer = false;
    g.Peli1Click();
    ASSERT_TRUE(g.form1().Uusi1.enabled);
    g.Uusi1Click();
    while (t.host.running(TimerId::Timer2))
        t.host.step();
    ASSERT_TRUE(g.form2().visible) << "the walk's end opened the timed answer under the dialog";
    t.host.answerTop();
    EXPECT_FALSE(g.form2().visible);
    EXPECT_FALSE(t.host.running(TimerId::aika));
    EXPECT_TRUE(g.form1().enabled);
    EXPECT_FALSE(g.state().bonusround);
    EXPECT_EQ(g.state().player, 1);
    EXPECT_TRUE(g.form1().t1.enabled && g.form1().t3.enabled);
}

// A missed vowel passes the turn to a computer that ends the whole game at once: what the end
// writes on the scoreboard stands, whoever leads.
TEST(Interleaving, aTurnPassedInsideAVowelPurchaseLeavesTheEndsScoreboard)
{
    for (const bool humanLeads : {true, false}) {
        TableFixture t({kissaJaKoira()});
        t.data.writeLines(QStringLiteral("Tehtavat/bonus.txt"),
                          {bonusRecord({QString(), QStringLiteral("____KISSA____")}, QStringLiteral("ELÄIN"),
                                       QStringLiteral("KSA"), QStringLiteral("KISSA"))});
        t.start({false, true, true});
        Game& g = t.game();
        GameRig rig(g);
        rig.state().shown = g.state().lettercount - 1; // the computer will solve at once
        rig.state().roundscore[1] = 400;
        rig.state().totalscore = {0, humanLeads ? 5000 : 0, 0, 0};
        g.FormKeyPress(QStringLiteral("2"));
        g.FormKeyPress(QStringLiteral("u")); // not in KISSA JA KOIRA: the turn passes to computer 2
        t.host.thinkOut();
        const MainWindowModel& m = g.form1();
        if (humanLeads) {
            EXPECT_TRUE(g.state().bonusround);
            EXPECT_EQ(m.scores[1].caption, QString());
            EXPECT_EQ(m.scores[2].caption, QStringLiteral("5000")) << "the bonus player's total alone";
            EXPECT_EQ(m.scores[3].caption, QString());
        } else {
            EXPECT_EQ(g.state().player, 0);
            for (int p = 1; p <= 3; ++p)
                EXPECT_EQ(m.scores[p].caption, QString::number(g.state().totalscore[p])) << p;
        }
    }
}

// Of players who lead together, the first human in seat order plays the bonus round; of tied
// computers, the first of them.
TEST(Interleaving, aTieForTheBonusRoundGoesToTheFirstHumanAmongTheTied)
{
    struct Case {
        PerPlayer<int> totals;
        std::array<bool, 3> computers;
        int expected;
    };
    const Case cases[] = {
        {{0, 500, 500, 100}, {false, false, true}, 1},  {{0, 500, 500, 100}, {true, false, true}, 2},
        {{0, 500, 500, 100}, {true, true, false}, 1},   {{0, 500, 100, 500}, {false, true, false}, 1},
        {{0, 500, 100, 500}, {true, true, false}, 3},   {{0, 500, 100, 500}, {true, true, true}, 1},
        {{0, 100, 500, 500}, {true, false, false}, 2},  {{0, 100, 500, 500}, {false, true, false}, 3},
        {{0, 500, 500, 500}, {true, true, false}, 3},   {{0, 500, 500, 500}, {true, false, false}, 2},
        {{0, 500, 500, 500}, {true, true, true}, 1},    {{0, 100, 200, 300}, {false, false, false}, 3},
    };
    for (const Case& c : cases) {
        TableFixture t({kissaJaKoira()});
        GameRig rig(t.game());
        rig.state().totalscore = c.totals;
        for (int p = 1; p <= 3; ++p)
            rig.state().iscpu[p] = c.computers[std::size_t(p - 1)];
        EXPECT_EQ(rig.bonusPlayer(), c.expected) << c.totals[1] << "/" << c.totals[2] << "/" << c.totals[3];
    }
}

// With every vowel bought, "VOKAALI" is not offered; with every consonant called, neither is a
// spin; solving always is. Nothing opens an empty panel under a gauge that stands still.
TEST(Interleaving, noMoveIsOfferedThatWouldOpenAnEmptyPanel)
{
    TableFixture t({kissaJaKoira()});
    t.start();
    Game& g = t.game();
    GameRig rig(g);
    for (int k = 0; k < 8; ++k)
        rig.setTileVisible(true, k, false);
    rig.state().player = 3;
    GameRig(g).next();
    EXPECT_FALSE(g.form1().t2.enabled);
    EXPECT_TRUE(g.form1().t1.enabled && g.form1().t3.enabled);
    g.FormKeyPress(QStringLiteral("2"));
    EXPECT_FALSE(g.panels().Panel2().enabled);
    rig.hideAllConsonants();
    rig.state().player = 3;
    GameRig(g).next();
    EXPECT_FALSE(g.form1().t1.enabled || g.form1().t2.enabled);
    EXPECT_TRUE(g.form1().t3.enabled);
}

// Enter by habit must not open "Arvaa tehtävä", which a regular turn cannot leave unanswered.
TEST(Interleaving, enterOnTheMainWindowOpensNothing)
{
    TableFixture t({kissaJaKoira()});
    t.start();
    Game& g = t.game();
    ASSERT_TRUE(g.form1().t3.enabled);
    g.FormKeyPress(QStringLiteral("\r"));
    EXPECT_FALSE(g.form2().visible);
    g.FormKeyPress(QStringLiteral("3"));
    EXPECT_TRUE(g.form2().visible);
}

// While a dialog or a message waits for its answer, the main window, the solve dialog and the
// menu take nothing; the clock goes on.
TEST(Interleaving, noInputReachesTheGameWhileADialogWaits)
{
    TableFixture t({kissaJaKoira()});
    t.start();
    Game& g = t.game();
    t.host.autoAnswer = false;
    g.FormKeyPress(QStringLiteral("2")); // too few points: a message
    ASSERT_TRUE(g.modal());
    const GameState before = g.state();
    g.FormKeyPress(QStringLiteral("1"));
    g.t1Click();
    g.t3Click();
    g.tileClick(false, 0);
    g.Uusi1Click();
    g.Enntykset1Click();
    g.net1Click();
    EXPECT_EQ(g.requests().all().size(), 1u);
    EXPECT_FALSE(t.host.running(TimerId::plpyorita));
    EXPECT_FALSE(g.form2().visible);
    EXPECT_TRUE(g.form1().net1.checked);
    EXPECT_EQ(g.state().Memo5, before.Memo5);
    t.host.answerTop();
    EXPECT_FALSE(g.modal());
    g.t1Click();
    EXPECT_TRUE(t.host.running(TimerId::plpyorita));
}
