/*
 * Checks when two answers count as nearly the same. One head word or stem in another form matches,
 * while compounds that begin alike, or one shared ordinary word, do not, in either argument order.
 * nearDuplicates must list each near pair once, at the later answer, and leave exact repeats out.
 * Its indexed pass must also agree with comparing every answer against every earlier one. The
 * folder check turns such a pair into a warning, and no message quotes more than 80 characters of
 * a huge line.
 */
#include "CheckFixture.h"
#include "FolderCheck.h"
#include "NearDuplicates.h"
#include "puzzles/Records.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Pair {
    QString a;
    QString b;
};

TEST(NearDuplicates, theSameHeadWordOrStemInAnotherFormIsNearlyTheSame)
{
    for (const Pair& p : std::vector<Pair>{
             {u"VAPPUPALLO"_s, u"VAPPUPALLOT_TORILLA"_s},
             {u"KANTELE"_s, u"VIISIKIELINEN_KANTELE"_s},
             {u"KANTELE"_s, u"KANTELE_TEHTIIN_HAUEN_LEUKALUUSTA"_s},
             {u"HELSINKI"_s, u"HELSINGIN_RAUTATIEASEMA"_s},
             {u"TAMPEREEN_TUOMIOKIRKKO"_s, u"TUOMIOKIRKKO_ON_TAMPEREELLA"_s},
             {u"JÄÄKIEKKO"_s, u"JÄÄKIEKON_MM-KISAT"_s},
             {u"KETTU_JA_JÄNIS"_s, u"JÄNIS_JA_KETTU!"_s},
         }) {
        // Both orders are checked, so the result must not depend on which answer comes first.
        EXPECT_TRUE(kp::check::nearlySame(p.a, p.b)) << p.a.toStdString() << " ~ " << p.b.toStdString();
        EXPECT_TRUE(kp::check::nearlySame(p.b, p.a)) << p.b.toStdString() << " ~ " << p.a.toStdString();
    }
}

TEST(NearDuplicates, compoundsThatBeginAlikeAndOneSharedOrdinaryWordAreNot)
{
    for (const Pair& p : std::vector<Pair>{
             {u"JOULUKUUSI"_s, u"JOULUPUKKI"_s},
             {u"METSÄPALO"_s, u"MENNÄ_METSÄÄN"_s},
             {u"KALLIOVUORET"_s, u"KALLION_RAOSSA_KASVAA_PIENI_MÄNTY"_s},
             {u"LENTÄJÄ"_s, u"MUUTTOLINNUT_LENTÄVÄT_ETELÄÄN"_s},
             {u"LAULAJA"_s, u"KUORO_LAULAA_NELIÄÄNISESTI"_s},
             {u"SAIMAA_ON_SUOMEN_SUURIN_JÄRVI"_s, u"KEMIJOKI_ON_SUOMEN_PISIN_JOKI"_s},
             {u"OLLA_VAI_EI_OLLA"_s, u"OTATKO_KAHVIA_VAI_TEETÄ?"_s},
             {u"1999"_s, u"VUONNA_1999"_s},
         }) {
        EXPECT_FALSE(kp::check::nearlySame(p.a, p.b)) << p.a.toStdString() << " ~ " << p.b.toStdString();
        EXPECT_FALSE(kp::check::nearlySame(p.b, p.a)) << p.b.toStdString() << " ~ " << p.a.toStdString();
    }
}

TEST(NearDuplicates, everyPairIsFoundOnceAtTheLaterAnswerAndExactRepeatsAreLeftOut)
{
    // The indices run from 0 to 4. Answers 0 and 3 are both KANTELE, an exact repeat, so (3, 0) is
    // left out; yet 3 still pairs with 2, and 4 pairs with both 0 and 3.
    const QList<kp::check::NearPair> pairs = kp::check::nearDuplicates(
        {u"KANTELE"_s, u"REVONTULET"_s, u"VIISIKIELINEN KANTELE"_s, u"KANTELE"_s, u"KANTELEEN SOITTO"_s});
    std::vector<std::pair<qsizetype, qsizetype>> found;
    for (const kp::check::NearPair& p : pairs)
        found.emplace_back(p.later, p.earlier);
    // Pairs come ordered by the later index, then by the earlier one.
    EXPECT_EQ(found, (std::vector<std::pair<qsizetype, qsizetype>>{{2, 0}, {3, 2}, {4, 0}, {4, 3}}));
}

TEST(NearDuplicates, theFolderCheckWarnsAtTheLaterAnswerAcrossFiles)
{
    const CheckFixture fixture;
    const QString revontulet =
        kp::assembleBonus({u""_s, u"REVONTULIA"_s, u""_s, u""_s}, u"TAIVAS"_s, u'R', u'V', u'O', u"REVONTULIA"_s)
            .value();
    fixture.append(u"Tehtavat/bonus.txt"_s, revontulet.toLatin1() + "\r\n");
    const kp::check::CheckReport report = kp::check::checkDataFolder(fixture.folder());
    EXPECT_TRUE(report.problems.isEmpty());
    ASSERT_EQ(report.warnings.size(), 1);
    // The warning sits at the bonus answer's line and names the earlier answer's file and line.
    EXPECT_EQ(kp::check::formatProblem(report.warnings[0]), u"Tehtavat/bonus.txt:3: vastaus \"REVONTULIA\" on lähes "
                                                            u"sama kuin Tehtavat/Luonto.txt:1 \"REVONTULET\""_s);
}

} // namespace

// The indexed pass finds exactly the pairs that comparing every answer with every earlier one
// finds, in the same order: answers drawn from a few words with their forms, so that many are
// near one another, short words and repeats included.
TEST(NearDuplicates, theIndexFindsExactlyThePairsOfTheWholeComparison)
{
    const QStringList vocabulary = u"KANTELE KANTELEEN KANTELEET HELSINKI HELSINGIN JA ON KOIVU KOIVUN METSÄ "
                                   "METSÄPALO VAPPUPALLO VAPPUPALLOT KETTU JÄNIS TUOMIOKIRKKO SUURI PIENI LINJA-AUTO 1999"_s
                                       .split(u' ');
    // A fixed seed makes the 600 answers the same on every run.
    QRandomGenerator random(11);
    QList<QString> answers;
    for (int i = 0; i < 600; ++i) {
        QStringList words;
        // Each answer has one to four words, and a word may repeat.
        for (int n = 1 + int(random.bounded(4)); n > 0; --n)
            words.append(vocabulary[random.bounded(int(vocabulary.size()))]);
        // Words are joined by spaces or by underscores, so both separators are compared.
        answers.append(words.join(random.bounded(2) ? u' ' : u'_'));
    }
    QList<std::pair<qsizetype, qsizetype>> expected, found;
    // The reference compares every answer with every earlier one and skips exact repeats, giving
    // the order nearDuplicates must match.
    for (qsizetype later = 1; later < answers.size(); ++later)
        for (qsizetype earlier = 0; earlier < later; ++earlier)
            if (answers[later] != answers[earlier] && kp::check::nearlySame(answers[later], answers[earlier]))
                expected.append({later, earlier});
    for (const kp::check::NearPair& p : kp::check::nearDuplicates(answers))
        found.append({p.later, p.earlier});
    // Requiring more than 1000 pairs means the index is compared on many matches, not a handful.
    EXPECT_GT(expected.size(), 1000);
    EXPECT_EQ(found, expected);
}

// A line of a few hundred kilobytes (files stay under the size the game reads) is quoted by at
// most 80 of its characters.
TEST(Checker, aHugeLineIsQuotedByAtMost80Characters)
{
    const CheckFixture fixture;
    // Each puzzle line is a 52-underscore board followed by 2^18 digits or 2^18 letters; the topic
    // line is 2^19 letters and a slash.
    fixture.append(u"Tehtavat/Luonto.txt"_s, QByteArray(52, '_') + QByteArray(1 << 18, '1') + "\r\n");
    fixture.append(u"Tehtavat/Luonto.txt"_s, QByteArray(52, '_') + QByteArray(1 << 18, 'K') + "\r\n");
    fixture.append(u"Aiheet.txt"_s, QByteArray(1 << 19, 'A') + "/\r\n");
    const kp::check::CheckReport report = kp::check::checkDataFolder(fixture.folder());
    ASSERT_GE(report.problems.size(), 4);
    for (const kp::check::Problem& p : report.problems + report.warnings) {
        EXPECT_LT(p.message.size(), 300) << p.message.left(300).toStdString();
        // Splitting on quotes and skipping the first piece bounds every piece after it at 81
        // characters, the quoted ones and the text between them alike.
        for (const QString& quoted : p.message.split(u'"').mid(1, -1)) // every other piece is quoted
            EXPECT_LE(quoted.size(), 81);
    }
}
