/*
 * Writes generated files below the root folder given to Output. Every writer first calls prepare,
 * which joins the root and the relative path, creates any missing parent folders and appends the
 * relative path to written_. Then png, jpeg or text writes the file and throws runtime_error
 * naming the full path when it cannot.
 */
#include "output.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace art {

std::string Output::prepare(const std::string& relPath) {
  const std::filesystem::path full = std::filesystem::path(root_) / relPath;
  std::filesystem::create_directories(full.parent_path());
  written_.push_back(relPath);
  return full.string();
}

void Output::png(const Canvas& canvas, const std::string& relPath) {
  const std::string path = prepare(relPath);
  // Flushing makes cairo finish any pending drawing into the surface before it is saved.
  cairo_surface_flush(canvas.surface());
  if (cairo_surface_write_to_png(canvas.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}

void Output::jpeg(const Canvas& canvas, const std::string& relPath, int quality) {
  const std::string path = prepare(relPath);
  cairo_surface_t* s = canvas.surface();
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);

  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so the colour space must be set before it is called;
  // the TRUE passed to jpeg_set_quality limits the quantization tables to baseline values.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Each cairo pixel is one native-endian 32-bit word with alpha in the top byte, then red,
    // green and blue, and alpha is dropped here. Each row starts stride bytes after the previous
    // one, which can be more than w * 4.
    const auto* src = reinterpret_cast<const std::uint32_t*>(data + cinfo.next_scanline * stride);
    for (int x = 0; x < w; ++x) {
      // Backgrounds are drawn opaque, so premultiplied and straight colour agree.
      row[x * 3 + 0] = (src[x] >> 16) & 0xff;
      row[x * 3 + 1] = (src[x] >> 8) & 0xff;
      row[x * 3 + 2] = src[x] & 0xff;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  // Finishing flushes the last compressed data into f, so the file is closed only after this call.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(f);
}

void Output::text(const std::string& relPath, const std::string& content) {
  const std::string path = prepare(relPath);
  std::ofstream out(path, std::ios::binary);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace art
