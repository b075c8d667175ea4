// The record reader and the record rules. Properties: the lines and their ends make the bytes
// again; a line the rules find sound is exactly what the editor assembles from its rows, answer,
// topic and letters, so reader, rules and writer agree on the layout.
#include "Fuzz.h"
#include "puzzles/RecordRules.h"
#include "puzzles/Records.h"
#include "puzzles/TextFile.h"

using namespace kp;
using namespace kp::check;

namespace {

QByteArray endOf(LineEnd end)
{
    switch (end) {
    case LineEnd::CrLf:
        return "\r\n";
    case LineEnd::Cr:
        return "\r";
    case LineEnd::Lf:
        return "\n";
    case LineEnd::None:
        break;
    }
    return {};
}

// The four rows as typed into the editor: the cells without the padding, "_" inside as spaces.
std::array<QString, 4> rowsOf(const QString& board)
{
    std::array<QString, 4> rows;
    for (int r = 0; r < BoardRows; ++r) {
        QString row = board.mid(r * BoardColumns, BoardColumns);
        while (row.startsWith(u'_'))
            row.remove(0, 1);
        while (row.endsWith(u'_'))
            row.chop(1);
        rows[std::size_t(r)] = row.replace(u'_', u' ');
    }
    return rows;
}

void checkLine(const QString& line)
{
    takeRegular(line);
    isRecordLine(line);
    for (const RecordKind kind : {RecordKind::Regular, RecordKind::Bonus}) {
        parseRecord(line, kind);
        answerKey(line, kind);
        showingProblems(line, kind);
        if (!checkRecord(line, kind).isEmpty())
            continue;
        const std::array<QString, 4> rows = rowsOf(line.left(BoardCells));
        if (kind == RecordKind::Regular) {
            FUZZ_CHECK(assembleRegular(rows, takeRegular(line).answer) == line, "a sound regular record reassembles");
        } else {
            const BonusRecord b = takeBonus(line);
            FUZZ_CHECK(assembleBonus(rows, b.topic, b.consonant1, b.consonant2, b.vowel, b.answer) == line,
                       "a sound bonus record reassembles");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QList<RawLine> lines = splitRawLines(bytes);
    QByteArray again;
    for (const RawLine& line : lines)
        again += line.bytes + endOf(line.end);
    FUZZ_CHECK(again == bytes, "the lines and their ends make the file again");
    for (qsizetype i = 0; i < lines.size() && i < 8; ++i) {
        const QString line = decodeWindows1252(lines[i].bytes);
        FUZZ_CHECK(line.size() == lines[i].bytes.size(), "one character for each byte");
        checkLine(line);
    }
    return 0;
}
