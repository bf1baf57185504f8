/*
 * Serves fonts from a process-wide cache. Every path is reduced to one of two embedded face names,
 * and fontList is searched for that face and size before anything is read. On a miss, the embedded
 * fonts are registered if the face is not visible yet, its bytes are rendered at the size, and the
 * font is cached.
 */
#include "resources/font.h"

#include "platform/embedded_fonts.h"
#include "platform/files.h"
#include "platform/system.h"

std::vector<std::shared_ptr<TMyFont>> fontList;

namespace {

std::string faceFor(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name = name.substr(0, dot);
  // Only the file name without its extension counts: "gfx/Font2.otf" and "font2" both give the
  // second face.
  return sys::utf8Upper(name) == "FONT2" ? "incbin::font2.ttf" : "incbin::font.ttf";
}

}  // namespace

gfx::FontPtr loadFont(const std::string& path, int size) {
  std::string face = faceFor(path);
  std::string key = sys::utf8Upper(face);
  for (const auto& cached : fontList)
    if (sys::utf8Upper(cached->url) == key && cached->size == size) return cached->font;
  if (files::kind(face) == files::Kind::NOTHING) files::registerEmbeddedFonts();
  std::optional<std::vector<unsigned char>> bytes = files::readBytes(face);
  gfx::FontPtr font = bytes ? gfx::loadFont(*bytes, size) : nullptr;
  // A failed load is not cached, so the next call tries again.
  if (!font) return nullptr;
  auto entry = std::make_shared<TMyFont>();
  entry->url = face;
  entry->size = size;
  entry->font = font;
  fontList.push_back(entry);
  return font;
}
