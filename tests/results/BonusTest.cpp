/*
 * Tests the bonus round: laying out a record from Tehtavat/bonus.txt with its given letters shown,
 * the letter and solve steps of the round, its result screen, and the skipping of records the
 * rules refuse. The Bonus helper starts an ordinary game on kissaJaKoira, then through GameRig
 * marks the bonus round for player 2 and calls newb, so each test begins at a freshly laid-out
 * bonus board.
 */
#include "host/GameRig.h"
#include "moves/AnswerTemplate.h"
#include "puzzles/Records.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "support/Play.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
// The bonus round laid out from a bonus file holding just this record.
struct Bonus {
    // bonus.txt is written before start, so it is already in place when newb reads it.
    explicit Bonus(const QString& line) : t({kissaJaKoira()})
    {
        t.data.writeLines(QStringLiteral("Tehtavat/bonus.txt"), {line});
        t.start();
        GameRig rig(t.game());
        rig.state().bonusround = true;
        rig.state().player = 2;
        rig.newb();
    }
    Game& g() { return t.game(); }
    TableFixture t;
};
} // namespace

TEST(Bonus, theGivenLettersShowAtOnceAndLeaveTheirPanels)
{
    Bonus b(bonusRecord({QString(), QStringLiteral("__SERENADI___")}, QStringLiteral("MUSIIKKI"), QStringLiteral("RSE"),
                        QStringLiteral("SERENADI")));
    const Game& g = b.g();
    EXPECT_EQ(g.state().topic, QStringLiteral("MUSIIKKI"));
    // Row 1 is "__SERENADI___", so cell 13 + 2 holds S and cell 13 + 6 holds N.
    EXPECT_EQ(g.state().shown, 4) << "S, E, R, E";
    EXPECT_EQ(g.walk().board().cell(13 + 2).text, QStringLiteral("S"));
    EXPECT_TRUE(g.walk().board().cell(13 + 6).text.isEmpty()) << "N stays hidden";
    EXPECT_FALSE(g.panels().consonantVisible(13) || g.panels().consonantVisible(14) || g.panels().vowelVisible(1));
    EXPECT_TRUE(g.panels().Panel3().enabled);
    EXPECT_EQ(g.state().Memo5.count(QStringLiteral("-")), 3);
}

TEST(Bonus, topicsEndAtTheirFirstGapAndAnswersReadWhole)
{
    const QString answer52 = QStringLiteral("AAAAAAAAAAAA BBBBBBBBBBBB CCCCCCCCCCCC DDDDDDDDDDDDD").left(52);
    const struct {
        QString topic, answer, expectedAnswer;
    } cases[] = {
        {QStringLiteral("ELÄIMET!"), QStringLiteral("ILVES"), QStringLiteral("ILVES")}, // 8 characters
        {QStringLiteral("X"), QStringLiteral("ILVES"), QStringLiteral("ILVES")},         // 1 character
        {QStringLiteral("PITKÄ"), answer52, answer52},
    };
    for (const auto& c : cases) {
        QStringList rows; // a word a row, from the top for four words, else from row 1
        const QStringList words = c.answer.split(u' ');
        // With fewer words than board rows, an empty first row makes the words start at row 1; an
        // answer with as many words as rows fills every row from the top.
        if (words.size() < BoardRows)
            rows << QString();
        for (const QString& word : words)
            rows << centreRow(word);
        Bonus b(bonusRecord(rows, c.topic, QStringLiteral("KTA"), c.answer));
        EXPECT_EQ(b.g().state().topic, c.topic);
        EXPECT_EQ(b.g().state().answer, c.expectedAnswer);
        // The template has one position for each answer character, gaps included, so its size
        // matches the answer length.
        EXPECT_EQ(AnswerTemplate(b.g().form2().EditMask).size(), int(c.expectedAnswer.size()));
    }
}

TEST(Bonus, anAbsentConsonantOpensTheVowelsAndAnAbsentVowelTheTimedSolve)
{
    Bonus b(bonusRecord({QString(), QStringLiteral("____KISSA____")}, QStringLiteral("ELÄIN"), QStringLiteral("KSA"),
                        QStringLiteral("KISSA")));
    Game& g = b.g();
    // T is not in KISSA, so nothing turns; the vowel panel opens and the call label shows T with a
    // dash. U, also absent, then opens the answer form with its countdown and the aika timer.
    g.FormKeyPress(QStringLiteral("t"));
    EXPECT_FALSE(b.t.host.running(TimerId::Timer2)) << "nothing to turn";
    EXPECT_TRUE(g.panels().Panel2().enabled);
    EXPECT_EQ(g.form1().Label36, QStringLiteral("T -"));
    g.FormKeyPress(QStringLiteral("u"));
    EXPECT_TRUE(g.form2().visible && g.form2().countdownVisible);
    EXPECT_TRUE(b.t.host.running(TimerId::aika));
    EXPECT_EQ(g.state().roundscore, (PerPlayer<int>{})) << "the bonus letters are free";
}

// The bonus round's result says how it went: won, who solved it and the travel prize; lost (the
// time ran out or the player gave up), that it stayed unsolved, no prize, and the answer.
TEST(Bonus, theResultSaysHowTheRoundWent)
{
    enum class End { Solved, TimeUp, GaveUp };
    for (const End end : {End::Solved, End::TimeUp, End::GaveUp}) {
        Bonus b(bonusRecord({QString(), QStringLiteral("____KISSA____")}, QStringLiteral("ELÄIN"), QStringLiteral("KSA"),
                            QStringLiteral("KISSA")));
        Game& g = b.g();
        g.FormKeyPress(QStringLiteral("t"));
        g.FormKeyPress(QStringLiteral("u"));
        ASSERT_TRUE(g.form2().visible);
        // Solved types the right answer, GaveUp presses the give-up button, and TimeUp does
        // neither; the loop then steps the fake host until the aika timer stops, so every path
        // ends with the result shown.
        if (end == End::Solved)
            g.BitBtn1Click(QStringLiteral("KISSA"));
        if (end == End::GaveUp)
            g.BitBtn2Click();
        while (b.t.host.running(TimerId::aika))
            b.t.host.step();
        ASSERT_EQ(b.t.host.results.size(), 1u);
        const ResultForm& r = b.t.host.results[0];
        if (end == End::Solved) {
            EXPECT_EQ(r.Label9, QStringLiteral("P2 ratkaisi bonustehtävän."));
            // On a win, Label8 must be one of the entries of Memo9.
            EXPECT_TRUE(g.state().Memo9.contains(r.Label8)) << r.Label8.toStdString();
        } else {
            EXPECT_EQ(r.Label9, QStringLiteral("Bonustehtävä jäi ratkaisematta."));
            EXPECT_EQ(r.Label8, QStringLiteral("Ei palkintoa. Oikea vastaus: KISSA"));
            EXPECT_TRUE(g.state().prize.isEmpty()) << "nothing was won";
        }
        // Row 1 of the result names P2, the player who played the bonus round, in every outcome.
        EXPECT_EQ(r.rows[1].name, QStringLiteral("P2"));
        EXPECT_EQ(b.t.host.rankingShown, 1);
    }
}

// A bonus record the rules refuse (here an answer ending in a gap) is never played: the round
// takes a sound one, and a message names the file and the line.
TEST(Bonus, aRecordTheRulesRefuseIsSkippedWithAMessageNamingTheLine)
{
    TableFixture t({kissaJaKoira()});
    t.data.writeLines(QStringLiteral("Tehtavat/bonus.txt"),
                      {bonusRecord({QString(), QStringLiteral("___TIAINEN___")}, QStringLiteral("LINTU"), QStringLiteral("TNA"),
                                   QStringLiteral("TIAINEN_")),
                       bonusRecord({QString(), QStringLiteral("____ILVES____")}, QStringLiteral("ELÄIN"), QStringLiteral("LVE"),
                                   QStringLiteral("ILVES"))});
    t.start();
    // Messages from the normal start are cleared so that only the skip message is counted.
    t.host.messages.clear();
    GameRig rig(t.game());
    rig.state().bonusround = true;
    rig.state().player = 2;
    rig.newb();
    EXPECT_EQ(t.game().state().answer, QStringLiteral("ILVES"));
    ASSERT_EQ(t.host.messages.size(), 1);
    EXPECT_TRUE(t.host.messages[0].startsWith(QStringLiteral("Tiedoston \"Tehtavat/bonus.txt\" rivi 1 ohitettiin")))
        << t.host.messages[0].toStdString();
}
