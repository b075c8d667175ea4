#include "game/Game.h"
#include "shell/ComfortSettings.h"
#include "shell/Links.h"

namespace kp {

// Opening the menu "&Peli": a new game may not start during a computer's turn or a spin,
// unless the whole answer is already on the board.
void Game::Peli1Click()
{
    form1_.Uusi1.enabled = !s.currentIsCpu() && !timer(TimerId::plpyorita).enabled();
    if (s.shown == s.lettercount)
        form1_.Uusi1.enabled = true;
}

void Game::Nopeattietokoneet1Click()
{
    MenuItemModel& item = form1_.Nopeattietokoneet1;
    item.checked = !item.checked;
    if (item.checked)
        ports.dialogs.message(QStringLiteral("Nopeilla tietokoneilla pelatessa, peli ei toimi niin hyvin kuin hitailla!"));
}

// "Kiireetön peli": a human's begun move is not timed; a move already begun follows at once.
void Game::Kiireeton1Click()
{
    MenuItemModel& item = form1_.Kiireeton1;
    item.checked = !item.checked;
    moveTimer_.setPace(modelTimer(TimerId::gautim), item.checked);
}

// "Koko": the size is chosen before the window system opens, so a new choice takes effect at
// the next start; the message says so rather than leaving the player wondering.
void Game::KokoClick(int size)
{
    if (!ComfortSettings::validSize(size) || size == form1_.Koko1)
        return;
    form1_.Koko1 = size;
    ports.dialogs.message(QStringLiteral("Uusi koko tulee voimaan, kun Kiepura käynnistetään seuraavan kerran."));
}

// The rules open with the desktop's own text viewer, or in the game's own window where it has none.
void Game::Snnt1Click()
{
    ports.shell.open(rulesFile());
}

void Game::Kuurasoft1Click()
{
    ports.shell.open(makerPage());
}

// The editor stands beside the game: the game goes on while it is open.
void Game::Listehtv1Click()
{
    form4_.Listehtv1Click();
}

} // namespace kp
