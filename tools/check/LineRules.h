#pragma once
#include "puzzles/TextFile.h"
#include <QList>
#include <QString>

namespace kp::check {

// The first byte of the line that is no Windows-1252 text (an undefined byte or a control
// character); empty when all are text. Such a line is not read any further.
QString bytesProblem(const RawLine& line);
// The first byte of the line that Windows-1252 leaves undefined; control characters pass.
QString undefinedByteProblem(const RawLine& line);

struct LineProblem {
    int line = 1; // from 1
    QString message;
};

// What is wrong with a file that is shown to the player as it is (the rules text): it must hold
// something and be Windows-1252. Text with letters beyond ASCII that reads as UTF-8 was saved
// in the wrong encoding: real Windows-1252 text ("ä" before a plain letter) is never valid UTF-8.
QList<LineProblem> plainTextProblems(const QByteArray& bytes);
// A line end other than CR LF, a missing one after the last line included; empty for CR LF.
QString endingProblem(const RawLine& line);

} // namespace kp::check
