// The wave players, one QSoundEffect a cue, bound to the files of the folder "aanet". They live
// in a module of their own that the game loads once its window is on the screen, so the
// multimedia libraries cost nothing at start. A missing or unreadable file, or a machine without
// sound output, leaves the game silent where it must, with one line on stderr for each problem.
#include "game/Ports.h"
#include "shell/view/SoundFiles.h"
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <cstdio>

namespace kp {

namespace {

void warn(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

class WavePlayers final : public SoundOut {
public:
    WavePlayers();
    ~WavePlayers() override;
    void play(Cue cue) override;
    void stop(Cue cue) override;
    void rewind(Cue) override {} // a stopped QSoundEffect always starts again from its beginning

private:
    QSoundEffect* effect(Cue cue) const { return effects_[static_cast<std::size_t>(cue)]; }
    QObject owner_;
    std::array<QSoundEffect*, 8> effects_{};
};

WavePlayers::WavePlayers()
{
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        warn(QStringLiteral("Äänilaitetta ei löydy: peli on hiljaa."));
        return;
    }
    for (std::size_t k = 0; k < effects_.size(); ++k) {
        const QFileInfo file(soundFile(static_cast<Cue>(k)));
        if (!file.isReadable()) {
            warn(QStringLiteral("Äänitiedostoa \"%1\" ei voi lukea: peli on siltä osin hiljaa.").arg(file.absoluteFilePath()));
            continue;
        }
        auto* e = new QSoundEffect(&owner_);
        QObject::connect(e, &QSoundEffect::statusChanged, &owner_, [e, path = file.absoluteFilePath()] {
            if (e->status() == QSoundEffect::Error)
                warn(QStringLiteral("Äänitiedostoa \"%1\" ei voi soittaa: peli on siltä osin hiljaa.").arg(path));
        });
        e->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
        effects_[k] = e;
    }
}

WavePlayers::~WavePlayers() = default;

void WavePlayers::play(Cue cue)
{
    if (QSoundEffect* e = effect(cue))
        e->play();
}

void WavePlayers::stop(Cue cue)
{
    if (QSoundEffect* e = effect(cue))
        e->stop();
}

} // namespace

} // namespace kp

extern "C" Q_DECL_EXPORT kp::SoundOut* kiepura_open_sound()
{
    return new kp::WavePlayers;
}
