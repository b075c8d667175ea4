/*
 * Checks how FormKeyPress turns a typed character into a move: a letter in either case calls its
 * tile, a digit or Space presses a move button, and a typed code word changes the hostess only
 * above seven thousand rank points. Each test builds a fresh table, uses GameRig to put the game
 * into the state the key needs, presses keys and then reads labels, panels, timers and state.
 */
#include "host/GameRig.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "support/Play.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

TEST(Keys, aTypedLetterCallsItsTileInEitherCase)
{
    // Both cases run on a fresh table, so "K" and "k" must give the same result on their own. K is
    // found twice at 600, which gives "K 2" and 1200.
    for (const QString& key : {QStringLiteral("k"), QStringLiteral("K")}) {
        TableFixture t({kissaJaKoira()});
        t.start();
        Game& g = t.game();
        GameRig(g).landWheelOn(QStringLiteral("600"));
        GameRig(g).openConsonants(true);
        g.FormKeyPress(key);
        EXPECT_EQ(g.form1().Label36, QStringLiteral("K 2"));
        EXPECT_FALSE(g.panels().consonantVisible(7));
        // The round score staying at 1200 after this press shows that the second K paid nothing.
        g.FormKeyPress(key); // the panel is closed now and the tile gone: only the watch sees it
        EXPECT_EQ(g.state().roundscore[1], 1200);
    }
}

TEST(Keys, lowerCaseAUmlautBuysTheVowelAUmlaut)
{
    TableFixture t({record({QString(), QStringLiteral("____ÄITI_____")}, QStringLiteral("ÄITI"))});
    t.start();
    Game& g = t.game();
    // 300 is the exact price of a vowel, so t2Click opens the vowels and the score is just enough.
    GameRig(g).state().roundscore[1] = 300;
    g.t2Click();
    g.FormKeyPress(QStringLiteral("ä"));
    EXPECT_EQ(g.form1().Label36, QStringLiteral("Ä 1"));
    EXPECT_FALSE(g.panels().vowelVisible(6));
}

TEST(Keys, keysThatAreNoLettersPressTheMoveButtons)
{
    TableFixture t({kissaJaKoira()});
    t.start();
    Game& g = t.game();
    g.FormKeyPress(QStringLiteral("2"));
    EXPECT_EQ(t.host.messages.value(0), QStringLiteral("Sinulla ei ole tarpeeksi pisteitä.")) << "2 buys a vowel";
    g.FormKeyPress(QStringLiteral(" "));
    EXPECT_TRUE(t.host.running(TimerId::plpyorita)) << "Space spins";
    g.FormKeyPress(QStringLiteral("3"));
    EXPECT_FALSE(g.form2().visible) << "the buttons are closed during a spin";
}

TEST(Keys, theCodeWordDressesTheHostessOnlyAboveSevenThousand)
{
    // 7000 and 7001 sit on either side of the limit. At 7000 the buffer keeps "LUMOA!" in capitals
    // and one more key empties it; at 7001 the word acts and the buffer is empty.
    for (const int top : {7000, 7001}) {
        FakeHost host;
        Game& g = host.game();
        GameRig(g).state().rankpoints[1] = top;
        for (QChar c : QStringLiteral("xlumoa!"))
            g.FormKeyPress(QString(c));
        EXPECT_EQ(g.walk().board().alternateHostess(), top > 7000) << top;
        EXPECT_EQ(g.state().keybuffer, top > 7000 ? QString() : QStringLiteral("LUMOA!"));
        g.FormKeyPress(QStringLiteral("x"));
        if (top == 7000) {
            EXPECT_TRUE(g.state().keybuffer.isEmpty()) << "a seventh character empties the watch";
        }
    }
}
