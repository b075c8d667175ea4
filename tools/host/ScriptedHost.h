#pragma once
#include "game/Game.h"
#include "game/SeededChance.h"
#include "host/VirtualTimers.h"
#include <functional>
#include <map>
#include <vector>

namespace kp {

// Every port of the game, scripted, for tests and benchmarks: dialogs answer as
// told, messages and sound calls are recorded, the clock and the seed are fixed, and the
// timers run on virtual time. Like the real windows, it answers a request only after the
// handler that made it has returned.
class ScriptedHost : public Dialogs, public SoundOut, public Clock, public Shell {
public:
    struct SoundCall {
        char op; // 'p' play, 's' stop, 'r' rewind
        Cue cue;
        bool operator==(const SoundCall&) const = default;
    };

    explicit ScriptedHost(quint64 seed = 1, const QString& settingsFile = QString());

    Game& game() { return *game_; }

    // Requests are answered as soon as the game announces them, unless `autoAnswer` is off;
    // then they wait for `answerTop`.
    bool autoAnswer = true;
    void requested() override;
    // Answers the top request as scripted; false when none is open.
    bool answerTop();

    // Dialogs: the new-game dialog runs `onNewGame` (which may change the form) and closes
    // with OK unless `newGameOk` is false.
    bool newGameOk = true;
    std::function<void(NewGameForm&)> onNewGame;
    int newGameShown = 0;
    QStringList messages;
    // The result dialog is recorded as it was filled; `onResult` runs while it is open.
    std::vector<ResultForm> results;
    std::function<void()> onResult;
    int rankingShown = 0;
    std::function<void()> onRanking; // runs while the ranking dialog is open
    bool yes = true; // the answer to every Yes/No question
    QStringList questions;

    std::vector<SoundCall> sounds;
    void play(Cue c) override { sounds.push_back({'p', c}); }
    void stop(Cue c) override { sounds.push_back({'s', c}); }
    void rewind(Cue c) override { sounds.push_back({'r', c}); }
    std::vector<Cue> played() const;

    QDate today() override { return QDate(2026, 12, 15); }
    // The computers' thinking pauses as they begin (their lengths), with a hook that runs while
    // the bubble shows.
    std::vector<int> thinks;
    std::function<void()> onThink;
    // Lets the thinking pause under way run out, and any that follows at once; false when none ran.
    bool thinkOut();

    QStringList opened;
    void open(const QString& target) override { opened.append(target); }
    // The settings file; empty (the default) keeps settings in memory only.
    QString settings;
    QString settingsFile() override { return settings; }

    // Virtual time. Each enabled timer is due `interval` ms after it was (re)started.
    qint64 now = 0;
    // Fires the timer that is due first; false when no timer runs.
    bool step();
    bool running(TimerId id) const { return game_->timer(id).enabled(); }
    // Runs after every switch of a timer on or off, with the game in the state that switched it.
    std::function<void(TimerId, bool on)> onTimerSwitch;
    // Intervals seen at each tick of a timer, in order.
    std::map<TimerId, std::vector<int>> tickIntervals;

    quint64 seed;

private:
    void changed(TimerId id);
    bool answer(const Request& r);
    bool settling_ = false;
    SeededChance chance_;
    std::unique_ptr<Game> game_;
    VirtualTimers clock_;
};

} // namespace kp
