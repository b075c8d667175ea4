/*
 * Tests the game's INI store across starts. Each test writes a store in a temporary folder through
 * Store, starts a FakeHost on that file, and checks the game state, the dialogs and what QSettings
 * reads back from the file. A start writes the counted day on its own, and FormClose writes the
 * ranking and the settings. Counting host.messages shows how many times the player is told about a
 * store that could not be read.
 */
#include "host/GameRig.h"
#include "support/FakeHost.h"
#include "support/Fixtures.h"
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
// A configuration folder of the test's own; "today" is the host's fixed date, 2026-12-15.
struct Store {
    // The temporary folder and everything in it are deleted with the Store, so every test starts
    // with no store at all.
    QTemporaryDir dir;
    // The nested folders do not exist until write makes them, or until the game makes them on a
    // first run.
    QString file = dir.filePath(QStringLiteral("Routala/Kuurasoft/Kiepura 2001.ini"));

    // The text goes in as UTF-8. If the file cannot be opened, nothing is written and the test
    // runs on a missing store.
    void write(const QString& text) const
    {
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }
    // A new QSettings is made on each call, so the value is what is on disk at that moment. A
    // missing key gives an empty string.
    QString value(const QString& key) const { return QSettings(file, QSettings::IniFormat).value(key).toString(); }
    // A whole stored set with the given countdown line(s).
    void countdown(const QString& days, const QString& lastDay) const
    {
        // lastDay is a whole line rather than a date, so a case can pick the key's spelling
        // (LastDay or Lastday) as well as its value.
        write(QStringLiteral("[General]\nRN1=Aino\nRN2=Eero\nRN3=\nRP1=9000\nRP2=5000\nRP3=0\nDays=%1\n%2\nSounds=1\nFastCPU=0\n")
                  .arg(days, lastDay));
    }
};
} // namespace

// With no store, the start writes the defaults: dashes for names, zero points, 30 days and today
// as Lastday. The game's own state keeps empty names.
TEST(Settings, theFirstRunWritesTheDefaultsAndShowsThirtyDays)
{
    Store store;
    FakeHost host(1, store.file);
    Game& g = host.game();
    EXPECT_EQ(store.value(QStringLiteral("Sounds")), QStringLiteral("1"));
    EXPECT_EQ(store.value(QStringLiteral("FastCPU")), QStringLiteral("0"));
    EXPECT_EQ(store.value(QStringLiteral("RN2")), QStringLiteral("-"));
    EXPECT_EQ(store.value(QStringLiteral("RP3")), QStringLiteral("0"));
    EXPECT_EQ(store.value(QStringLiteral("Days")), QStringLiteral("30"));
    EXPECT_EQ(store.value(QStringLiteral("Lastday")), QStringLiteral("2026-12-15"));
    EXPECT_TRUE(g.state().rankname[1].isEmpty()) << "the defaults are not loaded on a first run";
    // The ranking dialog shows the count in Label11. SpeedButton1, the clearing button, stays
    // hidden because this is not the final day.
    g.rankingDialogCreated();
    EXPECT_EQ(g.form6().Label11, QStringLiteral("30"));
    EXPECT_FALSE(g.form6().SpeedButton1Visible);
    g.FormClose();
    EXPECT_TRUE(store.value(QStringLiteral("RN2")).isEmpty()) << "closing writes the empty names over the dashes";
    EXPECT_TRUE(host.messages.isEmpty());
}

// Every case checks the start alone, without a close. Days and Lastday must already be rewritten,
// and the ranking values must be read as stored.
TEST(Settings, theCountdownCountsOneDayPerCalendarDayAndStartsAgainOnTheFinalDay)
{
    const struct {
        const char16_t *days, *lastDay;
        int daysleft;
        bool finalday;
        const char16_t *storedDays, *storedDay;
    } cases[] = {
        {u"5", u"LastDay=2026-12-14", 4, false, u"4", u"2026-12-15"},  // yesterday
        {u"5", u"Lastday=2026-12-15", 5, false, u"5", u"2026-12-15"},  // today already counted
        {u"1", u"Lastday=2026-12-08", 30, true, u"30", u"2026-12-15"}, // a week ago, the last day
        {u"5", u"LastDay=2026-12-20", 5, false, u"5", u"2026-12-20"},  // a date yet to come
        {u"0", u"Lastday=2026-12-14", 29, false, u"29", u"2026-12-15"}, // a count that could never end
    };
    // Every case gets a fresh Store and host, so no file or state carries over from the case
    // before.
    for (const auto& c : cases) {
        Store store;
        store.countdown(QString::fromUtf16(c.days), QString::fromUtf16(c.lastDay));
        FakeHost host(1, store.file);
        const Game& g = host.game();
        EXPECT_EQ(g.state().daysleft, c.daysleft) << QString::fromUtf16(c.lastDay).toStdString();
        EXPECT_EQ(g.state().finalday, c.finalday);
        EXPECT_EQ(g.state().rankname[1], QStringLiteral("Aino"));
        EXPECT_EQ(g.state().rankpoints[2], 5000);
        QSettings ini(store.file, QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("Days")).toString(), QString::fromUtf16(c.storedDays));
        // Whichever spelling the file holds is read. The next check then requires that the file
        // holds only one of the two.
        const QString dayKey = ini.contains(QStringLiteral("LastDay")) ? QStringLiteral("LastDay") : QStringLiteral("Lastday");
        EXPECT_EQ(ini.value(dayKey).toString(), QString::fromUtf16(c.storedDay));
        EXPECT_FALSE(ini.contains(QStringLiteral("LastDay")) && ini.contains(QStringLiteral("Lastday")))
            << "one value, whatever its spelling";
        EXPECT_TRUE(host.messages.isEmpty());
    }
}

// Sounds off and fast computers on in one run must come back, after a close, as the start values
// of the next run.
TEST(Settings, soundsSwitchedOffStayOffAndTheNextStartIsSilent)
{
    Store store;
    {
        // The inner block destroys the first host before the next host opens the same file.
        FakeHost first(1, store.file);
        first.game().net1Click();
        first.game().Nopeattietokoneet1Click();
        first.game().FormClose();
    }
    FakeHost next(1, store.file);
    EXPECT_FALSE(next.game().form1().net1.checked);
    EXPECT_TRUE(next.game().form1().Nopeattietokoneet1.checked);
    // resultDialogCreated is where the start-up cue would play. With sounds read as off, nothing
    // is recorded.
    next.game().resultDialogCreated();
    EXPECT_TRUE(next.played().empty()) << "no start-up cue";
}

// RP1=paljon is the wrong kind of value, and 15.12.2026 is a date in a form the game does not
// read. Each store gives exactly one message.
TEST(Settings, aStoreThatCannotBeReadIsToldOnceAndTheGameStartsWithWhatItRead)
{
    Store wrongKind;
    wrongKind.write(QStringLiteral("[General]\nRN1=Aino\nRP1=paljon\nRP2=10\nRP3=0\nDays=3\nLastday=2026-12-01\nSounds=0\nFastCPU=0\n"));
    Store badDate;
    badDate.write(QStringLiteral("[General]\nRN1=Aino\nRP1=1\nRP2=0\nRP3=0\nDays=3\nLastday=15.12.2026\nSounds=0\nFastCPU=0\n"));

    FakeHost a(1, wrongKind.file);
    ASSERT_EQ(a.messages.size(), 1);
    EXPECT_TRUE(a.messages[0].contains(wrongKind.file) && a.messages[0].contains(QStringLiteral("\"RP1\"")));
    EXPECT_EQ(a.game().state().rankname[1], QStringLiteral("Aino"));
    EXPECT_EQ(a.game().state().rankpoints[2], 10) << "the values after it are read too";
    // Lastday 2026-12-01 is valid and in the past, so Days 3 is counted down to 2, both in the
    // state and in the file.
    EXPECT_EQ(a.game().state().daysleft, 2);
    EXPECT_FALSE(a.game().form1().net1.checked);
    EXPECT_EQ(wrongKind.value(QStringLiteral("Days")), QStringLiteral("2"));

    FakeHost b(1, badDate.file);
    ASSERT_EQ(b.messages.size(), 1);
    EXPECT_TRUE(b.messages[0].contains(QStringLiteral("\"Lastday\"")));
    EXPECT_FALSE(b.game().form1().net1.checked);
    EXPECT_EQ(b.game().state().daysleft, 3);
    // A damaged Lastday stops the count: Days stays 3 in the state and in the file.
    EXPECT_EQ(badDate.value(QStringLiteral("Days")), QStringLiteral("3")) << "the day is not counted";
}

TEST(Ranking, theDialogHighlightsTheNewRowAndTheFinalDayOffersClearing)
{
    Store store;
    // Days=1 with a past Lastday makes this run the final day.
    store.countdown(QStringLiteral("1"), QStringLiteral("Lastday=2026-12-01"));
    FakeHost host(1, store.file);
    Game& g = host.game();
    g.rankingDialogCreated();
    // On the final day the dialog shows the clearing button instead of the countdown.
    EXPECT_TRUE(g.form6().SpeedButton1Visible);
    EXPECT_FALSE(g.form6().countdownVisible);
    // rankmark is set straight through GameRig. Opening the ranking with Enntykset1Click then
    // draws the highlight for row 2.
    GameRig(g).state().rankmark = 2;
    g.Enntykset1Click();
    EXPECT_TRUE(g.form6().Shape1Visible);
    EXPECT_EQ(g.form6().Shape1Top, 46);
    EXPECT_EQ(g.form6().rows[0].name, QStringLiteral("Aino"));

    // host.yes answers the confirmation question. When it is false, the first click asks and
    // leaves the ranking alone.
    host.yes = false;
    g.SpeedButton1Click();
    EXPECT_EQ(host.questions, QStringList{QStringLiteral("Haluatko varmasti tyhjentää ennätykset?")});
    EXPECT_EQ(g.state().rankpoints[1], 9000);
    host.yes = true;
    g.SpeedButton1Click();
    EXPECT_EQ(g.state().rankpoints[1], 0);
    EXPECT_TRUE(g.state().rankname[1].isEmpty());
    EXPECT_EQ(g.form6().rows[0].points, QStringLiteral("0"));
    EXPECT_TRUE(g.form6().Shape1Visible) << "the highlight stays where it was";
    g.FormClose();
    EXPECT_EQ(store.value(QStringLiteral("RP1")), QStringLiteral("0"));
}

// The new-game dialog offers the last game's players again at the next start: names, human or
// computer, levels; a store without them, or with odd ones, offers the usual players.
TEST(Settings, theNewGameDialogRemembersTheLastGamesPlayersAcrossAStart)
{
    DataDir data;
    data.writeLines(QStringLiteral("Aiheet.txt"), {QStringLiteral("Eläimet")});
    data.writeLines(QStringLiteral("Tehtavat/Eläimet.txt"), {QStringLiteral("________________KISSA_JA______KOIRA_________________KISSA_JA_KOIRA")});
    // The store lies inside the data folder, so both share one temporary folder for the life of
    // the DataDir.
    const QString file = data.path() + QStringLiteral("/Kiepura 2001.ini");
    {
        FakeHost host(1, file);
        EXPECT_EQ(host.game().form3().players[1].name, QStringLiteral("CPU 1")) << "a first start";
        host.onNewGame = [](NewGameForm& f) {
            // Each entry sets the name, whether the player is a computer, the level, and whether
            // the level can be chosen.
            f.players[0] = {QStringLiteral("Äiti"), false, 1, false};
            f.players[1] = {QStringLiteral("Väinö"), false, 1, false};
            f.players[2] = {QStringLiteral("Kone"), true, 2, true};
        };
        host.game().Uusi1Click();
        host.game().FormClose();
    }
    FakeHost again(1, file);
    const auto& players = again.game().form3().players;
    EXPECT_EQ(players[0].name, QStringLiteral("Äiti"));
    EXPECT_EQ(players[1].name, QStringLiteral("Väinö"));
    EXPECT_FALSE(players[1].computer);
    EXPECT_FALSE(players[1].levelEnabled);
    EXPECT_EQ(players[2].name, QStringLiteral("Kone"));
    EXPECT_TRUE(players[2].computer && players[2].levelEnabled);
    EXPECT_EQ(players[2].level, 2);

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    ASSERT_TRUE(bytes.contains("Level3=2"));
    // Level3=7 is out of range and must fall back to level 1.
    bytes.replace("Level3=2", "Level3=7");
    // The Name1 line up to its newline is replaced with 14 letters and a carriage return. The name
    // must come back cut to its first 10 letters.
    bytes.replace(bytes.indexOf("Name1="), bytes.indexOf('\n', bytes.indexOf("Name1=")) - bytes.indexOf("Name1="),
                  "Name1=ABCDEFGHIJKLMN\r");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    FakeHost odd(1, file);
    EXPECT_EQ(odd.game().form3().players[2].level, 1);
    EXPECT_EQ(odd.game().form3().players[0].name, QStringLiteral("ABCDEFGHIJ"));
}

// A name in the store is at most what the new-game dialog lets one type, 10 characters, and holds
// no control character, however the file was edited or damaged: a ranking name of 10 MB is read
// as its first ten characters.
TEST(Settings, namesReadFromTheStoreAreCutToTenCharactersWithoutControlCharacters)
{
    // RN1 is A, a tab, B and 10 MB of C. With the tab dropped and the rest cut to 10, it reads as
    // A, B and eight Cs. Name1 loses its \x01 and reads as Aino.
    Store store;
    store.write(QStringLiteral("[General]\nRN1=A\tB%1\nRN2=Eero\nRN3=\nRP1=9000\nRP2=5000\nRP3=0\nDays=5\nLastday=2026-12-15\n"
                               "Sounds=1\nFastCPU=0\nName1=Ai\x01no\nName2=%1\n")
                    .arg(QString(10 * 1024 * 1024, u'C')));
    FakeHost host(1, store.file);
    const Game& g = host.game();
    EXPECT_EQ(g.state().rankname[1], QStringLiteral("ABCCCCCCCC"));
    EXPECT_EQ(g.state().rankname[2], QStringLiteral("Eero"));
    EXPECT_EQ(g.form3().players[0].name, QStringLiteral("Aino"));
    EXPECT_EQ(g.form3().players[1].name, QStringLiteral("CCCCCCCCCC"));
    // Overlong names and control characters are cut quietly, so they do not count as damage and
    // give no message.
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();
}
