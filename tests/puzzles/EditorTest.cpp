#include "puzzles/PuzzleEditor.h"
#include "puzzles/TextFile.h"
#include "stage/RevealWalk.h"
#include "support/FakeHost.h"
#include "support/FileSizeLimit.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;
using namespace Qt::StringLiterals;

namespace {

const QString Added = u"Tehtävä lisätty onnistuneesti."_s;
// What a saved regular puzzle brings: the same words, and the offer to play it at once.
const QString Offer = Added + u"\n\nPelataanko se heti yhden tehtävän pelinä (1 Tehtävä)?"_s;
const QString Animals = u"Tehtavat/Eläimet.txt"_s;
const QString Bonus = u"Tehtavat/bonus.txt"_s;
// Two records of the topic file as a hand-edited file may hold them, "ä" as Windows-1252.
const QByteArray AnimalLines = "_________________HIIRI______________________________HIIRI\r\n"
                               "_________________P\xC4\xC4SKY_____________________________P\xC4\xC4SKY\r\n";
const QByteArray BonusLines = "__________________KUU________________________________AVARUUS__________BDAKUU\r\n";

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A data folder with two topics, and the editor opened on it.
struct EditorFixture {
    EditorFixture()
    {
        data.write(u"Aiheet.txt"_s, "Kasvit\r\nEl\xE4imet\r\n");
        data.write(Animals, AnimalLines);
        data.write(Bonus, BonusLines);
        host.yes = false; // the offer to play a saved puzzle at once is declined
        host.game().Listehtv1Click();
        host.messages.clear();
    }
    // A regular puzzle saved: no message but the offer.
    void offered(const std::string& what = {})
    {
        EXPECT_TRUE(host.messages.isEmpty()) << what << host.messages.join(u" | "_s).toStdString();
        EXPECT_EQ(host.questions, QStringList{Offer}) << what;
    }
    PuzzleEditor& editor() { return host.game().editor(); }
    void type(const QStringList& rows, const QString& answer)
    {
        for (int k = 1; k <= 4; ++k)
            editor().setEdit(k, rows.value(k - 1));
        editor().setEdit(5, answer);
    }
    void regular(const QStringList& rows, const QString& answer)
    {
        type(rows, answer);
        editor().setComboIndex(1, 1); // "Eläimet"
    }
    void bonus(const QStringList& rows, const QString& answer, const QString& topic, std::array<int, 3> letters)
    {
        editor().RadioGroup1Click(PuzzleEditor::Bonus);
        type(rows, answer);
        editor().setEdit(6, topic);
        for (int k = 0; k < 3; ++k)
            editor().setComboIndex(k + 2, letters[std::size_t(k)]);
    }
    // The one message of a refused save: the dialog stays open and both files are as they were.
    QString refused()
    {
        EXPECT_TRUE(editor().visible());
        EXPECT_EQ(bytesOf(Animals), AnimalLines);
        EXPECT_EQ(bytesOf(Bonus), BonusLines);
        EXPECT_EQ(host.messages.size(), 1) << host.messages.join(u" | "_s).toStdString();
        return host.messages.value(0);
    }
    DataDir data;
    FakeHost host;
};

} // namespace

TEST(Editor, opensWithTheTopicsAndEmptyFieldsAndKeepsTheKindOfPuzzle)
{
    EditorFixture f;
    PuzzleEditor& e = f.editor();
    EXPECT_TRUE(e.visible());
    EXPECT_EQ(e.ComboBox1(), (QStringList{u"Kasvit"_s, u"Eläimet"_s}));
    EXPECT_EQ(e.comboIndex(1), -1);
    e.RadioGroup1Click(PuzzleEditor::Bonus);
    e.setComboIndex(2, 3);
    e.setEdit(1, u"kissa ja koira ja hiiri"_s);
    EXPECT_EQ(e.Edit(1), u"KISSA JA KOIR"_s) << "capitals, at most 13";
    e.setEdit(5, u"äiti ålandissa ß"_s);
    EXPECT_EQ(e.Edit(5), u"ÄITI ÅLANDISSA ß"_s);
    EXPECT_TRUE(e.lettersEnabled());
    EXPECT_TRUE(e.Edit6Visible());
    EXPECT_FALSE(e.ComboBox1Enabled());

    e.BitBtn2Click();
    EXPECT_FALSE(e.visible());
    f.host.game().Listehtv1Click();
    EXPECT_TRUE(e.Edit(1).isEmpty());
    EXPECT_TRUE(e.Edit(5).isEmpty());
    EXPECT_EQ(e.RadioGroup1(), PuzzleEditor::Bonus);
    EXPECT_EQ(e.comboIndex(2), 3);
}

TEST(Editor, aRegularPuzzleIsOneLineAppendedWithEveryOtherLineKept)
{
    EditorFixture f;
    f.regular({u""_s, u"KISSA JA"_s, u"KOIRA"_s, u""_s}, u"KISSA JA KOIRA"_s);
    f.editor().BitBtn1Click();
    f.offered();
    EXPECT_FALSE(f.editor().visible());
    EXPECT_EQ(f.host.game().state().player, 0) << "no game started";
    const QByteArray line = "________________KISSA_JA______KOIRA_________________KISSA_JA_KOIRA\r\n";
    EXPECT_EQ(bytesOf(Animals), AnimalLines + line);
    EXPECT_EQ(bytesOf(Bonus), BonusLines);
}

// Other line ends are read and become CR LF; the bytes of the lines stay as they were.
TEST(Editor, theRewrittenFileEndsEveryLineWithCrLf)
{
    EditorFixture f;
    f.data.write(Animals, "_________________P\xC4\xC4SKY_____________________________P\xC4\xC4SKY\n"
                          "_________________HIIRI______________________________HIIRI");
    f.regular({u""_s, u"KOIRA"_s}, u"KOIRA"_s);
    f.editor().BitBtn1Click();
    EXPECT_EQ(bytesOf(Animals), "_________________P\xC4\xC4SKY_____________________________P\xC4\xC4SKY\r\n"
                                "_________________HIIRI______________________________HIIRI\r\n"
                                "_________________KOIRA______________________________KOIRA\r\n");
}

TEST(Editor, rowsAreStoredCentredWithTheirSpacesAsUnderscores)
{
    struct Case {
        QString row, answer, stored;
    } cases[] = {
        {u"KISSANPÄIVÄT!"_s, u"KISSANPÄIVÄT!"_s, u"KISSANPÄIVÄT!"_s}, // 13 characters: unchanged
        {u" KISSA"_s, u"KISSA"_s, u"____KISSA____"_s},                // spaces at the ends do not move it
        {u"KISSA  "_s, u"KISSA"_s, u"____KISSA____"_s},
        {u"KISSA JA"_s, u"KISSA JA"_s, u"___KISSA_JA__"_s},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        f.regular({u""_s, c.row}, c.answer);
        f.editor().BitBtn1Click();
        f.offered(c.row.toStdString());
        const QString expected = QString(13, u'_') + c.stored + QString(26, u'_') + QString(c.answer).replace(u' ', u'_');
        EXPECT_EQ(bytesOf(Animals), AnimalLines + encodeWindows1252(expected) + "\r\n") << c.row.toStdString();
    }
}

TEST(Editor, aBonusPuzzleKeepsTheSpacesOfItsTopicAndItsThreeLetters)
{
    EditorFixture f;
    f.bonus({u""_s, u"LUMIUKKO"_s}, u"LUMIUKKO"_s, u"TALVEN ILOT"_s, {9, 10, 4}); // M, N, U
    f.editor().BitBtn1Click();
    EXPECT_EQ(f.host.messages, QStringList{Added});
    const QByteArray line = "________________LUMIUKKO_____________________________TALVEN ILOT______MNULUMIUKKO\r\n";
    EXPECT_EQ(bytesOf(Bonus), BonusLines + line);
    EXPECT_EQ(bytesOf(Animals), AnimalLines);
}

// A word longer than a row goes on at the start of the next row; foreign capitals that
// Windows-1252 holds are kept as typed and show from the start.
TEST(Editor, aLongCompoundOverTwoRowsAndForeignCapitalsAreSaved)
{
    struct Case {
        QStringList rows;
        QString answer;
        QByteArray line;
    } cases[] = {
        {{u""_s, u"ITSENÄISYYS"_s, u"PÄIVÄ"_s}, u"ITSENÄISYYSPÄIVÄ"_s,
         "_____________" "_ITSEN\xC4ISYYS_" "____P\xC4IV\xC4____" "_____________" "ITSEN\xC4ISYYSP\xC4IV\xC4\r\n"},
        {{u""_s, u"MÜNCHEN"_s}, u"MÜNCHEN"_s,
         "_____________" "___M\xDCNCHEN___" "__________________________" "M\xDCNCHEN\r\n"},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        f.regular(c.rows, c.answer);
        f.editor().BitBtn1Click();
        f.offered(c.answer.toStdString());
        EXPECT_EQ(bytesOf(Animals), AnimalLines + c.line) << c.answer.toStdString();
    }
}

TEST(Editor, theFieldsOfTheLastKindAreRequired)
{
    const QString noTopic = u"Valitse ensin tehtävän aihe."_s;
    const QString noAnswer = u"Kirjoita Vastaus -kohtaan tehtävän vastaus."_s;
    {
        EditorFixture f;
        f.type({u""_s, u"KOIRA"_s}, u"KOIRA"_s);
        f.editor().BitBtn1Click();
        EXPECT_EQ(f.refused(), noTopic);
    }
    {
        EditorFixture f;
        f.regular({u""_s, u"KOIRA"_s}, u""_s);
        f.editor().BitBtn1Click();
        EXPECT_EQ(f.refused(), noAnswer);
    }
}

// A bonus topic has room for 16 characters and the "_" that ends it; the record needs two
// different consonants and a vowel, and must leave three different letters to find after them,
// turn 15-45 % of the letters, be 7-14 letters in at most three words and have a topic that does
// not tell the answer: each reason the checker would warn of is given. Each refusal keeps the file as it was.
TEST(Editor, aBonusPuzzleThatWouldNotReadBackIsRefused)
{
    struct Case {
        QString topic, answer;
        std::array<int, 3> letters;
        QString message;
    } cases[] = {
        {u""_s, u"LUMIUKKO"_s, {8, 9, 4}, u"Kirjoita ensin tehtävän aihe."_s},
        {u"TALVEN ILOT JA PO"_s, u"LUMIUKKO"_s, {8, 9, 4}, u"Bonustehtävän aihe saa olla enintään 16 merkkiä pitkä."_s},
        {u"TALVEN_ILOT"_s, u"LUMIUKKO"_s, {8, 9, 4}, u"Bonustehtävän aiheessa ei voi olla merkkiä \"_\"."_s},
        {u"TALVI"_s, u""_s, {8, 9, 4}, u"Kirjoita Vastaus -kohtaan tehtävän vastaus."_s},
        {u"TALVI"_s, u"LUMIUKKO"_s, {-1, 9, 4}, u"Valitse Avut-kohtaan kaksi konsonanttia ja vokaali."_s},
        {u"TALVI"_s, u"LUMIUKKO"_s, {8, -1, 4}, u"Valitse Avut-kohtaan kaksi konsonanttia ja vokaali."_s},
        {u"TALVI"_s, u"LUMIUKKO"_s, {8, 9, -1}, u"Valitse Avut-kohtaan kaksi konsonanttia ja vokaali."_s},
        {u"TALVI"_s, u"LUMIUKKO"_s, {8, 8, 4}, u"Valitse Avut-kohtaan kaksi eri konsonanttia."_s},
        {u"ELÄIN"_s, u"LAAMA"_s, {8, 9, 0},
         u"Bonustehtävä paljastaa vastauksensa: kun L, M ja A on annettu, siitä ei jää yhtään kirjainta "
         u"arvattavaksi, vaikka niitä pitää jäädä vähintään 3.\nBonustehtävän annetut kirjaimet L, M ja A "
         u"kääntävät 5/5 kirjainta (100 %), laudalla \"LAAMA\"; niiden pitää kääntää 15–45 % kirjaimista, ettei "
         u"vastaus näy heti.\nBonustehtävän vastauksessa on 5 kirjainta, pitää olla 7–14."_s},
        {u"ASTIA"_s, u"TEEKANNU"_s, {7, 15, 1},
         u"Bonustehtävän annetut kirjaimet K, T ja E kääntävät 4/8 kirjainta (50 %), laudalla \"TEEK____\"; "
         u"niiden pitää kääntää 15–45 % kirjaimista, ettei vastaus näy heti."_s},
        {u"KALA"_s, u"MIEKKAKALA"_s, {0, 1, 0},
         u"Bonustehtävän aihe \"KALA\" on vastauksen sanan \"MIEKKAKALA\" loppuosa."_s},
        {u"ELÄIN"_s, u"HIRVI"_s, {5, 16, 0},
         u"Bonustehtävä paljastaa vastauksensa: kun H, V ja A on annettu, siitä jää arvattavaksi vain 2 eri "
         u"kirjainta, vaikka niitä pitää jäädä vähintään 3.\nBonustehtävän vastauksessa on 5 kirjainta, pitää olla "
         u"7–14."_s},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        f.bonus({u""_s, u"LUMIUKKO"_s}, c.answer, c.topic, c.letters);
        f.editor().BitBtn1Click();
        EXPECT_EQ(f.refused(), c.message) << c.topic.toStdString();
    }
}

// The save refuses what the game could not show as it was meant, by the rules the puzzle checker
// uses, and names the field; a refused save leaves the spaces of rows and answer as "_".
TEST(Editor, aPuzzleTheGameCouldNotShowIsRefusedWithWhatIsWrong)
{
    struct Case {
        QStringList rows;
        QString answer, problem;
    } cases[] = {
        {{u""_s, u"KISSA"_s}, u"KOIRA"_s, u"laudan merkit \"KISSA\" eivät ole vastauksen merkit \"KOIRA\""_s},
        {{u"PERJANTAINA"_s, u"PELATAAN"_s, u"YHDESSÄ"_s}, u"PERJANTAINA PELATAAN YHDESSA"_s,
         u"laudan merkit \"PERJANTAINA PELATAAN YHDESSÄ\" eivät ole vastauksen merkit \"PERJANTAINA PELATAAN YHDESSA\""_s},
        {{u"KISS"_s, u"A JA KOIRA"_s}, u"KISSA JA KOIRA"_s,
         u"sana \"KISSA\" on jaettu riveille 1 ja 2, vaikka se mahtuu yhdelle riville"_s},
        {{u"KAŁA"_s}, u"KAŁA"_s, u"merkki \"Ł\" (U+0141) (rivi 1) ei kuulu Windows-1252-merkistöön"_s},
        {{u"A→B"_s}, u"A→B"_s, u"merkki \"→\" (U+2192) (rivi 1) ei kuulu Windows-1252-merkistöön"_s},
        {{u"A B"_s}, u"A\u00ADB"_s, u"merkki U+00AD (vastauksen 2. merkki) ei näy laudalla"_s},
        {{u"STRAßE"_s}, u"STRAßE"_s, u"pieni kirjain \"ß\" (rivi 1)"_s},
        {{u"KISSA"_s}, u"KISSA "_s, u"vastaus päättyy väliin \"_\" (vastauksen 6. merkki)"_s},
        {{u"KISSA JA"_s}, u"KISSA  JA"_s, u"vastauksessa on kaksi väliä \"_\" peräkkäin (vastauksen 6. merkki)"_s},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        f.regular(c.rows, c.answer);
        f.editor().BitBtn1Click();
        const QString message = f.refused();
        EXPECT_TRUE(message.startsWith(u"Peli ei voisi näyttää tehtävää oikein:\n- "_s)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.problem)) << message.toStdString();
        EXPECT_TRUE(message.endsWith(u"Tehtävää ei tallennettu."_s));
        EXPECT_EQ(f.editor().Edit(5), QString(c.answer).replace(u' ', u'_'));
    }
}

// It is not empty, so it gets past the first check; having no letter, it is no puzzle.
TEST(Editor, anAnswerOfSpacesPassesTheEmptyCheckButIsNoPuzzle)
{
    EditorFixture f;
    f.regular({}, u"   "_s);
    f.editor().BitBtn1Click();
    const QString message = f.refused();
    EXPECT_TRUE(message.contains(u"vastauksessa ei ole yhtään kirjainta"_s)) << message.toStdString();
    EXPECT_EQ(f.editor().Edit(5), u"___"_s);
}

TEST(Editor, aPuzzleTheFileAlreadyHoldsIsRefused)
{
    EditorFixture f;
    f.regular({u""_s, u"PÄÄSKY"_s}, u"PÄÄSKY"_s);
    f.editor().BitBtn1Click();
    EXPECT_EQ(f.refused(), u"Sama tehtävä on jo tiedostossa \"Tehtavat/Eläimet.txt\" rivillä 2. Tehtävää ei tallennettu."_s);
}

TEST(Editor, aFileThatCannotBeReadOrWrittenLeavesTheDialogOpenAndTheFileWhole)
{
    {
        EditorFixture f; // "Kasvit" is listed, but has no file
        f.type({u""_s, u"KOIRA"_s}, u"KOIRA"_s);
        f.editor().setComboIndex(1, 0);
        f.editor().BitBtn1Click();
        EXPECT_EQ(f.refused(), u"Tiedostoa \"Tehtavat/Kasvit.txt\" ei voi lukea: tiedostoa ei ole."_s);
        EXPECT_EQ(f.editor().Edit(2), u"KOIRA"_s);
    }
    {
        // A puzzle file on a file system that nobody may write to, not even the superuser.
        EditorFixture f;
        QFile::remove(Animals);
        ASSERT_TRUE(QFile::link(u"/proc/version"_s, Animals));
        const QByteArray before = bytesOf(Animals);
        f.regular({u""_s, u"KOIRA"_s}, u"KOIRA"_s);
        f.editor().BitBtn1Click();
        EXPECT_TRUE(f.editor().visible());
        ASSERT_EQ(f.host.messages.size(), 1);
        EXPECT_TRUE(f.host.messages[0].startsWith(u"Tiedostoa \"Tehtavat/Eläimet.txt\" ei voi kirjoittaa"_s))
            << f.host.messages[0].toStdString();
        EXPECT_TRUE(f.host.messages[0].endsWith(u"Tehtävää ei tallennettu."_s));
        EXPECT_EQ(bytesOf(Animals), before);
    }
}

// A full disk fails the save inside the file system, after every byte was handed over: the file
// keeps all its puzzles, the dialog stays open with what was typed, and instead of the words of
// success the message names the file that was not saved.
TEST(Editor, aSaveTheDiskCannotHoldLeavesTheFileWholeAndNamesIt)
{
    for (const rlim_t limit : {rlim_t(0), rlim_t(40)}) {
        for (const bool bonus : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "limit " << limit << (bonus ? ", bonus" : ", regular"));
            EditorFixture f;
            if (bonus)
                f.bonus({u""_s, u"LUMIUKKO"_s}, u"LUMIUKKO"_s, u"TALVEN ILOT"_s, {9, 10, 4});
            else
                f.regular({u""_s, u"KOIRA"_s}, u"KOIRA"_s);
            {
                const FileSizeLimit full(limit);
                f.editor().BitBtn1Click();
            }
            const QString file = bonus ? Bonus : Animals;
            EXPECT_EQ(f.refused(), u"Tiedostoa \"%1\" ei voi kirjoittaa: tiedosto kasvaisi suuremmaksi kuin on sallittu. "
                                   u"Tiedosto säilyi ennallaan. Tehtävää ei tallennettu."_s.arg(file));
            EXPECT_TRUE(f.host.questions.isEmpty());
            EXPECT_EQ(f.editor().Edit(5), bonus ? u"LUMIUKKO"_s : u"KOIRA"_s);
            EXPECT_EQ(QDir(u"Tehtavat"_s).entryList(QDir::Files), QStringList({u"bonus.txt"_s, u"Eläimet.txt"_s}));
        }
    }
}

TEST(Editor, withoutATopicListOnlyBonusPuzzlesCanBeAdded)
{
    DataDir data;
    data.write(Bonus, BonusLines);
    FakeHost host;
    host.game().Listehtv1Click();
    EXPECT_TRUE(host.game().form4().visible());
    EXPECT_TRUE(host.game().form4().ComboBox1().isEmpty());
    EXPECT_EQ(host.messages, QStringList{u"Tiedostoa \"Aiheet.txt\" ei voi lukea: tiedostoa ei ole."_s});
}

TEST(Editor, aSavedPuzzleIsDrawnByTheNextGameOfItsTopic)
{
    DataDir data;
    data.write(u"Aiheet.txt"_s, "S\xE4\xE4\r\n");
    data.write(u"Tehtavat/Sää.txt"_s, QByteArray()); // a new topic, still without puzzles
    FakeHost host;
    Game& g = host.game();
    g.Listehtv1Click();
    PuzzleEditor& e = g.editor();
    e.setEdit(2, u"sataa lunta"_s);
    e.setEdit(5, u"sataa lunta"_s);
    e.setComboIndex(1, 0);
    host.yes = false;
    e.BitBtn1Click();
    ASSERT_EQ(host.questions, QStringList{Offer});
    host.onNewGame = [](NewGameForm& form) {
        form.RadioGroup4 = 1; // "1 Tehtävä"
        form.ComboBox1Index = 1;
    };
    g.Uusi1Click();
    EXPECT_EQ(g.walk().board().banner(), u"Sää"_s);
    EXPECT_EQ(g.state().Memo1.join(QString()).mid(BoardCells), u"SATAA_LUNTA"_s);
}

// The offer to play a saved puzzle at once: "Kyllä" starts a "1 Tehtävä" game of just that
// puzzle with the players the new-game dialog holds; during a game the question says the game
// ends, and "Ei" leaves it running; with a dialog of the game open there is only the message.
TEST(Editor, aSavedPuzzleCanBePlayedAtOnce)
{
    EditorFixture f;
    Game& g = f.host.game();
    f.host.yes = true;
    f.regular({u""_s, u"KOIRA"_s}, u"KOIRA"_s);
    f.editor().BitBtn1Click();
    ASSERT_EQ(f.host.questions, QStringList{Offer});
    EXPECT_EQ(g.state().gametype, GameType::Single);
    EXPECT_EQ(g.state().puzzlecount, 1);
    EXPECT_EQ(g.walk().board().banner(), u"Eläimet"_s);
    EXPECT_EQ(g.state().Memo1.join(QString()), u"_"_s.repeated(17) + u"KOIRA"_s + u"_"_s.repeated(30) + u"KOIRA"_s);
    EXPECT_EQ(g.state().player, 1);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(g.form1().names[p].caption, g.form3().players[std::size_t(p - 1)].name);

    // A game is under way now: the next offer says it would end; declined, the game goes on.
    f.host.yes = false;
    f.host.questions.clear();
    const QStringList before = g.state().Memo1;
    g.Listehtv1Click();
    f.regular({u""_s, u"KETTU"_s}, u"KETTU"_s);
    f.editor().BitBtn1Click();
    EXPECT_EQ(f.host.questions, QStringList{Offer + u" Kesken oleva peli päättyy."_s});
    EXPECT_EQ(g.state().Memo1, before);
    EXPECT_EQ(g.state().player, 1);

    // Saved while another dialog of the game is open: the message alone, nothing else changes.
    g.Listehtv1Click();
    f.regular({u""_s, u"HUUHKAJA"_s}, u"HUUHKAJA"_s);
    f.host.autoAnswer = false;
    g.Lopeta1Click(); // "Peli on kesken. Lopetetaanko?" stays open until the host answers
    f.editor().BitBtn1Click();
    ASSERT_EQ(g.requests().all().size(), 2u);
    EXPECT_EQ(g.requests().top()->text, Added);
    EXPECT_EQ(g.state().Memo1, before);
}

// A topic list that names "bonus" (in any case) would send a regular puzzle into the bonus file:
// the editor refuses it with the sentence the checker gives, and the bonus file keeps its bytes.
TEST(Editor, aTopicNamedBonusNeverReceivesARegularPuzzle)
{
    for (const QString& topic : {u"bonus"_s, u"BONUS"_s}) {
        EditorFixture f;
        f.data.write(u"Aiheet.txt"_s, "Kasvit\r\nEl\xE4imet\r\n" + topic.toLatin1() + "\r\n");
        f.host.game().Listehtv1Click();
        f.host.messages.clear();
        f.type({u""_s, u"KOIRA"_s}, u"KOIRA"_s);
        f.editor().setComboIndex(1, 2);
        f.editor().BitBtn1Click();
        EXPECT_EQ(f.refused(), u"Aihetta \"%1\" ei voi käyttää: tiedosto \"Tehtavat/%1.txt\" on varattu bonustehtäville."_s.arg(topic));
        EXPECT_TRUE(f.host.questions.isEmpty()) << "nothing was saved to offer";
    }
}
