#pragma once
#include <QString>

namespace kp {

struct PlayerCopy {
    QString folder;         // the folder to play from: the player's copy, or the shipped one when no copy could be made
    bool made = false;      // the copy was made in this run
    int topicsAdded = 0;    // lines of "Aiheet.txt" new in an existing copy
    int puzzlesAdded = 0;   // records of "Tehtavat/" new in an existing copy, new topics' files included
    QString error;          // Finnish, names the file not saved and says the copy is unfinished; empty when all went well
};

// An installed data folder is read-only, so the player plays from a copy of it in `player`, where
// the puzzle editor can append. The first call copies every file; the copy counts only once its
// marker file, written last, is there, so a copy cut short is made again and never used half.
// When the shipped folder has changed since, its files are brought in: a shipped line missing
// from the player's "Aiheet.txt" or "Tehtavat/" file is appended, a new topic's file is copied, and
// the game's own files (rules, sounds, pictures) are replaced; no line the player wrote is lost.
// Every file is rewritten at once (puzzles/FileSave.h), its lines as the bytes they were; a file
// that cannot be written stays as it was and the copy is left unmarked, to be finished next time.
PlayerCopy updatePlayerCopy(const QString& shipped, const QString& player);

// The line for stderr about what was copied or added; empty when nothing changed or the copy
// could not be finished (its error says so).
QString playerCopyReport(const PlayerCopy& copy);

} // namespace kp
