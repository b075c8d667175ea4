#include "shell/view/GameIcon.h"
#include "view/Pictures.h"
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
    // A size drawn in an earlier run is read back from the kept pictures: on X11 the window's
    // sizes are drawn before it first shows.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(Pictures::instance().image(QStringLiteral("icon"), size, 1, [this, size](QPainter& p) {
            paint(&p, QRect(QPoint(0, 0), size), QIcon::Normal, QIcon::Off);
        }));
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
