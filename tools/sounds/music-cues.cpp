// The tonal cues: the start-up jingle, the fanfare, the buzzer and the sad trombone.
#include "cues.h"

#include <cmath>
#include <initializer_list>

namespace sounds {

namespace {

// One line of a score: when, how long, which MIDI note, how loud, and a bend in semitones.
struct Step {
    double start;
    double length;
    double midi;
    double gain = 1.0;
    double bend = 0.0;
};

void play(Buffer& out, const Instrument& instrument, std::initializer_list<Step> score)
{
    for (const Step& step : score) {
        const double freq = midiToHz(step.midi);
        addNote(out, {step.start, step.length, freq, freq * std::exp2(step.bend / 12.0), step.gain},
                instrument);
    }
}

// A small glockenspiel bar: inharmonic partials that die away at different speeds.
void addBell(Buffer& out, double at, double midi, double gain)
{
    const double freq = midiToHz(midi);
    addPing(out, at, freq, 0.35, gain);
    addPing(out, at, freq * 2.76, 0.12, 0.4 * gain);
    addPing(out, at, freq * 5.40, 0.05, 0.2 * gain);
}

// A rising run of bells, one every `spacing` seconds, over the given intervals from the root.
void addBellRun(Buffer& out, double at, double spacing, double root,
                std::initializer_list<double> intervals)
{
    double when = at;
    for (double interval : intervals) {
        addBell(out, when, root + interval, 0.3);
        when += spacing;
    }
}

void addCymbal(Buffer& out, double at, double gain, std::uint32_t seed)
{
    Noise noise(seed);
    mixInto(out, noiseBurst(noise, Biquad::highpass(6000.0, 0.7), 0.12), at, gain);
}

const Instrument kLead{{14, 1.0, false, 0.8}, {0.01, 0.06, 0.6, 0.05}, {}};
const Instrument kBass{{8, 1.4, false, 0.0}, {0.01, 0.12, 0.5, 0.06}, {}};
const Instrument kBrass{{18, 1.0, false, 1.5}, {0.03, 0.10, 0.75, 0.25}, {5.5, 0.10, 0.25}};
const Instrument kBuzzer{{40, 1.0, true, 0.0}, {0.008, 0.05, 0.9, 0.05}, {}};
const Timbre kTromboneTimbre{24, 0.9, false, 1.2};
const Instrument kTrombone{kTromboneTimbre, {0.07, 0.10, 0.8, 0.10}, {}};
const Instrument kSadTrombone{kTromboneTimbre, {0.07, 0.10, 0.8, 0.14}, {5.0, 0.35, 0.12}};

} // namespace

Buffer startJingle()
{
    Buffer out = silence(2.5);
    play(out, kLead, {{0.00, 0.10, 67}, {0.12, 0.10, 72}, {0.24, 0.10, 76}, {0.36, 0.20, 79},
                      {0.60, 0.10, 76}, {0.72, 0.30, 79}, {1.08, 0.10, 81}, {1.20, 0.10, 83},
                      {1.32, 0.85, 84}});
    play(out, kLead, {{1.32, 0.85, 76, 0.5}, {1.32, 0.85, 79, 0.5}, {1.32, 0.85, 72, 0.5}});
    play(out, kBass, {{0.00, 0.28, 48}, {0.36, 0.28, 43}, {0.72, 0.28, 48}, {1.08, 0.20, 43},
                      {1.32, 0.85, 36, 1.2}});
    addBellRun(out, 1.32, 0.08, 84, {0, 4, 7, 12});
    addCymbal(out, 1.32, 0.2, 0x5EED0001u);
    return out;
}

Buffer rightFanfare()
{
    Buffer out = silence(1.8);
    play(out, kBrass, {{0.00, 0.08, 74}, {0.10, 0.08, 74}, {0.20, 0.08, 74}, {0.30, 0.40, 81},
                       {0.80, 0.10, 79}, {0.95, 0.55, 81}});
    play(out, kBrass, {{0.30, 0.40, 74, 0.6}, {0.30, 0.40, 78, 0.6},
                       {0.95, 0.55, 74, 0.6}, {0.95, 0.55, 78, 0.6}, {0.95, 0.55, 86, 0.5},
                       {0.95, 0.55, 50, 0.8}});
    addBellRun(out, 0.95, 0.06, 86, {0, 4, 7, 12, 16});
    addCymbal(out, 0.95, 0.2, 0x5EED0002u);
    return out;
}

Buffer wrongBuzzer()
{
    // Two square-ish tones a semitone apart beat against each other: unmistakably wrong.
    Buffer out = silence(0.8);
    play(out, kBuzzer, {{0.0, 0.72, 50, 1.0, -0.4}, {0.0, 0.72, 51, 0.8, -0.4}});
    return out;
}

Buffer lostTrombone()
{
    // "Wah, wah, wah, waaah": three falling notes and a long one that wobbles and sinks.
    Buffer out = silence(1.3);
    play(out, kTrombone, {{0.00, 0.20, 62, 1.0, -0.3}, {0.27, 0.20, 61, 1.0, -0.3},
                          {0.54, 0.20, 60, 1.0, -0.3}});
    play(out, kSadTrombone, {{0.81, 0.36, 59, 1.1, -0.8}});
    return out;
}

} // namespace sounds
