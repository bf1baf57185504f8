#pragma once
// The OpenAL backend of the audio layer (internal to platform/).

#include <memory>
#include <string>

#include "platform/audio.h"

namespace audio {

constexpr std::size_t STREAM_ABOVE_BYTES = 512 * 1024;  // smaller Ogg files are decoded whole

// Nothing when no output device can be opened; `why` then says what failed. Ogg files bigger
// than `streamAbove` bytes are streamed.
std::unique_ptr<Backend> makeOpenALBackend(std::string& why, std::size_t streamAbove = STREAM_ABOVE_BYTES);

}  // namespace audio
