/*
 * Tests how a puzzle record from a topic file is laid out when a puzzle starts, and how a whole
 * game draws its topics. TableFixture builds a game from the given record lines and starts it; the
 * tests then check the board's cells and colours, the answer, its letter count and the answer
 * template, and that a seed makes the draw repeatable. TopicDraw sets up several topic files and a
 * game already at its second puzzle, so that newr draws the next topic.
 */
#include "support/Fixtures.h"
#include <gtest/gtest.h>
#include <set>

using namespace kp;
using namespace kp::test;

namespace {
// Renders the board row by row, four rows of 13 cells, with a dot for each empty cell, so a whole
// layout compares as one string.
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
    EXPECT_EQ(g.s.topic, QStringLiteral("Eläimet"));
    EXPECT_EQ(g.form1.teht.banner(), QStringLiteral("Eläimet"));
    EXPECT_EQ(g.s.answer, QStringLiteral("KISSA JA KOIRA"));
    // 12 letters: KISSA 5, JA 2, KOIRA 5; the spaces are not counted and stay literal in the
    // template.
    EXPECT_EQ(g.s.lettercount, 12);
    EXPECT_EQ(g.form2.EditMask, QStringLiteral("aaaaa aa aaaaa;1;_"));
    EXPECT_EQ(g.s.Memo1.size(), 66);
    for (int i = 0; i < BoardCells; ++i) {
        // Every cell that is not '_' in the record holds a tile painted grey; the rest are blue.
        const bool tile = kissaJaKoira()[i] != u'_';
        EXPECT_EQ(g.form1.teht.cell(i).fill, tile ? colour::Grey : colour::Blue) << i;
        EXPECT_TRUE(g.form1.teht.cell(i).text.isEmpty()) << "letters stay hidden";
    }
    EXPECT_EQ(g.form1.teht.fillColour(), colour::Grey);
    EXPECT_EQ(g.s.shown, 0);
    EXPECT_EQ(g.s.rankmark, 0);
    EXPECT_FALSE(g.s.bonusround);
    EXPECT_EQ(g.s.usedtopics[1], QStringLiteral("Eläimet"));
}

TEST(Layout, charactersThatAreNoLettersShowFromTheStartAndAreFixedInTheTemplate)
{
    // Row 1: "VUOSI-1999", row 2: "ok, Ü!" in lower case and foreign letters.
    const QString rec = record({QString(), QStringLiteral("__VUOSI-1999_"), QStringLiteral("___oK,_Ü!____")},
                               QStringLiteral("VUOSI-1999 oK, Ü!"));
    TableFixture t({rec});
    t.start();
    const Game& g = t.game();
    EXPECT_EQ(boardText(g.form1.teht), QStringLiteral(".............") + QStringLiteral(".......-1999.") +
                                           QStringLiteral("...o.,.Ü!....") + QStringLiteral("............."));
    // Cell 20 is row 1, column 7 (13 + 7), the dash of VUOSI-1999.
    EXPECT_EQ(g.form1.teht.cell(20).fill, colour::Grey) << "the dash is a grey tile";
    // Only VUOSI and K count; the digits, the punctuation, the lower-case o and Ü show from the
    // start and are fixed in the template, where each 9 is escaped with a backslash while 1 is
    // not.
    EXPECT_EQ(g.s.lettercount, 6);
    EXPECT_EQ(g.form2.EditMask, QStringLiteral("aaaaa-1\\9\\9\\9 oa, Ü!;1;_"));
}

TEST(Layout, lettercountComesFromTheAnswerNotTheBoard)
{
    TableFixture t({record({QString(), QStringLiteral("______A______")}, QStringLiteral("ABC"))});
    t.start();
    EXPECT_EQ(t.game().s.lettercount, 3);
}

TEST(Layout, everyPuzzleShowsAllTilesAgainAndClearsTheLastCall)
{
    TableFixture t({kissaJaKoira()});
    Game& g = t.game();
    // The previous round's hidden panels, call labels and round scores are set first, so start
    // must reset each of them.
    g.form1.consonantVisible.fill(false);
    g.form1.vowelVisible[3] = false;
    g.form1.Label36 = QStringLiteral("K 3");
    g.form1.Label37 = QStringLiteral("1800");
    g.s.roundscore = {0, 1, 2, 3};
    t.start();
    EXPECT_TRUE(std::all_of(g.form1.consonantVisible.begin(), g.form1.consonantVisible.end(), [](bool v) { return v; }));
    EXPECT_TRUE(g.form1.vowelVisible[3]);
    EXPECT_TRUE(g.form1.Label36.isEmpty() && g.form1.Label37.isEmpty());
    EXPECT_EQ(g.s.roundscore, (PerPlayer<int>{}));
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
        const GameState& s = t.game().s;
        // The letter order is taken from which of Memo4, Memo6 or Memo7 Memo5 equals, or 0 if
        // none.
        const int order = s.Memo5 == s.Memo4 ? 1 : s.Memo5 == s.Memo6 ? 2 : s.Memo5 == s.Memo7 ? 3 : 0;
        return std::make_pair(s.answer, order);
    };
    EXPECT_EQ(layout(7), layout(7));
    EXPECT_EQ(layout(7), std::make_pair(QStringLiteral("HEVONEN"), 1)) << "golden layout of seed 7";
    std::set<QString> answers;
    std::set<int> orders;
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
    // Empty lines, five-character lines and board-only lines are all too short to be a record, so
    // whatever the seed, only kissaJaKoira can be drawn.
    TableFixture t({QString(), QStringLiteral("LYHYT"), QString(BoardCells, u'_'), kissaJaKoira()});
    for (quint64 seed = 1; seed <= 12; ++seed) {
        t.host.seed = seed;
        t.start();
        EXPECT_EQ(t.game().s.answer, QStringLiteral("KISSA JA KOIRA"));
    }

    TableFixture empty({QString(), QStringLiteral("LYHYT")});
    empty.start();
    ASSERT_EQ(empty.host.messages.size(), 1);
    EXPECT_TRUE(empty.host.messages[0].contains(QStringLiteral("Tehtavat/Eläimet.txt")));
    EXPECT_EQ(empty.game().s.player, 0) << "no turn starts";
}

namespace {
// A whole game on these topics, with `previous` as the topic of the puzzle before.
struct TopicDraw {
    DataDir data;
    FakeHost host;
    // Writes Aiheet.txt and, for each topic, a topic file holding kissaJaKoira, then sets a
    // gametype 1 game at puzzle 2. The previous topic is cut to 20 characters, as the game keeps
    // it, and the topic list begins with the random entry.
    TopicDraw(const QStringList& topics, const QString& previous)
    {
        data.writeLines(QStringLiteral("Aiheet.txt"), topics);
        for (const QString& topic : topics)
            data.writeLines(QStringLiteral("Tehtavat/") + topic + QStringLiteral(".txt"), {kissaJaKoira()});
        Game& g = host.game();
        g.form3.ComboBox1 = QStringList{NewGameForm::randomTopic()} + topics;
        g.s.gametype = 1;
        g.s.puzzleno = 2;
        g.s.usedtopics[1] = previous.left(20);
    }
};
} // namespace

TEST(Layout, aWholeGameNeverGivesTwoPuzzlesInARowTheSameTopic)
{
    for (quint64 seed = 1; seed <= 30; ++seed) {
        // Each seed draws among three topics just after Urheilu; whichever topic comes must differ
        // from it and be stored as the second used topic.
        TopicDraw d({QStringLiteral("Luonto"), QStringLiteral("Urheilu"), QStringLiteral("Historia")}, QStringLiteral("Urheilu"));
        d.host.seed = seed;
        ASSERT_TRUE(d.host.game().newr());
        EXPECT_NE(d.host.game().s.topic, QStringLiteral("Urheilu"));
        EXPECT_EQ(d.host.game().s.usedtopics[2], d.host.game().s.topic);
    }
}

TEST(Layout, aTopicOverTwentyCharactersIsNeverTakenForARepeat)
{
    const QString longTopic = QStringLiteral("Hyvin pitkä aihe yli kaksikymmentä");
    // With the previous topic stored cut to 20 characters, the only topic must still be drawn, and
    // is stored cut the same way.
    TopicDraw d({longTopic}, longTopic);
    ASSERT_TRUE(d.host.game().newr());
    EXPECT_EQ(d.host.game().s.topic, longTopic);
    EXPECT_EQ(d.host.game().s.usedtopics[2], longTopic.left(20));
}

TEST(Layout, aSingleTopicInAWholeGameComesAgainInsteadOfDrawingForEver)
{
    // The one topic was also the previous one, so no other exists, and newr must take it again
    // without a message.
    TopicDraw d({QStringLiteral("Luonto")}, QStringLiteral("Luonto"));
    ASSERT_TRUE(d.host.game().newr());
    EXPECT_EQ(d.host.game().s.topic, QStringLiteral("Luonto"));
    EXPECT_TRUE(d.host.messages.isEmpty());
}

TEST(Layout, anEmptyTopicListRefusesTheGameWithAMessage)
{
    DataDir data;
    data.write(QStringLiteral("Aiheet.txt"), QByteArray());
    FakeHost host;
    host.game().Uusi1Click();
    ASSERT_EQ(host.newGameShown, 1);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(QStringLiteral("Aiheet.txt")));
    EXPECT_EQ(host.game().s.player, 0);
}

TEST(Layout, aSinglePuzzleOnAChosenTopicTakesItWithoutADraw)
{
    TopicDraw d({QStringLiteral("Luonto"), QStringLiteral("Urheilu")}, QString());
    Game& g = d.host.game();
    g.s.gametype = 2;
    g.s.puzzleno = 1;
    // Index 0 of ComboBox1 is the random-topic entry, so index 2 is Urheilu.
    g.form3.ComboBox1Index = 2;
    ASSERT_TRUE(g.newr());
    EXPECT_EQ(g.s.topic, QStringLiteral("Urheilu"));
}

TEST(Layout, aTopicThatWouldLeadOutOfThePuzzleFolderIsRefusedAndNeverOpened)
{
    for (const QString& topic : {QStringLiteral("../salaisuus"), QStringLiteral("/etc/passwd"),
                                 QStringLiteral("ali/kansio"), QStringLiteral("C:levy"), QStringLiteral("rivin\tvaihto")}) {
        DataDir data;
        data.writeLines(QStringLiteral("Aiheet.txt"), {topic});
        // salaisuus.txt sits at the data root, where a topic like ../salaisuus could reach it.
        data.writeLines(QStringLiteral("salaisuus.txt"), {kissaJaKoira()});
        FakeHost host;
        host.game().Uusi1Click();
        ASSERT_EQ(host.messages.size(), 1) << topic.toStdString();
        EXPECT_TRUE(host.game().s.Memo2.isEmpty()) << topic.toStdString();
        EXPECT_EQ(host.game().s.player, 0);
    }
}
