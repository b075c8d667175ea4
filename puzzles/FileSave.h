#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

// Whole-file saves. The bytes go first into a temporary file of the game's own beside the file,
// named "<name>.kiepura-tallennus-XXXXXX", which replaces the file only once every byte of it is
// written and on the disk. When anything fails (a full disk, a missing right, a file too large)
// the temporary file is removed and the file stays as it was, whole.
namespace kp {

struct FileSaved {
    bool ok = false;
    QString reason; // Finnish, why the file was not saved: "levy on täynnä"
};

FileSaved saveFile(const QString& path, const QList<QByteArrayView>& parts);
// The message that names the file not saved and why, and says that what it held is still there.
QString notSavedMessage(const QString& path, const QString& reason);

// saveFile of one piece; `error` gets notSavedMessage on failure.
bool writeFileBytes(const QString& path, const QByteArray& bytes, QString* error);

// A save cut short (the game killed, the power gone) leaves its temporary file. Removes those of
// `folder` (and of its subfolders when asked) last written before `before`: only files named as
// the game names its own temporary files, never a file that merely ends in a dot and six letters
// (a player's "Kaupunki.txt.backup" or "Aiheet.txt.vanha1"). The number of files removed.
int removeStaleSaves(const QString& folder, const QDateTime& before, bool subfolders);

} // namespace kp
