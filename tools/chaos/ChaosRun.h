#pragma once
#include <QString>
#include <QtGlobal>

namespace kp::chaos {

struct ChaosOptions {
    qint64 maxEvents = 20000; // a sitting that has not finished its game by then stops there
    QString store;            // the settings file the game keeps between its starts
};

// One chaos sitting: a game is set up and played by a random agent for all its human seats
// (and sometimes the computers' too), through every input a person has, until a game it
// started has been played to its end. The first broken rule ends it.
struct ChaosRecord {
    quint64 seed = 0;
    qint64 events = 0;  // actions taken, each followed by every check
    int games = 0;      // games started
    int finished = 0;   // games played to their end
    int closes = 0;     // times the window was closed and the game started again
    QString failure;
    qint64 failedAt = -1;
};

// The editor saves into the data folder, so chaos plays on a copy of it: copies every file of
// `from` into `to`; false when one could not be copied.
bool copyFolder(const QString& from, const QString& to);

} // namespace kp::chaos
