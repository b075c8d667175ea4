/*
 * Paints the wheel art: the wedge frames, the ray strip beside them and two pointer poses, each
 * through its own entry point in logical coordinates. paintWheelFrame and paintRayStrip paint the
 * same backdrop in coordinates of the whole 230 x 100 picture, and the strip shifts left by the
 * frame width so its rays continue from the frame's. A frame number rotates the wedge colours.
 * Separators, rim shadow, rim and hub are then painted over the wedges in that order. A pointer is
 * drawn about a pivot and turned by an angle chosen by its pose.
 */
#include "stage/view/art/WheelArt.h"

#include "stage/view/art/StageArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace kp {
namespace {

// The wheel picture is frame (x 0..197) plus strip (x 198..229); both share one backdrop whose
// coordinates are those of the whole picture, so the rays join without a seam.
constexpr QPointF hub{99.0, 100.0};
constexpr QSizeF wholeWheelSize{230.0, 100.0};
constexpr qreal wedgeRadius = 90.0;
constexpr qreal rimRadius = 97.0;
constexpr qreal shadowRadius = 99.0; // 99 keeps the shadow inside the frame's 198 pixels
constexpr qreal hubRadius = 17.0;
constexpr qreal wedgeDegrees = 20.0;
// The nine 20-degree wedges make up the upper half disc above the hub.
constexpr int wedgeCount = 9;

// Frame 1 from left to right: orange, navy, cyan, red, blue, green, yellow, cyan, magenta.
// Navy and blue are tinted light so that the black numbers read on every wedge.
constexpr std::array<QRgb, wedgeCount> wedgeColours{
    0xFF9A1F, 0x7A7EE6, 0x3FE0F0, 0xFF5A4E, 0x58A0FF, 0x4CD65E, 0xFFE03A, 0x3FE0F0, 0xF45EDA};

constexpr std::array<QRgb, 6> rayColours{0xFFD23F, 0xFF5FA2, 0x45D9FF, 0xFF8A3D, 0x9BE564, 0xB98BFF};

QPointF polar(qreal radius, qreal degrees)
{
    const qreal a = degrees * std::numbers::pi / 180.0;
    // Angles run counter-clockwise from the positive x axis, with y negated for screen
    // coordinates, so 90 degrees points straight up. For example, polar(90, 90) is (99, 10).
    return hub + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

QRectF circle(QPointF centre, qreal radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// A pie slice around the hub from `fromDegrees`, `sweep` degrees counter-clockwise.
QPainterPath slice(qreal radius, qreal fromDegrees, qreal sweep)
{
    QPainterPath path(hub);
    // arcTo draws a line from the hub to the arc's start, then the arc. closeSubpath returns to
    // the hub.
    path.arcTo(circle(hub, radius), fromDegrees, sweep);
    path.closeSubpath();
    return path;
}

void paintSparkle(QPainter& p, QPointF c, qreal size)
{
    QPainterPath star(c + QPointF(0, -size));
    // A four-pointed star with a waist of 0.22 times its size between the points.
    const qreal w = size * 0.22;
    star.lineTo(c + QPointF(w, -w));
    star.lineTo(c + QPointF(size, 0));
    star.lineTo(c + QPointF(w, w));
    star.lineTo(c + QPointF(0, size));
    star.lineTo(c + QPointF(-w, w));
    star.lineTo(c + QPointF(-size, 0));
    star.lineTo(c + QPointF(-w, -w));
    star.closeSubpath();
    p.fillPath(star, QColor(255, 255, 240, 220));
}

// Dark studio glow, rainbow rays fanning out of the hub and a few sparkles.
void paintBackdrop(QPainter& p)
{
    const QRectF all(QPointF(0, 0), wholeWheelSize);
    QRadialGradient glow(hub, 170);
    glow.setColorAt(0.0, QColor(0x4A, 0x1E, 0x8C));
    glow.setColorAt(0.55, QColor(0x22, 0x0E, 0x52));
    glow.setColorAt(1.0, QColor(0x0C, 0x06, 0x22));
    p.fillRect(all, glow);

    for (int k = 0; k < 18; ++k) {
        QColor c(rayColours[static_cast<std::size_t>(k) % rayColours.size()]);
        QRadialGradient fade(hub, 175);
        c.setAlpha(0);
        fade.setColorAt(0.50, c);
        c.setAlpha(235);
        fade.setColorAt(0.57, c);
        c.setAlpha(150);
        fade.setColorAt(0.78, c);
        c.setAlpha(35);
        fade.setColorAt(1.0, c);
        // There are 18 rays, each 5 degrees wide and 10 degrees apart, starting at 2.5 degrees,
        // with the six colours each used three times. Each ray is clear out to 87.5 from the hub,
        // peaks at 99.75 just past the rim and fades to alpha 35 at 175.
        p.fillPath(slice(180, 10.0 * k + 2.5, 5.0), fade);
    }

    constexpr std::array<QPointF, 9> sparkles{QPointF(7, 12), QPointF(24, 5), QPointF(4, 46),
        QPointF(176, 6), QPointF(191, 20), QPointF(207, 9), QPointF(223, 32), QPointF(213, 52),
        QPointF(226, 72)};
    for (std::size_t i = 0; i < sparkles.size(); ++i)
        paintSparkle(p, sparkles[i], i % 3 == 0 ? 3.2 : 2.2);
}

void paintWedges(QPainter& p, int frame)
{
    for (int slot = 0; slot < wedgeCount; ++slot) {
        // Turning clockwise by one wedge per frame moves every colour one slot to the right.
        const int colour = ((slot - (frame - 1)) % wedgeCount + wedgeCount) % wedgeCount;
        const QColor base(wedgeColours[static_cast<std::size_t>(colour)]);
        QRadialGradient shade(hub, wedgeRadius);
        shade.setColorAt(0.0, base.lighter(150));
        shade.setColorAt(0.35, base.lighter(122));
        shade.setColorAt(0.8, base);
        shade.setColorAt(1.0, base.darker(118));
        // Slot 0 spans 180 to 160 degrees, the leftmost wedge. The negative sweep steps each slot
        // clockwise, down to slot 8 at 20 to 0.
        p.fillPath(slice(wedgeRadius, 180.0 - wedgeDegrees * slot, -wedgeDegrees), shade);
    }

    // Studio light from the upper left, soft enough to keep the colours.
    p.save();
    // The sheen is clipped to the wedges' half disc.
    p.setClipPath(slice(wedgeRadius, 0, 180), Qt::IntersectClip);
    QLinearGradient sheen(QPointF(20, 0), QPointF(95, 80));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 80));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, 198, 100), sheen);
    p.restore();
}

void paintSeparators(QPainter& p)
{
    // i = 0..9 gives ten separators, including the flat edges at 0 and 180 degrees.
    for (int i = 0; i <= wedgeCount; ++i) {
        const qreal a = wedgeDegrees * i;
        const QLineF line(polar(hubRadius, a), polar(wedgeRadius, a));
        p.setPen(QPen(QColor(0x6B, 0x4A, 0x0E), 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(line);
        p.setPen(QPen(QColor(0xFF, 0xE3, 0x8A), 0.9, Qt::SolidLine, Qt::FlatCap));
        // The thin light line over the wider dark one gives each separator a bevel.
        p.drawLine(line);
    }
}

void paintGoldBall(QPainter& p, QPointF c, qreal radius)
{
    // The focal point is offset up and left, which puts the highlight there.
    QRadialGradient gold(c, radius, c - QPointF(radius * 0.4, radius * 0.45));
    gold.setColorAt(0.0, QColor(0xFF, 0xF8, 0xD0));
    gold.setColorAt(0.45, QColor(0xF0, 0xBE, 0x3C));
    gold.setColorAt(1.0, QColor(0x7A, 0x52, 0x0E));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(circle(c, radius));
}

QPainterPath ring(qreal inner, qreal outer)
{
    QPainterPath band;
    band.addEllipse(circle(hub, outer));
    QPainterPath hole;
    hole.addEllipse(circle(hub, inner));
    return band.subtracted(hole);
}

void paintRimShadow(QPainter& p)
{
    QRadialGradient shadow(hub, shadowRadius);
    // The opaque stop sits at about 0.96, just inside the ring's inner edge at 97, so the shadow
    // fades from partly dark to clear at 99.
    shadow.setColorAt(rimRadius / shadowRadius - 0.02, QColor(0, 0, 0, 170));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillPath(ring(rimRadius, shadowRadius), shadow);
}

// A bevelled gold rim with a bulb over every wedge and a peg at every separator.
void paintRim(QPainter& p)
{
    QRadialGradient bevel(hub, rimRadius);
    // in is 90/97, about 0.93, so the bevel's stops fall only on the 90..97 ring.
    const qreal in = wedgeRadius / rimRadius;
    bevel.setColorAt(in, QColor(0x70, 0x4C, 0x0C));
    bevel.setColorAt(in + 0.015, QColor(0xE8, 0xB4, 0x3A));
    bevel.setColorAt(in + 0.04, QColor(0xFF, 0xF0, 0xB0));
    bevel.setColorAt(0.985, QColor(0xD0, 0x96, 0x26));
    bevel.setColorAt(1.0, QColor(0x5E, 0x3C, 0x06));
    p.fillPath(ring(wedgeRadius, rimRadius), bevel);

    const qreal mid = (wedgeRadius + rimRadius) / 2;
    for (int i = 0; i < wedgeCount; ++i)
        paintBulb(p, polar(mid, wedgeDegrees * i + wedgeDegrees / 2), 1.7, QColor(0xFF, 0xF6, 0xC8));
    for (int i = 0; i <= wedgeCount; ++i)
        paintGoldBall(p, polar(wedgeRadius - 4.0, wedgeDegrees * i), 2.4);
}

void paintHub(QPainter& p)
{
    paintGoldBall(p, hub, hubRadius);
    QRadialGradient cap(hub, 11, hub + QPointF(-3, -6));
    cap.setColorAt(0.0, QColor(0xFF, 0x9A, 0xB0));
    cap.setColorAt(0.5, QColor(0xE0, 0x1E, 0x4A));
    cap.setColorAt(1.0, QColor(0x80, 0x06, 0x22));
    p.setBrush(cap);
    p.setPen(QPen(QColor(0x6B, 0x4A, 0x0E), 1.0));
    p.drawEllipse(circle(hub, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(hub.x() - 7, hub.y() - 9, 7, 3.5));
}

// The flapper in its own coordinates: pivot at the origin, tip on the left.
QPainterPath flapperPath()
{
    QPainterPath path(QPointF(-31, 0));
    path.lineTo(0, -9.5);
    // From the tip, the path runs to the top of a 9.5-radius circle round the pivot. The -180
    // sweep goes clockwise through the right side to the bottom, and closing returns to the tip,
    // which gives a teardrop.
    path.arcTo(QRectF(-9.5, -9.5, 19, 19), 90, -180);
    path.closeSubpath();
    return path;
}

void paintPointerStand(QPainter& p, QPointF pivot)
{
    // The post is 8 wide, centred on the pivot, and runs from the pivot to 1 past the picture's
    // bottom edge.
    const QRectF post(pivot.x() - 4, pivot.y(), 8, pointerSize.height() - pivot.y() + 1);
    QLinearGradient metal(post.topLeft(), post.topRight());
    metal.setColorAt(0.0, QColor(0x6E, 0x74, 0x88));
    metal.setColorAt(0.4, QColor(0xF0, 0xF4, 0xFF));
    metal.setColorAt(1.0, QColor(0x50, 0x54, 0x66));
    p.setPen(QPen(QColor(0x20, 0x22, 0x33), 0.8));
    p.setBrush(metal);
    p.drawRoundedRect(post, 2, 2);
}

void paintFlapper(QPainter& p)
{
    const QPainterPath path = flapperPath();
    // The shadow is the same outline offset by (1.5, 2) and drawn first, beneath the body.
    p.fillPath(path.translated(1.5, 2.0), QColor(0, 0, 0, 110));
    QLinearGradient body(QPointF(0, -10), QPointF(0, 10));
    body.setColorAt(0.0, QColor(0x9C, 0xC8, 0xFF));
    body.setColorAt(0.35, QColor(0x25, 0x66, 0xFF));
    body.setColorAt(1.0, QColor(0x08, 0x22, 0x90));
    p.setPen(QPen(QColor(0x06, 0x10, 0x50), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-26, -0.8), QPointF(-2, -7.8));
    paintGoldBall(p, QPointF(0, 0), 5.6);
    p.setBrush(QColor(0x4A, 0x30, 0x06));
    p.drawEllipse(circle(QPointF(0, 0), 1.4));
}

} // namespace

void paintWheelFrame(QPainter& p, int frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The clip keeps the backdrop, which is wider than the frame, inside the frame's picture.
    p.setClipRect(QRectF(QPointF(0, 0), QSizeF(wheelFrameSize)), Qt::IntersectClip);
    paintBackdrop(p);
    paintWedges(p, frame);
    paintSeparators(p);
    paintRimShadow(p);
    paintRim(p);
    paintHub(p);
    p.restore();
}

void paintRayStrip(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(QPointF(0, 0), QSizeF(rayStripSize)), Qt::IntersectClip);
    // Shifting left by the frame's width makes the strip's x 0 match the whole picture's x at that
    // width, so the rays join.
    p.translate(-wheelFrameSize.width(), 0);
    paintBackdrop(p);
    p.restore();
}

void paintPointer(QPainter& p, int which)
{
    // The pivot sits right of the rim; at rest the tip points along the rightmost wedge's middle.
    constexpr QPointF pivot{60, 16};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintPointerStand(p, pivot);
    p.translate(pivot);
    // Pose 2 turns by -7 degrees and any other pose by -15. Both turn the flapper
    // counter-clockwise on screen about the pivot.
    p.rotate(which == 2 ? -7.0 : -15.0);
    paintFlapper(p);
    p.restore();
}

} // namespace kp
