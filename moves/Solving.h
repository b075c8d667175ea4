#pragma once
#include "game/GameContext.h"
#include <QString>

namespace kp {

struct GameState;
class Results;

// The solve dialog: "Ratkaise" on a human's turn, the bonus round's timed answer, its OK and
// its "Luovuta".
class Solving {
public:
    Solving(const GameContext& context, Results& results);

    void t3Click();
    void BitBtn1Click(const QString& typed); // OK, with the text of the answer field
    void BitBtn2Click();                     // "Luovuta"
    void aikaTimer();
    void openTimedSolve();
    void closeSolveDialog();

private:
    GameContext c_;
    GameState& s;
    Results& results_;
};

} // namespace kp
