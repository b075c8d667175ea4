/*
 * Renders the synthesiser's building blocks into buffers of doubles at kRate. addNote builds an
 * additive tone sample by sample: noteFrequency gives the pitch (glide plus vibrato), and
 * envelopeAt gives the level, which also sets how far the upper harmonics open. The tone is
 * rendered into its own buffer of length plus release and then added at note.start through
 * mixInto. Noise and Biquad keep state between calls, so each draw from a shared Noise shifts
 * every later draw, and a Biquad passed by value filters with its own copy of the history.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {

// 0.45 × 22050 = 9922.5 Hz, the ceiling used by harmonicSum and addPing.
constexpr double kNyquistGuard = 0.45 * kRate;   // keep every harmonic safely below Nyquist

double vibratoSemitones(const Vibrato& vib, double t)
{
    // The sine starts at zero phase at vib.delay and its depth grows linearly over 0.15 s, so the
    // pitch never jumps; for kBrass (delay 0.25) at t = 0.325 the depth is half of its 0.10
    // semitones.
    if (vib.depth <= 0.0 || t < vib.delay)
        return 0.0;
    const double fadeIn = std::min(1.0, (t - vib.delay) / 0.15);
    return vib.depth * fadeIn * std::sin(2.0 * kPi * vib.rate * (t - vib.delay));
}

double noteFrequency(const Note& note, const Vibrato& vib, double t)
{
    const double target = note.endFreq > 0.0 ? note.endFreq : note.freq;
    const double progress = std::clamp(t / note.length, 0.0, 1.0);
    // The glide is exponential, so it moves evenly in pitch: a bend of -0.8 semitones stands at
    // -0.4 halfway through. Progress is clamped, so the release stays at the end pitch, and
    // endFreq 0 gives a ratio of 1.
    const double base = note.freq * std::pow(target / note.freq, progress);
    return base * std::exp2(vibratoSemitones(vib, t) / 12.0);
}

std::vector<double> harmonicWeights(const Timbre& timbre)
{
    // Harmonic k lands at index k - 1. With oddOnly the even ones stay 0, so 40 harmonics at
    // rolloff 1 give 1, 0, 1/3, 0, 1/5 and so on, as for kBuzzer.
    std::vector<double> weights(static_cast<std::size_t>(timbre.harmonics), 0.0);
    for (int k = 1; k <= timbre.harmonics; ++k) {
        if (!timbre.oddOnly || k % 2 == 1)
            weights[static_cast<std::size_t>(k - 1)] = std::pow(k, -timbre.rolloff);
    }
    return weights;
}

double smoothStep(double x)
{
    return x * x * (3.0 - 2.0 * x);
}

// One sample of the harmonic series; harmonic k is held back by opening^(k - 1).
double harmonicSum(const std::vector<double>& weights, double phase, double freq, double opening)
{
    double sum = 0.0;
    double upper = 1.0;
    for (std::size_t k = 1; k <= weights.size(); ++k) {
        // This is checked per sample because freq moves. At midi 84 (1046.5 Hz), harmonics 1 to 9
        // sound and the 10th, at 10465 Hz, ends the sum.
        if (static_cast<double>(k) * freq >= kNyquistGuard)
            break;
        sum += weights[k - 1] * upper * std::sin(static_cast<double>(k) * phase);
        upper *= opening;
    }
    return sum;
}

// Rises like x but bends smoothly into 1 instead of cutting off there.
double softLimit(double x)
{
    // The slope is zero at 1, so the opening stops growing without a kink; for example, 0.5 gives
    // 0.75.
    return x >= 1.0 ? 1.0 : x * (2.0 - x);
}

// The three filter shapes share the denominator; only the numerator differs.
struct Shape { double cosw, alpha, a0; };
Shape shapeFor(double freq, double q)
{
    const double w0 = 2.0 * kPi * freq / kRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    return {std::cos(w0), alpha, 1.0 + alpha};
}

} // namespace

std::size_t toSamples(double seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kRate));
}

double midiToHz(double note)
{
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}

Buffer silence(double seconds)
{
    return Buffer(toSamples(seconds), 0.0);
}

void mixInto(Buffer& dst, const Buffer& src, double atSeconds, double gain)
{
    const std::size_t offset = toSamples(atSeconds);
    for (std::size_t i = 0; i < src.size() && offset + i < dst.size(); ++i)
        dst[offset + i] += gain * src[i];
}

// Each segment of the envelope eases in and out, so the bright upper harmonics that
// follow it never see a sharp corner (which would be heard as a tick).
double envelopeAt(const Envelope& env, double t, double length)
{
    if (t < 0.0)
        return 0.0;
    if (t >= length) {
        if (env.release <= 0.0 || t >= length + env.release)
            return 0.0;
        // The release falls from the level actually reached at the note's end, even if the attack
        // or decay had not finished. kBrass (attack 0.03, decay 0.10, sustain 0.75) with length
        // 0.08 ends its decay halfway, at 0.875, and releases from there.
        const double held = envelopeAt(env, length - 1e-9, length);
        return held * (1.0 - smoothStep((t - length) / env.release));
    }
    // A zero attack or decay never satisfies its test, so that segment is skipped without dividing
    // by zero.
    if (t < env.attack)
        return smoothStep(t / env.attack);
    if (t < env.attack + env.decay)
        return 1.0 - (1.0 - env.sustain) * smoothStep((t - env.attack) / env.decay);
    return env.sustain;
}

void addNote(Buffer& out, const Note& note, const Instrument& instrument)
{
    const std::vector<double> weights = harmonicWeights(instrument.timbre);
    const double total = note.length + instrument.envelope.release;
    Buffer tone(toSamples(total), 0.0);
    // The floor keeps env / sustain finite when an envelope sustains at 0.
    const double sustain = std::max(instrument.envelope.sustain, 0.05);
    double phase = 0.0;
    for (std::size_t i = 0; i < tone.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double freq = noteFrequency(note, instrument.vibrato, t);
        const double env = envelopeAt(instrument.envelope, t, note.length);
        // Brightness 0 gives an opening of 1 at every level. For kBrass (brightness 1.5, sustain
        // 0.75), an envelope at 0.375 gives softLimit(0.5) = 0.75 and 0.75^1.5 ≈ 0.65; once env
        // reaches sustain, every harmonic plays in full.
        const double opening = std::pow(softLimit(env / sustain), instrument.timbre.brightness);
        tone[i] = env * harmonicSum(weights, phase, freq, opening);
        // The phase is accumulated from each sample's own frequency, so glides and vibrato never
        // jump in phase; wrapping keeps the sine arguments small.
        phase = std::fmod(phase + 2.0 * kPi * freq / kRate, 2.0 * kPi);
    }
    mixInto(out, tone, note.start, note.gain);
}

void addPing(Buffer& out, double atSeconds, double freq, double decaySeconds, double gain)
{
    if (freq >= kNyquistGuard)
        return;   // a partial above the band would only fold back as a false tone
    // The buffer spans six decay times, by which point the exponential has fallen to about 0.25 %:
    // a 0.35 s bell partial lasts 2.1 s.
    Buffer ping(toSamples(6.0 * decaySeconds), 0.0);
    const double attack = 0.001;
    for (std::size_t i = 0; i < ping.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / attack) * std::exp(-t / decaySeconds);
        ping[i] = env * std::sin(2.0 * kPi * freq * t);
    }
    mixInto(out, ping, atSeconds, gain);
}

double Noise::next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state to [-1, 1): 0 gives -1, and 2^32 - 1 gives just under 1.
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

double Noise::uniform(double lo, double hi)
{
    return lo + (hi - lo) * (next() + 1.0) / 2.0;
}

Biquad::Biquad(double b0, double b1, double b2, double a1, double a2)
    : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2)
{
}

Biquad Biquad::bandpass(double freq, double q)
{
    const Shape s = shapeFor(freq, q);
    return {s.alpha / s.a0, 0.0, -s.alpha / s.a0, -2.0 * s.cosw / s.a0, (1.0 - s.alpha) / s.a0};
}

Biquad Biquad::lowpass(double freq, double q)
{
    const Shape s = shapeFor(freq, q);
    const double b = (1.0 - s.cosw) / 2.0 / s.a0;
    return {b, 2.0 * b, b, -2.0 * s.cosw / s.a0, (1.0 - s.alpha) / s.a0};
}

Biquad Biquad::highpass(double freq, double q)
{
    const Shape s = shapeFor(freq, q);
    const double b = (1.0 + s.cosw) / 2.0 / s.a0;
    return {b, -2.0 * b, b, -2.0 * s.cosw / s.a0, (1.0 - s.alpha) / s.a0};
}

double Biquad::process(double x)
{
    // Direct form I: the last two inputs and outputs carry over between calls.
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void applyFilter(Buffer& buffer, Biquad filter)
{
    // The filter is a copy, so the caller's filter keeps its own state.
    for (double& sample : buffer)
        sample = filter.process(sample);
}

Buffer noiseBurst(Noise& noise, Biquad filter, double decaySeconds)
{
    const double attack = 0.001;
    // For example, a decay of 0.002 s gives 0.013 s, which is 287 samples.
    Buffer burst(toSamples(attack + 6.0 * decaySeconds), 0.0);
    for (std::size_t i = 0; i < burst.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = t < attack ? t / attack : std::exp(-(t - attack) / decaySeconds);
        // The noise is enveloped before filtering, so the filter's ringing is part of the burst.
        // Each sample takes one draw, which advances the shared Noise by burst.size().
        burst[i] = filter.process(noise.next() * env);
    }
    return burst;
}

} // namespace sounds
