#include "game/GameState.h"
#include "host/GameRig.h"
#include "shell/IniFile.h"
#include "shell/SettingsStore.h"
#include "support/FileSizeLimit.h"
#include "support/Fixtures.h"
#include "support/Play.h"
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace kp;
using namespace kp::test;

namespace {

const QDate Today(2026, 12, 15); // the scripted host's date

// A configuration folder of the test's own.
struct Folder {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("Routala/Kuurasoft/Kiepura 2001.ini"));

    void write(const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes() const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Every value readable: the countdown stood at 5 yesterday, sounds off, fast computers on.
const QByteArray Whole = "[General]\nRN1=Aino\nRN2=Eero\nRN3=Ilona\nRP1=5400\nRP2=1200\nRP3=800\n"
                         "Days=5\nLastday=2026-12-14\nSounds=0\nFastCPU=1\n";

// What a start reads from a store.
struct Read {
    GameState s;
    StoredSettings settings;
    QStringList messages;
};

Read load(const QString& file)
{
    Read r;
    r.messages = SettingsStore(file).load(r.s, r.settings, Today);
    return r;
}

// A game of three fast computers, one puzzle, on a data folder of its own: it must play to its result.
void playsAPuzzle(FakeHost& host)
{
    DataDir data;
    data.writeLines(QStringLiteral("Aiheet.txt"), {QStringLiteral("Eläimet")});
    data.writeLines(QStringLiteral("Tehtavat/Eläimet.txt"), {kissaJaKoira()});
    host.onNewGame = [](NewGameForm& f) {
        f.RadioGroup4 = 1;
        for (auto& p : f.players)
            p.computer = true;
    };
    host.game().Uusi1Click();
    Play{host}.settle(100000);
    EXPECT_EQ(host.results.size(), 1u) << "the puzzle was played to its result";
}

} // namespace

// Each damaged value keeps its start value and is named in the one message; every other value is
// read, and closing writes nothing over the damaged value's bytes.
TEST(SettingsStore, aDamagedValueIsNamedAndEveryOtherValueIsReadAndKept)
{
    const struct {
        const char* key;
        QByteArray line;
    } cases[] = {
        {"RP1", "RP1=5400x"},
        {"RP1", "RP1=99999999999999999999"},
        {"Days", "Days=99999999999"},
        {"Sounds", "Sounds=abc"},
        {"RP2", "RP2=1.5"},
        {"RP3", "RP3=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10)"},
        {"RN1", "RN1=@ByteArray(Aino)"},
        {"Lastday", "Lastday=2024-13-45"},
        {"RN2", QByteArray("RN2=\xff\xfe\x00\x01 roskaa\n\x80\x81=\x02\x03[", 22)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Folder store;
        QByteArray bytes = Whole;
        const qsizetype at = bytes.indexOf("\n" + QByteArray(c.key) + "=") + 1;
        bytes.replace(at, bytes.indexOf('\n', at) - at, c.line);
        store.write(bytes);

        FakeHost host(1, store.file);
        const GameState& s = host.game().state();
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_TRUE(host.messages[0].contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.key)))) << host.messages[0].toStdString();
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(s.rankname[1], key == u"RN1" ? QString() : QStringLiteral("Aino"));
        EXPECT_EQ(s.rankname[2], key == u"RN2" ? QString() : QStringLiteral("Eero"));
        EXPECT_EQ(s.rankname[3], QStringLiteral("Ilona"));
        EXPECT_EQ(s.rankpoints[1], key == u"RP1" ? 0 : 5400);
        EXPECT_EQ(s.rankpoints[2], key == u"RP2" ? 0 : 1200);
        EXPECT_EQ(s.rankpoints[3], key == u"RP3" ? 0 : 800);
        EXPECT_EQ(host.game().form1().net1.checked, key == u"Sounds") << "a damaged flag keeps its start value";
        EXPECT_TRUE(host.game().form1().Nopeattietokoneet1.checked);
        const bool countdown = key == u"Days" || key == u"Lastday";
        EXPECT_EQ(s.daysleft, key == u"Days" ? 30 : countdown ? 5 : 4) << "a damaged countdown is not counted";

        const QByteArray started = store.bytes();
        EXPECT_TRUE(started.contains(c.line)) << "the damaged value keeps its bytes";
        host.game().FormClose();
        EXPECT_EQ(store.bytes(), started) << "closing changes nothing the game did not change";
        const Read again = load(store.file);
        EXPECT_EQ(again.s.rankpoints, s.rankpoints);
        EXPECT_EQ(again.s.rankname, s.rankname);
        EXPECT_EQ(again.settings.fastCpu, true);
    }
}

// A row earned over a damaged value is what the game holds now: it is written.
TEST(SettingsStore, aRankingRowEarnedOverADamagedValueIsWrittenAtClose)
{
    Folder store;
    QByteArray bytes = Whole;
    store.write(bytes.replace("RP1=5400", "RP1=5400x"));
    FakeHost host(1, store.file);
    GameRig(host.game()).state().rankpoints[1] = 7000;
    GameRig(host.game()).state().rankname[1] = QStringLiteral("Uusi");
    host.game().FormClose();
    const Read again = load(store.file);
    EXPECT_TRUE(again.messages.isEmpty());
    EXPECT_EQ(again.s.rankpoints[1], 7000);
    EXPECT_EQ(again.s.rankname[1], QStringLiteral("Uusi"));
    EXPECT_EQ(again.s.rankpoints[2], 1200);
}

// Deleted while the game runs: closing does not make a partial store; the next start is a first run.
TEST(SettingsStore, aStoreDeletedWhileTheGameRunsIsNotMadeAgainAtClose)
{
    Folder store;
    store.write(Whole);
    FakeHost first(1, store.file);
    GameRig(first.game()).state().rankpoints[1] = 9000;
    ASSERT_TRUE(QFile::remove(store.file));
    first.game().FormClose();
    EXPECT_FALSE(QFileInfo::exists(store.file));
    EXPECT_TRUE(first.messages.isEmpty());

    FakeHost next(1, store.file);
    EXPECT_TRUE(next.messages.isEmpty());
    EXPECT_EQ(next.game().state().daysleft, 30);
    EXPECT_EQ(next.game().state().rankpoints[1], 0);
    const Read third = load(store.file);
    EXPECT_TRUE(third.messages.isEmpty()) << "the first run wrote a complete store";
    EXPECT_EQ(third.s.daysleft, 30);
}

// A store an older game left without its countdown is told once and mended.
TEST(SettingsStore, aStoreWithoutItsCountdownStartsTheCountAgainOnce)
{
    Folder store;
    store.write("[General]\nFastCPU=1\nRN1=Aino\nRN2=\nRN3=\nRP1=100\nRP2=0\nRP3=0\nSounds=1\n");
    FakeHost host(1, store.file);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(QStringLiteral("\"Days\"")) && host.messages[0].contains(QStringLiteral("\"Lastday\"")));
    EXPECT_EQ(host.game().state().daysleft, 30);
    EXPECT_EQ(host.game().state().rankpoints[1], 100);
    const Read next = load(store.file);
    EXPECT_TRUE(next.messages.isEmpty());
    EXPECT_EQ(next.s.daysleft, 30);
}

// Random bytes, a folder, a configuration folder that cannot be made: the game tells once and plays.
TEST(SettingsStore, theGameStartsOnAnyStoreTellsOnceAndPlays)
{
    for (quint32 seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Folder store;
        QByteArray noise(int(QRandomGenerator(seed).bounded(1, 3000)), Qt::Uninitialized);
        QRandomGenerator random(seed);
        for (char& b : noise)
            b = char(random.bounded(256));
        store.write(noise);
        FakeHost host(1, store.file);
        EXPECT_LE(host.messages.size(), 1);
        EXPECT_GE(host.game().state().daysleft, 1);
        EXPECT_LE(host.game().state().daysleft, 30);
        EXPECT_TRUE(store.bytes().size() >= noise.size()) << "nothing of the file is dropped";
        host.messages.clear();
        host.game().FormClose();
        EXPECT_TRUE(host.messages.isEmpty());
    }

    Folder folder;
    ASSERT_TRUE(QDir().mkpath(folder.file));
    QTemporaryDir blocked;
    QFile(blocked.filePath(QStringLiteral("Routala"))).open(QIODevice::WriteOnly); // a file where the folder must go
    const QString unmakeable = blocked.filePath(QStringLiteral("Routala/Kuurasoft/Kiepura 2001.ini"));
    for (const QString& file : {folder.file, unmakeable}) {
        SCOPED_TRACE(file.toStdString());
        FakeHost host(1, file);
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_TRUE(host.messages[0].contains(file)) << host.messages[0].toStdString();
        EXPECT_EQ(host.game().state().daysleft, 30);
        host.messages.clear();
        playsAPuzzle(host);
        host.game().FormClose();
        EXPECT_TRUE(host.messages.isEmpty()) << "told once, at the start: " << host.messages.join(u'|').toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder.file).isDir());
    EXPECT_FALSE(QFileInfo::exists(unmakeable));
}

// A store that can be read but not replaced (its temporary file's name would be too long): the
// start tells that the day could not be kept, the close that the ranking could not, and the file
// stays whole.
TEST(SettingsStore, aStoreThatCannotBeWrittenIsToldAndStaysWhole)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QString(250, u'k') + QStringLiteral(".ini"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Whole);
    }
    FakeHost host(1, file);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(QStringLiteral("päivän laskua ei voitu tallentaa")));
    EXPECT_EQ(host.game().state().rankpoints[1], 5400);
    host.messages.clear();
    host.game().FormClose();
    EXPECT_TRUE(host.messages.isEmpty()) << "nothing changed, nothing to write";
    GameRig(host.game()).state().rankpoints[3] = 900;
    host.game().FormClose();
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].startsWith(QStringLiteral("Asetuksia ja ranking listaa ei voitu tallentaa")));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Whole);
}

// A full disk at every save of the store: the new store of a first run, the day counted at a
// start, the ranking and the settings at close. The store keeps every byte it had (a first run
// leaves no store cut short), nothing is left beside it, and each time the player is told which
// file was not saved.
TEST(SettingsStore, aFullDiskLeavesTheStoreWholeAndIsToldAtEverySave)
{
    const QString tooLarge = QStringLiteral("tiedosto kasvaisi suuremmaksi kuin on sallittu");
    const auto onlyTheStore = [](const Folder& store) {
        return QDir(QFileInfo(store.file).path()).entryList(QDir::Files | QDir::Hidden) == QStringList{QFileInfo(store.file).fileName()};
    };
    {
        Folder firstRun;
        QDir().mkpath(QFileInfo(firstRun.file).path());
        std::unique_ptr<FakeHost> host;
        {
            const FileSizeLimit full(10);
            host = std::make_unique<FakeHost>(1, firstRun.file);
        }
        EXPECT_TRUE(QDir(QFileInfo(firstRun.file).path()).isEmpty()) << "no store, cut short or whole";
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->messages[0], QStringLiteral("Tiedostoa \"%1\" ei voi kirjoittaa: %2. Peli alkaa alkuasetuksin eikä voi "
                                                    "tallentaa asetuksia eikä ranking listaa.").arg(firstRun.file, tooLarge));
    }
    {
        Folder newDay;
        newDay.write(Whole);
        std::unique_ptr<FakeHost> host;
        {
            const FileSizeLimit full(10);
            host = std::make_unique<FakeHost>(1, newDay.file);
        }
        EXPECT_EQ(newDay.bytes(), Whole);
        EXPECT_TRUE(onlyTheStore(newDay));
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->messages[0], QStringLiteral("Tämän päivän laskua ei voitu tallentaa tiedostoon \"%1\": %2. Tiedosto säilyi "
                                                    "ennallaan, joten päivä lasketaan uudelleen, kun peli seuraavan kerran "
                                                    "käynnistyy. Muut asetukset luettiin.").arg(newDay.file, tooLarge));
        EXPECT_EQ(host->game().state().daysleft, 4) << "counted for this run";
    }
    {
        Folder atClose;
        atClose.write(Whole);
        FakeHost host(1, atClose.file); // counts the day
        const QByteArray before = atClose.bytes();
        ASSERT_NE(before, Whole);
        host.messages.clear();
        GameRig(host.game()).state().rankpoints[3] = 900;
        {
            const FileSizeLimit full(10);
            host.game().FormClose();
        }
        EXPECT_EQ(atClose.bytes(), before);
        EXPECT_TRUE(onlyTheStore(atClose));
        EXPECT_EQ(host.messages, QStringList{QStringLiteral("Asetuksia ja ranking listaa ei voitu tallentaa tiedostoon \"%1\": %2. "
                                                            "Tiedosto säilyi ennallaan.").arg(atClose.file, tooLarge)});
    }
}

// Names go into the file as QSettings writes and reads them, so older stores and other readers agree.
TEST(SettingsStore, rankingNamesReadBackAsTheyWereAndAsQSettingsReadsThem)
{
    // Names as the new-game dialog lets one type them: at most 10 characters, no control character.
    const QString names[] = {QStringLiteral("Äijä Öljyn"), QStringLiteral(" väli "), QStringLiteral("a,b;c=d"),
                             QStringLiteral("\"laina\" \\"), QStringLiteral("@at"), QStringLiteral("@@"),
                             QStringLiteral("#;kommentti").left(10), QStringLiteral("[Osio]"), QStringLiteral("€ 5")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Folder store;
        store.write(Whole);
        {
            Read r = load(store.file);
            r.s.rankname[2] = name;
            ASSERT_TRUE(SettingsStore(store.file).save(r.s, r.settings, nullptr));
        }
        EXPECT_EQ(load(store.file).s.rankname[2], name);
        EXPECT_EQ(QSettings(store.file, QSettings::IniFormat).value(QStringLiteral("RN2")).toString(), name);

        Folder older; // written by QSettings, read by the game
        QSettings(older.file, QSettings::IniFormat).setValue(QStringLiteral("RN1"), name);
        EXPECT_EQ(load(older.file).s.rankname[1], name);
    }
}

// The lines of an INI file: a value is replaced where it stands, under its own spelling; every
// other byte stays; a new value goes to the end of the General section.
TEST(IniFile, valuesAreReplacedInPlaceAndEverythingElseKeepsItsBytes)
{
    IniFile ini("; kommentti\r\n[General]\r\nLastDay = 2026-01-01\r\nmuu=\x01\xff\r\n\r\n[Muu]\r\nRP1=7\r\n");
    EXPECT_EQ(ini.raw(QStringLiteral("Lastday")), QByteArray("2026-01-01"));
    EXPECT_FALSE(ini.raw(QStringLiteral("RP1"))) << "another section's key is not the game's";
    ini.set(QStringLiteral("Lastday"), "2026-12-15");
    ini.set(QStringLiteral("RP1"), "5");
    EXPECT_EQ(ini.bytes(), QByteArray("; kommentti\r\n[General]\r\nLastDay = 2026-12-15\r\nmuu=\x01\xff\r\nRP1=5\r\n\r\n[Muu]\r\nRP1=7\r\n"));

    IniFile bare("x=1\n[Muu]\ny=2");
    bare.set(QStringLiteral("Days"), "30");
    EXPECT_EQ(bare.bytes(), QByteArray("x=1\nDays=30\n[Muu]\ny=2"));
    IniFile empty;
    empty.set(QStringLiteral("Days"), "30");
    EXPECT_EQ(empty.bytes(), QByteArray("[General]\nDays=30\n"));
}
