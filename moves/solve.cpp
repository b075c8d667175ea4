#include "game/Game.h"

namespace kp {

// The bonus round's timed solve: 30 seconds, an empty answer field, the countdown and the
// give-up button shown, the main window closed to input.
void Game::openTimedSolve()
{
    s.solvesecs = 30;
    form2.text.clear();
    form2.countdownVisible = true;
    form1Enabled = false;
    form2.visible = true;
}

} // namespace kp
