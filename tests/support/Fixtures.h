#pragma once
#include "support/FakeHost.h"

namespace kp::test {

// A game on a data folder with one topic whose file holds the given records.
struct TableFixture {
    explicit TableFixture(const QStringList& records, quint64 seed = 1, const QString& topic = QStringLiteral("Eläimet"));
    DataDir data;
    FakeHost host;
    Game& game() { return host.game(); }

    // Starts a game of three players (true = computer) through the new-game dialog.
    void start(std::array<bool, 3> computers = {false, false, false}, int puzzles = 1);
};

// "KISSA JA KOIRA" on rows 1 and 2.
QString kissaJaKoira();

} // namespace kp::test
