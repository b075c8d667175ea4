#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace kp {

// An INI file as the lines it is made of, so that values are read and replaced one by one and
// every other byte (other sections, comments, unknown keys, values that could not be read, even
// garbage) is written back as it was. Only the section "[General]" (and the lines before the
// first section, which belong to it) holds the game's values; names match without regard to
// case, and when a name stands twice the later line counts, as it does for QSettings.
class IniFile {
public:
    explicit IniFile(const QByteArray& bytes = {});

    // The raw text after "=" of the value, trimmed; nullopt when the name has no line.
    std::optional<QByteArray> raw(const QString& name) const;
    // Replaces the value's line (keeping its spelling of the name and its line end), or adds a
    // line to the end of the General section under `name`.
    void set(const QString& name, const QByteArray& encoded);
    QByteArray bytes() const;

private:
    // A line and what it says, read once when the line is made: every look-up of a value
    // walks the lines, and the store looks up each of its values several times.
    struct Line {
        Line(const QByteArray& lineText, const QByteArray& lineEnd);
        QByteArray text; // without its end
        QByteArray end;  // "\r\n", "\r", "\n" or empty for a last line without one
        std::optional<QByteArray> section; // the name of a section header "[Name]"
        std::optional<QString> key;        // the name before "=" of any other line that has one
    };
    qsizetype find(const QString& name) const;
    qsizetype endOfGeneral() const;
    QList<Line> lines_;
    QByteArray newline_ = "\n";
};

// Values as QSettings writes them in an INI file: UTF-8 text, quoted when it has to be, with
// backslash escapes. Anything this reader cannot take as one plain text (a list, a "@Variant" or
// "@ByteArray" value, bytes that are not UTF-8, an escape it does not know) is nullopt, so the
// caller can keep its bytes rather than guess.
std::optional<QString> decodeIniText(const QByteArray& raw);
QByteArray encodeIniText(const QString& text);

} // namespace kp
