#include "moves/AnswerTemplate.h"
#include "puzzles/Records.h"
#include <gtest/gtest.h>

using namespace kp;

namespace {
// Types the keys one by one at the cursor, as the field does; "<" is Backspace.
QString typed(const QString& mask, const QString& keys)
{
    AnswerTemplate t(mask);
    int cursor = t.settle(0);
    for (QChar k : keys)
        cursor = k == u'<' ? t.erase(cursor) : t.type(cursor, k);
    return t.text();
}
} // namespace

TEST(AnswerTemplate, keysFillTheOpenPositionsAsCapitalsAndSkipTheFixedOnes)
{
    const struct {
        const char16_t* mask;
        const char16_t* keys;
        const char16_t* text;
    } cases[] = {
        {u"aaaaa aa aaaaa;1;_", u"kissajakoira", u"KISSA JA KOIRA"},
        {u"aaaaa aa aaaaa;1;_", u"kissa", u"KISSA __ _____"},
        {u"aaaaa aa aaaaa;1;_", u"kissa ja", u"KISSA JA _____"}, // a typed space is no letter: skipped
        {u"aaaa aaaaa;1;_", u"äitö åsa", u"ÄITÖ ÅSA__"},
        {u"aaaaa-1\\9\\9\\9;1;_", u"sanna", u"SANNA-1999"},      // the 9s are fixed, not typed
        {u"aaaaa-1\\9\\9\\9;1;_", u"sann9", u"SANN9-1999"},      // a digit fills an open position
        {u"aa, aa!;1;_", u"ok,jo!", u"OK, JO!"},
        {u"aaa;1;_", u"ab<c", u"AC_"},
        {u"aaa;1;_", u"abcd", u"ABC"},                          // nothing beyond the last position
        {u"a'a (a) \"a\";1;_", u"wxyz", u"W'X (Y) \"Z\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typed(QString::fromUtf16(c.mask), QString::fromUtf16(c.keys)), QString::fromUtf16(c.text))
            << QString::fromUtf16(c.mask).toStdString();
}

TEST(AnswerTemplate, anEmptyPositionShowsTheBlankAndNeverEqualsTheAnswer)
{
    AnswerTemplate t(QStringLiteral("aaa;1;_"));
    EXPECT_EQ(t.text(), QStringLiteral("___"));
    EXPECT_TRUE(t.empty());
    t.type(0, u'k');
    t.clear();
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.size(), 3);
}

// A player types the answer as it reads: a shown digit, foreign letter or punctuation mark typed
// at its place is stepped over, not put into the next open position; left out, the next key still
// fills the next open position.
TEST(AnswerTemplate, aShownCharacterTypedAtItsPlaceIsSteppedOverAndMayBeLeftOut)
{
    const struct {
        const char16_t* answer;
        const char16_t* keys;
    } cases[] = {
        {u"MÜNCHEN", u"münchen"},
        {u"MÜNCHEN", u"mnchen"},
        {u"KOLMION KULMIEN SUMMA ON 180 ASTETTA", u"kolmion kulmien summa on 180 astetta"},
        {u"KOLMION KULMIEN SUMMA ON 180 ASTETTA", u"kolmionkulmiensummaon180astetta"},
        {u"KOLMION KULMIEN SUMMA ON 180 ASTETTA", u"kolmion kulmien summa on astetta"},
        {u"TŠAIKOVSKIN JOUTSENLAMPI", u"tšaikovskin joutsenlampi"},
        {u"PII ON NOIN 3,14", u"pii on noin 3,14"},
        {u"1. MAAILMANSOTA", u"1. maailmansota"},
        {u"1. MAAILMANSOTA", u"maailmansota"},
        {u"ROCK'N'ROLL", u"rock'n'roll"},
        {u"ROCK'N'ROLL", u"rocknroll"},
        {u"A-1 B", u"a1b"},  // punctuation may be left out before a shown digit
        {u"SANNA-1999", u"sanna-1999"},
    };
    for (const auto& c : cases) {
        const QString answer = QString::fromUtf16(c.answer);
        EXPECT_EQ(typed(answerEditMask(answer) + QStringLiteral(";1;_"), QString::fromUtf16(c.keys)), answer)
            << QString::fromUtf16(c.keys).toStdString();
    }
}

// A shown letter or digit is stepped over only by its own key: any other key goes on into the
// next open position, and Backspace forgets what was stepped.
TEST(AnswerTemplate, onlyTheShownCharacterItselfStepsOverIt)
{
    const QString mask = answerEditMask(QStringLiteral("ON 180 ASTE")) + QStringLiteral(";1;_");
    EXPECT_EQ(typed(mask, QStringLiteral("on 9")), QStringLiteral("ON 180 9___"));
    EXPECT_EQ(typed(mask, QStringLiteral("on 18a")), QStringLiteral("ON 180 A___")) << "the 0 left out";
    EXPECT_EQ(typed(mask, QStringLiteral("on 1<n1aste")), QStringLiteral("ON 180 ASTE"));
    EXPECT_EQ(typed(mask, QStringLiteral("on 180 aste!")), QStringLiteral("ON 180 ASTE")) << "nothing beyond the end";
}
