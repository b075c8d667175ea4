#pragma once
#include <QString>

class QWidget;

namespace kp {

// The hidden start mode --smoke: runs the event loop until the shown window has been painted and
// what follows its first paint (the dialogs, the sound module) has run, then prints on stdout
// the data folder and the sound module in use and quits: status 0 when both were found.
int runSmoke(QWidget& window, const QString& dataFolder);

} // namespace kp
