/*
 * Decodes JPEG files through libjpeg into cairo image surfaces and picks that decoder or cairo's
 * own PNG reader by the path's extension. Each returned surface belongs to the caller.
 */
#include "image_load.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <vector>

namespace art {

cairo_surface_t* loadJpeg(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  // cairo creates image surfaces cleared, so this 1 x 1 ARGB32 fallback is transparent.
  if (!f) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, f);
  jpeg_read_header(&cinfo, TRUE);
  // Asking for RGB output makes every decoded row hold R, G, B byte triples, which the packing
  // loop relies on.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cinfo.output_width, cinfo.output_height);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  std::vector<unsigned char> row(cinfo.output_width * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    // Reading the row before calling jpeg_read_scanlines means output_scanline still names the row
    // being decoded.
    auto* dst = reinterpret_cast<std::uint32_t*>(data + cinfo.output_scanline * stride);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    // RGB24 pixels are native-endian 32-bit words 0xffRRGGBB, with the top byte unused.
    for (unsigned x = 0; x < cinfo.output_width; ++x)
      dst[x] = 0xff000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  std::fclose(f);
  // Tells cairo its pixel data was written directly.
  cairo_surface_mark_dirty(s);
  return s;
}

cairo_surface_t* loadPicture(const std::string& path) {
  return path.ends_with(".jpg") ? loadJpeg(path) : cairo_image_surface_create_from_png(path.c_str());
}

}  // namespace art
