#pragma once
#include <QDate>
#include <QString>

namespace kp {

enum class Cue { sndstart, sndroundi, sndroundi2, sndTaputus, sndtaputus2, sndoikein, sndvaarin, sndrosvo };

// What the rules ask of the outside world. The windows implement these for the real game;
// tests and the simulator implement them with scripted fakes.

// Modal dialogs and message boxes are requests (game/Requests.h). The game tells the host
// that one is waiting once no handler of the game is running any more; the host then opens it
// (now or later) and delivers the answer through `Game::answer`.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void requested() = 0;
};

// The wave players.
class SoundOut {
public:
    virtual ~SoundOut() = default;
    virtual void play(Cue cue) = 0;   // start from the current position
    virtual void stop(Cue cue) = 0;
    virtual void rewind(Cue cue) = 0; // back to the beginning
};

// The random source: uniform integers in 0..n-1, reseeded from the clock at every puzzle layout.
class Chance {
public:
    virtual ~Chance() = default;
    virtual void randomize() = 0;
    virtual int random(int n) = 0;
};

// The calendar: today's date.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() = 0;
};

// Opening a document or an address with the desktop's own program.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void open(const QString& target) = 0;
    // Where the settings and the ranking are kept between runs; empty keeps them in memory only.
    virtual QString settingsFile() = 0;
};

struct Ports {
    Dialogs& dialogs;
    SoundOut& sound;
    Chance& chance;
    Clock& clock;
    Shell& shell;
};

} // namespace kp
