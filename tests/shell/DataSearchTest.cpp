/*
 * Tests findDataFolder's search order on a temporary tree. Places creates every candidate folder,
 * writes an empty Aiheet.txt into the folders listed, and fills a DataPlaces with their paths.
 * Each Case sets whether an option or environment folder is given, the program's folder, and the
 * source and canonical folder expected. Two further tests check the list of folders tried and the
 * message built from it.
 */
#include "shell/DataSearch.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kp::DataSource;

namespace {

// A tree of the places the search looks at; `withTopics` lists those that hold "Aiheet.txt".
struct Places {
    explicit Places(const QStringList& withTopics)
    {
        // Every candidate folder exists, so only the presence of Aiheet.txt decides whether a
        // folder is taken.
        for (const QString& dir : {u"valittu"_s, u"ymparisto"_s, u"tyo"_s, u"koti/bin/data"_s, u"lahde/build"_s})
            QDir().mkpath(path(dir));
        for (const QString& dir : withTopics) {
            QDir().mkpath(path(dir));
            // Opening the temporary QFile for writing creates the file empty. It is closed when
            // the temporary goes away.
            QFile(path(dir) + u"/Aiheet.txt"_s).open(QIODevice::WriteOnly);
        }
    }
    QString path(const QString& dir) const { return QDir(root.path()).filePath(dir); }
    kp::DataPlaces places(const QString& programDir) const
    {
        // The first two fields stay empty and are set per case. The share path is relative to the
        // program folder: koti/bin gives koti/bin/../share/kiepura/data, which is
        // koti/share/kiepura/data.
        return {{}, {}, path(u"tyo"_s), path(programDir), path(programDir) + u"/../share/kiepura/data"_s,
                path(u"lahde/build"_s), path(u"lahde/data"_s)};
    }
    QTemporaryDir root;
};

// The places are listed in search order, so mid(n) drops the first n and moves the first folder
// with the list further down.
const QStringList Everywhere{u"valittu"_s, u"ymparisto"_s, u"tyo"_s, u"koti/bin/data"_s, u"koti/share/kiepura/data"_s,
                             u"lahde/data"_s};

struct Case {
    const char* name;
    QStringList withTopics;
    bool option, environment;
    QString programDir;
    DataSource source;
    // An empty folder stands for the expected case where the search finds nothing.
    QString folder; // empty when nothing is found
};

class Search : public ::testing::TestWithParam<Case> {};

TEST_P(Search, takesTheFirstPlaceInItsOrderThatHoldsTheTopicList)
{
    const Case& c = GetParam();
    const Places tree(c.withTopics);
    kp::DataPlaces places = tree.places(c.programDir);
    if (c.option)
        places.option = tree.path(u"valittu"_s);
    if (c.environment)
        places.environment = tree.path(u"ymparisto"_s);
    const kp::DataFound found = kp::findDataFolder(places);
    EXPECT_EQ(found.source, c.source);
    // The result is compared canonically because the share path contains "..", and the temporary
    // root may itself resolve to another path.
    EXPECT_EQ(found.folder, c.folder.isEmpty() ? QString() : QDir(tree.path(c.folder)).canonicalPath());
}

INSTANTIATE_TEST_SUITE_P(
    Order, Search,
    ::testing::Values(
        Case{"optionFirst", Everywhere, true, true, u"koti/bin"_s, DataSource::Option, u"valittu"_s},
        Case{"environmentNext", Everywhere, false, true, u"koti/bin"_s, DataSource::Environment, u"ymparisto"_s},
        Case{"aChosenFolderWithoutTopicsIsFinal", Everywhere.mid(1), true, false, u"koti/bin"_s, DataSource::None, {}},
        Case{"currentDirectoryWithTopics", Everywhere, false, false, u"koti/bin"_s, DataSource::CurrentDir, u"tyo"_s},
        Case{"besideTheProgram", Everywhere.mid(3), false, false, u"koti/bin"_s, DataSource::BesideProgram,
             u"koti/bin/data"_s},
        Case{"installedShareFolder", Everywhere.mid(4), false, false, u"koti/bin"_s, DataSource::Installed,
             u"koti/share/kiepura/data"_s},
        Case{"sourceTreeNeverForAProgramOutsideTheBuildTree", Everywhere.mid(5), false, false, u"koti/bin"_s,
             DataSource::None, {}},
        Case{"sourceTreeForAProgramInsideTheBuildTree", Everywhere.mid(5), false, false, u"lahde/build"_s,
             DataSource::SourceTree, u"lahde/data"_s},
        Case{"installedBeforeSourceTreeEvenInTheBuildTree", {u"lahde/data"_s, u"lahde/share/kiepura/data"_s}, false,
             false, u"lahde/build"_s, DataSource::Installed, u"lahde/share/kiepura/data"_s}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Search, aFailedSearchNamesEveryFolderItTriedInOrder)
{
    // With no option or environment folder and the program outside the build tree, three places
    // are tried and the source tree is not among them.
    const Places tree({u"lahde/data"_s});
    const kp::DataFound found = kp::findDataFolder(tree.places(u"koti/bin"_s));
    const QStringList expected{tree.path(u"tyo"_s), tree.path(u"koti/bin/data"_s), tree.path(u"koti/share/kiepura/data"_s)};
    EXPECT_EQ(found.tried, expected);
    const QString message = kp::dataNotFoundMessage(found.tried);
    EXPECT_TRUE(message.startsWith(u"Pelin tiedostoja ei löytynyt"_s));
    for (const QString& dir : expected)
        EXPECT_TRUE(message.contains(dir)) << dir.toStdString();
}

TEST(Search, aChosenFolderThatLacksTheTopicListIsReportedAlone)
{
    const Places tree(Everywhere.mid(1));
    kp::DataPlaces places = tree.places(u"koti/bin"_s);
    // The trailing slash is given on purpose. The tried list holds the folder without it, and no
    // other place follows it.
    places.option = tree.path(u"valittu"_s) + u"/"_s;
    const kp::DataFound found = kp::findDataFolder(places);
    EXPECT_EQ(found.tried, QStringList{tree.path(u"valittu"_s)});
}

} // namespace
