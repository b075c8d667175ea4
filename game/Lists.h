#pragma once
#include <QStringList>

namespace kp::lists {

QStringList wheelSegments(); // Memo3
QStringList letterOrder1();  // Memo4
QStringList letterOrder2();  // Memo6
QStringList letterOrder3();  // Memo7
QStringList prizes();        // Memo8
QStringList travelPrizes();  // Memo9

} // namespace kp::lists
