#pragma once
#include "puzzles/RecordRules.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace kp {

// The records of a puzzle file the game can play, by the rules `kiepura-check` applies (all but
// the centring of the rows). Empty lines are passed over without a word; every other line the
// rules refuse is skipped, and `skipped` says so, naming the file and the line.
struct PlayableRecords {
    QList<int> lines;  // indexes into the file's lines
    QString skipped;   // a Finnish message, empty when nothing was skipped
};

PlayableRecords playableRecords(const QString& path, const QStringList& lines, check::RecordKind kind);
// `message`, after what was skipped if anything was: one message box says both.
QString withSkipped(const PlayableRecords& records, const QString& message);

} // namespace kp
