#pragma once
#include <QSize>
#include <QString>
#include <vector>

namespace kp {

// The scale of every window of the game. The layout stays in its logical pixels; the whole
// game is drawn larger, as the pictures are vectors and crisp at any scale.
struct WindowScale {
    static constexpr double Step = 0.25;
    // The main window with its menu bar, in logical pixels.
    static constexpr QSize MainWindow{561, 421};
    // The puzzle editor "Lisää tehtävä", the one window wider than the main window.
    static constexpr QSize Editor{573, 340};
    // Each of the game's windows must fit the screen by itself at the scale of them all.
    static constexpr QSize EveryWindow = MainWindow.expandedTo(Editor);
    // The window manager's title bar and borders, which do not grow with the game's scale. The
    // frame is unknown before the window is shown, so a generous allowance stands in for it.
    static constexpr QSize FrameAllowance{16, 48};

    // The largest scale 1.0, 1.25, 1.5 ... at which `window` plus `frame` fits `available`;
    // 1.0 when even that does not fit.
    static double fitted(QSize available, QSize window = EveryWindow, QSize frame = FrameAllowance);
    // The scale of a "Koko" choice: 0 fits the screen, any other value is a percentage.
    static double chosen(int size, QSize available);

    // The steps "Koko" offers on a screen with `available` free area, in percent: 100 % and every
    // step up to the one that fits, and a larger one the player chose earlier (on another screen).
    static std::vector<int> offered(QSize available, int chosenSize);
    // A step's caption: its percentage and the main window's size in pixels at it, and for the
    // step that "Sovita näyttöön" takes, that it is the largest that fits.
    static QString caption(int percent, bool fitted);
};

} // namespace kp
