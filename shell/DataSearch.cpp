/*
 * A folder counts when it holds TopicListFile. The option and the environment variable exclude
 * each other: the first one that is not empty decides alone. Otherwise the fixed candidates are
 * tried in order, and the source tree is added only for a program inside its build directory. Each
 * folder looked at is recorded, cleaned, in tried.
 */
#include "shell/DataSearch.h"
#include "puzzles/DataFiles.h"
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kp {

namespace {

bool holdsTopics(const QString& dir)
{
    return QFileInfo(QDir(dir).filePath(TopicListFile)).isFile();
}

DataFound found(DataSource source, const QString& dir, QStringList tried)
{
    // The result is the canonical path, with links and ".." resolved, while tried keeps the
    // cleaned spelling.
    return DataFound{source, QDir(dir).canonicalPath(), std::move(tried)};
}

} // namespace

bool folderIsInside(const QString& dir, const QString& root)
{
    const QString inner = QDir(dir).canonicalPath();
    const QString outer = QDir(root).canonicalPath();
    // The added '/' keeps "/a/bc" from counting as inside "/a/b"; a missing folder has an empty
    // canonical path and gives false.
    return !inner.isEmpty() && !outer.isEmpty() && (inner == outer || inner.startsWith(outer + u'/'));
}

DataFound findDataFolder(const DataPlaces& places)
{
    QStringList tried;
    for (const auto& [source, chosen] : {std::pair{DataSource::Option, places.option},
                                         std::pair{DataSource::Environment, places.environment}}) {
        if (chosen.isEmpty())
            continue;
        tried.append(QDir::cleanPath(chosen));
        // This returns on the first nonempty choice, so KIEPURA_DATA is looked at only when --data
        // is empty.
        return holdsTopics(chosen) ? found(source, chosen, tried) : DataFound{DataSource::None, {}, tried};
    }
    QList<std::pair<DataSource, QString>> candidates{
        {DataSource::CurrentDir, places.currentDir},
        {DataSource::BesideProgram, places.programDir + u"/data"_s},
        {DataSource::Installed, places.installed},
    };
    if (folderIsInside(places.programDir, places.buildDir))
        candidates.append({DataSource::SourceTree, places.sourceData});
    for (const auto& [source, dir] : candidates) {
        // Empty candidates are skipped and not recorded in tried.
        if (dir.isEmpty())
            continue;
        tried.append(QDir::cleanPath(dir));
        if (holdsTopics(dir))
            return found(source, dir, tried);
    }
    return DataFound{DataSource::None, {}, tried};
}

QString dataNotFoundMessage(const QStringList& tried)
{
    // The tried folders are listed one per line.
    return u"Pelin tiedostoja ei löytynyt: tiedostoa \"Aiheet.txt\" ei ole yhdessäkään näistä kansioista:\n\n%1\n\n"
           u"Uutta peliä ei voi aloittaa. Pelin kansion voi antaa valinnalla --data tai ympäristömuuttujalla "
           u"KIEPURA_DATA."_s.arg(tried.join(u'\n'));
}

} // namespace kp
