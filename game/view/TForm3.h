#pragma once
#include "view/FixedDialog.h"
#include <array>

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kp {

class CountBox;
class Game;
struct NewGameForm;
class DialogRunner;

// "Uusi peli": game type, puzzle count or topic, and the three players. It shows the game's
// form model and writes the user's choices back into it.
class TForm3 final : public FixedDialog {
    Q_OBJECT
public:
    TForm3(Game& game, QWidget* parent);
    // Shows the dialog; once it closes, the choices are in the form and `done` learns whether OK closed it.
    void open(DialogRunner& runner, std::function<void(bool)> done);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PlayerWidgets {
        QLineEdit* name;
        QRadioButton* human;
        QRadioButton* computer;
        QGroupBox* levelGroup;
        QButtonGroup* levels;
    };
    void buildGameType();
    void buildPlayer(int index);
    void load();
    void store();
    void refresh();

    Game& game_;
    NewGameForm& form_;
    QButtonGroup* type_ = nullptr;
    QFrame* Panel5_ = nullptr;
    QFrame* Panel4_ = nullptr;
    CountBox* SpinEdit1_ = nullptr;
    QComboBox* ComboBox1_ = nullptr;
    std::array<PlayerWidgets, 3> players_{};
    QPushButton* ok_ = nullptr;
};

} // namespace kp
