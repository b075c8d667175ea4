#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The puzzle files are single-byte Windows-1252 text. Lines are written with CR LF; when read,
// CR LF, a lone CR and a lone LF all end a line, and a break after the last line adds no line.
namespace kp {

struct TextRead {
    bool ok = false;
    QStringList lines;
    QString error; // Finnish, names the file
};

// A file of UTF-8 text is refused, named as such: its letters would come out wrong.
TextRead readTextLines(const QString& path);
// Whole-file rewrite, CR LF after every line. A line holding a character that Windows-1252
// cannot store (or a line break) is refused and the file is left as it was.
bool writeTextLines(const QString& path, const QStringList& lines, QString* error);
// Adds the record as the last line. The other lines keep their bytes; only their line ends
// become CR LF. Refused, the file left as it was, when the file would then read as UTF-8.
bool appendRecord(const QString& path, const QString& record, QString* error);
// Whole-file rewrite of bytes as they are: the lines get CR LF after each, the bytes are written
// unchanged. The file is replaced at once (puzzles/FileSave.h) or left as it was.
bool writeRawLines(const QString& path, const QList<QByteArray>& lines, QString* error);

// The pieces the reader and writer are made of, for tools that look at the bytes themselves.
enum class LineEnd { CrLf, Cr, Lf, None };

struct RawLine {
    QByteArray bytes; // without its line end
    LineEnd end = LineEnd::None;
};

struct ByteRead {
    bool ok = false;
    QByteArray bytes;
    QString reason; // why it could not be read, e.g. "tiedostoa ei ole"
};

// The largest text file of the library the game reads (the topic list, a puzzle file, the rules):
// the shipped library's largest file is 21 kB, and a topic file of 1 MiB would hold some 14 000
// puzzles. A larger file is refused by its size before it is read, so a stray huge file never
// stalls the window.
constexpr qint64 TextFileMaxBytes = 1024 * 1024;

// Reads a regular file (links followed); anything else (a folder, a FIFO, a device, a socket, a
// looping link), or a file of more than `maxBytes` bytes when a limit is given, is refused with
// its reason, without waiting on it or reading it.
ByteRead readFileBytes(const QString& path, qint64 maxBytes = -1);
QString unreadableMessage(const QString& path, const QString& reason);
QList<RawLine> splitRawLines(const QByteArray& data);
QString decodeWindows1252(const QByteArray& bytes);
// Text with letters beyond ASCII that reads as UTF-8 was saved in the wrong encoding: real
// Windows-1252 text ("ä" before a plain letter) is never valid UTF-8.
bool looksLikeUtf8(const QByteArray& bytes);
// The first character of the text that Windows-1252 cannot store, or a null QChar when all fit.
// A character outside the Basic Multilingual Plane is reported by its first half.
QChar firstUnencodable(const QString& text);
QByteArray encodeWindows1252(const QString& text); // only for text that firstUnencodable() passed

} // namespace kp
