#pragma once
// Instrument voices: each renders one note as mono samples, release included.

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

struct NoteSpec {
    double midi = 60.0;      // pitch; percussion ignores it
    double gate = 0.5;       // seconds the key is held
    double velocity = 0.8;   // 0 .. 1
    double tone = 0.5;       // brightness 0 .. 1
    uint64_t seed = 1;       // for noise and phase, so every note is reproducible
};

using InstrumentFn = std::vector<float> (*)(const NoteSpec&);

// Nothing when no instrument has that name.
InstrumentFn findInstrument(const std::string& name);
bool isPercussion(const std::string& name);

// Tonal voices (instruments.cpp) and percussion / noise voices (percussion.cpp).
std::vector<float> renderEpiano(const NoteSpec&);
std::vector<float> renderHarp(const NoteSpec&);
std::vector<float> renderPad(const NoteSpec&);
std::vector<float> renderStrings(const NoteSpec&);
std::vector<float> renderBell(const NoteSpec&);
std::vector<float> renderCelesta(const NoteSpec&);
std::vector<float> renderMarimba(const NoteSpec&);
std::vector<float> renderKalimba(const NoteSpec&);
std::vector<float> renderFlute(const NoteSpec&);
std::vector<float> renderReed(const NoteSpec&);
std::vector<float> renderOrgan(const NoteSpec&);
std::vector<float> renderBass(const NoteSpec&);
std::vector<float> renderSubBass(const NoteSpec&);
std::vector<float> renderGlide(const NoteSpec&);

std::vector<float> renderKick(const NoteSpec&);
std::vector<float> renderSnare(const NoteSpec&);
std::vector<float> renderRim(const NoteSpec&);
std::vector<float> renderHat(const NoteSpec&);
std::vector<float> renderOpenHat(const NoteSpec&);
std::vector<float> renderShaker(const NoteSpec&);
std::vector<float> renderTom(const NoteSpec&);
std::vector<float> renderTick(const NoteSpec&);
std::vector<float> renderThunder(const NoteSpec&);
std::vector<float> renderWhoosh(const NoteSpec&);

}  // namespace synth
