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

    // Opens the sound output and the eight files. The game calls it as soon as its window is on
    // the screen; a cue started before that plays once its file is open.
    void open();

    void play(Cue cue) override;
    void stop(Cue cue) override;
    void rewind(Cue cue) override;

    static QString fileOf(Cue cue);

private:
    QSoundEffect* effect(Cue cue) const { return effects_[static_cast<std::size_t>(cue)]; }
    bool opened_ = false;
    std::array<bool, 8> pending_{};
    std::array<QSoundEffect*, 8> effects_{};
};

} // namespace kp
