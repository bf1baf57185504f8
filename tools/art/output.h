#pragma once
// Writes generated files into the data root, creating folders as needed, and keeps the list
// of everything written so the build can tell what the generator produced.

#include <string>
#include <vector>

#include "canvas.h"

namespace art {

class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}

  void png(const Canvas& canvas, const std::string& relPath);
  // Full-screen backgrounds: opaque, written as baseline JPEG.
  void jpeg(const Canvas& canvas, const std::string& relPath, int quality = 90);
  void text(const std::string& relPath, const std::string& content);

  const std::string& root() const { return root_; }
  const std::vector<std::string>& written() const { return written_; }

 private:
  std::string prepare(const std::string& relPath);
  std::string root_;
  std::vector<std::string> written_;
};

}  // namespace art
