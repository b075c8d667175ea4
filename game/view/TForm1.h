#pragma once
#include "game/GameState.h"
#include "game/Timers.h"
#include "stage/LetterTiles.h"
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;

namespace kp {
class DialogRunner;
}

namespace kp {

class BoardView;
class Game;
class LetterTile;
class GaugeView;
class RotatedLabel;
class WheelView;

// The main window "Kiepura 2001": draws the game's state and hands clicks, menu commands and
// timer ticks to the game. Its client area is 561 x 402 under the menu bar, not resizable.
class TForm1 final : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Game& game);

    // Brings every control up to the game's state; called after each event and before anything blocks.
    void sync();

    // The parts of the board a dialog over the game must leave readable, in screen coordinates.
    QList<QRect> readableBoard() const;

    // Runs the game's dialogs so that closing this window still ends the program.
    DialogRunner& dialogRunner() { return *runner_; }

    std::function<void()> onAbout;
    // Runs while the window closes, once the game has saved; false keeps the window until the
    // host closes it again (after telling the player something), and that second close ends it.
    std::function<bool()> onClose;
    // A driver of the game's timers other than the window's own (a tool that runs the windows
    // on a clock of its own): it learns of every switch of a timer and fires them with `fire`.
    std::function<void(TimerId)> timerDriver;
    void fire(TimerId id);
    // Runs at the end of every sync, for the windows that follow the main one.
    std::function<void()> afterSync;
    // Runs once, right after the window has first been painted.
    std::function<void()> onFirstPaint;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool centreOnFrame_ = false; // shown, and not yet centred by the window manager's frame
    void buildBoardAndButtons(QWidget* client);
    void buildWheel(QWidget* client);
    void buildPanels(QWidget* client);
    void buildScoreboard(QWidget* client);
    void buildMenu();
    void buildSizeMenu(QMenu* koko);
    void buildTimers();
    QFrame* buildPanel(QWidget* client, const char* name, QRect geometry, const char* titleName, const QString& title);
    void forward(const std::function<void()>& handler);

    Game& game_;
    DialogRunner* runner_ = nullptr;
    BoardView* teht_ = nullptr;
    std::array<QToolButton*, 3> buttons_{};
    WheelView* r_ = nullptr;
    std::array<RotatedLabel*, 10> rn_{};
    QLabel* think_ = nullptr;
    QLabel* notice_ = nullptr;
    bool quitting_ = false;
    bool closed_ = false; // the game has been closed and has saved
    QLabel* Label42_ = nullptr;
    GaugeView* Gau_ = nullptr;
    QFrame* Panel3_ = nullptr;
    QFrame* Panel2_ = nullptr;
    std::array<LetterTile*, ConsonantTiles.size()> consonants_{};
    std::array<LetterTile*, VowelTiles.size()> vowels_{};
    PerPlayer<QLabel*> names_{};
    PerPlayer<QLabel*> scores_{};
    PerPlayer<QLabel*> totals_{}; // "yht. 3550" beside the round score
    PerPlayer<QLabel*> markers_{};
    QLabel* Label36_ = nullptr;
    QLabel* Label37_ = nullptr;
    QAction* Uusi1_ = nullptr;
    QAction* Nopeattietokoneet1_ = nullptr;
    QAction* net1_ = nullptr;
    QAction* Kiireeton1_ = nullptr;
    std::vector<QAction*> sizes_;
    std::array<QTimer, TimerCount> timers_;
};

} // namespace kp
