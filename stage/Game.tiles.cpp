/*
 * Hides the consonant or vowel tile whose letter is the last picked text.
 */
#include "game/Game.h"
#include "stage/LetterPanels.h"

namespace kp {

void Game::paivital()
{
    panels_->paivital(s.pickedtext);
}

void Game::paivital2()
{
    panels_->paivital2(s.pickedtext);
}

} // namespace kp
