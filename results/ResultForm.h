#pragma once
#include "game/GameState.h"
#include <QString>
#include <array>

namespace kp {

// The puzzle-result dialog `Form7` as its show event fills it.
struct ResultForm {
    struct Row {
        QString name;
        QString total;
    };
    QString Label9;             // who solved, with how many points
    QString Label8;             // the prize
    std::array<Row, PlayerCount> rows;    // Label1/Label2, Label3/Label5, Label33/Label4
    QString Label34;            // what comes next
    QString answer;             // the solved answer, shown only where the dialog must cover it
};

} // namespace kp
