#pragma once
#include <QString>
#include <QStringList>

namespace kp::check {

enum class RecordKind { Regular, Bonus };

// A record line as the rules see it. Fields are the stored text ("_" between words).
struct Record {
    RecordKind kind = RecordKind::Regular;
    QString text;
    QString board;            // positions 0..51
    qsizetype answerStart = 0; // 52 for a regular record, 73 for a bonus record
    QString answer;           // from answerStart to the end
    QString topic;            // bonus only: from 53 to the first later "_"
};

Record parseRecord(const QString& line, RecordKind kind);
// Shortest and longest sound record of a kind: board, layout and 1..52 answer characters.
qsizetype minimumLength(RecordKind kind);
qsizetype maximumLength(RecordKind kind);
// What is wrong with one record line; empty when it is sound.
QStringList checkRecord(const QString& line, RecordKind kind);

} // namespace kp::check
