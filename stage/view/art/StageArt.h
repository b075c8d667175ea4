#pragma once

#include <QPointF>
#include <QSize>

class QColor;
class QPainter;

namespace kp {

inline constexpr QSize stageSize{449, 225};

// The studio behind the letter board: backdrop, the board's frame and backing, the banner's
// setting and the floor. The cells and the topic banner are painted over it by the board.
void paintStage(QPainter& p);

// One glowing light bulb of the studio (also used on the wheel's rim).
void paintBulb(QPainter& p, QPointF centre, qreal radius, const QColor& colour);

} // namespace kp
