// What an editor sees in a library that the record rules pass: bonus puzzles that show too much or
// too little, topics that tell the answer, near-twins across the library and template frames.
#include "CheckFixture.h"
#include "FolderCheck.h"
#include "Frames.h"
#include "Morphology.h"
#include "Twins.h"
#include "VoikkoSpeller.h"
#include "puzzles/BonusRules.h"
#include "puzzles/Records.h"
#include "puzzles/TextFile.h"

#include <QHash>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A dictionary of a few words, as Voikko would analyse them; any other word is unknown and
// stands for itself.
class FakeMorphology final : public kp::check::Morphology {
public:
    FakeMorphology()
    {
        noun(u"MIEKKAKALA"_s, u"MIEKKAKALA"_s, u"KALA"_s);
        noun(u"HAUKIKALA"_s, u"HAUKIKALA"_s, u"KALA"_s);
        noun(u"KALA"_s, u"KALA"_s, u"KALA"_s);
        noun(u"PIHLAJANMARJA"_s, u"PIHLAJANMARJA"_s, u"MARJA"_s);
        noun(u"MARJAT"_s, u"MARJA"_s, u"MARJA"_s);
        noun(u"PIHLAJAN"_s, u"PIHLAJA"_s, u"PIHLAJA"_s);
        noun(u"PÄÄSIÄISEN"_s, u"PÄÄSIÄINEN"_s, u"PÄÄSIÄINEN"_s);
        noun(u"MÄMMI"_s, u"MÄMMI"_s, u"MÄMMI"_s);
        noun(u"MÄMMIÄ"_s, u"MÄMMI"_s, u"MÄMMI"_s);
        noun(u"KERMA"_s, u"KERMA"_s, u"KERMA"_s);
        noun(u"KERMAA"_s, u"KERMA"_s, u"KERMA"_s);
        noun(u"LAHJAT"_s, u"LAHJA"_s, u"LAHJA"_s);
        noun(u"KAAPPI"_s, u"KAAPPI"_s, u"KAAPPI"_s);
        noun(u"KUUSI"_s, u"KUUSI"_s, u"KUUSI"_s);
        noun(u"KOIVU"_s, u"KOIVU"_s, u"KOIVU"_s);
        noun(u"KATAJA"_s, u"KATAJA"_s, u"KATAJA"_s);
        noun(u"JOULUKUUSI"_s, u"JOULUKUUSI"_s, u"KUUSI"_s);
        noun(u"JOULUPUKKI"_s, u"JOULUPUKKI"_s, u"PUKKI"_s);
        verb(u"AVATAAN"_s, u"AVATA"_s);
        verb(u"VIRTAA"_s, u"VIRRATA"_s);
        verb(u"VIRTASI"_s, u"VIRRATA"_s);
        verb(u"ON"_s, u"OLLA"_s);
        verb(u"KALASTAVAT"_s, u"KALASTAA"_s);
        forms_.insert(u"ALLA"_s, {u"ALLA"_s, u"ALLA"_s, false, false, false, true, false});
    }
    kp::check::WordForm analyse(const QString& word) override
    {
        return forms_.value(word, {word, word, false, false, false, false, false});
    }

private:
    void noun(const QString& word, const QString& base, const QString& head)
    {
        forms_.insert(word, {base, head, true, false, false, false, true});
    }
    void verb(const QString& word, const QString& base)
    {
        forms_.insert(word, {base, base, false, true, false, false, true});
    }
    QHash<QString, kp::check::WordForm> forms_;
};

kp::check::BonusGiven given(const QString& answer, const QString& topic, const QString& letters)
{
    return {answer, topic, letters[0], letters[1], letters[2]};
}

// The given letters turn 15 % to 45 % of the letter positions, both bounds included; the board
// after them is quoted. TEEKANNU and PÄÄRYNÄ are the give-aways an editor found.
TEST(BonusRules, theGivenLettersTurnBetween15And45PercentOfTheLetters)
{
    struct Case {
        QString answer, letters;
        const char* problem; // nullptr: none
    } cases[] = {
        {u"TEEKANNU"_s, u"KTE"_s, "annetut kirjaimet K, T ja E kääntävät 4/8 kirjainta (50 %), laudalla \"TEEK____\"; "
                                  "niiden pitää kääntää 15–45 % kirjaimista, ettei vastaus näy heti"},
        {u"PÄÄRYNÄ"_s, u"NTÄ"_s, "kääntävät 4/7 kirjainta (57 %), laudalla \"_ÄÄ__NÄ\""},
        {u"UIMAHALLI"_s, u"MHA"_s, nullptr}, // 4/9, just under the bound
        {u"KOALA"_s, u"BCE"_s, "kääntävät 0/5 kirjainta (0 %), laudalla \"_____\"; niiden pitää kääntää 15–45 % "
                               "kirjaimista, jotta lauta auttaa"},
        {u"LUMIUKKO"_s, u"MNU"_s, nullptr},
        {u"KESÄMÖKIN LAITURI"_s, u"BCA"_s, "kääntävät 1/16 kirjainta (6 %), laudalla \"_________ _A_____\""},
        // The bounds are exact: 9 of 20 and 3 of 20 pass, 9 of 19 and 3 of 21 do not.
        {u"BBBAAAAAAIIIIIIIIIII"_s, u"BCA"_s, nullptr},
        {u"BBBAAAAAAIIIIIIIIII"_s, u"BCA"_s, "kääntävät 9/19 kirjainta (47 %)"},
        {u"BCAIIIIIIIIIIIIIIOOU"_s, u"BCA"_s, nullptr},
        {u"BCAIIIIIIIIIIIIIIOOUU"_s, u"BCA"_s, "kääntävät 3/21 kirjainta (14 %)"},
    };
    for (const Case& c : cases) {
        const QString problem = kp::check::shareProblem(given(c.answer, u"AIHE"_s, c.letters));
        if (!c.problem) {
            EXPECT_EQ(problem, QString()) << c.answer.toStdString();
            continue;
        }
        EXPECT_TRUE(problem.startsWith(u"bonustehtävän annetut kirjaimet "_s)) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
    }
}

// The topic may not be a word of the answer nor the end of one: KALA tells half of MIEKKAKALA.
TEST(BonusRules, theTopicIsNoWordOfTheAnswerNorItsLastPart)
{
    struct Case {
        QString topic, answer;
        const char* problem; // nullptr: none
    } cases[] = {
        {u"KALA"_s, u"MIEKKAKALA"_s, "bonustehtävän aihe \"KALA\" on vastauksen sanan \"MIEKKAKALA\" loppuosa"},
        {u"MARJA"_s, u"PIHLAJANMARJA"_s, "bonustehtävän aihe \"MARJA\" on vastauksen sanan \"PIHLAJANMARJA\" loppuosa"},
        {u"PAIKKA"_s, u"KESÄMÖKIN PAIKKA"_s, "bonustehtävän aihe \"PAIKKA\" on vastauksen sana \"PAIKKA\""},
        {u"Sieni"_s, u"KORVASIENI"_s, "bonustehtävän aihe \"Sieni\" on vastauksen sanan \"KORVASIENI\" loppuosa"},
        {u"LUONNON KUKKA"_s, u"RUISKUKKA"_s, "aihe \"LUONNON KUKKA\" on vastauksen sanan \"RUISKUKKA\" loppuosa"},
        {u"KALA"_s, u"KALASTAJA"_s, nullptr},       // a beginning tells less than an end
        {u"RUOKA JA JUOMA"_s, u"OMENAPIIRAKKA"_s, nullptr},
        {u"JA"_s, u"KISSA JA KOIRA"_s, nullptr},    // a word of two letters tells nothing
        {u"MARJA"_s, u"PUOLUKKA"_s, nullptr},
    };
    for (const Case& c : cases) {
        const QString problem = kp::check::topicProblem(given(c.answer, c.topic, u"BCA"_s));
        if (!c.problem)
            EXPECT_EQ(problem, QString()) << c.answer.toStdString();
        else
            EXPECT_TRUE(problem.endsWith(QString::fromUtf8(c.problem))) << problem.toStdString();
    }
}

// One to three words of 7 to 14 letters in all: solved in 30 seconds, but only after thinking.
TEST(BonusRules, theAnswerHasOneToThreeWordsOf7To14Letters)
{
    struct Case {
        QString answer;
        const char* problem; // nullptr: none
    } cases[] = {
        {u"KAURIS"_s, "bonustehtävän vastauksessa on 6 kirjainta, pitää olla 7–14"},
        {u"HILLERI"_s, nullptr},
        {u"KESÄMÖKIN LAITURI"_s, "bonustehtävän vastauksessa on 16 kirjainta, pitää olla 7–14"},
        {u"ISÄ, ÄITI JA LAPSI"_s, "bonustehtävän vastauksessa on 4 sanaa, enintään 3"},
        {u"KUU JA TÄHDET"_s, nullptr},
        {u"LINJA-AUTOASEMA"_s, nullptr}, // the hyphen is no letter
    };
    for (const Case& c : cases) {
        const QString problem = kp::check::sizeProblem(given(c.answer, u"AIHE"_s, u"BCA"_s));
        EXPECT_EQ(problem, c.problem ? QString::fromUtf8(c.problem) : QString()) << c.answer.toStdString();
    }
}

struct TwinCase {
    QString a, b;
    const char* why; // nullptr: not twins
};

std::vector<TwinCase> twinCases()
{
    return {
        {u"MIEKKAKALA"_s, u"HAUKIKALA"_s, "sama pääsana \"KALA\""},
        {u"PIHLAJANMARJA"_s, u"PIHLAJAN MARJAT"_s, "sama pääsana \"MARJA\""},
        {u"MIEKKAKALA"_s, u"KALA"_s, "sama pääsana \"KALA\""},
        {u"PÄÄSIÄISEN MÄMMI JA KERMA"_s, u"MÄMMIÄ JA KERMAA"_s, "samat sanat \"MÄMMI, KERMA\""},
        {u"LAHJAT AVATAAN ILLALLA"_s, u"LAHJAT AVATAAN KUUSEN ALLA"_s, "samat sanat \"LAHJA, AVATA\""},
        {u"KUUSI JA KATAJA"_s, u"KUUSI JA KOIVU"_s, nullptr}, // one word of two is not most
        {u"MÄMMIÄ JA KERMAA"_s, u"MÄMMIÄ, KERMAA, PIHLAJAN MARJAT JA KATAJA"_s, nullptr}, // two of five is not
        {u"JOULUKUUSI"_s, u"JOULUPUKKI"_s, nullptr},
        {u"MIEKKAKALA"_s, u"KALA ON KALLISTA"_s, nullptr}, // a statement has no head word
        {u"ISOÄIDIN VANHA PUINEN KAAPPI"_s, u"KAAPPI"_s, nullptr}, // nor a phrase of four words
        {u"KEMIJOKI VIRTAA"_s, u"KEMIJOKI VIRTASI"_s, "samat sanat \"KEMIJOKI, VIRRATA\""},
    };
}

TEST(NearTwins, headWordsAndMostContentWordsInDictionaryForm)
{
    FakeMorphology morphology;
    for (const TwinCase& c : twinCases()) {
        const QList<kp::check::TwinPair> pairs = kp::check::nearTwins({c.a, u"REVONTULET"_s, c.b}, &morphology);
        if (!c.why) {
            EXPECT_TRUE(pairs.isEmpty()) << c.a.toStdString() << " ~ " << c.b.toStdString();
            continue;
        }
        ASSERT_EQ(pairs.size(), 1) << c.a.toStdString() << " ~ " << c.b.toStdString();
        EXPECT_EQ(pairs[0].later, 2);
        EXPECT_EQ(pairs[0].earlier, 0);
        EXPECT_EQ(pairs[0].why, QString::fromUtf8(c.why));
    }
}

// The same pairs with Voikko's own analysis, where the checker has it.
TEST(NearTwins, voikkoFindsTheHeadWordsAndBaseForms)
{
    kp::check::VoikkoOpening voikko = kp::check::openVoikko();
    if (!voikko.morphology)
        GTEST_SKIP() << voikko.why.toStdString();
    for (const TwinCase& c : twinCases()) {
        if (c.a == u"KEMIJOKI VIRTAA"_s) // a name Voikko may not know
            continue;
        const QList<kp::check::TwinPair> pairs = kp::check::nearTwins({c.a, c.b}, voikko.morphology.get());
        EXPECT_EQ(pairs.isEmpty(), !c.why) << c.a.toStdString() << " ~ " << c.b.toStdString();
        if (c.why && !pairs.isEmpty()) {
            EXPECT_EQ(pairs[0].why, QString::fromUtf8(c.why)) << c.a.toStdString();
        }
    }
    const QList<kp::check::TwinPair> parts =
        kp::check::nearTwins({u"KASSAMYYJÄ"_s, u"LIPUNMYYJÄ"_s, u"ENSI-ILTA"_s, u"ILTA"_s}, voikko.morphology.get());
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].why, u"sama pääsana \"MYYJÄ\""_s);
    EXPECT_EQ(parts[1].why, u"sama pääsana \"ILTA\""_s);
}

// The index of rare words finds exactly the pairs of comparing every answer with every other.
TEST(NearTwins, theIndexFindsExactlyThePairsOfTheWholeComparison)
{
    FakeMorphology morphology;
    const QStringList vocabulary = u"MIEKKAKALA HAUKIKALA KALA MARJAT PIHLAJAN MÄMMIÄ KERMAA LAHJAT AVATAAN JA "
                                   "KUUSI KOIVU KATAJA ILLALLA KEMIJOKI VIRTAA KAAPPI JOULUPUKKI"_s.split(u' ');
    QRandomGenerator random(7);
    QList<QString> answers;
    for (int i = 0; i < 400; ++i) {
        QStringList words;
        for (int n = 1 + int(random.bounded(5)); n > 0; --n)
            words.append(vocabulary[random.bounded(int(vocabulary.size()))]);
        answers.append(words.join(u' '));
    }
    QList<std::tuple<qsizetype, qsizetype, QString>> expected, found;
    for (qsizetype later = 1; later < answers.size(); ++later)
        for (qsizetype earlier = 0; earlier < later; ++earlier) {
            if (answers[later] == answers[earlier])
                continue;
            const QList<kp::check::TwinPair> one = kp::check::nearTwins({answers[earlier], answers[later]}, &morphology);
            if (!one.isEmpty())
                expected.append({later, earlier, one[0].why});
        }
    for (const kp::check::TwinPair& p : kp::check::nearTwins(answers, &morphology))
        found.append({p.later, p.earlier, p.why});
    EXPECT_GT(expected.size(), 1000);
    EXPECT_EQ(found, expected);
}

struct FrameCase {
    QStringList answers;
    QStringList runs; // frames shared by more than three, as "frame: indexes"
};

QStringList runsOf(const QStringList& answers, kp::check::Morphology* morphology)
{
    QStringList runs;
    for (const kp::check::FrameRun& run : kp::check::frameRuns(answers, morphology)) {
        QStringList indexes;
        for (const qsizetype i : run.answers)
            indexes.append(QString::number(i));
        runs.append(run.frame + u": "_s + indexes.join(u' '));
    }
    return runs;
}

// At most three answers of a topic share a frame; the fourth makes a run. A copula or JA needs a
// word on both sides, and a list no verb; a verb counts in its own slot only.
TEST(Frames, aTopicWithMoreThanThreeAnswersOfOneFrameIsARun)
{
    FakeMorphology morphology;
    const FrameCase cases[] = {
        {{u"SAIMAA ON SUURI"_s, u"PÄIJÄNNE ON SYVÄ"_s, u"HAUKI OLI KALA"_s, u"KETTU JA JÄNIS"_s}, {}},
        {{u"SAIMAA ON SUURI"_s, u"PÄIJÄNNE ON SYVÄ"_s, u"KISSA"_s, u"HAUKI OLI KALA"_s, u"JÄRVET OVAT KYLMIÄ"_s},
         {u"X ON Y: 0 1 3 4"_s}},
        {{u"KOTI ON SIELLÄ MISSÄ SYDÄN ON"_s, u"ON JO AIKA"_s, u"HYVÄ ON"_s, u"MAA ON MUSTA"_s}, {}},
        {{u"KETTU JA JÄNIS"_s, u"JA NIIN EDELLEEN"_s, u"KUUSI JA KOIVU"_s, u"SUOLA JA PIPPURI"_s,
          u"PUOLUKKA, MUSTIKKA JA KARPALO"_s},
         {u"X JA Y: 0 2 3 4"_s}},
        // A sentence with JA is no list.
        {{u"KETTU JA JÄNIS"_s, u"ISÄ JA POIKA KALASTAVAT"_s, u"KUUSI JA KOIVU"_s, u"SUOLA JA PIPPURI"_s}, {}},
        {{u"TALVISOTA ALKOI VUONNA 1939"_s, u"VUONNA 1917"_s, u"RAUHA VUONNA 1944"_s, u"OLYMPIALAISET VUONNA 1952"_s},
         {u"… VUONNA NNNN: 0 1 2 3"_s}},
        {{u"KEMIJOKI VIRTAA LAPISSA"_s, u"OULUJOKI VIRTAA OULUUN"_s, u"VUOKSI VIRTASI ENNEN"_s,
          u"TORNIONJOKI VIRTAA RAJALLA"_s, u"KYMIJOKI JA SEN KOSKET"_s},
         {u"\"virrata\" 2. sanana: 0 1 2 3"_s}},
        {{u"KEMIJOKI VIRTAA LAPISSA"_s, u"OULUJOKI VIRTAA OULUUN"_s, u"VIRTAA VUOKSI VIELÄ"_s,
          u"MISSÄ TORNIONJOKI VIRTAA"_s},
         {}},
    };
    for (const FrameCase& c : cases)
        EXPECT_EQ(runsOf(c.answers, &morphology), c.runs) << c.answers.join(u" / "_s).toStdString();
    // One-word answers more than three in a row; a run at the end of the file counts too.
    const QStringList spread{u"KANERVA"_s, u"SUO JA SAMMAL"_s, u"JÄKÄLÄ"_s, u"KATAJA"_s, u"LINJA-AUTO"_s, u"PUOLUKKA"_s,
                             u"MUSTIKKA"_s, u"METSÄN SIIMEKSESSÄ"_s, u"KUUSI"_s, u"MÄNTY"_s, u"KOIVU"_s};
    EXPECT_EQ(kp::check::oneWordRuns(spread), (QList<QList<qsizetype>>{{2, 3, 4, 5, 6}}));
    EXPECT_EQ(kp::check::oneWordRuns(spread + QStringList{u"HAAPA"_s}), (QList<QList<qsizetype>>{{2, 3, 4, 5, 6}, {8, 9, 10, 11}}));
    // Without a morphology the verbs are not known, the other frames are.
    EXPECT_EQ(runsOf(cases[6].answers, nullptr), QStringList());
    EXPECT_EQ(runsOf(cases[1].answers, nullptr), cases[1].runs);
}

QByteArray recordLine(const QString& answer)
{
    QStringList rows = answer.split(u' ');
    while (rows.size() < 4)
        rows.append(QString());
    return kp::encodeWindows1252(kp::assembleRegular({rows[0], rows[1], rows[2], rows[3]}, answer)) + "\r\n";
}

QStringList editorialWarnings(const QString& folder)
{
    FakeMorphology morphology;
    QStringList warnings;
    for (const kp::check::Problem& p : kp::check::checkDataFolder(folder, nullptr, &morphology).warnings)
        warnings.append(kp::check::formatProblem(p));
    return warnings;
}

// Twins are told at the later answer with both places, across files and the bonus file; a pair
// or a head word in "sallitut-parit.txt" with its reason is no longer told, and a line without a
// reason is a problem. A run of frames is told once, at the answer that goes over the limit.
TEST(Checker, nearTwinsAndTemplateRunsAreWarningsAndAllowedPairsNeedAReason)
{
    const CheckFixture fixture;
    fixture.append(u"Tehtavat/Luonto.txt"_s, recordLine(u"PIHLAJAN MARJAT"_s));
    const QString twin =
        kp::assembleBonus({u""_s, u"PIHLAJANMARJA"_s, u""_s, u""_s}, u"PUUN HEDELMÄ"_s, u'P', u'J', u'I',
                          u"PIHLAJANMARJA"_s)
            .value();
    fixture.append(u"Tehtavat/bonus.txt"_s, kp::encodeWindows1252(twin) + "\r\n");
    for (const QString& answer : {u"SUOLA JA PIPPURI"_s, u"HAUKI JA AHVEN"_s, u"KOIRA JA KISSA"_s})
        fixture.append(u"Tehtavat/Eläimet.txt"_s, recordLine(answer));
    for (const QString& answer : {u"KATAJA"_s, u"KANERVA"_s, u"JÄKÄLÄ"_s, u"SAMMAL"_s})
        fixture.append(u"Tehtavat/Luonto.txt"_s, recordLine(answer));
    EXPECT_EQ(editorialWarnings(fixture.folder()),
              (QStringList{
                  u"Tehtavat/bonus.txt:3: vastaus \"PIHLAJANMARJA\" muistuttaa liikaa vastausta "
                  u"Tehtavat/Luonto.txt:4 \"PIHLAJAN MARJAT\": sama pääsana \"MARJA\""_s,
                  u"Tehtavat/Luonto.txt:8: 4 yksisanaista vastausta peräkkäin (rivit 5–8), enintään 3: hajauta ne "
                  u"aiheen sekaan"_s,
                  u"Tehtavat/Eläimet.txt:5: 4 vastausta on samaa kaavaa X JA Y (rivit 2, 3, 4, 5), enintään 3"_s,
              }));

    fixture.write(u"sallitut-parit.txt"_s, "# Kaksi eri asiaa\r\nPihlajan marjat ; PIHLAJANMARJA ; "
                                           "sama marja, mutta toinen on hillon ja toinen linnun\r\n");
    EXPECT_EQ(editorialWarnings(fixture.folder()).filter(u"muistuttaa"_s), QStringList());

    fixture.write(u"sallitut-parit.txt"_s, "-marja ; marjat ovat eri lajeja\r\n");
    EXPECT_EQ(editorialWarnings(fixture.folder()).filter(u"muistuttaa"_s), QStringList());

    fixture.write(u"sallitut-parit.txt"_s, "PIHLAJAN MARJAT ; PIHLAJANMARJA\r\n-MARJA\r\n- ; syy\r\nA ; B ; \r\n");
    std::vector<std::string> problems;
    for (const kp::check::Problem& p : kp::check::checkDataFolder(fixture.folder()).problems)
        problems.push_back(kp::check::formatProblem(p).toStdString());
    const std::string needs = ": rivillä pitää olla kaksi vastausta ja syy tai \"-pääsana\" ja syy, \";\" välissä";
    EXPECT_EQ(problems, (std::vector<std::string>{"sallitut-parit.txt:1" + needs, "sallitut-parit.txt:2" + needs,
                                                  "sallitut-parit.txt:3" + needs, "sallitut-parit.txt:4" + needs}));
}

} // namespace
