#pragma once
#include <QIcon>

namespace kp {

// The game's icon, the prize wheel with a letter tile: the launcher's SVG, built into the program
// and drawn at the size each window asks for.
QIcon gameIcon();

} // namespace kp
