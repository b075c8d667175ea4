/*
 * Tests the letter panels. paivital hides the consonant tile of the letter in pickedtext, and
 * paivital2 hides the vowel tile. tileClick acts only on a visible tile of an enabled panel.
 */
#include "host/GameRig.h"
#include "stage/LetterPanels.h"
#include "support/FakeHost.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

TEST(Panels, paivitalHidesOnlyTheTileOfItsLetter)
{
    // Each pair is a letter and the index of its tile among the 21 consonant tiles.
    const std::pair<QString, int> cases[] = {{QStringLiteral("Å"), 20}, {QStringLiteral("B"), 0}, {QStringLiteral("W"), 17}};
    for (const auto& [letter, index] : cases) {
        FakeHost host;
        Game& g = host.game();
        GameRig(g).state().pickedtext = letter;
        GameRig(g).paivital();
        for (int k = 0; k < 21; ++k)
            EXPECT_EQ(g.panels().consonantVisible(k), k != index) << letter.toStdString() << k;
    }
}

TEST(Panels, aTextThatIsNoLetterOfThePanelHidesNothing)
{
    FakeHost host;
    Game& g = host.game();
    // A vowel, an empty text and a letter in neither panel are not consonants, so none of them
    // hides a tile. The same host is reused, and the checks below see the sum of every call.
    for (const QString& text : {QStringLiteral("A"), QString(), QStringLiteral("Ü")}) {
        GameRig(g).state().pickedtext = text;
        GameRig(g).paivital();
    }
    GameRig(g).state().pickedtext = QStringLiteral("K");
    // K is a consonant, so paivital2, which works on the vowels, hides nothing.
    GameRig(g).paivital2();
    for (int k = 0; k < 21; ++k)
        EXPECT_TRUE(g.panels().consonantVisible(k));
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(g.panels().vowelVisible(k));
    GameRig(g).state().pickedtext = QStringLiteral("Ö");
    GameRig(g).paivital2();
    EXPECT_FALSE(g.panels().vowelVisible(7));
}

TEST(Panels, onlyAVisibleTileOfAnActivePanelReactsToAClick)
{
    FakeHost host;
    Game& g = host.game();
    // Memo5 starts as a copy of Memo4, where K stands at index 4. A click that gets through
    // removes K from Memo5.
    GameRig(g).state().Memo5 = g.state().Memo4;
    GameRig(g).state().player = 1;
    g.tileClick(false, 7); // K, panel inactive
    EXPECT_TRUE(g.panels().consonantVisible(7));
    EXPECT_EQ(g.state().Memo5.indexOf(QStringLiteral("K")), 4);

    GameRig(g).openConsonants(true);
    GameRig(g).setTileVisible(false, 7, false);
    g.tileClick(false, 7); // hidden tile
    EXPECT_EQ(g.state().Memo5.indexOf(QStringLiteral("K")), 4);

    GameRig(g).setTileVisible(false, 7, true);
    g.tileClick(false, 7);
    EXPECT_FALSE(g.panels().consonantVisible(7));
    EXPECT_EQ(g.state().Memo5.indexOf(QStringLiteral("K")), -1) << "the call went to kirjain";
    // An accepted click disables Panel3 and colours it green.
    EXPECT_FALSE(g.panels().Panel3().enabled);
    EXPECT_EQ(g.panels().Panel3().colour, colour::Green);
}
