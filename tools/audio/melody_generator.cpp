// Melodies for "auto" parts: chord tones on strong beats, steps between them, and
// four-bar phrases whose third bar answers the first, so the line sounds written.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "arranger.h"
#include "dsp.h"
#include "theory.h"

namespace synth {

namespace {

// Steps count scale degrees from the voice's tonic, 0 being the tonic itself; -1 is the degree
// just below and 10 lies in the octave above.
constexpr int LOWEST = -1;   // scale steps around the tonic of the voice
constexpr int HIGHEST = 10;

// Folds the step into 0..6 and marks octaves with quotes up and commas down: step -1 becomes "7,"
// and step 9 becomes "3'".
std::string tokenFor(int step) {
    int octave = 0;
    while (step < 0) { step += 7; --octave; }
    while (step > 6) { step -= 7; ++octave; }
    std::string t = std::to_string(step + 1);
    for (; octave > 0; --octave) t += '\'';
    for (; octave < 0; ++octave) t += ',';
    return t;
}

// Onsets of one bar: 'n' starts a note, '-' holds, '.' rests.
std::string rhythmFor(Rng& rng, int meter, int perBeat, double density) {
    // The first beat always starts a note; other beats start one with chance 0.35 + 0.4 × density,
    // a mid-beat onset is added with chance 0.7 × density, and a held later downbeat turns to a
    // rest a quarter of the time.
    std::string bar;
    for (int beat = 0; beat < meter; ++beat) {
        double r = rng.uniform();
        std::string cell(static_cast<size_t>(perBeat), '-');
        if (beat == 0 || r < 0.35 + 0.4 * density) cell[0] = 'n';
        if (perBeat >= 2 && rng.uniform() < density * 0.7) cell[static_cast<size_t>(perBeat / 2)] = 'n';
        if (beat > 0 && cell[0] == '-' && rng.uniform() < 0.25) cell[0] = '.';
        bar += cell;
    }
    return bar;
}

// Searches chord tones over five octaves inside LOWEST..HIGHEST, keeping the nearest and a
// distinct runner-up; ties keep the first found. Three times in ten the runner-up is returned for
// variety, and with no tone in range the start step comes back unchanged.
int nearestChordTone(const Chord& chord, int from, Rng& rng) {
    int best = from, second = from, bestDist = 99, secondDist = 99;
    for (int octave = -2; octave <= 2; ++octave)
        for (int s : chordSteps(chord)) {
            int step = chord.root + s + 7 * octave;
            if (step < LOWEST || step > HIGHEST) continue;
            int d = std::abs(step - from);
            if (d < bestDist) { second = best; secondDist = bestDist; best = step; bestDist = d; }
            else if (d < secondDist && step != best) { second = step; secondDist = d; }
        }
    return (secondDist < 99 && rng.uniform() < 0.3) ? second : best;
}

}  // namespace

std::vector<std::string> generateMelody(const Score& score, const SectionDef& section, const PartDef& part) {
    // The seed mixes part and score seeds, so the same score always regenerates the same line.
    Rng rng(part.seed * 7919 + score.seed);
    const int perBeat = part.perBeat;
    const int perBar = score.meter * perBeat;
    std::vector<std::string> tokens;
    std::string motifRhythm;
    std::vector<int> motifSteps;
    // The line starts on step 4, written "5".
    int current = 4;
    int direction = 1;
    for (int bar = 0; bar < section.bars; ++bar) {
        int inPhrase = bar % 4;
        std::string rhythm;
        if (inPhrase == 3) {
            // Cadence: one long note, breathing before the next phrase.
            rhythm = "n" + std::string(static_cast<size_t>(perBar - 1), '-');
            if (perBar >= 4) rhythm[static_cast<size_t>(perBar - perBeat)] = '.';
        } else if (inPhrase == 2 && !motifRhythm.empty()) {
            // Bar three reuses the rhythm taken from bar one, the first bar of the phrase.
            rhythm = motifRhythm;
        } else {
            rhythm = rhythmFor(rng, score.meter, perBeat, part.density);
            if (inPhrase == 0) motifRhythm = rhythm;
        }
        std::vector<int> barSteps;
        bool echo = inPhrase == 2 && !motifSteps.empty();
        int echoShift = 0;
        int noteIndex = 0;
        for (int i = 0; i < perBar; ++i) {
            char c = rhythm[static_cast<size_t>(i)];
            if (c != 'n') {
                tokens.push_back(c == '-' ? "-" : ".");
                continue;
            }
            double beat = static_cast<double>(bar * perBar + i) / perBeat;
            const Chord& chord = chordAt(section, score.meter, beat);
            // Strong onsets are beats 1 and 3 in even meters and every beat in 3/4.
            bool strong = i % perBeat == 0 && ((i / perBeat) % 2 == 0 || score.meter == 3);
            int step;
            if (echo && noteIndex < static_cast<int>(motifSteps.size())) {
                // The answer repeats the motif's shape, moved to fit this bar's chord.
                if (noteIndex == 0) echoShift = nearestChordTone(chord, motifSteps[0], rng) - motifSteps[0];
                step = motifSteps[static_cast<size_t>(noteIndex)] + echoShift;
            } else if (inPhrase == 3) {
                Chord cadence = chord;
                // The cadence lands on a plain triad tone, never the seventh or ninth.
                cadence.seventh = cadence.add9 = false;
                step = nearestChordTone(cadence, current, rng);
            } else if (strong) {
                step = nearestChordTone(chord, current + direction, rng);
            } else {
                // Stepwise motion: direction flips three times in ten, is forced down above step 7
                // and up below 1, and moves one step 80% of the time, otherwise two.
                if (rng.uniform() < 0.3) direction = -direction;
                if (current > 7) direction = -1;
                if (current < 1) direction = 1;
                step = current + direction * (rng.uniform() < 0.8 ? 1 : 2);
            }
            step = std::clamp(step, LOWEST, HIGHEST);
            if (step == current && rng.uniform() < 0.5) step += direction;
            barSteps.push_back(step);
            current = step;
            ++noteIndex;
            // Over a raised chord (the dominant of a minor key) its third is raised in the tune too.
            bool raised = chord.major && ((step - chord.root) % 7 + 7) % 7 == 2 &&
                          stepSemitones(score.scale, chord.root + 2) - stepSemitones(score.scale, chord.root) == 3;
            tokens.push_back((raised ? "#" : "") + tokenFor(step));
        }
        // Only bar one's pitches become the motif that bar three echoes.
        if (inPhrase == 0) motifSteps = barSteps;
    }
    return tokens;
}

}  // namespace synth
