#pragma once
// Baked lettering: glyph outlines from the game's bold TrueType face, turned into cairo paths so
// the text can be filled, outlined and shadowed like any other shape.

#include <cairo.h>

#include <string>

namespace art {

class TypeFace {
 public:
  explicit TypeFace(const std::string& ttfPath);
  ~TypeFace();
  TypeFace(const TypeFace&) = delete;
  TypeFace& operator=(const TypeFace&) = delete;

  // Selects the face at `pixelSize` on the context.
  void use(cairo_t* cr, double pixelSize) const;

 private:
  void* library_;
  void* face_;
  cairo_font_face_t* cairoFace_;
};

struct TextBox {
  double x = 0, y = 0, width = 0, height = 0;  // ink box relative to the pen position
  double advance = 0;
};

TextBox measure(cairo_t* cr, const std::string& utf8);

// Adds the text's outline to the path with its ink box centred on (cx, cy).
void centredTextPath(cairo_t* cr, const std::string& utf8, double cx, double cy);

}  // namespace art
