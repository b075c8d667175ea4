#include "shell/SoundPlayer.h"
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <cstdio>

namespace kp {

namespace {
constexpr const char16_t* CueFiles[] = {u"start.wav",     u"Pyöräytys.wav", u"Pyöräytys2.wav", u"Taputus.wav",
                                        u"Taputus2.wav",  u"Oikein.wav",    u"Väärin.wav",     u"Ohi&Rosvo.wav"};

void warn(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}
} // namespace

QString SoundPlayer::fileOf(Cue cue)
{
    return QStringLiteral("aanet/") + QString::fromUtf16(CueFiles[static_cast<std::size_t>(cue)]);
}

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

void SoundPlayer::open()
{
    if (opened_)
        return;
    opened_ = true;
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        warn(QStringLiteral("Äänilaitetta ei löydy: peli on hiljaa."));
        return;
    }
    for (std::size_t k = 0; k < effects_.size(); ++k) {
        const Cue cue = static_cast<Cue>(k);
        const QFileInfo file(fileOf(cue));
        if (!file.isReadable()) {
            warn(QStringLiteral("Äänitiedostoa \"%1\" ei voi lukea: peli on siltä osin hiljaa.").arg(file.absoluteFilePath()));
            continue;
        }
        auto* e = new QSoundEffect(this);
        connect(e, &QSoundEffect::statusChanged, this, [e, path = file.absoluteFilePath()] {
            if (e->status() == QSoundEffect::Error)
                warn(QStringLiteral("Äänitiedostoa \"%1\" ei voi soittaa: peli on siltä osin hiljaa.").arg(path));
        });
        e->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
        effects_[k] = e;
        if (pending_[k])
            e->play();
    }
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(Cue cue)
{
    pending_[static_cast<std::size_t>(cue)] = !opened_;
    if (QSoundEffect* e = effect(cue))
        e->play();
}

void SoundPlayer::stop(Cue cue)
{
    pending_[static_cast<std::size_t>(cue)] = false;
    if (QSoundEffect* e = effect(cue))
        e->stop();
}

// A stopped QSoundEffect always starts again from its beginning.
void SoundPlayer::rewind(Cue) {}

} // namespace kp
