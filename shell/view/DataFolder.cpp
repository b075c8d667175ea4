/*
 * Picks the game's data folder at start and clears earlier saves. enterDataFolder passes the
 * candidate places to findDataFolder and reports on stderr when none holds the data. For an
 * installed folder, it switches to the player's copy under the writable app-data location, then
 * makes the chosen folder current. removeEarlierSaves gives the entry time to removeStaleSaves for
 * the data, settings and cache folders, then drops the other picture sets.
 */
#include "shell/view/DataFolder.h"
#include "puzzles/FileSave.h"
#include "shell/ComfortSettings.h"
#include "shell/DataSearch.h"
#include "shell/PlayerCopy.h"
#include "view/Pictures.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace kp {

namespace {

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
        // With no folder found, the same message is also returned, and the current directory is
        // left unchanged.
        return DataFolder{{}, dataNotFoundMessage(found.tried), QDateTime::currentDateTime()};
    }
    QString folder = found.folder, problem;
    if (found.source == DataSource::Installed) {
        const PlayerCopy copy =
            updatePlayerCopy(folder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        tell(copy.error);
        tell(playerCopyReport(copy));
        // copy.folder is used whatever copy.error holds, and that error is returned as the
        // problem.
        folder = copy.folder;
        problem = copy.error;
    }
    // Relative paths used afterwards resolve against this folder.
    QDir::setCurrent(folder);
    return DataFolder{folder, problem, QDateTime::currentDateTime()};
}

void removeEarlierSaves(const DataFolder& data)
{
    if (!data.folder.isEmpty())
        removeStaleSaves(data.folder, data.entered, true);
    // The settings folder is cleaned even when no data folder was found, and it alone passes false
    // as the third argument.
    removeStaleSaves(QFileInfo(settingsFilePath()).absolutePath(), data.entered, false);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty())
        removeStaleSaves(cache, data.entered, true);
    Pictures::instance().removeOtherSets();
}

} // namespace kp
