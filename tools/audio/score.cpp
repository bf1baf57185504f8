/*
 * Looks up voices and sections by name, returning the first match or null, and totals a score's
 * length from the bars of each section its form names.
 */
#include "score.h"

namespace synth {

const VoiceDef* Score::voice(const std::string& name) const {
    for (const auto& v : voices)
        if (v.name == name) return &v;
    return nullptr;
}

const SectionDef* Score::section(const std::string& name) const {
    for (const auto& s : sections)
        if (s.name == name) return &s;
    return nullptr;
}

double Score::lengthSeconds() const {
    int beats = 0;
    for (const auto& name : form) beats += section(name)->bars * meter;
    return beats * secondsPerBeat();
}

}  // namespace synth
