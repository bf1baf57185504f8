// Reads the small text format of content/audio/*.score (described in content/audio/README.md).
#include <cctype>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "score.h"
#include "theory.h"

namespace synth {

namespace {

// A comment is a '#' standing alone as a word; "#4" is a sharpened note.
size_t commentStart(const std::string& line) {
    // Returns the index of the first '#' that has whitespace or a line end on both sides. For
    // example, in "tempo 90 # x" it returns 9, while "#7," is kept because a digit follows the
    // '#'. When there is no such '#' it returns npos.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '#') continue;
        bool wordStart = i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]));
        bool wordEnd = i + 1 == line.size() || std::isspace(static_cast<unsigned char>(line[i + 1]));
        if (wordStart && wordEnd) return i;
    }
    return std::string::npos;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    // When no comment is found, substr with npos keeps the whole line. Splitting on whitespace
    // means the words never contain spaces, and a line holding only blanks or a comment gives an
    // empty list.
    std::istringstream in(line.substr(0, commentStart(line)));
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// A line-by-line state machine. While pattern_ is set, lines go to patternLine; while section_ is
// set, they go to sectionLine; otherwise they go to topLine. A block line "end" stores the block
// in score_ and clears its pointer, so blocks never nest.
class Parser {
public:
    Parser(const std::string& text, const std::string& source) : text_(text), source_(source) {
        score_.name = source;
    }

    // Checks that need the whole text run only after the last line. A form line, or a pattern, may
    // come after the sections that use it.
    Score run() {
        std::istringstream in(text_);
        std::string line;
        while (std::getline(in, line)) {
            ++lineNo_;
            auto w = words(line);
            if (w.empty()) continue;
            if (pattern_) patternLine(w);
            else if (section_) sectionLine(w);
            else topLine(w);
        }
        if (pattern_ || section_) fail("missing 'end'");
        // With no key line the tonic stays 0 and the scale becomes major.
        if (score_.scale.empty()) score_.scale = scaleFor("major");
        if (score_.form.empty()) fail("no 'form' line");
        for (const auto& s : score_.form)
            if (!score_.section(s)) fail("form names unknown section '" + s + "'");
        // Unknown patterns are reported at the part's own line, not at the end of the file,
        // because a part may name a pattern defined further down.
        for (const auto& sec : score_.sections)
            for (const auto& p : sec.parts)
                if (p.kind == PartKind::PATTERN && !score_.patterns.count(p.pattern))
                    failAt(p.line, "unknown pattern '" + p.pattern + "'");
        return score_;
    }

private:
    [[noreturn]] void fail(const std::string& message) const { failAt(lineNo_, message); }
    [[noreturn]] void failAt(int line, const std::string& message) const {
        throw std::runtime_error(source_ + ":" + std::to_string(line) + ": " + message);
    }

    // stod must use every character, so "90x" is rejected as well as "fast". Its exceptions are
    // caught and turned into the same positioned message.
    double number(const std::string& w) const {
        try {
            size_t used = 0;
            double v = std::stod(w, &used);
            if (used == w.size()) return v;
        } catch (const std::exception&) {
        }
        fail("'" + w + "' is not a number");
    }

    // The count includes the keyword, so need(w, 3) asks for two values. w[0] always exists
    // because run skips empty lines.
    void need(const std::vector<std::string>& w, size_t count) const {
        if (w.size() < count) fail("'" + w[0] + "' needs " + std::to_string(count - 1) + " value(s)");
    }

    void topLine(const std::vector<std::string>& w) {
        const std::string& k = w[0];
        // The meter is truncated to an int before the 1..12 range check.
        if (k == "tempo") { need(w, 2); score_.tempo = number(w[1]); if (score_.tempo <= 0) fail("tempo must be positive"); }
        else if (k == "meter") { need(w, 2); score_.meter = static_cast<int>(number(w[1])); if (score_.meter < 1 || score_.meter > 12) fail("meter out of range"); }
        else if (k == "key") {
            // For example, "key A minor" gives tonic 9 and the minor scale, and an unknown mode
            // leaves the scale empty, which is rejected.
            need(w, 3);
            int pc = pitchClass(w[1]);
            if (pc < 0) fail("unknown key '" + w[1] + "'");
            score_.tonic = pc;
            score_.scale = scaleFor(w[2]);
            if (score_.scale.empty()) fail("unknown mode '" + w[2] + "'");
        }
        else if (k == "swing") { need(w, 2); score_.swing = number(w[1]); }
        else if (k == "loop") { need(w, 2); score_.loop = w[1] == "yes"; }
        else if (k == "tail") { need(w, 2); score_.tail = number(w[1]); }
        else if (k == "peak") { need(w, 2); score_.peakDb = number(w[1]); }
        else if (k == "rms") { need(w, 2); score_.rmsDb = number(w[1]); }
        else if (k == "seed") { need(w, 2); score_.seed = static_cast<uint64_t>(number(w[1])); }
        else if (k == "reverb") { need(w, 3); score_.reverbSize = number(w[1]); score_.reverbDamp = number(w[2]); }
        else if (k == "delay") { need(w, 3); score_.delayBeats = number(w[1]); score_.delayFeedback = number(w[2]); }
        else if (k == "voice") voiceLine(w);
        else if (k == "pattern") {
            // Options after the name are read as pairs. Only per-beat is acted on; other pairs and
            // a trailing unpaired word are ignored. Opening pattern_ sends the following lines to
            // patternLine until "end".
            need(w, 2);
            PatternDef p;
            p.name = w[1];
            for (size_t i = 2; i + 1 < w.size(); i += 2)
                if (w[i] == "per-beat") p.perBeat = static_cast<int>(number(w[i + 1]));
            if (p.perBeat < 1) fail("per-beat must be at least 1");
            pattern_ = std::make_unique<PatternDef>(p);
        }
        else if (k == "section") sectionStart(w);
        else if (k == "form") score_.form.assign(w.begin() + 1, w.end());
        else fail("unknown keyword '" + k + "'");
    }

    // Settings after the instrument are name/value pairs, and a repeated setting overwrites the
    // earlier one. Only instruments known to the instrument table, or "kit", are accepted.
    void voiceLine(const std::vector<std::string>& w) {
        need(w, 3);
        VoiceDef v;
        v.name = w[1];
        v.instrument = w[2];
        if (v.instrument != "kit" && !knownInstrument(v.instrument)) fail("unknown instrument '" + v.instrument + "'");
        for (size_t i = 3; i < w.size(); i += 2) {
            if (i + 1 >= w.size()) fail("'" + w[i] + "' needs a value");
            double x = number(w[i + 1]);
            const std::string& k = w[i];
            if (k == "octave") v.octave = static_cast<int>(x);
            else if (k == "gain") v.gain = x;
            else if (k == "pan") v.pan = x;
            else if (k == "reverb") v.reverb = x;
            else if (k == "delay") v.delay = x;
            else if (k == "legato") v.legato = x;
            else if (k == "tone") v.tone = x;
            else fail("unknown voice setting '" + k + "'");
        }
        // The duplicate check runs after the settings, so a line with a bad setting reports that
        // setting first.
        if (score_.voice(v.name)) fail("voice '" + v.name + "' defined twice");
        score_.voices.push_back(v);
    }

    // "end" stores the pattern in the map under its name, so a second pattern with the same name
    // replaces the first. Tokens from several lines join into one list.
    void patternLine(const std::vector<std::string>& w) {
        if (w[0] == "end") {
            if (pattern_->tokens.empty() && pattern_->lanes.empty()) fail("empty pattern");
            score_.patterns[pattern_->name] = *pattern_;
            pattern_.reset();
            return;
        }
        // A first word ending in ':' starts a drum lane named by the rest of the word. '|' words
        // are dropped from lanes and tokens alike, so bar lines only aid reading.
        if (w[0].back() == ':') {
            std::string lane = w[0].substr(0, w[0].size() - 1);
            if (!knownInstrument(lane)) fail("unknown drum '" + lane + "'");
            std::vector<std::string> hits;
            for (size_t i = 1; i < w.size(); ++i)
                if (w[i] != "|") hits.push_back(w[i]);
            pattern_->lanes.emplace_back(lane, hits);
            return;
        }
        for (const auto& t : w)
            if (t != "|") pattern_->tokens.push_back(t);
    }

    // "like" copies chords, parts and dynamics from an earlier section but keeps this section's
    // name and its bars value. That value is 4 unless "bars" is given, because the base's bars are
    // not carried over. A "dynamics" before "like" is overwritten by the base's value.
    void sectionStart(const std::vector<std::string>& w) {
        need(w, 2);
        SectionDef s;
        s.name = w[1];
        for (size_t i = 2; i < w.size(); i += 2) {
            if (i + 1 >= w.size()) fail("'" + w[i] + "' needs a value");
            if (w[i] == "bars") s.bars = static_cast<int>(number(w[i + 1]));
            else if (w[i] == "dynamics") s.dynamics = number(w[i + 1]);
            else if (w[i] == "like") {
                const SectionDef* base = score_.section(w[i + 1]);
                if (!base) fail("unknown section '" + w[i + 1] + "'");
                std::string name = s.name;
                int bars = s.bars;
                s = *base;
                s.name = name;
                s.bars = bars;
            }
            else fail("unknown section setting '" + w[i] + "'");
        }
        // The bars range is checked once, after every setting is read, so the order of "bars" and
        // "like" does not matter here.
        if (s.bars < 1 || s.bars > 256) fail("bars out of range");
        if (score_.section(s.name)) fail("section '" + s.name + "' defined twice");
        // Each new section starts with no overridden voices and no melody to continue.
        section_ = std::make_unique<SectionDef>(s);
        overridden_.clear();
        lastPart_ = nullptr;
    }

    // Handles one line inside a section: "end", chords, dynamics, a '|' continuation line, or a
    // part line that starts with a voice name.
    void sectionLine(const std::vector<std::string>& w) {
        const std::string& k = w[0];
        if (k == "end") {
            // Inherited chords count here, so a section made with "like" may omit its chords line.
            if (section_->chords.empty()) fail("section '" + section_->name + "' has no chords");
            score_.sections.push_back(*section_);
            section_.reset();
            return;
        }
        // Each word is one bar, and '/' splits several chords inside that bar: "i/iv v" gives two
        // entries, the first holding two chords. A later chords line replaces everything before
        // it, including inherited chords.
        if (k == "chords") {
            section_->chords.clear();
            for (size_t i = 1; i < w.size(); ++i) {
                std::vector<Chord> bar;
                std::istringstream parts(w[i]);
                std::string piece;
                while (std::getline(parts, piece, '/')) {
                    Chord c;
                    if (!parseChord(piece, c)) fail("bad chord '" + piece + "'");
                    bar.push_back(c);
                }
                section_->chords.push_back(bar);
            }
            return;
        }
        if (k == "dynamics") { need(w, 2); section_->dynamics = number(w[1]); return; }
        // A line starting with '|' adds bars to the most recent melody part. Any voice line clears
        // lastPart_ first.
        if (k == "|") {
            if (!lastPart_) fail("bar line with no melody before it");
            appendBars(*lastPart_, w, 0);
            return;
        }
        // Clearing lastPart_ here keeps the pointer from outliving the push_back below, which may
        // move the parts vector.
        lastPart_ = nullptr;
        const VoiceDef* voice = score_.voice(k);
        if (!voice) fail("unknown voice '" + k + "'");
        need(w, 2);
        // Only the first line for a voice in this section removes that voice's parts, including
        // inherited ones. Later lines add further parts for the same voice, and "off" leaves it
        // with none.
        if (!overridden_.count(k)) {
            // The first line for a voice in a derived section replaces what it inherited.
            std::erase_if(section_->parts, [&](const PartDef& p) { return p.voice == k; });
            overridden_[k] = true;
        }
        if (w[1] == "off") return;
        PartDef part;
        part.voice = k;
        part.line = lineNo_;
        size_t i = 2;
        if (w[1] == "pattern") {
            need(w, 3);
            part.kind = PartKind::PATTERN;
            part.pattern = w[2];
            i = 3;
        } else if (w[1] == "melody") {
            part.kind = PartKind::MELODY;
        } else if (w[1] == "auto") {
            part.kind = PartKind::AUTO;
        } else {
            fail("expected pattern, melody, auto or off after '" + k + "'");
        }
        // Settings stop at the first '|', where melody bars begin. Each setting takes exactly one
        // numeric value.
        while (i < w.size() && w[i] != "|") {
            if (i + 1 >= w.size()) fail("'" + w[i] + "' needs a value");
            double x = number(w[i + 1]);
            if (w[i] == "per-beat") part.perBeat = static_cast<int>(x);
            else if (w[i] == "shift") part.shift = static_cast<int>(x);
            else if (w[i] == "seed") part.seed = static_cast<uint64_t>(x);
            else if (w[i] == "density") part.density = x;
            else fail("unknown part setting '" + w[i] + "'");
            i += 2;
        }
        if (part.perBeat < 1 || part.perBeat > 16) fail("per-beat out of range");
        // Only melody parts keep bar tokens. For the other kinds, anything from the first '|' on
        // is not read.
        if (part.kind == PartKind::MELODY) appendBars(part, w, i);
        section_->parts.push_back(part);
        lastPart_ = &section_->parts.back();
    }

    // There are meter × perBeat steps per bar: with meter 4 and per-beat 2 that is 8, so "| 1 2 3
    // |" fails with "bar 1 has 3 steps, expected 8". Each '|' closes the bar opened by the
    // previous one, and the first '|' only opens. Bar numbers count the bars already in the part,
    // so continuation lines keep counting.
    void appendBars(PartDef& part, const std::vector<std::string>& w, size_t from) {
        const size_t perBar = static_cast<size_t>(score_.meter * part.perBeat);
        std::vector<std::string> bar;
        bool open = false;
        for (size_t i = from; i < w.size(); ++i) {
            if (w[i] == "|") {
                if (open) {
                    if (bar.size() != perBar)
                        fail("bar " + std::to_string(part.bars.size() + 1) + " has " + std::to_string(bar.size()) +
                             " steps, expected " + std::to_string(perBar));
                    part.bars.push_back(bar);
                    bar.clear();
                }
                open = true;
                continue;
            }
            if (!open) fail("melody must start with '|'");
            if (!validMelodyToken(w[i])) fail("bad melody step '" + w[i] + "'");
            bar.push_back(w[i]);
        }
        // Steps after the last '|' have no closing bar line.
        if (!bar.empty()) fail("melody must end with '|'");
    }

    std::string text_, source_;
    Score score_;
    int lineNo_ = 0;
    // Set only while a pattern block is open. It is moved into score_.patterns at "end".
    std::unique_ptr<PatternDef> pattern_;
    std::unique_ptr<SectionDef> section_;
    // Voices whose inherited parts were already removed in the current section. Only presence of a
    // key matters.
    std::map<std::string, bool> overridden_;
    PartDef* lastPart_ = nullptr;
};

}  // namespace

// Each call uses a fresh Parser, so no state carries over between sources.
Score parseScore(const std::string& text, const std::string& sourceName) { return Parser(text, sourceName).run(); }

}  // namespace synth
