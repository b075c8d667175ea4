/*
 * Keeps a writable copy of the shipped data folder in the player's folder and brings later shipped
 * changes into it. updatePlayerCopy compares a fingerprint of the shipped files with the one
 * stored in a marker file in the copy. With no marker it copies every file; with a different one,
 * bringIn merges puzzle and topic files line by line and replaces the rest. Only when every file
 * succeeds is the new fingerprint written, and the counts and error gathered in PlayerCopy feed
 * playerCopyReport.
 */
#include "shell/PlayerCopy.h"
#include "puzzles/DataFiles.h"
#include "puzzles/FileSave.h"
#include "puzzles/TextFile.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace kp {

namespace {

const QString Marker = u".kopioitu"_s; // holds the fingerprint of the shipped folder copied last

// Relative paths are sorted so the fingerprint does not depend on the order the directory lists
// them.
QStringList filesUnder(const QString& root)
{
    QStringList files;
    const QDir dir(root);
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files.append(dir.relativeFilePath(it.next()));
    files.sort();
    return files;
}

// Names, sizes and times of the shipped files: a new install changes it, a new start does not.
QByteArray fingerprint(const QString& root, const QStringList& files)
{
    // Each file adds one line of relative name, size and modification time to the hash, so file
    // contents are not read here.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& file : files) {
        const QFileInfo info(QDir(root).filePath(file));
        hash.addData(u"%1|%2|%3\n"_s.arg(file).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()).toUtf8());
    }
    return hash.result().toHex();
}

bool isPuzzleFile(const QString& file)
{
    return file == TopicListFile || file.startsWith(PuzzleFolder + u'/');
}

bool read(const QString& path, QByteArray& bytes, QString& error)
{
    const ByteRead r = readFileBytes(path);
    if (!r.ok)
        error = unreadableMessage(path, r.reason);
    bytes = r.bytes;
    return r.ok;
}

// Blank lines are not counted, so they never show up as added puzzles.
int countLines(const QByteArray& bytes)
{
    int n = 0;
    for (const RawLine& line : splitRawLines(bytes))
        n += line.bytes.isEmpty() ? 0 : 1;
    return n;
}

// Copies the file unless the copy already holds the same bytes; `lines` gets the lines of a file
// that was not there before.
bool copyFile(const QString& from, const QString& to, int& lines, QString& error)
{
    QByteArray bytes;
    if (!read(from, bytes, error))
        return false;
    const bool existed = QFileInfo::exists(to);
    // Equal bytes leave the file untouched and lines as the caller set it.
    if (existed && readFileBytes(to).bytes == bytes)
        return true;
    if (!QDir().mkpath(QFileInfo(to).absolutePath())) {
        error = u"Kansiota \"%1\" ei voi tehdä."_s.arg(QFileInfo(to).absolutePath());
        return false;
    }
    if (!writeFileBytes(to, bytes, &error))
        return false;
    // Replacing a file that already existed reports no new lines; only a file new to the copy
    // counts its lines.
    lines = existed ? 0 : countLines(bytes);
    return true;
}

// Appends each shipped line that the player's file lacks, in the shipped order.
bool mergeLines(const QString& from, const QString& to, int& added, QString& error)
{
    QByteArray shipped, own;
    if (!read(from, shipped, error) || !read(to, own, error))
        return false;
    QList<QByteArray> lines;
    QSet<QByteArray> present;
    // The player's own lines, blank ones included, stay first and in order, and present also keeps
    // a shipped line from being added twice: own "a","b" with shipped "b","c","c" gives
    // "a","b","c" and added 1.
    for (const RawLine& line : splitRawLines(own)) {
        lines.append(line.bytes);
        present.insert(line.bytes);
    }
    const qsizetype before = lines.size();
    for (const RawLine& line : splitRawLines(shipped)) {
        if (!line.bytes.isEmpty() && !present.contains(line.bytes)) {
            lines.append(line.bytes);
            present.insert(line.bytes);
        }
    }
    added = int(lines.size() - before);
    // When nothing is added the file is not rewritten.
    return added == 0 || writeRawLines(to, lines, &error);
}

bool bringIn(const QString& shipped, const QString& player, const QString& file, bool fresh, PlayerCopy& copy)
{
    const QString from = QDir(shipped).filePath(file), to = QDir(player).filePath(file);
    int added = 0;
    // Merging happens only for a puzzle or topic file that already exists in an established copy;
    // everything else is copied whole.
    const bool merge = !fresh && isPuzzleFile(file) && QFileInfo::exists(to);
    if (!(merge ? mergeLines(from, to, added, copy.error) : copyFile(from, to, added, copy.error)))
        return false;
    // A fresh copy counts nothing, since its report only says the copy was made.
    if (fresh)
        return true;
    if (file == TopicListFile)
        copy.topicsAdded += added;
    else if (isPuzzleFile(file))
        copy.puzzlesAdded += added;
    return true;
}

// The copy is not marked as made or up to date, so the next start tries again.
QString unfinished(bool fresh, const QString& player, const QString& error)
{
    const QString what = fresh ? u"Pelin tiedostoja ei voitu kopioida kansioon \"%1\""_s
                               : u"Pelin tiedostojen päivitys kansioon \"%1\" jäi kesken"_s;
    return what.arg(player) + u": "_s + error + u" Peli yrittää uudelleen, kun se seuraavan kerran käynnistyy."_s;
}

QString count(int n, const QString& one, const QString& many)
{
    return n == 1 ? u"1 "_s + one : u"%1 %2"_s.arg(n).arg(many);
}

} // namespace

PlayerCopy updatePlayerCopy(const QString& shipped, const QString& player)
{
    const QStringList files = filesUnder(shipped);
    const QByteArray print = fingerprint(shipped, files);
    const QString marker = QDir(player).filePath(Marker);
    const ByteRead seen = readFileBytes(marker);
    PlayerCopy copy;
    // Without a marker the shipped folder is used until a copy is complete; once a marker exists,
    // the player's copy is used even if this update fails.
    copy.folder = seen.ok ? player : shipped;
    if (seen.ok && seen.bytes == print)
        return copy;
    const bool fresh = !seen.ok;
    // all_of stops at the first file that fails, and the marker is written only after every file
    // has gone in, so a cut-short update is tried again at the next start.
    const bool whole = std::ranges::all_of(files, [&](const QString& file) { return bringIn(shipped, player, file, fresh, copy); }) &&
                       writeFileBytes(marker, print, &copy.error);
    if (!whole) {
        copy.error = unfinished(fresh, player, copy.error);
        return copy;
    }
    copy.folder = player;
    copy.made = fresh;
    return copy;
}

QString playerCopyReport(const PlayerCopy& copy)
{
    // A failed copy reports nothing here because its error already describes the outcome.
    if (!copy.error.isEmpty())
        return {}; // the error tells what was not done
    if (copy.made)
        return u"Pelin tiedostot kopioitiin kansioon \"%1\"; peli käyttää niitä tästä lähtien."_s.arg(copy.folder);
    QStringList added;
    if (copy.puzzlesAdded > 0)
        added.append(count(copy.puzzlesAdded, u"uusi tehtävä"_s, u"uutta tehtävää"_s));
    if (copy.topicsAdded > 0)
        added.append(count(copy.topicsAdded, u"uusi aihe"_s, u"uutta aihetta"_s));
    if (added.isEmpty())
        return {};
    // count picks the singular form only for one, so 3 puzzles and 1 topic give "3 uutta tehtävää
    // ja 1 uusi aihe".
    return u"Kansioon \"%1\" lisättiin asennetusta pelistä %2."_s.arg(copy.folder, added.join(u" ja "_s));
}

} // namespace kp
