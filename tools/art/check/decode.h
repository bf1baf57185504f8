#pragma once
// Full decodes of the data root's media files; a file that only starts well does not pass.

#include <string>

namespace check {

struct Decoded {
  bool ok = false;
  int width = 0, height = 0;  // pictures only
  std::string error;
};

Decoded decodePng(const std::string& path);
Decoded decodeJpeg(const std::string& path);
Decoded decodeOgg(const std::string& path);

// Picks the decoder by extension (case-insensitive); `handled` is false for other files.
Decoded decodeByExtension(const std::string& path, bool& handled);

}  // namespace check
