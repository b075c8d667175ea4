/*
 * Keeps track of which consonant and vowel tiles are still showing. Tiles are found by letter in
 * the fixed tile tables, and hiding a tile clears one flag. take allows a pick only when the panel
 * is enabled and the tile is still visible.
 */
#include "stage/LetterPanels.h"

namespace kp {

namespace {
template <std::size_t N>
int indexOf(const std::array<TileSpec, N>& tiles, const QString& text)
{
    // Returns the first tile in table order; any text no tile carries, including empty text, gives
    // -1.
    for (std::size_t k = 0; k < N; ++k)
        if (tileLetter(tiles[k]) == text)
            return int(k);
    return -1;
}
} // namespace

int LetterPanels::tileOf(bool vowel, const QString& letter)
{
    return vowel ? indexOf(VowelTiles, letter) : indexOf(ConsonantTiles, letter);
}

void LetterPanels::paivital(const QString& text)
{
    if (const int k = indexOf(ConsonantTiles, text); k >= 0)
        consonants_[std::size_t(k)] = false;
}

void LetterPanels::paivital2(const QString& text)
{
    if (const int k = indexOf(VowelTiles, text); k >= 0)
        vowels_[std::size_t(k)] = false;
}

void LetterPanels::showAll()
{
    consonants_.fill(true);
    vowels_.fill(true);
}

QString LetterPanels::take(bool vowel, int k)
{
    const PanelModel& panel = vowel ? Panel2_ : Panel3_;
    // The index is checked against the panel's own size before any flag is read.
    if (!panel.enabled || k < 0 || k >= int(vowel ? vowels_.size() : consonants_.size()))
        return {};
    bool& visible = vowel ? vowels_[std::size_t(k)] : consonants_[std::size_t(k)];
    if (!visible)
        return {};
    // Hidden before returning, so a second click on the same tile yields a null text.
    visible = false;
    return tileLetter(vowel ? VowelTiles[std::size_t(k)] : ConsonantTiles[std::size_t(k)]);
}

} // namespace kp
