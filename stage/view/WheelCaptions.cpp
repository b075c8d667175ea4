/*
 * Draws the nine wheel captions as rotated text in 56 x 56 squares and keeps the results. draw
 * renders the text through Pictures, centred on its place's design box. cutToInk trims the square
 * to an even-aligned box round the ink when that box lands on whole device pixels. captionPicture
 * memoises the result per place and text, and drops every table when the pixel ratio changes.
 */
#include "stage/view/WheelCaptions.h"
#include "view/Pictures.h"
#include <QHash>
#include <QImage>
#include <QPainter>
#include <array>

namespace kp {

namespace {
// The design boxes of the nine captions in the main window and their angles; each caption is
// centred on its box, which sits on its wedge.
struct CaptionPlace {
    QRect box;
    double angle;
};
// Entry 0 is empty so that places are indexed by caption number 1..9.
constexpr CaptionPlace Places[10] = {
    {{}, 0},
    {{131, 315, 24, 22}, 170}, {{138, 288, 28, 26}, 150}, {{157, 267, 28, 28}, 130},
    {{183, 254, 32, 50}, 110}, {{213, 250, 18, 48}, 90},  {{227, 254, 32, 50}, 70},
    {{241, 268, 44, 46}, 48},  {{254, 288, 50, 38}, 29},  {{260, 318, 50, 24}, 8},
};
constexpr int CaptionSide = 56; // room for the longest caption at any angle

CaptionPicture cutToInk(const QImage& whole, qreal dpr, QPoint corner)
{
    const QPixmap all = QPixmap::fromImage(whole);
    const QRect ink = inkRect(all) & QRect(0, 0, CaptionSide, CaptionSide);
    // Widens the ink box to even logical edges. Left and top are rounded down to even, and right
    // and bottom up to odd. For example, ink (3, 5)-(40, 20) becomes (2, 4)-(41, 21), which is 40
    // x 18.
    const QRect even(QPoint(ink.left() & ~1, ink.top() & ~1), QPoint(ink.right() | 1, ink.bottom() | 1));
    const QRectF pixels(QPointF(even.topLeft()) * dpr, QSizeF(even.size()) * dpr);
    // The cut is kept only if the scaled box is whole pixels and lies inside the image. At ratio
    // 1.5 an even edge such as 2 maps to 3 pixels, while an odd one would give 1.5. Otherwise the
    // whole square is returned at its own corner.
    if (ink.isEmpty() || pixels != QRectF(pixels.toRect()) || !QRect(QPoint(0, 0), whole.size()).contains(pixels.toRect()))
        return {all, corner, ink.translated(corner)};
    QPixmap cut = QPixmap::fromImage(whole.copy(pixels.toRect()));
    cut.setDevicePixelRatio(dpr);
    // The cut's corner moves by the box's offset. The ink stays in client coordinates on either
    // path.
    return {cut, corner + even.topLeft(), ink.translated(corner)};
}

CaptionPicture draw(int index, const QString& text, const QFont& face, qreal dpr)
{
    const double angle = Places[index].angle;
    const QString key = QStringLiteral("rn:%1:%2").arg(text).arg(angle);
    const QImage whole = Pictures::instance().image(key, QSize(CaptionSide, CaptionSide), dpr, [&](QPainter& p) {
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(face);
        p.setPen(Qt::black);
        p.translate(CaptionSide / 2.0, CaptionSide / 2.0);
        // Turning about the square's centre by the negated angle goes counter-clockwise on screen.
        // For example, place 5 at 90 degrees reads from bottom to top.
        p.rotate(-angle);
        p.drawText(QRectF(-CaptionSide / 2.0, -CaptionSide / 2.0, CaptionSide, CaptionSide), Qt::AlignCenter, text);
    });
    return cutToInk(whole, dpr, captionSquare(index).topLeft());
}
} // namespace

QRect captionSquare(int index)
{
    const QPoint centre = Places[index].box.center();
    // Centres the square on the design box. For place 1, box (131, 315, 24, 22) has centre (142,
    // 325), so the square is (114, 297, 56, 56).
    return {centre.x() - CaptionSide / 2, centre.y() - CaptionSide / 2, CaptionSide, CaptionSide};
}

const CaptionPicture& captionPicture(int index, const QString& text, const QFont& face, qreal dpr)
{
    // The captions shown, by place, for the last pixel ratio asked for.
    static std::array<QHash<QString, CaptionPicture>, 10> shown;
    static qreal shownDpr = 0;
    // A change of ratio empties all ten tables, so each caption is drawn again at the new ratio.
    if (shownDpr != dpr) {
        shown = {};
        shownDpr = dpr;
    }
    QHash<QString, CaptionPicture>& place = shown[std::size_t(index)];
    auto it = place.constFind(text);
    if (it == place.constEnd())
        it = place.insert(text, draw(index, text, face, dpr));
    return *it;
}

} // namespace kp
