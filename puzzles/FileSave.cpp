/*
 * Saves bytes to a file so that the target is either fully replaced or left as it was. Links are
 * followed to the real file, and cases that plainly cannot succeed are refused before anything is
 * written. On Unix a Temporary next to the target is written, given the old file's permissions,
 * synced, closed and renamed over the target; elsewhere QSaveFile does the same. Failures become
 * Finnish reasons, and notSavedMessage wraps them for the user. removeStaleSaves deletes leftover
 * temporaries, recognised by the marker, that are older than a given time.
 */
#include "puzzles/FileSave.h"

#include <QFile>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#else
#include <QSaveFile>
#endif

using namespace Qt::StringLiterals;

namespace kp {

namespace {

// What marks a temporary file as the game's own: nobody names a file of theirs like this, so a
// leftover with this name can only be one of the game's saves cut short.
const QString Marker = u".kiepura-tallennus-"_s;
constexpr int RandomLength = 6;

// A link is saved through: the file it points to is replaced, the link stays a link.
QString followLinks(const QString& path)
{
    QString target = path;
    // The 40-hop limit ends a loop of links.
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

// A reason the file can be seen not to take a save, before anything is written.
QString refusal(const QFileInfo& target)
{
    // The parent folder must exist as a folder, because the temporary file is made beside the
    // target.
    if (!QFileInfo(target.absolutePath()).isDir())
        return u"kansiota ei ole"_s;
    if (target.isDir())
        return u"se on kansio"_s;
    // A missing target passes; only an existing file that cannot be written is refused.
    if (target.exists() && !target.isWritable())
        return u"kirjoitusoikeus puuttuu"_s;
    return {};
}

#ifdef Q_OS_UNIX
QString randomPart()
{
    static const QString letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"_s;
    QString part;
    for (int i = 0; i < RandomLength; ++i)
        part += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
    return part;
}

QString reasonOf(int error)
{
    static const std::pair<int, QString> reasons[] = {
        {ENOSPC, u"levy on täynnä"_s},
        {EDQUOT, u"levytilan kiintiö on täynnä"_s},
        {EFBIG, u"tiedosto kasvaisi suuremmaksi kuin on sallittu"_s},
        {EACCES, u"kirjoitusoikeus puuttuu"_s},
        {EPERM, u"kirjoitusoikeus puuttuu"_s},
        {EROFS, u"levylle ei voi kirjoittaa"_s},
        {ENAMETOOLONG, u"nimi on liian pitkä"_s},
        {ENOENT, u"kansiota ei ole"_s},
        {ENOTDIR, u"kansiota ei ole"_s},
        {EISDIR, u"se on kansio"_s},
        {EIO, u"levyn kirjoitusvirhe"_s},
    };
    for (const auto& [code, reason] : reasons)
        if (code == error)
            return reason;
    // Reached for 0 and for any code not listed.
    return u"tallennus epäonnistui"_s;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, std::size_t(left));
        // An interrupted write is retried. A write of 0 bytes counts as a failure, with errno set
        // to EIO so the caller still gets a code.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

// The temporary file, opened for writing; removed again unless it became the file.
class Temporary {
public:
    explicit Temporary(const QString& target)
    {
        // O_EXCL makes open fail if the name is taken. Only a taken name (EEXIST) leads to another
        // random name, up to 100 tries; any other error stops at once.
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            // The temporary lies in the target's folder, so rename stays within one file system.
            name_ = QFile::encodeName(target + Marker + randomPart());
            fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        // errno is read right after the loop, before any other call can change it.
        error_ = fd_ < 0 ? errno : 0;
        made_ = fd_ >= 0;
    }
    ~Temporary()
    {
        if (fd_ >= 0)
            ::close(fd_);
        // made_ tells a file this object created from a name it never got, so no one else's file
        // is unlinked.
        if (made_ && !kept_)
            ::unlink(name_.constData());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int error() const { return error_; }

    // Writes, takes the old file's permissions, and waits until the bytes are on the disk: a full
    // disk may only be seen there, when the file system first gives the bytes their place.
    bool write(const QList<QByteArrayView>& parts, const struct stat* old)
    {
        for (const QByteArrayView part : parts)
            if (!writeAll(fd_, part))
                return failed();
        // Keeps the permission and special bits and drops the file-type bits. A new file keeps
        // 0666 as filtered by the umask.
        if (old && ::fchmod(fd_, old->st_mode & 07777) != 0)
            return failed();
        if (::fsync(fd_) != 0)
            return failed();
        // fd_ is cleared before closing, so the destructor never closes twice, even when close
        // fails.
        const int fd = std::exchange(fd_, -1);
        // close can still report a write error, so its result counts.
        return ::close(fd) == 0 || failed();
    }

    bool replace(const QString& target)
    {
        // rename swaps the target in one step, so readers see either the old file or the new one.
        if (::rename(name_.constData(), QFile::encodeName(target).constData()) != 0)
            return failed();
        // The temporary's name is now the target, so the destructor must not unlink it.
        kept_ = true;
        return true;
    }

private:
    bool failed()
    {
        error_ = errno;
        return false;
    }

    QByteArray name_;
    int fd_ = -1;
    int error_ = 0;
    bool made_ = false;
    bool kept_ = false;
};
#endif

} // namespace

#ifdef Q_OS_UNIX
FileSaved saveFile(const QString& path, const QList<QByteArrayView>& parts)
{
    const QString target = followLinks(path);
    if (const QString reason = refusal(QFileInfo(target)); !reason.isEmpty())
        return {false, reason};
    struct stat old {};
    // The target's mode is read only to copy it; when the target is missing, no mode is copied.
    const bool existed = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    Temporary temporary(target);
    // The checks short-circuit, so error() holds the errno of the first failing step. When the
    // function returns, the Temporary's destructor removes the leftover file on every failing
    // path.
    if (temporary.error() != 0 || !temporary.write(parts, existed ? &old : nullptr) || !temporary.replace(target))
        return {false, reasonOf(temporary.error())};
    return {true, {}};
}
#else
// Elsewhere the platform's own atomic save does the work, every step of it checked.
FileSaved saveFile(const QString& path, const QList<QByteArrayView>& parts)
{
    const QString target = followLinks(path);
    if (const QString reason = refusal(QFileInfo(target)); !reason.isEmpty())
        return {false, reason};
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, u"tallennus epäonnistui"_s};
    for (const QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size()) {
            file.cancelWriting();
            // A commit after cancelWriting leaves the target untouched.
            file.commit();
            return {false, u"tallennus epäonnistui"_s};
        }
    }
    if (!file.flush() || !file.commit())
        return {false, u"tallennus epäonnistui"_s};
    return {true, {}};
}
#endif

QString notSavedMessage(const QString& path, const QString& reason)
{
    QString message = u"Tiedostoa \"%1\" ei voi kirjoittaa: %2."_s.arg(path, reason);
    // Every failure happens before the target is replaced, so an existing file is known to be
    // intact.
    if (QFileInfo(path).isFile())
        message += u" Tiedosto säilyi ennallaan."_s;
    return message;
}

bool writeFileBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    const FileSaved saved = saveFile(path, {QByteArrayView(bytes)});
    // error may be null when the caller only needs the result.
    if (!saved.ok && error)
        *error = notSavedMessage(path, saved.reason);
    return saved.ok;
}

int removeStaleSaves(const QString& folder, const QDateTime& before, bool subfolders)
{
    // The pattern requires a non-empty name, the escaped marker and exactly the six random
    // characters at the end.
    static const QRegularExpression temporary(
        u"^.+%1[A-Za-z0-9]{%2}$"_s.arg(QRegularExpression::escape(Marker)).arg(RandomLength));
    int removed = 0;
    const auto flags = subfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags;
    // Hidden files are included so temporaries of hidden targets are found; links are skipped so
    // nothing is removed through one.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, flags); it.hasNext();) {
        const QFileInfo file(it.nextFileInfo());
        // Only files older than before are removed, which spares a save still in progress. Only
        // successful removals are counted.
        if (temporary.match(file.fileName()).hasMatch() && file.isFile() && file.lastModified() < before &&
            QFile::remove(file.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace kp
