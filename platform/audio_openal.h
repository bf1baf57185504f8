#pragma once
// The OpenAL backend of the audio layer (internal to platform/).

#include <memory>
#include <string>

#include "platform/audio.h"

namespace audio {

// Shorter Ogg files are decoded whole as they load: about a millisecond per second of sound.
constexpr double STREAM_ABOVE_SECONDS = 2;

// Nothing when no output device can be opened; `why` then says what failed. Ogg files longer
// than `streamAboveSeconds` are streamed.
std::unique_ptr<Backend> makeOpenALBackend(std::string& why, double streamAboveSeconds = STREAM_ABOVE_SECONDS);

}  // namespace audio
