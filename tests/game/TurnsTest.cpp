/*
 * Tests of turn passing through GameRig::next. They check which seat comes next, the marker it
 * lights, the name and scores it shows, and when the move buttons open or close. A final case lets
 * three computers play a puzzle through to its result.
 */
#include "host/GameRig.h"
#include "support/Fixtures.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
// One expected turn change. The markers are indexed by seat, and slot 0 is unused.
struct TurnCase {
    int from;
    int to;
    std::array<quint32, 4> markers;
};
} // namespace

TEST(Turns, nextLightsTheFollowingPlayersMarkerAndTakesItsName)
{
    // Seat 3 wraps to 1, and seat 0, where no one has the turn, also goes to 1. A lit seat shows
    // Yellow, BrightBlue or Red in place of Olive, DarkBlue or Maroon.
    const TurnCase cases[] = {
        {0, 1, {0, colour::Yellow, colour::DarkBlue, colour::Maroon}},
        {1, 2, {0, colour::Olive, colour::BrightBlue, colour::Maroon}},
        {2, 3, {0, colour::Olive, colour::DarkBlue, colour::Red}},
        {3, 1, {0, colour::Yellow, colour::DarkBlue, colour::Maroon}},
    };
    for (const TurnCase& c : cases) {
        FakeHost host;
        Game& g = host.game();
        for (int p = 1; p <= 3; ++p)
            GameRig(g).form1().names[p].caption = QStringLiteral("N%1").arg(p);
        GameRig(g).state().player = c.from;
        // vowelbought is set so the test can see next clear it, and the distinct round scores show
        // each caption comes from its own seat.
        GameRig(g).state().vowelbought = true;
        GameRig(g).state().roundscore = {0, 500, 0, 1250};
        GameRig(g).next();
        EXPECT_EQ(g.state().player, c.to);
        EXPECT_EQ(g.form1().markers, c.markers) << "from " << c.from;
        EXPECT_EQ(g.state().playername, QStringLiteral("N%1").arg(c.to));
        EXPECT_FALSE(g.state().vowelbought);
        EXPECT_EQ(g.form1().scores[1].caption, QStringLiteral("500"));
        EXPECT_EQ(g.form1().scores[2].caption, QStringLiteral("0"));
        EXPECT_EQ(g.form1().scores[3].caption, QStringLiteral("1250"));
        EXPECT_TRUE(g.form1().t1.enabled && g.form1().t2.enabled && g.form1().t3.enabled);
        EXPECT_FALSE(g.timer(TimerId::gautim).enabled()) << "a human's turn begins untimed";
    }
}

TEST(Turns, aPlayerWithAnEmptyNameStillTakesTurns)
{
    FakeHost host;
    GameRig(host.game()).next();
    EXPECT_EQ(host.game().state().player, 1);
    EXPECT_TRUE(host.game().state().playername.isEmpty());
}

TEST(Turns, aComputersTurnClosesTheMoveButtonsBeforeItStarts)
{
    TableFixture t({kissaJaKoira()});
    t.start({false, true, true});
    Game& g = t.game();
    bool buttonsOpenWhileThinking = true;
    // The callback runs when the computer starts thinking and records whether any move button was
    // still open at that moment.
    t.host.onThink = [&] { buttonsOpenWhileThinking = g.form1().anyMoveButton(); };
    GameRig(g).setMoveButtons(true);
    GameRig(g).next();
    EXPECT_EQ(g.state().player, 2);
    EXPECT_FALSE(buttonsOpenWhileThinking);
    EXPECT_FALSE(g.form1().anyMoveButton());
}

// Three computers play their puzzle to its end by themselves; then a new game may start.
TEST(Turns, threeComputersPlayTheirGameToItsEnd)
{
    TableFixture t({kissaJaKoira()});
    t.start({true, true, true});
    Game& g = t.game();
    // Ticks run until step reports false, capped at 100000 so a game that never ends cannot hang
    // the test.
    for (int tick = 0; tick < 100000 && t.host.step(); ++tick) {
    }
    EXPECT_EQ(t.host.results.size(), 1u);
    EXPECT_EQ(g.state().player, 0);
    EXPECT_FALSE(g.form1().anyMoveButton());
    g.Peli1Click();
    EXPECT_TRUE(g.form1().Uusi1.enabled);
}

TEST(Turns, theFirstTurnOfAPuzzleShowsZeroScores)
{
    TableFixture t({kissaJaKoira()});
    // Round scores left over from before the start must be reset, so every seat shows 0.
    GameRig(t.game()).state().roundscore = {0, 7, 8, 9};
    t.start();
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(t.game().form1().scores[p].caption, QStringLiteral("0"));
}
