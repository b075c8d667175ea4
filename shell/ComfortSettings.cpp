/*
 * Reads the window size and the unhurried flag from an INI file through QSettings, matching key
 * names without regard to case, and builds the settings path from the user's generic configuration
 * folder.
 */
#include "shell/ComfortSettings.h"
#include <QSettings>
#include <QStandardPaths>

namespace kp {

namespace {
const QString SizeKey = QStringLiteral("Size");
const QString UnhurriedKey = QStringLiteral("Unhurried");

// The spelling the store already uses for `name`, or `name` itself.
QString keyIn(const QSettings& ini, const QString& name)
{
    // Scans every key, and the first match without regard to case wins, so "size" or "SIZE" finds
    // the value.
    for (const QString& k : ini.allKeys())
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return k;
    return name;
}

int number(const QSettings& ini, const QString& name, int fallback)
{
    bool ok = false;
    // Surrounding spaces are trimmed, so " 125 " reads as 125; any text that is not an integer
    // gives the fallback.
    const int v = ini.value(keyIn(ini, name)).toString().trimmed().toInt(&ok);
    return ok ? v : fallback;
}
} // namespace

ComfortSettings readComfort(const QString& file)
{
    ComfortSettings c;
    if (file.isEmpty())
        return c;
    const QSettings ini(file, QSettings::IniFormat);
    const int size = number(ini, SizeKey, c.size);
    // A size of 110 fails the step of 25 and 1200 exceeds LargestSize; both become 0.
    c.size = ComfortSettings::validSize(size) ? size : 0;
    // Any nonzero number, such as 2, counts as unhurried.
    c.unhurried = number(ini, UnhurriedKey, 0) != 0;
    return c;
}

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Routala/Kuurasoft/Kiepura 2001.ini");
}

} // namespace kp
