/*
 * Plays whole games through the test host as a human would: a five-puzzle game of three humans
 * followed by its bonus round and ranking, a single-puzzle game started from the new-game dialog,
 * and games whose bonus file cannot be played. animals builds the puzzle records and playPuzzle
 * plays one puzzle through Play. Each test then checks the game state, the results and messages
 * the fake host captured, and its timers.
 */
#include "host/GameRig.h"
#include "puzzles/Records.h"
#include "stage/LetterPanels.h"
#include "support/Play.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
// Five records in all: kissaJaKoira's record, then one record per word with the word on the centre
// row.
QStringList animals()
{
    QStringList records{kissaJaKoira()};
    for (const char* word : {"HEVONEN", "LEHMÄ", "ILVES", "KARHU"}) {
        // fromUtf8 is needed because LEHMÄ's Ä is written as UTF-8 bytes in the literal.
        const QString w = QString::fromUtf8(word);
        records.append(record({QString(), centreRow(w)}, w));
    }
    return records;
}

// One puzzle as a human plays it: a spin to a number, a consonant of the board, then the answer.
void playPuzzle(Play& play)
{
    // A failed ASSERT here returns from this helper only, so the calling test carries on with the
    // puzzle unplayed.
    ASSERT_TRUE(play.spinToNumber());
    // An empty result means no letter on the board could be called.
    ASSERT_FALSE(play.callLetterOnBoard(false).isEmpty());
    play.settle();
    // The answer is read from the game state, so each puzzle is won by whoever holds the turn when
    // it is solved.
    play.solve(play.g().state().answer);
}
} // namespace

TEST(WholeGame, fivePuzzlesOpenedByOneTwoThreeOneTwoThenTheBonusRoundAndTheRanking)
{
    TableFixture t(animals(), 3);
    t.data.writeLines(QStringLiteral("Tehtavat/bonus.txt"),
                      {bonusRecord({QString(), QStringLiteral("____KISSA____")}, QStringLiteral("ELÄIN"),
                                   QStringLiteral("KSA"), QStringLiteral("KISSA"))});
    QList<int> openers;
    t.start({false, false, false}, 5);
    Play play{t.host};
    Game& g = t.game();
    for (int puzzle = 1; puzzle <= 5; ++puzzle) {
        // The opener is recorded before the puzzle is played, while the turn is still the one the
        // puzzle began with.
        openers.append(g.state().player);
        EXPECT_EQ(g.state().puzzleno, puzzle);
        for (int p = 1; p <= 3; ++p) // the running game totals beside the round scores
                EXPECT_EQ(g.gameTotalCaption(p), QStringLiteral("yht. %1").arg(g.state().totalscore[p]));
        playPuzzle(play);
    }
    // Without this guard, the caption check would also pass if every total were zero.
    EXPECT_NE(g.state().totalscore[1], 0) << "the totals shown above were not all zero";
    EXPECT_EQ(openers, (QList<int>{1, 2, 3, 1, 2}));
    ASSERT_EQ(t.host.results.size(), 5u);
    // Index 3 is the fourth puzzle's result. A puzzle that is not the last points on to the next
    // one.
    EXPECT_EQ(t.host.results[3].Label34, QStringLiteral("ja sitten seuraava tehtävä."));
    ASSERT_TRUE(g.state().bonusround);
    EXPECT_TRUE(g.gameTotalCaption(2).isEmpty()) << "the bonus round shows the totals in the score boxes";

    // The bonus round: K, S and A are given; T is not there, so the vowels open at once; I is.
    EXPECT_EQ(g.state().shown, 4);
    EXPECT_FALSE(g.panels().consonantVisible(7)) << "the given K has left its panel";
    // T is not in KISSA, so the vowel panel opens straight away and nothing is lost.
    g.FormKeyPress(QStringLiteral("t"));
    EXPECT_TRUE(g.panels().Panel2().enabled);
    g.FormKeyPress(QStringLiteral("i"));
    // Timer2 is stepped until it stops, and only then does the timed answer form show its
    // countdown.
    while (t.host.running(TimerId::Timer2))
        t.host.step();
    EXPECT_TRUE(g.form2().visible && g.form2().countdownVisible);
    g.BitBtn1Click(QStringLiteral("KISSA"));
    EXPECT_TRUE(g.state().bonuswon);
    // Puzzle number 7 is the same value the unplayable-bonus test expects once the game has ended.
    EXPECT_EQ(g.state().puzzleno, 7);
    ASSERT_EQ(t.host.results.size(), 6u);
    // The sixth result's prize line must be one of the lines held in Memo9.
    EXPECT_TRUE(g.state().Memo9.contains(t.host.results[5].Label8));
    EXPECT_EQ(t.host.results[5].Label34, QStringLiteral("Ja lopuksi näemme vielä Ranking listan."));
    EXPECT_EQ(g.state().rankmark, 1);
    // The new first row of the ranking carries the bonus player's caption.
    EXPECT_EQ(g.state().rankname[1], g.form1().names[2].caption);
    EXPECT_EQ(g.state().player, 0);
    EXPECT_EQ(t.host.rankingShown, 1);
    EXPECT_FALSE(g.form1().anyMoveButton());
    EXPECT_TRUE(g.gameTotalCaption(1).isEmpty()) << "the game is over";
    // Every timer listed in Timers must be stopped once the game has ended.
    for (const TimerSpec& timer : Timers)
        EXPECT_FALSE(t.host.running(timer.id)) << timer.name;
}

TEST(WholeGame, aSinglePuzzleGamePlaysToItsResult)
{
    TableFixture t(animals(), 5);
    // RadioGroup4 = 1 is the single-puzzle choice, as in the menu test, and every seat is set to
    // human.
    t.host.onNewGame = [](NewGameForm& f) {
        f.RadioGroup4 = 1;
        for (auto& p : f.players)
            p.computer = false;
    };
    t.game().Uusi1Click();
    Play play{t.host};
    playPuzzle(play);
    ASSERT_EQ(t.host.results.size(), 1u);
    EXPECT_TRUE(t.game().gameTotalCaption(1).isEmpty()) << "a single puzzle has no game total";
    // After the solve, every letter of the answer is shown.
    EXPECT_EQ(t.game().state().shown, t.game().state().lettercount);
    EXPECT_FALSE(t.game().form1().anyMoveButton());
}

// A bonus file the round cannot be played with ends the game with its result and ranking.
TEST(WholeGame, anUnplayableBonusFileEndsTheGameCleanly)
{
    // The cases are no bonus file at all, a one-line file, and a bonus record with no board rows.
    const QStringList files[] = {{}, {QStringLiteral("LIIAN_LYHYT")},
                                 {bonusRecord({}, QStringLiteral("ELÄIN"), QStringLiteral("KKA"), QStringLiteral("KISSA"))}};
    for (const QStringList& bonus : files) {
        TableFixture t(animals(), 3);
        // The empty case writes no file, so the game finds no bonus file.
        if (!bonus.isEmpty())
            t.data.writeLines(QStringLiteral("Tehtavat/bonus.txt"), bonus);
        t.start({false, false, false}, 1);
        Play play{t.host};
        playPuzzle(play);
        EXPECT_EQ(t.game().state().player, 0);
        EXPECT_EQ(t.game().state().puzzleno, 7);
        EXPECT_EQ(t.host.rankingShown, 1);
        ASSERT_FALSE(t.host.results.empty());
        EXPECT_EQ(t.host.results.back().Label9, QStringLiteral("Bonustehtävää ei voitu pelata."));
        EXPECT_EQ(t.host.results.back().Label8, QStringLiteral("Ei palkintoa."));
        ASSERT_GE(t.host.messages.size(), 1);
        // The first message names the bonus file that could not be used.
        EXPECT_TRUE(t.host.messages[0].contains(QStringLiteral("bonus.txt"))) << t.host.messages[0].toStdString();
    }
}
