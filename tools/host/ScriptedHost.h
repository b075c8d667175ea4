#pragma once
#include "game/Game.h"
#include "game/SeededChance.h"
#include <functional>
#include <map>
#include <vector>

namespace kp {

// Every port of the game, scripted, for tests and benchmarks: dialogs answer as
// told, messages and sound calls are recorded, the clock and the seed are fixed, and the
// timers run on virtual time.
class ScriptedHost : public Dialogs, public SoundOut, public Clock, public Shell {
public:
    struct SoundCall {
        char op; // 'p' play, 's' stop, 'r' rewind
        Cue cue;
        bool operator==(const SoundCall&) const = default;
    };

    explicit ScriptedHost(quint64 seed = 1, const QString& settingsFile = QString());

    Game& game() { return *game_; }

    // Dialogs: the new-game dialog runs `onNewGame` (which may change the form) and closes
    // with OK unless `newGameOk` is false.
    bool newGameOk = true;
    std::function<void(NewGameForm&)> onNewGame;
    int newGameShown = 0;
    QStringList messages;
    bool execNewGame() override;
    void message(const QString& text) override { messages.append(text); }
    // The result dialog is recorded as it was filled; `onResult` runs while it is open.
    std::vector<ResultForm> results;
    std::function<void()> onResult;
    void execResult() override;
    int rankingShown = 0;
    std::function<void()> onRanking; // runs while the ranking dialog is open
    void execRanking() override
    {
        ++rankingShown;
        if (onRanking)
            onRanking();
    }
    bool yes = true; // the answer to every Yes/No question
    QStringList questions;
    bool askYesNo(const QString& question) override
    {
        questions.append(question);
        return yes;
    }

    std::vector<SoundCall> sounds;
    void play(Cue c) override { sounds.push_back({'p', c}); }
    void stop(Cue c) override { sounds.push_back({'s', c}); }
    void rewind(Cue c) override { sounds.push_back({'r', c}); }
    std::vector<Cue> played() const;

    QDate today() override { return QDate(2026, 12, 15); }
    // The thinking display: `onRepaint` runs when the window would be painted at once, and
    // every pause is recorded; virtual time does not move during one.
    std::function<void()> onRepaint;
    std::vector<int> sleeps;
    void repaintNow() override
    {
        if (onRepaint)
            onRepaint();
    }
    void sleep(int ms) override { sleeps.push_back(ms); }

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
    SeededChance chance_;
    std::unique_ptr<Game> game_;
    std::map<TimerId, qint64> due_;
};

} // namespace kp
