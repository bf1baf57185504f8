#pragma once
// Small signal-processing building blocks shared by the instruments and the mixer.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int SAMPLE_RATE = 44100;
constexpr double PI = 3.14159265358979323846;

// Deterministic generator: the same seed gives the same sounds on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    uint32_t next();
    double uniform();                  // [0, 1)
    double between(double lo, double hi);
    double bipolar() { return uniform() * 2.0 - 1.0; }

private:
    uint64_t state_;
};

constexpr int SINE_TABLE_SIZE = 4096;
double fastSine(double cycles);  // sin(2 pi cycles)

// Band-limited correction for the jumps of saw and square waves.
double polyBlep(double phase, double increment);

// Phase-accumulating oscillator; phase in cycles [0, 1).
class Oscillator {
public:
    void setFrequency(double hz) { increment_ = hz / SAMPLE_RATE; }
    void setPhase(double phase) { phase_ = phase; }
    double sine();
    double saw();
    double square();
    double triangle();

private:
    void advance();
    double phase_ = 0.0;
    double increment_ = 0.0;
};

// Attack, decay to sustain, release after the gate closes; times in seconds.
struct Adsr {
    double attack = 0.01, decay = 0.2, sustain = 0.7, release = 0.3;
    double level(double t, double gate) const;  // t since note start, gate = note length
    double length(double gate) const { return gate + release; }
};

// Exponential decay with a short linear attack, for plucked and struck sounds.
double strikeEnvelope(double t, double attack, double decaySeconds);

// Chamberlin state-variable filter; cutoff may change every sample.
class Svf {
public:
    void set(double cutoffHz, double resonance);
    double lowpass(double in);
    double bandpass() const { return band_; }
    double highpass() const { return high_; }

private:
    double f_ = 0.1, q_ = 1.0;
    double low_ = 0.0, band_ = 0.0, high_ = 0.0;
};

class OnePole {
public:
    void setCutoff(double hz);
    double lowpass(double in) { state_ += a_ * (in - state_); return state_; }
    double highpass(double in) { return in - lowpass(in); }

private:
    double a_ = 1.0;
    double state_ = 0.0;
};

// Stereo feedback delay with a darkening filter in the loop.
class StereoDelay {
public:
    StereoDelay(double seconds, double feedback);
    void process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    std::vector<float> left_, right_;
    size_t pos_ = 0;
    double feedback_;
    OnePole toneLeft_, toneRight_;
};

// Schroeder-Moorer reverb: parallel damped combs and serial allpasses per channel.
class Reverb {
public:
    Reverb(double roomSize, double damping);
    void process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    struct Comb {
        std::vector<float> buffer;
        size_t pos = 0;
        float store = 0.0f;
        float process(float in, float feedback, float damp);
    };
    struct Allpass {
        std::vector<float> buffer;
        size_t pos = 0;
        float process(float in);
    };
    std::vector<Comb> combsLeft_, combsRight_;
    std::vector<Allpass> allpassLeft_, allpassRight_;
    float feedback_, damp_;
    std::vector<float> preDelay_;
    size_t preDelayPos_ = 0;
};

// 1 until the last `fadeSeconds` before `length`, then down to 0: a note never stops on a
// non-zero sample, which would click.
double endFade(double t, double length, double fadeSeconds);

// A buffer long enough for `seconds` of sound, all zero.
std::vector<float> silence(double seconds);

double midiToHz(double midi);
double dbToGain(double db);

}  // namespace synth
