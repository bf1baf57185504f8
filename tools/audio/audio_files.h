#pragma once
// Writing rendered sound: Ogg Vorbis for the game, WAV for listening and measuring.

#include <cstdint>
#include <string>

#include "mixer.h"

namespace synth {

// The stream serial number is fixed by the caller, so the same sound gives the same bytes.
bool writeOggVorbis(const std::string& path, const StereoBuffer& sound, uint32_t serial, float quality,
                    const std::string& title);
bool writeWav(const std::string& path, const StereoBuffer& sound);

}  // namespace synth
