#pragma once
#include <QSize>
#include <QString>

class QScreen;

namespace kp {

// Sets the scale of every window before the application object is made, the only moment Qt
// takes one: a QT_SCALE_FACTOR from the environment stays as it is; otherwise the size chosen
// in "Koko" is used, and for "Sovita näyttöön" the screen's free area is looked up first through
// a short-lived application object on the same window system and with the same options.
// Returns the scale in effect.
double setScaleBeforeStart(int argc, char* argv[], const QString& settingsFile);
// Once the application object has taken the scale, the variable set for it is removed again, so
// that the programs the game opens (a text viewer, a browser) keep their own size.
void forgetScaleAfterStart();
// The free area of `screen` as the window system counts it, before the game's scale: what
// "Sovita näyttöön" measures. The scale in effect is the one set at start, or QT_SCALE_FACTOR.
QSize unscaledAvailableArea(const QScreen& screen);

} // namespace kp
