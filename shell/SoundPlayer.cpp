/*
 * Loads the sound module at run time and forwards each cue to the player it opens. open() does its
 * work only once, and cues played before it are remembered in pending_ and started as soon as the
 * module is open. When no module loads, the game stays silent, with one line on stderr.
 */
#include "shell/SoundPlayer.h"
#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

namespace kp {

namespace {
using OpenSound = SoundOut* (*)();

// The module beside the program, in an installed library folder, or in the build tree.
OpenSound findModule(QString& why)
{
    const QString app = QCoreApplication::applicationDirPath();
    // Folders are tried in order: the program's own, ../lib/kiepura beside it, then the one given
    // at build time. The first that resolves the entry point wins, and `why` keeps only the last
    // folder's error.
    for (const QString& dir : {app, app + QStringLiteral("/../lib/kiepura"), QStringLiteral(KIEPURA_SOUND_MODULE_DIR)}) {
        QLibrary module(dir + QStringLiteral("/kiepura-sound"));
        if (auto open = reinterpret_cast<OpenSound>(module.resolve("kiepura_open_sound")))
            return open; // the module stays loaded for the rest of the run
        why = module.errorString();
    }
    return nullptr;
}
} // namespace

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
