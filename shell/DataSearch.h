#pragma once
#include <QString>
#include <QStringList>

namespace kp {

// Where the game may find its data folder (the one holding "Aiheet.txt"), gathered by the caller
// so that the search itself reads no environment and is tested with folders of its own.
struct DataPlaces {
    QString option;      // --data DIR, empty when not given
    QString environment; // KIEPURA_DATA, empty when unset
    QString currentDir;  // the folder the game was started in
    QString programDir;  // the folder of the program itself
    QString installed;   // the installed share folder, relative to the program
    QString buildDir;    // the build tree the program was built in
    QString sourceData;  // the data folder of that build's source tree
};

enum class DataSource { None, Option, Environment, CurrentDir, BesideProgram, Installed, SourceTree };

struct DataFound {
    DataSource source = DataSource::None;
    QString folder;     // empty when nothing was found
    QStringList tried;  // every folder looked at, in order
};

// The order: a folder chosen with --data, else KIEPURA_DATA (a choice made there is final: when it
// lacks "Aiheet.txt" nothing else is tried); the current directory when it holds "Aiheet.txt";
// "<program>/data"; the installed share folder (the caller puts the player's own copy in its
// place); and the source tree's data, only for a program that runs from inside its build tree.
DataFound findDataFolder(const DataPlaces& places);

// Whether `dir` is `root` or lies below it, both taken as real paths; false when either is missing.
bool folderIsInside(const QString& dir, const QString& root);

// The Finnish message for a search that found nothing, naming the folders it tried.
QString dataNotFoundMessage(const QStringList& tried);

} // namespace kp
