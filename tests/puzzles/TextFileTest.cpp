/*
 * Tests the puzzle text-file layer: reading lines split at CRLF, lone CR or lone LF as
 * Windows-1252 text, writing lines as Windows-1252 with CRLF after each, appending a record while
 * keeping the other lines' bytes, and removing leftover temporary files of cut-short saves. Each
 * test writes its input with fileWith into the fixture's fresh temporary folder, calls one kp
 * function, and checks the result, the Finnish message and the bytes read back with bytesOf. Every
 * refused or failed save must leave the earlier bytes untouched.
 */
#include "puzzles/TextFile.h"
#include "puzzles/FileSave.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own temporary folder, removed with the fixture, so tests never see each
// other's files.
class TextFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }

    // EXPECT_TRUE is used rather than ASSERT_TRUE because gtest's fatal assertions need a void
    // function. WriteOnly truncates, so reusing a name replaces the old content, and the QFile
    // closes on return, before the caller reads the file.
    QString fileWith(const QByteArray& bytes, const QString& name = u"Luonto.txt"_s) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    QByteArray bytesOf(const QString& file) const
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

private:
    QTemporaryDir dir_;
};

struct LineEndCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

// Makes gtest print a failing case by its name rather than the raw bytes of the struct.
void PrintTo(const LineEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineEnds : public TextFileTest, public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(LineEnds, endALineAtCrLfLoneCrOrLoneLfAndAddNoLineForTheFinalBreak)
{
    const kp::TextRead read = kp::readTextLines(fileWith(GetParam().bytes));
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(read.lines, GetParam().lines);
}

// The lambda turns each case's name into the test name's suffix, so names must be unique
// identifiers. In "A\n\rB" an LF followed by a CR counts as two breaks and gives an empty middle
// line, while CR followed by LF is one break; "\r\n" alone gives one empty line, and an empty file
// gives none.
INSTANTIATE_TEST_SUITE_P(
    Files, LineEnds,
    ::testing::Values(LineEndCase{"crlfWithFinalBreak", "A\r\nB\r\n", {u"A"_s, u"B"_s}},
                      LineEndCase{"crlfWithoutFinalBreak", "A\r\nB", {u"A"_s, u"B"_s}},
                      LineEndCase{"loneCr", "A\rB\r", {u"A"_s, u"B"_s}},
                      LineEndCase{"loneLf", "A\nB\n", {u"A"_s, u"B"_s}},
                      LineEndCase{"mixed", "A\nB\rC\r\nD", {u"A"_s, u"B"_s, u"C"_s, u"D"_s}},
                      LineEndCase{"emptyLineBetween", "A\r\n\r\nB\r\n", {u"A"_s, u""_s, u"B"_s}},
                      LineEndCase{"lfThenCrIsTwoBreaks", "A\n\rB", {u"A"_s, u""_s, u"B"_s}},
                      LineEndCase{"onlyABreak", "\r\n", {u""_s}},
                      LineEndCase{"emptyFile", "", {}},
                      LineEndCase{"windows1252Letters", "\xC4\xD6\xC5\x80\xDC\r\n", {u"ÄÖÅ€Ü"_s}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TextFileTest, unreadableFileGivesAFinnishMessageNamingTheFile)
{
    const QString missing = path(u"Tehtavat/Luonto.txt"_s);
    const kp::TextRead read = kp::readTextLines(missing);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.lines.isEmpty());
    EXPECT_EQ(read.error, u"Tiedostoa \"%1\" ei voi lukea: tiedostoa ei ole."_s.arg(missing));

    // An empty name gives the temporary folder itself, so this call reads a directory.
    const kp::TextRead folder = kp::readTextLines(path(QString()));
    EXPECT_FALSE(folder.ok);
    EXPECT_TRUE(folder.error.endsWith(u": se on kansio."_s)) << folder.error.toStdString();
}

TEST_F(TextFileTest, writeEncodesWindows1252AndEndsEveryLineWithCrLf)
{
    QString error;
    const QString file = path(u"bonus.txt"_s);
    ASSERT_TRUE(kp::writeTextLines(file, {u"ÄÖ€"_s, u""_s, u"B"_s}, &error)) << error.toStdString();
    // Every line gets CRLF, the empty one and the last one included: three lines, three breaks.
    EXPECT_EQ(bytesOf(file), QByteArray("\xC4\xD6\x80\r\n\r\nB\r\n"));
    EXPECT_EQ(kp::readTextLines(file).lines, QStringList({u"ÄÖ€"_s, u""_s, u"B"_s}));
}

TEST_F(TextFileTest, writeRefusesTextWindows1252CannotHoldAndLeavesTheOldFile)
{
    const QByteArray old = "VANHA\r\n";
    // Characters outside Windows-1252, one beyond the BMP, and a CR or LF inside a line are all
    // refused; a break written as is would read back as two lines. The message counts lines from
    // 1, and old is rewritten at the start of each pass.
    for (const QString& line : {u"ŁÓDŹ"_s, u"中"_s, u"X😀"_s, u"A\nB"_s, u"A\rB"_s}) {
        const QString file = fileWith(old);
        QString error;
        EXPECT_FALSE(kp::writeTextLines(file, {u"HYVÄ"_s, line}, &error));
        EXPECT_TRUE(error.startsWith(u"Rivillä 2 on "_s)) << error.toStdString();
        EXPECT_EQ(bytesOf(file), old);
    }
}

TEST_F(TextFileTest, writeToAMissingFolderFailsWithAMessage)
{
    QString error;
    const QString file = path(u"Tehtavat/Luonto.txt"_s);
    EXPECT_FALSE(kp::writeTextLines(file, {u"A"_s}, &error));
    EXPECT_EQ(error, u"Tiedostoa \"%1\" ei voi kirjoittaa: kansiota ei ole."_s.arg(file));
}

TEST_F(TextFileTest, appendKeepsEveryOtherLineByteForByteAndEndsAllWithCrLf)
{
    // An undefined byte (0x81) and Windows-1252 letters must survive the rewrite untouched.
    const QString file = fileWith("EKA\r\nTOKA \x81\xC4\nKOLMAS\rNELJ\xC4S");
    QString error;
    // The rewrite turns lone LF and lone CR into CRLF, ends the unterminated last line with CRLF,
    // and then adds the record as Windows-1252 with its own CRLF.
    ASSERT_TRUE(kp::appendRecord(file, u"UUSI ÄÖ"_s, &error)) << error.toStdString();
    EXPECT_EQ(bytesOf(file), QByteArray("EKA\r\nTOKA \x81\xC4\r\nKOLMAS\r\nNELJ\xC4S\r\nUUSI \xC4\xD6\r\n"));
}

TEST_F(TextFileTest, appendToAnEmptyFileWritesTheOneRecord)
{
    const QString file = fileWith("");
    QString error;
    ASSERT_TRUE(kp::appendRecord(file, u"A"_s, &error)) << error.toStdString();
    EXPECT_EQ(bytesOf(file), QByteArray("A\r\n"));
}

TEST_F(TextFileTest, appendNeverCreatesAMissingFile)
{
    const QString file = path(u"Kasvit.txt"_s);
    QString error;
    // appendRecord reads the file first, so a missing file fails with the read message and nothing
    // is created.
    EXPECT_FALSE(kp::appendRecord(file, u"A"_s, &error));
    EXPECT_EQ(error, u"Tiedostoa \"%1\" ei voi lukea: tiedostoa ei ole."_s.arg(file));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(TextFileTest, appendRefusesAnUnencodableRecordAndLeavesTheFile)
{
    const QString file = fileWith("VANHA\r\n");
    QString error;
    // The message names the unencodable character and its code point, and the file keeps its
    // bytes.
    EXPECT_FALSE(kp::appendRecord(file, u"ŁÓDŹ"_s, &error));
    EXPECT_EQ(error, u"Tehtävässä on merkki \"Ł\" (U+0141), jota ei voi tallentaa Windows-1252-tekstinä."_s);
    EXPECT_EQ(bytesOf(file), QByteArray("VANHA\r\n"));
}

TEST_F(TextFileTest, appendRefusesARecordOnlyWhenTheWholeFileWouldThenReadAsUtf8)
{
    // "Å¿" is C5 BF, which is also UTF-8 ("ſ"); "Ä…" is C4 85, also UTF-8 ("ą").
    struct Case {
        QByteArray before;
        QString record;
        bool saved;
    };
    // In the first two cases the file would hold only ASCII plus a valid UTF-8 pair, so the save
    // is refused. In the third, the earlier C4 before T already breaks UTF-8. In the last, Ä is
    // followed by the record's CR, which is not a UTF-8 continuation byte.
    const Case cases[] = {
        {"", u"#!!Å¿;"_s, false},
        {"VANHA\r\n", u"KYLLÄ…"_s, false},
        {"H\xC4T\xC4\r\n", u"KYLLÄ…"_s, true}, // "ÄT" is no UTF-8: the file stays Windows-1252 text
        {"", u"KYLLÄ"_s, true},
    };
    for (const Case& c : cases) {
        const QString file = fileWith(c.before);
        QString error;
        EXPECT_EQ(kp::appendRecord(file, c.record, &error), c.saved) << c.record.toStdString();
        if (c.saved) {
            EXPECT_TRUE(kp::readTextLines(file).ok) << c.record.toStdString();
            continue;
        }
        EXPECT_EQ(error, u"Tiedostoa \"%1\" ei voi kirjoittaa: tämän tehtävän kanssa sen teksti näyttäisi UTF-8-muotoiselta, "
                         u"eikä peli voisi lukea sitä."_s.arg(file));
        EXPECT_EQ(bytesOf(file), c.before);
    }
}

// A full disk fails a save only when its bytes reach the disk, which may be long after they were
// handed over: at the first byte, in the middle, or past the first block of a large file. Each
// save then leaves the file with every byte it had, no temporary file beside it, and a message
// that names the file and why.
TEST_F(TextFileTest, aSaveTheDiskCannotHoldLeavesTheFileWholeAndSaysWhichFileAndWhy)
{
    // seventy is 70 CRLF lines used by the two small saves; large repeats it to at least 40000
    // bytes, so its saves exceed every limit tried.
    QByteArray seventy;
    for (int i = 0; i < 70; ++i)
        seventy += "____________SANANLASKU_" + QByteArray::number(i) + "______________________________SANA\r\n";
    QByteArray large;
    while (large.size() < 40000)
        large += seventy;
    // The second save writes 1000 lines of nine bytes each (seven characters, each one byte in
    // Windows-1252, plus CRLF): 9000 bytes, over 4096 but under 20000.
    const std::function<bool(const QString&, QString*)> saves[] = {
        [](const QString& file, QString* error) { return kp::appendRecord(file, u"UUSI_TEHTÄVÄ"_s, error); },
        [](const QString& file, QString* error) { return kp::writeTextLines(file, QStringList(1000, u"RIVI_ÄÄ"_s), error); },
        [&large](const QString& file, QString* error) { return kp::writeRawLines(file, {large, large}, error); },
        [&large](const QString& file, QString* error) { return kp::writeFileBytes(file, large + large, error); },
    };
    for (const rlim_t limit : {rlim_t(0), rlim_t(1), rlim_t(4096), rlim_t(20000)}) {
        for (std::size_t k = 0; k < std::size(saves); ++k) {
            SCOPED_TRACE(::testing::Message() << "limit " << limit << ", save " << k);
            const QByteArray before = k < 2 ? seventy : large;
            const QString file = fileWith(before, u"Sananlaskut.txt"_s);
            QString error;
            bool saved = true;
            {
                // The limit lasts only inside these braces, so reading the file and listing the
                // folder below run without it.
                const kp::test::FileSizeLimit full(limit);
                saved = saves[k](file, &error);
            }
            if (limit >= 20000 && k < 2) { // small enough for the disk
                EXPECT_TRUE(saved) << error.toStdString();
                continue;
            }
            EXPECT_FALSE(saved);
            EXPECT_EQ(bytesOf(file), before);
            EXPECT_EQ(error, u"Tiedostoa \"%1\" ei voi kirjoittaa: tiedosto kasvaisi suuremmaksi kuin on sallittu. "
                             u"Tiedosto säilyi ennallaan."_s.arg(file));
            // A temporary file left beside the target by the failed save would show up in this
            // listing.
            EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files), QStringList{u"Sananlaskut.txt"_s});
        }
    }
}

} // namespace

// Only the game's own temporary files, only those older than the run, subfolders when asked. A
// player's file that merely ends in a dot and six letters or digits is never one of them.
TEST_F(TextFileTest, onlyTheGamesOwnTemporaryFilesOfCutShortSavesAreRemoved)
{
    const QDateTime start = QDateTime::currentDateTime();
    // make writes one byte, creating folders as needed, and sets the modification time
    // secondsBefore seconds before start; a negative value lands after start. The flush comes
    // first so that no buffered write at close can move that time.
    const auto make = [this, &start](const QString& name, int secondsBefore) {
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush();
        EXPECT_TRUE(f.setFileTime(start.addSecs(-secondsBefore), QFileDevice::FileModificationTime));
    };
    const struct {
        const char* name;
        int secondsBefore;
        bool removed;
    } cases[] = {
        {"Iso.txt.kiepura-tallennus-AbCd3F", 3600, true},
        {"Tehtavat/Eläimet.txt.kiepura-tallennus-QwErTy", 60, true},
        {"Kiepura 2001.ini.kiepura-tallennus-x1Y2z3", 60, true},
        {"Iso.txt.kiepura-tallennus-NewOne", -5, false}, // written during this run
        {"Iso.txt", 3600, false},
        {"Iso.txt.kiepura-tallennus-AbCdE", 3600, false}, // not six characters
        {"Iso.txt.kiepura-tallennus-AbCdEf.bak", 3600, false},
        // A player's own files that merely look like a save's temporary file.
        {"Iso.txt.AbCd3F", 3600, false},
        {"Tehtavat/Kaupunki.txt.backup", 3600, false},
        {"Aiheet.txt.vanha1", 3600, false},
        {"Tehtavat/Eläimet.txt.241218", 3600, false},
        {"Tehtavat/omat.txt.v2copy", 3600, false},
        {"sivut/index.html.backup", 3600, false},
        {"Kiepura 2001.ini.backup", 3600, false},
    };
    for (const auto& c : cases)
        make(QString::fromUtf8(c.name), c.secondsBefore);
    // A folder with a temporary-file name must survive, because only files are removed.
    QDir().mkpath(path(u"kansio.txt.kiepura-tallennus-AbCdEf"_s));
    // Exactly the three aged names ending in the save suffix plus six letters or digits are
    // removed, the one under Tehtavat included because subfolders are searched.
    EXPECT_EQ(kp::removeStaleSaves(path(QString()), start, true), 3);
    for (const auto& c : cases)
        EXPECT_EQ(QFileInfo::exists(path(QString::fromUtf8(c.name))), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(path(u"kansio.txt.kiepura-tallennus-AbCdEf"_s)).isDir());

    // With recursion off, this stale file in a subfolder is not reached, so nothing is removed.
    make(u"Tehtavat/Luonto.txt.kiepura-tallennus-ZzZzZz"_s, 60);
    EXPECT_EQ(kp::removeStaleSaves(path(QString()), start, false), 0) << "subfolders only when asked";
}
