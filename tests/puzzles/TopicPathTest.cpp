/*
 * Tests the mapping from a topic name to its puzzle file under Tehtavat, and the check that
 * refuses topics whose file name could leave that folder, hold control characters or take the
 * bonus file. Each refusal is compared with its exact Finnish sentence, and the check must also
 * work when no message is wanted.
 */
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
        // why starts non-empty so the test proves that a safe topic clears it rather than leaving
        // it alone.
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

// The refusal is a whole sentence: capital first, full stop last, the topic and its file named.
TEST_P(UnsafeTopic, isRefusedWithASentenceNamingTopicAndFile)
{
    QString why;
    EXPECT_FALSE(kp::topicIsSafe(GetParam().topic, &why));
    EXPECT_EQ(why, GetParam().why);
    // Passing nullptr for the message must give the same refusal.
    EXPECT_FALSE(kp::topicIsSafe(GetParam().topic, nullptr));
}

// "../Salaisuus" is reported for its slash, not its dots, so the slash check comes first; ".."
// gives the file name "...txt". "bonus" is reserved in any letter case, and U+0081 counts as a
// control character like tab and CR, shown as <U+0081>.
INSTANTIATE_TEST_SUITE_P(
    Topics, UnsafeTopic,
    ::testing::Values(
        UnsafeCase{u""_s, u"Tyhjää aihetta ei voi avata: tiedostonimestä \"Tehtavat/.txt\" puuttuu aiheen nimi."_s},
        UnsafeCase{u"a/b"_s, u"Aihetta \"a/b\" ei voi avata: tiedostonimessä \"Tehtavat/a/b.txt\" on kauttaviiva."_s},
        UnsafeCase{u"../Salaisuus"_s,
                   u"Aihetta \"../Salaisuus\" ei voi avata: tiedostonimessä \"Tehtavat/../Salaisuus.txt\" on kauttaviiva."_s},
        UnsafeCase{u"Luonto\\Kasvit"_s,
                   u"Aihetta \"Luonto\\Kasvit\" ei voi avata: tiedostonimessä \"Tehtavat/Luonto\\Kasvit.txt\" on kauttaviiva."_s},
        UnsafeCase{u".."_s, u"Aihetta \"..\" ei voi avata: tiedostonimessä \"Tehtavat/...txt\" on kaksi peräkkäistä pistettä \"..\"."_s},
        UnsafeCase{u"Kasvit..puut"_s, u"Aihetta \"Kasvit..puut\" ei voi avata: tiedostonimessä \"Tehtavat/Kasvit..puut.txt\" on "
                                      u"kaksi peräkkäistä pistettä \"..\"."_s},
        UnsafeCase{u"C:Luonto"_s, u"Aihetta \"C:Luonto\" ei voi avata: tiedostonimessä \"Tehtavat/C:Luonto.txt\" on "
                                  u"kaksoispiste, joka voisi viitata levyasemaan."_s},
        UnsafeCase{u"Luo\tnto"_s, u"Aihetta \"Luo<U+0009>nto\" ei voi avata: tiedostonimessä \"Tehtavat/Luo<U+0009>nto.txt\" on "
                                   u"ohjausmerkki."_s},
        UnsafeCase{u"Luonto\r"_s, u"Aihetta \"Luonto<U+000D>\" ei voi avata: tiedostonimessä \"Tehtavat/Luonto<U+000D>.txt\" on "
                                   u"ohjausmerkki."_s},
        UnsafeCase{u"bonus"_s, u"Aihetta \"bonus\" ei voi käyttää: tiedosto \"Tehtavat/bonus.txt\" on varattu bonustehtäville."_s},
        UnsafeCase{u"Bonus"_s, u"Aihetta \"Bonus\" ei voi käyttää: tiedosto \"Tehtavat/Bonus.txt\" on varattu bonustehtäville."_s},
        UnsafeCase{u"Luonto\u0081"_s, u"Aihetta \"Luonto<U+0081>\" ei voi avata: tiedostonimessä \"Tehtavat/Luonto<U+0081>.txt\" "
                                       u"on ohjausmerkki."_s}));

} // namespace
