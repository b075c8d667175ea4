#pragma once
#include "view/FixedDialog.h"
#include <functional>

class QLabel;
class QPushButton;

namespace kp {

class AnswerField;
class Game;

// "Arvaa tehtävä": the solve dialog, shown over the main window while a human solves. It
// has no close box and no way back in a regular attempt; in the bonus round the countdown and
// "Luovuta" show, and Esc gives up.
class TForm2 final : public FixedDialog {
    Q_OBJECT
public:
    TForm2(Game& game, QWidget* mainWindow);
    // Brings the dialog up to the game's state: shown or hidden, template, countdown.
    void sync();
    // Called after the dialog has handed something to the game.
    std::function<void()> onChange;

    AnswerField* field() const { return MaskEdit1_; }

public Q_SLOTS:
    void reject() override;

private:
    void FormShow();
    void act(const std::function<void()>& handler);

    Game& game_;
    QWidget* main_;
    AnswerField* MaskEdit1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QPushButton* BitBtn1_ = nullptr;
    QPushButton* BitBtn2_ = nullptr;
    QString mask_;
    quint64 emptied_ = 0;
};

} // namespace kp
