/*
 * Loads a TrueType file through FreeType as a cairo font face and turns strings into measured,
 * centred paths. The constructor throws if either FreeType step fails, freeing the library when
 * the face cannot open, and the destructor frees in reverse order. use must select the face on a
 * context before measure or centredTextPath, which read that context's current font.
 */
#include "text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace art {

TypeFace::TypeFace(const std::string& ttfPath) : library_(nullptr), face_(nullptr), cairoFace_(nullptr) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType init failed");
  FT_Face face = nullptr;
  if (FT_New_Face(lib, ttfPath.c_str(), 0, &face) != 0) {
    FT_Done_FreeType(lib);
    throw std::runtime_error("cannot open font " + ttfPath);
  }
  // The members are set only once both FreeType calls have succeeded.
  library_ = lib;
  face_ = face;
  // The cairo face wraps the FreeType face, so the destructor drops it before FT_Done_Face.
  cairoFace_ = cairo_ft_font_face_create_for_ft_face(face, 0);
}

TypeFace::~TypeFace() {
  cairo_font_face_destroy(cairoFace_);
  FT_Done_Face(static_cast<FT_Face>(face_));
  FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void TypeFace::use(cairo_t* cr, double pixelSize) const {
  cairo_set_font_face(cr, cairoFace_);
  cairo_set_font_size(cr, pixelSize);
  // Outlines are used as paths; no hinting so the shapes do not depend on the size grid.
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
}

TextBox measure(cairo_t* cr, const std::string& utf8) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8.c_str(), &e);
  return {e.x_bearing, e.y_bearing, e.width, e.height, e.x_advance};
}

void centredTextPath(cairo_t* cr, const std::string& utf8, double cx, double cy) {
  const TextBox box = measure(cr, utf8);
  // The bearings offset the ink box from the pen; for y bearing -20, height 20 and cy 100, the pen
  // goes to y 110 and the ink spans 90 to 110.
  cairo_move_to(cr, cx - box.x - box.width / 2, cy - box.y - box.height / 2);
  cairo_text_path(cr, utf8.c_str());
}

}  // namespace art
