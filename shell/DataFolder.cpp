/*
 * Gathers the candidate places (the option, KIEPURA_DATA, the current directory, the program
 * folder and compiled-in paths) and runs findDataFolder(). When nothing is found, it prints the
 * message on stderr and also returns it. An installed folder is replaced by the player's copy in
 * the app data location. The chosen folder becomes the current directory.
 */
#include "shell/DataFolder.h"
#include "shell/DataSearch.h"
#include "shell/PlayerCopy.h"
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

namespace kp {

namespace {

// Empty lines are skipped, so a copy with no error prints nothing for it.
void tell(const QString& line)
{
    if (!line.isEmpty())
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

} // namespace

DataFolder enterDataFolder(const QString& option)
{
    const QString program = QCoreApplication::applicationDirPath();
    const DataPlaces places{option,
                            qEnvironmentVariable("KIEPURA_DATA"),
                            QDir::currentPath(),
                            program,
                            program + QStringLiteral("/" KIEPURA_DATA_FROM_BIN),
                            QStringLiteral(KIEPURA_BUILD_DIR),
                            QStringLiteral(KIEPURA_SOURCE_DATA)};
    const DataFound found = findDataFolder(places);
    if (found.folder.isEmpty()) {
        tell(dataNotFoundMessage(found.tried));
        return DataFolder{{}, dataNotFoundMessage(found.tried)};
    }
    QString folder = found.folder;
    // Only the installed share folder is swapped for the player's copy; the folder is taken from
    // the copy's result.
    if (found.source == DataSource::Installed) {
        const PlayerCopy copy =
            updatePlayerCopy(folder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        tell(copy.error);
        tell(playerCopyReport(copy));
        folder = copy.folder;
    }
    // Relative file names are resolved against this folder from here on.
    QDir::setCurrent(folder);
    return DataFolder{folder, {}};
}

} // namespace kp
