#include "puzzles/TopicPath.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TopicPath, topicFileLiesInTehtavatUnderTheTopicsOwnName)
{
    EXPECT_EQ(kp::topicFilePath(u"Luonto"_s), u"Tehtavat/Luonto.txt"_s);
    EXPECT_EQ(kp::topicFilePath(u"Eläimet ja kasvit"_s), u"Tehtavat/Eläimet ja kasvit.txt"_s);
}

TEST(TopicPath, ordinaryTopicsAreSafe)
{
    for (const QString& topic : {u"Luonto"_s, u"Ruoka ja juoma"_s, u"Mitä? Missä?"_s, u"Sananlaskut 2."_s}) {
        QString why = u"x"_s;
        EXPECT_TRUE(kp::topicIsSafe(topic, &why)) << topic.toStdString();
        EXPECT_TRUE(why.isEmpty());
    }
}

struct UnsafeCase {
    QString topic;
    QString why;
};

void PrintTo(const UnsafeCase& c, std::ostream* os)
{
    *os << '"';
    for (const QChar ch : c.topic) {
        if (ch.category() == QChar::Other_Control)
            *os << "\\u" << std::hex << static_cast<int>(ch.unicode()) << std::dec;
        else
            *os << QString(ch).toStdString();
    }
    *os << '"';
}

class UnsafeTopic : public ::testing::TestWithParam<UnsafeCase> {};

TEST_P(UnsafeTopic, isRefusedWithAReason)
{
    QString why;
    EXPECT_FALSE(kp::topicIsSafe(GetParam().topic, &why));
    EXPECT_EQ(why, GetParam().why);
    EXPECT_FALSE(kp::topicIsSafe(GetParam().topic, nullptr));
}

INSTANTIATE_TEST_SUITE_P(Topics, UnsafeTopic,
                         ::testing::Values(UnsafeCase{u""_s, u"aihe on tyhjä"_s},
                                           UnsafeCase{u"../Salaisuus"_s, u"aiheessa on kauttaviiva"_s},
                                           UnsafeCase{u"/etc/passwd"_s, u"aiheessa on kauttaviiva"_s},
                                           UnsafeCase{u"Luonto\\Kasvit"_s, u"aiheessa on kauttaviiva"_s},
                                           UnsafeCase{u".."_s, u"aiheessa on \"..\""_s},
                                           UnsafeCase{u"Kasvit..puut"_s, u"aiheessa on \"..\""_s},
                                           UnsafeCase{u"C:"_s, u"aiheessa on kaksoispiste (levyasema)"_s},
                                           UnsafeCase{u"C:Luonto"_s, u"aiheessa on kaksoispiste (levyasema)"_s},
                                           UnsafeCase{u"Luo\tnto"_s, u"aiheessa on ohjausmerkki"_s},
                                           UnsafeCase{u"Luonto\r"_s, u"aiheessa on ohjausmerkki"_s},
                                           UnsafeCase{u"Luonto\u0081"_s, u"aiheessa on ohjausmerkki"_s}));

} // namespace
