/*
 * Runs the puzzle folder checker on copies of the good fixture folder that are broken one way at a
 * time, and compares the problem lines it prints. Most cases append one record to a puzzle file,
 * built with assembleRegular or assembleBonus and then damaged. Each is then expected to give
 * exactly one problem at a known file, line and position. Further tests check single bytes, single
 * records, the bonus warning about answers that give themselves away, the counts in the summary,
 * and files that are special, too large or in UTF-8.
 */
#include "CheckFixture.h"
#include "FolderCheck.h"
#include "LineRules.h"
#include "puzzles/RecordRules.h"
#include "puzzles/Records.h"
#include "support/Fifo.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Gives the problems as the strings formatProblem prints, so a failing comparison shows readable
// lines.
std::vector<std::string> problemsIn(const QString& folder)
{
    std::vector<std::string> lines;
    for (const kp::check::Problem& p : kp::check::checkDataFolder(folder).problems)
        lines.push_back(kp::check::formatProblem(p).toStdString());
    return lines;
}

QString regular(const std::array<QString, 4>& rows, const QString& answer)
{
    return kp::assembleRegular(rows, answer);
}

// letters[0] and letters[1] are the two given consonants and letters[2] is the given vowel. When
// assembleBonus gives no record, value_or yields an empty string.
QString bonus(const std::array<QString, 4>& rows, const QString& topic, const QString& letters,
              const QString& answer)
{
    return kp::assembleBonus(rows, topic, letters[0], letters[1], letters[2], answer).value_or(QString());
}

// The record with `text` written over it from `position` on.
QString with(QString record, qsizetype position, const QString& text)
{
    return record.replace(position, text.size(), text);
}

// Latin-1 bytes plus a chosen ending. Passing "\n", "\r" or "" gives the broken line ends that the
// cases need.
QByteArray line(const QString& text, const char* end = "\r\n")
{
    return text.toLatin1() + end;
}

// Inserting a byte moves every later byte one place on. Placed at 55, the byte lands three
// characters into a regular answer that starts at 52.
QByteArray inserted(QByteArray bytes, qsizetype position, char byte)
{
    return bytes.insert(position, byte);
}

// A whole empty row of 13 gaps. Four rows of 13 make the 52-character board that comes before the
// answer in every record.
const QString Gap13(13, u'_');
// KANERVA is centred in row 2 with 3 gaps each side, at positions 16..22. Its answer fills 52..58,
// so the record is 59 characters long.
const QString Kanerva = regular({u""_s, u"KANERVA"_s, u""_s, u""_s}, u"KANERVA"_s);
const QString Kataja = regular({u""_s, u"KUUSI JA"_s, u"KATAJA"_s, u""_s}, u"KUUSI JA KATAJA"_s);
// In a bonus record position 52 holds "_" and the topic starts at 53. The given consonant,
// consonant and vowel sit at 70, 71 and 72, and the answer starts at 73. HIRVI therefore fills
// 73..77.
const QString Hirvi = bonus({u""_s, u"HIRVI"_s, u""_s, u""_s}, u"ELÄIN"_s, u"HRI"_s, u"HIRVI"_s);
const std::array<QString, 4> FullRows{u"KIVIRAUNIOITA"_s, u"JÄKÄLÄKALLIOT"_s, u"SAMMALMÄTTÄÄT"_s,
                                      u"KUUSENKÄPYJÄÄ"_s};
// 4 × 13 letters plus 3 gaps make 55 characters. That is 52 + 55 = 107 for a regular record
// against the limit of 104, and 73 + 55 = 128 for a bonus record against 125.
const QString FullAnswer = u"KIVIRAUNIOITA JÄKÄLÄKALLIOT SAMMALMÄTTÄÄT KUUSENKÄPYJÄÄ"_s;

const QString Aiheet = u"Aiheet.txt"_s;
const QString Luonto = u"Tehtavat/Luonto.txt"_s;
const QString Bonus = u"Tehtavat/bonus.txt"_s;
const QString Kasvit = u"Tehtavat/Kasvit.txt"_s;
const QString Rules = u"säännöt.txt"_s;

// One change to the copied folder. bytes is ignored by Remove, and an empty Write leaves an empty
// file.
struct Edit {
    enum Kind { Append, Write, Remove } kind;
    QString file;
    QByteArray bytes;
};

// The problems a broken folder gives, as printed: mostly one.
struct Expected : std::vector<std::string> {
    // The implicit conversions let a case give one problem as a bare string and several as a
    // braced list.
    Expected(const char* one) : std::vector<std::string>{one} {}
    Expected(std::initializer_list<std::string> many) : std::vector<std::string>(many) {}
};

struct BrokenCase {
    const char* name;
    std::vector<Edit> edits;
    Expected expected;
};

Edit appendTo(const QString& file, const QByteArray& bytes)
{
    return {Edit::Append, file, bytes};
}

// Each case's name also names its test, so the names must be unique identifiers.
std::vector<BrokenCase> brokenCases()
{
    const Edit toLuonto = appendTo(Luonto, line(Kanerva));
    return {
        {"undefinedByte", {appendTo(Luonto, inserted(line(Kanerva), 55, '\x81'))},
         "Tehtavat/Luonto.txt:4: tavu 0x81 kohdassa 55 ei ole Windows-1252-merkki"},
        {"controlCharacter", {appendTo(Luonto, inserted(line(Kanerva), 55, '\t'))},
         "Tehtavat/Luonto.txt:4: ohjausmerkki 0x09 kohdassa 55"},
        {"loneLf", {appendTo(Luonto, line(Kanerva, "\n"))},
         "Tehtavat/Luonto.txt:4: rivi päättyy pelkkään LF-merkkiin (pitää olla CR LF)"},
        {"loneCr", {appendTo(Luonto, line(Kanerva, "\r"))},
         "Tehtavat/Luonto.txt:4: rivi päättyy pelkkään CR-merkkiin (pitää olla CR LF)"},
        {"noFinalBreak", {appendTo(Luonto, line(Kanerva, ""))},
         "Tehtavat/Luonto.txt:4: viimeiseltä riviltä puuttuu rivinvaihto CR LF"},
        {"regularTooShort", {appendTo(Luonto, line(Kanerva.left(52)))},
         "Tehtavat/Luonto.txt:4: tietue on liian lyhyt: 52 merkkiä, vähintään 53"},
        {"regularAnswerTooLong", {appendTo(Luonto, line(regular(FullRows, FullAnswer)))},
         "Tehtavat/Luonto.txt:4: tietue on liian pitkä: 107 merkkiä, enintään 104 (vastaus on yli 52 merkkiä)"},
        {"lowerCase", {appendTo(Luonto, line(regular({u""_s, u"KANERVä"_s, u""_s, u""_s}, u"KANERVä"_s)))},
         "Tehtavat/Luonto.txt:4: pieni kirjain \"ä\" kohdassa 22"},
        {"foreignSmallLetter", {appendTo(Luonto, line(regular({u""_s, u"KANERVü"_s, u""_s, u""_s}, u"KANERVü"_s)))},
         "Tehtavat/Luonto.txt:4: pieni kirjain \"ü\" kohdassa 22"},
        {"answerEndsInGap", {appendTo(Luonto, line(Kanerva + u"_"_s))},
         "Tehtavat/Luonto.txt:4: vastaus päättyy väliin \"_\" kohdassa 59"},
        {"answerStartsWithGap", {appendTo(Luonto, line(Kanerva.left(52) + u"_KANERVA"_s))},
         "Tehtavat/Luonto.txt:4: vastaus alkaa välillä \"_\" kohdassa 52"},
        {"answerWithDoubleGap", {appendTo(Luonto, line(Kataja.left(52) + u"KUUSI__JA_KATAJA"_s))},
         "Tehtavat/Luonto.txt:4: vastauksessa on kaksi väliä \"_\" peräkkäin kohdassa 57"},
        {"answerWithoutLetters",
         {appendTo(Luonto, line(regular({u""_s, u"1999 - 2001"_s, u""_s, u""_s}, u"1999 - 2001"_s)))},
         "Tehtavat/Luonto.txt:4: vastauksessa ei ole yhtään kirjainta: \"1999 - 2001\""},
        {"bonusAnswerEndsInGap", {appendTo(Bonus, line(Hirvi + u"_"_s))},
         "Tehtavat/bonus.txt:3: vastaus päättyy väliin \"_\" kohdassa 78"},
        {"bonusAnswerWithDoubleGap",
         {appendTo(Bonus, line(bonus({u""_s, u"HIRVI JA"_s, u"PEURA"_s, u""_s}, u"ELÄIN"_s, u"HRI"_s,
                                     u"HIRVI JA PEURA"_s).replace(u"HIRVI_JA_PEURA"_s, u"HIRVI_JA__PEURA"_s)))},
         "Tehtavat/bonus.txt:3: vastauksessa on kaksi väliä \"_\" peräkkäin kohdassa 81"},
        {"bonusAnswerWithoutLetters",
         {appendTo(Bonus, line(bonus({u""_s, u"2001"_s, u""_s, u""_s}, u"VUOSI"_s, u"VSU"_s, u"2001"_s)))},
         "Tehtavat/bonus.txt:3: vastauksessa ei ole yhtään kirjainta: \"2001\""},
        {"noBreakSpace",
         {appendTo(Luonto, line(regular({u""_s, u"KUUSI\u00A0JA"_s, u"KATAJA"_s, u""_s}, u"KUUSI\u00A0JA KATAJA"_s)))},
         "Tehtavat/Luonto.txt:4: merkki U+00A0 kohdassa 21 ei näy laudalla"},
        {"softHyphen", {appendTo(Luonto, line(regular({u""_s, u"KANER\u00ADVA"_s, u""_s, u""_s}, u"KANER\u00ADVA"_s)))},
         "Tehtavat/Luonto.txt:4: merkki U+00AD kohdassa 21 ei näy laudalla"},
        {"spaceInAnswer", {appendTo(Luonto, line(with(Kataja, 57, u" "_s)))},
         "Tehtavat/Luonto.txt:4: välilyönti kohdassa 57 (väli kirjoitetaan \"_\")"},
        {"boardLettersDiffer", {appendTo(Luonto, line(regular({u""_s, u"KANERVA"_s, u""_s, u""_s}, u"KANERVO"_s)))},
         "Tehtavat/Luonto.txt:4: laudan merkit \"KANERVA\" eivät ole vastauksen merkit \"KANERVO\""},
        {"rowNotCentred", {appendTo(Luonto, line(with(Kanerva, 13, u"__KANERVA____"_s)))},
         "Tehtavat/Luonto.txt:4: rivi 2 ei ole keskitetty: \"__KANERVA____\", pitäisi olla \"___KANERVA___\""},
        {"wordSplitAcrossRows",
         {appendTo(Luonto, line(regular({u""_s, u"KUUSI JA KAT"_s, u"AJA"_s, u""_s}, u"KUUSI JA KATAJA"_s)))},
         "Tehtavat/Luonto.txt:4: sana \"KATAJA\" on jaettu riveille 2 ja 3, vaikka se mahtuu yhdelle riville"},
        {"wordOf13SplitAcrossRows",
         {appendTo(Luonto, line(regular({u""_s, u"KUUSEN"_s, u"KORISTE"_s, u""_s}, u"KUUSENKORISTE"_s)))},
         "Tehtavat/Luonto.txt:4: sana \"KUUSENKORISTE\" on jaettu riveille 2 ja 3, vaikka se mahtuu yhdelle riville"},
        {"longWordOverAnEmptyRow",
         {appendTo(Luonto, line(regular({u"ITSENÄISYYS"_s, u""_s, u"PÄIVÄ"_s, u""_s}, u"ITSENÄISYYSPÄIVÄ"_s)))},
         "Tehtavat/Luonto.txt:4: sana \"ITSENÄISYYSPÄIVÄ\" ei jatku rivin 1 lopusta rivin 2 alkuun"},
        {"longWordCutInsideARow",
         {appendTo(Luonto, line(regular({u""_s, u"ITSENÄ ISYYS"_s, u"PÄIVÄ"_s, u""_s}, u"ITSENÄISYYSPÄIVÄ"_s)))},
         "Tehtavat/Luonto.txt:4: sana \"ITSENÄISYYSPÄIVÄ\" on katkaistu rivillä 2"},
        {"wordCutInsideARow",
         {appendTo(Luonto, line(regular({u""_s, u"KUUSI JA"_s, u"KAT AJA"_s, u""_s}, u"KUUSI JA KATAJA"_s)))},
         "Tehtavat/Luonto.txt:4: sana \"KATAJA\" on katkaistu rivillä 3"},
        {"wordsRunTogether",
         {appendTo(Luonto, line(regular({u""_s, u"KUUSIJA"_s, u"KATAJA"_s, u""_s}, u"KUUSI JA KATAJA"_s)))},
         "Tehtavat/Luonto.txt:4: rivin 2 sana \"KUUSIJA\" ei ole vastauksen sana"},
        {"duplicateInOneFile", {toLuonto, toLuonto},
         "Tehtavat/Luonto.txt:5: vastaus \"KANERVA\" on jo kohdassa Tehtavat/Luonto.txt:4"},
        {"bonusTooShort", {appendTo(Bonus, line(Hirvi.left(73)))},
         "Tehtavat/bonus.txt:3: tietue on liian lyhyt: 73 merkkiä, vähintään 74"},
        {"bonusAnswerTooLong", {appendTo(Bonus, line(bonus(FullRows, u"LUONTO"_s, u"KLA"_s, FullAnswer)))},
         "Tehtavat/bonus.txt:3: tietue on liian pitkä: 128 merkkiä, enintään 125 (vastaus on yli 52 merkkiä)"},
        {"bonusWithoutSeparator", {appendTo(Bonus, line(with(Hirvi, 52, u"X"_s)))},
         "Tehtavat/bonus.txt:3: kohdassa 52 pitää olla \"_\" ennen bonusaihetta"},
        {"bonusWithoutTopic", {appendTo(Bonus, line(with(Hirvi, 53, u"_____"_s)))},
         "Tehtavat/bonus.txt:3: bonusaihe puuttuu kohdasta 53"},
        {"bonusTopicOf17",
         {appendTo(Bonus, line(Hirvi.left(53) + u"METSÄN ELÄIMISTÖÄ"_s + Hirvi.mid(70)))},
         "Tehtavat/bonus.txt:3: bonusaihe on yli 16 merkkiä: \"METSÄN ELÄIMISTÖÄ\""},
        {"bonusTopicLowerCase", {appendTo(Bonus, line(with(Hirvi, 53, u"eläin"_s)))},
         "Tehtavat/bonus.txt:3: pieni kirjain \"e\" kohdassa 53"},
        {"bonusPaddingBroken", {appendTo(Bonus, line(with(Hirvi, 65, u"X"_s)))},
         "Tehtavat/bonus.txt:3: kohdissa 58..69 pitää olla \"_\", kohdassa 65 on \"X\""},
        {"bonusVowelAsConsonant", {appendTo(Bonus, line(with(Hirvi, 70, u"A"_s)))},
         "Tehtavat/bonus.txt:3: annettu kirjain \"A\" kohdassa 70 ei ole konsonantti"},
        {"bonusSameConsonants", {appendTo(Bonus, line(with(Hirvi, 71, u"H"_s)))},
         "Tehtavat/bonus.txt:3: annetut konsonantit ovat samat (\"H\")"},
        {"bonusConsonantAsVowel", {appendTo(Bonus, line(with(Hirvi, 72, u"K"_s)))},
         "Tehtavat/bonus.txt:3: annettu kirjain \"K\" kohdassa 72 ei ole vokaali"},
        {"bonusEveryGivenLetterWrong",
         {appendTo(Bonus, line(with(Hirvi, 70, u"AEK"_s)))},
         {"Tehtavat/bonus.txt:3: annettu kirjain \"A\" kohdassa 70 ei ole konsonantti",
          "Tehtavat/bonus.txt:3: annettu kirjain \"E\" kohdassa 71 ei ole konsonantti",
          "Tehtavat/bonus.txt:3: annettu kirjain \"K\" kohdassa 72 ei ole vokaali"}},
        {"bonusSameConsonantsAndNoVowel", {appendTo(Bonus, line(with(Hirvi, 70, u"HHR"_s)))},
         {"Tehtavat/bonus.txt:3: annetut konsonantit ovat samat (\"H\")",
          "Tehtavat/bonus.txt:3: annettu kirjain \"R\" kohdassa 72 ei ole vokaali"}},
        {"duplicateAcrossFiles",
         {appendTo(Bonus,
                   line(bonus({u""_s, u"REVONTULET"_s, u""_s, u""_s}, u"TAIVAS"_s, u"VTE"_s, u"REVONTULET"_s)))},
         "Tehtavat/bonus.txt:3: vastaus \"REVONTULET\" on jo kohdassa Tehtavat/Luonto.txt:1"},
        {"topicOver17",
         {appendTo(Aiheet, line(u"Kasvit ja puut metsässä"_s)),
          {Edit::Write, u"Tehtavat/Kasvit ja puut metsässä.txt"_s, line(Kanerva)}},
         "Aiheet.txt:3: aihe \"Kasvit ja puut metsässä\" on yli 17 merkkiä"},
        {"topicLeavesTheFolder", {appendTo(Aiheet, line(u"../Salaisuus"_s))},
         "Aiheet.txt:3: Aihetta \"../Salaisuus\" ei voi avata: tiedostonimessä \"Tehtavat/../Salaisuus.txt\" on kauttaviiva."},
        {"topicWithADrive", {appendTo(Aiheet, line(u"C:Luonto"_s))},
         "Aiheet.txt:3: Aihetta \"C:Luonto\" ei voi avata: tiedostonimessä \"Tehtavat/C:Luonto.txt\" on kaksoispiste, joka "
         "voisi viitata levyasemaan."},
        {"emptyTopic", {appendTo(Aiheet, line(u""_s))},
         "Aiheet.txt:3: Tyhjää aihetta ei voi avata: tiedostonimestä \"Tehtavat/.txt\" puuttuu aiheen nimi."},
        {"bonusAsTopic", {appendTo(Aiheet, line(u"bonus"_s))},
         "Aiheet.txt:3: Aihetta \"bonus\" ei voi käyttää: tiedosto \"Tehtavat/bonus.txt\" on varattu bonustehtäville."},
        {"topicListedTwice", {appendTo(Aiheet, line(u"Luonto"_s))}, "Aiheet.txt:3: aihe \"Luonto\" on jo rivillä 1"},
        {"topicFileMissing", {appendTo(Aiheet, line(u"Kasvit"_s))},
         "Aiheet.txt:3: tiedostoa \"Tehtavat/Kasvit.txt\" ei voi lukea: tiedostoa ei ole"},
        {"topicFileEmpty", {appendTo(Aiheet, line(u"Kasvit"_s)), {Edit::Write, Kasvit, {}}},
         "Tehtavat/Kasvit.txt:1: tiedosto on tyhjä"},
        {"topicFileUnlisted", {{Edit::Write, Kasvit, line(Kanerva)}},
         "Tehtavat/Kasvit.txt:1: aihetta \"Kasvit\" ei ole tiedostossa Aiheet.txt"},
        {"topicListMissing", {{Edit::Remove, Aiheet, {}}},
         "Aiheet.txt:1: tiedostoa \"Aiheet.txt\" ei voi lukea: tiedostoa ei ole"},
        {"bonusFileMissing", {{Edit::Remove, Bonus, {}}},
         "Tehtavat/bonus.txt:1: tiedostoa \"Tehtavat/bonus.txt\" ei voi lukea: tiedostoa ei ole"},
        {"allowListLineOfTwoWords", {{Edit::Write, u"sallitut.txt"_s, line(u"# nimet"_s) + line(u"Buenos Aires"_s)}},
         "sallitut.txt:2: sallittu sana \"Buenos Aires\" ei ole yksi sana (yksi sana riville)"},
        {"allowListLineEndingInLf", {{Edit::Write, u"sallitut.txt"_s, line(u"Gagarin"_s, "\n")}},
         "sallitut.txt:1: rivi päättyy pelkkään LF-merkkiin (pitää olla CR LF)"},
        {"rulesTextMissing", {{Edit::Remove, Rules, {}}},
         "säännöt.txt:1: tiedostoa \"säännöt.txt\" ei voi lukea: tiedostoa ei ole"},
        {"rulesTextEmpty", {{Edit::Write, Rules, {}}}, "säännöt.txt:1: tiedosto on tyhjä"},
        {"rulesTextUndefinedByte", {appendTo(Rules, "Onnea!\r\nHyv\xe4\x90\xe4 peli\xe4!\r\n")},
         "säännöt.txt:5: tavu 0x90 kohdassa 4 ei ole Windows-1252-merkki"},
        {"rulesTextInUtf8", {{Edit::Write, Rules, u"SÄÄNNÖT\r\n"_s.toUtf8()}},
         "säännöt.txt:1: teksti on UTF-8-muodossa, pitää olla Windows-1252"},
    };
}

// gtest calls this to print a parameter, so a failure names the case instead of dumping its bytes.
void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenFolder : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFolder, givesExactlyItsProblems)
{
    // Every run starts from a fresh copy of the good folder, so the edits of one case never reach
    // another.
    const CheckFixture fixture;
    for (const Edit& edit : GetParam().edits) {
        switch (edit.kind) {
        case Edit::Append:
            fixture.append(edit.file, edit.bytes);
            break;
        case Edit::Write:
            fixture.write(edit.file, edit.bytes);
            break;
        case Edit::Remove:
            fixture.remove(edit.file);
            break;
        }
    }
    // The cast compares Expected as the plain vector that problemsIn returns.
    EXPECT_EQ(problemsIn(fixture.folder()), static_cast<const std::vector<std::string>&>(GetParam().expected));
}

// The fourth argument names each instance after its case, so a failure reads as
// Checker/BrokenFolder.givesExactlyItsProblems/<name>.
INSTANTIATE_TEST_SUITE_P(Checker, BrokenFolder, ::testing::ValuesIn(brokenCases()),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LineBytes, undefinedBytesAndControlCharactersAreNoTextButOtherBytesAre)
{
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are the five bytes that Windows-1252 leaves undefined. The
    // rest are control characters, including tab and DEL.
    for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D', '\x00', '\x09', '\x1F', '\x7F'}) {
        const kp::RawLine raw{QByteArray("AB") + byte, kp::LineEnd::CrLf};
        EXPECT_FALSE(kp::check::bytesProblem(raw).isEmpty()) << static_cast<int>(static_cast<uchar>(byte));
    }
    // The accepted bytes cover the edges of the ranges refused above: 0x80, 0x8E and 0x9F lie
    // between the undefined bytes, and 0xA0 and 0xFF are the top of Latin-1.
    for (const char byte : {'\x20', 'Z', '_', '\x80', '\x8E', '\x9F', '\xA0', '\xC4', '\xFF'}) {
        const kp::RawLine raw{QByteArray("AB") + byte, kp::LineEnd::CrLf};
        EXPECT_TRUE(kp::check::bytesProblem(raw).isEmpty()) << static_cast<int>(static_cast<uchar>(byte));
    }
}

TEST(RecordCharacters, everyPrintableCharacterThatIsNoLetterShowsOnTheBoard)
{
    for (const QString& shown : {u"'"_s, u"/"_s, u"("_s, u")"_s, u"\""_s, u"&"_s, u";"_s, u"#"_s, u"\u20AC"_s,
                                 u"\u2026"_s, u"\u2013"_s, u"\u201D"_s, u"\u00AB"_s, u"\u00A7"_s, u"\u00B0"_s,
                                 u"\u00BD"_s, u"\u00D7"_s}) {
        // Each mark follows KISSA in both row and answer, so only the mark itself could cause a
        // problem.
        const QString text = u"KISSA"_s + shown;
        const QString record = regular({u""_s, text, u""_s, u""_s}, text);
        EXPECT_EQ(kp::check::checkRecord(record, kp::check::RecordKind::Regular), QStringList())
            << shown.toStdString();
    }
}

// A word longer than a row can stand nowhere whole: it goes on from the end of one row to the
// start of the next, at a joint of the compound or where the row is full. The capitals of other
// languages that Windows-1252 holds show from the start, like punctuation.
TEST(RecordRules, longCompoundsAndForeignCapitalsAreSound)
{
    struct Case {
        std::array<QString, 4> rows;
        QString answer;
    } cases[] = {
        {{u""_s, u"ITSENÄISYYS"_s, u"PÄIVÄ"_s, u""_s}, u"ITSENÄISYYSPÄIVÄ"_s},
        {{u"KAUNIS"_s, u"ITSENÄISYYS"_s, u"PÄIVÄN JUHLA"_s, u""_s}, u"KAUNIS ITSENÄISYYSPÄIVÄN JUHLA"_s},
        {{u""_s, u"JOULUKUUSENKO"_s, u"RISTEET"_s, u""_s}, u"JOULUKUUSENKORISTEET"_s},
        {{u""_s, u"MÜNCHEN"_s, u""_s, u""_s}, u"MÜNCHEN"_s},
        {{u""_s, u"CAFÉ AU LAIT"_s, u""_s, u""_s}, u"CAFÉ AU LAIT"_s},
    };
    // An empty list from checkRecord means the record is sound.
    for (const Case& c : cases) {
        EXPECT_EQ(kp::check::checkRecord(regular(c.rows, c.answer), kp::check::RecordKind::Regular), QStringList())
            << c.answer.toStdString();
    }
}

// The player is given two consonants and a vowel and picks one of each more: at least three
// different letters must still be hidden, or the board gives the answer away. A given letter
// that is not in the answer hides nothing, and a foreign capital is no letter to find.
TEST(Checker, aBonusPuzzleThatGivesItselfAwayIsAWarning)
{
    struct Case {
        QString answer, letters;
        const char* warning; // nullptr: none
    } cases[] = {
        {u"LAAMA"_s, u"MLA"_s, "kun M, L ja A on annettu, siitä ei jää yhtään kirjainta arvattavaksi"},
        {u"KOALA"_s, u"KLA"_s, "kun K, L ja A on annettu, siitä jää arvattavaksi vain yksi kirjain"},
        {u"HIRVI"_s, u"HRA"_s, "kun H, R ja A on annettu, siitä jää arvattavaksi vain 2 eri kirjainta"},
        {u"MÜNCHEN"_s, u"MNE"_s, "kun M, N ja E on annettu, siitä jää arvattavaksi vain 2 eri kirjainta"},
        {u"KOALA"_s, u"NKE"_s, nullptr},
        {u"HIRVI"_s, u"BCA"_s, nullptr},
    };
    for (const Case& c : cases) {
        const CheckFixture fixture;
        fixture.append(Bonus, line(bonus({u""_s, c.answer, u""_s, u""_s}, u"ELÄIN"_s, c.letters, c.answer)));
        const kp::check::CheckReport report = kp::check::checkDataFolder(fixture.folder());
        EXPECT_TRUE(report.problems.isEmpty()) << c.answer.toStdString();
        QStringList warnings;
        for (const kp::check::Problem& p : report.warnings) {
            // Only this kind of warning is collected, so other warnings about the record do not
            // change the count.
            if (p.message.startsWith(u"bonustehtävä paljastaa vastauksensa"_s))
                warnings.append(kp::check::formatProblem(p));
        }
        if (!c.warning) {
            EXPECT_EQ(warnings, QStringList()) << c.answer.toStdString();
            continue;
        }
        // The warning must carry the record's place, the case's own wording, and the closing rule
        // of at least three letters.
        ASSERT_EQ(warnings.size(), 1) << c.answer.toStdString();
        EXPECT_TRUE(warnings[0].startsWith(u"Tehtavat/bonus.txt:3: bonustehtävä paljastaa vastauksensa: "_s))
            << warnings[0].toStdString();
        EXPECT_TRUE(warnings[0].contains(QString::fromUtf8(c.warning))) << warnings[0].toStdString();
        EXPECT_TRUE(warnings[0].endsWith(u"vaikka niitä pitää jäädä vähintään 3"_s)) << warnings[0].toStdString();
    }
}

TEST(Checker, soundFolderHasNoProblemsAndCountsItsPuzzles)
{
    // The counts come from the good folder: 2 topics, 5 regular records spread over the topic
    // files, and 2 bonus records.
    const kp::check::CheckReport report = kp::check::checkDataFolder(goodFixture());
    EXPECT_TRUE(report.problems.isEmpty());
    EXPECT_EQ(report.topics, 2);
    EXPECT_EQ(report.regular, 5);
    EXPECT_EQ(report.bonus, 2);
    EXPECT_TRUE(report.warnings.isEmpty());
    EXPECT_EQ(kp::check::formatSummary(report),
              u"Aiheita 2, tavallisia tehtäviä 5, bonustehtäviä 2, ongelmia 0, varoituksia 0."_s);
}

TEST(Checker, recordsThatAreTooShortAreNotCounted)
{
    const CheckFixture fixture;
    // A 52-character regular record and a 73-character bonus record are one short of their
    // minimums. Each gives a problem, but neither is counted.
    fixture.append(Luonto, line(Kanerva.left(52)));
    fixture.append(Bonus, line(Hirvi.left(73)));
    const kp::check::CheckReport report = kp::check::checkDataFolder(fixture.folder());
    EXPECT_EQ(report.regular, 5);
    EXPECT_EQ(report.bonus, 2);
    EXPECT_EQ(report.problems.size(), 2);
}

TEST(Checker, everyBrokenLineIsReportedInFileOrder)
{
    const CheckFixture fixture;
    // The row is shifted and KANERVA becomes KANERVO in both the row and the answer. The only
    // problem left on that line is therefore centring, reported after the lone LF of the line
    // before.
    const QString shifted = with(Kanerva, 13, u"__KANERVA____"_s).replace(u"KANERVA"_s, u"KANERVO"_s);
    fixture.append(Luonto, line(Kanerva, "\n") + line(shifted));
    EXPECT_EQ(problemsIn(fixture.folder()),
              (std::vector<std::string>{
                  "Tehtavat/Luonto.txt:4: rivi päättyy pelkkään LF-merkkiin (pitää olla CR LF)",
                  "Tehtavat/Luonto.txt:5: rivi 2 ei ole keskitetty: \"__KANERVO____\", "
                  "pitäisi olla \"___KANERVO___\"",
              }));
}

} // namespace

// A FIFO or a file far too large in place of a puzzle file is refused at once; a topic list saved as UTF-8 is named as
// such, and the topics it lists are still checked.
TEST(Checker, aSpecialFileIsRefusedAndAUtf8TopicListIsNamed)
{
    // The FIFO takes the place of Luonto.txt, and the checker must refuse it without waiting on it
    // for bytes.
    const CheckFixture fifoFolder;
    fifoFolder.remove(u"Tehtavat/Luonto.txt"_s);
    const kp::test::Fifo fifo(fifoFolder.folder() + u"/Tehtavat/Luonto.txt"_s);
    ASSERT_TRUE(fifo.made());
    EXPECT_EQ(problemsIn(fifoFolder.folder()),
              std::vector<std::string>{
                  "Aiheet.txt:1: tiedostoa \"Tehtavat/Luonto.txt\" ei voi lukea: se ei ole tavallinen tiedosto"});

    // A file too large for the game to read is refused by the checker as well.
    const CheckFixture huge;
    // Resizing the file to 2 MB of zero bytes passes the 1 MB limit. The size is refused before
    // any content is read.
    QFile big(huge.folder() + u"/Tehtavat/Luonto.txt"_s);
    ASSERT_TRUE(big.open(QIODevice::ReadWrite) && big.resize(2 * 1024 * 1024));
    big.close();
    EXPECT_EQ(problemsIn(huge.folder()),
              std::vector<std::string>{
                  "Aiheet.txt:1: tiedostoa \"Tehtavat/Luonto.txt\" ei voi lukea: se on liian suuri: 2 Mt, enintään 1 Mt"});

    const CheckFixture utf8;
    utf8.write(u"Aiheet.txt"_s, "Luonto\r\nEl\xC3\xA4imet\r\n");
    EXPECT_EQ(problemsIn(utf8.folder()),
              std::vector<std::string>{"Aiheet.txt:1: teksti on UTF-8-muodossa, pitää olla Windows-1252"});
}
