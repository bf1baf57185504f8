#pragma once
// Loading the pictures of the story sequences, with the handles their drawing relies on.

#include <string>

#include "platform/gfx.h"

enum StoryHandle { TOP_LEFT, MID_HANDLE };

// The druid figures stand on this point of their pictures (the outro's druid 8 units lower).
constexpr float DRUID_FEET_X = 128, DRUID_FEET_Y = 364;
constexpr float OUTRO_DRUID_FEET_Y = 372;

// dataPrefix + path; none (after a message naming the file) when it cannot be loaded, and
// the scene is then drawn without it.
gfx::ImagePtr loadStoryPicture(const std::string& path, StoryHandle handle = TOP_LEFT,
                               int flags = gfx::IMAGE_DEFAULT);
