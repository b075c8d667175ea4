/*
 * Paints a clickable letter tile: a blue fill over the whole widget, then the letter in white,
 * centred on its own ink rather than on the font's line metrics.
 */
#include "game/Colours.h"
#include "stage/view/LetterTile.h"
#include "view/Widgets.h"
#include <QPainter>

namespace kp {

LetterTile::LetterTile(const QString& letter, QWidget* parent) : QWidget(parent), letter_(letter)
{
    setFont(courier(20, true));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LetterTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), QColor::fromRgb(colour::Blue));
    const QRectF glyph = QFontMetricsF(font()).tightBoundingRect(letter_);
    // The origin is the widget centre minus the ink centre. For example, a 20 x 20 tile with ink
    // centre (6, -7) puts the baseline origin at (4, 17).
    const QPointF origin(width() / 2.0 - glyph.center().x(), height() / 2.0 - glyph.center().y());
    p.setPen(Qt::white);
    p.drawText(origin, letter_);
}

} // namespace kp
