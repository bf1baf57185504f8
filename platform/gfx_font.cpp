// Smooth text from TrueType faces: glyphs are rendered once by FreeType into pages of a
// glyph texture and then drawn from there like any image.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/gfx_internal.h"
#include "platform/utf8.h"

namespace gfx {

namespace {
FT_Library library() {
  static FT_Library instance = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return instance;
}

constexpr int kPageSize = 512;
// A page starts this many rows high and doubles as its shelves go down: most faces need a
// fraction of a page.
constexpr int kFirstPageRows = 64;

struct Glyph {
  int page = -1;
  int x = 0, y = 0, width = 0, height = 0;  // place in the page
  int left = 0, top = 0;                     // bearing from the pen and the baseline
  float advance = 0;
};
}  // namespace

class Font {
 public:
  Font(std::shared_ptr<const std::vector<unsigned char>> bytes, int size) : bytes_(std::move(bytes)) {
    if (!library() ||
        FT_New_Memory_Face(library(), bytes_->data(), static_cast<FT_Long>(bytes_->size()), 0, &face_) != 0) {
      face_ = nullptr;
      return;
    }
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size));
    ascender_ = static_cast<float>(face_->size->metrics.ascender) / 64.0f;
    lineHeight_ = static_cast<float>(face_->size->metrics.height) / 64.0f;
  }
  ~Font() {
    if (face_) FT_Done_Face(face_);
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool valid() const { return face_ != nullptr; }
  float ascender() const { return ascender_; }
  float lineHeight() const { return lineHeight_; }

  const Glyph& glyph(std::uint32_t code) {
    auto found = glyphs_.find(code);
    if (found != glyphs_.end()) return found->second;
    Glyph& glyph = glyphs_[code];
    if (FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return glyph;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    if (glyph.width == 0 || glyph.height == 0 || glyph.width > kPageSize - 2 || glyph.height > kPageSize - 2)
      return glyph;
    place(glyph);
    detail::Texture& page = *pages_[static_cast<std::size_t>(glyph.page)];
    for (int row = 0; row < glyph.height; ++row) {
      for (int column = 0; column < glyph.width; ++column) {
        std::uint32_t coverage = bitmap.buffer[row * bitmap.pitch + column];
        // Premultiplied white: every channel carries the coverage.
        page.pixels[static_cast<std::size_t>(glyph.y + row) * kPageSize + glyph.x + column] =
            coverage | coverage << 8 | coverage << 16 | coverage << 24;
      }
    }
    page.dirty = true;
    return glyph;
  }

  detail::Texture& page(int index) { return *pages_[static_cast<std::size_t>(index)]; }

 private:
  // Shelf packing with a one-pixel gap so that filtering never bleeds between glyphs.
  void place(Glyph& glyph) {
    if (pages_.empty() || shelfX_ + glyph.width + 1 > kPageSize) {
      shelfX_ = 1;
      shelfY_ += shelfHeight_ + 1;
      shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + glyph.height + 1 > kPageSize) {
      auto page = std::make_shared<detail::Texture>();
      page->width = kPageSize;
      page->height = 0;
      page->keepPixels = true;
      pages_.push_back(page);
      shelfX_ = shelfY_ = 1;
      shelfHeight_ = 0;
    }
    glyph.page = static_cast<int>(pages_.size()) - 1;
    glyph.x = shelfX_;
    glyph.y = shelfY_;
    shelfX_ += glyph.width + 1;
    shelfHeight_ = std::max(shelfHeight_, glyph.height);
    reachRow(*pages_.back(), shelfY_ + glyph.height + 1);
  }

  // The page grows (its texture made anew) until it holds `rows` rows.
  static void reachRow(detail::Texture& page, int rows) {
    if (page.height >= rows) return;
    int height = std::max(page.height, kFirstPageRows);
    while (height < rows) height *= 2;
    page.height = std::min(height, kPageSize);
    page.pixels.resize(static_cast<std::size_t>(kPageSize) * static_cast<std::size_t>(page.height), 0);
    page.dirty = true;
  }

  // FreeType reads the face from here for the font's life; the sizes of one face share it.
  std::shared_ptr<const std::vector<unsigned char>> bytes_;
  FT_Face face_ = nullptr;
  float ascender_ = 0, lineHeight_ = 0;
  std::unordered_map<std::uint32_t, Glyph> glyphs_;
  std::vector<detail::TexturePtr> pages_;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
};

namespace {
// The face's bytes as a font already holds them, or a new copy.
std::shared_ptr<const std::vector<unsigned char>> sharedFaceBytes(const std::vector<unsigned char>& ttf) {
  static std::vector<std::weak_ptr<const std::vector<unsigned char>>> held;
  std::erase_if(held, [](const auto& bytes) { return bytes.expired(); });
  for (const auto& candidate : held)
    if (auto bytes = candidate.lock(); bytes && *bytes == ttf) return bytes;
  auto bytes = std::make_shared<const std::vector<unsigned char>>(ttf);
  held.push_back(bytes);
  return bytes;
}
}  // namespace

FontPtr loadFont(const std::vector<unsigned char>& ttf, int size) {
  if (ttf.empty() || size <= 0) return nullptr;
  auto font = std::make_shared<Font>(sharedFaceBytes(ttf), size);
  if (!font->valid()) return nullptr;
  return font;
}

float textWidth(const std::string& utf8Text) {
  FontPtr font = getFont();
  if (!font) return 0;
  float width = 0;
  for (std::size_t i = 0; i < utf8Text.size();) width += font->glyph(utf8::next(utf8Text, i)).advance;
  return width;
}

float textHeight() {
  FontPtr font = getFont();
  return font ? font->lineHeight() : 0;
}

void drawText(const std::string& utf8Text, float x, float y, bool centerX, bool centerY) {
  FontPtr font = getFont();
  if (!font) return;
  float penX = centerX ? -textWidth(utf8Text) * 0.5f : 0;
  const float top = centerY ? -font->lineHeight() * 0.5f : 0;
  for (std::size_t i = 0; i < utf8Text.size();) {
    const Glyph& glyph = font->glyph(utf8::next(utf8Text, i));
    if (glyph.page >= 0) {
      detail::Texture& page = font->page(glyph.page);
      // The glyph's box relative to the drawing point; scale and rotation apply around it.
      const float gx = penX + static_cast<float>(glyph.left);
      const float gy = top + font->ascender() - static_cast<float>(glyph.top);
      float xs[4], ys[4];
      detail::transformRect(x, y, static_cast<float>(glyph.width), static_cast<float>(glyph.height), -gx, -gy, xs, ys);
      const float rows = static_cast<float>(page.height);
      const float u0 = static_cast<float>(glyph.x) / kPageSize, v0 = static_cast<float>(glyph.y) / rows;
      const float u1 = static_cast<float>(glyph.x + glyph.width) / kPageSize;
      const float v1 = static_cast<float>(glyph.y + glyph.height) / rows;
      const detail::Corner corners[4] = {
          {xs[0], ys[0], u0, v0}, {xs[1], ys[1], u1, v0}, {xs[2], ys[2], u1, v1}, {xs[3], ys[3], u0, v1}};
      detail::pushQuad(page, corners, false);
    }
    penX += glyph.advance;
  }
}

}  // namespace gfx
