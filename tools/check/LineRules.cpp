#include "LineRules.h"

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
    return u"0x"_s + QString::number(byte, 16).rightJustified(2, u'0').toUpper();
}

} // namespace

QString bytesProblem(const RawLine& line)
{
    for (qsizetype i = 0; i < line.bytes.size(); ++i) {
        const auto byte = static_cast<uchar>(line.bytes[i]);
        if (isUndefinedIn1252(byte))
            return u"tavu %1 kohdassa %2 ei ole Windows-1252-merkki"_s.arg(hex(byte)).arg(i);
        if (isControl(byte))
            return u"ohjausmerkki %1 kohdassa %2"_s.arg(hex(byte)).arg(i);
    }
    return {};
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
    return u"viimeiseltä riviltä puuttuu rivinvaihto CR LF"_s;
}

} // namespace kp::check
