#pragma once
#include <QFont>
#include <QString>

class QLabel;

namespace kp {

// The width a text takes in a face: its advance, or its ink where a glyph reaches past it.
qreal textWidth(const QFont& face, const QString& text);

// The face in which `text` fits `room` pixels across. A text that fits keeps the face as it is;
// one that does not is condensed, down to MinStretch percent, and only where that is not enough
// drawn smaller in the same face.
QFont fittedFont(const QFont& face, const QString& text, qreal room);

constexpr int MinStretch = 80;

// Whether a label shows all of its text: a word-wrapped one needs no more height than it has and
// no word wider than its box; a one-line one no more width.
bool showsWhole(const QLabel& label);
// Gives a label the face in which it shows all of its text: `face` when that fits, otherwise
// condensed to MinStretch percent and then smaller, step by step.
void fitLabel(QLabel& label, const QFont& face);

} // namespace kp
