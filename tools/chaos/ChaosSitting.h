#pragma once
#include "chaos/ChaosAction.h"
#include "chaos/ChaosRun.h"
#include "game/GameState.h"

namespace kp {
class Game;
}

namespace kp::chaos {

// The play of one chaos sitting, whatever host carries the actions out: the agent chooses,
// the host acts, and every rule is checked after every event.
class Sitting {
public:
    virtual ~Sitting() = default;
    ChaosRecord run(quint64 seed, const ChaosOptions& options);

protected:
    virtual Game& game() = 0;
    // Starts the game from what its store holds (the first start, and after every close).
    virtual void start(const QString& store) = 0;
    // Closes the main window as a person would; the game saves as it closes.
    virtual void close() = 0;
    // Lets the virtual clock run to the next timer; false when no timer runs.
    virtual bool wait() = 0;
    virtual void perform(const Action& action) = 0;

private:
    // What the store must hold after a close: the ranking, the settings and the countdown.
    struct Held {
        PerRankingRow<QString> names;
        PerRankingRow<int> points{};
        bool sounds = false, fast = false;
        int daysleft = 0;
        bool finalday = false;
        bool operator==(const Held&) const = default;
    };
    Held held();
    QString step(Agent& agent, const ChaosOptions& options, ChaosRecord& r);
    QString checkAfter(const Action& a, int answeredNewGame, bool refused, const QString& before);
    QString snapshot();

    int lastResult_ = 0;
    bool inGame_ = false;
};

} // namespace kp::chaos
