#pragma once
#include "puzzles/TextFile.h"
#include <QString>

namespace kp::check {

// The first byte of the line that is no Windows-1252 text (an undefined byte or a control
// character); empty when all are text. Such a line is not read any further.
QString bytesProblem(const RawLine& line);
// A line end other than CR LF, a missing one after the last line included; empty for CR LF.
QString endingProblem(const RawLine& line);

} // namespace kp::check
