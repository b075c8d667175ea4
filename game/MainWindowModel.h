#pragma once
#include "game/Controls.h"
#include "game/GameState.h"
#include "stage/Board.h"
#include "stage/LetterTiles.h"
#include "stage/Wheel.h"

namespace kp {

// The main window `Form1` as the rules see it: every control that a rule switches, writes or colours.
struct MainWindowModel {
    Board teht; // the board with its overlay `animation`
    ButtonModel t1, t2, t3;
    WheelModel r;
    bool thinkVisible = false;
    LabelModel Label42{QStringLiteral("Aikaa jäljellä:"), false};
    int Gau = 0; // 0..10

    PanelModel Panel3; // consonants
    PanelModel Panel2; // vowels
    std::array<bool, ConsonantTiles.size()> consonantVisible;
    std::array<bool, VowelTiles.size()> vowelVisible;

    PerPlayer<LabelModel> names;   // Label1..Label3
    PerPlayer<LabelModel> scores;  // Label33..Label35
    PerPlayer<quint32> markers{};  // Label38..Label40
    QString Label36, Label37;      // the last call

    ModelTimer plpyorita{100};
    ModelTimer Timer2{70};
    ModelTimer compyorita{1};
    ModelTimer gautim{500};

    MenuItemModel Uusi1;
    MenuItemModel Nopeattietokoneet1;
    MenuItemModel net1{true, true};

    MainWindowModel()
    {
        consonantVisible.fill(true);
        vowelVisible.fill(true);
        markers = {0, colour::Olive, colour::DarkBlue, colour::Maroon};
    }

    void setMoveButtons(bool on) { t1.enabled = t2.enabled = t3.enabled = on; }
};

} // namespace kp
