#include "game/Game.h"

namespace kp {

namespace {
template <std::size_t N>
void hideTile(const std::array<TileSpec, N>& tiles, std::array<bool, N>& visible, const QString& text)
{
    for (std::size_t k = 0; k < N; ++k)
        if (tileLetter(tiles[k]) == text)
            visible[k] = false;
}
} // namespace

void Game::paivital()
{
    hideTile(ConsonantTiles, form1.consonantVisible, s.pickedtext);
}

void Game::paivital2()
{
    hideTile(VowelTiles, form1.vowelVisible, s.pickedtext);
}

// A click on a letter tile. Only a visible tile of an active panel reacts; it hides itself
// before the call is processed.
void Game::tileClick(bool vowel, int index)
{
    PanelModel& panel = vowel ? form1.Panel2 : form1.Panel3;
    bool& visible = vowel ? form1.vowelVisible[index] : form1.consonantVisible[index];
    if (!form1Enabled || !panel.enabled || !visible)
        return;
    visible = false;
    const QString letter = tileLetter(vowel ? VowelTiles[index] : ConsonantTiles[index]);
    if (vowel)
        kirjain2(letter);
    else
        kirjain(letter);
}

} // namespace kp
