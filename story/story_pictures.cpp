/*
 * Loads a story picture under dataPrefix and, when asked to and when it loaded, centres its
 * handle.
 */
#include "story/story_pictures.h"

#include "resources/data_location.h"
#include "resources/img.h"

gfx::ImagePtr loadStoryPicture(const std::string& path, StoryHandle handle, int flags) {
  gfx::ImagePtr picture = loadImg(dataPrefix + path, flags)->image;
  if (picture && handle == MID_HANDLE) gfx::midHandle(*picture);
  return picture;
}
