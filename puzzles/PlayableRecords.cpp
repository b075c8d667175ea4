/*
 * Keeps the indexes of a puzzle file's lines that have no playing problems and builds one Finnish
 * summary of the refused ones. Blank lines are skipped without a word; of the refused lines, only
 * the count and the first one's line and reason are kept. withSkipped puts that summary before
 * another message.
 */
#include "puzzles/PlayableRecords.h"

using namespace Qt::StringLiterals;

namespace kp {

PlayableRecords playableRecords(const QString& path, const QStringList& lines, check::RecordKind kind)
{
    PlayableRecords result;
    int refused = 0;
    int firstLine = 0;
    QString why;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const QStringList problems = check::playingProblems(lines[i], kind);
        if (problems.isEmpty()) {
            result.lines.append(i);
        } else if (++refused == 1) {
            firstLine = i + 1;
            why = problems.first();
        }
    }
    if (refused == 1)
        result.skipped = u"Tiedoston \"%1\" rivi %2 ohitettiin, sillä peli ei voi näyttää sitä (%3)."_s.arg(
            path, QString::number(firstLine), why);
    else if (refused > 1)
        result.skipped = u"Tiedostosta \"%1\" ohitettiin %2 riviä, joita peli ei voi näyttää; ensimmäinen on rivi %3 (%4)."_s.arg(
            path, QString::number(refused), QString::number(firstLine), why);
    return result;
}

QString withSkipped(const PlayableRecords& records, const QString& message)
{
    return records.skipped.isEmpty() ? message : records.skipped + u"\n\n"_s + message;
}

} // namespace kp
