/*
 * Checks Game's menu handlers against the fake host. It covers when Peli1Click enables Uusi1, the
 * warning given by the fast-computers toggle, the files the rules and page items open, and when
 * Lopeta1Click asks before setting quitRequested. States are reached through real play or by
 * forcing values through GameRig.
 */
#include "host/GameRig.h"
#include "support/Fixtures.h"
#include "support/Play.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

TEST(Menu, uusiIsOfferedOnlyWhenANewGameMayStart)
{
    TableFixture t({kissaJaKoira()});
    Game& g = t.game();
    // Uusi1.enabled is read after Peli1Click each time, because that call recomputes it from the
    // current state.
    g.Peli1Click();
    EXPECT_TRUE(g.form1().Uusi1.enabled) << "at start-up";

    t.start();
    g.Peli1Click();
    EXPECT_TRUE(g.form1().Uusi1.enabled) << "a human's turn";

    // t1Click starts a spin, and the spin's running timer blocks a new game.
    g.t1Click();
    g.Peli1Click();
    EXPECT_FALSE(g.form1().Uusi1.enabled) << "during a spin";

    // Setting shown to lettercount stands for an answer that is wholly revealed.
    GameRig(g).state().shown = g.state().lettercount;
    g.Peli1Click();
    EXPECT_TRUE(g.form1().Uusi1.enabled) << "the whole answer is on the board";

    // The reveal is undone and the spin timer stopped, so only the computer's turn is left to
    // block a new game.
    GameRig(g).state().shown = 0;
    GameRig(g).setTimer(TimerId::plpyorita, false);
    GameRig(g).state().iscpu[1] = true;
    g.Peli1Click();
    EXPECT_FALSE(g.form1().Uusi1.enabled) << "a computer's turn";
}

TEST(Menu, fastComputersWarnWhenSwitchedOnOnly)
{
    FakeHost host;
    Game& g = host.game();
    // The message list grows only when the item is switched on, so it still holds one message
    // after switching off.
    g.Nopeattietokoneet1Click();
    EXPECT_TRUE(g.form1().Nopeattietokoneet1.checked);
    EXPECT_EQ(host.messages,
              QStringList{QStringLiteral("Nopeilla tietokoneilla pelatessa, peli ei toimi niin hyvin kuin hitailla!")});
    g.Nopeattietokoneet1Click();
    EXPECT_FALSE(g.form1().Nopeattietokoneet1.checked);
    EXPECT_EQ(host.messages.size(), 1);
}

TEST(Menu, theRulesAndTheMakersPageOpenWithTheDesktop)
{
    FakeHost host;
    host.game().Snnt1Click();
    host.game().Kuurasoft1Click();
    // opened records the paths handed to the desktop, in the order the items were clicked.
    EXPECT_EQ(host.opened, (QStringList{QStringLiteral("säännöt.txt"), QStringLiteral("sivut/kuurasoft.html")}));
}

// "Lopeta" asks once while a game is under way, and only then; "Ei" keeps the game going.
TEST(Menu, lopetaAsksOnlyDuringAGame)
{
    TableFixture t({kissaJaKoira()});
    Game& g = t.game();
    g.Lopeta1Click();
    EXPECT_TRUE(t.host.questions.isEmpty()) << "no game: it ends at once";
    EXPECT_TRUE(g.form1().quitRequested);

    TableFixture playing({kissaJaKoira()});
    playing.start();
    Game& h = playing.game();
    // yes = false answers the question "no", so quitting is refused.
    playing.host.yes = false;
    h.Lopeta1Click();
    EXPECT_EQ(playing.host.questions, QStringList{QStringLiteral("Peli on kesken. Lopetetaanko?")});
    EXPECT_FALSE(h.form1().quitRequested);
    EXPECT_EQ(h.state().player, 1) << "the game goes on";
    playing.host.yes = true;
    h.Lopeta1Click();
    EXPECT_TRUE(h.form1().quitRequested);
}

// Once the game is over, "Lopeta" ends at once: after a single puzzle's answer and after a whole
// game of computers has run to its end.
TEST(Menu, lopetaAsksNothingOnceTheGameIsOver)
{
    // The two endings are a single puzzle solved by a human, and a whole game of computers run by
    // stepping the host.
    const std::function<void(TableFixture&)> ends[] = {
        [](TableFixture& t) {
            t.host.onNewGame = [](NewGameForm& f) {
                f.RadioGroup4 = 1; // "1 Tehtävä"
                for (auto& p : f.players)
                    p.computer = false;
            };
            t.game().Uusi1Click();
            Play{t.host}.solve(QStringLiteral("KISSA JA KOIRA"));
        },
        [](TableFixture& t) {
            t.start({true, true, true});
            // Stepping stops when step returns false. The cap of 100000 ticks keeps a stalled game
            // from looping forever.
            for (int tick = 0; tick < 100000 && t.host.step(); ++tick) {
            }
        },
    };
    for (const auto& end : ends) {
        TableFixture t({kissaJaKoira()});
        end(t);
        // Exactly one result shows that the game reached its end before Lopeta1Click is tried.
        ASSERT_EQ(t.host.results.size(), 1u) << "the game was played to its result";
        t.game().Lopeta1Click();
        EXPECT_TRUE(t.host.questions.isEmpty());
        EXPECT_TRUE(t.game().form1().quitRequested);
    }
}
