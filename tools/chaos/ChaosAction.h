#pragma once
#include <QString>
#include <array>
#include <random>

namespace kp {
class Game;
}

namespace kp::chaos {

// The menu commands a person can reach on the main window.
enum class MenuItem { Uusi, Ranking, Sounds, Fast, Rules, Maker, Editor, About };

// The choices of the new-game dialog, drawn at random.
struct Setup {
    bool single = false;
    QString count; // what is typed in the count box
    int topic = 0; // row of the topic list
    std::array<QString, 3> names;
    std::array<bool, 3> computer{};
    std::array<int, 3> level{};
};

// What a person at the game may do next, chosen at random from what the screen offers; a host
// carries it out through its own means (handlers, or clicks and keys on the real windows).
struct Action {
    enum class Kind {
        Wait,        // let the clock run to the next timer
        Answer,      // answer the dialog or message on top
        ClearRanking, // "Tyhjennä ennätykset" on the open ranking list
        Tile,        // click a letter tile
        Button,      // click move button `index` (0 spin, 1 vowel, 2 solve)
        Wheel,       // click the wheel
        Key,         // type `text` on the main window
        Menu,        // choose `menu`
        EditorSave,  // fill the open editor at random and press OK
        EditorCancel,
        SolveOk,     // type `text` in the solve dialog and press OK
        GiveUp,      // "Luovuta"
        Close,       // close the main window; the game starts again from its store
    };
    Kind kind = Kind::Wait;
    int index = 0;
    bool vowel = false;
    bool yes = true; // OK / Yes, else Cancel / No / Esc
    MenuItem menu = MenuItem::Uusi;
    QString text;
    Setup setup; // for the new-game dialog
};

class Agent {
public:
    explicit Agent(quint64 seed) : rng_(seed) {}
    Action next(const Game& g);
    Setup setup(int topics);
    int pick(int n) { return n <= 0 ? 0 : int(rng_() % quint64(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    QString randomText(int maxLength);

private:
    Action onRequest(const Game& g);
    Action onSolve(const Game& g);
    Action onMainWindow(const Game& g);
    std::mt19937_64 rng_;
};

} // namespace kp::chaos
