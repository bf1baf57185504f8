#include "effects/particle_table.h"

#include <algorithm>

#include "resources/truncate.h"

std::vector<std::string> readParticleImagePaths(const TRCMFile& file) {
  // A broken file must not ask for a billion images.
  const int last = std::clamp(truncToInt(file.getFloat("particles::i")), -1, 1023);
  std::vector<std::string> paths;
  for (int k = 0; k <= last; ++k) paths.push_back(file.getString("particles::p" + std::to_string(k)));
  return paths;
}
