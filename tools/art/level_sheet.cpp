// Looking aid, run by hand: draws authored level pictures side by side on one sheet, each
// at the same size with its title, so a stage can be judged at a glance (would a player name
// every picture at first sight?).
// Usage: nonaria_level_sheet OUT.png PALETTE PICTURE...   (ten pictures make one stage)

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas.h"
#include "tools/levels/palette.h"
#include "tools/levels/picture_source.h"

namespace {

constexpr int kCell = 190;  // the square each picture is fitted into
constexpr int kTitle = 26;
constexpr int kGap = 12;
constexpr int kColumns = 5;

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void drawPicture(cairo_t* cr, const levelc::PictureSource& pic, const std::vector<levelc::PaletteEntry>& palette,
                 double x, double y) {
  const int rows = pic.rowCount(), cols = pic.colCount();
  const double pitch = double(kCell) / std::max(rows, cols);
  const double left = x + (kCell - cols * pitch) / 2, top = y + (kCell - rows * pitch) / 2;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const char ch = pic.rows[r][c];
      // Empty cells are a pale checker; an unknown colour shows as magenta.
      art::Rgb colour = (r + c) % 2 ? art::rgb8(238, 232, 220) : art::rgb8(226, 220, 208);
      if (ch != '.') {
        const auto found = pic.colours.find(ch);
        const int id = found == pic.colours.end() ? 0 : levelc::paletteIdFor(palette, found->second);
        colour = art::rgb8(255, 0, 255);
        for (const auto& e : palette)
          if (e.id == id) colour = art::rgb8(e.rgb.r, e.rgb.g, e.rgb.b);
      }
      art::setColour(cr, colour);
      cairo_rectangle(cr, left + c * pitch, top + r * pitch, pitch + 0.3, pitch + 0.3);
      cairo_fill(cr);
    }
  char label[160];
  std::snprintf(label, sizeof label, "%s  %dx%d", pic.title.c_str(), cols, rows);
  cairo_set_source_rgb(cr, 0.15, 0.1, 0.12);
  cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 13);
  cairo_move_to(cr, x, y + kCell + 17);
  cairo_show_text(cr, label);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUT.png PALETTE PICTURE...\n", argv[0]);
    return 2;
  }
  std::string error;
  const auto palette = levelc::parsePalette(readAll(argv[2]), error);
  if (!palette) {
    std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
    return 1;
  }
  const int count = argc - 3;
  const int columns = std::min(count, kColumns), rows = (count + kColumns - 1) / kColumns;
  art::Canvas canvas(kGap + columns * (kCell + kGap), kGap + rows * (kCell + kTitle + kGap));
  cairo_t* cr = canvas.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (int i = 0; i < count; ++i) {
    const auto pic = levelc::parsePicture(readAll(argv[3 + i]), argv[3 + i], error);
    if (!pic) {
      std::fprintf(stderr, "%s: %s\n", argv[3 + i], error.c_str());
      return 1;
    }
    drawPicture(cr, *pic, *palette, kGap + (i % kColumns) * (kCell + kGap), kGap + (i / kColumns) * (kCell + kTitle + kGap));
  }
  cairo_surface_write_to_png(canvas.surface(), argv[1]);
  return 0;
}
