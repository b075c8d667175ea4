/*
 * Tests updatePlayerCopy, which copies an installed data folder into the player's folder. On a
 * later start it appends new puzzle lines and topics to the player's files, keeps the player's own
 * lines, and replaces other changed files. Folders builds both trees under a temporary root. The
 * returned PlayerCopy carries made, the folder to play from, an error and the counts added, and
 * playerCopyReport turns these into a message. FileSizeLimit caps writes within a scope to stand
 * in for a full disk.
 */
#include "puzzles/TextFile.h"
#include "shell/PlayerCopy.h"
#include "support/FileSizeLimit.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Luonto = "_____HIRVI___LUONTO\r\nKAUNIS_J\xC4RVI\r\n"; // Windows-1252: Ä is one byte
// The explicit length of 10 keeps the NUL bytes, which would otherwise end the literal. The
// embedded CR LF checks that binary files are copied byte for byte.
const QByteArray Wave = QByteArray("RIFF\0\0\r\n\x01\x02", 10);

// An installed data folder ("asennettu") and the player's folder ("oma"), written as plain files.
struct Folders {
    Folders()
    {
        write(u"asennettu/Aiheet.txt"_s, "Luonto\r\n");
        write(u"asennettu/Tehtavat/Luonto.txt"_s, Luonto);
        write(u"asennettu/Tehtavat/bonus.txt"_s, "BONUS_RIVI\r\n");
        // Both the file name and the contents are non-ASCII. The contents are single bytes, so any
        // re-encoding would show up as a mismatch.
        write(u"asennettu/säännöt.txt"_s, "S\xE4\xE4nn\xF6t\r\n");
        write(u"asennettu/aanet/Oikein.wav"_s, Wave);
        write(u"asennettu/kuvat/logo.svg"_s, "<svg/>");
    }
    QString path(const QString& file) const { return QDir(root.path()).filePath(file); }
    void write(const QString& file, const QByteArray& bytes) const
    {
        // Parent folders are created first, so a nested path can be written in one call.
        QDir().mkpath(QFileInfo(path(file)).absolutePath());
        QFile f(path(file));
        // A failed ASSERT returns from write only, and the test carries on without the file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // add rewrites the whole file as its old bytes plus the new ones. A missing file starts empty.
    void add(const QString& file, const QByteArray& bytes) const { write(file, read(file) + bytes); }
    QByteArray read(const QString& file) const
    {
        QFile f(path(file));
        // An unreadable or missing file reads as empty, so a file that was not copied compares
        // unequal to a non-empty original.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    kp::PlayerCopy update() const { return kp::updatePlayerCopy(path(u"asennettu"_s), path(u"oma"_s)); }
    QTemporaryDir root;
};

TEST(PlayerCopy, theFirstStartCopiesEveryFileAsItIsAndTheNextChangesNothing)
{
    Folders f;
    const kp::PlayerCopy first = f.update();
    EXPECT_TRUE(first.error.isEmpty()) << first.error.toStdString();
    EXPECT_TRUE(first.made);
    EXPECT_EQ(first.folder, f.path(u"oma"_s));
    for (const QString& file : {u"Aiheet.txt"_s, u"Tehtavat/Luonto.txt"_s, u"Tehtavat/bonus.txt"_s, u"säännöt.txt"_s,
                                u"aanet/Oikein.wav"_s, u"kuvat/logo.svg"_s})
        EXPECT_EQ(f.read(u"oma/"_s + file), f.read(u"asennettu/"_s + file)) << file.toStdString();
    EXPECT_TRUE(kp::playerCopyReport(first).contains(f.path(u"oma"_s)));

    // Once the copy exists, the player's edit must survive the next update, and made stays false.
    f.write(u"oma/Tehtavat/Luonto.txt"_s, "OMA\r\n"); // the player's own file, not to be touched again
    const kp::PlayerCopy second = f.update();
    EXPECT_FALSE(second.made);
    EXPECT_EQ(second.folder, f.path(u"oma"_s));
    EXPECT_EQ(f.read(u"oma/Tehtavat/Luonto.txt"_s), "OMA\r\n");
    EXPECT_TRUE(kp::playerCopyReport(second).isEmpty());
}

TEST(PlayerCopy, aNewInstallAddsItsPuzzlesAndTopicsAndKeepsEveryLineThePlayerWrote)
{
    Folders f;
    f.update();
    QString error;
    // The player's line is added through appendRecord itself, so it ends the way the program
    // writes lines, with CR LF, as the check below expects.
    ASSERT_TRUE(kp::appendRecord(f.path(u"oma/Tehtavat/Luonto.txt"_s), u"PELAAJAN_OMA"_s, &error));
    f.add(u"asennettu/Tehtavat/Luonto.txt"_s, "UUSI_TEHTAVA\r\n");
    f.add(u"asennettu/Aiheet.txt"_s, "Avaruus\r\n");
    f.write(u"asennettu/Tehtavat/Avaruus.txt"_s, "KUU\r\nMARS\r\n");
    // logo.svg is not a puzzle file, so the changed version is expected to replace the player's
    // copy.
    f.write(u"asennettu/kuvat/logo.svg"_s, "<svg width='2'/>");

    const kp::PlayerCopy copy = f.update();
    EXPECT_TRUE(copy.error.isEmpty()) << copy.error.toStdString();
    EXPECT_FALSE(copy.made);
    // The player's own line stays in place, and the new installed line is appended after it.
    EXPECT_EQ(f.read(u"oma/Tehtavat/Luonto.txt"_s), Luonto + "PELAAJAN_OMA\r\nUUSI_TEHTAVA\r\n");
    EXPECT_EQ(f.read(u"oma/Aiheet.txt"_s), "Luonto\r\nAvaruus\r\n");
    EXPECT_EQ(f.read(u"oma/Tehtavat/Avaruus.txt"_s), "KUU\r\nMARS\r\n");
    EXPECT_EQ(f.read(u"oma/kuvat/logo.svg"_s), "<svg width='2'/>");
    // Three puzzles are added: UUSI_TEHTAVA in Luonto.txt, plus KUU and MARS from the new
    // Avaruus.txt. One topic is added: Avaruus.
    EXPECT_EQ(copy.puzzlesAdded, 3);
    EXPECT_EQ(copy.topicsAdded, 1);
    EXPECT_EQ(kp::playerCopyReport(copy),
              u"Kansioon \"%1\" lisättiin asennetusta pelistä 3 uutta tehtävää ja 1 uusi aihe."_s.arg(f.path(u"oma"_s)));
}

TEST(PlayerCopy, aCopyCutShortIsMadeAgainAndNeverUsedHalf)
{
    Folders f;
    // Truncated files stand for an earlier copy that was cut short. The update makes the copy
    // again and replaces both files with the full ones.
    f.write(u"oma/Aiheet.txt"_s, "Luo"); // what a first start killed while copying left behind
    f.write(u"oma/Tehtavat/Luonto.txt"_s, "_____HIR");
    const kp::PlayerCopy copy = f.update();
    EXPECT_TRUE(copy.made);
    EXPECT_EQ(f.read(u"oma/Aiheet.txt"_s), "Luonto\r\n");
    EXPECT_EQ(f.read(u"oma/Tehtavat/Luonto.txt"_s), Luonto);
}

TEST(PlayerCopy, whenNoCopyCanBeMadeTheInstalledFolderIsPlayedFromAndThePlaceNamed)
{
    Folders f;
    // A plain file at the player's folder path stops the folder from being created, so play falls
    // back to the installed folder.
    f.write(u"oma"_s, "a file where the folder should be");
    const kp::PlayerCopy copy = f.update();
    EXPECT_EQ(copy.folder, f.path(u"asennettu"_s));
    EXPECT_TRUE(copy.error.contains(f.path(u"oma"_s))) << copy.error.toStdString();
}

// A full disk while the copy is made or brought up to date: no file of the player's is cut, the
// copy is not marked as made or up to date (the next start finishes it), nothing is reported as
// done, and the error names the file and says what was left undone.
TEST(PlayerCopy, aFullDiskCutsNoFileOfThePlayersAndTheNextStartFinishesTheUpdate)
{
    Folders f;
    kp::PlayerCopy first;
    {
        // The limit holds only for this scope, so the following update runs with room to write.
        const kp::test::FileSizeLimit full(4);
        first = f.update();
    }
    EXPECT_FALSE(first.made);
    // Because the copy failed, the installed folder is played from rather than a half-written
    // copy.
    EXPECT_EQ(first.folder, f.path(u"asennettu"_s)) << "no half copy is played from";
    EXPECT_TRUE(first.error.startsWith(u"Pelin tiedostoja ei voitu kopioida kansioon \"%1\": Tiedostoa"_s.arg(f.path(u"oma"_s))))
        << first.error.toStdString();
    EXPECT_EQ(kp::playerCopyReport(first), QString());
    // With the limit lifted, the same update now makes the copy.
    ASSERT_TRUE(f.update().made) << "made once there is room";

    f.add(u"oma/Tehtavat/Luonto.txt"_s, "PELAAJAN_OMA\r\n");
    f.add(u"asennettu/Tehtavat/Luonto.txt"_s, "UUSI_TEHTAVA\r\n");
    // The player's file is read before the limited update, so the check after it can prove the
    // file was left byte for byte.
    const QByteArray own = f.read(u"oma/Tehtavat/Luonto.txt"_s);
    kp::PlayerCopy update;
    {
        const kp::test::FileSizeLimit full(10);
        update = f.update();
    }
    EXPECT_EQ(f.read(u"oma/Tehtavat/Luonto.txt"_s), own);
    // An existing copy is still played from, even though bringing it up to date failed.
    EXPECT_EQ(update.folder, f.path(u"oma"_s));
    EXPECT_EQ(update.error, u"Pelin tiedostojen päivitys kansioon \"%1\" jäi kesken: Tiedostoa \"%2\" ei voi kirjoittaa: tiedosto "
                            u"kasvaisi suuremmaksi kuin on sallittu. Tiedosto säilyi ennallaan. Peli yrittää uudelleen, kun se "
                            u"seuraavan kerran käynnistyy."_s.arg(f.path(u"oma"_s), f.path(u"oma/Tehtavat/Luonto.txt"_s)));
    EXPECT_EQ(kp::playerCopyReport(update), QString());
    // Only the two files already there remain in Tehtavat, so the failed write left no new or
    // partial file behind.
    EXPECT_EQ(QDir(f.path(u"oma/Tehtavat"_s)).entryList(QDir::Files), QStringList({u"bonus.txt"_s, u"Luonto.txt"_s}));

    const kp::PlayerCopy later = f.update();
    EXPECT_TRUE(later.error.isEmpty()) << later.error.toStdString();
    // The next start without a limit adds the one puzzle line that was pending.
    EXPECT_EQ(later.puzzlesAdded, 1);
    EXPECT_EQ(f.read(u"oma/Tehtavat/Luonto.txt"_s), own + "UUSI_TEHTAVA\r\n");
}

} // namespace
