/*
 * Renders single notes of each named instrument into mono float buffers at SAMPLE_RATE, starting
 * at the note's onset. Struck and plucked voices sum decaying sine partials through renderPartials
 * and ring on until a damper closes after the gate. Sustained voices run oscillators through
 * filters under an Adsr and are sized by that envelope's length. Randomness comes only from an Rng
 * seeded with spec.seed, so the same NoteSpec gives the same samples, and most filter and vibrato
 * changes are made every 32 samples rather than every sample.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"

namespace synth {

namespace {

// High notes of struck and plucked instruments die away sooner than low ones.
double pitchDecayScale(double midi) { return std::pow(0.5, (midi - 60.0) / 24.0); }

// Fades the tail out after the key is let go; struck sounds ring on until then.
double damper(double t, double gate, double releaseSeconds) {
    // Full level until the gate; after it, with a release of 0.35, the level 0.175 s later is 0.25
    // (r = 0.5), and it reaches 0 when the release ends.
    if (t <= gate) return 1.0;
    double r = (t - gate) / releaseSeconds;
    return r >= 1.0 ? 0.0 : (1.0 - r) * (1.0 - r);
}

// ratio scales the fundamental, amplitude is the starting level, and decaySeconds is the time the
// partial takes to fall to 1/e.
struct Partial {
    double ratio, amplitude, decaySeconds;
};

// Sum of exponentially decaying sine partials, each run by a rotating phasor.
std::vector<float> renderPartials(const NoteSpec& spec, const std::vector<Partial>& partials,
                                  double attackSeconds, double releaseSeconds, double ringSeconds) {
    double base = midiToHz(spec.midi);
    double length = std::min(spec.gate + releaseSeconds, ringSeconds);
    auto out = silence(length);
    std::vector<double> acc(out.size(), 0.0);
    for (const auto& p : partials) {
        double hz = base * p.ratio;
        if (hz > 16000.0) continue;
        double w = 2.0 * PI * hz / SAMPLE_RATE;
        // (c, s) is a unit phasor rotated by w each sample, so s follows the sine without calling
        // std::sin for every sample.
        double cw = std::cos(w), sw = std::sin(w);
        double c = 1.0, s = 0.0;
        double decayPerSample = std::exp(-1.0 / (p.decaySeconds * SAMPLE_RATE));
        double level = p.amplitude;
        for (size_t i = 0; i < acc.size(); ++i) {
            acc[i] += s * level;
            double nc = c * cw - s * sw;
            s = c * sw + s * cw;
            c = nc;
            level *= decayPerSample;
        }
    }
    size_t attack = static_cast<size_t>(attackSeconds * SAMPLE_RATE) + 1;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double env = i < attack ? static_cast<double>(i) / attack : 1.0;
        out[i] = static_cast<float>(acc[i] * env * damper(t, spec.gate, releaseSeconds) * endFade(t, length, 0.01));
    }
    return out;
}

double vibrato(double t, double rateHz, double depth, double delaySeconds) {
    if (t < delaySeconds) return 1.0;
    double fadeIn = std::min(1.0, (t - delaySeconds) / 0.4);
    return 1.0 + depth * fadeIn * fastSine(rateHz * t);
}

}  // namespace

std::vector<float> renderHarp(const NoteSpec& spec) {
    // Brightness rises with tone and velocity; each of the nine harmonics starts at bright^(h-1)/h
    // and decays faster the higher it is, the ninth five times faster than the first.
    double bright = 0.35 + 0.35 * spec.tone + 0.15 * spec.velocity;
    // At MIDI 60 ring is 2.2 s, and each two octaves up halves it, so 84 gives 1.1 s.
    double ring = 2.2 * pitchDecayScale(spec.midi);
    std::vector<Partial> partials;
    for (int h = 1; h <= 9; ++h)
        partials.push_back({double(h), std::pow(bright, h - 1) / h, ring / (1.0 + 0.5 * (h - 1))});
    return renderPartials(spec, partials, 0.003, 0.35, ring * 5.0);
}

std::vector<float> renderCelesta(const NoteSpec& spec) {
    double ring = 1.4 * pitchDecayScale(spec.midi);
    return renderPartials(spec,
                          {{1.0, 1.0, ring}, {2.0, 0.25 * spec.tone, ring * 0.3},
                           {3.0, 0.12, ring * 0.15}, {4.2, 0.08 * spec.velocity, ring * 0.08}},
                          0.001, 0.6, ring * 5.0);
}

// One partial sits an octave below the fundamental and several at inharmonic ratios with levels
// that follow tone; the 2.5 s release lets the tail ring well past the gate.
std::vector<float> renderBell(const NoteSpec& spec) {
    double ring = 2.8 * pitchDecayScale(spec.midi);
    return renderPartials(spec,
                          {{0.5, 0.2, ring * 1.2}, {1.0, 1.0, ring}, {2.0, 0.45, ring * 0.6},
                           {2.76, 0.3 * (0.5 + spec.tone), ring * 0.4}, {5.4, 0.14 * spec.tone, ring * 0.2},
                           {8.93, 0.06 * spec.tone, ring * 0.1}},
                          0.002, 2.5, ring * 4.0);
}

std::vector<float> renderMarimba(const NoteSpec& spec) {
    double ring = 0.55 * pitchDecayScale(spec.midi);
    auto out = renderPartials(spec,
                              {{1.0, 1.0, ring}, {3.93, 0.22 + 0.2 * spec.tone, 0.07},
                               {9.2, 0.06 * spec.velocity, 0.025}},
                              0.002, 0.25, ring * 5.0);
    // Adds 130 samples, about 3 ms, of seeded noise that fades linearly on top of the partials.
    Rng rng(spec.seed);  // soft mallet knock
    for (size_t i = 0; i < std::min<size_t>(out.size(), 130); ++i)
        out[i] += static_cast<float>(rng.bipolar() * 0.04 * spec.velocity * (1.0 - i / 130.0));
    return out;
}

std::vector<float> renderKalimba(const NoteSpec& spec) {
    double ring = 1.1 * pitchDecayScale(spec.midi);
    return renderPartials(spec,
                          {{1.0, 1.0, ring}, {5.92, 0.22 * (0.5 + spec.tone), 0.05},
                           {2.0, 0.05, ring * 0.5}},
                          0.002, 0.4, ring * 5.0);
}

std::vector<float> renderEpiano(const NoteSpec& spec) {
    double hz = midiToHz(spec.midi);
    double ring = 2.2 * pitchDecayScale(spec.midi);
    double release = 0.25;
    auto out = silence(std::min(spec.gate + release, ring * 5.0));
    // The actual buffer length in seconds, which endFade needs in order to reach zero at the last
    // sample.
    double length = static_cast<double>(out.size()) / SAMPLE_RATE;
    double carrier = 0.0, modulator = 0.0, tine = 0.0;
    double inc = hz / SAMPLE_RATE;
    double index0 = 0.4 + 1.1 * spec.velocity * (0.4 + spec.tone);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // Two-operator FM: the modulator's output shifts the carrier's phase. The index decays
        // from index0 with a 0.35 s time constant toward 0.12, and dividing by 2 pi turns it from
        // radians into the cycles fastSine takes.
        double index = index0 * std::exp(-t / 0.35) + 0.12;
        double mod = fastSine(modulator) * index / (2.0 * PI);
        // A component at seven times the pitch that dies away within roughly 40 ms.
        double bark = fastSine(tine) * 0.08 * spec.velocity * std::exp(-t / 0.04);
        double v = fastSine(carrier + mod) + bark;
        // Mostly a long decay, with 15% of the level on a decay five times faster, which makes the
        // start stronger.
        double env = strikeEnvelope(t, 0.002, ring) * 0.85 + 0.15 * strikeEnvelope(t, 0.002, ring * 0.2);
        out[i] = static_cast<float>(v * env * damper(t, spec.gate, release) * endFade(t, length, 0.01));
        carrier += inc;
        modulator += inc;
        tine += inc * 7.0;
    }
    return out;
}

std::vector<float> renderPad(const NoteSpec& spec) {
    double hz = midiToHz(spec.midi);
    Adsr env{0.9, 1.2, 0.8, 1.6};
    auto out = silence(env.length(spec.gate));
    Rng rng(spec.seed);
    Oscillator saws[3], sub;
    // Three saws spread over ±0.08 semitones with random starting phases, plus a sine an octave
    // below.
    const double detune[3] = {-0.08, 0.0, 0.08};  // semitones
    for (int k = 0; k < 3; ++k) {
        saws[k].setFrequency(midiToHz(spec.midi + detune[k]));
        saws[k].setPhase(rng.uniform());
    }
    sub.setFrequency(hz * 0.5);
    Svf filter;
    double lfoPhase = rng.uniform();
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double lfo = fastSine(lfoPhase + 0.25 * t);
        // The cutoff follows pitch and tone and is swung ±15% by a 0.25 Hz LFO with a random
        // starting phase.
        if (i % 32 == 0) filter.set((hz * 1.5 + 500.0 + 1500.0 * spec.tone) * (1.0 + 0.15 * lfo), 0.8);
        double v = (saws[0].saw() + saws[1].saw() + saws[2].saw()) * 0.33 + 0.35 * sub.sine();
        out[i] = static_cast<float>(filter.lowpass(v) * env.level(t, spec.gate) * 0.7);
    }
    return out;
}

std::vector<float> renderStrings(const NoteSpec& spec) {
    double hz = midiToHz(spec.midi);
    Adsr env{0.35, 0.5, 0.85, 0.7};
    auto out = silence(env.length(spec.gate));
    Rng rng(spec.seed);
    // Fixed detunings in semitones; the saw frequencies are set inside the loop every 32 samples
    // so that they carry the vibrato.
    const double detune[5] = {-0.12, -0.05, 0.0, 0.05, 0.12};
    Oscillator saws[5];
    for (int k = 0; k < 5; ++k) saws[k].setPhase(rng.uniform());
    Svf filter;
    filter.set(hz * 3.0 + 500.0 + 1400.0 * spec.tone, 0.7);
    double vibratoPhase = rng.uniform();
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        if (i % 32 == 0) {
            // vibratoPhase shifts both the vibrato's time and its onset delay, so notes with
            // different seeds waver differently.
            double vib = vibrato(t + vibratoPhase, 5.2, 0.003, 0.4 + vibratoPhase);
            for (int k = 0; k < 5; ++k) saws[k].setFrequency(midiToHz(spec.midi + detune[k]) * vib);
        }
        double v = 0.0;
        for (auto& s : saws) v += s.saw();
        out[i] = static_cast<float>(filter.lowpass(v * 0.22) * env.level(t, spec.gate));
    }
    return out;
}

std::vector<float> renderFlute(const NoteSpec& spec) {
    double hz = midiToHz(spec.midi);
    Adsr env{0.07, 0.15, 0.85, 0.18};
    auto out = silence(env.length(spec.gate));
    Rng rng(spec.seed);
    Svf breath;
    // Resonance 2 gives q_ 0.5, a narrower noise band around twice the pitch than the default.
    breath.set(hz * 2.0, 2.0);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double v = fastSine(phase) + 0.22 * fastSine(2.0 * phase) + 0.08 * (0.5 + spec.tone) * fastSine(3.0 * phase) +
                   0.03 * spec.tone * fastSine(4.0 * phase);
        // Called only to step the filter; its bandpass output is read two lines below.
        breath.lowpass(rng.bipolar());
        // Breath noise starts at 0.2 and settles to 0.05 with a 50 ms time constant.
        double chiff = 0.05 + 0.15 * std::exp(-t / 0.05);
        v += breath.bandpass() * chiff;
        out[i] = static_cast<float>(v * env.level(t, spec.gate) * 0.8);
        phase += hz * vibrato(t, 5.0, 0.004, 0.35) / SAMPLE_RATE;
    }
    return out;
}

std::vector<float> renderReed(const NoteSpec& spec) {
    double hz = midiToHz(spec.midi);
    Adsr env{0.05, 0.12, 0.85, 0.14};
    auto out = silence(env.length(spec.gate));
    Oscillator osc;
    Svf filter;
    // The cutoff runs from two to four and a half times the pitch as tone goes from 0 to 1.
    filter.set(hz * (2.0 + 2.5 * spec.tone), 0.7);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        if (i % 32 == 0) osc.setFrequency(hz * vibrato(t, 4.6, 0.003, 0.4));
        double v = filter.lowpass(osc.square() * 0.6 + 0.4 * osc.triangle());
        out[i] = static_cast<float>(v * env.level(t, spec.gate) * 0.9);
    }
    return out;
}

std::vector<float> renderOrgan(const NoteSpec& spec) {
    double hz = midiToHz(spec.midi);
    Adsr env{0.02, 0.08, 0.9, 0.15};
    auto out = silence(env.length(spec.gate));
    // Each row is a harmonic number and its weight; the upper two weights follow tone.
    const double drawbars[4][2] = {{1.0, 0.8}, {2.0, 0.45}, {3.0, 0.18 * (0.5 + spec.tone)}, {4.0, 0.12 * spec.tone}};
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        double v = 0.0;
        for (const auto& d : drawbars) v += d[1] * fastSine(phase * d[0]);
        double tremolo = 1.0 + 0.06 * fastSine(5.5 * t);
        out[i] = static_cast<float>(v * tremolo * env.level(t, spec.gate) * 0.55);
        phase += hz / SAMPLE_RATE;
    }
    return out;
}

std::vector<float> renderBass(const NoteSpec& spec) {
    double hz = midiToHz(spec.midi);
    double release = 0.09;
    auto out = silence(spec.gate + release);
    Oscillator body, edge;
    body.setFrequency(hz);
    edge.setFrequency(hz);
    Svf filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // The edge cutoff starts at (4.5 + 4 tone) times the pitch and falls toward 1.5 times it
        // with a 0.12 s time constant.
        if (i % 32 == 0) filter.set(hz * (1.5 + (3.0 + 4.0 * spec.tone) * std::exp(-t / 0.12)), 0.9);
        double v = 0.8 * body.sine() + 0.45 * filter.lowpass(edge.saw());
        // A 6 ms linear attack, then a level that settles from 1 toward 0.6.
        double env = (0.6 + 0.4 * std::exp(-t / 0.35)) * std::min(1.0, t / 0.006);
        out[i] = static_cast<float>(v * env * damper(t, spec.gate, release));
    }
    return out;
}

std::vector<float> renderSubBass(const NoteSpec& spec) {
    double hz = midiToHz(spec.midi);
    Adsr env{0.015, 0.3, 0.8, 0.12};
    auto out = silence(env.length(spec.gate));
    Oscillator osc;
    osc.setFrequency(hz);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // The second and third harmonics use their own phase, advanced by the same increment as
        // osc so they stay in step with it.
        double v = osc.sine() + 0.18 * fastSine(2.0 * phase) + 0.1 * spec.tone * fastSine(3.0 * phase);
        phase += hz / SAMPLE_RATE;
        out[i] = static_cast<float>(v * env.level(t, spec.gate) * 0.9);
    }
    return out;
}

std::vector<float> renderGlide(const NoteSpec& spec) {
    // A shimmering cluster that climbs an octave while it sounds: the "magic" sweep.
    double length = spec.gate + 0.3;
    auto out = silence(length);
    Rng rng(spec.seed);
    // Voice offsets in semitones above the note; each voice starts at a random phase.
    const double voices[4] = {0.0, 7.02, 12.0, 19.02};
    double phases[4];
    for (double& p : phases) p = rng.uniform();
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // All voices climb 12 semitones linearly over the note's whole length.
        double rise = 12.0 * std::min(1.0, t / length);
        double v = 0.0;
        for (int k = 0; k < 4; ++k) {
            // Voice k starts at 1/(k+1) and is swung ±30% at 7 Hz, each voice a quarter cycle
            // after the last.
            double amp = 1.0 / (1.0 + k) * (1.0 + 0.3 * fastSine(7.0 * t + 0.25 * k));
            v += amp * fastSine(phases[k]);
            phases[k] += midiToHz(spec.midi + voices[k] + rise) / SAMPLE_RATE;
        }
        // The squared half-sine rises from zero and returns to zero at the end of the length, so
        // the sweep starts and stops without a jump.
        double env = std::sin(PI * std::min(1.0, t / length));
        out[i] = static_cast<float>(v * env * env * 0.45);
    }
    return out;
}

}  // namespace synth
