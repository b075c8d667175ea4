#include "game/Game.h"
#include "moves/MoveTimer.h"
#include "puzzles/PuzzleEditor.h"
#include "shell/ComfortSettings.h"
#include "shell/Links.h"

namespace kp {

// Opening the menu "&Peli": a new game may not start during a computer's turn or a spin,
// unless the whole answer is already on the board.
void Game::Peli1Click()
{
    const Entry entry(depth_);
    form1_.Uusi1.enabled = !s.currentIsCpu() && !timer(TimerId::plpyorita).enabled();
    if (s.shown == s.lettercount)
        form1_.Uusi1.enabled = true;
}

void Game::Nopeattietokoneet1Click()
{
    const Entry entry(depth_);
    if (modal())
        return;
    MenuItemModel& item = form1_.Nopeattietokoneet1;
    item.checked = !item.checked;
    if (item.checked)
        requests_.message(QStringLiteral("Nopeilla tietokoneilla pelatessa, peli ei toimi niin hyvin kuin hitailla!"));
}

// "Kiireetön peli": a human's begun move is not timed; a move already begun follows at once.
void Game::Kiireeton1Click()
{
    const Entry entry(depth_);
    if (modal())
        return;
    MenuItemModel& item = form1_.Kiireeton1;
    item.checked = !item.checked;
    moveTimer_->setPace(modelTimer(TimerId::gautim), item.checked);
}

// "Koko": the size is chosen before the window system opens, so a new choice takes effect at
// the next start; the message says so rather than leaving the player wondering.
void Game::KokoClick(int size)
{
    const Entry entry(depth_);
    if (modal() || !ComfortSettings::validSize(size) || size == form1_.Koko1)
        return;
    form1_.Koko1 = size;
    requests_.message(QStringLiteral("Uusi koko tulee voimaan, kun Kiepura käynnistetään seuraavan kerran."));
}

// The rules open with the desktop's own text viewer, or in the game's own window where it has none.
void Game::Snnt1Click()
{
    const Entry entry(depth_);
    if (modal())
        return;
    ports.shell.open(rulesFile());
}

void Game::Kuurasoft1Click()
{
    const Entry entry(depth_);
    if (modal())
        return;
    ports.shell.open(makerPage());
}

// A game is under way: somebody has the turn, and it is not a single puzzle already solved.
bool Game::gameInProgress() const
{
    const bool singleSolved = s.gametype == GameType::Single && s.shown >= s.lettercount && !form1_.anyMoveButton();
    return s.player != 0 && !singleSolved;
}

// "Lopeta" asks once while a game is under way; the window's close box never asks, so that a
// logout does not wait on a question.
void Game::Lopeta1Click()
{
    const Entry entry(depth_);
    if (modal())
        return;
    if (!gameInProgress()) {
        form1_.quitRequested = true;
        return;
    }
    requests_.push(RequestKind::Question, QStringLiteral("Peli on kesken. Lopetetaanko?"), [this](bool yes) {
        if (yes)
            form1_.quitRequested = true;
    });
}

// The editor stands beside the game: the game goes on while it is open.
void Game::Listehtv1Click()
{
    const Entry entry(depth_);
    if (modal())
        return;
    form4_->Listehtv1Click();
}

} // namespace kp
