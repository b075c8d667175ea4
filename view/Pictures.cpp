#include "view/Pictures.h"
#include "puzzles/FileSave.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStandardPaths>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <cstring>
#include <QPainter>
#include <QRegion>
#include <QSvgRenderer>
#include <algorithm>
#include <optional>
#include <cstdio>
#include <type_traits>

namespace kp {

Pictures& Pictures::instance()
{
    static Pictures pictures;
    return pictures;
}

namespace {
constexpr char Magic[4] = {'K', 'P', 'X', '1'};
constexpr QImage::Format Format = QImage::Format_ARGB32_Premultiplied;

// A kept picture is its raw pixels behind a small header: reading it back is a plain read into
// the picture's own memory, with no second copy of the bytes on the way.
QImage readKept(const QString& file, QSize pixels)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QImage image(pixels, Format);
    const qsizetype header = sizeof(Magic) + 2 * sizeof(qint32);
    if (in.size() != header + image.sizeInBytes())
        return {};
    char magic[sizeof(Magic)] = {};
    qint32 size[2] = {};
    if (in.read(magic, sizeof(magic)) != qint64(sizeof(magic)) || std::memcmp(magic, Magic, sizeof(Magic)) != 0 ||
        in.read(reinterpret_cast<char*>(size), sizeof(size)) != qint64(sizeof(size)))
        return {};
    if (size[0] != pixels.width() || size[1] != pixels.height())
        return {};
    if (in.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
        return {};
    return image;
}

// A picture that cannot be kept is simply drawn again next time.
void keep(const QString& file, const QImage& image)
{
    const qint32 size[2] = {image.width(), image.height()};
    saveFile(file, {QByteArrayView(Magic, sizeof(Magic)), QByteArrayView(reinterpret_cast<const char*>(size), sizeof(size)),
                    QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())});
}
} // namespace

QImage Pictures::render(QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint)
{
    QImage image(logical * dpr, Format);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(p);
    return image;
}

namespace {
// A build's set is its own folder, named after its version.
QString setFolder(const QString& root, const QString& version)
{
    return root + u'/' + QString::fromLatin1(QCryptographicHash::hash(version.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}
} // namespace

void Pictures::setDiskCache(const QString& folder, const QString& version)
{
    root_ = folder;
    folder_ = folder.isEmpty() ? QString() : setFolder(folder, version);
    if (!folder_.isEmpty())
        QDir().mkpath(folder_);
}

void Pictures::useCacheOfThisProgram()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    setDiskCache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/kuvat"),
                 QStringLiteral("%1:%2").arg(program.size()).arg(program.lastModified().toMSecsSinceEpoch()));
}

// Only the game's own pictures (".kpx") are removed, wherever they lie in the folder: the sets
// of other builds, and those kept loose in it by earlier versions of the game.
int Pictures::removeOtherSets() const
{
    if (root_.isEmpty())
        return 0;
    const QString own = QFileInfo(folder_).absoluteFilePath();
    int removed = 0;
    for (QDirIterator it(root_, {QStringLiteral("*.kpx")}, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo file(it.nextFileInfo());
        if (file.absolutePath() != own && QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    for (const QFileInfo& set : QDir(root_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        if (set.absoluteFilePath() != own)
            QDir(root_).rmdir(set.fileName()); // only once empty
    return removed;
}

QString Pictures::diskName(const QString& id) const
{
    const QByteArray hash = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex();
    return folder_ + u'/' + QString::fromLatin1(hash) + QStringLiteral(".kpx");
}

QString Pictures::id(const QString& key, QSize logical, qreal dpr)
{
    return QStringLiteral("%1@%2x%3@%4").arg(key).arg(logical.width()).arg(logical.height()).arg(dpr);
}

QImage Pictures::readOrRender(const QString& id, QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint)
{
    const QString file = folder_.isEmpty() ? QString() : diskName(id);
    QImage image = file.isEmpty() ? QImage() : readKept(file, logical * dpr);
    if (image.isNull()) {
        image = render(logical, dpr, paint);
        if (!file.isEmpty())
            keep(file, image);
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

QPixmap Pictures::drawn(const QString& key, QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint)
{
    const QString name = id(key, logical, dpr);
    auto it = cache_.constFind(name);
    if (it != cache_.constEnd())
        return *it;
    // Handing the pixels over lets an opaque picture become the screen's format in place.
    return cache_.insert(name, QPixmap::fromImage(readOrRender(name, logical, dpr, paint))).value();
}

QImage Pictures::image(const QString& key, QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint)
{
    const QString name = id(key, logical, dpr);
    auto it = cache_.constFind(name);
    if (it != cache_.constEnd())
        return it->toImage();
    if (folder_.isEmpty())
        return drawn(key, logical, dpr, paint).toImage();
    return readOrRender(name, logical, dpr, paint);
}

QPixmap Pictures::svg(const QString& name, QSize logical, qreal dpr)
{
    // The file's size and time go into the key, so an edited picture is drawn anew; the file is
    // looked at once per run.
    auto known = svgKeys_.constFind(name);
    if (known == svgKeys_.constEnd()) {
        const QFileInfo source(QStringLiteral("kuvat/%1.svg").arg(name));
        known = svgKeys_.insert(name, QStringLiteral("svg:%1:%2:%3").arg(name).arg(source.size()).arg(
                                          source.lastModified().toMSecsSinceEpoch()));
    }
    return drawn(*known, logical, dpr, [&](QPainter& p) {
        const QString path = QStringLiteral("kuvat/%1.svg").arg(name);
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "Kuvaa \"%s\" ei voi lukea; sen paikka jää tyhjäksi.\n",
                         QFileInfo(path).absoluteFilePath().toLocal8Bit().constData());
            return;
        }
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(logical)));
    });
}

namespace {
QImage pixelsOf(const QImage& picture)
{
    return picture;
}

QImage pixelsOf(const QPixmap& picture)
{
    return picture.toImage(); // the pixmap's own pixels, not a copy, on the raster screens
}

// A picture placed in the screen's own pixels: the painter's transform that maps one to one onto
// the pixel grid, the picture's pixels shared as a picture of ratio 1 (`source` keeps them alive),
// and where they go.
struct InPixels {
    QTransform grid;
    QImage source;
    QImage pixels;
    QPointF at;
};

// At a pixel ratio of 1.25, 1.5 or 1.75 the painter scales a picture of that ratio on its way to
// the screen pixel by pixel (at 1 and 2 it copies it straight). A picture of the screen's ratio
// covers whole screen pixels from the one its corner rounds to, so it is copied there in the
// screen's own pixels instead: the same pixels at a fraction of the cost.
template <typename Picture>
std::optional<InPixels> inPixels(QPainter& p, QPointF at, const Picture& picture)
{
    const qreal ratio = picture.devicePixelRatio();
    if (ratio == 1 || ratio == 2)
        return std::nullopt;
    const QTransform toScreen = p.deviceTransform();
    if (toScreen.type() != QTransform::TxScale || toScreen.m11() != ratio || toScreen.m22() != ratio)
        return std::nullopt;
    const QPointF corner = toScreen.map(at);
    const QPoint pixel(qRound(corner.x()), qRound(corner.y()));
    const QTransform logical = p.worldTransform();
    InPixels placed{QTransform::fromScale(1 / ratio, 1 / ratio), pixelsOf(picture), {}, {}};
    const QImage& image = placed.source;
    placed.pixels = QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    p.setWorldTransform(placed.grid);
    const QTransform onGrid = p.deviceTransform();
    placed.at = QPointF(pixel) - QPointF(onGrid.dx(), onGrid.dy());
    p.setWorldTransform(logical);
    return placed;
}

template <typename Picture>
void drawByRectangles(QPainter& p, const QRegion& region, QPointF at, const Picture& picture)
{
    // A painter that clips nothing of its own is put back by turning the clip off again, which
    // costs far less than saving and restoring its whole state for each picture.
    const bool clipped = p.hasClipping();
    if (clipped)
        p.save();
    const std::optional<InPixels> placed = inPixels(p, at, picture);
    const QTransform logical = p.worldTransform();
    for (const QRect& r : region) {
        p.setClipRect(r);
        if (placed) {
            p.setWorldTransform(placed->grid);
            p.drawImage(placed->at, placed->pixels);
            p.setWorldTransform(logical);
        } else if constexpr (std::is_same_v<Picture, QImage>) {
            p.drawImage(at, picture);
        } else {
            p.drawPixmap(at, picture);
        }
    }
    if (clipped)
        p.restore();
    else
        p.setClipping(false);
}
} // namespace

void drawPicture(QPainter& p, const QRegion& region, QPointF at, const QPixmap& picture)
{
    drawByRectangles(p, region, at, picture);
}

void drawPicture(QPainter& p, const QRegion& region, QPointF at, const QImage& picture)
{
    drawByRectangles(p, region, at, picture);
}

namespace {
QRect findInk(const QPixmap& picture)
{
    const QImage image = picture.toImage();
    if (!image.hasAlphaChannel())
        return QRect(QPoint(0, 0), (QSizeF(image.size()) / picture.devicePixelRatio()).toSize() + QSize(1, 1));
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    const qreal dpr = picture.devicePixelRatio();
    // One pixel more all round, so that no edge pixel is lost to rounding at a fractional ratio.
    return QRectF(QPointF(left, top) / dpr, QPointF(right + 1, bottom + 1) / dpr).toAlignedRect().adjusted(-1, -1, 1, 1);
}
} // namespace

// Looked for once per picture: the pictures stay in the cache for the whole run.
QRect inkRect(const QPixmap& picture)
{
    static QHash<qint64, QRect> found;
    auto it = found.constFind(picture.cacheKey());
    if (it == found.constEnd())
        it = found.insert(picture.cacheKey(), findInk(picture));
    return *it;
}

} // namespace kp
