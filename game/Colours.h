#pragma once
#include <QtGlobal>

namespace kp {

// Colours as 0xRRGGBB, the way the windows are painted.
namespace colour {
constexpr quint32 Green = 0x008000;    // the main window and an inactive letter panel
constexpr quint32 Lime = 0x00FF00;     // a letter panel waiting for a human's pick
constexpr quint32 Navy = 0x000080;     // name and score boxes
constexpr quint32 Blue = 0x0000FF;     // empty board cells, tile text, letter tiles
constexpr quint32 Grey = 0xF2F2F2;     // a tile whose letter is still hidden
constexpr quint32 White = 0xFFFFFF;    // a found or revealed cell
constexpr quint32 Olive = 0x808000;    // marker of player 1, idle
constexpr quint32 Yellow = 0xFFFF00;   // marker of player 1, active
constexpr quint32 DarkBlue = 0x000055; // marker of player 2, idle
constexpr quint32 BrightBlue = 0x0D62FF;
constexpr quint32 Maroon = 0x800000;   // marker of player 3, idle
constexpr quint32 Red = 0xFF0000;
constexpr quint32 Black = 0x000000;   // text of the plain dialogs
constexpr quint32 Face = 0xF0F0F0;    // the plain dialogs' own grey
} // namespace colour

} // namespace kp
