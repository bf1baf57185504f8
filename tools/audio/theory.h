#pragma once
// Keys, scales, chords and the note tokens shared by melodies and patterns.

#include <string>
#include <vector>

#include "score.h"

namespace synth {

int pitchClass(const std::string& name);             // "F#" -> 6; -1 when unknown
std::vector<int> scaleFor(const std::string& mode);  // empty when unknown
bool parseChord(const std::string& token, Chord& chord);
bool knownInstrument(const std::string& name);

// A sounding step: a number of scale steps (1-based, with ' and , for octaves, # and b
// before it), optionally followed by ! (accent) or ? (soft). "c" is the whole chord.
struct StepToken {
    enum Kind { NOTE, CHORD, HOLD, REST } kind = REST;
    int step = 0;        // 0-based scale steps
    int accidental = 0;  // semitones
    double velocity = 0.8;
};
bool parseStepToken(const std::string& token, StepToken& out);
bool validMelodyToken(const std::string& token);

// Semitones above the tonic of a 0-based scale step, any octave.
int stepSemitones(const std::vector<int>& scale, int step);
// Scale steps of the chord's own notes, root first.
std::vector<int> chordSteps(const Chord& chord);

}  // namespace synth
