#pragma once
#include <QList>
#include <QString>

namespace kp::check {

// One finding: the file relative to the data folder, its line (from 1) and what is wrong there.
// A problem of a whole file is reported on its line 1.
struct Problem {
    QString file;
    int line = 1;
    QString message;
};

// Problems break the game or the format; warnings are for a writer to judge (an unknown word, an
// answer that nearly repeats another).
struct CheckReport {
    QList<Problem> problems;
    QList<Problem> warnings;
    int topics = 0;  // lines of "Aiheet.txt"
    int regular = 0; // regular records long enough to take apart
    int bonus = 0;   // bonus records long enough to take apart
};

QString formatProblem(const Problem& problem); // "file:line: message", for warnings too
QString formatSummary(const CheckReport& report);

} // namespace kp::check
