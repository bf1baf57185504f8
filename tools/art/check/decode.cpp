/*
 * Decodes media files all the way through, so a truncated or corrupt body fails and not just a bad
 * header: PNG through libpng's simplified reader into an RGBA buffer, JPEG scanline by scanline
 * with library errors turned into a longjmp back to decodeJpeg, and Ogg Vorbis by reading out all
 * its audio. Pixels and samples are thrown away; only ok, the picture size and an error text are
 * returned. decodeByExtension picks the decoder and tells its caller whether the file was a media
 * type at all.
 */
#include "decode.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <vector>
// These C headers need size_t and FILE declared first.
#include <jpeglib.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>

namespace check {

Decoded decodePng(const std::string& path) {
  Decoded d;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    d.error = image.message;
    return d;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    d.error = image.message;
    png_image_free(&image);
    return d;
  }
  d.ok = true;
  d.width = static_cast<int>(image.width);
  d.height = static_cast<int>(image.height);
  return d;
}

namespace {

// base must stay the first member: libjpeg keeps only a pointer to it, and onJpegError casts that
// pointer back to the whole struct to reach jump and message.
struct JpegError {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void onJpegError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  cinfo->err->format_message(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

}  // namespace

Decoded decodeJpeg(const std::string& path) {
  Decoded d;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    d.error = "cannot open";
    return d;
  }
  jpeg_decompress_struct cinfo{};
  JpegError err{};
  cinfo.err = jpeg_std_error(&err.base);
  err.base.error_exit = onJpegError;
  // Corrupt data is a failure too, not just a warning.
  err.base.emit_message = [](j_common_ptr cinfo, int level) {
    if (level < 0) onJpegError(cinfo);
  };
  // Declared before setjmp, so it still exists when the error path returns after a jump and is
  // destroyed normally there.
  std::vector<unsigned char> row;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    d.error = err.message;
    return d;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, file.get());
  jpeg_read_header(&cinfo, TRUE);
  jpeg_start_decompress(&cinfo);
  row.resize(static_cast<std::size_t>(cinfo.output_width) * cinfo.output_components);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_decompress(&cinfo);
  d.ok = true;
  d.width = static_cast<int>(cinfo.output_width);
  d.height = static_cast<int>(cinfo.output_height);
  jpeg_destroy_decompress(&cinfo);
  return d;
}

// Every sample is decoded as 16-bit signed little-endian PCM and only the byte count is kept; a
// negative read means corrupt data, and a stream that decodes to nothing fails as well.
Decoded decodeOgg(const std::string& path) {
  Decoded d;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    d.error = "not an Ogg Vorbis file";
    return d;
  }
  char buffer[8192];
  int section = 0;
  long got = 0;
  long long total = 0;
  while ((got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) total += got;
  ov_clear(&vf);
  if (got < 0 || total == 0) {
    d.error = got < 0 ? "corrupt audio data" : "no audio data";
    return d;
  }
  d.ok = true;
  return d;
}

Decoded decodeByExtension(const std::string& path, bool& handled) {
  // Takes everything from the last '.', even one in a directory name; a path with no dot gives an
  // empty extension and is reported as unhandled.
  std::string ext = path.substr(path.find_last_of('.') == std::string::npos ? path.size() : path.find_last_of('.'));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  handled = true;
  if (ext == ".png") return decodePng(path);
  if (ext == ".jpg" || ext == ".jpeg") return decodeJpeg(path);
  if (ext == ".ogg") return decodeOgg(path);
  handled = false;
  return {};
}

}  // namespace check
