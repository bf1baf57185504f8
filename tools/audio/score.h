#pragma once
// A piece of music or an effect as read from its text source under content/audio/.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace synth {

struct VoiceDef {
    std::string name;
    std::string instrument;  // "kit" plays drum lanes by their instrument names
    int octave = 4;          // octave of the key's tonic for this voice
    double gain = 0.7;
    double pan = 0.0;        // -1 left .. 1 right
    double reverb = 0.2;     // send levels
    double delay = 0.0;
    double legato = 0.92;    // fraction of the written length the key is held
    double tone = 0.5;
};

struct PatternDef {
    std::string name;
    int perBeat = 4;
    std::vector<std::string> tokens;                                  // tonal: steps above the chord root
    std::vector<std::pair<std::string, std::vector<std::string>>> lanes;  // drums: instrument, hits
};

enum class PartKind { PATTERN, MELODY, AUTO };

struct PartDef {
    std::string voice;
    PartKind kind = PartKind::MELODY;
    std::string pattern;
    int perBeat = 2;
    int shift = 0;  // octaves
    std::vector<std::vector<std::string>> bars;  // melody tokens, bar by bar
    uint64_t seed = 1;
    double density = 0.5;
    int line = 0;
};

struct Chord {
    int root = 0;  // scale step of the root, 0-based
    bool seventh = false, sus4 = false, add9 = false;
    bool major = false;  // raises a minor third: the dominant of a minor key
};

struct SectionDef {
    std::string name;
    int bars = 4;
    std::vector<std::vector<Chord>> chords;  // one list per bar token, cycled over the bars
    std::vector<PartDef> parts;
    double dynamics = 1.0;
};

struct Score {
    std::string name;
    double tempo = 90.0;
    int meter = 4;
    int tonic = 0;           // pitch class, C = 0
    std::vector<int> scale;  // seven semitone offsets
    double swing = 0.0;
    bool loop = true;
    double tail = 8.0;       // seconds rendered after the end for releases and echoes
    double peakDb = -1.0;
    double rmsDb = -18.0;
    double reverbSize = 0.6, reverbDamp = 0.5;
    double delayBeats = 0.75, delayFeedback = 0.3;
    uint64_t seed = 1;
    std::vector<VoiceDef> voices;
    std::map<std::string, PatternDef> patterns;
    std::vector<SectionDef> sections;
    std::vector<std::string> form;

    const VoiceDef* voice(const std::string& name) const;
    const SectionDef* section(const std::string& name) const;
    double secondsPerBeat() const { return 60.0 / tempo; }
    double lengthSeconds() const;
};

// Throws std::runtime_error with "file:line: message" on any fault.
Score parseScore(const std::string& text, const std::string& sourceName);

}  // namespace synth
