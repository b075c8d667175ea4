#pragma once
#include <QLabel>

namespace kp {

// The faces the windows use, as pixel sizes so they are the same at every resolution.
// "Courier" of the old designs is drawn with "Courier New".
QFont courier(int pixels, bool bold = false);
QFont arial(int pixels, bool bold = false);

// Fills a widget's background with a colour and sets its text colour.
void paint(QWidget* w, quint32 background, quint32 text);
void paintText(QWidget* w, quint32 text);

// A label at its design place, with its face and colours.
QLabel* makeLabel(QWidget* parent, const char* name, QRect geometry, const QFont& font, Qt::Alignment align = Qt::AlignCenter);

} // namespace kp
