#include "moves/AnswerTemplate.h"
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
