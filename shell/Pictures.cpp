#include "shell/Pictures.h"
#include <QFileInfo>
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
    QPixmap pixmap(logical * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(p);
    return pixmap;
}

QPixmap Pictures::drawn(const QString& key, QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint)
{
    const QString id = QStringLiteral("%1@%2x%3@%4").arg(key).arg(logical.width()).arg(logical.height()).arg(dpr);
    auto it = cache_.constFind(id);
    if (it != cache_.constEnd())
        return *it;
    return cache_.insert(id, render(logical, dpr, paint)).value();
}

QPixmap Pictures::svg(const QString& name, QSize logical, qreal dpr)
{
    return drawn(QStringLiteral("svg:") + name, logical, dpr, [&](QPainter& p) {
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

} // namespace kp
