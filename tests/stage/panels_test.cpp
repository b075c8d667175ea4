/*
 * Tests the letter panels through FakeHost. paivital hides the consonant tile of the picked text
 * and paivital2 hides the vowel tile. tileClick acts only on a visible tile of an active panel.
 */
#include "support/FakeHost.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

TEST(Panels, paivitalHidesOnlyTheTileOfItsLetter)
{
    // Å, B and W map to consonant tiles 20, 0 and 17 of the 21 tiles.
    const std::pair<QString, int> cases[] = {{QStringLiteral("Å"), 20}, {QStringLiteral("B"), 0}, {QStringLiteral("W"), 17}};
    for (const auto& [letter, index] : cases) {
        // A fresh host for each case, so a tile hidden in an earlier case cannot show up.
        FakeHost host;
        Game& g = host.game();
        g.s.pickedtext = letter;
        g.paivital();
        for (int k = 0; k < 21; ++k)
            EXPECT_EQ(g.form1.consonantVisible[k], k != index) << letter.toStdString() << k;
    }
}

TEST(Panels, aTextThatIsNoLetterOfThePanelHidesNothing)
{
    FakeHost host;
    Game& g = host.game();
    // A vowel, an empty text and Ü are not consonant tiles, and K is not a vowel tile, so none of
    // them hides anything. Ö then hides vowel tile 7.
    for (const QString& text : {QStringLiteral("A"), QString(), QStringLiteral("Ü")}) {
        g.s.pickedtext = text;
        g.paivital();
    }
    g.s.pickedtext = QStringLiteral("K");
    g.paivital2();
    EXPECT_TRUE(std::all_of(g.form1.consonantVisible.begin(), g.form1.consonantVisible.end(), [](bool v) { return v; }));
    EXPECT_TRUE(std::all_of(g.form1.vowelVisible.begin(), g.form1.vowelVisible.end(), [](bool v) { return v; }));
    g.s.pickedtext = QStringLiteral("Ö");
    g.paivital2();
    EXPECT_FALSE(g.form1.vowelVisible[7]);
}

TEST(Panels, onlyAVisibleTileOfAnActivePanelReactsToAClick)
{
    FakeHost host;
    Game& g = host.game();
    // Copying Memo4 puts K at index 4 of Memo5, so its removal shows that the click reached
    // kirjain.
    g.s.Memo5 = g.s.Memo4;
    g.s.player = 1;
    g.tileClick(false, 7); // K, panel inactive
    EXPECT_TRUE(g.form1.consonantVisible[7]);
    EXPECT_EQ(g.s.Memo5.indexOf(QStringLiteral("K")), 4);

    g.form1.Panel3.setActive(true);
    g.form1.consonantVisible[7] = false;
    g.tileClick(false, 7); // hidden tile
    EXPECT_EQ(g.s.Memo5.indexOf(QStringLiteral("K")), 4);

    g.form1.consonantVisible[7] = true;
    // Only now is the panel active and the tile visible. The click hides the tile, removes K, and
    // leaves the panel disabled and green.
    g.tileClick(false, 7);
    EXPECT_FALSE(g.form1.consonantVisible[7]);
    EXPECT_EQ(g.s.Memo5.indexOf(QStringLiteral("K")), -1) << "the call went to kirjain";
    EXPECT_FALSE(g.form1.Panel3.enabled);
    EXPECT_EQ(g.form1.Panel3.colour, colour::Green);
}
