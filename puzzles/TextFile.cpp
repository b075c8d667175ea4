/*
 * Reads and writes the puzzle text files as Windows-1252. A read passes through readFileBytes,
 * which refuses a file that is not regular or is too large, then splitRawLines, then a per-byte
 * decoding table that produces the QString lines. A write first checks every character against the
 * codec, then encodes, ends each line with CR LF and hands the bytes to writeFileBytes.
 * appendRecord keeps the old lines' bytes as they were and refuses a result that would read as
 * UTF-8, since readTextLines rejects such a file. Each failure becomes a Finnish sentence that
 * names the file and the reason.
 */
#include "puzzles/TextFile.h"
#include "puzzles/FileSave.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace kp {

namespace {

constexpr const char* Codec = "windows-1252";

// "se on liian suuri: 200 Mt, enintään 1 Mt"; sizes under a megabyte in kilobytes.
QString tooLargeReason(qint64 size, qint64 maxBytes)
{
    const auto amount = [](qint64 bytes) {
        constexpr qint64 Mega = 1024 * 1024;
        // One decimal unless the size is a whole number of megabytes, with a decimal comma: 1 572
        // 864 bytes gives "1,5 Mt", 1 048 576 gives "1 Mt". Kilobytes round up: 1500 bytes gives
        // (1500 + 1023) / 1024 = "2 kt".
        return bytes >= Mega ? u"%1 Mt"_s.arg(QString::number(double(bytes) / Mega, 'f', bytes % Mega ? 1 : 0).replace(u'.', u','))
                             : u"%1 kt"_s.arg((bytes + 1023) / 1024);
    };
    return u"se on liian suuri: %1, enintään %2"_s.arg(amount(size), amount(maxBytes));
}

#ifndef Q_OS_UNIX
QString readFailureReason(const QString& path)
{
    // The reason is found only after the open has failed, by looking at the path again.
    const QFileInfo info(path);
    if (!info.exists())
        return u"tiedostoa ei ole"_s;
    if (info.isDir())
        return u"se on kansio"_s;
    if (!info.isFile())
        return u"se ei ole tavallinen tiedosto"_s;
    if (!info.isReadable())
        return u"lukuoikeus puuttuu"_s;
    return u"lukuvirhe"_s;
}
#endif

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

QString describe(QChar c)
{
    if (isLineBreak(c))
        return u"rivinvaihto"_s;
    const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    // A lone surrogate half cannot be shown by itself, so only its code is given; "ł" gives
    // "merkki "ł" (U+0142)".
    return c.isSurrogate() ? u"merkki U+%1"_s.arg(code) : u"merkki \"%1\" (U+%2)"_s.arg(c, code);
}

// `where` is "Rivillä 3" or "Tehtävässä": the message starts with it.
QString unencodableMessage(const QString& where, QChar bad)
{
    return u"%1 on %2, jota ei voi tallentaa Windows-1252-tekstinä."_s.arg(where, describe(bad));
}

// Checks every line before anything is written, so a refusal leaves the file untouched.
bool allEncodable(const QStringList& lines, QString* error)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QChar bad = firstUnencodable(lines[i]);
        if (bad.isNull())
            continue;
        if (error)
            *error = unencodableMessage(u"Rivillä %1"_s.arg(i + 1), bad);
        return false;
    }
    return true;
}

void appendLine(QByteArray& out, const QByteArray& line)
{
    out += line;
    // CR LF follows every line, the last one included.
    out += "\r\n";
}

} // namespace

bool writeRawLines(const QString& path, const QList<QByteArray>& lines, QString* error)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        appendLine(bytes, line);
    return writeFileBytes(path, bytes, error);
}

#ifdef Q_OS_UNIX
namespace {

QString openFailureReason(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return u"tiedostoa ei ole"_s;
    case EACCES:
    case EPERM:
        return u"lukuoikeus puuttuu"_s;
    case ELOOP:
        return u"linkit viittaavat kehässä toisiinsa"_s;
    case ENAMETOOLONG:
        return u"nimi on liian pitkä"_s;
    default:
        return u"lukuvirhe"_s;
    }
}

} // namespace

// Opened without waiting, so that a FIFO, a device or a socket in place of a file is seen for
// what it is and refused, rather than read from (which could wait for ever).
ByteRead readFileBytes(const QString& path, qint64 maxBytes)
{
    ByteRead result;
    // O_CLOEXEC keeps the descriptor from being inherited by a started process.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.reason = openFailureReason(errno);
        return result;
    }
    struct stat st {};
    // The type is taken from the opened descriptor itself, so it is the same object that will be
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.reason = S_ISDIR(st.st_mode) ? u"se on kansio"_s : u"se ei ole tavallinen tiedosto"_s;
        ::close(fd);
        return result;
    }
    // The size comes from fstat, so a file over the limit is refused without reading any of it.
    if (maxBytes >= 0 && st.st_size > maxBytes) {
        result.reason = tooLargeReason(st.st_size, maxBytes);
        ::close(fd);
        return result;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    // With AutoCloseHandle the QFile closes the descriptor once it is open; only a failed open
    // needs the explicit close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.reason = u"lukuvirhe"_s;
        return result;
    }
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.reason = u"lukuvirhe"_s;
        // Bytes already read are dropped, so a failed read never hands back partial content.
        result.bytes.clear();
        return result;
    }
    result.ok = true;
    return result;
}
#else
ByteRead readFileBytes(const QString& path, qint64 maxBytes)
{
    ByteRead result;
    QFile file(path);
    // A folder or other non-file is refused before it is opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        result.reason = readFailureReason(path);
        return result;
    }
    if (maxBytes >= 0 && file.size() > maxBytes) {
        result.reason = tooLargeReason(file.size(), maxBytes);
        return result;
    }
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.reason = readFailureReason(path);
        result.bytes.clear();
        return result;
    }
    result.ok = true;
    return result;
}
#endif

QString unreadableMessage(const QString& path, const QString& reason)
{
    return u"Tiedostoa \"%1\" ei voi lukea: %2."_s.arg(path, reason);
}

QList<RawLine> splitRawLines(const QByteArray& data)
{
    QList<RawLine> lines;
    qsizetype start = 0;
    // For example "A\r\nB\rC\nD" gives "A" (CrLf), "B" (Cr), "C" (Lf) and "D" (None); "\n\n" gives
    // two empty lines, and empty data gives no lines.
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n')
            continue;
        RawLine line{data.sliced(start, i - start), c == '\n' ? LineEnd::Lf : LineEnd::Cr};
        if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') {
            line.end = LineEnd::CrLf;
            ++i;
        }
        lines.append(line);
        start = i + 1;
    }
    if (start < data.size())
        lines.append(RawLine{data.sliced(start), LineEnd::None});
    return lines;
}

// Each byte stands for one character of its own, so the codec is asked once for all 256 and the
// files are decoded through that table: far faster than a new decoder for every file.
QString decodeWindows1252(const QByteArray& bytes)
{
    // The static table is filled once, on the first call. A byte that does not decode to exactly
    // one character maps to the replacement character.
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            QStringDecoder decoder(Codec);
            const char byte = char(b);
            const QString one = decoder.decode(QByteArrayView(&byte, 1));
            t[std::size_t(b)] = one.size() == 1 ? one.front().unicode() : char16_t(QChar::ReplacementCharacter);
        }
        return t;
    }();
    // One character per byte, so the result is exactly as long as the input.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(table[uchar(byte)]);
    return text;
}

bool looksLikeUtf8(const QByteArray& bytes)
{
    // Pure ASCII is the same text in both encodings, so it is never taken for UTF-8.
    const bool ascii = std::ranges::all_of(bytes, [](char b) { return uchar(b) < 0x80; });
    return !ascii && QByteArrayView(bytes).isValidUtf8();
}

QChar firstUnencodable(const QString& text)
{
    // A line break is refused first: it would split the record into several lines when the file is
    // read back.
    const auto lineBreak = std::find_if(text.cbegin(), text.cend(), isLineBreak);
    if (lineBreak != text.cend())
        return *lineBreak;
    QStringEncoder whole(Codec);
    const QByteArray bytes = whole.encode(text);
    // One byte per character with no error means every character fits; anything else is searched
    // one character at a time.
    if (!whole.hasError() && bytes.size() == text.size())
        return {};
    // Only a refused text is searched character by character.
    for (const QChar c : text) {
        // A fresh encoder for each character, so the error state of one cannot mark the next.
        QStringEncoder encoder(Codec);
        const QByteArray one = encoder.encode(QStringView(&c, 1));
        if (encoder.hasError() || one.size() != 1)
            return c;
    }
    return {};
}

QByteArray encodeWindows1252(const QString& text)
{
    QStringEncoder encoder(Codec);
    return encoder.encode(text);
}

TextRead readTextLines(const QString& path)
{
    TextRead result;
    const ByteRead read = readFileBytes(path, TextFileMaxBytes);
    if (!read.ok) {
        result.error = unreadableMessage(path, read.reason);
        return result;
    }
    // The test runs on the whole file before it is split, so a single file is either all accepted
    // or all refused.
    if (looksLikeUtf8(read.bytes)) {
        result.error = unreadableMessage(path, u"teksti on UTF-8-muodossa, pitää olla Windows-1252"_s);
        return result;
    }
    for (const RawLine& line : splitRawLines(read.bytes))
        result.lines.append(decodeWindows1252(line.bytes));
    result.ok = true;
    return result;
}

bool writeTextLines(const QString& path, const QStringList& lines, QString* error)
{
    if (!allEncodable(lines, error))
        return false;
    QList<QByteArray> encoded;
    for (const QString& line : lines)
        encoded.append(encodeWindows1252(line));
    return writeRawLines(path, encoded, error);
}

bool appendRecord(const QString& path, const QString& record, QString* error)
{
    const QChar bad = firstUnencodable(record);
    if (!bad.isNull()) {
        if (error)
            *error = unencodableMessage(u"Tehtävässä"_s, bad);
        return false;
    }
    // No size limit here: the whole existing file is read back, whatever its size.
    const ByteRead read = readFileBytes(path);
    if (!read.ok) {
        if (error)
            *error = unreadableMessage(path, read.reason);
        return false;
    }
    // The old lines go back as the bytes they were, so nothing is lost in a round trip.
    QByteArray bytes;
    // Each old line keeps its bytes but gets CR LF as its end, whatever end it had.
    for (const RawLine& line : splitRawLines(read.bytes))
        appendLine(bytes, line.bytes);
    appendLine(bytes, encodeWindows1252(record));
    // A few Windows-1252 pairs ("Ä" before "…", "Å" before "¿") are also UTF-8: a file of nothing
    // else would be refused as UTF-8 when it is read next, by the game as well.
    if (looksLikeUtf8(bytes)) {
        if (error)
            *error = u"Tiedostoa \"%1\" ei voi kirjoittaa: tämän tehtävän kanssa sen teksti näyttäisi UTF-8-muotoiselta, "
                     u"eikä peli voisi lukea sitä."_s.arg(path);
        return false;
    }
    return writeFileBytes(path, bytes, error);
}

} // namespace kp
