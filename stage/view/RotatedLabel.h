#pragma once
#include <QString>
#include <QWidget>

namespace kp {

class WheelView;

// One segment caption of the wheel, `rn1`..`rn9`, in its square over the wheel (see
// captionPicture). The wheel draws the caption; the widget shows only while some of the text
// sticks out of the wheel, and draws that part. Clicks go through.
class RotatedLabel final : public QWidget {
    Q_OBJECT
public:
    RotatedLabel(int index, const WheelView& wheel, QWidget* parent);
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The caption's ink outside the wheel, in this widget's coordinates.
    QRegion overhang(const QRect& ink) const;
    int index_;
    const WheelView& wheel_;
    QString caption_;
};

} // namespace kp
