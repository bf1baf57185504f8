/*
 * Music theory helpers: they turn key names and mode names into pitch classes and scales, parse
 * Roman-numeral chord tokens and melody step tokens, and map scale steps and chord tones to
 * semitones.
 */
#include "theory.h"

#include <cctype>

#include "instruments.h"

namespace synth {

int pitchClass(const std::string& name) {
    // Indexed by letter - 'A', so 'C' reads index 2 and gives 0.
    static const int naturals[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.empty() || name.size() > 2) return -1;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int pc = naturals[letter - 'A'];
    // A sharp adds 1 and a flat adds 11, which is -1 after the final % 12. So "Cb" gives 11 and
    // "B#" gives 12, which becomes 0.
    if (name.size() == 2) {
        if (name[1] == '#') pc += 1;
        else if (name[1] == 'b') pc += 11;
        else return -1;
    }
    return pc % 12;
}

std::vector<int> scaleFor(const std::string& mode) {
    if (mode == "major") return {0, 2, 4, 5, 7, 9, 11};
    if (mode == "minor") return {0, 2, 3, 5, 7, 8, 10};
    if (mode == "dorian") return {0, 2, 3, 5, 7, 9, 10};
    if (mode == "mixolydian") return {0, 2, 4, 5, 7, 9, 10};
    if (mode == "lydian") return {0, 2, 4, 6, 7, 9, 11};
    return {};
}

bool parseChord(const std::string& token, Chord& chord) {
    // Longer numerals come before their prefixes, so "iv" is not taken as "i" and "vi" is not
    // taken as "v". The first numeral that matches decides the result, which is why "viii" fails
    // on its leftover "i".
    static const char* romans[] = {"vii", "vi", "v", "iv", "iii", "ii", "i"};
    static const int degrees[] = {6, 5, 4, 3, 2, 1, 0};
    std::string lower;
    for (char c : token) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    chord = Chord{};
    for (int k = 0; k < 7; ++k) {
        std::string r = romans[k];
        if (lower.compare(0, r.size(), r) != 0) continue;
        chord.root = degrees[k];
        std::string rest = lower.substr(r.size());
        // Suffixes may come in any order and may repeat. Anything else after the numeral rejects
        // the whole token.
        while (!rest.empty()) {
            if (rest.compare(0, 4, "sus4") == 0) { chord.sus4 = true; rest.erase(0, 4); }
            else if (rest.compare(0, 4, "add9") == 0) { chord.add9 = true; rest.erase(0, 4); }
            else if (rest.compare(0, 3, "maj") == 0) { chord.major = true; rest.erase(0, 3); }
            else if (rest[0] == '7') { chord.seventh = true; rest.erase(0, 1); }
            else return false;
        }
        return true;
    }
    return false;
}

bool knownInstrument(const std::string& name) { return findInstrument(name) != nullptr; }

// Leading '#' and 'b' signs each shift the accidental by one semitone. Next comes "c", or a 1–2
// digit number of at least 1, followed by octave marks and accent marks. For example, "#7," gives
// accidental 1, step 6 - 7 = -1, and velocity 0.8.
bool parseStepToken(const std::string& token, StepToken& out) {
    out = StepToken{};
    if (token == "-") { out.kind = StepToken::HOLD; return true; }
    if (token == ".") { out.kind = StepToken::REST; return true; }
    size_t i = 0;
    while (i < token.size() && (token[i] == '#' || token[i] == 'b')) out.accidental += token[i++] == '#' ? 1 : -1;
    if (i < token.size() && token[i] == 'c') {
        out.kind = StepToken::CHORD;
        ++i;
    } else {
        size_t start = i;
        while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) ++i;
        if (i == start || i - start > 2) return false;
        int number = std::stoi(token.substr(start, i - start));
        if (number < 1) return false;
        out.kind = StepToken::NOTE;
        out.step = number - 1;
    }
    for (; i < token.size(); ++i) {
        char c = token[i];
        if (c == '\'') out.step += 7;
        else if (c == ',') out.step -= 7;
        else if (c == '!') out.velocity = 1.0;
        else if (c == '?') out.velocity = 0.55;
        else return false;
    }
    return true;
}

bool validMelodyToken(const std::string& token) {
    StepToken t;
    return parseStepToken(token, t) && t.kind != StepToken::CHORD;
}

int stepSemitones(const std::vector<int>& scale, int step) {
    // This is floor division, so negative steps fall into lower octaves. For step -8, the octave
    // is -((8 + 6) / 7) = -2 and the index is -8 + 14 = 6.
    int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    return 12 * octave + scale[static_cast<size_t>(step - 7 * octave)];
}

std::vector<int> chordSteps(const Chord& chord) {
    // sus4 replaces the third with the fourth, so IVsus4 gives {0, 3, 4}. The seventh and the
    // ninth are added after the triad, in that order.
    std::vector<int> steps{0, chord.sus4 ? 3 : 2, 4};
    if (chord.seventh) steps.push_back(6);
    if (chord.add9) steps.push_back(8);
    return steps;
}

}  // namespace synth
