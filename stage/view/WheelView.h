#pragma once
#include "stage/Wheel.h"
#include <QHash>
#include <QPixmap>
#include <array>
#include <QWidget>

namespace kp {

// The wheel picture `r`: the frame last drawn, the ray strip beside it and the pointer on top.
class WheelView final : public QWidget {
    Q_OBJECT
public:
    WheelView(const WheelModel& wheel, QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    const WheelModel& wheel_;
    struct Pointer {
        QPixmap picture;
        QRect ink;
    };
    struct {
        qreal dpr = 0;
        std::array<QPixmap, 10> frames; // 1..9
        QPixmap strip;
        std::array<Pointer, 3> pointers; // 1..2
    } pictures_;
};

// One segment caption of the wheel, `rn1`..`rn9`: bold Arial 13 px, black, drawn turned
// counter-clockwise by its angle and centred on its wedge, over the wheel. Clicks go through.
class RotatedLabel final : public QWidget {
    Q_OBJECT
public:
    RotatedLabel(int index, QWidget* parent);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    double angle_;
    struct Picture {
        QPixmap picture;
        QPoint at;
        QRect ink;
    };
    Picture cutToInk(const QImage& whole, qreal dpr) const;
    // The pictures of the captions shown, shared with the picture cache.
    QHash<QString, Picture> pictures_;
    qreal picturesDpr_ = 0;
};

} // namespace kp
