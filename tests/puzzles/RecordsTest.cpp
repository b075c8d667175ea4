/*
 * Checks the letter classes and the two record layouts. A regular record is a 52-character board
 * of four 13-character rows, followed by the answer with underscores for spaces; centreRow pads
 * each row, putting the odd underscore in front. A bonus record adds an underscore at 52, the
 * topic from 53 padded with underscores up to 69, two consonants and a vowel at 70 to 72, and the
 * answer from 73. Each layout is assembled and taken apart again, and assembleBonus returns no
 * value for bad input. Answer templates are checked by typing an answer's letters.
 */
#include "moves/AnswerTemplate.h"
#include "puzzles/Records.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Gap13(13, u'_');

TEST(Letters, gameLettersAreUpperCaseAToZPlusTheThreeNordicLetters)
{
    for (const QChar c : u"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ"_s)
        EXPECT_TRUE(kp::isGameLetter(c)) << static_cast<int>(c.unicode());
    for (const QChar c : u"aäöåzÜüÉé9 _-,!?.:"_s)
        EXPECT_FALSE(kp::isGameLetter(c)) << static_cast<int>(c.unicode());
}

TEST(Letters, eightVowelsAndTwentyOneConsonantsWithARingAmongTheConsonants)
{
    const QString letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ"_s;
    QString vowels;
    QString consonants;
    for (const QChar c : letters)
        (kp::isVowel(c) ? vowels : consonants) += c;
    EXPECT_EQ(vowels, u"AEIOUYÄÖ"_s);
    // Å counts as a consonant, while Ä and Ö are vowels.
    EXPECT_EQ(consonants, u"BCDFGHJKLMNPQRSTVWXZÅ"_s);
    for (const QChar c : u"aeä9_ Ü"_s) {
        EXPECT_FALSE(kp::isVowel(c)) << static_cast<int>(c.unicode());
        EXPECT_FALSE(kp::isConsonant(c)) << static_cast<int>(c.unicode());
    }
}

TEST(Regular, kissaJaKoiraOnRowsOneAndTwoIsTheSixtySixCharacterRecord)
{
    const QString record = kp::assembleRegular({u""_s, u"KISSA JA"_s, u"KOIRA"_s, u""_s}, u"KISSA JA KOIRA"_s);
    // Row 1 centres to ___KISSA_JA__ and row 2 to ____KOIRA____. With the empty rows 0 and 3 that
    // makes 52 board characters, and the 14 of the answer bring the total to 66.
    EXPECT_EQ(record, u"________________KISSA_JA______KOIRA_________________KISSA_JA_KOIRA"_s);
    EXPECT_EQ(record.size(), 66);
    const kp::RegularRecord taken = kp::takeRegular(record);
    EXPECT_EQ(taken.board, record.left(52));
    EXPECT_EQ(taken.answer, u"KISSA JA KOIRA"_s);
}

TEST(Regular, recordOfExactlyFiftyTwoCharactersHasAnEmptyAnswerAndIsSkipped)
{
    const QString board = Gap13 + u"___KISSA_JA__"_s + Gap13 + Gap13;
    const kp::RegularRecord taken = kp::takeRegular(board);
    EXPECT_EQ(taken.board, board);
    EXPECT_TRUE(taken.answer.isEmpty());
    // At exactly 52 characters the answer is empty, so the line is no record; one more character
    // makes it one.
    EXPECT_FALSE(kp::isRecordLine(board));
    EXPECT_TRUE(kp::isRecordLine(board + u"K"_s));
}

TEST(Regular, shortLineGivesWhatItHas)
{
    const kp::RegularRecord taken = kp::takeRegular(u"__KISSA"_s);
    EXPECT_EQ(taken.board, u"__KISSA"_s);
    EXPECT_TRUE(taken.answer.isEmpty());
    EXPECT_FALSE(kp::isRecordLine(QString()));
}

TEST(Regular, digitsPunctuationAndForeignLettersStayInTheAnswerAsTheyAre)
{
    const QString board = Gap13 + kp::centreRow(u"VUOSI 1999!"_s) + Gap13 + Gap13;
    // Only the underscores turn back into spaces; the digits, the punctuation, Ü and the
    // lower-case ä stay.
    EXPECT_EQ(kp::takeRegular(board + u"VUOSI_1999!_Ü_ä"_s).answer, u"VUOSI 1999! Ü ä"_s);
}

struct CentreCase {
    QString row;
    QString centred;
};

// Lets gtest print a case by its row rather than by its bytes.
void PrintTo(const CentreCase& c, std::ostream* os)
{
    *os << '"' << c.row.toStdString() << '"';
}

class Centring : public ::testing::TestWithParam<CentreCase> {};

TEST_P(Centring, padsWithTheOddUnderscoreInFront)
{
    EXPECT_EQ(kp::centreRow(GetParam().row), GetParam().centred);
    EXPECT_EQ(kp::centreRow(GetParam().row).size(), 13);
}

// A row shorter than 13 gets 13 minus its length in underscores, the odd one in front: AB needs
// 11, so 6 go in front and 5 behind. A space inside the row becomes an underscore too, as in "
// KISSA".
INSTANTIATE_TEST_SUITE_P(Rows, Centring,
                         ::testing::Values(CentreCase{u"KISSAJAKOIRAT"_s, u"KISSAJAKOIRAT"_s},
                                           CentreCase{u""_s, Gap13},
                                           CentreCase{u"KISSAJAKOIRA"_s, u"_KISSAJAKOIRA"_s},
                                           CentreCase{u"KISSA JA"_s, u"___KISSA_JA__"_s},
                                           CentreCase{u" KISSA"_s, u"_____KISSA___"_s},
                                           CentreCase{u"A"_s, u"______A______"_s},
                                           CentreCase{u"AB"_s, u"______AB_____"_s}));

struct BonusCase {
    QString topic;
    QString answer;
};

void PrintTo(const BonusCase& c, std::ostream* os)
{
    *os << '"' << c.topic.toStdString() << '"';
}

class Bonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(Bonus, assembledRecordReadsBackWithTheTopicFieldPaddedToPosition69)
{
    const auto& [topic, answer] = GetParam();
    const std::optional<QString> record =
        kp::assembleBonus({u""_s, u"HIRVI"_s, u""_s, u""_s}, topic, u'H', u'R', u'I', answer);
    ASSERT_TRUE(record.has_value());
    // There are 73 fixed positions before the answer: 52 for the board, 1 separator, 17 for the
    // topic and 3 for the letters.
    EXPECT_EQ(record->size(), 73 + answer.size());
    EXPECT_EQ(record->at(52), u'_');
    EXPECT_EQ(record->mid(53, topic.size()), topic);
    // The topic field is 17 long, so a topic of at most 16 characters always leaves at least one
    // underscore; E leaves 16.
    EXPECT_EQ(record->mid(53 + topic.size(), 17 - topic.size()), QString(17 - topic.size(), u'_'));
    EXPECT_EQ(record->mid(70, 3), u"HRI"_s);

    const kp::BonusRecord taken = kp::takeBonus(*record);
    EXPECT_EQ(taken.board, record->left(52));
    EXPECT_EQ(taken.topic, topic);
    EXPECT_EQ(taken.consonant1, u'H');
    EXPECT_EQ(taken.consonant2, u'R');
    EXPECT_EQ(taken.vowel, u'I');
    EXPECT_EQ(taken.answer, answer);
}

INSTANTIATE_TEST_SUITE_P(Records, Bonus,
                         ::testing::Values(BonusCase{u"E"_s, u"HIRVI"_s},
                                           BonusCase{u"ELÄINKUNNAN SUUR"_s, u"HIRVI"_s},
                                           BonusCase{u"SUOMEN ELÄIN"_s, u"HIRVI JA PEURA"_s}));

TEST(BonusRecord, fiftyTwoCharacterAnswerFillsPositions73To124)
{
    const QString answer = u"SUOMEN SUURIMMAT PETOELÄIMET OVAT KARHU JA SUSI JA IL"_s.left(52);
    ASSERT_EQ(answer.size(), 52);
    const std::optional<QString> record =
        kp::assembleBonus({}, u"PEDOT"_s, u'K', u'S', u'A', answer);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->size(), 125);
    // 125 is 73 plus the 52 characters of the answer.
    EXPECT_EQ(kp::takeBonus(*record).answer, answer);
}

TEST(BonusRecord, topicEndsAtTheFirstLaterUnderscoreAndPosition53AlwaysBelongsToIt)
{
    const QString board = Gap13 + Gap13 + Gap13 + Gap13;
    // The topic stops at the first underscore after position 53, here after PUU, whatever follows
    // it.
    EXPECT_EQ(kp::takeBonus(board + u"_PUU_JA_KIVI_____TRAPUU"_s).topic, u"PUU"_s);
    EXPECT_EQ(kp::takeBonus(board + u"_PUU"_s).topic, u"PUU"_s);
    // An underscore at position 53 belongs to the topic, so the topic ends at the next underscore
    // and reads _X.
    EXPECT_EQ(kp::takeBonus(board + u"__X_"_s).topic, u"_X"_s);
    // The line has only 58 characters, so nothing reaches the letters at 70 and beyond: they stay
    // null and the answer is empty.
    const kp::BonusRecord shortLine = kp::takeBonus(board + u"_PUU__"_s);
    EXPECT_TRUE(shortLine.consonant1.isNull());
    EXPECT_TRUE(shortLine.answer.isEmpty());
}

struct RefusedBonus {
    const char* name;
    std::array<QString, 4> rows;
    QString topic;
    QChar c1, c2, v;
};

void PrintTo(const RefusedBonus& c, std::ostream* os)
{
    *os << c.name;
}

class BonusRefused : public ::testing::TestWithParam<RefusedBonus> {};

TEST_P(BonusRefused, isNeverBuilt)
{
    const auto& p = GetParam();
    EXPECT_FALSE(kp::assembleBonus(p.rows, p.topic, p.c1, p.c2, p.v, u"HIRVI"_s).has_value());
}

// The rows shared by the refused cases.
const std::array<QString, 4> Rows{u""_s, u"HIRVI"_s, u""_s, u""_s};

INSTANTIATE_TEST_SUITE_P(
    Records, BonusRefused,
    ::testing::Values(RefusedBonus{"emptyTopic", Rows, u""_s, u'H', u'R', u'I'},
                      RefusedBonus{"topicOf17", Rows, u"METSÄN ELÄIMISTÖÄ"_s, u'H', u'R', u'I'},
                      RefusedBonus{"underscoreInTopic", Rows, u"ELÄIN_JA"_s, u'H', u'R', u'I'},
                      RefusedBonus{"rowOf14", {u""_s, u"HIRVIJAHIRVIJA"_s, u""_s, u""_s}, u"ELÄIN"_s, u'H', u'R',
                                   u'I'},
                      RefusedBonus{"noFirstConsonant", Rows, u"ELÄIN"_s, QChar(), u'R', u'I'},
                      RefusedBonus{"vowelAsConsonant", Rows, u"ELÄIN"_s, u'H', u'A', u'I'},
                      RefusedBonus{"noVowel", Rows, u"ELÄIN"_s, u'H', u'R', QChar()},
                      RefusedBonus{"consonantAsVowel", Rows, u"ELÄIN"_s, u'H', u'R', u'K'}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace

// Typing the letters of the game into an answer's template gives the answer: every other
// character is fixed, whatever it is ("a" in lower case, a backslash, ";1;", a 9).
TEST(AnswerEditMask, typingTheLettersOfAnyAnswerGivesTheAnswer)
{
    for (const QString& answer : {u"KISSA JA KOIRA"_s, u"kissa a"_s, u"A\\B"_s, u"X;1;Y 9"_s, u"ÄÖ ü-a"_s, u"aaa"_s}) {
        kp::AnswerTemplate t(kp::answerEditMask(answer) + u";1;_"_s);
        // settle(0) gives the first editable position. The loop then types only the game letters,
        // so every fixed character is skipped over.
        int cursor = t.settle(0);
        for (const QChar c : answer)
            if (kp::isGameLetter(c))
                cursor = t.type(cursor, c);
        EXPECT_EQ(t.text(), answer);
    }
}
