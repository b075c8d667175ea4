/*
 * Loads the sound module at most once and forwards cues to the players it makes. Until then, play
 * only records a pending flag for each cue, and those cues are started once loading succeeds. The
 * loaded module's file name is kept in a file-level string for soundModuleFile.
 */
#include "shell/view/SoundPlayer.h"
#include "shell/DataSearch.h"
#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

namespace kp {

namespace {
using OpenSound = SoundOut* (*)();

QString loadedModule;

// The module in its installed place relative to the program, or in the build tree for a program
// that runs from there.
OpenSound findModule(QString& why)
{
    const QString app = QCoreApplication::applicationDirPath();
    QStringList dirs{app + QStringLiteral("/" KIEPURA_MODULE_FROM_BIN)};
    // The build tree's module folder is tried second, and only when the program itself runs from
    // inside the build folder.
    if (folderIsInside(app, QStringLiteral(KIEPURA_BUILD_DIR)))
        dirs.append(QStringLiteral(KIEPURA_SOUND_MODULE_DIR));
    for (const QString& dir : dirs) {
        QLibrary module(dir + QStringLiteral("/kiepura-sound"));
        if (auto open = reinterpret_cast<OpenSound>(module.resolve("kiepura_open_sound"))) {
            loadedModule = module.fileName();
            return open; // the module stays loaded for the rest of the run
        }
        // Only the last folder's error survives, and that is the one open prints.
        why = module.errorString();
    }
    return nullptr;
}
} // namespace

QString soundModuleFile()
{
    return loadedModule;
}

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::open()
{
    if (opened_)
        return;
    opened_ = true;
    QString why;
    if (OpenSound openSound = findModule(why)) {
        players_.reset(openSound());
    } else {
        std::fprintf(stderr, "Äänimoduulia ei voi ladata (%s): peli on hiljaa.\n", why.toLocal8Bit().constData());
        return;
    }
    for (std::size_t k = 0; k < pending_.size(); ++k)
        if (pending_[k])
            players_->play(static_cast<Cue>(k));
}

void SoundPlayer::play(Cue cue)
{
    if (players_)
        players_->play(cue);
    else
        pending_[static_cast<std::size_t>(cue)] = !opened_;
}

void SoundPlayer::stop(Cue cue)
{
    // Stopping a cue before the module is there cancels its queued start.
    pending_[static_cast<std::size_t>(cue)] = false;
    if (players_)
        players_->stop(cue);
}

void SoundPlayer::rewind(Cue cue)
{
    if (players_)
        players_->rewind(cue);
}

} // namespace kp
