#include "game/Game.h"

namespace kp {

namespace {
// The game cues in the order they are stopped and rewound; the start-up cue is not among them.
constexpr Cue GameCuesStopOrder[] = {Cue::sndroundi, Cue::sndTaputus, Cue::sndroundi2, Cue::sndtaputus2,
                                     Cue::sndoikein, Cue::sndvaarin, Cue::sndrosvo};
constexpr Cue GameCuesRewindOrder[] = {Cue::sndroundi, Cue::sndroundi2, Cue::sndTaputus, Cue::sndtaputus2,
                                       Cue::sndoikein, Cue::sndvaarin, Cue::sndrosvo};
} // namespace

// The one rule of every cue: only with "Äänet" checked, and only after every other game cue
// has been silenced, so at most one game cue sounds at a time.
void Game::playCue(Cue cue)
{
    if (!form1_.net1.checked)
        return;
    stopall();
    ports.sound.play(cue);
}

void Game::stopall()
{
    for (Cue c : GameCuesStopOrder)
        ports.sound.stop(c);
    for (Cue c : GameCuesRewindOrder)
        ports.sound.rewind(c);
}

void Game::net1Click()
{
    const Entry entry(depth_);
    if (modal())
        return;
    MenuItemModel& item = form1_.net1;
    if (item.checked) {
        item.checked = false;
        ports.sound.stop(Cue::sndstart);
        stopall();
    } else {
        item.checked = true;
    }
}

// The result dialog is the last window created at start; it greets the players if sounds were
// left on. The start-up cue may go on under the first cues of a game.
void Game::resultDialogCreated()
{
    if (form1_.net1.checked)
        ports.sound.play(Cue::sndstart);
}

} // namespace kp
