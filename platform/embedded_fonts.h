#pragma once
// The two TrueType faces compiled into the executable.

namespace files {

// Registers them as "incbin::font.ttf" and "incbin::font2.ttf".
void registerEmbeddedFonts();

}  // namespace files
