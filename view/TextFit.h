#pragma once
#include <QFont>
#include <QString>

namespace kp {

// The width a text takes in a face: its advance, or its ink where a glyph reaches past it.
qreal textWidth(const QFont& face, const QString& text);

// The face in which `text` fits `room` pixels across. A text that fits keeps the face as it is;
// one that does not is condensed, down to MinStretch percent, and only where that is not enough
// drawn smaller in the same face.
QFont fittedFont(const QFont& face, const QString& text, qreal room);

constexpr int MinStretch = 80;

} // namespace kp
