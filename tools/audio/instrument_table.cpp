/*
 * Maps an instrument name to its render function and a percussion flag by a linear search of a
 * fixed table; an unknown name gives a null function and false.
 */
#include "instruments.h"

namespace synth {

namespace {

struct Entry {
    const char* name;
    InstrumentFn render;
    bool percussion;
};

// Each name should appear once, since find stops at the first match.
const Entry ENTRIES[] = {
    {"epiano", renderEpiano, false},   {"harp", renderHarp, false},        {"pad", renderPad, false},
    {"strings", renderStrings, false}, {"bell", renderBell, false},        {"celesta", renderCelesta, false},
    {"marimba", renderMarimba, false}, {"kalimba", renderKalimba, false},  {"flute", renderFlute, false},
    {"reed", renderReed, false},       {"organ", renderOrgan, false},      {"bass", renderBass, false},
    {"subbass", renderSubBass, false}, {"glide", renderGlide, false},      {"kick", renderKick, true},
    {"snare", renderSnare, true},      {"rim", renderRim, true},           {"hat", renderHat, true},
    {"ohat", renderOpenHat, true},     {"shaker", renderShaker, true},     {"tom", renderTom, false},
    {"tick", renderTick, false},       {"thunder", renderThunder, true},   {"whoosh", renderWhoosh, true},
};

// The comparison is exact and case-sensitive.
const Entry* find(const std::string& name) {
    for (const auto& e : ENTRIES)
        if (name == e.name) return &e;
    return nullptr;
}

}  // namespace

InstrumentFn findInstrument(const std::string& name) {
    const Entry* e = find(name);
    return e ? e->render : nullptr;
}

bool isPercussion(const std::string& name) {
    const Entry* e = find(name);
    return e && e->percussion;
}

}  // namespace synth
