#include "host/GameRig.h"
#include "puzzles/PuzzleEditor.h"
#include "support/Play.h"
#include <gtest/gtest.h>
#include <functional>

using namespace kp;
using namespace kp::test;

namespace {
// A whole game of three humans at its last regular puzzle, with these totals before it ends.
struct LastPuzzle {
    explicit LastPuzzle(PerPlayer<int> totals, std::array<bool, 3> computers = {false, false, false})
        : t({kissaJaKoira()})
    {
        t.data.writeLines(QStringLiteral("Tehtavat/bonus.txt"),
                          {bonusRecord({QString(), QStringLiteral("____KISSA____")}, QStringLiteral("ELÄIN"),
                                       QStringLiteral("KSA"), QStringLiteral("KISSA"))});
        t.start(computers, 1);
        GameRig rig(t.game());
        rig.state().totalscore = totals;
        rig.state().player = 2;
        rig.state().roundscore = {};
    }
    TableFixture t;
};
} // namespace

TEST(PuzzleEnd, theBonusPlayerIsTheLeaderAndATieOfOneAndTwoGoesToAHuman)
{
    // The solver (player 2) banks 300 more: the totals below are those before it.
    const struct {
        PerPlayer<int> before;
        std::array<bool, 3> computers;
        int q;
    } cases[] = {
        {{0, 1000, 1200, 1500}, {false, false, false}, 2}, // 1000 / 1500 / 1500
        {{0, 1500, 700, 1500}, {false, false, false}, 1},  // 1500 / 1000 / 1500: the first of two humans
        {{0, 1500, 1200, 900}, {false, false, false}, 1},  // 1500 / 1500 / 900: two humans, player 1
        {{0, 1500, 1200, 900}, {true, false, false}, 2},   // the same, player 1 a computer
    };
    for (const auto& c : cases) {
        LastPuzzle p(c.before, c.computers);
        Game& g = p.t.game();
        GameRig(g).normalgameover();
        ASSERT_FALSE(p.t.host.results.empty());
        EXPECT_EQ(p.t.host.results[0].Label34,
                  QStringLiteral("Seuraavaksi Bonus tehtävä, jonne pääsee P%1.").arg(c.q));
        EXPECT_EQ(g.state().player, c.q);
        EXPECT_TRUE(g.state().bonusround);
        EXPECT_EQ(g.form1().names[2].caption, QStringLiteral("P%1").arg(c.q));
        EXPECT_TRUE(g.form1().names[1].caption.isEmpty() && g.form1().names[3].caption.isEmpty());
        EXPECT_EQ(g.form1().markers[2], colour::BrightBlue);
        EXPECT_EQ(p.t.host.messages.last(), QStringLiteral("Valitse yksi konsonantti ja yksi vokaali."));
    }
}

TEST(PuzzleEnd, aComputerLeaderEndsTheGameBeforeTheBonusRound)
{
    LastPuzzle p({0, 0, 2000, 100}, {false, true, false});
    Game& g = p.t.game();
    GameRig(g).normalgameover();
    EXPECT_EQ(p.t.host.messages, QStringList{QStringLiteral("Tietokone pääsi Bonus tehtävään ja peli loppui siihen.")});
    EXPECT_EQ(g.state().player, 0);
    EXPECT_FALSE(g.state().bonusround);
    EXPECT_EQ(g.state().rankmark, 0);
    EXPECT_EQ(p.t.host.rankingShown, 0);
}

TEST(PuzzleEnd, theRankingTakesOnlyMorePointsThanARow)
{
    const struct {
        int total;
        int mark;
        PerPlayer<int> rows;
    } cases[] = {{6000, 2, {0, 9000, 6000, 5000}}, {2000, 0, {0, 9000, 5000, 2000}}, {9500, 1, {0, 9500, 9000, 5000}}};
    for (const auto& c : cases) {
        TableFixture t({kissaJaKoira()});
        t.start();
        Game& g = t.game();
        GameRig rig(g);
        rig.state().rankname = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        rig.state().rankpoints = {0, 9000, 5000, 2000};
        rig.state().bonusround = true;
        rig.state().player = 2;
        rig.state().totalscore[2] = c.total;
        rig.openTimedSolve();
        g.BitBtn1Click(g.state().answer); // the bonus round won
        EXPECT_EQ(g.state().rankmark, c.mark) << c.total;
        EXPECT_EQ(g.state().rankpoints, c.rows) << c.total;
        if (c.mark) {
            EXPECT_EQ(g.state().rankname[c.mark], QStringLiteral("P2"));
        }
        EXPECT_EQ(g.state().player, 0);
        EXPECT_EQ(t.host.rankingShown, 1);
    }
}

// The result of a whole game's last puzzle is read with the turn still the solver's: the solver's
// marker lit and every game total beside its round score. The bonus player (or nobody, when a
// computer leads) has the turn only once the result is closed.
TEST(PuzzleEnd, theLastResultIsReadWithTheSolversTurnAndTheTotals)
{
    const struct {
        std::array<bool, 3> computers;
        int after;
    } cases[] = {{{false, false, false}, 2}, {{false, true, false}, 0}};
    for (const auto& c : cases) {
        LastPuzzle p({0, 100, 2000, 200}, c.computers);
        Game& g = p.t.game();
        int during = -1;
        QStringList totals;
        p.t.host.onResult = [&] {
            during = g.state().player;
            for (int k = 1; k <= 3; ++k)
                totals << g.gameTotalCaption(k);
        };
        GameRig(g).normalgameover();
        EXPECT_EQ(during, 2) << "the solver";
        EXPECT_EQ(totals, (QStringList{QStringLiteral("yht. 100"), QStringLiteral("yht. 2300"), QStringLiteral("yht. 200")}));
        EXPECT_EQ(g.state().player, c.after);
    }
}

namespace {
// A one-puzzle game of three humans whose bonus round (player 2, total 4321) waits for its timed
// answer, on an empty ranking.
struct TimedBonus {
    TimedBonus() : p({0, 100, 4021, 200})
    {
        Game& g = p.t.game();
        GameRig(g).normalgameover();
        g.FormKeyPress(QStringLiteral("t")); // not in KISSA: the vowels open at once
        g.FormKeyPress(QStringLiteral("u")); // nor this: the timed answer opens at once
    }
    Game& g() { return p.t.game(); }
    LastPuzzle p;
};
} // namespace

// The ranking that ends a game is shown, the new row marked, even when another dialog is open as
// the result closes: the ranking opened from the menu shows the new rows at once, and behind an
// editor's message it opens as soon as the message is closed.
TEST(PuzzleEnd, theFinalRankingIsShownWhateverDialogWasOpen)
{
    const struct {
        const char* what;
        std::function<void(Game&)> open;
    } cases[] = {
        {"the ranking from the menu", [](Game& g) { g.Enntykset1Click(); }},
        {"the editor's message", [](Game& g) {
             g.editor().Listehtv1Click();
             g.editor().BitBtn1Click(); // nothing typed: refused with a message
         }},
    };
    for (const auto& c : cases) {
        TimedBonus b;
        Game& g = b.g();
        FakeHost& host = b.p.t.host;
        ASSERT_TRUE(host.running(TimerId::aika)) << c.what;
        host.autoAnswer = false;
        c.open(g);
        ASSERT_TRUE(g.modal()) << c.what;
        while (host.running(TimerId::aika))
            host.step();
        QStringList seen; // the dialogs as they were answered, the ranking with its first row and mark
        host.onResult = [&] { seen << QStringLiteral("result"); };
        host.onRanking = [&] {
            const RankingForm& f = g.form6();
            seen << QStringLiteral("ranking %1 %2 %3").arg(f.rows[0].name, f.rows[0].points).arg(f.Shape1Visible ? f.Shape1Top : -1);
        };
        while (host.answerTop()) {
        }
        EXPECT_EQ(seen, (QStringList{QStringLiteral("result"), QStringLiteral("ranking P2 4321 6")})) << c.what;
        EXPECT_FALSE(g.modal());
        EXPECT_EQ(g.state().player, 0);
        EXPECT_EQ(g.state().rankmark, 1);
    }
}

// The last move's note in the corner goes when a puzzle ends: the result and whatever follows it
// (here the bonus round, or the end of a single puzzle) begin with a clear corner.
TEST(PuzzleEnd, theCornerIsClearedWhenAPuzzleEnds)
{
    for (const bool single : {false, true}) {
        LastPuzzle p({0, 100, 2000, 200});
        Game& g = p.t.game();
        GameRig rig(g);
        if (single)
            rig.state().gametype = GameType::Single;
        rig.form1().Label36 = QStringLiteral("A 3");
        rig.form1().Label37 = QStringLiteral("-300");
        QString during = QStringLiteral("no result");
        p.t.host.onResult = [&] { during = g.form1().Label36 + g.form1().Label37; };
        rig.setMoveButtons(true);
        g.t3Click();
        g.BitBtn1Click(g.state().answer);
        EXPECT_EQ(during, QString()) << "single " << single;
        EXPECT_TRUE(g.form1().Label36.isEmpty() && g.form1().Label37.isEmpty());
        EXPECT_EQ(g.state().bonusround, !single);
    }
}
