/*
 * Keeps every rendered picture in a process-wide memory cache keyed by name, logical size and
 * pixel ratio, and optionally as PNG files in a disk folder. drawn looks in memory, then on disk,
 * and only then runs the painting code, saving what it draws. svg builds its key from the source
 * file's size and modification time, so an edited SVG gets new pictures. Until setDiskCache or
 * useCacheOfThisProgram sets a folder, pictures live only in memory.
 */
#include "shell/Pictures.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStandardPaths>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace kp {

Pictures& Pictures::instance()
{
    static Pictures pictures;
    return pictures;
}

QPixmap Pictures::render(QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint)
{
    // The pixmap holds logical size times dpr in device pixels while painting uses logical
    // coordinates; 100x50 at dpr 2 is 200x100 pixels.
    QPixmap pixmap(logical * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(p);
    return pixmap;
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
    // The version comes from the program file's size and modification time, and it goes into every
    // disk name, so a changed program looks for other files and never loads the pictures of the
    // previous one.
    setDiskCache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/kuvat"),
                 QStringLiteral("%1:%2").arg(program.size()).arg(program.lastModified().toMSecsSinceEpoch()));
}

QString Pictures::diskName(const QString& id) const
{
    // A SHA-1 hex digest gives a fixed-length file name with no characters unfit for a path,
    // whatever the key holds.
    const QByteArray hash = QCryptographicHash::hash((version_ + u'|' + id).toUtf8(), QCryptographicHash::Sha1).toHex();
    return folder_ + u'/' + QString::fromLatin1(hash) + QStringLiteral(".png");
}

QPixmap Pictures::drawn(const QString& key, QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint)
{
    const QString id = QStringLiteral("%1@%2x%3@%4").arg(key).arg(logical.width()).arg(logical.height()).arg(dpr);
    auto it = cache_.constFind(id);
    if (it != cache_.constEnd())
        return *it;
    const QString file = folder_.isEmpty() ? QString() : diskName(id);
    QPixmap pixmap;
    // A disk file counts only if its pixel size matches; the ratio is not read back from the PNG,
    // so it is set again here.
    if (!file.isEmpty() && pixmap.load(file, "PNG") && pixmap.size() == logical * dpr) {
        pixmap.setDevicePixelRatio(dpr);
    } else {
        pixmap = render(logical, dpr, paint);
        if (!file.isEmpty()) {
            // QSaveFile writes elsewhere and replaces the file only on commit, so a failed save
            // leaves no half-written PNG.
            QSaveFile out(file);
            if (out.open(QIODevice::WriteOnly) && pixmap.save(&out, "PNG", 100))
                out.commit(); // a picture that cannot be kept is simply drawn again next time
        }
    }
    return cache_.insert(id, pixmap).value();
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
