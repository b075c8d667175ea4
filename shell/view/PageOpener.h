#pragma once
#include <QString>
#include <QUrl>
#include <functional>

namespace kp {

// Hands a page of the data folder (relative to the current folder) to the desktop's browser.
// The result is a Finnish message saying what could not be opened, or empty when it opened.
QString openPage(const QString& page, const std::function<bool(const QUrl&)>& opener);

// The address a page is opened at, as its tooltip shows it.
QUrl pageAddress(const QString& page);

} // namespace kp
