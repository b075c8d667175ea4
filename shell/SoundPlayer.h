#pragma once
#include "game/Ports.h"
#include <QObject>
#include <array>
#include <memory>

class QSoundEffect;

namespace kp {

// The eight wave players, one QSoundEffect a cue, bound to the files of the folder "aanet".
// A missing or unreadable file, or a machine without sound output, leaves the game silent
// where it must, with one line on stderr for each problem.
class SoundPlayer final : public QObject, public SoundOut {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    void play(Cue cue) override;
    void stop(Cue cue) override;
    void rewind(Cue cue) override;

    static QString fileOf(Cue cue);

private:
    QSoundEffect* effect(Cue cue) const { return effects_[static_cast<std::size_t>(cue)]; }
    std::array<QSoundEffect*, 8> effects_{};
};

} // namespace kp
