/*
 * Turns a score into a mastered stereo buffer. renderScore sizes three parallel buses, one dry and
 * two effect sends, and playNotes renders each arranged event through its instrument and pans it
 * into them. addEffects then runs the delay and reverb sample by sample, sums their returns into
 * the dry bus and strips DC. A looping score has its overhang folded onto its start, while an
 * effect is trimmed after its last audible sample, and normalise finally sets the level using
 * measure.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>

#include "arranger.h"
#include "dsp.h"
#include "instruments.h"

namespace synth {

namespace {

constexpr double REVERB_RETURN = 0.9;
constexpr double DELAY_RETURN = 0.8;
constexpr double DC_CUTOFF_HZ = 20.0;
// 1e-3 is -60 dB relative to the peak.
constexpr double EFFECT_FLOOR = 1e-3;  // -60 dB below the peak counts as silence

// All three buses share one frame count, so addEffects can index them in step.
struct Buses {
    explicit Buses(size_t frames)
        : dry{std::vector<float>(frames), std::vector<float>(frames)},
          reverb{std::vector<float>(frames), std::vector<float>(frames)},
          delay{std::vector<float>(frames), std::vector<float>(frames)} {}
    StereoBuffer dry, reverb, delay;
};

// Constant-power pan: pan 0 gives cos = sin = √½, which the √2 lifts to unity on both sides, while
// pan -1 puts √2 on the left and nothing on the right. Samples past the bus end are dropped, and a
// start past the end writes nothing.
void addPanned(StereoBuffer& bus, const std::vector<float>& mono, size_t at, double gain, double pan) {
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * PI / 4.0;
    float gl = static_cast<float>(gain * std::cos(angle) * std::sqrt(2.0));
    float gr = static_cast<float>(gain * std::sin(angle) * std::sqrt(2.0));
    size_t n = std::min(mono.size(), bus.frames() > at ? bus.frames() - at : 0);
    for (size_t i = 0; i < n; ++i) {
        bus.left[at + i] += mono[i] * gl;
        bus.right[at + i] += mono[i] * gr;
    }
}

void playNotes(const Score& score, Buses& buses) {
    auto events = arrange(score);
    uint64_t index = 0;
    for (const auto& e : events) {
        const VoiceDef& voice = score.voices[e.voice];
        NoteSpec spec;
        spec.midi = e.midi;
        spec.gate = e.gate;
        spec.velocity = e.velocity;
        spec.tone = voice.tone;
        // Each event gets its own seed from the score seed and its running index, so notes differ
        // yet a rerender is identical.
        spec.seed = score.seed * 1000003ULL + (++index);
        auto mono = findInstrument(e.instrument)(spec);
        size_t at = static_cast<size_t>(std::llround(e.start * SAMPLE_RATE));
        // The velocity curve is steeper than linear: velocity 0.5 gives a gain factor of about
        // 0.38.
        double gain = voice.gain * std::pow(e.velocity, 1.4);
        addPanned(buses.dry, mono, at, gain, voice.pan);
        if (voice.reverb > 0) addPanned(buses.reverb, mono, at, gain * voice.reverb, voice.pan);
        if (voice.delay > 0) addPanned(buses.delay, mono, at, gain * voice.delay, voice.pan);
    }
}

void addEffects(const Score& score, Buses& buses) {
    // Delay time is given in beats and turned into seconds with the score's tempo.
    StereoDelay delay(score.delayBeats * score.secondsPerBeat(), score.delayFeedback);
    Reverb reverb(score.reverbSize, score.reverbDamp);
    OnePole dcLeft, dcRight;
    dcLeft.setCutoff(DC_CUTOFF_HZ);
    dcRight.setCutoff(DC_CUTOFF_HZ);
    StereoBuffer& out = buses.dry;
    // Order within each frame matters: the delay output of this frame is fed into the reverb in
    // the same frame, and DC is removed last, after all three have been summed.
    for (size_t i = 0; i < out.frames(); ++i) {
        float dl, dr, rl, rr;
        delay.process(buses.delay.left[i], buses.delay.right[i], dl, dr);
        // Echoes go into the room as well, so they sit in the same space as the notes.
        reverb.process(buses.reverb.left[i] + dl * 0.5f, buses.reverb.right[i] + dr * 0.5f, rl, rr);
        double l = out.left[i] + DELAY_RETURN * dl + REVERB_RETURN * rl;
        double r = out.right[i] + DELAY_RETURN * dr + REVERB_RETURN * rr;
        out.left[i] = static_cast<float>(dcLeft.highpass(l));
        out.right[i] = static_cast<float>(dcRight.highpass(r));
    }
}

// Everything past the loop point sounds again from the start: a circular mix.
void foldLoop(StereoBuffer& buffer, size_t loopFrames) {
    // With loopFrames 100 and 130 frames, frames 100..129 add onto 0..29; tails longer than a loop
    // wrap several times.
    for (size_t i = loopFrames; i < buffer.frames(); ++i) {
        buffer.left[i % loopFrames] += buffer.left[i];
        buffer.right[i % loopFrames] += buffer.right[i];
    }
    buffer.left.resize(loopFrames);
    buffer.right.resize(loopFrames);
}

void trimSilence(StereoBuffer& buffer) {
    float peak = 0.0f;
    for (size_t i = 0; i < buffer.frames(); ++i) peak = std::max({peak, std::fabs(buffer.left[i]), std::fabs(buffer.right[i])});
    // Walks back from the end while both channels stay below peak × 1e-3. An all-zero buffer has
    // peak 0 and stays uncut.
    size_t end = buffer.frames();
    while (end > 1 && std::fabs(buffer.left[end - 1]) < peak * EFFECT_FLOOR &&
           std::fabs(buffer.right[end - 1]) < peak * EFFECT_FLOOR)
        --end;
    // Keeps a ramp of SAMPLE_RATE / 100 frames, 10 ms, past the last audible frame, capped by what
    // remains, and fades it linearly to zero.
    const size_t fade = std::min<size_t>(end, SAMPLE_RATE / 100);
    end = std::min(buffer.frames(), end + fade);
    buffer.left.resize(end);
    buffer.right.resize(end);
    for (size_t k = 0; k < fade; ++k) {
        float g = static_cast<float>(k) / fade;
        buffer.left[end - 1 - k] *= g;
        buffer.right[end - 1 - k] *= g;
    }
}

void normalise(const Score& score, StereoBuffer& buffer) {
    Levels levels = measure(buffer);
    // A target peak of -1 dB against a measured -7 dB gives +6 dB, about ×2.
    double peakGain = dbToGain(score.peakDb - levels.peakDb);
    double gain = peakGain;
    // Music is levelled by loudness, effects by their peak; neither may pass its peak ceiling.
    if (score.loop) gain = std::min(peakGain, dbToGain(score.rmsDb - levels.rmsDb));
    for (size_t i = 0; i < buffer.frames(); ++i) {
        buffer.left[i] = static_cast<float>(buffer.left[i] * gain);
        buffer.right[i] = static_cast<float>(buffer.right[i] * gain);
    }
}

}  // namespace

StereoBuffer renderScore(const Score& score) {
    // At least one frame, so foldLoop's modulo never divides by zero.
    size_t loopFrames = std::max<size_t>(1, static_cast<size_t>(std::llround(score.lengthSeconds() * SAMPLE_RATE)));
    // Adds the tail so decays and effect returns past the loop end are captured before folding or
    // trimming.
    Buses buses(loopFrames + static_cast<size_t>(score.tail * SAMPLE_RATE));
    playNotes(score, buses);
    addEffects(score, buses);
    StereoBuffer out = std::move(buses.dry);
    if (score.loop) foldLoop(out, loopFrames);
    else trimSilence(out);
    normalise(score, out);
    return out;
}

Levels measure(const StereoBuffer& buffer) {
    Levels levels;
    // An empty buffer returns the -120 dB defaults; otherwise both channels count as samples, and
    // the 1e-9 floor keeps log10 finite on silence.
    if (buffer.frames() == 0) return levels;
    double peak = 0.0, sumSquares = 0.0, sum = 0.0;
    for (size_t i = 0; i < buffer.frames(); ++i) {
        for (float v : {buffer.left[i], buffer.right[i]}) {
            peak = std::max(peak, static_cast<double>(std::fabs(v)));
            sumSquares += static_cast<double>(v) * v;
            sum += v;
        }
    }
    double n = 2.0 * buffer.frames();
    levels.peakDb = 20.0 * std::log10(std::max(peak, 1e-9));
    levels.rmsDb = 20.0 * std::log10(std::max(std::sqrt(sumSquares / n), 1e-9));
    levels.dcOffset = sum / n;
    return levels;
}

}  // namespace synth
