// Looking aid and guard: measures how well the game's pictures read, from a built data root.
// The boards: each Fill paint against the cover (face luminance, and its ink frame), every Fill
// number's digit against its backing disc (full, and dimmed once satisfied), Picross picture
// and broken tiles against a covered tile, the Picross clues against their plates over the
// brightest tenth of every background where clues stand (plain, finished, hovered), and the
// height of the clue digits at the smallest tile size. Then, for looking only: the Fill palette
// as people with deuteranopia and protanopia see it, the credits' letters against their
// backdrop, and how much each button's hover picture differs from its plain one.
// Usage: nonaria_readability [--check] DATA_ROOT FILL_PALETTE CLUE_FONT
// (CLUE_FONT: the face the game embeds as font2.ttf, Lato Bold.)
// With --check it exits with 1 when a board figure falls below its threshold (a ctest runs it).

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "colour.h"
#include "image_load.h"
#include "palette.h"
#include "puzzle/board_look.h"
#include "style.h"
#include "text.h"

namespace {

using art::Rgb;

double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double encode(double c) { return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }
double luminance(const Rgb& c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }
double contrast(const Rgb& a, const Rgb& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Image {
  cairo_surface_t* s;
  explicit Image(const std::string& path) : s(art::loadPicture(path)) { cairo_surface_flush(s); }
  ~Image() { cairo_surface_destroy(s); }
  int w() const { return cairo_image_surface_get_width(s); }
  int h() const { return cairo_image_surface_get_height(s); }
  // Straight (not premultiplied) colour and alpha of a pixel.
  Rgb at(int x, int y, double* alpha = nullptr) const {
    const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    const bool hasAlpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    const double a = hasAlpha ? (p >> 24) / 255.0 : 1.0;
    if (alpha) *alpha = a;
    if (a == 0) return {};
    return {((p >> 16) & 255) / 255.0 / a, ((p >> 8) & 255) / 255.0 / a, (p & 255) / 255.0 / a};
  }
};

Rgb over(const Rgb& top, double alpha, const Rgb& under) { return art::mix(under, top, alpha); }
Rgb times(const Rgb& a, const Rgb& b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

struct Mean {
  Rgb sum;
  int n = 0;
  void add(const Rgb& c) { sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b}, ++n; }
  Rgb value() const { return n ? Rgb{sum.r / n, sum.g / n, sum.b / n} : Rgb{}; }
};

// The mean colour of a tile's face, leaving out its rim.
Rgb tileFace(const Image& tile) {
  Mean m;
  const int inset = tile.w() / 5;
  for (int y = inset; y < tile.h() - inset; ++y)
    for (int x = inset; x < tile.w() - inset; ++x) m.add(tile.at(x, y));
  return m.value();
}

// Thresholds: a number's digit against its disc, a clue against its plate, a finished clue,
// a painted tile's face (or else its frame) against the cover, a broken tile against the cover.
constexpr double kNumberContrast = 4.5, kClueContrast = 4.5, kFinishedClueContrast = 3.0;
constexpr double kPaintFace = 1.5, kPaintFrame = 3.0, kBrokenTile = 1.5;
// Clue digits at the smallest tile size (the 25 x 25 grids), in pixels of the 1024 x 768 picture.
constexpr double kClueDigitHeight = 14;

int failures = 0;

const char* verdict(bool pass) {
  if (!pass) ++failures;
  return pass ? "" : "  FAIL";
}

Rgb rgbOf(const boardlook::Colour& c) { return art::rgb8(c.r, c.g, c.b); }

// The mean colour of the pixels of `tile` for which `keep(x, y)` holds.
template <class Keep>
Rgb meanWhere(const Image& tile, Keep keep) {
  Mean m;
  for (int y = 0; y < tile.h(); ++y)
    for (int x = 0; x < tile.w(); ++x)
      if (keep(x, y)) m.add(tile.at(x, y));
  return m.value();
}

// Fill paints (set 0, size 3) against the cover's face: the face's luminance, and the ink frame
// each paint carries, which the cover has not.
void fillPaints(const std::string& root, const std::vector<art::PaletteEntry>& palette) {
  const Image cover(root + "/gfx/tiles/empty3.png");
  const Rgb coverFace = tileFace(cover);
  std::printf("Fill paints against the cover (size 3): face, frame (%.1f or frame %.1f wanted)\n", kPaintFace,
              kPaintFrame);
  for (const auto& e : palette) {
    if (e.id == 1) continue;
    const Image paint(root + "/gfx/colors/c" + std::to_string(e.id) + "_3.png");
    const int frame = static_cast<int>(art::style::paintFrameWidth(paint.w()));
    const Rgb face = tileFace(paint);
    const Rgb edge = meanWhere(paint, [&](int x, int y) {
      const int d = std::min({x, y, paint.w() - 1 - x, paint.h() - 1 - y});
      return d < frame;
    });
    const double byFace = contrast(face, coverFace), byFrame = contrast(edge, coverFace);
    std::printf("  %-8s %5.2f  %5.2f%s\n", e.name.c_str(), byFace, byFrame,
                verdict(byFace >= kPaintFace || byFrame >= kPaintFrame));
  }
  std::printf("\n");
}

// A Fill number as the game prints it: the disc tinted with the number's colour, the digit
// white (second digits) on a dark colour and tinted black on a light one. The digit's body is
// read against the disc's face; a satisfied number is both at the faded strength over the tile.
void fillNumbers(const std::string& root, const std::vector<art::PaletteEntry>& palette) {
  std::printf("Fill numbers (digit 8, size 3): digit against its disc (%.1f wanted), and once satisfied (black, faded, on the washed disc)\n",
              kNumberContrast);
  const Image disc(root + "/gfx/numbers/disc3.png");
  const Rgb discFace = disc.at(disc.w() / 2, disc.h() / 2);
  double worst = 99;
  for (const auto& e : palette) {
    if (e.id == 1) continue;  // the cross has no numbers
    const bool white = luminance(e.colour) < 0.179;  // as TColor::printsWhiteDigits
    const Image digit(root + "/gfx/numbers/" + (white ? "b" : "") + "8_3.png");
    const Rgb body = times(meanWhere(digit, [&](int x, int y) {
                             double a = 0;
                             const Rgb d = digit.at(x, y, &a);
                             return a > 0.95 && art::luma(d) > 0.9;  // the body, not the rings
                           }),
                           white ? Rgb{1, 1, 1} : Rgb{0, 0, 0});
    const Rgb back = times(discFace, e.colour);
    const double full = contrast(body, back);
    const Rgb washedBack = times(discFace, art::mix(e.colour, rgbOf(boardlook::kSatisfiedWash),
                                                    boardlook::kSatisfiedWashShare));
    const double satisfied = contrast(over({0, 0, 0}, boardlook::kSatisfiedDigitAlpha, washedBack), washedBack);
    worst = std::min(worst, full);
    std::printf("  %-8s %s digit  %5.2f%s  satisfied %5.2f\n", e.name.c_str(), white ? "white" : "black", full,
                verdict(full >= kNumberContrast), satisfied);
  }
  std::printf("  weakest number %.2f\n\n", worst);
}

void picrossTiles(const std::string& root) {
  const Image coverTile(root + "/gfx/tiles/empty3.png");
  const Rgb cover = tileFace(coverTile);
  std::printf("Picross tiles against a covered tile (size 3): face, and the shaded lower edge\n");
  for (const auto& [id, name] : {std::pair{5, "white"}, std::pair{6, "cream"}, std::pair{4, "silver"}}) {
    const Image tile(root + "/gfx/atiles/t" + std::to_string(id) + "_3.png");
    const Rgb edge = meanWhere(tile, [&](int, int y) { return y == tile.h() - 1; });
    std::printf("  %-7s %5.2f  %5.2f\n", name, contrast(tileFace(tile), cover), contrast(edge, cover));
  }
  const double broken = contrast(tileFace(Image(root + "/gfx/tiles/broken3.png")), cover);
  std::printf("  broken  %5.2f%s (%.1f wanted)\n\n", broken, verdict(broken >= kBrokenTile), kBrokenTile);
}

// Where clues stand: above the grid and left of it, for every grid the play area takes.
bool inClueArea(int x, int y) { return (y >= 20 && y < 230 && x >= 100 && x < 800) || (x >= 20 && x < 260 && y >= 60 && y < 740); }

// The clues over their plates, the plates over the brightest tenth of each background.
void clueBackgrounds(const std::string& root) {
  using namespace boardlook;
  std::printf("Picross clues against their plates over the brightest tenth of each background:\n"
              "plain, finished (%.0f %%), hovered (%.1f, %.1f, %.1f wanted)\n",
              kFinishedClueAlpha * 100, kClueContrast, kFinishedClueContrast, kClueContrast);
  const char* names[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};
  for (const char* n : names) {
    const Image bg(root + "/gfx/backgrounds/background_" + n + ".jpg");
    std::vector<std::pair<double, Rgb>> lit;
    for (int y = 0; y < bg.h(); y += 2)
      for (int x = 0; x < bg.w(); x += 2)
        if (inClueArea(x, y)) lit.push_back({luminance(bg.at(x, y)), bg.at(x, y)});
    std::sort(lit.begin(), lit.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const Rgb bright = lit[lit.size() * 9 / 10].second;
    const Rgb plate = over(rgbOf(kCluePlate), kCluePlateAlpha, bright);
    const Rgb hoveredPlate = over(rgbOf(kHoveredCluePlate), kCluePlateAlpha, bright);
    const double plain = contrast(rgbOf(kClueInk), plate);
    const double finished = contrast(over(rgbOf(kClueInk), kFinishedClueAlpha, plate), plate);
    const double hovered = contrast(rgbOf(kHoveredClueInk), hoveredPlate);
    std::printf("  background_%s  %5.2f%s  %5.2f%s  %5.2f%s\n", n, plain, verdict(plain >= kClueContrast), finished,
                verdict(finished >= kFinishedClueContrast), hovered, verdict(hovered >= kClueContrast));
  }
  std::printf("\n");
}

// The ink height of the clue digits at the smallest tile size, in the game's clue face.
void clueDigitHeight(const std::string& fontPath) {
  const art::TypeFace face(fontPath);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* cr = cairo_create(s);
  const int px = boardlook::kClueFontPx[4];
  face.use(cr, px);
  double lowest = 99;
  for (char d = '0'; d <= '9'; ++d) lowest = std::min(lowest, art::measure(cr, std::string(1, d)).height);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  std::printf("Picross clue digits at the smallest tiles (%d px face): %.1f px high%s (%.0f wanted)\n\n", px, lowest,
              verdict(lowest >= kClueDigitHeight), kClueDigitHeight);
}

// Colour vision deficiency, simulated in linear RGB with the full-severity matrices of
// Machado, Oliveira and Fernandes (2009).
Rgb simulate(const Rgb& c, const double m[9]) {
  const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
  auto ch = [](double v) { return encode(std::clamp(v, 0.0, 1.0)); };
  return {ch(m[0] * r + m[1] * g + m[2] * b), ch(m[3] * r + m[4] * g + m[5] * b), ch(m[6] * r + m[7] * g + m[8] * b)};
}

// CIE L*a*b* difference (1976) between two sRGB colours.
double deltaE(const Rgb& a, const Rgb& b) {
  auto lab = [](const Rgb& c, double out[3]) {
    const double r = linear(c.r), g = linear(c.g), bl = linear(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * bl,
                 z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    out[0] = 116 * f(y) - 16, out[1] = 500 * (f(x) - f(y)), out[2] = 200 * (f(y) - f(z));
  };
  double p[3], q[3];
  lab(a, p), lab(b, q);
  return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

void colourBlindness(const std::vector<art::PaletteEntry>& palette) {
  const double deutan[9] = {0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.011820, 0.042940, 0.968881};
  const double protan[9] = {0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216, -0.003882, -0.048116, 1.051998};
  std::printf("Fill palette under simulated colour blindness: the closest pairs (CIE76 delta E; below ~10 look alike)\n");
  for (const auto& [name, m] : {std::pair{"normal", (const double*)nullptr}, std::pair{"deuteranopia", deutan},
                                std::pair{"protanopia", protan}}) {
    std::vector<std::pair<double, std::string>> pairs;
    for (size_t i = 0; i < palette.size(); ++i)
      for (size_t j = i + 1; j < palette.size(); ++j) {
        if (palette[i].id == 1 || palette[j].id == 1) continue;
        const Rgb a = m ? simulate(palette[i].colour, m) : palette[i].colour;
        const Rgb b = m ? simulate(palette[j].colour, m) : palette[j].colour;
        pairs.push_back({deltaE(a, b), palette[i].name + "/" + palette[j].name});
      }
    std::sort(pairs.begin(), pairs.end());
    std::printf("  %-13s", name);
    for (size_t k = 0; k < 5 && k < pairs.size(); ++k) std::printf(" %s %.1f;", pairs[k].second.c_str(), pairs[k].first);
    const auto alike = std::count_if(pairs.begin(), pairs.end(), [](auto& p) { return p.first < 10; });
    std::printf("  pairs below 10: %ld\n", static_cast<long>(alike));
  }
}

// The credits' letters run from pink to light cyan (the game's creditColour); the text scrolls
// over the whole backdrop, so each colour is read against every 8 x 8 block of it.
void creditsText(const std::string& root) {
  const Rgb ends[2] = {art::rgb8(255, 176, 240), art::rgb8(150, 236, 255)};
  const Image back(root + "/gfx/backgrounds/credits.jpg");
  std::printf("Credits letters against their backdrop, the weakest 8 x 8 block (4.5 wanted)\n");
  for (double o : {0.0, 0.5, 1.0}) {
    const Rgb ink = art::mix(ends[0], ends[1], o);
    double worst = 100;
    for (int by = 0; by + 8 <= back.h(); by += 8)
      for (int bx = 0; bx + 8 <= back.w(); bx += 8) {
        Mean m;
        for (int y = by; y < by + 8; ++y)
          for (int x = bx; x < bx + 8; ++x) m.add(back.at(x, y));
        worst = std::min(worst, contrast(ink, m.value()));
      }
    std::printf("  at %3.0f %% of a line  %5.2f\n", o * 100, worst);
  }
  std::printf("\n");
}

// Every "xOver.png" under gfx/ against its "x.png": the mean change of each channel over the
// pixels either covers (24 or less is hard to see; 40 and more is clear).
void hoverStates(const std::string& root) {
  namespace fs = std::filesystem;
  std::vector<std::pair<double, std::string>> rows;
  for (const auto& entry : fs::recursive_directory_iterator(root + "/gfx")) {
    const std::string path = entry.path().string();
    const std::string suffix = "Over.png";
    if (path.size() <= suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    const std::string plainPath = path.substr(0, path.size() - suffix.size()) + ".png";
    if (!fs::exists(plainPath)) continue;
    const Image over(path), plain(plainPath);
    if (over.w() != plain.w() || over.h() != plain.h()) continue;
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = 0; y < over.h(); ++y)
      for (int x = 0; x < over.w(); ++x) {
        double ao = 0, ap = 0;
        const Rgb a = over.at(x, y, &ao), b = plain.at(x, y, &ap);
        if (std::max(ao, ap) < 0.5) continue;
        const Rgb pa = {a.r * ao, a.g * ao, a.b * ao}, pb = {b.r * ap, b.g * ap, b.b * ap};
        sum[0] += std::fabs(pa.r - pb.r), sum[1] += std::fabs(pa.g - pb.g), sum[2] += std::fabs(pa.b - pb.b);
        ++n;
      }
    if (n == 0) continue;
    const double change = 255 * std::max({sum[0], sum[1], sum[2]}) / n;
    rows.push_back({change, path.substr(root.size() + 1)});
  }
  std::sort(rows.begin(), rows.end());
  std::printf("Hover pictures: the largest mean channel change against the plain picture, of 255\n");
  for (const auto& [change, path] : rows) std::printf("  %5.1f%s  %s\n", change, change < 40 ? " weak" : "", path.c_str());
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 5 && std::string(argv[1]) == "--check";
  if (argc != 4 && !check) {
    std::fprintf(stderr, "usage: %s [--check] DATA_ROOT FILL_PALETTE CLUE_FONT\n", argv[0]);
    return 2;
  }
  const std::string root = argv[argc - 3];
  const auto palette = art::readPalette(argv[argc - 2]);
  fillPaints(root, palette);
  fillNumbers(root, palette);
  picrossTiles(root);
  clueBackgrounds(root);
  clueDigitHeight(argv[argc - 1]);
  if (check) {
    std::printf("%d board figures below their thresholds\n", failures);
    return failures == 0 ? 0 : 1;
  }
  colourBlindness(palette);
  std::printf("\n");
  creditsText(root);
  hoverStates(root);
  return 0;
}
