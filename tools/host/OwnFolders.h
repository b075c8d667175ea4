#pragma once
#include <QByteArray>
#include <QString>

namespace kp {

// A tool that plays in the real windows keeps the settings, the ranking and the caches of its
// run in `home`, never the user's, and runs offscreen unless a platform is asked for. Call it
// before the application object is made.
inline void playInOwnFolders(const QString& home)
{
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(var, (home + u'/' + QString::fromLatin1(var)).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace kp
