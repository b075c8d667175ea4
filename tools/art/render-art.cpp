// kiepura-render-art <outdir> [scale] [data]
//
// Renders every picture drawn in code, and every SVG in <data>/kuvat, into PNG files at the
// given device pixel ratio, plus a contact sheet "sheet.png" that puts the wheel frames together
// with strip, pointer and sample numbers, and the stage with a sample board on top. Relative
// folders are taken from where the tool was started; a picture that cannot be read or written
// is named on stderr and ends the tool with status 1.

#include "stage/Segments.h"
#include "stage/view/art/StageArt.h"
#include "stage/view/art/WheelArt.h"
#include "ToolHelp.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Paint = std::function<void(QPainter&)>;

// Each picture is drawn in logical units, so `size` is its size before scaling, and `name` becomes
// the PNG's file name without suffix.
struct Picture {
    QString name;
    QSize size;
    Paint paint;
};

QImage render(QSize logical, qreal scale, const Paint& paint)
{
    // The pixel size is rounded up so that no part of the picture is cut off: a width of 561 at
    // scale 1.25 gives 701.25, so 702 pixels.
    QImage image(static_cast<int>(std::ceil(logical.width() * scale)),
                 static_cast<int>(std::ceil(logical.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, `paint` keeps drawing in logical coordinates and the painter scales them
    // to the pixels.
    image.setDevicePixelRatio(scale);
    // A new QImage holds no defined pixels, so it is cleared first to keep every part left
    // unpainted see-through in the PNG.
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p);
    return image;
}

QFont boardFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(24);
    font.setBold(true);
    return font;
}

// The numbers as the rotated labels put them: reading outwards along each wedge.
void paintSampleNumbers(QPainter& p)
{
    const std::array<QString, 9>& captions = kp::startCaptions();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        p.save();
        p.translate(99, 100);
        // The angle steps 20 degrees per caption: the first is turned by -170 degrees and the
        // ninth by -10.
        p.rotate(-(170.0 - 20.0 * static_cast<qreal>(i)));
        p.drawText(QPointF(44, 5), captions[i]);
        p.restore();
    }
}

// The wheel as the main window shows it: frame, strip and pointer, with numbers on top.
void paintWheel(QPainter& p, int frame)
{
    kp::paintWheelFrame(p, frame);
    p.save();
    p.translate(kp::wheelFrameSize.width(), 0);
    kp::paintRayStrip(p);
    p.restore();
    p.save();
    p.translate(160, 60);
    // Odd frames show pointer 2 and even frames pointer 1, so frame 1 gets 2 and frame 2 gets 1.
    kp::paintPointer(p, frame % 2 == 1 ? 2 : 1);
    p.restore();
    paintSampleNumbers(p);
}

// A puzzle half way: hidden tiles, lit cells waiting for the hostess, revealed letters.
void paintSampleBoard(QPainter& p)
{
    // Each row has 13 cells; '_' marks a hidden tile.
    static const std::array<const char*, 4> rows{
        "_____________", "__ONNEN_PYÖRÄ", "___KIEPURA-__", "_____2001____"};
    const QString revealed = QStringLiteral("NEKR");
    const QString lit = QStringLiteral("P");
    const QString fixed = QStringLiteral("-2001");
    p.setFont(boardFont());
    for (int r = 0; r < 4; ++r) {
        // Decoding as UTF-8 makes Ö and Ä one QChar each, so each row is exactly the 13 characters
        // that `row.at(c)` reads.
        const QString row = QString::fromUtf8(rows[static_cast<std::size_t>(r)]);
        for (int c = 0; c < 13; ++c) {
            const QChar ch = row.at(c);
            // Cells are 28 wide with a 25-wide fill and 33 high with a 30-high fill, so the gaps
            // between them stay unpainted: column 12 starts at 382.
            const QRectF cell(46 + 28 * c, 3 + 33 * r, 25, 30);
            // A letter is drawn only when revealed or fixed; a lit cell such as 'P' is white but
            // stays empty.
            const bool open = revealed.contains(ch) || fixed.contains(ch);
            QColor fill(0xF2, 0xF2, 0xF2);
            if (ch == u'_')
                fill = QColor(0x00, 0x00, 0xFF);
            else if (revealed.contains(ch) || lit.contains(ch))
                fill = Qt::white;
            p.fillRect(cell, fill);
            if (open) {
                p.setPen(QColor(0x00, 0x00, 0xFF));
                p.drawText(cell.topLeft() + QPointF(6, 2 + p.fontMetrics().ascent()), QString(ch));
            }
        }
    }
    const QString topic = QStringLiteral("SANANLASKUT");
    p.fillRect(QRectF(105, 144, 243, 26), QColor(0x00, 0x00, 0xFF));
    p.setPen(Qt::white);
    // The topic is moved right by 7 for each character under 18: "SANANLASKUT" has 11, so it
    // starts at 108 + 49 = 157.
    const qreal x = 108 + 7 * (18 - static_cast<qreal>(topic.size()));
    p.drawText(QPointF(x, 144 + p.fontMetrics().ascent()), topic);
}

std::vector<Picture> codePictures()
{
    std::vector<Picture> pictures;
    // Each lambda captures its own `k`, so every picture paints its own frame rather than the last
    // one.
    for (int k = 1; k <= kp::wheelFrameCount; ++k)
        pictures.push_back({QStringLiteral("wheel-%1").arg(k), kp::wheelFrameSize,
                            [k](QPainter& p) { kp::paintWheelFrame(p, k); }});
    pictures.push_back({QStringLiteral("ray-strip"), kp::rayStripSize, kp::paintRayStrip});
    for (int k = 1; k <= 2; ++k)
        pictures.push_back({QStringLiteral("pointer-%1").arg(k), kp::pointerSize,
                            [k](QPainter& p) { kp::paintPointer(p, k); }});
    pictures.push_back({QStringLiteral("stage"), kp::stageSize, kp::paintStage});
    return pictures;
}

// Unreadable files are reported and clear `ok`.
std::vector<Picture> svgPictures(const QString& dataDir, bool& ok)
{
    std::vector<Picture> pictures;
    const QDir dir(dataDir + QStringLiteral("/kuvat"));
    // Sorting by name fixes the order in which the SVGs are written and laid along the sheet's
    // row.
    const QStringList files = dir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // The renderer is shared because each copy of the Picture's std::function, in `svgs` and
        // in the list of all pictures, must keep it alive.
        auto svg = std::make_shared<QSvgRenderer>(dir.filePath(file));
        if (!svg->isValid()) {
            std::fprintf(stderr, "Kuvaa \"%s\" ei voi lukea.\n", qPrintable(dir.filePath(file)));
            // A bad file is skipped, not fatal, so the other pictures are still rendered before
            // the tool ends with status 1.
            ok = false;
            continue;
        }
        const QSize size = svg->defaultSize();
        pictures.push_back({QFileInfo(file).completeBaseName(), size, [svg, size](QPainter& p) {
                                svg->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
                            }});
    }
    return pictures;
}

// Sheet layout: wheel composites in a 3 x 3 grid, below them the stage with a sample board,
// then the SVG pictures in a row.
constexpr qreal sheetMargin = 10;
constexpr qreal lowerRowTop = 380;
// The SVG row starts at 10 + 449 + 10 = 469, to the right of the stage.
constexpr qreal svgRowLeft = sheetMargin + 449 + sheetMargin;

void paintSheet(QPainter& p, QSize size, const std::vector<Picture>& svgs)
{
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), QColor(0x00, 0x80, 0x00)); // the window's green
    QFont label(QStringLiteral("Arial"));
    label.setPixelSize(11);
    for (int k = 1; k <= kp::wheelFrameCount; ++k) {
        // Three frames per row, 240 apart across and 120 down: frame 1 is at (10, 10), frame 4 at
        // (10, 130) and frame 9 at (490, 250).
        const QPointF at(sheetMargin + 240 * ((k - 1) % 3), sheetMargin + 120 * ((k - 1) / 3));
        p.save();
        p.translate(at);
        paintWheel(p, k);
        p.setFont(label);
        p.setPen(Qt::white);
        p.drawText(QPointF(0, 113), QStringLiteral("frame %1").arg(k));
        p.restore();
    }
    p.save();
    p.translate(sheetMargin, lowerRowTop);
    kp::paintStage(p);
    paintSampleBoard(p);
    p.restore();
    qreal x = svgRowLeft;
    for (const Picture& svg : svgs) {
        p.save();
        p.translate(x, lowerRowTop);
        svg.paint(p);
        p.restore();
        // The 10 here matches `sheetMargin` in `sheetSize`, which must give the same advance or
        // the sheet would cut the last SVG off.
        x += svg.size.width() + 10;
    }
}

QSize sheetSize(const std::vector<Picture>& svgs)
{
    // The sheet is at least as wide as the three wheel columns; with two SVGs 100 wide the row
    // ends at 469 + 110 + 110 = 689, so the width stays 730.
    qreal width = 3 * 240 + sheetMargin;
    qreal height = lowerRowTop + kp::stageSize.height() + sheetMargin;
    qreal x = svgRowLeft;
    for (const Picture& svg : svgs) {
        x += svg.size.width() + sheetMargin;
        height = std::max(height, lowerRowTop + svg.size.height() + sheetMargin);
    }
    return {static_cast<int>(std::max(width, x)), static_cast<int>(height)};
}

bool save(const QImage& image, const QString& path)
{
    // The PNG format follows from the ".png" suffix of the path.
    if (image.save(path))
        return true;
    std::fprintf(stderr, "Kuvaa \"%s\" ei voi kirjoittaa.\n", qPrintable(path));
    return false;
}

} // namespace

constexpr char Usage[] = "Käyttö: kiepura-render-art <kansio> [mittakaava] [datakansio]\n";

int main(int argc, char** argv)
{
    if (kp::tools::askedForHelp(argc, argv))
        return kp::tools::printHelp(Usage);
    // Without a display the tool still runs, on the offscreen platform, unless the caller has
    // chosen a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const QString outDir = args.at(1);
    bool ok = true;
    // A missing scale keeps `ok` true and means 1.0; a scale that is not a number clears `ok`.
    const qreal scale = args.size() > 2 ? args.at(2).toDouble(&ok) : 1.0;
    if (!ok || scale <= 0) {
        std::fprintf(stderr, "Mittakaavan on oltava positiivinen luku.\n");
        return 2;
    }
    const QString dataDir = args.size() > 3 ? args.at(3) : QStringLiteral(KIEPURA_SOURCE_DATA);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "Kansiota \"%s\" ei voi luoda.\n", qPrintable(outDir));
        return 1;
    }

    bool written = true;
    const std::vector<Picture> svgs = svgPictures(dataDir, written);
    std::vector<Picture> all = codePictures();
    all.insert(all.end(), svgs.begin(), svgs.end());
    for (const Picture& picture : all) {
        const QString path = outDir + u'/' + picture.name + QStringLiteral(".png");
        // `save` is called before `&& written`, so one failure does not stop the pictures after it
        // from being written.
        written = save(render(picture.size, scale, picture.paint), path) && written;
    }
    const QSize sheet = sheetSize(svgs);
    // The lambda takes `sheet` and `svgs` by reference; both outlive the render on the next line.
    const Paint paint = [&](QPainter& p) { paintSheet(p, sheet, svgs); };
    written = save(render(sheet, scale, paint), outDir + QStringLiteral("/sheet.png")) && written;
    return written ? 0 : 1;
}
