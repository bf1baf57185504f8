// Looking aid, run by hand: lays every game-screen picture of a data root out at 1:1 on one
// sheet, and composes two mock game screens (Picross and Fill) from the real pictures using the
// game's placement rules, so the art can be judged the way a player sees it.
// Usage: nonaria_contact_sheet DATA_ROOT FONT_TTF OUT_DIR [MAP_STAGES_FILE]

#include <cairo.h>


#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "image_load.h"
#include "map_geometry.h"
#include "text.h"

namespace fs = std::filesystem;
using art::Canvas;

namespace {

// main sets this before the first picture is loaded; every path given to img is relative to it.
std::string root;

// Owns one cairo surface and destroys it once; it lives only inside a unique_ptr in the cache, so
// it is never copied.
struct Surface {
  cairo_surface_t* s = nullptr;
  ~Surface() { if (s) cairo_surface_destroy(s); }
  int w() const { return cairo_image_surface_get_width(s); }
  int h() const { return cairo_image_surface_get_height(s); }
};

std::map<std::string, std::unique_ptr<Surface>> cache;

// operator[] makes an empty slot on first use, so each picture loads once; a failed load is
// reported once and stays cached, so later calls neither retry nor print again. The returned
// pointer stays valid because map entries never move.
const Surface* img(const std::string& rel) {
  auto& slot = cache[rel];
  if (!slot) {
    slot = std::make_unique<Surface>();
    const std::string path = root + "/" + rel;
    slot->s = art::loadPicture(path);
    if (cairo_surface_status(slot->s) != CAIRO_STATUS_SUCCESS) std::fprintf(stderr, "cannot load %s\n", rel.c_str());
  }
  return slot.get();
}

// Draws an image with its handle at (x, y); hx/hy < 0 means mid-handled. Optional tint multiplies.
void draw(cairo_t* cr, const std::string& rel, double x, double y, double hx = -1, double hy = -1,
          double alpha = 1, const double* tint = nullptr, double sx = 1, double sy = 1,
          cairo_operator_t op = CAIRO_OPERATOR_OVER) {
  const Surface* im = img(rel);
  // The default handle is the centre by integer division, so a 33-pixel-wide picture is handled at
  // x 16.
  if (hx < 0) hx = im->w() / 2;
  if (hy < 0) hy = im->h() / 2;
  cairo_surface_t* src = im->s;
  cairo_surface_t* tinted = nullptr;
  // The copy is multiplied by the tint and then cut back to the picture's own alpha with DEST_IN,
  // because the MULTIPLY paint also colours the transparent pixels.
  if (tint) {
    tinted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, im->w(), im->h());
    cairo_t* t = cairo_create(tinted);
    cairo_set_source_surface(t, im->s, 0, 0);
    cairo_paint(t);
    cairo_set_operator(t, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgb(t, tint[0], tint[1], tint[2]);
    cairo_paint(t);
    cairo_set_operator(t, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(t, im->s, 0, 0);
    cairo_paint(t);
    cairo_destroy(t);
    src = tinted;
  }
  cairo_save(cr);
  cairo_set_operator(cr, op);
  // Translating before scaling keeps the handle point at (x, y) and stretches the picture away
  // from it.
  cairo_translate(cr, x, y);
  cairo_scale(cr, sx, sy);
  cairo_set_source_surface(cr, src, -hx, -hy);
  // Stretched pieces behave like clamped textures, as on the GPU.
  if (sx != 1 || sy != 1) {
    // The clip keeps the padded edge pixels from spreading over the whole canvas.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, -hx, -hy, im->w(), im->h());
    cairo_clip(cr);
  }
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  if (tinted) cairo_surface_destroy(tinted);
}

// y is the text baseline; with centred, x is the middle of the text's advance width. The shadow is
// the same text in 80 % black two pixels right and down, drawn first so the text lies over it.
void label(cairo_t* cr, const art::TypeFace& face, const std::string& text, double x, double y, double px,
           double r = 1, double g = 1, double b = 1, bool shadow = false, bool centred = false) {
  face.use(cr, px);
  const art::TextBox box = art::measure(cr, text);
  if (centred) x -= box.advance / 2;
  if (shadow) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_move_to(cr, x + 2, y + 2);
    cairo_show_text(cr, text.c_str());
  }
  cairo_set_source_rgb(cr, r, g, b);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

using Picture = std::vector<std::vector<int>>;  // picture tile ids, 0 = empty

// A 10 x 10 heart with a leaf.
Picture heartPicture() {
  // Each row lists ten tile ids; a 0 cell stays empty and any other id is drawn as
  // gfx/atiles/t<id>_<size>.png.
  return {{0, 12, 12, 0, 0, 0, 12, 12, 0, 0}, {12, 13, 12, 12, 0, 12, 12, 12, 12, 0},
          {12, 13, 12, 12, 12, 12, 12, 12, 12, 0}, {12, 12, 12, 12, 12, 12, 12, 12, 12, 0},
          {0, 12, 12, 12, 12, 12, 12, 12, 0, 0}, {0, 0, 12, 12, 12, 12, 12, 0, 0, 0},
          {0, 0, 0, 12, 12, 12, 0, 0, 20, 20}, {0, 0, 0, 0, 12, 0, 0, 20, 21, 0},
          {0, 0, 0, 0, 9, 0, 20, 21, 0, 0}, {0, 0, 0, 0, 9, 9, 21, 0, 0, 0}};
}

// An n x n flower: amber heart, pink petals, green stem and leaves.
Picture flowerPicture(int n) {
  Picture p(n, std::vector<int>(n, 0));
  // Branches are tried in order, so the heart wins over petals: heart within 0.12 n of the centre,
  // petals within 0.24 n plus a five-lobed 0.08 n wave (15 inside 0.18 n, 14 beyond), then stem,
  // leaves and a bottom row of 9. For n = 25 the centre is column 12, row 9, and the heart covers
  // cells closer than 3.
  const double cx = n / 2.0 - 0.5, cy = n * 0.36;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const double dx = c - cx, dy = r - cy, d = std::hypot(dx, dy), a = std::atan2(dy, dx);
      if (d < n * 0.12) p[r][c] = 17;
      else if (d < n * (0.24 + 0.08 * std::cos(5 * a))) p[r][c] = d < n * 0.18 ? 15 : 14;
      else if (r > cy + n * 0.2 && std::abs(dx) < 0.6) p[r][c] = 21;
      else if (r > cy + n * 0.3 && std::abs(std::abs(dx) - (r - cy - n * 0.3) * 0.8) < 1.2 && r < n - 1) p[r][c] = 20;
      else if (r == n - 1) p[r][c] = 9;
    }
  return p;
}

// ---- contact sheet -------------------------------------------------------------------------

void sheet(const art::TypeFace& face, const std::string& outPath) {
  const int width = 1560;
  std::vector<std::pair<std::string, std::vector<std::string>>> sections;
  auto range = [](const std::string& pre, int from, int to, const std::string& post) {
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i) v.push_back(pre + std::to_string(i) + post);
    return v;
  };
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  sections.push_back({"tiles: empty0..4, x0..4, rocks x0..4", join(join(range("gfx/tiles/empty", 0, 4, ".png"),
                                                                        range("gfx/tiles/x", 0, 4, ".png")),
                                                                   range("gfx/effects/x", 0, 4, ".png"))});
  for (int s = 0; s < 5; ++s)
    sections.push_back({"picture tiles, size " + std::to_string(s), range("gfx/atiles/t", 1, 32, "_" + std::to_string(s) + ".png")});
  for (int s = 0; s < 5; s += 2) {
    std::vector<std::string> v;
    for (int id = 1; id <= 19; ++id) v.push_back("gfx/colors/c" + std::to_string(id) + "_" + std::to_string(s) + ".png");
    for (int id = 1; id <= 19; ++id) v.push_back("gfx/colors/c" + std::to_string(id) + "m_" + std::to_string(s) + ".png");
    sections.push_back({"fill paints (glossy, then matte), size " + std::to_string(s), v});
  }
  for (int s = 1; s <= 4; ++s) {
    std::vector<std::string> v = range("gfx/numbers/", 0, 9, "_" + std::to_string(s) + ".png");
    for (int d = 0; d <= 9; ++d) v.push_back("gfx/numbers/b" + std::to_string(d) + "_" + std::to_string(s) + ".png");
    v.push_back("gfx/gui/game/point" + std::to_string(s) + ".png");
    v.push_back("gfx/gui/game/bpoint" + std::to_string(s) + ".png");
    sections.push_back({"digits, second digits, markers _" + std::to_string(s), v});
  }
  sections.push_back({"panel pieces", {"gfx/gui/game/tileFrame.png", "gfx/gui/game/checked.png", "gfx/gui/game/tick.png",
                                       "gfx/gui/game/hint_0.png", "gfx/gui/game/hint_1.png", "gfx/gui/game/button0.png",
                                       "gfx/gui/game/button1.png", "gfx/gui/game/pause.png", "gfx/gui/game/pauseOver.png",
                                       "gfx/gui/game/show.png", "gfx/gui/game/showOver.png", "gfx/gui/game/en/colors.png",
                                       "gfx/gui/game/en/hints.png", "gfx/gui/game/en/mistakes.png"}});
  sections.push_back({"tools", {"gfx/gui/game/reka-normal.png", "gfx/gui/game/reka-over.png", "gfx/gui/game/hak-normal.png",
                                "gfx/gui/game/hak-over.png", "gfx/gui/game/frame.png"}});
  std::vector<std::string> frames;
  for (const char* p : {"lg", "g", "pg", "l", "s", "p", "ld", "d", "pd"}) frames.push_back(std::string("gfx/gui/game/frame/okno_") + p + ".png");
  for (const char* p : {"LU", "U", "RU", "L", "R", "LD", "D", "RD", "ornament_u", "ornament_l", "ornament_r", "ornament_d"})
    frames.push_back(std::string("gfx/gui/game/frame_") + p + ".png");
  sections.push_back({"frames", frames});
  sections.push_back({"effects, particles p0..p9, cursor, icon",
                      join(join({"gfx/effects/hint.png"}, range("gfx/particles/p", 0, 9, ".png")),
                           {"gfx/cursor.png", "gfx/icon.png"})});

  // Measure, then draw.
  auto layout = [&](cairo_t* cr) {
    // With a null context the lambda only loads pictures and adds up heights; the second pass with
    // a real context draws at exactly the measured places.
    double y = 10;
    for (auto& [title, files] : sections) {
      if (cr) label(cr, face, title, 10, y + 16, 15, 0.1, 0.1, 0.1);
      y += 24;
      double x = 10, rowH = 0;
      for (const auto& f : files) {
        const Surface* im = img(f);
        // Wrapping starts once the next picture would pass width - 200, keeping a 200-pixel strip
        // on the right for panel.png, which is drawn later.
        if (x + im->w() > width - 200) {
          x = 10;
          y += rowH + 6;
          rowH = 0;
        }
        if (cr) draw(cr, f, x, y, 0, 0);
        x += im->w() + 6;
        rowH = std::max<double>(rowH, im->h());
      }
      y += rowH + 14;
    }
    return y;
  };
  const int mosaicTop = static_cast<int>(layout(nullptr)) + 10;
  // Below the sections come a 24-pixel title row, the 25-row mosaic at 24 pixels per tile and a
  // 20-pixel margin; the sheet is at least 780 pixels tall.
  const int height = std::max(780, mosaicTop + 24 + 25 * 24 + 20);
  Canvas c(width, height);
  cairo_t* cr = c.cr();
  for (int y = 0; y < height; y += 16)
    for (int x = 0; x < width; x += 16) {
      // Alternates each 16-pixel square between two greys, so transparent parts of the pictures
      // show as a checkerboard.
      const double v = ((x + y) / 16) % 2 ? 0.62 : 0.70;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x, y, 16, 16);
      cairo_fill(cr);
    }
  layout(cr);
  draw(cr, "gfx/gui/game/panel.png", width - 190, 6, 0, 0);
  // Finished pictures: tiles edge to edge, as they join when a level is won.
  label(cr, face, "finished pictures: picture tiles size 4 (25 x 25), glossy and matte Fill paints size 3 (15 x 15)", 10,
        mosaicTop + 16, 15, 0.1, 0.1, 0.1);
  const Picture flower25 = flowerPicture(25), flower15 = flowerPicture(15);
  // Maps picture tile ids to Fill paint ids; every other id, 0 included, becomes paint 12, so the
  // Fill mosaics have no gaps while the tile mosaic leaves 0 cells empty.
  auto fillId = [&](int tile) {
    switch (tile) {
      case 17: return 5;
      case 15: return 2;
      case 14: return 10;
      case 21: return 4;
      case 20: return 13;
      case 9: return 11;
      default: return 12;
    }
  };
  for (int r = 0; r < 25; ++r)
    for (int col = 0; col < 25; ++col)
      if (flower25[r][col])
        draw(cr, "gfx/atiles/t" + std::to_string(flower25[r][col]) + "_4.png", 10 + col * 24, mosaicTop + 24 + r * 24, 0, 0);
  // The glossy set starts at x 640 and the matte one at 1110, each cell 30 pixels, so the two
  // 450-pixel mosaics sit 20 pixels apart; the 24 and 30 steps are fixed numbers, not read from
  // the pictures.
  for (int set = 0; set < 2; ++set)
    for (int r = 0; r < 15; ++r)
      for (int col = 0; col < 15; ++col)
        draw(cr, "gfx/colors/c" + std::to_string(fillId(flower15[r][col])) + (set ? "m_3.png" : "_3.png"),
             640 + set * 470 + col * 30, mosaicTop + 24 + r * 30, 0, 0);
  cairo_surface_write_to_png(c.surface(), outPath.c_str());
}

// ---- mock game screens ---------------------------------------------------------------------

void drawPanelCommon(cairo_t* cr) {
  // The panel is right-aligned to the 1024-pixel screen; the hint slots form a 3-by-2 grid, 56
  // pixels apart across and 50 down, the first three full and the rest empty.
  draw(cr, "gfx/gui/game/panel.png", 1024 - img("gfx/gui/game/panel.png")->w(), 0, 0, 0);
  draw(cr, "gfx/gui/game/en/hints.png", 856, 410, 0, 0);
  draw(cr, "gfx/gui/game/pause.png", 900, 60);
  draw(cr, "gfx/gui/game/show.png", 980, 60);
  for (int i = 1; i <= 6; ++i) {
    const double x = 884 + 56 * ((i - 1) % 3), y = 470 + 50 * ((i - 1) / 3);
    draw(cr, i <= 3 ? "gfx/gui/game/hint_0.png" : "gfx/gui/game/hint_1.png", x, y);
  }
  // A charging slot: the lower 40 % of the full flask over the empty one.
  const Surface* full = img("gfx/gui/game/hint_0.png");
  cairo_save(cr);
  // The clip starts 60 % down the centre-handled flask at the sixth slot, (996, 520), and keeps
  // its lower 40 %, so only that part of the full flask covers the empty one.
  cairo_rectangle(cr, 884 + 56 * 2 - full->w() / 2.0, 520 + 0.6 * full->h() - full->h() / 2.0, full->w(), 0.4 * full->h());
  cairo_clip(cr);
  draw(cr, "gfx/gui/game/hint_0.png", 884 + 56 * 2, 520);
  cairo_restore(cr);
}

// size (0 to 4) picks the tile pictures and the clue font size from cluePx; t, the width of the
// empty tile, is the grid step.
void mockPicross(const art::TypeFace& face, const std::string& outPath, int size, const Picture& pic,
                 const std::string& background) {
  Canvas c(1024, 768);
  cairo_t* cr = c.cr();
  draw(cr, background, 0, 0, 0, 0);
  const int n = static_cast<int>(pic.size());
  const double cluePx[5] = {32, 28, 24, 16, 14};
  const double t = img("gfx/tiles/empty" + std::to_string(size) + ".png")->w();
  // Gives the lengths of filled runs along row k (row true) or column k; 0 12 12 0 12 gives 2, 1,
  // and a line with nothing filled gets the single clue 0.
  auto runs = [&](bool row, int k) {
    std::vector<int> r;
    int cur = 0;
    for (int i = 0; i < n; ++i) {
      const bool on = row ? pic[k][i] : pic[i][k];
      if (on) ++cur;
      else if (cur) { r.push_back(cur); cur = 0; }
    }
    if (cur) r.push_back(cur);
    if (r.empty()) r.push_back(0);
    return r;
  };
  size_t maxRow = 0, maxCol = 0;
  for (int k = 0; k < n; ++k) {
    maxRow = std::max(maxRow, runs(true, k).size());
    maxCol = std::max(maxCol, runs(false, k).size());
  }
  // The clue area takes one tile per row clue across and 0.7 tile per column clue down, plus 15
  // pixels each way.
  const double numW = 15 + t * maxRow, numH = 15 + t * maxCol * 0.7;
  const double width = n * t + numW, height = n * t + numH;
  std::printf("%s: %dx%d at %g px, clue area %zu x %zu, grid with clues %g x %g\n", outPath.c_str(), n, n, t, maxRow,
              maxCol, width + ((n - 1) / 5) * 2, height + ((n - 1) / 5) * 2);
  // The grid with its clues is centred on (420, 384) with whole-pixel rounding; drawX, drawY is
  // then the centre of the top-left tile, past the clue area.
  const double drawX = std::trunc(420 - std::trunc(width * 0.5)) + numW, drawY = std::trunc(384 - std::trunc(height * 0.5)) + numH;
  // Every fifth line adds a 2-pixel gap, so with t = 32 column 7 is centred 7 * 32 + 2 = 226
  // pixels right of column 0.
  auto tileX = [&](int col) { return drawX + col * t + (col / 5) * 2; };
  auto tileY = [&](int row) { return drawY + row * t + (row / 5) * 2; };
  // Nine-piece frame under the grid, at half alpha.
  const double fx = tileX(0) - std::trunc(t * 0.5) + 11, fy = tileY(0) - std::trunc(t * 0.5) + 10;
  const double fw = tileX(n - 1) + t / 2 - 10 - fx, fh = tileY(n - 1) + t / 2 - 10 - fy;
  const std::string f = "gfx/gui/game/frame/okno_";
  const double a = 0.5;
  const Surface* lg = img(f + "lg.png");
  draw(cr, f + "lg.png", fx, fy, lg->w(), lg->h(), a);
  draw(cr, f + "pg.png", fx + fw, fy, 0, lg->h(), a);
  draw(cr, f + "ld.png", fx, fy + fh, lg->w(), 0, a);
  draw(cr, f + "pd.png", fx + fw, fy + fh, 0, 0, a);
  draw(cr, f + "g.png", fx, fy, 0, lg->h(), a, nullptr, fw / img(f + "g.png")->w(), 1);
  draw(cr, f + "d.png", fx, fy + fh, 0, 0, a, nullptr, fw / img(f + "d.png")->w(), 1);
  draw(cr, f + "l.png", fx, fy, lg->w(), 0, a, nullptr, 1, fh / img(f + "l.png")->h());
  draw(cr, f + "p.png", fx + fw, fy, 0, 0, a, nullptr, 1, fh / img(f + "p.png")->h());
  draw(cr, f + "s.png", fx, fy, 0, 0, a, nullptr, fw / img(f + "s.png")->w(), fh / img(f + "s.png")->h());
  // Left half solved (pictures shown, empties broken), right half still covered.
  for (int r = 0; r < n; ++r)
    for (int col = 0; col < n; ++col) {
      // Solved cells are the columns before 60 % and the rows past 80 %; for n = 10 that is
      // columns 0 to 5 and row 9. Solved empty cells draw nothing, leaving the frame and
      // background visible.
      const bool solved = col < n * 0.6 || r > n * 0.8;
      if (!solved)
        draw(cr, "gfx/tiles/empty" + std::to_string(size) + ".png", tileX(col), tileY(r));
      else if (pic[r][col])
        draw(cr, "gfx/atiles/t" + std::to_string(pic[r][col]) + "_" + std::to_string(size) + ".png", tileX(col), tileY(r));
    }
  // Grid overlay lines.
  for (int i = 0; i <= n; ++i) {
    // Every fifth line is heavy: darker and shifted by k = 2 instead of 1; H is the full grid span
    // including the gaps, and all edges are truncated to whole pixels.
    const bool heavy = i % 5 == 0;
    const double k = heavy ? 2 : 1;
    cairo_set_source_rgba(cr, 0, 0, 0, heavy ? 0.5 : 0.2);
    const double H = t + ((n - 1) / 5) * 2.0 + (n - 1) * t;
    cairo_rectangle(cr, std::trunc(drawX) + std::trunc(i * t) + std::trunc(i / 5.0 * 2.0) - std::trunc(t * 0.5) - k,
                    std::trunc(drawY) - std::trunc(t * 0.5), 2, std::trunc(H));
    cairo_rectangle(cr, std::trunc(drawX) - std::trunc(t * 0.5),
                    std::trunc(drawY) + std::trunc(i * t) + std::trunc(i / 5.0 * 2.0) - std::trunc(t * 0.5) - k,
                    std::trunc(H), 2);
    cairo_fill(cr);
  }
  // Hover highlight on one covered tile and its row.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  // ADD brightens whatever lies under the square; the operator goes back to OVER so later drawing
  // composites normally.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  const int hoverCol = n - 2, hoverRow = n / 3;
  cairo_rectangle(cr, tileX(hoverCol) - t / 2, tileY(hoverRow) - t / 2, t, t);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // Clues: yellow with a black shadow, font2 at 32 for size 0.
  for (int k = 0; k < n; ++k) {
    // Row clues go right to left, the last run nearest the grid and each further one a tile
    // further out past a 15-pixel margin; column clues stack upward 0.7 tile apart. The baseline
    // drops by 0.36 of the font size towards the middle of the tile.
    auto rr = runs(true, k);
    for (size_t i = 0; i < rr.size(); ++i)
      label(cr, face, std::to_string(rr[rr.size() - 1 - i]), tileX(0) - (i + 1) * t - 15, tileY(k) + cluePx[size] * 0.36,
            cluePx[size], 1, 1, 0, true, true);
    auto cc = runs(false, k);
    for (size_t i = 0; i < cc.size(); ++i)
      label(cr, face, std::to_string(cc[cc.size() - 1 - i]), tileX(k), tileY(0) - (15 + (i + 1) * t * 0.7) + cluePx[size] * 0.36,
            cluePx[size], 1, 1, 0, true, true);
  }
  drawPanelCommon(cr);
  draw(cr, "gfx/gui/game/reka-over.png", 900, 290);
  draw(cr, "gfx/gui/game/hak-normal.png", 980, 290);
  draw(cr, "gfx/gui/game/frame.png", 900, 285);
  draw(cr, "gfx/gui/game/en/mistakes.png", 856, 324, 0, 0);
  label(cr, face, "2 / 5", 941, 361 + 10, 26, 0, 0, 0, false, true);
  label(cr, face, "2 / 5", 940, 360 + 10, 26, 1, 1, 1, false, true);
  // Effects in flight.
  draw(cr, "gfx/effects/x" + std::to_string(size) + ".png", 800, 200, -1, -1, 1);
  draw(cr, "gfx/effects/hint.png", 760, 470, -1, -1, 1, nullptr, 1, 1, CAIRO_OPERATOR_ADD);
  draw(cr, "gfx/cursor.png", tileX(hoverCol) + 6, tileY(hoverRow) + 4, 2, 2);
  cairo_surface_write_to_png(c.surface(), outPath.c_str());
}

// A fixed 9-by-12 grid of size-1 tiles on background 7, with paints, crosses and tinted digits
// spread by modular formulas so every kind of piece appears.
void mockFill(const art::TypeFace& face, const std::string& outPath) {
  Canvas c(1024, 768);
  cairo_t* cr = c.cr();
  draw(cr, "gfx/backgrounds/background_7.jpg", 0, 0, 0, 0);
  const int rows = 9, cols = 12;
  const double t = img("gfx/tiles/empty1.png")->w();
  // drawX is the centre of the first column, so the 12 columns centre on x 420; rows add t / 2, so
  // drawY is the grid's top edge.
  const double drawX = 420 - cols * t / 2 + t / 2, drawY = 384 - rows * t / 2;
  // Indexed by Fill colour id; only entries 2 to 7 are used, since colours run 2 + (r + col) % 6.
  const double rgbs[8][3] = {{0, 0, 0}, {150 / 255.0, 138 / 255.0, 126 / 255.0}, {222 / 255.0, 62 / 255.0, 62 / 255.0},
                             {62 / 255.0, 122 / 255.0, 222 / 255.0}, {72 / 255.0, 172 / 255.0, 82 / 255.0},
                             {250 / 255.0, 208 / 255.0, 58 / 255.0}, {248 / 255.0, 246 / 255.0, 238 / 255.0},
                             {40 / 255.0, 36 / 255.0, 50 / 255.0}};
  for (int r = 0; r < rows; ++r)
    for (int col = 0; col < cols; ++col) {
      const double x = drawX + col * t, y = drawY + r * t + t / 2;
      draw(cr, "gfx/tiles/empty1.png", x, y);
      // Cells in the first seven columns with (r + col) % 7 below 3 get paint 2 to 7, paint 2
      // opaque and the rest at half alpha; r = 0, col = 0 gives paint 2.
      const int paint = (r + col) % 7 < 3 && col < 7 ? 2 + (r * 3 + col) % 6 : 0;
      if (paint) draw(cr, "gfx/colors/c" + std::to_string(paint) + "_1.png", x, y, -1, -1, paint == 2 ? 1 : 0.5);
      if (!paint && (r * 7 + col) % 5 == 0) draw(cr, "gfx/tiles/x1.png", x, y);
      // Digits are tinted by multiplying with their colour, opaque only for colour 2; colour 7 on
      // paint 7 uses the untinted "b" picture. Values divisible by 3 also get a marker up and
      // right of the digit's centre: at (0, 0) the digit is 0 in colour 2, so it gets one.
      if ((r * 5 + col * 3) % 4 == 0) {
        const int colour = 2 + (r + col) % 6, value = (r + 2 * col) % 10;
        const bool white = paint == 7 && colour == 7;
        const std::string digit = std::string("gfx/numbers/") + (white ? "b" : "") + std::to_string(value) + "_1.png";
        draw(cr, digit, x, y, -1, -1, colour == 2 ? 1 : 0.3, white ? nullptr : rgbs[colour]);
        if (value % 3 == 0) {
          const Surface* d = img(digit);
          draw(cr, white ? "gfx/gui/game/bpoint1.png" : "gfx/gui/game/point1.png", std::trunc(x + d->w() * 0.26),
               std::trunc(y - d->h() * 0.4), 0, 0, colour == 2 ? 1 : 0.3, white ? nullptr : rgbs[colour]);
        }
      }
    }
  // Twelve-piece frame with outer handles.
  const double L = drawX - t / 2, T = drawY, R = L + cols * t, B = T + rows * t;
  const std::string f = "gfx/gui/game/frame_";
  const Surface* lu = img(f + "LU.png");
  const double C = lu->w();
  draw(cr, f + "LU.png", L, T, C, C);
  draw(cr, f + "RU.png", R - 1, T, 0, C);
  draw(cr, f + "LD.png", L, B - 1, C, 0);
  draw(cr, f + "RD.png", R - 1, B - 1, 0, 0);
  const double fx1 = L - 1, fx2 = R + 1, fy3 = T, fy4 = B;
  const Surface* u = img(f + "U.png");
  const Surface* l = img(f + "L.png");
  // Top and bottom run from one pixel outside L to one outside R, sides from T to B, scaled from
  // the U and L piece sizes; D and R reuse those scales.
  draw(cr, f + "U.png", fx1, T, 0, u->h(), 1, nullptr, (fx2 - fx1) / u->w(), 1);
  draw(cr, f + "D.png", fx1, B - 1, 0, 0, 1, nullptr, (fx2 - fx1) / u->w(), 1);
  draw(cr, f + "L.png", L, fy3, l->w(), 0, 1, nullptr, 1, (fy4 - fy3) / l->h());
  draw(cr, f + "R.png", R - 1, fy3, 0, 0, 1, nullptr, 1, (fy4 - fy3) / l->h());
  draw(cr, f + "ornament_u.png", fx1 + (fx2 - fx1) / 2, T - 5);
  draw(cr, f + "ornament_d.png", fx1 + (fx2 - fx1) / 2, B + 5);
  draw(cr, f + "ornament_l.png", L - 5, fy3 + (fy4 - fy3) / 2);
  draw(cr, f + "ornament_r.png", R + 5, fy3 + (fy4 - fy3) / 2);

  drawPanelCommon(cr);
  draw(cr, "gfx/gui/game/en/colors.png", 860, 200, 0, 0);
  const Surface* frame = img("gfx/gui/game/tileFrame.png");
  // Swatches go three to a row, stepped by the frame size less 4 so neighbours overlap by 4
  // pixels, each paint 2 pixels right of its frame's centre; slot 0 shows c1 over c2, slot 1 gets
  // the checked mark and slot 4 the tick.
  for (int k = 0; k < 8; ++k) {
    const double x = 879 + (frame->w() - 4) * (k % 3), y = 266 + (frame->h() - 4) * (k / 3);
    if (k == 0) draw(cr, "gfx/colors/c2_1.png", x, y);
    draw(cr, "gfx/colors/c" + std::to_string(k + 1) + "_1.png", x + 2, y);
    draw(cr, "gfx/gui/game/tileFrame.png", x, y);
    if (k == 1) draw(cr, "gfx/gui/game/checked.png", x, y, 0, 2);
    if (k == 4) draw(cr, "gfx/gui/game/tick.png", x, y);
  }
  draw(cr, "gfx/gui/game/button1.png", 850, 608, 0, 0);
  label(cr, face, "Show mistakes", 850 + img("gfx/gui/game/button1.png")->w() / 2.0, 625 + 19, 17, 0, 0, 0, false, true);
  cairo_surface_write_to_png(c.surface(), outPath.c_str());
}


// The quest map as the game composes it (flags, markers and titles at the stage places of
// content/art/map-stages.txt, frames, compass, ship halfway), and a copy with the points where
// the game fires its effects, to check that the painting lies under them.
void mockMap(const art::TypeFace& face, const std::string& stagesFile, const std::string& outDir) {
  // The second pass adds the effect points from the map geometry over the same picture. Stage 5 is
  // the highlighted one: raised flag, hover marker and a white title where the others are yellow.
  const auto places = art::map::readStagePlaces(stagesFile);
  for (int withPoints = 0; withPoints < 2; ++withPoints) {
    Canvas c(1024, 768);
    cairo_t* cr = c.cr();
    draw(cr, "gfx/gui/map/back.jpg", 0, 0, 0, 0);
    draw(cr, "gfx/gui/map/ship.png", 903, 323);
    for (const auto& p : places) {
      draw(cr, "gfx/gui/map/flaga" + std::string(p.id == 5 ? "1" : "0") + ".png", p.at.x, p.at.y, 6, 103);
      draw(cr, "gfx/stages/marker" + std::to_string(p.id) + ".png", p.at.x, p.at.y);
      if (p.id == 5) draw(cr, "gfx/stages/markerOver.png", p.at.x, p.at.y);
    }
    for (const auto& p : places) {
      // A theme "forest" gives "The Forest Lands"; the half-black box reaches 8 pixels past the
      // text each side, from one pixel above y to 27 below it, with the baseline at y + 19.
      std::string title = p.theme;
      title[0] = static_cast<char>(std::toupper(title[0]));
      title = "The " + title + " Lands";
      face.use(cr, 20);
      const art::TextBox box = art::measure(cr, title);
      const double w = std::floor(box.advance), y = p.at.y + 24;
      cairo_rectangle(cr, p.at.x - w / 2 - 8, y - 1, w + 16, 24 + 4);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
      cairo_fill(cr);
      label(cr, face, title, p.at.x - w / 2, y + 19, 20, 1, 1, p.id == 5 ? 1 : 0, true);
    }
    draw(cr, "gfx/gui/map/en/menu.png", 845, 652, 0, 0);
    draw(cr, "gfx/gui/map/en/play.png", 845, 706, 0, 0);
    const Surface* left = img("gfx/gui/map/frameLeft.png");
    const Surface* right = img("gfx/gui/map/frameRight.png");
    draw(cr, "gfx/gui/map/frameLeft.png", 0, 0, 0, 0);
    draw(cr, "gfx/gui/map/frameUp.png", left->w(), 0, 0, 0);
    draw(cr, "gfx/gui/map/frameRight.png", 1023 - right->w(), 0, 0, 0);
    draw(cr, "gfx/gui/map/compass.png", 30, 30, 0, 0);
    if (withPoints) {
      using art::map::Pt;
      auto dots = [&](const std::vector<Pt>& pts, double r, double g, double b) {
        for (const Pt& p : pts) {
          cairo_arc(cr, p.x, p.y, 2.5, 0, 2 * M_PI);
          cairo_set_source_rgb(cr, r, g, b);
          cairo_fill(cr);
        }
      };
      // kWater is outlined as a closed blue polygon; fog points are white, the lava river red,
      // craters and ship points magenta, and the cyan line joins the snow line's heights at x 0
      // and 1024, 24 pixels higher.
      for (std::size_t i = 0; i < art::map::kWater.size(); ++i) {
        const Pt& p = art::map::kWater[i];
        if (i == 0) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
      }
      cairo_close_path(cr);
      cairo_set_source_rgb(cr, 0, 0, 1);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      dots(art::map::kFog, 1, 1, 1);
      dots(art::map::kLavaRiver, 1, 0, 0);
      dots({art::map::kCraterWest, art::map::kCraterEast, art::map::kShipFrom, art::map::kShipTo}, 1, 0, 1);
      cairo_move_to(cr, 0, art::map::snowLineAt(0) - 24);
      cairo_line_to(cr, 1024, art::map::snowLineAt(1024) - 24);
      cairo_set_source_rgb(cr, 0, 1, 1);
      cairo_stroke(cr);
    }
    cairo_surface_write_to_png(c.surface(), (outDir + (withPoints ? "/mock-map-points.png" : "/mock-map.png")).c_str());
  }
}


// The stage screen as the game composes it over a stage preview: the 10-level grid with the
// current level marked and one button under the pointer, and the 25-level grid at scale 0.7.
void mockStage(const art::TypeFace& face, const std::string& outDir) {
  // 10 levels use 5 columns at full scale, 25 levels 9 columns at 0.7; index 1 is drawn as the
  // hovered button.
  for (int levels : {10, 25}) {
    Canvas c(1024, 768);
    cairo_t* cr = c.cr();
    draw(cr, "gfx/gui/stageScreen/back.jpg", 0, 0, 0, 0);
    draw(cr, "gfx/stages/picross-" + std::string(levels == 10 ? "1" : "6") + ".jpg", 117, 67, 0, 0);
    label(cr, face, "Honey Meadow", 512, 43, 32, 1, 1, 1, true, true);
    const bool big = levels == 25;
    const int columns = big ? 9 : 5, stepW = big ? 80 : 125, stepH = big ? 56 : 100;
    const double x0 = big ? 190 : 260, y0 = big ? 590 : 600, s = big ? 0.7 : 1;
    // Levels before played are done, the one at played is current with its active shadow 4 and 5
    // pixels off, and later ones use level2.png. With 10 levels, index 7 sits at (260 + 2 * 125,
    // 600 + 100) = (510, 700).
    for (int p = 0; p < levels; ++p) {
      const double x = x0 + stepW * (p % columns), y = y0 + stepH * (p / columns);
      const int played = levels == 10 ? 3 : 8;
      if (p < played) {
        draw(cr, p == 1 ? "gfx/gui/stageScreen/levelOver.png" : "gfx/gui/stageScreen/level.png", x, y, -1, -1, 1,
             nullptr, s, s);
      } else if (p == played) {
        draw(cr, "gfx/gui/stageScreen/level1Act.png", x + 4, y + 5, -1, -1, 1, nullptr, s, s);
        draw(cr, "gfx/gui/stageScreen/level1.png", x, y, -1, -1, 1, nullptr, s, s);
      } else {
        draw(cr, "gfx/gui/stageScreen/level2.png", x, y, -1, -1, 1, nullptr, s, s);
      }
    }
    draw(cr, "gfx/gui/stageScreen/en/map.png", 8, 706, 0, 0);
    draw(cr, "gfx/gui/stageScreen/en/play.png", 884, 706, 0, 0);
    cairo_surface_write_to_png(c.surface(), (outDir + "/mock-stage-" + std::to_string(levels) + ".png").c_str());
  }
}

}  // namespace

// Status 2 means too few arguments; root is set before any picture loads. The Picross mocks cover
// size 0 with the heart, sizes 2 and 4 with flowers, then size 1 with a 12-by-12 flower over four
// backgrounds; the map needs the optional fourth argument.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s DATA_ROOT FONT_TTF OUT_DIR [MAP_STAGES_FILE]\n", argv[0]);
    return 2;
  }
  root = argv[1];
  art::TypeFace face(argv[2]);
  const std::string out = argv[3];
  fs::create_directories(out);
  sheet(face, out + "/contact-sheet.png");
  mockPicross(face, out + "/mock-picross.png", 0, heartPicture(), "gfx/backgrounds/background_3.jpg");
  mockPicross(face, out + "/mock-picross-15.png", 2, flowerPicture(15), "gfx/backgrounds/background_8.jpg");
  mockPicross(face, out + "/mock-picross-25.png", 4, flowerPicture(25), "gfx/backgrounds/background_9.jpg");
  // Clue readability on the lightest backgrounds.
  for (const char* n : {"1", "4", "5", "7"})
    mockPicross(face, out + "/mock-picross-bg" + n + ".png", 1, flowerPicture(12),
                std::string("gfx/backgrounds/background_") + n + ".jpg");
  mockFill(face, out + "/mock-fill.png");
  if (argc > 4) mockMap(face, argv[4], out);
  mockStage(face, out);
  std::printf("wrote %s/contact-sheet.png, mock-picross.png, mock-fill.png\n", out.c_str());
  return 0;
}
