#include "shell/DataFolder.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kp {

QString enterDataFolder()
{
    const QString app = QCoreApplication::applicationDirPath();
    const QStringList candidates{app + QStringLiteral("/data"), app + QStringLiteral("/../share/kiepura/data"),
                                 QStringLiteral(KIEPURA_SOURCE_DATA)};
    for (const QString& dir : candidates) {
        if (QFileInfo::exists(dir + QStringLiteral("/Aiheet.txt"))) {
            const QString path = QDir(dir).canonicalPath();
            QDir::setCurrent(path);
            return path;
        }
    }
    return QString();
}

} // namespace kp
