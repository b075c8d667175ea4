#pragma once
#include <QString>

namespace kp {

struct DataFolder {
    QString folder;   // the folder now current, empty when none was found
    QString notFound; // the Finnish message naming the folders tried, when none was found
};

// Finds the game's data folder in the order of findDataFolder (shell/DataSearch.h) and makes it the
// current directory, so the relative names of the puzzle, sound and picture files work wherever
// the game was started from. An installed folder is read-only: the player plays from an own copy
// of it (shell/PlayerCopy.h), made at the first start and brought up to date by later installs.
DataFolder enterDataFolder(const QString& option = {});

} // namespace kp
