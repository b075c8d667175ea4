#pragma once
#include <QString>

namespace kp {

// Finds the game's data folder (beside the program, in an installed share folder, or the source
// tree's when running from a build tree) and makes it the current directory, so the relative
// names of the puzzle, sound and picture files work wherever the game was started from.
// Returns the folder, or an empty text when none was found.
QString enterDataFolder();

} // namespace kp
