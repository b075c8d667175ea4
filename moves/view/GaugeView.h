#pragma once
#include <QWidget>

namespace kp {

// The move gauge `Gau`: a blue bar on green, 0..10, no border, no text.
class GaugeView final : public QWidget {
    Q_OBJECT
public:
    explicit GaugeView(QWidget* parent);
    void setValue(int value);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int value_ = 0;
};

} // namespace kp
