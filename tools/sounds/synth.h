// Building blocks of the sound synthesiser: sample buffers, tones, noise and filters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sounds {

inline constexpr int kRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

// Mono samples at kRate, nominally within [-1, 1] but normalised only at the end.
using Buffer = std::vector<double>;

std::size_t toSamples(double seconds);
double midiToHz(double note);
Buffer silence(double seconds);
// Adds src into dst starting at atSeconds; whatever runs past the end of dst is dropped,
// so a cue's length is fixed by the silence it starts from.
void mixInto(Buffer& dst, const Buffer& src, double atSeconds, double gain = 1.0);

// Attack and decay in seconds, sustain as a level; the release starts at the note's end.
struct Envelope {
    double attack = 0.01;
    double decay = 0.05;
    double sustain = 0.8;
    double release = 0.05;
};
double envelopeAt(const Envelope& env, double t, double length);

// Harmonic k (1-based) sounds with k^-rolloff; brightness > 0 keeps the upper harmonics
// back until the envelope has risen to its sustain level and takes them away again as it
// falls, which gives brass its "wah".
struct Timbre {
    int harmonics = 12;
    double rolloff = 1.0;
    bool oddOnly = false;
    double brightness = 0.0;
};

struct Vibrato {
    double rate = 0.0;      // Hz
    double depth = 0.0;     // semitones
    double delay = 0.0;     // seconds before it fades in
};

// One tone: starts at freq and glides (in pitch) to endFreq by the end of the note.
struct Note {
    double start = 0.0;
    double length = 0.1;    // seconds before the release
    double freq = 440.0;
    double endFreq = 0.0;   // 0 keeps freq
    double gain = 1.0;
};

struct Instrument {
    Timbre timbre;
    Envelope envelope;
    Vibrato vibrato;
};

void addNote(Buffer& out, const Note& note, const Instrument& instrument);

// A decaying sine, the body of ticks, thumps and bells.
void addPing(Buffer& out, double atSeconds, double freq, double decaySeconds, double gain);

// Deterministic white noise in [-1, 1) from a fixed seed (xorshift32).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
    double next();
    double uniform(double lo, double hi);
private:
    std::uint32_t state_;
};

// Second-order filter in the well-known "audio EQ cookbook" form.
class Biquad {
public:
    static Biquad bandpass(double freq, double q);
    static Biquad lowpass(double freq, double q);
    static Biquad highpass(double freq, double q);
    double process(double x);
private:
    Biquad(double b0, double b1, double b2, double a1, double a2);
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void applyFilter(Buffer& buffer, Biquad filter);

// Filtered noise with a one-millisecond attack and an exponential decay.
Buffer noiseBurst(Noise& noise, Biquad filter, double decaySeconds);

} // namespace sounds
