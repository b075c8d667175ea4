#include "view/Placement.h"
#include <QMargins>
#include <QScreen>
#include <QtMath>
#include <QWidget>
#include <algorithm>
#include <array>

namespace kp {

QPoint centredWithin(const QRect& available, QSize frame)
{
    const int x = available.left() + std::max(0, (available.width() - frame.width()) / 2);
    const int y = available.top() + std::max(0, (available.height() - frame.height()) / 2);
    return {x, y};
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // Before the window is shown its frame is unknown; the client size stands in for it.
    const QSize frame = window->isVisible() ? window->frameGeometry().size() : window->size();
    const QPoint corner = centredWithin(screen->availableGeometry(), frame);
    window->move(corner + (window->isVisible() ? window->pos() - window->frameGeometry().topLeft() : QPoint()));
}

QPoint keptWithin(const QRect& available, QPoint at, QSize frame)
{
    const int x = std::clamp(at.x(), available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
    const int y = std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

void placeOnScreen(QWidget* window, QPoint at)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QPoint corner = keptWithin(screen->availableGeometry(), at, window->frameGeometry().size());
    window->move(corner + window->pos() - window->frameGeometry().topLeft());
}

namespace {
constexpr int Gap = 6;

// The four places beside `k`: right, below, left, above.
std::array<QPoint, 4> besides(const QRect& k, QSize f)
{
    const int centredX = k.left() + (k.width() - f.width()) / 2;
    return {{{k.right() + 1 + Gap, k.top()},
             {centredX, k.bottom() + 1 + Gap},
             {k.left() - Gap - f.width(), k.top()},
             {centredX, k.top() - Gap - f.height()}}};
}

qint64 area(const QRect& r)
{
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}
} // namespace

QPoint clearOf(const QRect& available, const QList<QRect>& keep, QSize frame)
{
    if (keep.isEmpty())
        return centredWithin(available, frame);
    for (const QRect& k : keep)
        for (const QPoint at : besides(k, frame)) {
            const QRect placed(keptWithin(available, at, frame), frame);
            if (!placed.intersects(k) && available.contains(placed))
                return placed.topLeft();
        }
    const QRect& last = keep.last();
    QPoint best = keptWithin(available, besides(last, frame)[0], frame);
    for (const QPoint at : besides(last, frame)) {
        const QPoint p = keptWithin(available, at, frame);
        if (area(QRect(p, frame) & last) < area(QRect(best, frame) & last))
            best = p;
    }
    return best;
}

// Until the window manager has framed a window, its frame is taken to be a title bar and thin
// borders of a common size, so the frame does not reach over what is kept; a window is moved by
// its client area then, and by its frame once that is known.
QRect placeClearOf(QWidget* window, const QList<QRect>& keep)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return {};
    const bool framed = window->frameGeometry() != window->geometry();
    const qreal dpr = window->devicePixelRatioF();
    const QMargins guess(qCeil(4 / dpr), qCeil(30 / dpr), qCeil(4 / dpr), qCeil(4 / dpr));
    const QSize frame = framed ? window->frameGeometry().size() : window->size().grownBy(guess);
    const QPoint corner = clearOf(screen->availableGeometry(), keep, frame);
    window->move(framed ? corner : corner + QPoint(guess.left(), guess.top()));
    return QRect(corner, frame);
}

} // namespace kp
