#include "shell/GameIcon.h"
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace kp {

namespace {

const QString Source = QStringLiteral(":/kiepura/fi.kuurasoft.kiepura.svg");

// Draws the SVG at whatever size a window or the task bar asks for, only when asked.
class SvgIcon final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), QIcon::Normal, QIcon::Off);
        return pixmap;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(Source).render(painter, rect);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // The sizes a window hands to the desktop when it is made (on X11 each one drawn, at the
    // screen's pixel ratio, before the window is first shown); the large ones of docks and
    // switchers come from the installed icon theme.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}};
    }
    QIconEngine* clone() const override { return new SvgIcon; }
};

} // namespace

QIcon gameIcon()
{
    return QIcon(new SvgIcon);
}

} // namespace kp
