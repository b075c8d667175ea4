#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace kp {

struct GameState;

// What the store holds between runs besides the ranking and the countdown, as read at start or
// to be written at close. A new stored setting is a member here and a row of the table of keys
// in SettingsStore.cpp.
struct StoredSettings {
    bool sounds = true;    // "Äänet" checked
    bool fastCpu = false;  // "Nopeat tietokoneet" checked
    int size = 0;          // "Koko": 0 fits the window to the screen, else a percentage in steps of 25
    bool unhurried = false; // "Kiireetön peli" checked
    // The last game's players as the new-game dialog offers them again: names, "Tietokone", level.
    std::array<QString, 3> names{QStringLiteral("Pelaaja"), QStringLiteral("CPU 1"), QStringLiteral("CPU 2")};
    std::array<bool, 3> computer{false, true, true};
    std::array<int, 3> level{1, 1, 1};
    int puzzles = 4; // "Tehtävien määrä" of the last game
};

// The settings store: an INI file holding the ranking, the settings and the 30-day countdown.
// Value names are matched without regard to case, so an older file's "LastDay" and a newer
// "Lastday" are one value. Dates are ISO text. The file is read and written line by line: each
// value is read on its own, and whatever the game does not write (other keys, comments, values
// it could not read) keeps its bytes.
class SettingsStore {
public:
    explicit SettingsStore(QString file) : file_(std::move(file)) {}

    // Reads at start, value by value: a value that cannot be read keeps the start value it had
    // in `s` and `settings`, and every other value is read. On a first run (no file) writes a
    // complete store of first-run values. Returns at most one Finnish message, for a message box,
    // that names every problem; empty when all was well.
    QStringList load(GameState& s, StoredSettings& settings, const QDate& today) const;
    // Writes the ranking and the settings at close, into the store as it now is on the disk.
    // A store that is no longer there (deleted while the game ran, or never made) is not made
    // again: nothing is written and the next start is a first run. A value of the file that
    // cannot be read keeps its bytes while the game still holds its start value for it (which is
    // what reading it gave). False, with a Finnish sentence, when the store cannot be written;
    // the file that was there stays whole.
    bool save(const GameState& s, const StoredSettings& settings, QString* error) const;

    static constexpr int CountdownDays = 30;

private:
    QString file_;
};

} // namespace kp
