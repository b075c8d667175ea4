// The data folder search and the player's copy. Properties: an update of the copy keeps every
// line the player wrote and brings in every line shipped; a second update changes nothing; the
// search finds a folder only where "Aiheet.txt" is, among the folders it says it tried.
#include "Fuzz.h"
#include "puzzles/TextFile.h"
#include "shell/DataSearch.h"
#include "shell/PlayerCopy.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace kp;

namespace {

const QStringList Files{QStringLiteral("Aiheet.txt"), QStringLiteral("Tehtavat/A.txt"), QStringLiteral("Tehtavat/bonus.txt")};

void write(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void append(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    if (f.open(QIODevice::Append))
        f.write(bytes);
}

QList<QByteArray> linesOf(const QString& file)
{
    QList<QByteArray> out;
    for (const RawLine& line : splitRawLines(readFileBytes(file).bytes))
        if (!line.bytes.isEmpty())
            out.append(line.bytes);
    return out;
}

bool holdsAll(const QList<QByteArray>& lines, const QList<QByteArray>& wanted)
{
    for (const QByteArray& line : wanted)
        if (!lines.contains(line))
            return false;
    return true;
}

void search(const QList<QByteArray>& p, const QString& root)
{
    const auto place = [&](int i) { return p[i].isEmpty() ? QString() : root + u'/' + QString::fromUtf8(p[i]); };
    const DataFound found = findDataFolder({place(6), place(7), place(8), place(9), place(6), QString(), QString()});
    if (found.folder.isEmpty())
        return;
    FUZZ_CHECK(QFileInfo(QDir(found.folder).filePath(QStringLiteral("Aiheet.txt"))).isFile(), "the folder found holds the list");
    FUZZ_CHECK(found.tried.contains(found.folder), "the folder found is among those tried");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> p = fuzz::pieces(fuzz::bytesOf(data, size), 10);
    // Every input starts from an empty folder: the two folders below are all a run writes.
    // Its real path, so that the search's real path of a folder found reads as the path it tried.
    static const QString root = QDir(fuzz::scratchFolder("datasearch")).canonicalPath();
    const QString shipped = root + QStringLiteral("/jaettu"), player = root + QStringLiteral("/oma");
    fuzz::removeFolder(shipped);
    fuzz::removeFolder(player);
    for (int i = 0; i < Files.size(); ++i)
        write(shipped + u'/' + Files[i], p[i]);
    updatePlayerCopy(shipped, player);
    // The player adds lines; a new version of the game ships others.
    QList<QList<QByteArray>> own;
    for (int i = 0; i < Files.size(); ++i) {
        append(player + u'/' + Files[i], p[3 + i]);
        append(shipped + u'/' + Files[i], "\r\nUUSI" + QByteArray::number(i) + "\r\n" + p[3 + i].left(7));
        own.append(linesOf(player + u'/' + Files[i]));
    }
    const PlayerCopy copy = updatePlayerCopy(shipped, player);
    if (copy.error.isEmpty()) {
        FUZZ_CHECK(copy.folder == player, "the game plays from the copy");
        for (int i = 0; i < Files.size(); ++i) {
            const QList<QByteArray> now = linesOf(player + u'/' + Files[i]);
            FUZZ_CHECK(holdsAll(now, own[i]), "no line of the player is lost");
            FUZZ_CHECK(holdsAll(now, linesOf(shipped + u'/' + Files[i])), "every shipped line is brought in");
        }
        const PlayerCopy again = updatePlayerCopy(shipped, player);
        FUZZ_CHECK(again.puzzlesAdded == 0 && again.topicsAdded == 0 && !again.made, "a second update changes nothing");
    }
    search(p, root);
    return 0;
}
