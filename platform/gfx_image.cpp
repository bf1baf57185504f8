// Decoding PNG and JPEG pictures and turning pixels into images.
#include <png.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/gfx_internal.h"

namespace gfx {

namespace {
// Larger pictures are refused before their pixels are allocated.
constexpr unsigned MAX_PICTURE_SIDE = 8192;

// Uses libpng's simplified API on the bytes in memory. Setting the format to PNG_FORMAT_RGBA after
// the header is read makes libpng convert any colour type and depth to 8-bit R, G, B, A bytes, so
// each uint32 of rgba holds one pixel. width and height are written only on success; rgba may
// already have been resized when a later step fails.
bool decodePng(const std::vector<unsigned char>& bytes, int& width, int& height, std::vector<std::uint32_t>& rgba) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  image.format = PNG_FORMAT_RGBA;
  // Checked before the pixels are allocated: the largest accepted picture, 8192 x 8192, already
  // needs 67,108,864 pixels, which is 256 MiB.
  if (image.width == 0 || image.height == 0 || image.width > MAX_PICTURE_SIDE || image.height > MAX_PICTURE_SIDE) {
    png_image_free(&image);
    return false;
  }
  rgba.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  // A row stride of 0 lets libpng use tightly packed rows of width * 4 bytes.
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

// manager must stay the first member. libjpeg hands back only the jpeg_error_mgr pointer, and
// jpegFail casts it to the whole JpegError to reach jump.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg's error_exit must not return, so a fatal error jumps back to the setjmp of whichever
// reader installed it. jpegQuiet drops the messages libjpeg would otherwise print.
void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void jpegQuiet(j_common_ptr) {}

// Decodes through libjpeg into the same layout decodePng gives: red in the low byte and alpha,
// always 255, in the top byte. Any libjpeg error lands in the setjmp branch, which destroys the
// decompressor and reports failure.
bool decodeJpeg(const std::vector<unsigned char>& bytes, int& width, int& height, std::vector<std::uint32_t>& rgba) {
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  error.manager.output_message = jpegQuiet;
  // Everything that must survive a longjmp lives outside this frame's automatic variables' reach.
  static thread_local std::vector<unsigned char> row;
  // setjmp is armed before jpeg_create_decompress, because every libjpeg call from here on may
  // jump back to it.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // The header's size is checked before jpeg_start_decompress allocates anything for it.
  if (info.image_width > MAX_PICTURE_SIDE || info.image_height > MAX_PICTURE_SIDE) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // RGB output makes libjpeg convert grey and YCbCr to three bytes a pixel; the recheck below
  // refuses anything that still does not come out as three components.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_width > MAX_PICTURE_SIDE || info.output_height > MAX_PICTURE_SIDE || info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  rgba.assign(static_cast<std::size_t>(w) * h, 0);
  row.resize(static_cast<std::size_t>(w) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    // Taken before the read, because jpeg_read_scanlines advances output_scanline.
    const std::size_t y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = &row[static_cast<std::size_t>(x) * 3];
      // Example: red 10, green 20 and blue 30 pack to 0xFF1E140A.
      rgba[y * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
          p[0] | p[1] << 8 | p[2] << 16 | 0xFFu << 24;
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  width = w;
  height = h;
  return true;
}

// What a picture's header tells without decoding it: its size, and whether it can hold any
// transparency (a JPEG never does; a PNG without an alpha channel or a transparent colour).
struct PictureHeader {
  int width = 0, height = 0;
  bool opaque = false;
};

// PNG stores its integers most significant byte first, so bytes 00 00 01 00 give 256.
std::uint32_t bigEndian32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

// Reads the size and transparency straight from the PNG's chunks, without libpng. 33 bytes is the
// 8-byte signature plus IHDR's length, type, 13 data bytes and CRC; width, height and colour type
// sit at offsets 16, 20 and 25.
std::optional<PictureHeader> pngHeader(const std::vector<unsigned char>& bytes) {
  // Signature, then the IHDR chunk: length, "IHDR", width, height, depth, colour type, ...
  if (bytes.size() < 33 || std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") return std::nullopt;
  const std::uint32_t w = bigEndian32(&bytes[16]), h = bigEndian32(&bytes[20]);
  if (w == 0 || h == 0 || w > MAX_PICTURE_SIDE || h > MAX_PICTURE_SIDE) return std::nullopt;
  const int colourType = bytes[25];
  // Colour types 4 and 6 carry an alpha channel: grey with alpha, and RGB with alpha.
  bool transparency = colourType == 4 || colourType == 6;
  // A tRNS chunk before the image data makes a colour transparent.
  for (std::size_t at = 8; !transparency && at + 8 <= bytes.size();) {
    const std::uint32_t length = bigEndian32(&bytes[at]);
    const std::string type(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8);
    if (type == "IDAT" || type == "IEND") break;
    if (type == "tRNS") transparency = true;
    // A length beyond the whole buffer refuses the header, which sends pictureImage to decode the
    // picture at once instead.
    if (length > bytes.size()) return std::nullopt;
    at += 12 + static_cast<std::size_t>(length);
  }
  return PictureHeader{static_cast<int>(w), static_cast<int>(h), !transparency};
}

// Reads only the JPEG header, with the same error jump as decodeJpeg. The result is always opaque.
// It is refused for a zero or oversized side, or for a colour space other than grey, YCbCr or RGB.
std::optional<PictureHeader> jpegHeader(const std::vector<unsigned char>& bytes) {
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  error.manager.output_message = jpegQuiet;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const bool usable = info.image_width > 0 && info.image_height > 0 && info.image_width <= MAX_PICTURE_SIDE &&
                      info.image_height <= MAX_PICTURE_SIDE &&
                      (info.jpeg_color_space == JCS_GRAYSCALE || info.jpeg_color_space == JCS_YCbCr ||
                       info.jpeg_color_space == JCS_RGB);
  // The size is taken before jpeg_destroy_decompress tears info down.
  const PictureHeader header{static_cast<int>(info.image_width), static_cast<int>(info.image_height), true};
  jpeg_destroy_decompress(&info);
  if (!usable) return std::nullopt;
  return header;
}

// Alpha is the top byte in the layout both decoders produce. An empty vector counts as opaque,
// since std::all_of is true on an empty range.
bool allOpaque(const std::vector<std::uint32_t>& rgba) {
  return std::all_of(rgba.begin(), rgba.end(), [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

// IMAGE_DEFAULT means filtered and not mipmapped. Any other value is read bit by bit, so flags of
// IMAGE_MIPMAPPED alone give an unfiltered, mipmapped texture. The stored pixels are premultiplied
// copies of rgba.
detail::TexturePtr makeTexture(int width, int height, const std::vector<std::uint32_t>& rgba, int flags) {
  auto texture = std::make_shared<detail::Texture>();
  texture->width = width;
  texture->height = height;
  texture->filtered = flags == IMAGE_DEFAULT || (flags & IMAGE_FILTERED) != 0;
  texture->mipmapped = flags != IMAGE_DEFAULT && (flags & IMAGE_MIPMAPPED) != 0;
  texture->pixels.resize(rgba.size());
  for (std::size_t i = 0; i < rgba.size(); ++i) texture->pixels[i] = detail::premultiply(rgba[i]);
  return texture;
}
}  // namespace

// Chooses the decoder by the leading bytes: the 8-byte PNG signature, or FF D8 FF for JPEG.
// Anything else, including fewer than 3 bytes, fails without touching the outputs.
bool decodeImage(const std::vector<unsigned char>& bytes, int& width, int& height, std::vector<std::uint32_t>& rgba) {
  static const unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() >= 8 && std::equal(pngSignature, pngSignature + 8, bytes.begin()))
    return decodePng(bytes, width, height, rgba);
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
    return decodeJpeg(bytes, width, height, rgba);
  return false;
}

namespace detail {
// Decodes a deferred picture for its first bind. A failure, or a size other than the one its
// header gave, leaves width x height zero pixels, which are fully transparent. That way the
// texture's size and pixel count still agree. In that case decodedOpaque is left as it was.
void decodeEncoded(Texture& texture) {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgba;
  if (!decodePicture(texture.encoded, width, height, rgba) || width != texture.width || height != texture.height) {
    std::fprintf(stderr, "nonaria: a picture of %d x %d cannot be decoded; it stays empty\n", texture.width,
                 texture.height);
    texture.pixels.assign(static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height), 0);
    return;
  }
  texture.decodedOpaque = allOpaque(rgba);
  texture.pixels.resize(rgba.size());
  std::transform(rgba.begin(), rgba.end(), texture.pixels.begin(), premultiply);
}
}  // namespace detail

// Returns false when the file cannot be read, as well as when it cannot be decoded.
bool decodeImageFile(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& rgba) {
  std::optional<std::vector<unsigned char>> bytes = files::readBytes(path);
  return bytes && decodeImage(*bytes, width, height, rgba);
}

ImagePtr createImage(int width, int height, const std::vector<std::uint32_t>& rgba, int flags) {
  // The pixel count must be exactly width * height. The image has one frame at (0, 0), and its
  // opacity is judged on the pixels before premultiplying.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height) return nullptr;
  return std::make_shared<detail::ImageImpl>(makeTexture(width, height, rgba, flags), width, height,
                                             std::vector<std::pair<int, int>>{{0, 0}}, allOpaque(rgba));
}

namespace {
// The textures that can be decoded again from their file's bytes.
std::vector<std::weak_ptr<detail::Texture>>& decodedPictures() {
  static std::vector<std::weak_ptr<detail::Texture>> all;
  return all;
}

// A picture from a file's bytes. Small filtered ones share an atlas page, on which they are
// put when first drawn (mipmaps would mix neighbours, so mipmapped ones keep a texture of their
// own, as do those asked to); bigger ones get a texture of their own, decoded when drawn. A
// picture whose header cannot be read is decoded at once: none when that fails too.
ImagePtr pictureImage(std::shared_ptr<const std::vector<unsigned char>> bytes, int flags) {
  // Only the first two bytes decide. Anything not starting with 0x89 'P' goes to the JPEG header
  // reader, which refuses what it cannot read.
  const bool png = bytes->size() >= 8 && (*bytes)[0] == 0x89 && (*bytes)[1] == 'P';
  const std::optional<PictureHeader> header = png ? pngHeader(*bytes) : jpegHeader(*bytes);
  const bool filtered = flags == IMAGE_DEFAULT || (flags & IMAGE_FILTERED) != 0;
  const bool mipmapped = flags != IMAGE_DEFAULT && (flags & IMAGE_MIPMAPPED) != 0;
  const bool ownTexture = flags != IMAGE_DEFAULT && (flags & IMAGE_OWN_TEXTURE) != 0;
  // The atlas path keeps only the bytes. The picture is decoded and placed by ImageImpl::place
  // when first drawn, and header->opaque is only a first answer until then.
  if (header && filtered && !mipmapped && !ownTexture && detail::fitsAtlas(header->width, header->height))
    return std::make_shared<detail::ImageImpl>(std::move(bytes), header->width, header->height, header->opaque);
  if (header) {
    // Whether one with an alpha channel is opaque after all is found when it is decoded.
    auto texture = std::make_shared<detail::Texture>();
    texture->width = header->width;
    texture->height = header->height;
    texture->filtered = filtered;
    texture->mipmapped = mipmapped;
    texture->encoded = std::move(bytes);
    // Kept as a weak_ptr, so the list lets releaseDecodedPictures reach live textures without
    // keeping any of them alive.
    decodedPictures().push_back(texture);
    return std::make_shared<detail::ImageImpl>(texture, header->width, header->height,
                                               std::vector<std::pair<int, int>>{{0, 0}}, header->opaque);
  }
  // With no readable header, the picture is decoded now and built as an ordinary image from its
  // pixels; the result is null when that fails too.
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgba;
  if (!decodeImage(*bytes, width, height, rgba)) return nullptr;
  return createImage(width, height, rgba, flags);
}
}  // namespace

// Expired entries are pruned first. Each live picture texture then drops its pixels and driver
// texture, to be decoded again at its next bind. Releasing the atlas pages changes
// atlasGeneration, so each atlas picture is decoded and placed again by place() when next drawn.
void releaseDecodedPictures() {
  auto& all = decodedPictures();
  std::erase_if(all, [](const std::weak_ptr<detail::Texture>& picture) { return picture.expired(); });
  for (const auto& picture : all)
    if (auto texture = picture.lock()) texture->releasePixels();
  detail::releaseAtlasPages();
  detail::forgetDecodedAhead();
}

ImagePtr loadImageFromMemory(const std::vector<unsigned char>& bytes, int flags) {
  // The bytes are copied into a shared buffer, because the image keeps them to decode again later;
  // loadImage moves the file's buffer in instead.
  return pictureImage(std::make_shared<const std::vector<unsigned char>>(bytes), flags);
}

ImagePtr loadImage(const std::string& path, int flags) {
  std::optional<std::vector<unsigned char>> bytes = files::readBytes(path);
  if (!bytes) return nullptr;
  return pictureImage(std::make_shared<const std::vector<unsigned char>>(std::move(*bytes)), flags);
}

namespace detail {
void ImageImpl::place() const {
  // Nothing to do for an image made from pixels, or for an atlas picture already on a page of the
  // current generation.
  if (!atlasBytes_ || (texture_ && atlasGeneration_ == atlasGeneration())) return;
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgba;
  if (!decodePicture(atlasBytes_, width, height, rgba) || width != frameWidth_ || height != frameHeight_) {
    std::fprintf(stderr, "nonaria: a picture of %d x %d cannot be decoded; it stays empty\n", frameWidth_,
                 frameHeight_);
    // A picture that cannot be decoded, or whose size differs from the header's, still takes its
    // recorded size on the page, fully transparent.
    width = frameWidth_, height = frameHeight_;
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  }
  // The decoded pixels replace the header's guess at opacity.
  opaque_ = allOpaque(rgba);
  std::vector<std::uint32_t> premultiplied(rgba.size());
  std::transform(rgba.begin(), rgba.end(), premultiplied.begin(), premultiply);
  atlasGeneration_ = atlasGeneration();
  // placeInAtlas gives none when the picture does not fit on a page. The picture then gets a
  // filtered texture of its own at (0, 0), made from the unpremultiplied pixels because
  // makeTexture premultiplies them itself.
  if (auto place = placeInAtlas(width, height, premultiplied)) {
    texture_ = place->page;
    placeX_ = place->x;
    placeY_ = place->y;
  } else {
    texture_ = makeTexture(width, height, rgba, IMAGE_FILTERED);
    placeX_ = placeY_ = 0;
  }
}
}  // namespace detail

// Cuts a sheet into frames numbered row by row from the top left; pixels beyond whole frames are
// ignored. Example: a 100 x 64 sheet with 32 x 32 frames has 3 columns and 2 rows, so 6 frames,
// and frame 4 lies at (32, 32). A firstFrame + count past 6 refuses the sheet. The whole sheet is
// decoded at once and shares one texture.
ImagePtr loadAnimImage(const std::string& path, int frameWidth, int frameHeight, int firstFrame, int count,
                       int flags) {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgba;
  if (frameWidth <= 0 || frameHeight <= 0 || firstFrame < 0 || count <= 0) return nullptr;
  if (!decodeImageFile(path, width, height, rgba)) return nullptr;
  const int columns = width / frameWidth, rows = height / frameHeight;
  if (firstFrame + count > columns * rows) return nullptr;
  std::vector<std::pair<int, int>> origins;
  for (int i = firstFrame; i < firstFrame + count; ++i)
    origins.emplace_back(i % columns * frameWidth, i / columns * frameHeight);
  return std::make_shared<detail::ImageImpl>(makeTexture(width, height, rgba, flags), frameWidth, frameHeight,
                                             std::move(origins), allOpaque(rgba));
}

ImagePtr grabBackBuffer(int x, int y, int width, int height) {
  // A live context is needed to read from. readDevicePixels gives opaque pixels with the origin at
  // the top left, and an empty result gives null.
  if (!detail::contextAlive() || width <= 0 || height <= 0) return nullptr;
  std::vector<std::uint32_t> pixels = detail::readDevicePixels(x, y, width, height);
  if (pixels.empty()) return nullptr;
  return createImage(width, height, pixels, IMAGE_FILTERED);
}

}  // namespace gfx
