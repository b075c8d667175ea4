/*
 * Keeps an INI file as its lines and converts single text values to and from the quoted,
 * backslash-escaped form QSettings writes. The constructor splits the bytes at each line end into
 * Line records that remember their end, section name and key. find and endOfGeneral walk those
 * records, raw and set use them to read or replace one value, and bytes joins every text and end
 * back in order. decodeIniText and encodeIniText work on a value's text alone, through unescape,
 * escaped, number and plain.
 */
#include "shell/IniFile.h"

using namespace Qt::StringLiterals;

namespace kp {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Only spaces and tabs are stripped, so " \tab " gives "ab" while other control characters stay
// part of the text.
QByteArray trimmed(const QByteArray& text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

// "[Name]" gives "Name"; nullopt for a line that is no section header.
std::optional<QByteArray> sectionOf(const QByteArray& line)
{
    const QByteArray t = trimmed(line);
    if (!t.startsWith('['))
        return std::nullopt;
    const qsizetype close = t.indexOf(']');
    // Text after "]" is ignored and a header without "]" runs to the line's end: "[Sec] x" and
    // "[Sec" both give "Sec", and "[]" gives an empty name.
    return t.sliced(1, (close < 0 ? t.size() : close) - 1);
}

// The key is the trimmed text before the first "=", so "  Koko = 2" gives "Koko"; a line without
// "=" has no key.
std::optional<QString> keyOf(const QByteArray& line)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return QString::fromUtf8(trimmed(line.first(eq)));
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Reads a run of digits of the given base after an escape; nullopt when there is none or the
// character would not fit in 16 bits.
std::optional<QChar> number(const QString& text, qsizetype& i, int base, int maxDigits)
{
    uint value = 0;
    int digits = 0;
    while (i < text.size() && digits < maxDigits) {
        const int d = hexValue(text[i]);
        if (d < 0 || d >= base)
            break;
        value = value * uint(base) + uint(d);
        if (value > 0xFFFF)
            return std::nullopt;
        ++i;
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return QChar(char16_t(value));
}

// The character of the escape that starts at text[i] (just after the backslash).
std::optional<QChar> escaped(const QString& text, qsizetype& i)
{
    if (i >= text.size())
        return std::nullopt; // a line continued on the next: not a value this reader takes
    const QChar c = text[i++];
    static const QString simple = u"\\\"'?abfnrtv"_s;
    static const char16_t meaning[] = u"\\\"'?\a\b\f\n\r\t\v";
    // simple and meaning are parallel: the letter at index k stands for the character at index k,
    // so "n" (index 7) gives a line feed.
    if (const qsizetype k = simple.indexOf(c); k >= 0)
        return QChar(meaning[k]);
    if (c == u'x')
        return number(text, i, 16, 8);
    if (c >= u'0' && c <= u'7') {
        // An octal digit is itself the first digit of the number, so the index steps back onto it
        // before number reads the run.
        --i;
        return number(text, i, 8, 3);
    }
    return std::nullopt;
}

// The text of a quoted value ("..." and nothing after it but blanks) or of an unquoted one.
std::optional<QString> unescape(const QString& text)
{
    // A quoted value starts after its opening quote and may hold commas and semicolons; "\"a,b\""
    // gives "a,b", while unquoted "a,b" gives nullopt, as does "\"a\" ;c", since something other
    // than blanks follows the closing quote.
    const bool quoted = text.startsWith(u'"');
    QString out;
    qsizetype i = quoted ? 1 : 0;
    while (i < text.size()) {
        const QChar c = text[i++];
        if (c == u'\\') {
            const std::optional<QChar> e = escaped(text, i);
            if (!e)
                return std::nullopt;
            out += *e;
        } else if (c == u'"') {
            if (!quoted || !text.sliced(i).trimmed().isEmpty())
                return std::nullopt;
            return out;
        } else if (!quoted && (c == u',' || c == u';')) {
            return std::nullopt; // a list, or a comment after the value
        } else {
            out += c;
        }
    }
    if (quoted)
        return std::nullopt; // no closing quote
    return out;
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// A value is written bare only when it has none of the characters unescape stops at or escapes,
// and no leading or trailing space, which the trimming in raw would drop; empty text is plain and
// is written as nothing after "=".
bool plain(const QString& text)
{
    for (const QChar c : text) {
        if (isControl(c) || c == u'"' || c == u'\\' || c == u',' || c == u';' || c == u'=')
            return false;
    }
    return text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace());
}

} // namespace

// A header line gets no key, so "[a=b]" never counts as a value.
IniFile::Line::Line(const QByteArray& lineText, const QByteArray& lineEnd)
    : text(lineText), end(lineEnd), section(sectionOf(lineText)), key(section ? std::nullopt : keyOf(lineText))
{
}

// "\r\n", a lone "\r" and a lone "\n" each end a line: "a\r\nb\nc" gives "a" ending in "\r\n", "b"
// ending in "\n", and "c" with no end. The first end found becomes newline_ for added lines; a
// file with none keeps "\n".
IniFile::IniFile(const QByteArray& bytes)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        const qsizetype endLength = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
        Line line{bytes.sliced(start, i - start), bytes.sliced(i, endLength)};
        if (lines_.isEmpty())
            newline_ = line.end;
        lines_.append(line);
        // Skips the "\n" of a "\r\n" pair so it does not make an empty line of its own.
        i += endLength - 1;
        start = i + 1;
    }
    // Trailing text with no line end is kept with an empty end, so bytes gives back the file
    // exactly.
    if (start < bytes.size())
        lines_.append(Line{bytes.sliced(start), {}});
}

// general starts true because lines before any header belong to General; each match overwrites
// found, so the last one wins, and a second "[General]" header later in the file counts as well.
qsizetype IniFile::find(const QString& name) const
{
    qsizetype found = -1;
    bool general = true;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.section)
            general = *line.section == "General";
        else if (general && line.key && line.key->compare(name, Qt::CaseInsensitive) == 0)
            found = i;
    }
    return found;
}

// Where a new value goes: after the last line of the "[General]" section, or, in a file without
// one, after the lines before the first section; blank lines stay after it.
qsizetype IniFile::endOfGeneral() const
{
    qsizetype start = 0, end = -1;
    // When another section comes before any "[General]", the loop stops there and the value goes
    // among the headerless lines above it; otherwise start ends just after the last "[General]"
    // header. For "[General]\na=1\n\n[B]", start is 1, end runs to 3 and the blank line brings it
    // back to 2, right after "a=1".
    for (qsizetype i = 0; i < lines_.size() && end < 0; ++i) {
        if (lines_[i].section == "General")
            start = i + 1;
        else if (lines_[i].section && start == 0)
            end = i;
    }
    if (start > 0) {
        end = start;
        while (end < lines_.size() && !lines_[end].section)
            ++end;
    } else if (end < 0) {
        end = lines_.size();
    }
    while (end > start && trimmed(lines_[end - 1].text).isEmpty())
        --end;
    return end;
}

std::optional<QByteArray> IniFile::raw(const QString& name) const
{
    const qsizetype i = find(name);
    if (i < 0)
        return std::nullopt;
    const QByteArray& text = lines_[i].text;
    return trimmed(text.sliced(text.indexOf('=') + 1));
}

void IniFile::set(const QString& name, const QByteArray& encoded)
{
    if (const qsizetype i = find(name); i >= 0) {
        Line& line = lines_[i];
        // The name, "=" and the blanks after it stay as written and only the value changes: "Koko
        // = 2" set to "3" becomes "Koko = 3".
        qsizetype value = line.text.indexOf('=') + 1;
        while (value < line.text.size() && isBlank(line.text[value]))
            ++value;
        line = Line(line.text.first(value) + encoded, line.end);
        return;
    }
    // An empty file gets a "[General]" header before its first value.
    if (lines_.isEmpty())
        lines_.append(Line{"[General]", newline_});
    const qsizetype at = endOfGeneral();
    // When the new line would follow a last line that has no end, that line gets one first, so the
    // two do not join.
    if (at > 0 && lines_[at - 1].end.isEmpty())
        lines_[at - 1].end = newline_;
    lines_.insert(at, Line{name.toUtf8() + '=' + encoded, newline_});
}

QByteArray IniFile::bytes() const
{
    QByteArray out;
    for (const Line& line : lines_)
        out += line.text + line.end;
    return out;
}

// Bytes that are not UTF-8 are refused before any unescaping.
std::optional<QString> decodeIniText(const QByteArray& raw)
{
    if (!QByteArrayView(raw).isValidUtf8())
        return std::nullopt;
    std::optional<QString> text = unescape(QString::fromUtf8(raw));
    if (!text || !text->startsWith(u'@'))
        return text;
    // "@@" stands for a text that itself starts with "@", as encodeIniText doubles it: "@@x" gives
    // "@x".
    if (text->startsWith(u"@@"_s))
        return text->sliced(1);
    // "@ByteArray(...)", "@Variant(...)" and the like hold a value of another kind.
    const qsizetype open = text->indexOf(u'(');
    // Only an "@" with at least one character before "(" and a closing ")" counts as another kind;
    // "@x" stays text.
    if (open > 1 && text->endsWith(u')'))
        return std::nullopt;
    return text;
}

QByteArray encodeIniText(const QString& text)
{
    const QString value = text.startsWith(u'@') ? u'@' + text : text;
    if (plain(value))
        return value.toUtf8();
    QString out = u"\""_s;
    bool afterHex = false;
    for (const QChar c : value) {
        // A control character becomes "\x" with hex digits, and since number reads up to 8 hex
        // digits, a hex digit right after such an escape is escaped too: a tab followed by "1"
        // becomes "\x9\x31".
        const bool hex = isControl(c) || (afterHex && hexValue(c) >= 0);
        if (hex)
            out += u"\\x"_s + QString::number(c.unicode(), 16);
        else if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else
            out += c;
        afterHex = hex;
    }
    return (out + u'"').toUtf8();
}

} // namespace kp
