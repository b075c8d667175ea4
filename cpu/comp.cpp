#include "game/Game.h"

namespace kp {

// The computer's turn. Until computer players can spin and call letters, a computer passes its
// turn straight on, so a game with a human keeps moving. With no human at the table there is
// nobody to pass to: the game ends there, so a new one can be started at once.
void Game::comp()
{
    const bool anyHuman = !s.iscpu[1] || !s.iscpu[2] || !s.iscpu[3];
    if (anyHuman) {
        next();
        return;
    }
    form1_.setMoveButtons(false);
    s.player = 0;
}

void Game::compyoritaTimer()
{
    modelTimer(TimerId::compyorita).setEnabled(false);
}

} // namespace kp
