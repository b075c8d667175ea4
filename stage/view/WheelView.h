#pragma once
#include "stage/Wheel.h"
#include <QPixmap>
#include <array>
#include <QWidget>

namespace kp {

// The wheel picture `r`: the frame last drawn, the ray strip beside it, the pointer and the nine
// captions on top. The captions are drawn with the wheel, in one paint: the caption widgets
// `rn1`..`rn9` over it draw only what of their text sticks out of the wheel.
class WheelView final : public QWidget {
    Q_OBJECT
public:
    WheelView(const WheelModel& wheel, QWidget* parent);
    // Asks for a repaint when the wheel has turned (its pictures or captions changed) since it
    // was last drawn.
    void sync();
    // The captions' face: bold Arial 13 px, worked out once against the window's.
    const QFont& captionFace() const { return captionFace_; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void drawCaptions(QPainter& p, const QRegion& region, qreal dpr);
    const WheelModel& wheel_;
    quint64 drawnRevision_ = ~0ULL;
    QFont captionFace_;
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

} // namespace kp
