/*
 * Paints the studio behind the letter board in logical coordinates on a 449 x 225 stage.
 * paintStage turns on antialiasing, clips to the stage and paints from back to front: backdrop,
 * floor, console with the banner's setting, board backing and frame, two pillars, then the
 * footlights. Later parts cover earlier ones, so that order matters. Cells and banner are filled
 * plain blue for the board to paint over, and paintBulb is shared by the pillars, console and
 * footlights.
 */
#include "stage/view/art/StageArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <utility>

namespace kp {
namespace {

// The board's cells (painted by the board itself) lie on a 13 x 4 grid of 25 x 30 tiles at
// x = 46 + 28c, y = 3 + 33r, and the topic banner fills (105, 144)..(348, 170).
constexpr int columns = 13;
constexpr int rows = 4;
// The backing spans x 42..411 and y 0..135, which covers every cell. The last column ends at 46 +
// 28*12 + 25 = 407, and the bottom row ends at 3 + 33*3 + 30 = 132.
constexpr QRectF backing{42, 0, 369, 135};
// The frame starts at y -8, so its 5-wide top band (-8..-3) falls wholly above the stage and is
// clipped away. Only the sides and bottom show.
constexpr QRectF boardFrame{37, -8, 379, 147};
constexpr QRectF console{37, 139, 379, 38};
constexpr QRectF banner{105, 144, 243, 26};
constexpr qreal floorTop = 177;

constexpr std::array<QRgb, 3> marqueeColours{0xFFD84A, 0xFF6FB5, 0x5FE3FF};

QRectF cellRect(int c, int r)
{
    // Cells are 25 x 30 on a 28 x 33 pitch, which leaves 3-pixel gaps. For example, cell (12, 3)
    // sits at (382, 102).
    return {46.0 + 28 * c, 3.0 + 33 * r, 25, 30};
}

QLinearGradient goldGradient(QPointF from, QPointF to)
{
    QLinearGradient gold(from, to);
    gold.setColorAt(0.0, QColor(0xFF, 0xF1, 0xB0));
    gold.setColorAt(0.3, QColor(0xEC, 0xB8, 0x3A));
    gold.setColorAt(0.7, QColor(0xB8, 0x80, 0x1C));
    gold.setColorAt(1.0, QColor(0x6E, 0x48, 0x08));
    return gold;
}

// A gold band between the outer rectangle and the same rectangle shrunk by `width`.
void paintGoldBand(QPainter& p, const QRectF& outer, qreal width, qreal radius)
{
    QPainterPath band;
    band.addRoundedRect(outer, radius, radius);
    QPainterPath hole;
    // The hole's corners are half as round as the outer ones. Afterwards the painter keeps a thin
    // dark pen and no brush.
    hole.addRoundedRect(outer.adjusted(width, width, -width, -width), radius / 2, radius / 2);
    p.fillPath(band.subtracted(hole), goldGradient(outer.topLeft(), outer.bottomLeft()));
    p.setPen(QPen(QColor(0x4A, 0x2E, 0x04), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer, radius, radius);
}

void paintBackdrop(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, floorTop);
    sky.setColorAt(0.0, QColor(0x12, 0x08, 0x38));
    sky.setColorAt(1.0, QColor(0x3A, 0x16, 0x78));
    p.fillRect(QRectF(0, 0, stageSize.width(), floorTop), sky);
    // The pink halo is centred on the stage's middle column, x 224.5.
    QRadialGradient halo(QPointF(224.5, 80), 240);
    halo.setColorAt(0.0, QColor(0xFF, 0x5C, 0xC8, 120));
    halo.setColorAt(1.0, QColor(0xFF, 0x5C, 0xC8, 0));
    p.fillRect(QRectF(0, 0, stageSize.width(), floorTop), halo);
}

// A lit column at each side of the board, studded with bulbs.
void paintPillar(QPainter& p, qreal left)
{
    const QRectF body(left, -4, 26, floorTop + 2);
    QLinearGradient metal(body.topLeft(), body.topRight());
    metal.setColorAt(0.0, QColor(0x3C, 0x10, 0x6A));
    metal.setColorAt(0.45, QColor(0xB0, 0x3C, 0xC8));
    metal.setColorAt(1.0, QColor(0x30, 0x0C, 0x58));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawRoundedRect(body, 4, 4);
    paintGoldBand(p, body, 2.2, 4);
    for (int i = 0; i < 13; ++i) {
        const QColor c(marqueeColours[static_cast<std::size_t>(i) % marqueeColours.size()]);
        // Thirteen bulbs run from y 9 to 9 + 13.2*12 = 167.4, cycling through the three marquee
        // colours.
        paintBulb(p, QPointF(left + 13, 9.0 + 13.2 * i), 3.4, c);
    }
}

void paintBoard(QPainter& p)
{
    QLinearGradient dark(backing.topLeft(), backing.bottomLeft());
    dark.setColorAt(0.0, QColor(0x08, 0x08, 0x2E));
    dark.setColorAt(1.0, QColor(0x14, 0x10, 0x48));
    p.fillRect(backing, dark);
    // Each tile sits in a slightly lit slot, so both blue and grey tiles stand out.
    p.setBrush(Qt::NoBrush);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The slot outline lies 1.2 outside the cell, so the blue fill drawn next does not
            // cover it.
            const QRectF slot = cellRect(c, r).adjusted(-1.2, -1.2, 1.2, 1.2);
            p.setPen(QPen(QColor(0x5A, 0x60, 0xC8), 1.0));
            p.drawRect(slot);
            p.fillRect(cellRect(c, r), QColor(0x00, 0x00, 0xFF));
        }
    }
    // Drawn after the backing, the 5-wide band ends exactly on the backing's sides, since 37 + 5 =
    // 42 and 416 - 5 = 411.
    paintGoldBand(p, boardFrame, 5, 6);
}

void paintConsole(QPainter& p)
{
    QLinearGradient body(console.topLeft(), console.bottomLeft());
    body.setColorAt(0.0, QColor(0x5A, 0x1C, 0x9A));
    body.setColorAt(0.5, QColor(0x34, 0x0E, 0x6C));
    body.setColorAt(1.0, QColor(0x1E, 0x06, 0x44));
    p.fillRect(console, body);
    // A 2-pixel gold strip runs along the console's bottom edge, y 175..177.
    p.fillRect(QRectF(console.left(), console.bottom() - 2, console.width(), 2),
               goldGradient(QPointF(0, console.bottom() - 2), QPointF(0, console.bottom())));

    // The band's hole is the banner widened by 0.5 on each side. The blue banner fill drawn next
    // covers the gap.
    paintGoldBand(p, banner.adjusted(-4, -3.5, 4, 3.5), 3.5, 3);
    p.fillRect(banner, QColor(0x00, 0x00, 0xFF));

    for (int i = 0; i < 5; ++i) {
        const QColor c(marqueeColours[static_cast<std::size_t>(i) % marqueeColours.size()]);
        // Five bulbs sit on each side of the banner, mirrored. The left ones run from x 54 to 96
        // and the right ones from 399 down to 357, all clear of the banner's 105..348.
        paintBulb(p, QPointF(54.0 + 10.5 * i, 157), 3.0, c);
        paintBulb(p, QPointF(399.0 - 10.5 * i, 157), 3.0, c);
    }
}

void paintFloor(QPainter& p)
{
    // The floor fills the stage from y 177 to the bottom, 48 high.
    const QRectF floor(0, floorTop, stageSize.width(), stageSize.height() - floorTop);
    QLinearGradient shine(floor.topLeft(), floor.bottomLeft());
    shine.setColorAt(0.0, QColor(0x5C, 0x30, 0xA8));
    shine.setColorAt(0.35, QColor(0x3A, 0x1C, 0x7C));
    shine.setColorAt(1.0, QColor(0x14, 0x0A, 0x34));
    p.fillRect(floor, shine);

    p.save();
    // The clip keeps the floor lines, pools and reflections from spilling above floorTop.
    // restore() at the end undoes it.
    p.setClipRect(floor, Qt::IntersectClip);
    // Boards of the stage floor, running towards the back.
    const QPointF vanish(224.5, 100);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
    for (int k = -12; k <= 12; ++k) {
        const QPointF atTop(224.5 + 26.0 * k, floorTop);
        const QPointF dir = atTop - vanish;
        // Each line runs from the floor's top edge directly away from a vanishing point above the
        // floor, so the lines fan out towards the front. For example, k = 1 starts at (250.5,
        // 177), has direction (26, 77) and ends at (302.5, 331), below the clip.
        p.drawLine(atTop, atTop + dir * 2.0);
    }
    // The gaps between these seams grow towards the front (5, 7, 9, 12), which gives perspective.
    for (qreal y : {182.0, 189.0, 198.0, 210.0})
        p.drawLine(QPointF(0, y), QPointF(stageSize.width(), y));
    // Coloured spotlight pools where the hostess walks.
    for (const auto& [x, rgb] : {std::pair{125.0, 0xFF78DCu}, std::pair{325.0, 0x78DCFFu}}) {
        QColor c(rgb);
        QRadialGradient pool(QPointF(0, 0), 85);
        c.setAlpha(120);
        pool.setColorAt(0.0, c);
        c.setAlpha(0);
        pool.setColorAt(1.0, c);
        p.save();
        p.translate(x, 203);
        // Scaling y by 0.2 squashes the 85-radius circle into a 170 x 34 ellipse centred at (x,
        // 203).
        p.scale(1.0, 0.2);
        p.setPen(Qt::NoPen);
        p.setBrush(pool);
        p.drawEllipse(QPointF(0, 0), 85, 85);
        p.restore();
    }
    // The pillars' lights mirrored in the polished floor.
    for (qreal left : {6.0, 421.0}) {
        QLinearGradient streak(0, floorTop, 0, floorTop + 34);
        streak.setColorAt(0.0, QColor(0xE0, 0x70, 0xFF, 130));
        streak.setColorAt(1.0, QColor(0xE0, 0x70, 0xFF, 0));
        // Each 18-wide streak is inset 4 on both sides of its 26-wide pillar.
        p.fillRect(QRectF(left + 4, floorTop, 18, 34), streak);
    }
    // The console's glow mirrored in the polished floor.
    QLinearGradient mirror(0, floorTop, 0, floorTop + 12);
    mirror.setColorAt(0.0, QColor(0xFF, 0x9C, 0xE8, 90));
    mirror.setColorAt(1.0, QColor(0xFF, 0x9C, 0xE8, 0));
    p.fillRect(QRectF(console.left(), floorTop, console.width(), 12), mirror);
    p.restore();
}

// The front lip of the stage with its footlights.
void paintFootlights(QPainter& p)
{
    // The lip is the stage's bottom 7 pixels, y 218..225.
    const QRectF lip(0, 218, stageSize.width(), 7);
    p.fillRect(lip, goldGradient(lip.topLeft(), lip.bottomLeft()));
    // There are 22 bulbs from x 10.5 to 10.5 + 20.4*21 = 438.9.
    for (int i = 0; i < 22; ++i)
        paintBulb(p, QPointF(10.5 + 20.4 * i, 221.5), 1.8, QColor(0xFF, 0xF4, 0xD0));
}

} // namespace

// The glow reaches 2.6 times the bulb's radius. The body's focal point is offset up and left to
// give a highlight, and save/restore leaves the painter as it was.
void paintBulb(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient glow(centre, radius * 2.6);
    QColor halo = colour;
    halo.setAlpha(120);
    glow.setColorAt(0.0, halo);
    halo.setAlpha(0);
    glow.setColorAt(1.0, halo);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 2.6, radius * 2.6);
    QRadialGradient body(centre, radius, centre - QPointF(radius * 0.35, radius * 0.35));
    body.setColorAt(0.0, QColor(255, 255, 255));
    body.setColorAt(0.55, colour);
    body.setColorAt(1.0, colour.darker(150));
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void paintStage(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The clip cuts off everything outside the 449 x 225 stage, including the frame above y 0.
    p.setClipRect(QRectF(QPointF(0, 0), QSizeF(stageSize)), Qt::IntersectClip);
    paintBackdrop(p);
    paintFloor(p);
    paintConsole(p);
    paintBoard(p);
    paintPillar(p, 6);
    paintPillar(p, 421);
    paintFootlights(p);
    p.restore();
}

} // namespace kp
