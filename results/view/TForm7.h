#pragma once
#include "game/GameState.h"
#include "view/FixedDialog.h"
#include <array>
#include <functional>

class QLabel;

namespace kp {

struct ResultForm;

// The puzzle-result dialog "Kiepura 2001": who solved, the prize, the totals and what comes
// next. It is the last window made at start, and its creation greets the players with the
// start-up cue.
class TForm7 final : public FixedDialog {
    Q_OBJECT
public:
    TForm7(QWidget* parent, const std::function<void()>& created);
    void fill(const ResultForm& form);

protected:
    // Where no place on the screen leaves the solved answer readable, the dialog shows it itself.
    void placedOver(const QRect& covered) override;

private:
    void showAnswer(bool shown);
    QLabel* answer_ = nullptr;
    QWidget* jatka_ = nullptr;
    QLabel* Label9_ = nullptr;
    QLabel* Label8_ = nullptr;
    QLabel* Label34_ = nullptr;
    std::array<QLabel*, PlayerCount> names_{};
    std::array<QLabel*, PlayerCount> totals_{};
};

} // namespace kp
