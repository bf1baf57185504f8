// The other-games screen: its backdrop, the badge under each cover (plain and lit), the
// round arrow buttons and the back button, and one cover for each game it lists. A cover is
// a card with the game's name over a small picture of its kind of puzzle, drawn here.
// Layout: the centre cover is drawn centred on (210, 340), its badge 160 px lower; the
// buttons sit along the bottom (see gfx/gui/more/en/more.gui).

#include <cmath>
#include <string>

#include "dusk.h"
#include "generator.h"
#include "widgets.h"
#include "map_pictures.h"
#include "style.h"

namespace art {

namespace {

// paintCover draws the card 3 px in from the edge, so the card proper is 252 x 292.
constexpr int kCoverW = 260, kCoverH = 300;
// The picture's square is centred across the card: x = (260 - 200) / 2 = 30, drawn at y = 76.
constexpr double kArtTop = 70, kArtSize = 200;  // the picture's square on the card

// The game's picture: what its board looks like, drawn in a square of kArtSize.
using PaintArt = void (*)(cairo_t* cr, const TypeFace& face, double x, double y);

// cells + 1 lines each way, all stroked in one pass; 9 cells give 10 lines across and 10 down.
void gridLines(cairo_t* cr, double x, double y, int cells, double cell, double width, const Rgb& colour) {
  cairo_set_line_width(cr, width);
  setColour(cr, colour);
  for (int i = 0; i <= cells; ++i) {
    cairo_move_to(cr, x + i * cell, y);
    cairo_line_to(cr, x + i * cell, y + cells * cell);
    cairo_move_to(cr, x, y + i * cell);
    cairo_line_to(cr, x + cells * cell, y + i * cell);
  }
  cairo_stroke(cr);
}

// The face is set to `px`, then the digit is traced centred on (cx, cy) and filled.
void digitAt(cairo_t* cr, const TypeFace& face, const std::string& digit, double cx, double cy, double px,
             const Rgb& colour) {
  face.use(cr, px);
  centredTextPath(cr, digit, cx, cy);
  setColour(cr, colour);
  cairo_fill(cr);
}

// A few islands joined by single and double bridges, beside a small lit-up grid.
void paintCollection(cairo_t* cr, const TypeFace& face, double x, double y) {
  // Four corner islands and one in the middle, all within 20 to 180 of the square's corner once
  // the 20 px radius is added.
  const double nodes[5][2] = {{40, 40}, {160, 40}, {40, 160}, {160, 160}, {100, 100}};
  cairo_set_line_width(cr, 4);
  setColour(cr, style::kInk);
  // Bridges join only the four corners around the sides; the middle island has none. They are
  // stroked before the islands so the circles cover their ends.
  for (auto [a, b] : {std::pair{0, 1}, {0, 2}, {1, 3}, {2, 3}}) {
    cairo_move_to(cr, x + nodes[a][0], y + nodes[a][1]);
    cairo_line_to(cr, x + nodes[b][0], y + nodes[b][1]);
  }
  cairo_stroke(cr);
  const char* counts[5] = {"2", "3", "3", "2", "1"};
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, x + nodes[i][0], y + nodes[i][1], 20, 0, 2 * M_PI);
    // The middle island is rose and the others honey.
    setColour(cr, i == 4 ? style::kRose : style::kHoneyLight);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, style::kInk);
    cairo_stroke(cr);
    digitAt(cr, face, counts[i], x + nodes[i][0], y + nodes[i][1], 22, style::kInk);
  }
}

void paintSudoku(cairo_t* cr, const TypeFace& face, double x, double y) {
  // cell is 200 / 9, about 22.2 px. Thin sand lines mark every cell, then thick ink lines every
  // third cell mark the 3 x 3 boxes.
  const double cell = kArtSize / 9;
  gridLines(cr, x, y, 9, cell, 1, darken(style::kSand, 0.2));
  cairo_set_line_width(cr, 3);
  setColour(cr, style::kInk);
  for (int i = 0; i <= 3; ++i) {
    cairo_move_to(cr, x + i * 3 * cell, y);
    cairo_line_to(cr, x + i * 3 * cell, y + kArtSize);
    cairo_move_to(cr, x, y + i * 3 * cell);
    cairo_line_to(cr, x + kArtSize, y + i * 3 * cell);
  }
  cairo_stroke(cr);
  // Each entry is row, column, digit; {0, 0, 5} puts a 5 centred at (x + 11.1, y + 11.1).
  const int givens[][3] = {{0, 0, 5}, {0, 4, 7}, {1, 2, 9}, {2, 7, 3}, {3, 1, 8}, {4, 4, 2}, {4, 8, 6},
                           {5, 6, 1}, {6, 3, 4}, {7, 0, 6}, {7, 5, 9}, {8, 8, 7}, {2, 1, 1}, {6, 6, 5}};
  for (const auto& g : givens)
    digitAt(cr, face, std::to_string(g[2]), x + (g[1] + 0.5) * cell, y + (g[0] + 0.5) * cell, 16,
            g[0] % 2 ? style::kInk : darken(style::kTeal, 0.25));
}

void paintHitori(cairo_t* cr, const TypeFace& face, double x, double y) {
  // Five cells of 40 px; each tile is inset 2 px with corners of radius 6.
  const double cell = kArtSize / 5;
  const int numbers[5][5] = {{3, 1, 4, 2, 3}, {2, 4, 1, 3, 5}, {5, 3, 2, 4, 1}, {1, 2, 5, 1, 4}, {4, 5, 3, 1, 2}};
  const bool shaded[5][5] = {{1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      roundedRect(cr, x + c * cell + 2, y + r * cell + 2, cell - 4, cell - 4, 6);
      // Shaded tiles, (0, 0) and (3, 3), are dark with wood-light numbers; the rest are cream with
      // ink numbers.
      setColour(cr, shaded[r][c] ? style::kInk : style::kCream);
      cairo_fill(cr);
      digitAt(cr, face, std::to_string(numbers[r][c]), x + (c + 0.5) * cell, y + (r + 0.5) * cell, 22,
              shaded[r][c] ? style::kWoodLight : style::kInk);
    }
}

void paintMines(cairo_t* cr, const TypeFace& face, double x, double y) {
  // Six cells of about 33.3 px; every row string must hold six characters.
  const double cell = kArtSize / 6;
  // '#' covered, '.' open and empty, digits open with a count, 'F' a flag.
  const char* field[6] = {"..1##F", "..13##", "...2F#", "11.111", "F1....", "11...."};
  // Indexed by the digit minus one: '1' is teal, up to '4' in dark wood.
  const Rgb digitColour[4] = {style::kTeal, rgb8(90, 140, 60), style::kRose, style::kWoodDark};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      const char at = field[r][c];
      const double cx = x + c * cell, cy = y + r * cell;
      roundedRect(cr, cx + 1.5, cy + 1.5, cell - 3, cell - 3, 4);
      // Covered and flagged cells are honey; open cells are light sand.
      setColour(cr, at == '#' || at == 'F' ? style::kHoney : lighten(style::kSand, 0.45));
      cairo_fill(cr);
      if (at == 'F') {
        // The flag is a pole at 38% of the cell's width with a rose triangle pointing right from
        // its top.
        cairo_move_to(cr, cx + cell * 0.38, cy + cell * 0.2);
        cairo_line_to(cr, cx + cell * 0.38, cy + cell * 0.8);
        cairo_set_line_width(cr, 2.5);
        setColour(cr, style::kInk);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + cell * 0.4, cy + cell * 0.2);
        cairo_line_to(cr, cx + cell * 0.78, cy + cell * 0.34);
        cairo_line_to(cr, cx + cell * 0.4, cy + cell * 0.48);
        cairo_close_path(cr);
        setColour(cr, style::kRose);
        cairo_fill(cr);
      } else if (at >= '1' && at <= '4') {
        digitAt(cr, face, std::string(1, at), cx + cell / 2, cy + cell / 2, 20, digitColour[at - '1']);
      }
    }
}

// Square tiles cut into four triangles; touching edges carry the same colour.
void paintTetravex(cairo_t* cr, const TypeFace& face, double x, double y) {
  // Four tiles of 100 px in a 2 x 2 square.
  const double cell = kArtSize / 2;
  const Rgb colours[4] = {style::kHoney, style::kTeal, style::kRose, style::kWoodLight};
  // top, right, bottom, left colour of each tile, matching across the shared edges.
  const int edges[2][2][4] = {{{0, 1, 2, 3}, {2, 0, 1, 1}}, {{2, 3, 0, 1}, {1, 2, 3, 3}}};
  const char* numbers = "0123";
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) {
      const double x0 = x + c * cell, y0 = y + r * cell, mx = x0 + cell / 2, my = y0 + cell / 2;
      // The first corner is repeated at the end so side + 1 never runs past the array; side 0
      // spans top-left to top-right, the top triangle.
      const double corners[5][2] = {{x0, y0}, {x0 + cell, y0}, {x0 + cell, y0 + cell}, {x0, y0 + cell}, {x0, y0}};
      for (int side = 0; side < 4; ++side) {
        cairo_move_to(cr, mx, my);
        cairo_line_to(cr, corners[side][0], corners[side][1]);
        cairo_line_to(cr, corners[side + 1][0], corners[side + 1][1]);
        cairo_close_path(cr);
        setColour(cr, colours[edges[r][c][side]]);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        setColour(cr, style::kInk);
        cairo_stroke(cr);
        // The number sits halfway from the tile's centre to the middle of its edge: for tile (0,
        // 0)'s top side this gives (x + 50, y + 25).
        const double tx = (mx * 2 + corners[side][0] + corners[side + 1][0]) / 4;
        const double ty = (my * 2 + corners[side][1] + corners[side + 1][1]) / 4;
        // The number shown is the colour's index, so matching edges also show the same number.
        digitAt(cr, face, std::string(1, numbers[edges[r][c][side]]), tx, ty, 18, style::kInk);
      }
    }
}

void paintCover(Canvas& c, const TypeFace& face, const std::string& name, const Rgb& band, PaintArt art) {
  cairo_t* cr = c.cr();
  const double w = kCoverW - 8, h = kCoverH - 8, r = style::kPanelRadius;
  roundedRect(cr, 3, 3, w, h, r);
  setVerticalGradient(cr, 3, 3 + h, style::kCream, style::kParchment);
  cairo_fill(cr);
  // The name on a coloured band across the top.
  cairo_save(cr);
  roundedRect(cr, 3, 3, w, h, r);
  cairo_clip(cr);
  cairo_rectangle(cr, 3, 3, w, 58);
  setVerticalGradient(cr, 3, 61, lighten(band, 0.15), darken(band, 0.15));
  cairo_fill(cr);
  cairo_restore(cr);
  // The name is drawn on its own canvas the size of the band and pasted at (3, 3), so it lands
  // within the band.
  Canvas title(static_cast<int>(w), 58);
  // Names longer than 12 characters get 24 rather than 30; "Puzzle Collection" (17) gets 24.
  drawTitle(title, face, name, name.size() > 12 ? 24 : 30);
  cairo_set_source_surface(cr, title.surface(), 3, 3);
  cairo_paint(cr);
  // (260 - 200) / 2 = 30 across and 70 + 6 = 76 down.
  art(cr, face, (kCoverW - kArtSize) / 2, kArtTop + 6);
  // The outline is inset half a pixel and one pixel smaller.
  roundedRect(cr, 3.5, 3.5, w - 1, h - 1, r);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  // The gloss covers only the band's area.
  glossOverRect(cr, 5, 5, w - 4, 54, r, 0.3);
}

void paintBadge(Canvas& c, const TypeFace& face, bool lit) {
  paintLabelButton(c, face, "Homepage", lit);
}

// A round honey button with an arrow pointing left (-1) or right (+1).
void paintArrowButton(Canvas& c, int direction, bool over) {
  cairo_t* cr = c.cr();
  // On a 64 px canvas r is 27, leaving 5 px for the shadow.
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 5;
  dropShadow(cr, [&] { cairo_arc(cr, cx, cy, r, 0, 2 * M_PI); }, 0.45);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  const Rgb top = lighten(style::kHoneyLight, 0.15), bottom = mix(style::kHoney, style::kHoneyDark, 0.35);
  // Under the pointer both gradient stops go through hoverLit.
  setVerticalGradient(cr, cy - r, cy + r, over ? hoverLit(top) : top, over ? hoverLit(bottom) : bottom);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  if (over) hoverRing(cr, [&] { cairo_arc(cr, cx, cy, r - 3, 0, 2 * M_PI); });
  // d carries the sign of direction: the tip sits at cx + d and the base at cx - 0.8 d. For +1
  // with r = 27 the arrow points right, tip at cx + 10.26 and base at cx - 8.2.
  const double d = direction * r * 0.38;
  cairo_move_to(cr, cx + d, cy);
  cairo_line_to(cr, cx - d * 0.8, cy - r * 0.42);
  cairo_line_to(cr, cx - d * 0.8, cy + r * 0.42);
  cairo_close_path(cr);
  setColour(cr, style::kInk);
  cairo_fill(cr);
  glossOverRect(cr, cx - r + 3, cy - r + 3, 2 * r - 6, 2 * r - 6, r - 3, 0.45);
}

}  // namespace

void generateMoreGames(Context& ctx) {
  {
    Canvas back(1024, 768);
    // A fixed seed makes the backdrop the same on every run.
    paintWarmDusk(back, 0x5eed0b03);
    ctx.out.jpeg(back, "gfx/gui/more/back.jpg");
  }
  for (int lit = 0; lit < 2; ++lit) {
    Canvas badge(150, 40);
    paintBadge(badge, ctx.face, lit != 0);
    // lit = 0 writes read.png and lit = 1 writes read2.png.
    ctx.out.png(badge, lit ? "gfx/gui/more/read2.png" : "gfx/gui/more/read.png");
  }
  for (int over = 0; over < 2; ++over) {
    // Each pass writes the previous, next and back buttons; the hover pass writes names such as
    // prevOver.png.
    const std::string suffix = over ? "Over.png" : ".png";
    Canvas left(64, 64), right(64, 64), exit(150, 52);
    paintArrowButton(left, -1, over != 0);
    paintArrowButton(right, 1, over != 0);
    paintLabelButton(exit, ctx.face, "Back", over != 0);
    ctx.out.png(left, "gfx/gui/more/prev" + suffix);
    ctx.out.png(right, "gfx/gui/more/next" + suffix);
    ctx.out.png(exit, "gfx/gui/more/en/exit" + suffix);
  }
  // Each row gives the output file name, the title, the band colour and the function that paints
  // the picture.
  const struct {
    const char* file;
    const char* name;
    Rgb band;
    PaintArt art;
  } covers[] = {{"collection", "Puzzle Collection", style::kTeal, paintCollection},
                {"sudoku", "Sudoku", style::kRose, paintSudoku},
                {"hitori", "Hitori", style::kWood, paintHitori},
                {"mines", "Mines", rgb8(90, 140, 60), paintMines},
                {"tetravex", "Tetravex", style::kHoneyDark, paintTetravex}};
  for (const auto& cover : covers) {
    Canvas c(kCoverW, kCoverH);
    paintCover(c, ctx.face, cover.name, cover.band, cover.art);
    ctx.out.png(c, std::string("gfx/more/") + cover.file + ".png");
  }
}

}  // namespace art
