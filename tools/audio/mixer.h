#pragma once
// Plays every note of a score through its voice, adds echo and room, and masters the result.

#include <vector>

#include "score.h"

namespace synth {

struct StereoBuffer {
    std::vector<float> left, right;
    size_t frames() const { return left.size(); }
};

// A looping score comes back exactly one loop long, its tails folded onto its start so the
// end flows into the beginning; an effect comes back trimmed after its last audible sound.
StereoBuffer renderScore(const Score& score);

struct Levels {
    double peakDb = -120.0, rmsDb = -120.0, dcOffset = 0.0;
};
Levels measure(const StereoBuffer& buffer);

}  // namespace synth
