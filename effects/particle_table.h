#pragma once
// The particle image table, "data/particles.dat": which picture each image number shows.

#include <string>
#include <vector>

#include "resources/rcm_file.h"

// The picture paths of images 0 to "particles::i" as written, relative to the data root; an
// image without a path reads as "". A broken file gets 1024 images at most.
std::vector<std::string> readParticleImagePaths(const TRCMFile& file);
