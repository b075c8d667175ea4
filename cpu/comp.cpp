#include "game/Game.h"

namespace kp {

// The computer's turn. Until computer players can spin and call letters, a computer passes
// its turn straight on to the next player, so a game with human players keeps moving; with
// no human at the table there is nobody to pass to and the turn simply stays.
void Game::comp()
{
    const bool anyHuman = !s.iscpu[1] || !s.iscpu[2] || !s.iscpu[3];
    if (anyHuman)
        next();
}

void Game::compyoritaTimer()
{
    form1.compyorita.setEnabled(false);
}

} // namespace kp
