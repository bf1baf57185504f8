/*
 * Implements the shared sound primitives: a seeded random generator, a table-driven sine, phase
 * oscillators with band-limited edges, envelopes, filters, a ping-pong delay, a reverb and unit
 * conversions. Oscillators, filters, the delay and the reverb keep state between calls, so each
 * call yields one sample and must be made once per output sample, in order. Delay lines are
 * circular buffers that are read before they are written, which makes each one's delay equal to
 * its length.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Advances a 64-bit linear congruential state, then mixes its high bits with an xorshift and a
// rotation chosen by the top five bits.
uint32_t Rng::next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    uint32_t xorshifted = static_cast<uint32_t>(((state_ >> 18u) ^ state_) >> 27u);
    uint32_t rot = static_cast<uint32_t>(state_ >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

double Rng::uniform() { return next() / 4294967296.0; }

double Rng::between(double lo, double hi) { return lo + (hi - lo) * uniform(); }

// The correction is non-zero only within one increment of the jump: -1 at t = 0, approaching +1
// just before t = 1, and 0 whenever dt is not positive.
double polyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

void Oscillator::advance() {
    phase_ += increment_;
    if (phase_ >= 1.0) phase_ -= std::floor(phase_);
}

double fastSine(double cycles) {
    // Interpolated table: exact to about 1e-6, several times faster than std::sin.
    static const std::vector<double> table = [] {
        std::vector<double> t(SINE_TABLE_SIZE + 1);
        for (int i = 0; i <= SINE_TABLE_SIZE; ++i) t[i] = std::sin(2.0 * PI * i / SINE_TABLE_SIZE);
        return t;
    }();
    // The table has one extra entry so index + 1 is always valid, and index is capped for when
    // rounding pushes pos up to the size; e.g. cycles 0.25 gives pos 1024, frac 0 and table[1024]
    // = 1.
    double pos = (cycles - std::floor(cycles)) * SINE_TABLE_SIZE;
    int index = static_cast<int>(pos);
    if (index >= SINE_TABLE_SIZE) index = SINE_TABLE_SIZE - 1;
    double frac = pos - index;
    return table[index] + (table[index + 1] - table[index]) * frac;
}

double Oscillator::sine() {
    double v = fastSine(phase_);
    advance();
    return v;
}

double Oscillator::saw() {
    double v = 2.0 * phase_ - 1.0 - polyBlep(phase_, increment_);
    advance();
    return v;
}

double Oscillator::square() {
    double v = phase_ < 0.5 ? 1.0 : -1.0;
    // The rising jump at phase 0 is corrected here, and the falling jump at 0.5 by evaluating the
    // correction half a cycle later.
    v += polyBlep(phase_, increment_);
    double shifted = phase_ + 0.5;
    if (shifted >= 1.0) shifted -= 1.0;
    v -= polyBlep(shifted, increment_);
    advance();
    return v;
}

double Oscillator::triangle() {
    // Harmonics fall with the square of their number, so the plain shape barely aliases.
    double v = 4.0 * std::fabs(phase_ - 0.5) - 1.0;
    advance();
    return v;
}

// While the gate is open the level rises linearly to 1, falls linearly to sustain and then holds;
// afterwards the level reached at the gate falls along a squared curve. With the defaults and gate
// 0.1, held gives 0.865, and at t = 0.25 the fall is 0.5, giving 0.216.
double Adsr::level(double t, double gate) const {
    auto held = [this](double time) {
        if (time < attack) return time / attack;
        double d = time - attack;
        if (d < decay) return 1.0 - (1.0 - sustain) * (d / decay);
        return sustain;
    };
    if (t < 0.0) return 0.0;
    if (t < gate) return held(t);
    double r = t - gate;
    if (r >= release) return 0.0;
    double fall = 1.0 - r / release;
    return held(gate) * fall * fall;
}

double strikeEnvelope(double t, double attack, double decaySeconds) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decaySeconds);
}

void Svf::set(double cutoffHz, double resonance) {
    // Cutoff is held to 20..7350 Hz, so f_ never exceeds 2 sin(pi/6) = 1; resonance below 0.5
    // counts as 0.5, capping q_ at 2.
    double c = std::clamp(cutoffHz, 20.0, SAMPLE_RATE / 6.0);
    f_ = 2.0 * std::sin(PI * c / SAMPLE_RATE);
    q_ = 1.0 / std::max(0.5, resonance);
}

double Svf::lowpass(double in) {
    // low uses the previous band, high the new low, and band the new high; bandpass() and
    // highpass() return what the last lowpass call left.
    low_ += f_ * band_;
    high_ = in - low_ - q_ * band_;
    band_ += f_ * high_;
    return low_;
}

void OnePole::setCutoff(double hz) { a_ = 1.0 - std::exp(-2.0 * PI * hz / SAMPLE_RATE); }

StereoDelay::StereoDelay(double seconds, double feedback)
    : left_(std::max<size_t>(1, static_cast<size_t>(seconds * SAMPLE_RATE)), 0.0f),
      right_(left_.size(), 0.0f),
      feedback_(feedback) {
    toneLeft_.setCutoff(3500.0);
    toneRight_.setCutoff(3500.0);
}

void StereoDelay::process(float inLeft, float inRight, float& outLeft, float& outRight) {
    // Reading before writing gives a delay of exactly the buffer length, e.g. 0.25 s is 11025
    // samples.
    outLeft = left_[pos_];
    outRight = right_[pos_];
    // Ping-pong: each channel feeds the other, so echoes wander across the stereo field.
    left_[pos_] = static_cast<float>(toneLeft_.lowpass(inLeft + outRight * feedback_));
    right_[pos_] = static_cast<float>(toneRight_.lowpass(inRight + outLeft * feedback_));
    pos_ = (pos_ + 1) % left_.size();
}

float Reverb::Comb::process(float in, float feedback, float damp) {
    float out = buffer[pos];
    // store is a one-pole lowpass on the comb output, so a higher damp removes more treble on each
    // pass through the feedback.
    store = out * (1.0f - damp) + store * damp;
    buffer[pos] = in + store * feedback;
    pos = (pos + 1) % buffer.size();
    return out;
}

float Reverb::Allpass::process(float in) {
    float delayed = buffer[pos];
    float out = delayed - in;
    buffer[pos] = in + delayed * 0.5f;
    pos = (pos + 1) % buffer.size();
    return out;
}

// roomSize 0..1 maps feedback to 0.7..0.98 and damping maps to 0..0.4; the pre-delay is 882
// samples, 20 ms.
Reverb::Reverb(double roomSize, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(roomSize, 0.0, 1.0))),
      damp_(static_cast<float>(0.4 * std::clamp(damping, 0.0, 1.0))),
      preDelay_(static_cast<size_t>(0.02 * SAMPLE_RATE), 0.0f) {
    static const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allpassLengths[] = {556, 441, 341, 225};
    const int spread = 23;  // right channel slightly longer for width
    for (int len : combLengths) {
        combsLeft_.push_back(Comb{std::vector<float>(len, 0.0f)});
        combsRight_.push_back(Comb{std::vector<float>(len + spread, 0.0f)});
    }
    for (int len : allpassLengths) {
        allpassLeft_.push_back(Allpass{std::vector<float>(len, 0.0f)});
        allpassRight_.push_back(Allpass{std::vector<float>(len + spread, 0.0f)});
    }
}

void Reverb::process(float inLeft, float inRight, float& outLeft, float& outRight) {
    // Both inputs are summed to mono and scaled down before the pre-delay; the combs then run in
    // parallel, and their sums pass through the allpasses in series.
    float in = preDelay_[preDelayPos_];
    preDelay_[preDelayPos_] = (inLeft + inRight) * 0.015f;
    preDelayPos_ = (preDelayPos_ + 1) % preDelay_.size();
    float l = 0.0f, r = 0.0f;
    for (auto& c : combsLeft_) l += c.process(in, feedback_, damp_);
    for (auto& c : combsRight_) r += c.process(in, feedback_, damp_);
    for (auto& a : allpassLeft_) l = a.process(l);
    for (auto& a : allpassRight_) r = a.process(r);
    outLeft = l;
    outRight = r;
}

double endFade(double t, double length, double fadeSeconds) {
    return std::clamp((length - t) / fadeSeconds, 0.0, 1.0);
}

std::vector<float> silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(std::max(0.0, seconds) * SAMPLE_RATE) + 1, 0.0f);
}

double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace synth
