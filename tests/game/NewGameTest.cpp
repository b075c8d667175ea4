/*
 * Tests of the "Uusi..." flow. The host's onNewGame callback fills in the NewGameForm, and
 * newGameOk chooses OK or cancel. Uusi1Click then copies the form into the game state and lays out
 * the first puzzle. The cases cover copied names, levels and computer flags, the count box, the
 * game-type panel swap, a missing topic list or puzzle file, and a new game started while a reveal
 * walk runs.
 */
#include "host/GameRig.h"
#include "moves/MoveTimer.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "support/Fixtures.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

TEST(NewGame, okCopiesTheChoicesLaysOutThePuzzleAndGivesPlayerOneTheTurn)
{
    TableFixture t({kissaJaKoira()});
    Game& g = t.game();
    // The consonant panel is opened before the dialog, so the closed, green Panel3 afterwards
    // shows that laying out the new puzzle shuts it.
    GameRig(g).openConsonants(true);
    // Form row k becomes player k+1. Row 1 at level 2 makes player 2 a computer with solve ratio
    // 0.55, and row 2 at level 0 gives player 3 a ratio of 0.85. The empty name of row 2 stays
    // empty on the board.
    t.host.onNewGame = [](NewGameForm& f) {
        f.players[0].name = QStringLiteral("Aino");
        f.players[1] = {QStringLiteral("Eino"), true, 2, true};
        f.players[2] = {QString(), true, 0, true};
        f.SpinEdit1 = QStringLiteral("3");
    };
    g.Uusi1Click();
    ASSERT_EQ(t.host.newGameShown, 1);
    // The topic box lists "- Satunnainen -" first, then each topic read from the topic list.
    EXPECT_EQ(g.form3().ComboBox1, (QStringList{QStringLiteral("- Satunnainen -"), QStringLiteral("Eläimet")}));
    EXPECT_EQ(g.form1().names[1].caption, QStringLiteral("Aino"));
    EXPECT_EQ(g.form1().names[2].caption, QStringLiteral("Eino"));
    EXPECT_TRUE(g.form1().names[3].caption.isEmpty());
    EXPECT_EQ(g.state().iscpu, (PerPlayer<bool>{false, false, true, true}));
    EXPECT_DOUBLE_EQ(g.state().solveratio[2], 0.55);
    EXPECT_DOUBLE_EQ(g.state().solveratio[3], 0.85);
    EXPECT_EQ(g.state().gametype, GameType::Whole);
    EXPECT_EQ(g.state().puzzlecount, 3);
    EXPECT_EQ(g.state().puzzleno, 1);
    EXPECT_EQ(g.state().opener, 1);
    EXPECT_EQ(g.state().player, 1);
    EXPECT_EQ(g.state().answer, QStringLiteral("KISSA JA KOIRA"));
    EXPECT_FALSE(g.panels().Panel3().enabled);
    EXPECT_EQ(g.panels().Panel3().colour, colour::Green);
    EXPECT_TRUE(g.form1().t1.enabled);
    EXPECT_TRUE(t.host.messages.isEmpty());
}

// The callback still edits the form here, but with newGameOk false the board keeps "P1", so a
// cancelled dialog copies nothing into the game.
TEST(NewGame, cancellingLeavesTheRunningGameUntouched)
{
    TableFixture t({kissaJaKoira()});
    t.start();
    Game& g = t.game();
    // A spin is started first so the test can see that cancelling leaves it running.
    g.t1Click();
    const int player = g.state().player;
    const QString answer = g.state().answer;
    t.host.newGameOk = false;
    t.host.onNewGame = [](NewGameForm& f) { f.players[0].name = QStringLiteral("Muutettu"); };
    g.Uusi1Click();
    EXPECT_EQ(g.state().player, player);
    EXPECT_EQ(g.state().answer, answer);
    EXPECT_EQ(g.form1().names[1].caption, QStringLiteral("P1"));
    EXPECT_TRUE(t.host.running(TimerId::plpyorita)) << "the spin goes on";
}

TEST(NewGame, theDialogKeepsItsChoicesAndALevelKeptWhileDisabledStillCounts)
{
    TableFixture t({kissaJaKoira()});
    Game& g = t.game();
    // Row 0's radio button only enables or disables its level box. The level of 2 set in between
    // survives the disable, and OK still turns it into a 0.55 ratio while iscpu[1] stays false.
    g.RadioButtonClick(1, true);
    EXPECT_TRUE(g.form3().players[0].levelEnabled);
    GameRig(g).form3().players[0].level = 2;
    g.RadioButtonClick(1, false);
    EXPECT_FALSE(g.form3().players[0].levelEnabled);
    EXPECT_EQ(g.form3().players[0].level, 2);
    // An empty callback accepts the dialog exactly as the previous clicks left it.
    t.host.onNewGame = {};
    g.Uusi1Click();
    EXPECT_DOUBLE_EQ(g.state().solveratio[1], 0.55);
    EXPECT_FALSE(g.state().iscpu[1]);
    EXPECT_EQ(g.form3().players[1].name, QStringLiteral("CPU 1")) << "design names stay";
}

TEST(NewGame, theCountBoxIsReadInBothGameTypesAndBroughtIntoOneToFive)
{
    // The count text is clamped into 1 to 5. "9" gives 5, while "abc", "0", "-3" and the empty
    // string all give 1.
    const std::pair<QString, int> cases[] = {{QStringLiteral("9"), 5}, {QStringLiteral("abc"), 1},
                                             {QStringLiteral("0"), 1}, {QStringLiteral("-3"), 1},
                                             {QStringLiteral("2"), 2}, {QString(), 1}};
    for (const auto& [text, expected] : cases) {
        // Radio index 0 or 1 becomes GameType(type + 1), and the count is read in either type,
        // even while its panel is hidden.
        for (int type : {0, 1}) {
            TableFixture t({kissaJaKoira()});
            t.game().RadioGroup4Click(type);
            t.host.onNewGame = [text](NewGameForm& f) { f.SpinEdit1 = text; };
            t.game().Uusi1Click();
            EXPECT_EQ(t.game().state().puzzlecount, expected) << text.toStdString();
            EXPECT_EQ(t.game().state().gametype, GameType(type + 1));
        }
    }
}

TEST(NewGame, gameTypeSwapsTheCountAndTopicPanelsAndEnterMovesFocusToOk)
{
    FakeHost host;
    NewGameForm& f = host.game().newGameInput();
    host.game().RadioGroup4Click(1);
    EXPECT_TRUE(f.Panel4Visible);
    EXPECT_FALSE(f.Panel5Visible);
    host.game().RadioGroup4Click(0);
    EXPECT_FALSE(f.Panel4Visible);
    EXPECT_TRUE(f.Panel5Visible);

    // Key code 13 is Enter and moves focus to OK; any other key, such as 65, leaves focus alone.
    host.game().SpinEdit1KeyUp(65);
    EXPECT_EQ(f.focus, NewGameForm::Focus::None);
    host.game().SpinEdit1KeyUp(13);
    EXPECT_EQ(f.focus, NewGameForm::Focus::Ok);
    f.focus = NewGameForm::Focus::None;
    host.game().ComboBox1KeyUp(13);
    EXPECT_EQ(f.focus, NewGameForm::Focus::Ok);
}

TEST(NewGame, aMissingTopicListStopsBeforeTheDialogOpens)
{
    // The data folder holds no files, so Aiheet.txt is missing and only the message appears; the
    // dialog is never shown.
    DataDir data;
    FakeHost host;
    host.game().Uusi1Click();
    EXPECT_EQ(host.newGameShown, 0);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(QStringLiteral("Aiheet.txt")));
}

TEST(NewGame, anUnreadablePuzzleFileStartsNoTurnAndKeepsTheOldTotals)
{
    DataDir data;
    // The topic list names a topic whose puzzle file does not exist, so the error names
    // Tehtavat/Puuttuu.txt.
    data.writeLines(QStringLiteral("Aiheet.txt"), {QStringLiteral("Puuttuu")});
    FakeHost host;
    Game& g = host.game();
    GameRig(g).state().totalscore = {0, 100, 200, 300};
    GameRig(g).state().player = 2;
    GameRig(g).state().opener = 2;
    host.onNewGame = [](NewGameForm& f) { f.players[0].name = QStringLiteral("Uusi"); };
    g.Uusi1Click();
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(QStringLiteral("Tehtavat/Puuttuu.txt")));
    EXPECT_EQ(g.form1().names[1].caption, QStringLiteral("Uusi")) << "the copied choices stay";
    EXPECT_EQ(g.state().topic, QStringLiteral("Puuttuu"));
    EXPECT_EQ(g.state().usedtopics[1], QStringLiteral("Puuttuu"));
    EXPECT_EQ(g.state().totalscore, (PerPlayer<int>{0, 100, 200, 300}));
    EXPECT_EQ(g.state().player, 0) << "the old game cannot go on: nobody has the turn";
    // The opener keeps its old value while the turn goes to nobody.
    EXPECT_EQ(g.state().opener, 2);
    EXPECT_FALSE(g.form1().t1.enabled);
}

TEST(NewGame, aNewGameInTheMiddleOfAWalkLeavesNoOldTimerRunning)
{
    TableFixture t({kissaJaKoira()});
    t.start();
    Game& g = t.game();
    g.t1Click();
    while (t.host.running(TimerId::plpyorita))
        t.host.step();
    GameRig(g).openConsonants(true); // whatever the wheel said, call a letter that is there
    GameRig(g).kirjain(QStringLiteral("K"));
    ASSERT_TRUE(t.host.running(TimerId::Timer2));
    // Five Timer2 steps after a found letter are enough for the walk to show its overlay, so the
    // new game cuts it off mid-walk.
    for (int i = 0; i < 5; ++i)
        t.host.step();
    ASSERT_TRUE(g.walk().board().overlayVisible());

    g.Uusi1Click();
    for (TimerId id : {TimerId::plpyorita, TimerId::Timer2, TimerId::compyorita, TimerId::gautim})
        EXPECT_FALSE(t.host.running(id));
    EXPECT_FALSE(g.walk().board().overlayVisible());
    // 442 is the walker's start-up position, the same value StartupTest checks.
    EXPECT_EQ(g.walk().walkerx(), 442);
    EXPECT_EQ(g.walk().turnframes(), 0);
    EXPECT_FALSE(g.moveTimer().Label42().visible);
    EXPECT_EQ(g.state().player, 1);
    for (int i = 0; i < BoardCells; ++i)
        EXPECT_NE(g.walk().board().cell(i).fill, colour::White) << "no old letter on the new board";
}
