#pragma once
#include "support/Fixtures.h"

namespace kp::test {

// A human's moves as a player makes them, through the game's handlers and stepped timers.
struct Play {
    FakeHost& host;
    Game& g() { return host.game(); }

    // Runs the timers until none is left running (or `limit` ticks have passed).
    void settle(int limit = 10000);
    // Spins until the wheel stops on a number; false when no spin could be made.
    bool spinToNumber();
    // Clicks the tile of the first letter of the board that is still on its panel; the letter,
    // or an empty text when there was none.
    QString callLetterOnBoard(bool vowel);
    // Opens the solve dialog and types the text.
    void solve(const QString& text);
};

// A bonus record: the board rows, the topic, the three given letters and the answer.
QString bonusRecord(const QStringList& rows, const QString& topic, const QString& given, const QString& answer);

} // namespace kp::test
