#pragma once
#include <QList>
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

// Where a window of `frame` size that wants its corner at `at` goes: as near there as the free
// area allows, never with its top or left edge off it.
QPoint keptWithin(const QRect& available, QPoint at, QSize frame);
// Moves a shown top-level window's frame to `at` on its screen, kept within the free area.
void placeOnScreen(QWidget* window, QPoint at);

// Where a window of `frame` size goes so that it covers none of `keep` (rectangles of the screen,
// the most worth keeping first): beside the first one that leaves it room within `available`, to
// its right, below it, to its left or above it, in that order; when none does, the place beside
// the last one that covers the least of it. With nothing to keep, centred.
QPoint clearOf(const QRect& available, const QList<QRect>& keep, QSize frame);
// Moves a top-level window's frame so, on its screen; before it is shown its size stands in for
// its frame. Gives the frame's place on the screen (empty without a screen).
QRect placeClearOf(QWidget* window, const QList<QRect>& keep);

} // namespace kp
