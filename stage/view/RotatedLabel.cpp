/*
 * Shows only the part of one wheel caption that sticks out of the wheel widget. setCaption works
 * out from the caption's ink whether any overhang exists. paintEvent redraws that caption picture,
 * with the same arguments, clipped to the overhang.
 */
#include "stage/view/RotatedLabel.h"
#include "stage/view/WheelCaptions.h"
#include "stage/view/WheelView.h"
#include "view/Pictures.h"
#include <QPaintEvent>
#include <QPainter>

namespace kp {

RotatedLabel::RotatedLabel(int index, const WheelView& wheel, QWidget* parent)
    : QWidget(parent), index_(index), wheel_(wheel)
{
    setObjectName(QStringLiteral("rn%1").arg(index));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(captionSquare(index));
    hide();
}

void RotatedLabel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    const QRect ink = captionPicture(index_, caption_, wheel_.captionFace(), devicePixelRatioF()).ink;
    // The widget is hidden when the text has no ink or when all of it lies within the wheel's
    // rectangle.
    const bool out = !ink.isEmpty() && !wheel_.geometry().contains(ink);
    // A hidden widget is painted when it is shown; one already showing needs update() to repaint
    // the new text.
    if (out && isVisible())
        update();
    setVisible(out);
}

QRegion RotatedLabel::overhang(const QRect& ink) const
{
    return (QRegion(ink) - QRegion(wheel_.geometry())).translated(-pos());
}

void RotatedLabel::paintEvent(QPaintEvent* event)
{
    const CaptionPicture& caption = captionPicture(index_, caption_, wheel_.captionFace(), devicePixelRatioF());
    QPainter p(this);
    drawPicture(p, event->region() & overhang(caption.ink), caption.at - pos(), caption.picture);
}

} // namespace kp
