/*
 * Draws the move gauge as a blue bar over green. The bar's width is the value's share of
 * MoveTimer::GaugeFull, and setValue clamps the value and repaints only when it changes.
 */
#include "moves/view/GaugeView.h"
#include "game/Colours.h"
#include "moves/MoveTimer.h"
#include <QPainter>
#include <algorithm>

namespace kp {

GaugeView::GaugeView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Gau"));
    setGeometry(357, 334, 101, 5);
}

void GaugeView::setValue(int value)
{
    value = std::clamp(value, 0, MoveTimer::GaugeFull);
    if (value == value_)
        return;
    value_ = value;
    update();
}

void GaugeView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(colour::Green));
    // At half of GaugeFull, the blue covers 50.5 of the 101 pixels; QRectF keeps the fraction.
    p.fillRect(QRectF(0, 0, width() * value_ / double(MoveTimer::GaugeFull), height()), QColor::fromRgb(colour::Blue));
}

} // namespace kp
