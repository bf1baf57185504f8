// Drums, clicks and weather: voices built mostly from noise.
#include <algorithm>
#include <cmath>

#include "dsp.h"
#include "instruments.h"

namespace synth {

namespace {

// Band-passed noise with an exponential decay: the body of shakers and snares.
std::vector<float> noiseBurst(const NoteSpec& spec, double centreHz, double resonance, double attack,
                              double decay) {
    // Lasts the attack plus seven decay times, after which exp(-7) is below 0.1%.
    double length = attack + decay * 7.0;
    auto out = silence(length);
    Rng rng(spec.seed);
    Svf filter;
    // Tone scales the centre by 0.8 to 1.2: the snare's 2200 Hz becomes 1760 to 2640 Hz.
    filter.set(centreHz * (0.8 + 0.4 * spec.tone), resonance);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        filter.lowpass(rng.bipolar());
        out[i] = static_cast<float>(filter.bandpass() * strikeEnvelope(t, attack, decay) * endFade(t, length, 0.005));
    }
    return out;
}

}  // namespace

std::vector<float> renderKick(const NoteSpec& spec) {
    double length = 0.45;
    auto out = silence(length);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // Pitch falls from 118 Hz toward 48 Hz with a 35 ms time constant; accumulating phase
        // keeps the sweep free of jumps.
        double hz = 48.0 + 70.0 * std::exp(-t / 0.035);
        phase += hz / SAMPLE_RATE;
        double body = fastSine(phase) * strikeEnvelope(t, 0.002, 0.16);
        // A click at 3.1 times the body phase, scaled by tone and gone within a few tens of
        // milliseconds.
        double knock = fastSine(phase * 3.1) * 0.15 * spec.tone * std::exp(-t / 0.01);
        out[i] = static_cast<float>((body + knock) * endFade(t, length, 0.005));
    }
    return out;
}

std::vector<float> renderSnare(const NoteSpec& spec) {
    auto out = noiseBurst(spec, 2200.0, 0.8, 0.001, 0.07);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // The snare's body starts near 215 Hz and settles to 185 Hz under the noise.
        phase += (185.0 + 30.0 * std::exp(-t / 0.02)) / SAMPLE_RATE;
        out[i] = out[i] * 1.3f + static_cast<float>(0.45 * fastSine(phase) * std::exp(-t / 0.045));
    }
    return out;
}

std::vector<float> renderRim(const NoteSpec& spec) {
    double length = 0.08;
    auto out = silence(length);
    Rng rng(spec.seed);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // Fixed pitches, so hz × t serves as the phase here without an accumulator.
        double v = 0.6 * fastSine(1650.0 * t) + 0.4 * fastSine(820.0 * t) + 0.2 * rng.bipolar();
        out[i] = static_cast<float>(v * strikeEnvelope(t, 0.0005, 0.012) * endFade(t, length, 0.005));
    }
    return out;
}

namespace {

// Hats are a soft hiss between two gentle slopes: bright enough to tick, never to sizzle.
std::vector<float> hiss(const NoteSpec& spec, double decay) {
    double length = decay * 7.0;
    auto out = silence(length);
    Rng rng(spec.seed);
    OnePole low, high;
    // A high-pass at 5 to 7 kHz followed by a low-pass at 10 to 13 kHz leaves a band of hiss whose
    // edges rise with tone.
    low.setCutoff(5000.0 + 2000.0 * spec.tone);
    high.setCutoff(10000.0 + 3000.0 * spec.tone);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double v = high.lowpass(low.highpass(rng.bipolar()));
        out[i] = static_cast<float>(v * 0.7 * strikeEnvelope(t, 0.001, decay) * endFade(t, length, 0.005));
    }
    return out;
}

}  // namespace

// The two hats differ only in decay: 0.028 s gives a 0.196 s sound, 0.15 s gives 1.05 s.
std::vector<float> renderHat(const NoteSpec& spec) { return hiss(spec, 0.028); }

std::vector<float> renderOpenHat(const NoteSpec& spec) { return hiss(spec, 0.15); }

std::vector<float> renderShaker(const NoteSpec& spec) {
    return noiseBurst(spec, 5500.0, 1.2, 0.018, 0.045);
}

std::vector<float> renderTom(const NoteSpec& spec) {
    double length = 0.6;
    auto out = silence(length);
    double base = midiToHz(spec.midi);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // The tom starts 40% sharp of its note and falls to it within tens of milliseconds.
        phase += base * (1.0 + 0.4 * std::exp(-t / 0.03)) / SAMPLE_RATE;
        out[i] = static_cast<float>(fastSine(phase) * strikeEnvelope(t, 0.002, 0.15) * endFade(t, length, 0.005));
    }
    return out;
}

std::vector<float> renderTick(const NoteSpec& spec) {
    // A small wooden tap: a damped pair of modes with a breath of noise on the edge.
    double length = 0.06;
    auto out = silence(length);
    Rng rng(spec.seed);
    double hz = midiToHz(spec.midi);
    OnePole soften;
    soften.setCutoff(6000.0);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // Two modes at hz and 2.7 × hz decaying over 12 ms and 5 ms, plus a 2 ms noise burst
        // softened above 6 kHz; the attack ramps up over 0.8 ms.
        double v = fastSine(hz * t) * std::exp(-t / 0.012) + 0.5 * fastSine(hz * 2.7 * t) * std::exp(-t / 0.005);
        v += soften.lowpass(rng.bipolar()) * 0.3 * std::exp(-t / 0.002);
        out[i] = static_cast<float>(v * std::min(1.0, t / 0.0008) * endFade(t, length, 0.005));
    }
    return out;
}

std::vector<float> renderThunder(const NoteSpec& spec) {
    // Brown noise through a wandering low-pass: a crack, then rolls of rumble that die away.
    double length = std::max(1.0, spec.gate);
    auto out = silence(length);
    Rng rng(spec.seed);
    struct Roll { double at, level, decay; };
    // The two random rolls are drawn in order before the sample loop, so their times and levels
    // depend only on the seed.
    const Roll rolls[3] = {{0.0, 1.0, length * 0.25},
                           {rng.between(0.25, 0.7), rng.between(0.5, 0.8), length * 0.2},
                           {rng.between(0.9, 1.6), rng.between(0.3, 0.5), length * 0.25}};
    Svf rumble, crack;
    double brown = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double white = rng.bipolar();
        // Leaky integration of white noise, clamped to ±1, gives the brown noise of the rumble.
        brown = std::clamp(brown * 0.995 + white * 0.06, -1.0, 1.0);
        double swell = 0.0;
        for (const auto& r : rolls) swell += r.level * strikeEnvelope(t - r.at, 0.06, r.decay);
        // Filter settings are refreshed every 64 samples; the rumble cutoff follows the roll swell
        // and an early boost, and the crack's cutoff falls from 2750 Hz toward 250 Hz.
        if (i % 64 == 0) {
            rumble.set(80.0 + 120.0 * swell + 300.0 * std::exp(-t / 0.5) + 60.0 * spec.tone, 0.7);
            crack.set(2500.0 * std::exp(-t / 0.1) + 250.0, 0.6);
        }
        double body = rumble.lowpass(brown) * 3.0 * swell;
        double snap = crack.lowpass(white) * 0.5 * strikeEnvelope(t, 0.006, 0.08);
        // A squared fade over the last 40%: for a 2 s note it begins at 1.2 s.
        double fade = std::min(1.0, (length - t) / (length * 0.4));
        out[i] = static_cast<float>((body + snap) * fade * fade);
    }
    return out;
}

std::vector<float> renderWhoosh(const NoteSpec& spec) {
    // Air rising through a band-pass: used under the magic effects.
    double length = spec.gate;
    auto out = silence(length);
    Rng rng(spec.seed);
    Svf filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double x = t / length;
        // The centre rises eightfold over the note, from 600 Hz to 4800 Hz at tone 0.5, refreshed
        // every 32 samples.
        if (i % 32 == 0) filter.set(600.0 * std::pow(8.0, x) * (0.7 + 0.6 * spec.tone), 2.5);
        filter.lowpass(rng.bipolar());
        // Squared half-sine: silent at both ends, loudest midway.
        double env = std::sin(PI * x);
        out[i] = static_cast<float>(filter.bandpass() * env * env * 0.6);
    }
    return out;
}

}  // namespace synth
