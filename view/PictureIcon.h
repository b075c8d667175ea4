#pragma once
#include "view/Pictures.h"
#include <QIconEngine>
#include <QPainter>

namespace kp {

// A button picture from "kuvat/<name>.svg", with "<name>_off.svg" for the disabled state,
// rendered by Pictures at the size and pixel ratio it is shown at, only when first shown.
class PictureIcon final : public QIconEngine {
public:
    PictureIcon(const QString& name, QSize logical) : name_(name), logical_(logical) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return picture(mode, qreal(size.width()) / logical_.width());
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->drawPixmap(rect, picture(mode, painter->device()->devicePixelRatioF()));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new PictureIcon(*this); }

private:
    QPixmap picture(QIcon::Mode mode, qreal dpr) const
    {
        const QString name = mode == QIcon::Disabled ? name_ + QStringLiteral("_off") : name_;
        return Pictures::instance().svg(name, logical_, dpr);
    }
    QString name_;
    QSize logical_;
};

} // namespace kp
