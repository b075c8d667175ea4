/*
 * DataDir makes a temporary folder with a Tehtavat subfolder and makes it the current directory
 * until it is destroyed. writeLines encodes each line as Windows-1252 and ends it with CR LF.
 * record() builds a record string from board rows and an answer.
 */
#include "support/FakeHost.h"
#include "puzzles/TextFile.h"
#include "stage/RevealWalk.h"
#include <QFile>

namespace kp::test {

DataDir::DataDir() : previous_(QDir::currentPath())
{
    QDir(dir_.path()).mkpath(QStringLiteral("Tehtavat"));
    QDir::setCurrent(dir_.path());
}

DataDir::~DataDir()
{
    QDir::setCurrent(previous_);
}

void DataDir::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(dir_.filePath(name));
    // If the file cannot be opened, nothing is written and no error is reported.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// A plain write: fixtures need no atomic replacement, and skipping its sync keeps tests fast.
void DataDir::writeLines(const QString& name, const QStringList& lines) const
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encodeWindows1252(line) + "\r\n";
    write(name, bytes);
}

QString record(const QStringList& rows, const QString& answer)
{
    QString board;
    for (int r = 0; r < BoardRows; ++r)
        board += rows.value(r).isEmpty() ? QString(BoardColumns, u'_') : rows.value(r);
    // Spaces in the answer become underscores, so "KISSA JA" becomes "KISSA_JA".
    return board + QString(answer).replace(u' ', u'_');
}

} // namespace kp::test
