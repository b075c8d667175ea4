#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace kp {

struct GameState;

// What the store holds between runs, as read at start or to be written at close.
struct StoredSettings {
    bool sounds = true;    // "Äänet" checked
    bool fastCpu = false;  // "Nopeat tietokoneet" checked
};

// The settings store: an INI file (on Windows the registry key) holding the ranking, the two
// settings and the 30-day countdown. Value names are matched without regard to case, so an
// older file's "LastDay" and a newer "Lastday" are one value. Dates are ISO text.
class SettingsStore {
public:
    explicit SettingsStore(QString file) : file_(std::move(file)) {}

    // Reads at start. Returns the problems found, as Finnish sentences for a message box;
    // a problem stops the reading there, and what was read before it stays in effect.
    QStringList load(GameState& s, StoredSettings& settings, const QDate& today) const;
    // Writes the ranking and the two settings at close. False, with a Finnish sentence, when
    // the store cannot be written; the file that was there stays whole.
    bool save(const GameState& s, const StoredSettings& settings, QString* error) const;

    static constexpr int CountdownDays = 30;

private:
    QString file_;
};

} // namespace kp
