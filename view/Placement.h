#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kp {

// Where a window of `frame` size goes on a screen whose free area is `available`: centred,
// and never with its top or left edge off the area, so the title bar and the menu stay within
// reach of the mouse even when the window is larger than the screen.
QPoint centredWithin(const QRect& available, QSize frame);

// Places a top-level window so, by its frame once it is shown.
void centreOnScreen(QWidget* window);

} // namespace kp
