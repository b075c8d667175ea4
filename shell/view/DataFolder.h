#pragma once
#include <QDateTime>
#include <QString>

namespace kp {

struct DataFolder {
    QString folder;   // the folder now current, empty when none was found
    QString problem;  // Finnish, for a message box: the folders tried when none was found, or the
                      // file of the player's copy that could not be written
    QDateTime entered; // when the game entered it: a save begun earlier was an earlier run's
};

// Finds the game's data folder in the order of findDataFolder (shell/DataSearch.h) and makes it the
// current directory, so the relative names of the puzzle, sound and picture files work wherever
// the game was started from. An installed folder is read-only: the player plays from an own copy
// of it (shell/PlayerCopy.h), made at the first start and brought up to date by later installs.
DataFolder enterDataFolder(const QString& option = {});

// Removes what earlier runs left that this one cannot use: the temporary files of the game's own
// saves cut short (by a crash or a power cut), in the folders the game writes (the data folder
// with the editor's puzzle files and the player's copy, the settings' folder, the cache of
// pictures and of the rules' copy), and the kept pictures of other builds of the game. Only
// files the game made: a temporary file carries the game's own mark in its name and is older
// than the moment the folder was entered (none of this run's saves); a player's file that merely
// looks like one stays. The game does it after its first paint, which none of these files concern.
void removeEarlierSaves(const DataFolder& data);

} // namespace kp
