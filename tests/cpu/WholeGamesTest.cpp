#include "sim/SimGame.h"
#include "support/InDataFolder.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::sim;

// Three computers play to the end under several seeds, at both paces, whole games and single
// puzzles; the game's invariants are checked after every event.
TEST(WholeGames, threeComputersFinishEveryGameKeepingTheRules)
{
    const test::InDataFolder data;
    struct Case {
        bool single, fast;
        int puzzles;
    };
    const Case cases[] = {{false, true, 5}, {false, false, 2}, {true, true, 1}, {true, false, 1}};
    for (const Case& k : cases) {
        SimOptions o;
        o.single = k.single;
        o.fast = k.fast;
        o.puzzles = k.puzzles;
        for (quint64 seed = 1; seed <= 6; ++seed) {
            const GameRecord r = playGame(seed, o);
            ASSERT_TRUE(r.failure.isEmpty()) << "seed " << seed << " event " << r.failedAt << ": " << r.failure.toStdString();
            EXPECT_EQ(r.puzzles, k.single ? 1 : k.puzzles);
            EXPECT_EQ(r.endedByComputerLeader, !k.single);
            EXPECT_GT(r.total[1] + r.total[2] + r.total[3], 0);
            EXPECT_EQ(int(r.solves.size()), r.puzzles);
        }
    }
}

TEST(WholeGames, aSeedReplaysItsGameAndGameZeroPlaysTheRunsSeed)
{
    const test::InDataFolder data;
    SimOptions o;
    o.fast = true;
    const GameRecord a = playGame(gameSeed(42, 3), o);
    const GameRecord b = playGame(gameSeed(42, 3), o);
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.total, b.total);
    EXPECT_EQ(gameSeed(42, 0), 42u);
    EXPECT_NE(gameSeed(42, 1), gameSeed(42, 2));
}

// A first puzzle that cannot be laid out is the game's own refusal, told in its words, not a
// broken rule.
TEST(WholeGames, aGameThatCannotStartReportsTheGamesMessage)
{
    QTemporaryDir dir;
    QFile topics(dir.filePath(QStringLiteral("Aiheet.txt")));
    ASSERT_TRUE(topics.open(QIODevice::WriteOnly));
    topics.write("Puuttuu\r\n");
    topics.close();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const GameRecord r = playGame(1, SimOptions{});
    QDir::setCurrent(previous);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.failedAt, 0);
    EXPECT_EQ(r.failure, QStringLiteral("Tiedostoa \"Tehtavat/Puuttuu.txt\" ei voi lukea: tiedostoa ei ole."));
}

// The solve of a whole game's last puzzle counts for the level of the computer that made it:
// a game of one puzzle credits the same level as that game played as a single puzzle.
TEST(WholeGames, aLastPuzzlesSolveCountsForItsSolversLevel)
{
    const test::InDataFolder data;
    SimOptions whole;
    whole.puzzles = 1;
    whole.fast = true;
    SimOptions single = whole;
    single.single = true;
    std::array<int, LevelCount> credited{};
    for (quint64 seed = 1; seed <= 12; ++seed) {
        const GameRecord w = playGame(seed, whole);
        const GameRecord s = playGame(seed, single);
        ASSERT_EQ(w.solves.size(), 1u) << seed;
        ASSERT_EQ(s.solves.size(), 1u) << seed;
        EXPECT_EQ(w.solves[0].level, s.solves[0].level) << "seed " << seed;
        ++credited[std::size_t(w.solves[0].level)];
    }
    EXPECT_LT(credited[0], 12) << "not every solve went to the first seat's level";
}
