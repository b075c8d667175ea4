#include "game/Game.h"

namespace kp {

// The bonus round's timed solve: 30 seconds, an empty answer field, the countdown and the
// give-up button shown, the main window closed to input.
void Game::openTimedSolve()
{
    s.solvesecs = 30;
    form2_.text.clear();
    form2_.countdownVisible = true;
    form1_.enabled = false;
    form2_.visible = true;
}

} // namespace kp
