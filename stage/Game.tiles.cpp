#include "game/Game.h"
#include "moves/Moves.h"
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

// A click on a letter tile: only a visible tile of an active panel of an open window reacts;
// it hides itself before its letter is called.
void Game::tileClick(bool vowel, int index)
{
    const Entry entry(depth_);
    if (modal() || !form1_.enabled)
        return;
    const QString letter = panels_->take(vowel, index);
    if (letter.isNull())
        return;
    if (vowel)
        moves_->kirjain2(letter);
    else
        moves_->kirjain(letter);
}

} // namespace kp
