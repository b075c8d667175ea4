/*
 * Checks that readTextLines reads only regular files, following links, and refuses anything else
 * with the error unreadableMessage builds from the path and a reason. It refuses UTF-8 text while
 * reading Windows-1252. The game shows such a refusal, for the topic list or for a puzzle file, as
 * its one message, and no turn starts.
 */
#include "puzzles/TextFile.h"
#include "support/Fifo.h"
#include "support/Fixtures.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;
using namespace Qt::StringLiterals;

// Only regular files are read, links followed; anything else is refused with the message of a
// file that cannot be read, and its reason.
TEST(NonRegularFiles, onlyRegularFilesAreReadAndEverythingElseIsRefusedWithItsReason)
{
    QTemporaryDir dir;
    const auto at = [&dir](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    Fifo fifo(at("putki.txt"));
    ASSERT_TRUE(fifo.made());
    // Creates an empty regular file, the target of linkki.txt.
    QFile(at("tavallinen.txt")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(u"/dev/null"_s, at("laite.txt")));
    // kehä1 and kehä2 point at each other in a loop, while orpo.txt points at a file that does not
    // exist.
    ASSERT_TRUE(QFile::link(at("kehä2.txt"), at("kehä1.txt")));
    ASSERT_TRUE(QFile::link(at("kehä1.txt"), at("kehä2.txt")));
    ASSERT_TRUE(QFile::link(at("poissa.txt"), at("orpo.txt")));
    ASSERT_TRUE(QFile::link(at("tavallinen.txt"), at("linkki.txt")));
    QDir(dir.path()).mkdir(u"kansio.txt"_s);
    const struct {
        const char* name;
        const char16_t* reason; // empty: read
    } cases[] = {
        {"putki.txt", u"se ei ole tavallinen tiedosto"},
        {"laite.txt", u"se ei ole tavallinen tiedosto"},
        {"kehä1.txt", u"linkit viittaavat kehässä toisiinsa"},
        {"orpo.txt", u"tiedostoa ei ole"},
        {"kansio.txt", u"se on kansio"},
        {"linkki.txt", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextRead read = readTextLines(at(c.name));
        const QString reason = QString::fromUtf16(c.reason);
        // ok holds exactly when no reason is expected, and error is then empty.
        EXPECT_EQ(read.ok, reason.isEmpty());
        EXPECT_EQ(read.error, reason.isEmpty() ? QString() : unreadableMessage(at(c.name), reason));
    }
}

TEST(NonRegularFiles, aTopicListInUtf8IsNamedAsSuch)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(u"Aiheet.txt"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The ä is written as two UTF-8 bytes; it must be refused by name rather than read as two
    // Windows-1252 characters.
    f.write("El\xC3\xA4imet\r\nLuonto\r\n");
    f.close();
    const TextRead read = readTextLines(f.fileName());
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, unreadableMessage(f.fileName(), u"teksti on UTF-8-muodossa, pitää olla Windows-1252"_s));
    f.open(QIODevice::WriteOnly);
    f.write("El\xE4imet\r\n"); // Windows-1252
    f.close();
    EXPECT_EQ(readTextLines(f.fileName()).lines, QStringList{u"Eläimet"_s});
}

// A FIFO as the topic list or as a puzzle file is told and the game goes on.
TEST(NonRegularFiles, theGameRefusesAFifoAsTopicListOrPuzzleFileAndGoesOn)
{
    for (const QString& file : {u"Aiheet.txt"_s, u"Tehtavat/Eläimet.txt"_s}) {
        SCOPED_TRACE(file.toStdString());
        TableFixture t({kissaJaKoira()});
        // The file the fixture wrote is replaced by a FIFO under the same relative path, which the
        // message quotes.
        QFile::remove(file);
        Fifo fifo(file);
        ASSERT_TRUE(fifo.made());
        t.start();
        ASSERT_EQ(t.host.messages.size(), 1);
        EXPECT_EQ(t.host.messages[0], unreadableMessage(file, u"se ei ole tavallinen tiedosto"_s));
        EXPECT_EQ(t.game().state().player, 0);
    }
}
