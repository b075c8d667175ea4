#pragma once
#include <QLabel>

namespace kp {

// The faces the windows use, as pixel sizes so they are the same at every resolution.
// Where a control asks for "Courier", the game draws "Courier New": the same look, and a face
// that fontconfig maps to a metric-compatible one everywhere.
QFont courier(int pixels, bool bold = false);
QFont arial(int pixels, bool bold = false);

// Fills a widget's background with a colour and sets its text colour.
void paint(QWidget* w, quint32 background, quint32 text);
void paintText(QWidget* w, quint32 text);

// A label at its design place, with its face and colours.
QLabel* makeLabel(QWidget* parent, const char* name, QRect geometry, const QFont& font, Qt::Alignment align = Qt::AlignCenter);

} // namespace kp
