/*
 * Wraps the desktop's style in a proxy whose standardIcon returns a deferred engine for the
 * toolbar extension button and passes every other request straight to the base style. The engine
 * asks the base style for the real icon the first time it is painted, turned into a pixmap or
 * measured, and then keeps that answer. A clone copies the engine as it stands, so a copy made
 * after the lookup carries the found icon, and one made before it looks the icon up again itself.
 */
#include "shell/view/LateIcons.h"
#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace kp {

namespace {

// A standard icon of `style`, found the first time it is drawn or measured.
class LateIcon final : public QIconEngine {
public:
    LateIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new LateIcon(*this); }

private:
    // found_ is set before the lookup, so each engine asks at most once; if the style has been
    // deleted by then, the empty icon is what it keeps returning.
    const QIcon& icon()
    {
        if (!found_) {
            found_ = true;
            if (style_)
                icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }

    // QPointer reads as null once the base style is deleted, instead of pointing at freed memory.
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool found_ = false;
    QIcon icon_;
};

class LateIconStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // The engine asks the wrapped style, not this proxy: asking the proxy would only return
        // another LateIcon.
        if (which == SP_ToolBarHorizontalExtensionButton)
            return QIcon(new LateIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void useStyleWithLateIcons()
{
    // QApplication takes ownership of the style set here.
    QApplication::setStyle(new LateIconStyle);
}

} // namespace kp
