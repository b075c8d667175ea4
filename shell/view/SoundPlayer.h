#pragma once
#include "game/Ports.h"
#include <array>
#include <memory>

namespace kp {

// The game's sound output. The wave players themselves live in the module "kiepura-sound",
// loaded by `open` once the main window is on the screen; a cue started before that plays as
// soon as its player is there. Without the module the game is silent and says so once.
class SoundPlayer final : public SoundOut {
public:
    SoundPlayer();
    ~SoundPlayer() override;

    void open();

    void play(Cue cue) override;
    void stop(Cue cue) override;
    void rewind(Cue cue) override;

private:
    bool opened_ = false;
    std::array<bool, 8> pending_{};
    std::unique_ptr<SoundOut> players_;
};

// The file of the sound module loaded in this run, empty before `open` or when none was found.
QString soundModuleFile();

} // namespace kp
