#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "style.h"

namespace art {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo context failed");
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

namespace {

// One horizontal or vertical box pass over premultiplied ARGB pixels.
void boxPass(std::vector<double>& px, int w, int h, int radius, bool horizontal) {
  std::vector<double> out(px.size());
  const int lines = horizontal ? h : w;
  const int len = horizontal ? w : h;
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) -> std::size_t {
      return horizontal ? (static_cast<std::size_t>(line) * w + i) * 4 : (static_cast<std::size_t>(i) * w + line) * 4;
    };
    for (int ch = 0; ch < 4; ++ch) {
      double sum = 0;
      for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < len) ? px[at(i) + ch] : 0.0;
      for (int i = 0; i < len; ++i) {
        out[at(i) + ch] = sum / (2 * radius + 1);
        const int add = i + radius + 1, sub = i - radius;
        if (add < len) sum += px[at(add) + ch];
        if (sub >= 0) sum -= px[at(sub) + ch];
      }
    }
  }
  px.swap(out);
}

}  // namespace

void Canvas::blur(int radius) {
  if (radius <= 0) return;
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<double> px(static_cast<std::size_t>(width_) * height_ * 4);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x)
      for (int ch = 0; ch < 4; ++ch) px[(static_cast<std::size_t>(y) * width_ + x) * 4 + ch] = (row[x] >> (8 * ch)) & 0xff;
  }
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(px, width_, height_, radius, true);
    boxPass(px, width_, height_, radius, false);
  }
  for (int y = 0; y < height_; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x) {
      std::uint32_t v = 0;
      const std::size_t base = (static_cast<std::size_t>(y) * width_ + x) * 4;
      const double a = std::clamp(px[base + 3], 0.0, 255.0);
      for (int ch = 0; ch < 4; ++ch) {
        // Premultiplied colour never exceeds alpha.
        const double c = ch == 3 ? a : std::clamp(px[base + ch], 0.0, a);
        v |= static_cast<std::uint32_t>(std::lround(c)) << (8 * ch);
      }
      row[x] = v;
    }
  }
  cairo_surface_mark_dirty(surface_);
}

void softLayer(Canvas& main, int blurRadius, const std::function<void(cairo_t*)>& paint, double opacity) {
  Canvas layer((main.width() + 1) / 2, (main.height() + 1) / 2);
  cairo_scale(layer.cr(), 0.5, 0.5);
  paint(layer.cr());
  layer.blur(std::max(1, blurRadius / 2));
  cairo_t* cr = main.cr();
  cairo_save(cr);
  cairo_scale(cr, 2, 2);
  cairo_set_source_surface(cr, layer.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cr, opacity);
  cairo_restore(cr);
}

void setColour(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void setRadialGlow(cairo_t* cr, double x, double y, double radius, const Rgb& c, double alpha, double innerFraction) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  if (innerFraction > 0) cairo_pattern_add_color_stop_rgba(p, innerFraction, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void glossOverRect(cairo_t* cr, double x, double y, double w, double h, double r, double strength) {
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, r);
  cairo_clip(cr);
  // A wide soft ellipse whose lower edge sits a little above the middle.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, strength * 0.15);
  cairo_set_source(cr, p);
  cairo_save(cr);
  cairo_translate(cr, x + w * 0.45, y + h * 0.12);
  cairo_scale(cr, w * 0.62, h * 0.42);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void dropShadow(cairo_t* cr, const std::function<void()>& makePath, double alpha, double scale) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_translate(cr, style::kShadowDx * scale, style::kShadowDy * scale);
  makePath();
  setColour(cr, style::kInk, alpha < 0 ? style::kShadowAlpha : alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void fourPointStarPath(cairo_t* cr, double cx, double cy, double inner, double outer, double spread) {
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 2;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a - spread) * inner, cy + std::sin(a - spread) * inner);
    cairo_line_to(cr, cx + std::cos(a) * outer, cy + std::sin(a) * outer);
    cairo_line_to(cr, cx + std::cos(a + spread) * inner, cy + std::sin(a + spread) * inner);
    cairo_close_path(cr);
  }
}

}  // namespace art
