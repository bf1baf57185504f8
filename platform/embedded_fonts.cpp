/*
 * Hands the executable's two font byte ranges to registerEmbedded, each size being the distance
 * from its start symbol to its end symbol, so they open as "incbin::" names.
 */
#include "platform/embedded_fonts.h"

#include "platform/files.h"

extern "C" {
extern const unsigned char nonaria_font1_data[];
extern const unsigned char nonaria_font1_end[];
extern const unsigned char nonaria_font2_data[];
extern const unsigned char nonaria_font2_end[];
}

namespace files {

void registerEmbeddedFonts() {
  registerEmbedded("font.ttf", nonaria_font1_data, static_cast<std::size_t>(nonaria_font1_end - nonaria_font1_data));
  registerEmbedded("font2.ttf", nonaria_font2_data, static_cast<std::size_t>(nonaria_font2_end - nonaria_font2_data));
}

}  // namespace files
