#pragma once
// Reading the generated pictures back (looking aids only): PNG through cairo, JPEG through
// libjpeg, both as cairo image surfaces owned by the caller.

#include <cairo.h>

#include <string>

namespace art {

// A 1 x 1 transparent surface when the file cannot be read.
cairo_surface_t* loadJpeg(const std::string& path);
// Either kind, by the file's extension.
cairo_surface_t* loadPicture(const std::string& path);

}  // namespace art
