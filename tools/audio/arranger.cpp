/*
 * Turns a Score into one flat list of timed NoteEvents. arrange walks the form in order, keeping a
 * running beat offset, and runs a SectionArranger for each section; every arranger shares one Rng
 * seeded from the score and appends to the same vector. The arranger handles each part of its
 * section in one of three ways: drum lanes, pattern steps that follow the chords, or written or
 * generated melody steps. Every note goes out through emit. chordAt maps a beat within a section
 * to the chord sounding there.
 */
#include "arranger.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"
#include "theory.h"

namespace synth {

namespace {

constexpr double DRUM_PITCH = 45.0;  // toms; other drums ignore pitch

class SectionArranger {
public:
    SectionArranger(const Score& score, const SectionDef& section, double startBeat, Rng& rng,
                    std::vector<NoteEvent>& out)
        : score_(score), section_(section), startBeat_(startBeat), rng_(rng), out_(out) {}

    void run() {
        for (const auto& part : section_.parts) {
            // The voice's index is found by pointer distance from the start of score_.voices, so
            // score_.voice must return a pointer into that vector.
            size_t voiceIndex = static_cast<size_t>(score_.voice(part.voice) - score_.voices.data());
            const VoiceDef& voice = score_.voices[voiceIndex];
            if (part.kind == PartKind::PATTERN) {
                const PatternDef& pattern = score_.patterns.at(part.pattern);
                if (!pattern.lanes.empty()) {
                    // A pattern with lanes is a drum pattern; its step tokens, if any, are not
                    // played.
                    for (const auto& lane : pattern.lanes) playDrumLane(voiceIndex, lane.first, lane.second, pattern.perBeat);
                } else {
                    playSteps(voiceIndex, voice, part, pattern.tokens, pattern.perBeat, true);
                }
            } else {
                std::vector<std::string> flat;
                // Written bars are joined into one token stream that playSteps cycles through just
                // like a pattern.
                if (part.kind == PartKind::AUTO) flat = generateMelody(score_, section_, part);
                else
                    for (const auto& bar : part.bars) flat.insert(flat.end(), bar.begin(), bar.end());
                playSteps(voiceIndex, voice, part, flat, part.perBeat, false);
            }
        }
    }

private:
    int totalSteps(int perBeat) const { return section_.bars * score_.meter * perBeat; }

    // Seconds from the start of the piece to a step, with the off-beat eighths swung.
    double timeOf(int step, int perBeat) const {
        double beat = static_cast<double>(step) / perBeat;
        double within = beat - std::floor(beat);
        if (std::fabs(within - 0.5) < 1e-9) beat += score_.swing * 0.5;
        return (startBeat_ + beat) * score_.secondsPerBeat();
    }

    double metricAccent(int step, int perBeat) const {
        // With meter 4 and perBeat 2, step 0 gets 1.0, step 2 (beat 1) gets 0.92 and step 1 gets
        // 0.85.
        if (step % perBeat != 0) return 0.85;
        return (step / perBeat) % score_.meter == 0 ? 1.0 : 0.92;
    }

    void emit(size_t voice, const std::string& instrument, double start, double gate, double midi, double velocity) {
        NoteEvent e;
        e.voice = voice;
        e.instrument = instrument;
        // Slight looseness of timing and touch keeps the machine from sounding like one.
        e.start = std::max(0.0, start + rng_.between(-0.004, 0.004));
        e.gate = gate;
        e.midi = midi;
        e.velocity = std::clamp(velocity * section_.dynamics * rng_.between(0.93, 1.05), 0.05, 1.0);
        out_.push_back(e);
    }

    void playSteps(size_t voiceIndex, const VoiceDef& voice, const PartDef& part,
                   const std::vector<std::string>& tokens, int perBeat, bool followChord) {
        // Returning here also keeps the modulo below from dividing by zero.
        if (tokens.empty()) return;
        const int steps = totalSteps(perBeat);
        // Uses MIDI octave numbering: octave 4 with no shift gives 60 plus the tonic.
        const int base = 12 * (voice.octave + 1 + part.shift) + score_.tonic;
        for (int i = 0; i < steps; ++i) {
            StepToken t;
            parseStepToken(tokens[static_cast<size_t>(i) % tokens.size()], t);
            // Rests and holds make no sound of their own; holds only lengthen the note before
            // them.
            if (t.kind != StepToken::NOTE && t.kind != StepToken::CHORD) continue;
            int end = i + 1;
            StepToken next;
            // Each HOLD token that follows adds one step to the note. The gate then covers the
            // swung time up to end, scaled by the voice's legato.
            while (end < steps && parseStepToken(tokens[static_cast<size_t>(end) % tokens.size()], next) &&
                   next.kind == StepToken::HOLD)
                ++end;
            double start = timeOf(i, perBeat);
            double gate = (timeOf(end, perBeat) - start) * voice.legato;
            double velocity = t.velocity * metricAccent(i, perBeat);
            std::vector<int> pitches;
            if (followChord) {
                const Chord& chord = chordAt(section_, score_.meter, static_cast<double>(i) / perBeat);
                // Roots above the tritone sit below the tonic, so chord parts stay close together.
                int rootShift = score_.scale[static_cast<size_t>(chord.root)] > 6 ? -12 : 0;
                // Chord tokens sound every chord step. A note token's step counts up from the
                // chord root.
                std::vector<int> offsets = t.kind == StepToken::CHORD ? chordSteps(chord) : std::vector<int>{t.step};
                for (int o : offsets) {
                    int pitch = base + rootShift + stepSemitones(score_.scale, chord.root + o);
                    // A third over a major chord is raised a semitone when the scale's own third
                    // above that root is minor.
                    if (chord.major && ((o % 7) + 7) % 7 == 2 && minorThird(chord)) ++pitch;
                    pitches.push_back(pitch);
                }
                // For a chord token, the step only moves the whole chord by whole octaves (7 scale
                // steps each).
                if (t.kind == StepToken::CHORD && t.step) for (int& p : pitches) p += 12 * (t.step / 7);
            } else {
                pitches.push_back(base + stepSemitones(score_.scale, t.step));
            }
            // Each chord tone is played at 0.6 velocity so the stacked notes are not too loud
            // together.
            double share = t.kind == StepToken::CHORD ? 0.6 : 1.0;
            for (int p : pitches) emit(voiceIndex, voice.instrument, start, gate, p + t.accidental, velocity * share);
        }
    }

    void playDrumLane(size_t voiceIndex, const std::string& drum, const std::vector<std::string>& hits, int perBeat) {
        const int steps = totalSteps(perBeat);
        for (int i = 0; i < steps; ++i) {
            const std::string& h = hits[static_cast<size_t>(i) % hits.size()];
            // Any token other than X, x or o is silent. Each hit lasts one step.
            double velocity = h == "X" ? 1.0 : h == "x" ? 0.78 : h == "o" ? 0.5 : 0.0;
            if (velocity == 0.0) continue;
            double start = timeOf(i, perBeat);
            emit(voiceIndex, drum, start, score_.secondsPerBeat() / perBeat, DRUM_PITCH, velocity);
        }
    }

    bool minorThird(const Chord& chord) const {
        return stepSemitones(score_.scale, chord.root + 2) - stepSemitones(score_.scale, chord.root) == 3;
    }

    const Score& score_;
    const SectionDef& section_;
    double startBeat_;
    Rng& rng_;
    std::vector<NoteEvent>& out_;
};

}  // namespace

const Chord& chordAt(const SectionDef& section, int meter, double beat) {
    int bar = static_cast<int>(std::floor(beat / meter));
    // Bars cycle through the section's chord list. Within a bar, its chords split the bar evenly.
    // With meter 4, two chords and beat 6.5: bar 1, within 2.5, index 1.
    const auto& chords = section.chords[static_cast<size_t>(bar) % section.chords.size()];
    double within = beat - bar * meter;
    size_t index = static_cast<size_t>(within * chords.size() / meter);
    return chords[std::min(index, chords.size() - 1)];
}

std::vector<NoteEvent> arrange(const Score& score) {
    std::vector<NoteEvent> events;
    Rng rng(score.seed);
    double beat = 0.0;
    for (const auto& name : score.form) {
        // Sections repeated in the form are arranged again, each time with later numbers from the
        // same Rng.
        const SectionDef& section = *score.section(name);
        SectionArranger(score, section, beat, rng, events).run();
        beat += section.bars * score.meter;
    }
    return events;
}

}  // namespace synth
