#pragma once

namespace sys {

// Keeps every shared library loaded so far mapped until the process ends, also those the GL
// and sound drivers load themselves. Drivers leave some memory behind when they shut down;
// with their library still mapped, the leak checker can name it and tell it from ours.
void keepLoadedLibraries();

}  // namespace sys
