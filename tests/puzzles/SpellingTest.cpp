/*
 * Checks the spelling pass of the data-folder checker. SpellCheck splits an answer or topic into
 * words and asks a Speller about each. Here the Speller is either WordListSpeller, which knows
 * only its listed words, or Voikko when it is built in. Words on the allow list are not reported.
 * The folder check reads the allow list from sallitut.txt and reports unknown words as warnings at
 * their file and line, not as problems.
 */
#include "CheckFixture.h"
#include "FolderCheck.h"
#include "Spelling.h"
#include "VoikkoSpeller.h"
#include "puzzles/Records.h"
#include "puzzles/TextFile.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Knows exactly the words it is given, letter case included, as a dictionary would.
class WordListSpeller : public kp::check::Speller {
public:
    explicit WordListSpeller(QStringList words) : words_(std::move(words)) {}
    // Only exact matches count, so each case decides which letter-case forms of a word are known.
    bool knows(const QString& word) override { return words_.contains(word); }

private:
    QStringList words_;
};

struct SpellCase {
    QString text;
    QStringList known;
    QStringList allowed;
    QStringList unknown;
};

TEST(Spelling, wordsAreTriedInLowerCaseCapitalisedAndAsWrittenWholeOrByHyphenatedParts)
{
    // KOIRRA is unknown; only Helsinki, Turku and ja are known, so OULU is reported. EU-MAA passes
    // by its parts and LINJA-AUTO as a whole, while SUOMI-RUOTSI fails on its unknown second part
    // and is reported whole. The digits 1990 and 1999 are not reported, and HUI is reported once
    // although it appears three times. Allowed words match whatever their case, as gagarin, De and
    // JANEIRO show.
    const std::vector<SpellCase> cases{
        {u"KISSA_JA_KOIRRA"_s, {u"kissa"_s, u"ja"_s, u"koira"_s}, {}, {u"KOIRRA"_s}},
        {u"HELSINKI,_TURKU_JA_OULU!"_s, {u"Helsinki"_s, u"Turku"_s, u"ja"_s}, {}, {u"OULU"_s}},
        {u"EU-MAA"_s, {u"EU"_s, u"maa"_s}, {}, {}},
        {u"LINJA-AUTO"_s, {u"linja-auto"_s}, {}, {}},
        {u"SUOMI-RUOTSI"_s, {u"Suomi"_s}, {}, {u"SUOMI-RUOTSI"_s}},
        {u"1990-LUVULLA_VUONNA_1999"_s, {u"luvulla"_s, u"vuonna"_s}, {}, {}},
        {u"HUI_HUI_HUI"_s, {}, {}, {u"HUI"_s}},
        {u"Koti ja arki"_s, {u"koti"_s, u"ja"_s, u"arki"_s}, {}, {}},
        {u"JURI_GAGARIN_JA_TERESKOVA"_s, {u"Juri"_s, u"ja"_s}, {u"gagarin"_s}, {u"TERESKOVA"_s}},
        {u"RIO_DE_JANEIRO"_s, {u"Rio"_s}, {u"De"_s, u"JANEIRO"_s}, {}},
    };
    for (const SpellCase& c : cases) {
        WordListSpeller speller(c.known);
        kp::check::SpellCheck check(speller, c.allowed);
        EXPECT_EQ(check.unknownWords(c.text), c.unknown) << c.text.toStdString();
    }
}

TEST(Spelling, allowListLinesHoldOneWordOrAComment)
{
    // Lines are trimmed; an empty line or one starting with # yields no word.
    EXPECT_EQ(kp::check::allowedWordOf(u"  Gagarin "_s), u"Gagarin"_s);
    EXPECT_EQ(kp::check::allowedWordOf(u"# nimet"_s), QString());
    EXPECT_EQ(kp::check::allowedWordOf(u""_s), QString());
    // A single word has no problem, but a space makes the line refused with a message.
    EXPECT_EQ(kp::check::allowedWordProblem(u"Gagarin"_s), QString());
    EXPECT_EQ(kp::check::allowedWordProblem(u"Buenos Aires"_s),
              u"sallittu sana \"Buenos Aires\" ei ole yksi sana (yksi sana riville)"_s);
}

// Formats findings as strings so that failing expectations print readable lines.
std::vector<std::string> printed(const QList<kp::check::Problem>& findings)
{
    std::vector<std::string> lines;
    for (const kp::check::Problem& finding : findings)
        lines.push_back(kp::check::formatProblem(finding).toStdString());
    return lines;
}

std::vector<std::string> warningsIn(const QString& folder, kp::check::Speller* speller)
{
    return printed(kp::check::checkDataFolder(folder, speller).warnings);
}

// Encodes one line as Windows-1252 and ends it with CRLF.
QByteArray line(const QString& text)
{
    return kp::encodeWindows1252(text) + "\r\n";
}

// The words of the sound fixture, so that only what a case plants is unknown.
const QStringList FixtureWords{u"luonto"_s,   u"eläimet"_s,  u"revontulet"_s, u"kuusi"_s,   u"ja"_s,
                               u"koivu"_s,    u"puolukka"_s, u"mustikka"_s,   u"karpalo"_s, u"ilves"_s,
                               u"kettu"_s,    u"jänis"_s,    u"hilleri"_s,     u"eläin"_s,   u"omenapiirakka"_s,
                               u"ruoka"_s,    u"juoma"_s};

TEST(Spelling, theFolderCheckWarnsOfUnknownWordsInAnswersAndTopicsButNotOfAllowedOnes)
{
    const CheckFixture fixture;
    fixture.append(u"Aiheet.txt"_s, line(u"Kassvit"_s));
    const QString kataja = kp::assembleRegular({u""_s, u"KATAJA"_s, u""_s, u""_s}, u"KATAJA"_s);
    fixture.write(u"Tehtavat/Kassvit.txt"_s, line(kataja));
    fixture.append(u"Tehtavat/bonus.txt"_s,
                   line(kp::assembleBonus({u""_s, u"TIKKA"_s, u""_s, u""_s}, u"LINTTU"_s, u'T', u'R', u'E', u"TIKKA"_s)
                            .value()));
    fixture.write(u"sallitut.txt"_s, line(u"# harvinaiset"_s) + line(u"Tikka"_s));
    WordListSpeller speller(FixtureWords);
    const kp::check::CheckReport report = kp::check::checkDataFolder(fixture.folder(), &speller);
    std::vector<std::string> spelling = printed(report.warnings);
    // Only unknown-word warnings are kept, so no other kind of warning affects the comparison.
    std::erase_if(spelling, [](const std::string& w) { return w.find("tuntematon sana") == std::string::npos; });
    EXPECT_EQ(spelling,
              (std::vector<std::string>{"Aiheet.txt:3: tuntematon sana \"Kassvit\"",
                                        "Tehtavat/Kassvit.txt:1: tuntematon sana \"KATAJA\"",
                                        "Tehtavat/bonus.txt:3: tuntematon sana \"LINTTU\""}));
    // Unknown words are only warnings; none of them makes a problem.
    EXPECT_TRUE(report.problems.isEmpty());
}

TEST(Spelling, voikkoCatchesAPlantedMisspellingButNotAnAllowedName)
{
    if (!kp::check::voikkoBuiltIn())
        GTEST_SKIP() << "kiepura-check on käännetty ilman Voikkoa";
    const kp::check::VoikkoOpening voikko = kp::check::openVoikko();
    ASSERT_TRUE(voikko.speller) << voikko.why.toStdString();
    const CheckFixture fixture;
    // The fixture's own folder must give Voikko no warnings at all, so any later warning comes
    // only from what is appended.
    EXPECT_EQ(warningsIn(fixture.folder(), voikko.speller.get()), std::vector<std::string>());

    const auto regular = [](const QString& row1, const QString& row2, const QString& answer) {
        return line(kp::assembleRegular({u""_s, row1, row2, u""_s}, answer));
    };
    fixture.append(u"Tehtavat/Luonto.txt"_s, regular(u"JURI GAGARIN"_s, u""_s, u"JURI GAGARIN"_s) +
                                                 regular(u"HELSINGIN"_s, u"TORILLA"_s, u"HELSINGIN TORILLA"_s) +
                                                 regular(u"MUSITKKA"_s, u""_s, u"MUSITKKA"_s));
    fixture.write(u"sallitut.txt"_s, line(u"gagarin"_s));
    EXPECT_EQ(warningsIn(fixture.folder(), voikko.speller.get()),
              std::vector<std::string>{"Tehtavat/Luonto.txt:6: tuntematon sana \"MUSITKKA\""});
}

} // namespace
