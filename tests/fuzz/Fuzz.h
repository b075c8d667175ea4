#pragma once
// What the fuzz targets share: the input as bytes and as pieces, and a property check that
// stops the run with what broke.
#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#define FUZZ_CHECK(condition, what)                                                                                  \
    do {                                                                                                             \
        if (!(condition)) {                                                                                          \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", what, __FILE__, __LINE__);                       \
            std::abort();                                                                                            \
        }                                                                                                            \
    } while (false)

namespace kp::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input cut at each byte 0x00 into at most `count` pieces (the last takes the rest).
inline QList<QByteArray> pieces(const QByteArray& bytes, int count)
{
    QList<QByteArray> out;
    qsizetype start = 0;
    while (out.size() + 1 < count) {
        const qsizetype end = bytes.indexOf('\0', start);
        if (end < 0)
            break;
        out.append(bytes.sliced(start, end - start));
        start = end + 1;
    }
    out.append(bytes.sliced(qMin(start, bytes.size())));
    while (out.size() < count)
        out.append(QByteArray());
    return out;
}

// Removes a folder and all it holds, quietly (the standard library's walk is much cheaper than
// Qt's under the sanitizers, and the targets that write files clear their folders often).
inline void removeFolder(const QString& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path.toStdString()), ignored);
}

// The process's own folder for the files a target writes, made on the first call under the
// temporary folder (tools/fuzz.sh points TMPDIR at a memory file system) and removed when the run
// ends. A target reuses it from input to input rather than making a folder for each.
inline const QString& scratchFolder(const char* target)
{
    static const QString path = [target] {
        const QString dir = QDir::tempPath() + QStringLiteral("/kiepura-fuzz-%1-%2").arg(QLatin1String(target)).arg(::getpid());
        QDir().mkpath(dir);
        return dir;
    }();
    // Registered once the path is made, so that it runs while the path still exists.
    static const int removedAtExit = std::atexit([] { removeFolder(path); });
    (void)removedAtExit;
    return path;
}

} // namespace kp::fuzz
