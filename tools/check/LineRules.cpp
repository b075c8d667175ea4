/*
 * Checks the raw bytes of puzzle files against Windows-1252 and CR LF rules and returns Finnish
 * messages. Both byte checks share one scan that stops at the first bad byte. plainTextProblems
 * rejects an empty or UTF-8 file at once, then reports undefined bytes line by line, letting
 * control characters pass.
 */
#include "LineRules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kp::check {

namespace {

bool isUndefinedIn1252(uchar byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

bool isControl(uchar byte)
{
    return byte < 0x20 || byte == 0x7F;
}

QString hex(uchar byte)
{
    // Pads to two upper-case digits, so byte 7 gives "0x07" and byte 141 gives "0x8D".
    return u"0x"_s + QString::number(byte, 16).rightJustified(2, u'0').toUpper();
}

QString firstByteProblem(const QByteArray& bytes, bool controlsAllowed)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<uchar>(bytes[i]);
        // An undefined byte is reported even when controls are allowed; the position counts from 0
        // within the line's bytes.
        if (isUndefinedIn1252(byte))
            return u"tavu %1 kohdassa %2 ei ole Windows-1252-merkki"_s.arg(hex(byte)).arg(i);
        if (isControl(byte) && !controlsAllowed)
            return u"ohjausmerkki %1 kohdassa %2"_s.arg(hex(byte)).arg(i);
    }
    return {};
}

} // namespace

QString undefinedByteProblem(const RawLine& line)
{
    return firstByteProblem(line.bytes, true);
}

QString bytesProblem(const RawLine& line)
{
    return firstByteProblem(line.bytes, false);
}

QList<LineProblem> plainTextProblems(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {{1, u"tiedosto on tyhjä"_s}};
    if (looksLikeUtf8(bytes))
        return {{1, u"teksti on UTF-8-muodossa, pitää olla Windows-1252"_s}};
    QList<LineProblem> problems;
    const QList<RawLine> lines = splitRawLines(bytes);
    for (int i = 0; i < lines.size(); ++i) {
        const QString message = undefinedByteProblem(lines[i]);
        if (!message.isEmpty())
            problems.append({i + 1, message});
    }
    return problems;
}

QString endingProblem(const RawLine& line)
{
    switch (line.end) {
    case LineEnd::CrLf:
        return {};
    case LineEnd::Cr:
        return u"rivi päättyy pelkkään CR-merkkiin (pitää olla CR LF)"_s;
    case LineEnd::Lf:
        return u"rivi päättyy pelkkään LF-merkkiin (pitää olla CR LF)"_s;
    case LineEnd::None:
        break;
    }
    // LineEnd::None leaves the switch and reaches this message for a line with no end at all.
    return u"viimeiseltä riviltä puuttuu rivinvaihto CR LF"_s;
}

} // namespace kp::check
