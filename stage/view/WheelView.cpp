#include "stage/view/WheelView.h"
#include "view/Pictures.h"
#include "view/Widgets.h"
#include "stage/view/art/WheelArt.h"
#include <QPaintEvent>
#include <QPainter>

namespace kp {

namespace {
constexpr QSize WheelSize{230, 100};

// The design boxes of the nine captions in the main window and their angles; each caption is
// centred on its box, which sits on its wedge.
struct CaptionPlace {
    QRect box;
    double angle;
};
constexpr CaptionPlace Places[10] = {
    {{}, 0},
    {{131, 315, 24, 22}, 170}, {{138, 288, 28, 26}, 150}, {{157, 267, 28, 28}, 130},
    {{183, 254, 32, 50}, 110}, {{213, 250, 18, 48}, 90},  {{227, 254, 32, 50}, 70},
    {{241, 268, 44, 46}, 48},  {{254, 288, 50, 38}, 29},  {{260, 318, 50, 24}, 8},
};
constexpr int CaptionSide = 56; // room for the longest caption at any angle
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
}

void WheelView::paintEvent(QPaintEvent* event)
{
    const qreal dpr = devicePixelRatioF();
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
    drawPicture(p, region, QPointF(198, 0), pictures_.strip);
    const auto& pointer = pictures_.pointers[std::size_t(wheel_.pointer == 2 ? 2 : 1)];
    drawPicture(p, region & pointer.ink, PointerAt, pointer.picture);
}

void WheelView::mousePressEvent(QMouseEvent*)
{
    Q_EMIT clicked();
}

RotatedLabel::RotatedLabel(int index, QWidget* parent) : QWidget(parent), angle_(Places[index].angle)
{
    setObjectName(QStringLiteral("rn%1").arg(index));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint centre = Places[index].box.center();
    setGeometry(centre.x() - CaptionSide / 2, centre.y() - CaptionSide / 2, CaptionSide, CaptionSide);
    setFont(arial(13, true));
}

void RotatedLabel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

// Turned text is slow to draw, and the wheel has few texts: each is drawn once per angle and
// pixel ratio, and the label keeps the pictures of the captions it has shown, each cut down to
// the square round its ink where the cut falls on whole pixels (every second logical pixel does
// at ratios 1, 1.5 and 2), so that a caption holds a quarter of the memory.
void RotatedLabel::paintEvent(QPaintEvent* event)
{
    const qreal dpr = devicePixelRatioF();
    if (picturesDpr_ != dpr) {
        pictures_.clear();
        picturesDpr_ = dpr;
    }
    auto it = pictures_.constFind(caption_);
    if (it == pictures_.constEnd()) {
        const QString key = QStringLiteral("rn:%1:%2").arg(caption_).arg(angle_);
        const QFont face = font();
        const QString text = caption_;
        const double angle = angle_;
        const QImage whole = Pictures::instance().image(key, size(), dpr, [&](QPainter& p) {
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(face);
            p.setPen(Qt::black);
            p.translate(CaptionSide / 2.0, CaptionSide / 2.0);
            p.rotate(-angle);
            p.drawText(QRectF(-CaptionSide / 2.0, -CaptionSide / 2.0, CaptionSide, CaptionSide), Qt::AlignCenter, text);
        });
        it = pictures_.insert(caption_, cutToInk(whole, dpr));
    }
    QPainter p(this);
    drawPicture(p, event->region() & it->ink, it->at, it->picture);
}

RotatedLabel::Picture RotatedLabel::cutToInk(const QImage& whole, qreal dpr) const
{
    const QPixmap all = QPixmap::fromImage(whole);
    const QRect ink = inkRect(all) & rect();
    const QRect even(QPoint(ink.left() & ~1, ink.top() & ~1), QPoint(ink.right() | 1, ink.bottom() | 1));
    const QRectF pixels(QPointF(even.topLeft()) * dpr, QSizeF(even.size()) * dpr);
    if (ink.isEmpty() || pixels != QRectF(pixels.toRect()) || !QRect(QPoint(0, 0), whole.size()).contains(pixels.toRect()))
        return {all, QPoint(0, 0), ink};
    QPixmap cut = QPixmap::fromImage(whole.copy(pixels.toRect()));
    cut.setDevicePixelRatio(dpr);
    return {cut, even.topLeft(), ink};
}

} // namespace kp
