// The puzzle editor's save. Property: whatever the editor appends to a puzzle file, the checker
// accepts: a record sound by every rule, Windows-1252 bytes, CR LF after every line.
#include "Fuzz.h"
#include "LineRules.h"
#include "puzzles/PuzzleEditor.h"
#include "puzzles/RecordRules.h"
#include "puzzles/TextFile.h"
#include <QDir>
#include <QFile>

using namespace kp;

namespace {

class Silent : public Messages {
public:
    void message(const QString&) override {}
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
    Silent dialogs;
    PuzzleEditor editor(dialogs);
    editor.Listehtv1Click();
    const int kind = data[0] % 2;
    editor.RadioGroup1Click(kind);
    editor.setComboIndex(1, 0);
    for (int k = 2; k <= 4; ++k)
        editor.setComboIndex(k, int(data[k - 1] % (PuzzleEditor::comboItems(k).size() + 1)) - 1);
    const QList<QByteArray> fields = fuzz::pieces(fuzz::bytesOf(data + 4, size - 4), 6);
    for (int k = 1; k <= 6; ++k)
        editor.setEdit(k, decodeWindows1252(fields[k - 1]));
    editor.BitBtn1Click();

    const QByteArray written = read(kind == PuzzleEditor::Bonus ? bonus : regular);
    if (written.isEmpty())
        return 0;
    const QList<RawLine> lines = splitRawLines(written);
    FUZZ_CHECK(lines.size() == 1, "one record appended");
    FUZZ_CHECK(check::bytesProblem(lines[0]).isEmpty() && check::endingProblem(lines[0]).isEmpty(),
               "Windows-1252 text ending in CR LF");
    const auto recordKind = kind == PuzzleEditor::Bonus ? check::RecordKind::Bonus : check::RecordKind::Regular;
    FUZZ_CHECK(check::checkRecord(decodeWindows1252(lines[0].bytes), recordKind).isEmpty(), "the checker accepts the record");
    return 0;
}
