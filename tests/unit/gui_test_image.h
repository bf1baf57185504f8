#pragma once
// A 40 x 20 picture on disk for GUI tests whose objects take their size from an image.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx.h"

inline const std::string& guiTestImage() {
  static const std::string path = [] {
    auto dir = std::filesystem::temp_directory_path() / ("nonaria-gui-img-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "button.png").string();
    gfx::savePng(file, 40, 20, std::vector<std::uint32_t>(40 * 20, 0xff8040c0u));
    return file;
  }();
  return path;
}
