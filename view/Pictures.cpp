#include "view/Pictures.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStandardPaths>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <cstring>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace kp {

Pictures& Pictures::instance()
{
    static Pictures pictures;
    return pictures;
}

namespace {
constexpr char Magic[4] = {'K', 'P', 'X', '1'};
constexpr QImage::Format Format = QImage::Format_ARGB32_Premultiplied;

// A kept picture is its raw pixels behind a small header: reading it back is a plain copy.
QImage readKept(const QString& file, QSize pixels)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = in.readAll();
    QImage image(pixels, Format);
    const qsizetype header = sizeof(Magic) + 2 * sizeof(qint32);
    qint32 size[2] = {};
    if (bytes.size() != header + image.sizeInBytes() || !bytes.startsWith(QByteArray(Magic, sizeof(Magic))))
        return {};
    std::memcpy(size, bytes.constData() + sizeof(Magic), sizeof(size));
    if (size[0] != pixels.width() || size[1] != pixels.height())
        return {};
    std::memcpy(image.bits(), bytes.constData() + header, static_cast<std::size_t>(image.sizeInBytes()));
    return image;
}

// A picture that cannot be kept is simply drawn again next time.
void keep(const QString& file, const QImage& image)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return;
    const qint32 size[2] = {image.width(), image.height()};
    out.write(Magic, sizeof(Magic));
    out.write(reinterpret_cast<const char*>(size), sizeof(size));
    out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    out.commit();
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

void Pictures::setDiskCache(const QString& folder, const QString& version)
{
    folder_ = folder;
    version_ = version;
    if (!folder_.isEmpty())
        QDir().mkpath(folder_);
}

void Pictures::useCacheOfThisProgram()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    setDiskCache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/kuvat"),
                 QStringLiteral("%1:%2").arg(program.size()).arg(program.lastModified().toMSecsSinceEpoch()));
}

QString Pictures::diskName(const QString& id) const
{
    const QByteArray hash = QCryptographicHash::hash((version_ + u'|' + id).toUtf8(), QCryptographicHash::Sha1).toHex();
    return folder_ + u'/' + QString::fromLatin1(hash) + QStringLiteral(".kpx");
}

QPixmap Pictures::drawn(const QString& key, QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint)
{
    const QString id = QStringLiteral("%1@%2x%3@%4").arg(key).arg(logical.width()).arg(logical.height()).arg(dpr);
    auto it = cache_.constFind(id);
    if (it != cache_.constEnd())
        return *it;
    const QString file = folder_.isEmpty() ? QString() : diskName(id);
    QImage image = file.isEmpty() ? QImage() : readKept(file, logical * dpr);
    if (image.isNull()) {
        image = render(logical, dpr, paint);
        if (!file.isEmpty())
            keep(file, image);
    }
    image.setDevicePixelRatio(dpr);
    return cache_.insert(id, QPixmap::fromImage(image)).value();
}

QPixmap Pictures::svg(const QString& name, QSize logical, qreal dpr)
{
    const QString path = QStringLiteral("kuvat/%1.svg").arg(name);
    const QFileInfo source(path);
    const QString key = QStringLiteral("svg:%1:%2:%3").arg(name).arg(source.size()).arg(source.lastModified().toMSecsSinceEpoch());
    return drawn(key, logical, dpr, [&](QPainter& p) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "Kuvaa \"%s\" ei voi lukea; sen paikka jää tyhjäksi.\n",
                         QFileInfo(path).absoluteFilePath().toLocal8Bit().constData());
            return;
        }
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(logical)));
    });
}

} // namespace kp
