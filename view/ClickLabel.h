#pragma once
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace kp {

// A label that acts like a link: a hand cursor, and a left click released over it runs `onClick`.
class ClickLabel final : public QLabel {
public:
    explicit ClickLabel(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick();
        QLabel::mouseReleaseEvent(event);
    }
};

} // namespace kp
