/*
 * Paints the wheel widget: the current frame, the ray strip to its right, the pointer and the nine
 * captions, in that order and limited to the paint region. sync compares the model's revision with
 * the last one seen and schedules a repaint only on a change. paintEvent reloads the strip and
 * pointers whenever the pixel ratio changes, and fetches each frame lazily the first time it is
 * shown.
 */
#include "stage/view/WheelView.h"
#include "stage/view/WheelCaptions.h"
#include "stage/view/art/WheelArt.h"
#include "view/Pictures.h"
#include "view/Widgets.h"
#include <QPaintEvent>
#include <QPainter>

namespace kp {

namespace {
constexpr QSize WheelSize{230, 100};
// This is the pointer picture's top-left in the widget. Its ink is shifted by the same amount so
// it can be intersected with the paint region.
constexpr QPoint PointerAt{160, 60};

QPixmap frame(int k, qreal dpr)
{
    return Pictures::instance().drawn(QStringLiteral("r%1").arg(k), wheelFrameSize, dpr,
                                      [k](QPainter& p) { paintWheelFrame(p, k); });
}
} // namespace

WheelView::WheelView(const WheelModel& wheel, QWidget* parent) : QWidget(parent), wheel_(wheel)
{
    setObjectName(QStringLiteral("r"));
    setFixedSize(WheelSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // resolve fills any unset properties from the widget's font, so the face is fixed once here.
    captionFace_ = arial(13, true).resolve(font());
}

void WheelView::sync()
{
    if (wheel_.revision == drawnRevision_)
        return;
    drawnRevision_ = wheel_.revision;
    update();
}

void WheelView::paintEvent(QPaintEvent* event)
{
    const qreal dpr = devicePixelRatioF();
    // pictures_.dpr starts at 0, so the first paint always loads. Emptying frames makes each frame
    // fetch again at the new ratio.
    if (pictures_.dpr != dpr) {
        // The wheel's few pictures, looked up once per pixel ratio.
        Pictures& pics = Pictures::instance();
        pictures_.frames = {};
        pictures_.strip = pics.drawn(QStringLiteral("Image6"), rayStripSize, dpr, [](QPainter& q) { paintRayStrip(q); });
        for (int which = 1; which <= 2; ++which) {
            const QPixmap pointer = pics.drawn(QStringLiteral("rp%1").arg(which), pointerSize, dpr,
                                               [which](QPainter& q) { paintPointer(q, which); });
            pictures_.pointers[std::size_t(which)] = {pointer, inkRect(pointer).translated(PointerAt)};
        }
        pictures_.dpr = dpr;
    }
    QPainter p(this);
    const QRegion& region = event->region();
    // A frame is drawn (or read back) when the wheel first shows it.
    const int k = ((wheel_.frame - 1) % wheelFrameCount + wheelFrameCount) % wheelFrameCount + 1;
    QPixmap& shown = pictures_.frames[std::size_t(k)];
    if (shown.isNull())
        shown = frame(k, dpr);
    drawPicture(p, region, QPointF(0, 0), shown);
    // The strip starts at x 198, where the frame's picture ends.
    drawPicture(p, region, QPointF(198, 0), pictures_.strip);
    // Any pointer value other than 2 shows pointer 1.
    const auto& pointer = pictures_.pointers[std::size_t(wheel_.pointer == 2 ? 2 : 1)];
    // Blending is limited to the pointer's ink; outside it the picture is clear.
    drawPicture(p, region & pointer.ink, PointerAt, pointer.picture);
    drawCaptions(p, region, dpr);
}

// Each caption is blended only inside its ink, in the wheel's coordinates (its picture's corner
// falls on the same screen pixel as in the client's).
void WheelView::drawCaptions(QPainter& p, const QRegion& region, qreal dpr)
{
    const QFont& face = captionFace_;
    for (int k = 1; k <= 9; ++k) {
        const CaptionPicture& caption = captionPicture(k, wheel_.rn[std::size_t(k)], face, dpr);
        // Caption ink is in client coordinates; subtracting the widget's position moves it into
        // the wheel's.
        const QRect ink = caption.ink.translated(-pos());
        if (region.intersects(ink))
            drawPicture(p, region & ink, caption.at - pos(), caption.picture);
    }
}

void WheelView::mousePressEvent(QMouseEvent*)
{
    Q_EMIT clicked();
}

} // namespace kp
