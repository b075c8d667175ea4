#include "puzzles/FileSave.h"
#include "puzzles/TextFile.h"
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A puzzle file larger than any real one (about 1.4 MB), so that writing a save takes some
// milliseconds: long enough for the poll below to see it under way.
QByteArray largeFile()
{
    QByteArray bytes;
    const QByteArray line = "_________________KISSA______________________________KISSA_RIVI_";
    for (int i = 0; i < 20000; ++i)
        bytes += line + QByteArray::number(i) + "\r\n";
    return bytes;
}

QByteArray appended(int saves)
{
    QByteArray bytes;
    for (int i = 1; i <= saves; ++i)
        bytes += "TALLENNUS_" + QByteArray::number(i) + "\r\n";
    return bytes;
}

// Whether the child has a file of the folder open for writing, that is, a save is being written.
bool saveInProgress(qint64 pid, const QString& folder)
{
    const QString proc = u"/proc/%1/"_s.arg(pid);
    const QDir fds(proc + u"fd"_s);
    for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        if (!QFile::symLinkTarget(fds.filePath(fd)).startsWith(folder + u'/'))
            continue;
        QFile info(proc + u"fdinfo/"_s + fd);
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : info.readAll().split('\n')) {
            if (line.startsWith("flags:") && (line.mid(6).trimmed().toInt(nullptr, 8) & 3) != 0)
                return true; // opened to write, not only to read
        }
    }
    return false;
}

} // namespace

// The child saves one record after another into a large file and is killed while a save is
// being written. The file then holds the old lines and the finished saves, and perhaps the one
// that was being written, whole: never less, never a mix. What the cut save left beside it is
// removed as the game's own.
TEST(InterruptedSave, aKilledSaveLeavesTheFileAsItWasOrWithTheNewLine)
{
    const QByteArray original = largeFile();
    int cutInTheMiddle = 0, leftovers = 0;
    // Three kills at least, and more until one has come while a save was being written.
    for (int attempt = 0; attempt < 3 || (cutInTheMiddle == 0 && attempt < 30); ++attempt) {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"Aihe.txt"_s);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(original);
        out.close();

        QProcess child;
        child.start(QStringLiteral(KIEPURA_SAVE_CHILD), {file});
        ASSERT_TRUE(child.waitForStarted());
        // The first save is finished; wait until the next one is being written, then kill.
        while (!child.canReadLine())
            ASSERT_TRUE(child.waitForReadyRead(60000)) << child.readAllStandardError().toStdString();
        const QDeadlineTimer limit(60000);
        bool inProgress = false;
        while (!(inProgress = saveInProgress(child.processId(), folder.path())) && !limit.hasExpired())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(60000));
        cutInTheMiddle += inProgress ? 1 : 0;

        const QList<QByteArray> reported = child.readAllStandardOutput().trimmed().split('\n');
        const int finished = reported.last().toInt();
        ASSERT_GE(finished, 1);
        const QByteArray now = bytesOf(file);
        EXPECT_TRUE(now == original + appended(finished) || now == original + appended(finished + 1))
            << "file of " << now.size() << " bytes after " << finished << " finished saves";
        // What the save cut short left is known for the game's own at the next start.
        const int left = int(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size()) - 1;
        leftovers += left;
        EXPECT_EQ(kp::removeStaleSaves(folder.path(), QDateTime::currentDateTime().addSecs(1), false), left);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Aihe.txt"_s});
    }
    EXPECT_GT(cutInTheMiddle, 0) << "no save was caught while it was being written";
    EXPECT_GT(leftovers, 0) << "no save cut short left its temporary file";
}
