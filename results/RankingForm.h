#pragma once
#include "game/GameState.h"
#include <QString>
#include <array>

namespace kp {

// The ranking dialog `Form6` as the rules fill it.
struct RankingForm {
    struct Row {
        QString name;
        QString points;
    };
    std::array<Row, RankingRows> rows;    // Label1/Label3, Label4/Label6, Label7/Label9
    bool Shape1Visible = false; // the red highlight
    int Shape1Top = 6;
    QString Label11;            // days left
    bool countdownVisible = true; // Label10 and Label11
    bool SpeedButton1Visible = false; // "Tyhjennä ennätykset", on the final day
};

} // namespace kp
