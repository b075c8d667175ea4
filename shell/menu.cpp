#include "game/Game.h"
#include "shell/Links.h"

namespace kp {

// Opening the menu "&Peli": a new game may not start during a computer's turn or a spin,
// unless the whole answer is already on the board.
void Game::Peli1Click()
{
    const Entry entry(*this);
    form1_.Uusi1.enabled = !s.currentIsCpu() && !timer(TimerId::plpyorita).enabled();
    if (s.shown == s.lettercount)
        form1_.Uusi1.enabled = true;
}

void Game::Nopeattietokoneet1Click()
{
    const Entry entry(*this);
    if (modal())
        return;
    MenuItemModel& item = form1_.Nopeattietokoneet1;
    item.checked = !item.checked;
    if (item.checked)
        requests_.message(QStringLiteral("Nopeilla tietokoneilla pelatessa, peli ei toimi niin hyvin kuin hitailla!"));
}

// The rules open with the desktop's own text viewer, or in the game's own window where it has none.
void Game::Snnt1Click()
{
    const Entry entry(*this);
    if (modal())
        return;
    ports.shell.open(rulesFile());
}

void Game::Kuurasoft1Click()
{
    const Entry entry(*this);
    if (modal())
        return;
    ports.shell.open(makerPage());
}

// The editor stands beside the game: the game goes on while it is open.
void Game::Listehtv1Click()
{
    const Entry entry(*this);
    if (modal())
        return;
    form4_.Listehtv1Click();
}

} // namespace kp
