#pragma once
#include "game/GameState.h"
#include "view/FixedDialog.h"
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace kp {

class Game;

// "Ranking lista": the three best bonus players, the row the last game entered in red, and the
// days left until the final game — or, on the final day, the button that clears the ranking.
class TForm6 final : public FixedDialog {
    Q_OBJECT
public:
    TForm6(Game& game, QWidget* parent);
    // Fills the dialog from the game's ranking form.
    void sync();

private:
    Game& game_;
    QWidget* Shape1_ = nullptr;
    std::array<QLabel*, RankingRows> names_{};
    std::array<QLabel*, RankingRows> points_{};
    QLabel* Label10_ = nullptr;
    QLabel* Label11_ = nullptr;
    QPushButton* SpeedButton1_ = nullptr;
};

} // namespace kp
