#pragma once
// The OpenAL backend of the audio layer (internal to platform/).

#include <memory>
#include <string>

#include "platform/audio.h"

namespace audio {

// Nothing when no output device can be opened; `why` then says what failed.
std::unique_ptr<Backend> makeOpenALBackend(std::string& why);

}  // namespace audio
