#pragma once
#include <QString>
#include <array>

namespace kp {

// The letter tiles of the two panels, in the order the panels are searched and laid out
// (three to a row, left to right, top to bottom).
struct TileSpec {
    const char16_t* letter;
    const char* name; // the control's name
};

constexpr std::array<TileSpec, 21> ConsonantTiles{{
    {u"B", "Label12"}, {u"C", "Label13"}, {u"D", "Label14"}, {u"F", "Label15"}, {u"G", "Label20"},
    {u"H", "Label21"}, {u"J", "Label22"}, {u"K", "Label16"}, {u"L", "Label17"}, {u"M", "Label18"},
    {u"N", "Label19"}, {u"P", "Label24"}, {u"Q", "Label25"}, {u"R", "Label26"}, {u"S", "Label23"},
    {u"T", "Label27"}, {u"V", "Label28"}, {u"W", "Label41"}, {u"X", "Label29"}, {u"Z", "Label30"},
    {u"Å", "Label31"},
}};

constexpr std::array<TileSpec, 8> VowelTiles{{
    {u"A", "Label4"}, {u"E", "Label5"}, {u"I", "Label6"}, {u"O", "Label7"},
    {u"U", "Label8"}, {u"Y", "Label9"}, {u"Ä", "Label10"}, {u"Ö", "Label11"},
}};

// Tile k sits at (8 + 24 * (k % 3), 24 + 24 * (k / 3)) inside its panel.
constexpr int tileX(int k) { return 8 + 24 * (k % 3); }
constexpr int tileY(int k) { return 24 + 24 * (k / 3); }

inline QString tileLetter(const TileSpec& t) { return QString::fromUtf16(t.letter); }

} // namespace kp
