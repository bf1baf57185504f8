#pragma once
// Turns a score into timed notes: patterns follow the chords, melodies follow the key.

#include <string>
#include <vector>

#include "score.h"

namespace synth {

struct NoteEvent {
    size_t voice = 0;        // index into Score::voices
    std::string instrument;  // the voice's instrument, or the drum lane's
    double start = 0.0;      // seconds
    double gate = 0.0;       // seconds held
    double midi = 60.0;
    double velocity = 0.8;
};

std::vector<NoteEvent> arrange(const Score& score);

// The chord sounding at a beat counted from the start of the section.
const Chord& chordAt(const SectionDef& section, int meter, double beat);

// Melody steps for an "auto" part: phrases of four bars whose third bar echoes the first.
std::vector<std::string> generateMelody(const Score& score, const SectionDef& section, const PartDef& part);

}  // namespace synth
