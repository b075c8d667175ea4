/*
 * Copies every file under from to the same relative path under to, creating folders first. The
 * first folder or copy that fails returns false, including a target that already exists, since
 * QFile::copy does not overwrite.
 */
#include "chaos/ChaosRun.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kp::chaos {

bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

} // namespace kp::chaos
