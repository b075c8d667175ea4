/*
 * Checks how starting a puzzle lays it out and how puzzles and topics are drawn. TableFixture
 * writes the given lines as one puzzle file and start() begins the game. Each test then reads back
 * board cells, GameState fields and the answer template on form2; GameRig sets up state before a
 * start. The host's seed fixes every draw, so a seed is compared with itself and loops over seeds
 * check what can come up. A refused input is checked by the single message the host collects and
 * by player staying 0, meaning no turn began.
 */
#include "host/GameRig.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "support/DirectRecord.h"
#include "support/Fixtures.h"
#include <gtest/gtest.h>
#include <QFile>
#include <set>

using namespace kp;
using namespace kp::test;

namespace {
// Renders the board as one string: each cell's text in cell order, with a dot for each empty cell,
// so a whole layout is compared in one expectation. For the four rows of 13 cells in the next test
// that is 52 characters.
QString boardText(const Board& b)
{
    QString out;
    for (int i = 0; i < BoardCells; ++i)
        out += b.cell(i).text.isEmpty() ? QStringLiteral(".") : b.cell(i).text;
    return out;
}
} // namespace

TEST(Layout, kissaJaKoiraPaintsBlankTilesAndBuildsAnswerCountAndTemplate)
{
    TableFixture t({kissaJaKoira()});
    t.start();
    const Game& g = t.game();
    EXPECT_EQ(g.state().topic, QStringLiteral("Eläimet"));
    EXPECT_EQ(g.walk().board().banner(), QStringLiteral("Eläimet"));
    EXPECT_EQ(g.state().answer, QStringLiteral("KISSA JA KOIRA"));
    // The answer has 14 characters; its two spaces are not letters, so 12 remain.
    EXPECT_EQ(g.state().lettercount, 12);
    // Each game letter becomes an a and the spaces between words stay as they are.
    EXPECT_EQ(g.form2().EditMask, QStringLiteral("aaaaa aa aaaaa;1;_"));
    // The whole record is kept: 52 board characters followed by the 14 of the answer.
    EXPECT_EQ(g.state().Memo1.size(), 66);
    for (int i = 0; i < BoardCells; ++i) {
        // A cell is a tile where the record's board has anything but an underscore; even then its
        // letter is still hidden at the start.
        const bool tile = kissaJaKoira()[i] != u'_';
        EXPECT_EQ(g.walk().board().cell(i).fill, tile ? colour::Grey : colour::Blue) << i;
        EXPECT_TRUE(g.walk().board().cell(i).text.isEmpty()) << "letters stay hidden";
    }
    EXPECT_EQ(g.walk().board().fillColour(), colour::Grey);
    EXPECT_EQ(g.state().shown, 0);
    EXPECT_EQ(g.state().rankmark, 0);
    EXPECT_FALSE(g.state().bonusround);
    // The first puzzle's topic goes to index 1; the whole-game tests below show the second going
    // to index 2.
    EXPECT_EQ(g.state().usedtopics[1], QStringLiteral("Eläimet"));
}

TEST(Layout, charactersThatAreNoLettersShowFromTheStartAndAreFixedInTheTemplate)
{
    // Row 1: "VUOSI-1999", row 2: "ok, Ü!" in lower case and foreign letters.
    const QString rec = record({QString(), QStringLiteral("__VUOSI-1999_"), QStringLiteral("___oK,_Ü!____")},
                               QStringLiteral("VUOSI-1999 oK, Ü!"));
    TableFixture t({kissaJaKoira()});
    startWith(t, rec); // small letters: a file's line of it would be skipped
    const Game& g = t.game();
    // Game letters stay hidden as dots, while the dash, the digits, the lower-case o, the comma, Ü
    // and the exclamation mark are written from the start.
    EXPECT_EQ(boardText(g.walk().board()), QStringLiteral(".............") + QStringLiteral(".......-1999.") +
                                           QStringLiteral("...o.,.Ü!....") + QStringLiteral("............."));
    // Cell 20 is row 1 (cells 13 to 25), column 7, which is where the dash stands.
    EXPECT_EQ(g.walk().board().cell(20).fill, colour::Grey) << "the dash is a grey tile";
    EXPECT_EQ(g.state().lettercount, 6);
    // Every character that is no game letter, lower-case o and Ü included, is escaped with a
    // backslash, so only the six letters are left to type.
    EXPECT_EQ(g.form2().EditMask, QStringLiteral("aaaaa\\-\\1\\9\\9\\9 \\oa\\, \\Ü\\!;1;_"));
}

TEST(Layout, lettercountComesFromTheAnswerNotTheBoard)
{
    TableFixture t({kissaJaKoira()});
    startWith(t, record({QString(), QStringLiteral("______A______")}, QStringLiteral("ABC")));
    // The board shows only the A, yet the count follows the three letters of the answer.
    EXPECT_EQ(t.game().state().lettercount, 3);
}

TEST(Layout, everyPuzzleShowsAllTilesAgainAndClearsTheLastCall)
{
    TableFixture t({kissaJaKoira()});
    Game& g = t.game();
    // The panels, the last-call labels and the round scores are all changed before the start, so
    // the checks below see exactly what start() resets.
    GameRig(g).hideAllConsonants();
    GameRig(g).setTileVisible(true, 3, false);
    GameRig(g).form1().Label36 = QStringLiteral("K 3");
    GameRig(g).form1().Label37 = QStringLiteral("1800");
    GameRig(g).state().roundscore = {0, 1, 2, 3};
    t.start();
    // All 21 consonant panels must be visible again.
    for (int k = 0; k < 21; ++k)
        EXPECT_TRUE(g.panels().consonantVisible(k));
    EXPECT_TRUE(g.panels().vowelVisible(3));
    EXPECT_TRUE(g.form1().Label36.isEmpty() && g.form1().Label37.isEmpty());
    EXPECT_EQ(g.state().roundscore, (PerPlayer<int>{}));
}

TEST(Layout, aSeedAlwaysLaysOutTheSamePuzzle)
{
    QStringList records;
    for (const char* word : {"KOIRA", "KISSA", "HEVONEN", "LEHMÄ", "ILVES", "SUSI", "KARHU", "HIRVI"}) {
        const QString w = QString::fromUtf8(word);
        records.append(record({QString(), centreRow(w)}, w));
    }
    auto layout = [&](quint64 seed) {
        TableFixture t(records, seed);
        t.start();
        const GameState& s = t.game().state();
        // Records which of Memo4, Memo6 and Memo7 equals Memo5, as 1 to 3, or 0 if none; together
        // with the answer this identifies the layout a seed gives.
        const int order = s.Memo5 == s.Memo4 ? 1 : s.Memo5 == s.Memo6 ? 2 : s.Memo5 == s.Memo7 ? 3 : 0;
        return std::make_pair(s.answer, order);
    };
    EXPECT_EQ(layout(7), layout(7));
    EXPECT_EQ(layout(7), std::make_pair(QStringLiteral("HEVONEN"), 1)) << "golden layout of seed 7";
    std::set<QString> answers;
    std::set<int> orders;
    // Over 40 seeds, at least 6 of the 8 answers and all three orders must appear, so a draw that
    // ignores the seed or always takes one order fails.
    for (quint64 seed = 1; seed <= 40; ++seed) {
        const auto [answer, order] = layout(seed);
        answers.insert(answer);
        orders.insert(order);
    }
    EXPECT_GE(answers.size(), 6u) << "different seeds draw different puzzles";
    EXPECT_EQ(orders, (std::set<int>{1, 2, 3})) << "all three letter orders are drawn";
}

TEST(Layout, linesTooShortToBeARecordAreNeverDrawn)
{
    // Only the fourth line is a record. The empty line, the five-letter line and the bare
    // 52-character board are never drawn, whatever the seed.
    TableFixture t({QString(), QStringLiteral("LYHYT"), QString(BoardCells, u'_'), kissaJaKoira()});
    for (quint64 seed = 1; seed <= 12; ++seed) {
        t.host.seed = seed;
        t.start();
        EXPECT_EQ(t.game().state().answer, QStringLiteral("KISSA JA KOIRA"));
    }

    // With no record at all, the start gives one message. It names the short second line, not the
    // empty first one, and ends by saying the file holds no puzzle.
    TableFixture empty({QString(), QStringLiteral("LYHYT")});
    empty.start();
    ASSERT_EQ(empty.host.messages.size(), 1);
    EXPECT_TRUE(empty.host.messages[0].contains(QStringLiteral("rivi 2"))) << "the short line is named";
    EXPECT_TRUE(empty.host.messages[0].endsWith(QStringLiteral("Tiedostossa \"Tehtavat/Eläimet.txt\" ei ole yhtään tehtävää.")));
    EXPECT_EQ(empty.game().state().player, 0) << "no turn starts";
}

namespace {
// A whole game on these topics, with `previous` as the topic of the puzzle before.
struct TopicDraw {
    DataDir data;
    FakeHost host;
    // Writes the topic list and, for each topic, a puzzle file holding the one record. It then
    // sets up the state of the second puzzle of a whole game, with the combo box listing the
    // random-topic entry ahead of the topics.
    TopicDraw(const QStringList& topics, const QString& previous)
    {
        data.writeLines(QStringLiteral("Aiheet.txt"), topics);
        for (const QString& topic : topics)
            data.writeLines(QStringLiteral("Tehtavat/") + topic + QStringLiteral(".txt"), {kissaJaKoira()});
        Game& g = host.game();
        GameRig(g).form3().ComboBox1 = QStringList{NewGameForm::randomTopic()} + topics;
        GameRig(g).state().gametype = GameType::Whole;
        GameRig(g).state().puzzleno = 2;
        // The previous topic is stored cut to 20 characters, as the long-topic test shows the game
        // storing a topic.
        GameRig(g).state().usedtopics[1] = previous.left(20);
    }
};
} // namespace

TEST(Layout, aWholeGameNeverGivesTwoPuzzlesInARowTheSameTopic)
{
    // Over 30 seeds the previous topic is never drawn again, and the drawn topic is recorded at
    // index 2 for puzzle 2.
    for (quint64 seed = 1; seed <= 30; ++seed) {
        TopicDraw d({QStringLiteral("Luonto"), QStringLiteral("Urheilu"), QStringLiteral("Historia")}, QStringLiteral("Urheilu"));
        d.host.seed = seed;
        ASSERT_TRUE(GameRig(d.host.game()).newr());
        EXPECT_NE(d.host.game().state().topic, QStringLiteral("Urheilu"));
        EXPECT_EQ(d.host.game().state().usedtopics[2], d.host.game().state().topic);
    }
}

TEST(Layout, aTopicOverTwentyCharactersIsNeverTakenForARepeat)
{
    const QString longTopic = QStringLiteral("Hyvin pitkä aihe yli kaksikymmentä");
    // The stored previous topic is only its first 20 characters, so comparing it with the full
    // topic finds no repeat, and the only topic is drawn.
    TopicDraw d({longTopic}, longTopic);
    ASSERT_TRUE(GameRig(d.host.game()).newr());
    EXPECT_EQ(d.host.game().state().topic, longTopic);
    EXPECT_EQ(d.host.game().state().usedtopics[2], longTopic.left(20));
}

TEST(Layout, aSingleTopicInAWholeGameComesAgainInsteadOfDrawingForEver)
{
    // The only topic is also the previous one, so the draw takes it again and shows no message
    // rather than drawing without end.
    TopicDraw d({QStringLiteral("Luonto")}, QStringLiteral("Luonto"));
    ASSERT_TRUE(GameRig(d.host.game()).newr());
    EXPECT_EQ(d.host.game().state().topic, QStringLiteral("Luonto"));
    EXPECT_TRUE(d.host.messages.isEmpty());
}

TEST(Layout, anEmptyTopicListRefusesTheGameWithAMessage)
{
    DataDir data;
    // With an empty topic list, the new-game form is shown once, a message names the file, and no
    // turn starts.
    data.write(QStringLiteral("Aiheet.txt"), QByteArray());
    FakeHost host;
    host.game().Uusi1Click();
    ASSERT_EQ(host.newGameShown, 1);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(QStringLiteral("Aiheet.txt")));
    EXPECT_EQ(host.game().state().player, 0);
}

TEST(Layout, aSinglePuzzleOnAChosenTopicTakesItWithoutADraw)
{
    TopicDraw d({QStringLiteral("Luonto"), QStringLiteral("Urheilu")}, QString());
    Game& g = d.host.game();
    GameRig(g).state().gametype = GameType::Single;
    GameRig(g).state().puzzleno = 1;
    // Index 0 is the random-topic entry, so index 2 is the second topic, taken without a draw.
    GameRig(g).form3().ComboBox1Index = 2;
    ASSERT_TRUE(GameRig(g).newr());
    EXPECT_EQ(g.state().topic, QStringLiteral("Urheilu"));
}

TEST(Layout, aTopicThatWouldLeadOutOfThePuzzleFolderIsRefusedAndNeverOpened)
{
    // The topics are a parent-folder step, an absolute path, a subfolder, a drive prefix and a
    // control character. salaisuus.txt at the data folder's root holds a playable record, so Memo2
    // staying empty shows that nothing was loaded.
    for (const QString& topic : {QStringLiteral("../salaisuus"), QStringLiteral("/etc/passwd"),
                                 QStringLiteral("ali/kansio"), QStringLiteral("C:levy"), QStringLiteral("rivin\tvaihto")}) {
        DataDir data;
        data.writeLines(QStringLiteral("Aiheet.txt"), {topic});
        data.writeLines(QStringLiteral("salaisuus.txt"), {kissaJaKoira()});
        FakeHost host;
        host.game().Uusi1Click();
        ASSERT_EQ(host.messages.size(), 1) << topic.toStdString();
        EXPECT_TRUE(host.game().state().Memo2.isEmpty()) << topic.toStdString();
        EXPECT_EQ(host.game().state().player, 0);
    }
}

// A record the checker refuses is never played: the game skips it and a message names the file
// and the line, then the game goes on with the records it can show. The empty line says nothing.
TEST(Layout, aRecordTheRulesRefuseIsSkippedWithAMessageNamingFileAndLine)
{
    // A line of 52 underscores followed by a million letters.
    const QString huge = QString(BoardCells, u'_') + QString(1000000, u'A');
    const QString lower = record({QString(), QStringLiteral("____kissa____")}, QStringLiteral("kissa"));
    TableFixture t({kissaJaKoira(), QString(), huge});
    for (quint64 seed = 1; seed <= 8; ++seed) {
        t.host.seed = seed;
        t.host.messages.clear();
        t.start();
        EXPECT_EQ(t.game().state().answer, QStringLiteral("KISSA JA KOIRA"));
        ASSERT_EQ(t.host.messages.size(), 1);
        EXPECT_TRUE(t.host.messages[0].startsWith(QStringLiteral("Tiedoston \"Tehtavat/Eläimet.txt\" rivi 3 ohitettiin")))
            << t.host.messages[0].toStdString();
        EXPECT_LT(t.host.messages[0].size(), 300) << "the message quotes no megabyte";
        EXPECT_EQ(t.game().state().player, 1) << "the game goes on";
    }

    TableFixture two({lower, kissaJaKoira(), huge});
    two.start();
    ASSERT_EQ(two.host.messages.size(), 1);
    EXPECT_TRUE(two.host.messages[0].contains(QStringLiteral("ohitettiin 2 riviä")));
    EXPECT_TRUE(two.host.messages[0].contains(QStringLiteral("rivi 1 (pieni kirjain")));
}

// A puzzle file far larger than any real library is refused by its size before it is read.
TEST(Layout, aPuzzleFileFarTooLargeIsRefusedByItsSize)
{
    TableFixture t({kissaJaKoira()});
    QFile file(t.data.path() + QStringLiteral("/Tehtavat/Eläimet.txt"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.resize(200LL * 1024 * 1024)); // sparse: nothing is written
    file.close();
    t.start();
    ASSERT_EQ(t.host.messages.size(), 1);
    // The message gives the file's size in megabytes against the 1 Mt limit.
    EXPECT_EQ(t.host.messages[0],
              QStringLiteral("Tiedostoa \"Tehtavat/Eläimet.txt\" ei voi lukea: se on liian suuri: 200 Mt, enintään 1 Mt."));
    EXPECT_EQ(t.game().state().player, 0) << "no turn starts";
}
