// The puzzle editor's save. Properties: whatever the editor appends to a puzzle file, the checker
// accepts: a record sound by every rule, Windows-1252 bytes, CR LF after every line; the same
// puzzle saved again is refused with a message and leaves the file as it was.
#include "Fuzz.h"
#include "LineRules.h"
#include "puzzles/PuzzleEditor.h"
#include "puzzles/RecordRules.h"
#include "puzzles/TextFile.h"
#include <QDir>
#include <QFile>

using namespace kp;

namespace {

class Heard : public Messages {
public:
    void message(const QString& text) override { last = text; }
    QString last;
};

void write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens the editor and types the input into it: the kind, the given letters, the six fields
// (the pieces after the first four bytes); then saves.
void saveTyped(Messages& dialogs, const uint8_t* data, size_t size)
{
    PuzzleEditor editor(dialogs);
    editor.Listehtv1Click();
    editor.RadioGroup1Click(data[0] % 2);
    editor.setComboIndex(1, 0);
    for (int k = 2; k <= 4; ++k)
        editor.setComboIndex(k, int(data[k - 1] % (PuzzleEditor::comboItems(k).size() + 1)) - 1);
    const QList<QByteArray> fields = fuzz::pieces(fuzz::bytesOf(data + 4, size - 4), 6);
    for (int k = 1; k <= 6; ++k)
        editor.setEdit(k, decodeWindows1252(fields[k - 1]));
    editor.BitBtn1Click();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString& dir = fuzz::scratchFolder("editor");
    QDir().mkpath(dir + QStringLiteral("/Tehtavat"));
    QDir::setCurrent(dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const QString regular = QStringLiteral("Tehtavat/Luonto.txt"), bonus = QStringLiteral("Tehtavat/bonus.txt");
    write(QStringLiteral("Aiheet.txt"), "Luonto\r\n");
    write(regular, "");
    write(bonus, "");
    const int kind = data[0] % 2;
    Heard first;
    saveTyped(first, data, size);

    const QByteArray written = read(kind == PuzzleEditor::Bonus ? bonus : regular);
    if (written.isEmpty())
        return 0;
    const QList<RawLine> lines = splitRawLines(written);
    FUZZ_CHECK(lines.size() == 1, "one record appended");
    FUZZ_CHECK(check::bytesProblem(lines[0]).isEmpty() && check::endingProblem(lines[0]).isEmpty(),
               "Windows-1252 text ending in CR LF");
    const auto recordKind = kind == PuzzleEditor::Bonus ? check::RecordKind::Bonus : check::RecordKind::Regular;
    FUZZ_CHECK(check::checkRecord(decodeWindows1252(lines[0].bytes), recordKind).isEmpty(), "the checker accepts the record");

    Heard second;
    saveTyped(second, data, size);
    FUZZ_CHECK(read(kind == PuzzleEditor::Bonus ? bonus : regular) == written, "the same puzzle is not saved twice");
    FUZZ_CHECK(second.last.startsWith(QStringLiteral("Sama tehtävä on jo tiedostossa")), "the refusal is said");
    return 0;
}
