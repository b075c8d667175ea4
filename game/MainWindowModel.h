#pragma once
#include "game/Controls.h"
#include "game/GameState.h"

namespace kp {

// The controls of the main window `Form1` that belong to no stage or move subsystem: the move
// buttons, the thinking bubble, the scoreboard, the last-call boxes and the menu items.
struct MainWindowModel {
    ButtonModel t1, t2, t3;
    bool thinkVisible = false;

    PerPlayer<LabelModel> names;   // Label1..Label3
    PerPlayer<LabelModel> scores;  // Label33..Label35
    PerPlayer<quint32> markers{0, colour::Olive, colour::DarkBlue, colour::Maroon}; // Label38..Label40
    QString Label36, Label37;      // the last call

    MenuItemModel Uusi1;
    MenuItemModel Nopeattietokoneet1;
    MenuItemModel net1{true, true};
    MenuItemModel Kiireeton1; // "Kiireetön peli": no time limit on a human's begun move
    int Koko1 = 0;            // the window's size for the next start: 0 fits the screen, else percent
    bool enabled = true; // false while the solve dialog is open
    // Why a turn passed ("Aika loppui", "OHI", "ROSVO"), on the stage until its timer has run.
    QString notice;
    // "Lopeta" was chosen (and confirmed during a game): the window closes.
    bool quitRequested = false;

    void setMoveButtons(bool on) { t1.enabled = t2.enabled = t3.enabled = on; }
    // The scoreboard shows these points, the round's or the game's.
    void showScores(const PerPlayer<int>& points)
    {
        for (int p = 1; p <= PlayerCount; ++p)
            scores[p].caption = QString::number(points[p]);
    }
    bool anyMoveButton() const { return t1.enabled || t2.enabled || t3.enabled; }
};

} // namespace kp
