#pragma once
#include <QAbstractSpinBox>
#include <algorithm>
#include <QLineEdit>

namespace kp {

// The puzzle-count box `SpinEdit1`: its arrows step through 1..5, but what the user types is
// handed to the game as typed ("9", "", "x"), because the game itself decides what a count
// means. Enter is not taken here: it reaches the dialog, whose default button is OK.
class CountBox final : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit CountBox(QWidget* parent) : QAbstractSpinBox(parent) { setKeyboardTracking(true); }

    void setText(const QString& text) { lineEdit()->setText(text); }

    void stepBy(int steps) override
    {
        bool ok = false;
        const int now = text().trimmed().toInt(&ok);
        setText(QString::number(std::clamp((ok ? now : 1) + steps, 1, 5)));
        selectAll();
    }

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

} // namespace kp
