#include "view/Placement.h"
#include <QScreen>
#include <QWidget>
#include <algorithm>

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

} // namespace kp
