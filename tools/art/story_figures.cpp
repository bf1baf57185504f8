/*
 * Draws story figures and props straight onto a caller's cairo context: druids built from a
 * DruidLook, a flat druid silhouette, element banners, a tile scroll, a bonfire, a carved stone, a
 * cottage and a tree. Each piece derives a unit u from the size it is given, such as height / 330
 * for a druid or width / 120 for a banner, so its coordinates work at any scale. Shapes are built
 * as paths, then filled and inked. Later shapes cover earlier ones, so the call order inside a
 * function sets the layering. Transforms are wrapped in save and restore.
 */
#include "story_figures.h"

#include <cmath>

#include "canvas.h"
#include "map_features.h"
#include "style.h"

namespace art::story {

namespace {

using map::ellipsePath;
using map::ink;

const Rgb kSkin = rgb8(244, 204, 170);
const Rgb kWoodStick = rgb8(132, 84, 48);

// Passes a lighter and a darker shade of c to map::fillAndInk. Callers give the shape's own top
// and bottom as y0 and y1.
void fillInk(cairo_t* cr, double y0, double y1, const Rgb& c, double inkW) {
  map::fillAndInk(cr, y0, y1, lighten(c, 0.18), darken(c, 0.22), inkW);
}

// A flat ellipse, 0.22 of its width tall and shifted 0.15 rx right: rx = 50 gives radii 50 x 11,
// centred at x + 7.5.
void groundShadow(cairo_t* cr, double x, double y, double rx) {
  ellipsePath(cr, x + rx * 0.15, y, rx, rx * 0.22);
  setColour(cr, style::kInk, 0.3);
  cairo_fill(cr);
}

// Draws a gently S-curved staff rising h from (x, feetY). The shaft and the curl are each stroked
// twice on one path: 5u of ink, then 3u of wood, which leaves a 1u ink outline on each side. The
// curl turns 270 degrees around the point where the glow and the pale stone are centred.
void staff(cairo_t* cr, double x, double feetY, double h, double u) {
  cairo_move_to(cr, x, feetY);
  cairo_curve_to(cr, x + 2 * u, feetY - h * 0.5, x - 2 * u, feetY - h * 0.8, x, feetY - h);
  ink(cr, 5 * u);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3 * u);
  setColour(cr, kWoodStick);
  cairo_stroke(cr);
  // A curl at the top holding a glowing stone.
  cairo_arc(cr, x + 5 * u, feetY - h - 3 * u, 6 * u, M_PI * 0.9, M_PI * 2.4);
  ink(cr, 5 * u);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3 * u);
  setColour(cr, kWoodStick);
  cairo_stroke(cr);
  setRadialGlow(cr, x + 5 * u, feetY - h - 3 * u, 16 * u, rgb8(150, 230, 255), 0.8, 0.2);
  cairo_paint(cr);
  cairo_arc(cr, x + 5 * u, feetY - h - 3 * u, 3.2 * u, 0, 2 * M_PI);
  setColour(cr, rgb8(210, 250, 255));
  cairo_fill(cr);
}

// The glow is painted before the body so the body covers it. The body, 12u x 18u, runs from y - 4u
// to y + 14u, with bars 14u wide over its top and bottom edges.
void lantern(cairo_t* cr, double x, double y, double u) {
  cairo_move_to(cr, x, y - 10 * u);
  cairo_line_to(cr, x, y - 4 * u);
  ink(cr, 1.5 * u);
  cairo_stroke(cr);
  setRadialGlow(cr, x, y + 6 * u, 28 * u, rgb8(255, 210, 120), 0.6, 0.1);
  cairo_paint(cr);
  roundedRect(cr, x - 6 * u, y - 4 * u, 12 * u, 18 * u, 3 * u);
  setColour(cr, rgb8(255, 226, 140));
  cairo_fill_preserve(cr);
  ink(cr, 1.6 * u);
  cairo_stroke(cr);
  cairo_move_to(cr, x - 7 * u, y - 4 * u);
  cairo_line_to(cr, x + 7 * u, y - 4 * u);
  cairo_move_to(cr, x - 7 * u, y + 14 * u);
  cairo_line_to(cr, x + 7 * u, y + 14 * u);
  ink(cr, 2.5 * u);
  cairo_stroke(cr);
}

// Leaf pairs sit at t = 0.2 to 0.92 on the straight line between the stem's ends, not on the
// curve. At t = 0.2 that is (x + 3.2u, y), with one leaf 5u to each side.
void branch(cairo_t* cr, double x, double y, double u) {
  cairo_move_to(cr, x, y + 10 * u);
  cairo_curve_to(cr, x + 4 * u, y - 10 * u, x + 10 * u, y - 24 * u, x + 16 * u, y - 40 * u);
  ink(cr, 2.5 * u);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    const double t = 0.2 + 0.18 * i;
    const double bx = x + 16 * u * t, by = y + 10 * u - 50 * u * t;
    for (int side : {-1, 1}) {
      ellipsePath(cr, bx + side * 5 * u, by - 2 * u, 5 * u, 2.6 * u);
      fillInk(cr, by - 5 * u, by + 2 * u, rgb8(120, 180, 80), 1 * u);
    }
  }
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, x + (6 + 4 * i) * u, y - (12 + 10 * i) * u, 2.2 * u, 0, 2 * M_PI);
    setColour(cr, {1, 1, 0.95});
    cairo_fill(cr);
  }
}

// A cover 20u x 26u centred on (x, y), with a honey label from 8u to 3u above its centre.
void book(cairo_t* cr, double x, double y, double u) {
  roundedRect(cr, x - 10 * u, y - 13 * u, 20 * u, 26 * u, 2 * u);
  fillInk(cr, y - 13 * u, y + 13 * u, rgb8(150, 50, 60), 1.5 * u);
  cairo_rectangle(cr, x - 6 * u, y - 8 * u, 12 * u, 5 * u);
  setColour(cr, style::kHoney);
  cairo_fill(cr);
}

// The handle is stroked ink then wood, like the staff. The blade joins an outer arc of radius 12u
// to an inner arc of radius 9u, drawn backwards round a different centre, so its width varies
// along it.
void sickle(cairo_t* cr, double x, double y, double u) {
  cairo_move_to(cr, x, y + 8 * u);
  cairo_line_to(cr, x, y - 6 * u);
  ink(cr, 4 * u);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.4 * u);
  setColour(cr, kWoodStick);
  cairo_stroke(cr);
  cairo_arc(cr, x + 10 * u, y - 8 * u, 12 * u, M_PI, M_PI * 1.85);
  cairo_arc_negative(cr, x + 12 * u, y - 5 * u, 9 * u, M_PI * 1.8, M_PI * 1.05);
  cairo_close_path(cr);
  fillInk(cr, y - 20 * u, y, rgb8(255, 224, 110), 1.2 * u);
}

// Every feature is shifted right of centre: eyes and cheeks by 0.08r, the nose by 0.12r. At r = 28
// the eyes are 2.8 px discs at hx - 8.4 and hx + 12.9.
void face(cairo_t* cr, double hx, double hy, double r, double u) {
  cairo_arc(cr, hx, hy, r, 0, 2 * M_PI);
  fillInk(cr, hy - r, hy + r, kSkin, 1.6 * u);
  for (int side : {-1, 1}) {
    cairo_arc(cr, hx + side * r * 0.38 + r * 0.08, hy - r * 0.05, r * 0.1, 0, 2 * M_PI);
    setColour(cr, style::kInk);
    cairo_fill(cr);
    cairo_arc(cr, hx + side * r * 0.55 + r * 0.08, hy + r * 0.3, r * 0.16, 0, 2 * M_PI);
    setColour(cr, rgb8(236, 140, 130), 0.55);
    cairo_fill(cr);
  }
  ellipsePath(cr, hx + r * 0.12, hy + r * 0.22, r * 0.14, r * 0.18);
  setColour(cr, darken(kSkin, 0.12));
  cairo_fill(cr);
}

}  // namespace

void druid(cairo_t* cr, double x, double feetY, double height, const DruidLook& look) {
  const double H = height;
  double u = H / 330.0;
  const double hemW = 0.5 * H * look.girth, shoulderW = 0.27 * H * look.girth;
  const double shoulderY = feetY - 0.74 * H, headR = 0.085 * H, headY = feetY - 0.83 * H;
  groundShadow(cr, x, feetY, hemW * 0.6);
  // Drawn before the robe, so the robe covers the staff's foot.
  if (look.item == Carried::Staff) staff(cr, x + 0.2 * H, feetY, 1.0 * H, u);
  // Robe: a bell from the shoulders to the hem.
  cairo_move_to(cr, x - shoulderW / 2, shoulderY);
  // The path runs down the left side, along a hem bowed 0.02H below the feet, up the right side,
  // and over a top arched 0.04H.
  cairo_curve_to(cr, x - shoulderW * 0.7, feetY - 0.4 * H, x - hemW * 0.55, feetY - 0.1 * H, x - hemW / 2, feetY);
  cairo_curve_to(cr, x - hemW * 0.2, feetY + 0.02 * H, x + hemW * 0.2, feetY + 0.02 * H, x + hemW / 2, feetY);
  cairo_curve_to(cr, x + hemW * 0.55, feetY - 0.1 * H, x + shoulderW * 0.7, feetY - 0.4 * H, x + shoulderW / 2, shoulderY);
  cairo_curve_to(cr, x + shoulderW * 0.2, shoulderY - 0.04 * H, x - shoulderW * 0.2, shoulderY - 0.04 * H,
                 x - shoulderW / 2, shoulderY);
  cairo_close_path(cr);
  fillInk(cr, shoulderY, feetY, look.robe, 2.4 * u);
  // The trim down the front and along the hem.
  cairo_move_to(cr, x - 0.03 * H, shoulderY + 0.02 * H);
  // The trim widens toward the hem: its left edge drifts from 0.03H to 0.07H left of centre.
  cairo_curve_to(cr, x - 0.05 * H, feetY - 0.4 * H, x - 0.06 * H, feetY - 0.2 * H, x - 0.07 * H, feetY);
  cairo_line_to(cr, x + 0.03 * H, feetY + 0.005 * H);
  cairo_curve_to(cr, x + 0.02 * H, feetY - 0.2 * H, x + 0.03 * H, feetY - 0.4 * H, x + 0.03 * H, shoulderY + 0.02 * H);
  cairo_close_path(cr);
  setColour(cr, look.trim);
  cairo_fill_preserve(cr);
  ink(cr, 1.2 * u, 0.7);
  cairo_stroke(cr);
  // Rope belt.
  const double beltY = feetY - 0.44 * H;
  cairo_move_to(cr, x - shoulderW * 0.62, beltY);
  cairo_curve_to(cr, x - 0.05 * H, beltY + 0.02 * H, x + 0.05 * H, beltY + 0.02 * H, x + shoulderW * 0.62, beltY);
  ink(cr, 6 * u);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3.6 * u);
  setColour(cr, style::kHoney);
  cairo_stroke(cr);
  cairo_move_to(cr, x - 0.04 * H, beltY + 0.015 * H);
  cairo_curve_to(cr, x - 0.05 * H, beltY + 0.08 * H, x - 0.02 * H, beltY + 0.1 * H, x - 0.04 * H, beltY + 0.14 * H);
  ink(cr, 4 * u);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.2 * u);
  setColour(cr, style::kHoney);
  cairo_stroke(cr);
  // Sleeves with the hands before the body.
  const Rgb sleeve = darken(look.robe, 0.08);
  for (int side : {-1, 1}) {
    const double sx = x + side * shoulderW * 0.48;
    cairo_move_to(cr, sx, shoulderY + 0.01 * H);
    cairo_curve_to(cr, sx + side * 0.07 * H, shoulderY + 0.12 * H, sx + side * 0.06 * H, feetY - 0.42 * H,
                   x + side * 0.13 * H, feetY - 0.36 * H);
    cairo_line_to(cr, x + side * 0.03 * H, feetY - 0.4 * H);
    cairo_curve_to(cr, x + side * 0.06 * H, feetY - 0.5 * H, sx - side * 0.02 * H, shoulderY + 0.1 * H, sx, shoulderY + 0.01 * H);
    cairo_close_path(cr);
    fillInk(cr, shoulderY, feetY - 0.36 * H, sleeve, 2 * u);
    cairo_arc(cr, x + side * 0.1 * H, feetY - 0.37 * H, 0.028 * H, 0, 2 * M_PI);
    fillInk(cr, feetY - 0.4 * H, feetY - 0.34 * H, kSkin, 1.4 * u);
  }
  // Head, hair, beard and headwear.
  if (look.head == Headwear::Hood) {
    // The hood's back goes in before the head so the face covers it; its peak leans right.
    cairo_move_to(cr, x - headR * 1.55, shoulderY + 0.03 * H);
    cairo_curve_to(cr, x - headR * 1.8, headY - headR * 1.2, x - headR * 0.6, headY - headR * 2.2, x + headR * 0.9, headY - headR * 2.6);
    cairo_curve_to(cr, x + headR * 0.8, headY - headR * 1.8, x + headR * 1.9, headY - headR, x + headR * 1.55, shoulderY + 0.03 * H);
    cairo_close_path(cr);
    fillInk(cr, headY - headR * 2.6, shoulderY, darken(look.robe, 0.1), 2.2 * u);
  }
  if (look.head != Headwear::Hood) {
    // Hair is an ellipse slightly larger than the head and raised 0.1 radii, so a rim shows around
    // the face.
    ellipsePath(cr, x, headY - headR * 0.1, headR * 1.15, headR * 1.1);
    fillInk(cr, headY - headR, headY + headR, look.hair, 1.6 * u);
  }
  face(cr, x, headY, headR, u);
  // look.beard is a length in units of H, measured from the head's centre: 0.12 at H = 330 reaches
  // 39.6 px down. A value of 0 or less draws no beard and no moustache.
  if (look.beard > 0) {
    const double len = look.beard * H;
    cairo_move_to(cr, x - headR * 0.85, headY + headR * 0.2);
    cairo_curve_to(cr, x - headR * 0.9, headY + len * 0.6, x - headR * 0.3, headY + len * 0.9, x, headY + len);
    cairo_curve_to(cr, x + headR * 0.3, headY + len * 0.9, x + headR * 0.9, headY + len * 0.6, x + headR * 0.85, headY + headR * 0.2);
    cairo_curve_to(cr, x + headR * 0.4, headY + headR * 0.55, x - headR * 0.4, headY + headR * 0.55, x - headR * 0.85, headY + headR * 0.2);
    cairo_close_path(cr);
    fillInk(cr, headY, headY + len, look.hair, 1.6 * u);
    // Moustache.
    for (int side : {-1, 1}) {
      ellipsePath(cr, x + side * headR * 0.28 + headR * 0.08, headY + headR * 0.45, headR * 0.32, headR * 0.13);
      setColour(cr, lighten(look.hair, 0.2));
      cairo_fill(cr);
    }
  }
  if (look.head == Headwear::Hood) {
    // The hood's rim around the face.
    cairo_arc(cr, x, headY, headR * 1.12, M_PI * 0.95, M_PI * 2.05);
    ink(cr, 4 * u);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.2 * u);
    setColour(cr, look.trim);
    cairo_stroke(cr);
  } else if (look.head == Headwear::Wreath) {
    // Nine leaves at angles 1.05 to 1.95 pi, 0.1125 pi apart, on an ellipse 0.3 head radii above
    // centre, arch over the head.
    for (int i = 0; i < 9; ++i) {
      const double a = M_PI * (1.05 + 0.9 * i / 8.0);
      ellipsePath(cr, x + std::cos(a) * headR, headY - headR * 0.3 + std::sin(a) * headR * 0.7, headR * 0.3, headR * 0.16);
      fillInk(cr, headY - headR * 1.2, headY, rgb8(110, 180, 70), 1 * u);
    }
    cairo_arc(cr, x + headR * 0.6, headY - headR * 0.95, headR * 0.12, 0, 2 * M_PI);
    setColour(cr, rgb8(240, 80, 90));
    cairo_fill(cr);
  } else if (look.head == Headwear::PointedHat) {
    // The cone's tip bends right, to 1.8 head radii right of and 3.3 above the head's centre.
    cairo_move_to(cr, x - headR * 1.6, headY - headR * 0.55);
    cairo_curve_to(cr, x - headR * 0.4, headY - headR * 0.9, x + headR * 0.4, headY - headR * 0.9, x + headR * 1.6, headY - headR * 0.55);
    cairo_line_to(cr, x + headR * 0.8, headY - headR * 0.9);
    cairo_curve_to(cr, x + headR * 0.5, headY - headR * 2.2, x + headR * 0.9, headY - headR * 3.0, x + headR * 1.8, headY - headR * 3.3);
    cairo_curve_to(cr, x + headR * 0.2, headY - headR * 3.0, x - headR * 0.6, headY - headR * 2.0, x - headR * 0.8, headY - headR * 0.9);
    cairo_close_path(cr);
    fillInk(cr, headY - headR * 3.3, headY - headR * 0.5, darken(look.robe, 0.05), 2 * u);
    cairo_arc(cr, x + headR * 0.2, headY - headR * 1.6, headR * 0.22, 0, 2 * M_PI);
    setColour(cr, style::kHoneyLight);
    cairo_fill(cr);
  }
  // What the druid carries, in the picture's right hand.
  const double hx = x + 0.1 * H, hy = feetY - 0.37 * H;
  u *= 1.5;  // what the druid carries reads at the size of a sprite
  if (look.item == Carried::Lantern) lantern(cr, hx + 2 * u, hy + 14 * u, u);
  if (look.item == Carried::Branch) branch(cr, hx, hy, u);
  if (look.item == Carried::Book) book(cr, x - 0.1 * H, hy - 10 * u, u);
  if (look.item == Carried::Sickle) sickle(cr, hx + 2 * u, hy - 4 * u, u);
}

// One flat filled shape with no ink: a base 0.44h wide on feetY, narrowing to a rounded top about
// 0.98h up.
void druidSilhouette(cairo_t* cr, double x, double feetY, double h, const Rgb& colour) {
  cairo_move_to(cr, x - h * 0.22, feetY);
  cairo_curve_to(cr, x - h * 0.18, feetY - h * 0.5, x - h * 0.14, feetY - h * 0.72, x - h * 0.06, feetY - h * 0.85);
  cairo_curve_to(cr, x - h * 0.02, feetY - h * 1.02, x + h * 0.05, feetY - h * 1.02, x + h * 0.08, feetY - h * 0.85);
  cairo_curve_to(cr, x + h * 0.14, feetY - h * 0.72, x + h * 0.18, feetY - h * 0.5, x + h * 0.22, feetY);
  cairo_close_path(cr);
  setColour(cr, colour);
  cairo_fill(cr);
}

// Any element outside 0 to 2, negative ones included, gets the sky colour.
Rgb bannerColour(int element) {
  switch (element) {
    case 0: return rgb8(86, 164, 72);    // earth
    case 1: return rgb8(48, 118, 206);   // sea
    case 2: return rgb8(222, 74, 52);    // fire
    default: return rgb8(244, 188, 52);  // sky
  }
}

namespace {

// Moves the origin to (cx, cy) and scales by s, so the shapes span about 2s across. Line widths
// scale too: 0.26 at s = 17 is about 4.4 px. The restore also undoes the waves' round caps. The
// default branch takes element 3 and any other value, as bannerColour does.
void emblem(cairo_t* cr, int element, double cx, double cy, double s, const Rgb& c) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  switch (element) {
    case 0:  // a leaf
      cairo_move_to(cr, 0, 1);
      cairo_curve_to(cr, -0.9, 0.4, -0.7, -0.6, 0, -1);
      cairo_curve_to(cr, 0.7, -0.6, 0.9, 0.4, 0, 1);
      setColour(cr, c);
      cairo_fill(cr);
      cairo_move_to(cr, 0, 1.1);
      cairo_line_to(cr, 0, -0.6);
      cairo_set_line_width(cr, 0.12);
      // The vein stays darkened earth green whatever c is.
      setColour(cr, darken(bannerColour(0), 0.2));
      cairo_stroke(cr);
      break;
    case 1:  // two waves
      for (double y : {-0.3, 0.35}) {
        cairo_move_to(cr, -0.95, y);
        cairo_curve_to(cr, -0.6, y - 0.5, -0.3, y - 0.5, 0, y);
        cairo_curve_to(cr, 0.3, y + 0.5, 0.6, y + 0.5, 0.95, y);
        cairo_set_line_width(cr, 0.26);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, c);
        cairo_stroke(cr);
      }
      break;
    case 2:  // a flame
      cairo_move_to(cr, 0, 1);
      cairo_curve_to(cr, -0.9, 0.9, -0.8, 0.0, -0.3, -0.4);
      cairo_curve_to(cr, -0.2, -0.1, 0.0, 0.0, 0.05, -1.05);
      cairo_curve_to(cr, 0.5, -0.5, 0.9, 0.2, 0.7, 0.6);
      cairo_curve_to(cr, 0.6, 0.9, 0.3, 1.0, 0, 1);
      setColour(cr, c);
      cairo_fill(cr);
      break;
    default:  // a star of eight rays
      // Two four-point stars, the second smaller and turned 45 degrees, make eight rays; the
      // second fill reuses the colour already set.
      fourPointStarPath(cr, 0, 0, 0.28, 1.05, 0.32);
      setColour(cr, c);
      cairo_fill(cr);
      cairo_rotate(cr, M_PI / 4);
      fourPointStarPath(cr, 0, 0, 0.2, 0.65, 0.3);
      cairo_fill(cr);
      break;
  }
  cairo_restore(cr);
}

}  // namespace

// u = w / 120, and the cloth spans 0.84w. sway = wind * 0.25w moves the lower end sideways: at w =
// 120 and wind 0.6 sway is 18, so the swallowtail notch sits at x + 14.4. fade blends cloth,
// border and disc with fixed greys.
void banner(cairo_t* cr, double x, double top, double w, double h, int element, double wind, double fade) {
  const double u = w / 120.0;
  const Rgb cloth = mix(bannerColour(element), rgb8(200, 196, 190), fade);
  const double left = x - w * 0.42, right = x + w * 0.42, clothTop = top + 8 * u, bottom = top + h - 14 * u;
  const double sway = wind * w * 0.25;
  // The cloth: wavy sides, a swallowtail at the bottom.
  cairo_move_to(cr, left, clothTop);
  cairo_line_to(cr, right, clothTop);
  cairo_curve_to(cr, right + sway * 0.3 + 4 * u, clothTop + h * 0.3, right + sway * 0.6 - 4 * u, clothTop + h * 0.55, right + sway, bottom);
  cairo_line_to(cr, x + sway * 0.8, bottom - h * 0.16);
  cairo_line_to(cr, left + sway, bottom);
  cairo_curve_to(cr, left + sway * 0.6 - 4 * u, clothTop + h * 0.55, left + sway * 0.3 + 4 * u, clothTop + h * 0.3, left, clothTop);
  cairo_close_path(cr);
  // A diagonal from the cloth's top-left to its swayed bottom-right: lighter, base, then darker
  // cloth.
  cairo_pattern_t* g = cairo_pattern_create_linear(left, clothTop, right + sway, bottom);
  cairo_pattern_add_color_stop_rgb(g, 0, lighten(cloth, 0.25).r, lighten(cloth, 0.25).g, lighten(cloth, 0.25).b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, cloth.r, cloth.g, cloth.b);
  cairo_pattern_add_color_stop_rgb(g, 1, darken(cloth, 0.3).r, darken(cloth, 0.3).g, darken(cloth, 0.3).b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // A honey border just inside the edge.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, 12 * u);
  setColour(cr, mix(style::kHoney, rgb8(200, 196, 190), fade));
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
  ink(cr, 2.4 * u);
  cairo_stroke(cr);
  // The emblem in a cream disc.
  const double ex = x + sway * 0.35, ey = clothTop + (bottom - clothTop) * 0.4;
  cairo_arc(cr, ex, ey, w * 0.26, 0, 2 * M_PI);
  setColour(cr, mix(style::kCream, rgb8(220, 218, 214), fade));
  cairo_fill_preserve(cr);
  ink(cr, 1.6 * u);
  cairo_stroke(cr);
  emblem(cr, element, ex, ey, w * 0.17, cloth);
  // Crossbar with knobs and two tassels.
  roundedRect(cr, x - w * 0.5, top + 2 * u, w, 8 * u, 4 * u);
  map::fillAndInk(cr, top, top + 10 * u, style::kWoodLight, style::kWoodDark, 1.8 * u);
  for (int side : {-1, 1}) {
    cairo_arc(cr, x + side * w * 0.5, top + 6 * u, 6.5 * u, 0, 2 * M_PI);
    map::fillAndInk(cr, top, top + 12 * u, style::kHoneyLight, style::kHoneyDark, 1.6 * u);
    const double tx = x + side * w * 0.44, ty = top + 10 * u;
    cairo_move_to(cr, tx, ty);
    cairo_line_to(cr, tx + sway * 0.2, ty + 14 * u);
    ink(cr, 1.4 * u);
    cairo_stroke(cr);
    ellipsePath(cr, tx + sway * 0.2, ty + 18 * u, 3.5 * u, 6 * u);
    map::fillAndInk(cr, ty + 12 * u, ty + 24 * u, style::kHoneyLight, style::kHoneyDark, 1.2 * u);
  }
}

// (x, y) becomes the banner's top centre and angle turns it about that point; height 1.3w and wind
// 0.6 are fixed.
void flyingBanner(cairo_t* cr, double x, double y, double angle, double w, int element, double fade) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  banner(cr, 0, 0, w, w * 1.3, element, 0.6, fade);
  cairo_restore(cr);
}

// The banner's centre lies 0.5w right of the pole, plus 0.2w per unit of wind, so at wind 0 the
// crossbar's left end meets the pole.
void bannerOnPole(cairo_t* cr, double x, double groundY, double poleH, double w, int element, double wind) {
  const double u = w / 120.0, top = groundY - poleH;
  cairo_move_to(cr, x, groundY);
  cairo_line_to(cr, x, top - 8 * u);
  ink(cr, 8 * u);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 5 * u);
  setColour(cr, style::kWood);
  cairo_stroke(cr);
  cairo_arc(cr, x, top - 10 * u, 6 * u, 0, 2 * M_PI);
  map::fillAndInk(cr, top - 16 * u, top - 4 * u, style::kHoneyLight, style::kHoneyDark, 1.5 * u);
  banner(cr, x + w * 0.5 + wind * w * 0.2, top, w, w * 1.3, element, wind);
}

// Draws a scroll 0.78w tall, with its top-left at (x, y) and u = w / 200. At w = 200 it is 156
// tall and the sheet spans x + 14 to x + 186.
void scroll(cairo_t* cr, double x, double y, double w, bool filled) {
  const double u = w / 200.0, h = w * 0.78, rollR = 11 * u;
  const double sx = x + 14 * u, sw = w - 28 * u;
  // The sheet.
  cairo_rectangle(cr, sx, y + rollR, sw, h - 2 * rollR);
  map::fillAndInk(cr, y, y + h, rgb8(252, 240, 208), rgb8(226, 196, 146), 2 * u);
  if (filled) {
    // Little pictures of tiles, in the colours of the four banners.
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 8; ++col) {
        // Cells where 3 row + 5 col is a multiple of 7 stay blank: (0,0), (0,7), (1,5), (2,3),
        // (3,1), (4,6). That leaves 34 tiles, coloured by (row + col) % 4.
        if ((row * 3 + col * 5) % 7 == 0) continue;
        const Rgb c = mix(bannerColour((row + col) % 4), style::kCream, 0.25);
        roundedRect(cr, sx + 28 * u + col * 17 * u, y + 40 * u + row * 17 * u, 14 * u, 14 * u, 2.5 * u);
        setColour(cr, c);
        cairo_fill(cr);
      }
  } else {
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 8; ++col) {
        roundedRect(cr, sx + 28 * u + col * 17 * u, y + 40 * u + row * 17 * u, 14 * u, 14 * u, 2.5 * u);
        setColour(cr, style::kSand, 0.35);
        cairo_fill(cr);
      }
  }
  // The rolls above and below, with wooden knobs.
  for (double ry : {y + rollR, y + h - rollR}) {
    roundedRect(cr, sx - 4 * u, ry - rollR, sw + 8 * u, 2 * rollR, rollR);
    map::fillAndInk(cr, ry - rollR, ry + rollR, rgb8(255, 246, 222), rgb8(210, 176, 122), 2 * u);
    for (double kx : {sx - 10 * u, sx + sw + 10 * u}) {
      ellipsePath(cr, kx, ry, 7 * u, 9 * u);
      map::fillAndInk(cr, ry - 9 * u, ry + 9 * u, style::kWoodLight, style::kWoodDark, 1.6 * u);
    }
  }
  // The seal the flags go into.
  const double gx = x + w / 4, gy = y + w / 4;
  // Glows at 0.9 when filled and 0.5 when not.
  setRadialGlow(cr, gx, gy, 34 * u, style::kHoneyLight, filled ? 0.9 : 0.5, 0.15);
  cairo_paint(cr);
  cairo_arc(cr, gx, gy, 10 * u, 0, 2 * M_PI);
  map::fillAndInk(cr, gy - 10 * u, gy + 10 * u, style::kHoneyLight, style::kHoney, 1.6 * u);
  fourPointStarPath(cr, gx, gy, 2 * u, 7 * u, 0.4);
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
}

// The glow goes first so the logs and flames cover it. The logs cross at 0.35 rad each way. The
// flame layers scale by 1, 0.72 and 0.44, each smaller one over the last. Their bases stay 10u up
// at every scale, while the 124u tip shrinks to 54.6u.
void bonfire(cairo_t* cr, double x, double groundY, double size) {
  const double u = size / 100.0;
  setRadialGlow(cr, x, groundY - 40 * u, 220 * u, rgb8(255, 150, 60), 0.55, 0.1);
  cairo_paint(cr);
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, x, groundY - 8 * u);
    cairo_rotate(cr, side * 0.35);
    roundedRect(cr, -48 * u, -7 * u, 96 * u, 14 * u, 7 * u);
    map::fillAndInk(cr, -7 * u, 7 * u, style::kWoodLight, style::kWoodDark, 2 * u);
    cairo_restore(cr);
  }
  const Rgb layers[3] = {rgb8(226, 70, 40), rgb8(252, 150, 50), rgb8(255, 236, 140)};
  for (int i = 0; i < 3; ++i) {
    const double s = 1.0 - 0.28 * i;
    cairo_move_to(cr, x - 34 * u * s, groundY - 10 * u);
    cairo_curve_to(cr, x - 44 * u * s, groundY - 60 * u * s, x - 14 * u * s, groundY - 70 * u * s, x - 8 * u * s,
                   groundY - 110 * u * s);
    cairo_curve_to(cr, x + 6 * u * s, groundY - 80 * u * s, x + 16 * u * s, groundY - 90 * u * s, x + 20 * u * s,
                   groundY - 124 * u * s);
    cairo_curve_to(cr, x + 44 * u * s, groundY - 70 * u * s, x + 40 * u * s, groundY - 30 * u * s, x + 34 * u * s,
                   groundY - 10 * u);
    cairo_close_path(cr);
    setColour(cr, layers[i]);
    cairo_fill(cr);
  }
}

void oldStone(cairo_t* cr, double x, double groundY, double h, double glow) {
  // The stone is 0.42h wide. Its glow appears only when glow > 0, with alpha 0.55 * glow.
  const double w = h * 0.42, u = h / 100.0;
  ellipsePath(cr, x + w * 0.2, groundY, w * 0.8, w * 0.18);
  setColour(cr, style::kInk, 0.3);
  cairo_fill(cr);
  cairo_move_to(cr, x - w / 2, groundY);
  cairo_curve_to(cr, x - w * 0.6, groundY - h * 0.5, x - w * 0.45, groundY - h * 0.95, x - w * 0.05, groundY - h);
  cairo_curve_to(cr, x + w * 0.4, groundY - h * 0.98, x + w * 0.6, groundY - h * 0.5, x + w / 2, groundY);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.64, 0.66);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.31, 0.36);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  ink(cr, 2 * u);
  cairo_stroke(cr);
  if (glow > 0) {
    setRadialGlow(cr, x, groundY - h * 0.55, h * 0.9, rgb8(90, 170, 255), 0.55 * glow, 0.1);
    cairo_paint(cr);
  }
  // 40 points, 0.42 rad apart (about 2.6 turns); the radius grows 0.012w per step to 0.468w,
  // nearly the stone's half width.
  cairo_move_to(cr, x, groundY - h * 0.55);
  for (int i = 0; i < 40; ++i) {
    const double a = i * 0.42, r = w * 0.012 * i;
    cairo_line_to(cr, x + std::cos(a) * r, groundY - h * 0.55 + std::sin(a) * r);
  }
  cairo_set_line_width(cr, 3 * u);
  setColour(cr, glow > 0 ? rgb8(170, 230, 255) : rgb8(70, 72, 80), glow > 0 ? 0.95 : 0.6);
  cairo_stroke(cr);
}

void cottage(cairo_t* cr, double x, double groundY, double w, const Rgb& roof, bool lit, double chimneyX,
             double chimneyTopY) {
  // At w = 200 the walls are 110 tall and the roof peak 200 above the ground. A chimney is drawn
  // only when chimneyTopY > 0, and first, so the roof covers its foot.
  const double u = w / 200.0, wallH = w * 0.55, roofTop = groundY - wallH - w * 0.45;
  if (chimneyTopY > 0) {
    roundedRect(cr, chimneyX - 14 * u, chimneyTopY, 28 * u, groundY - wallH - chimneyTopY, 3 * u);
    map::fillAndInk(cr, chimneyTopY, groundY - wallH, rgb8(170, 110, 90), rgb8(110, 64, 54), 2.5 * u);
    roundedRect(cr, chimneyX - 18 * u, chimneyTopY - 4 * u, 36 * u, 10 * u, 3 * u);
    map::fillAndInk(cr, chimneyTopY - 4 * u, chimneyTopY + 6 * u, rgb8(190, 130, 110), rgb8(120, 70, 60), 2.5 * u);
  }
  cairo_rectangle(cr, x - w / 2, groundY - wallH, w, wallH);
  map::fillAndInk(cr, groundY - wallH, groundY, style::kCream, style::kSand, 2.5 * u);
  // Timber frame.
  for (double fx : {-0.5, -0.02, 0.5}) {
    cairo_move_to(cr, x + fx * w * 0.96, groundY - wallH);
    cairo_line_to(cr, x + fx * w * 0.96, groundY);
  }
  cairo_move_to(cr, x - w / 2, groundY - wallH * 0.55);
  cairo_line_to(cr, x + w / 2, groundY - wallH * 0.55);
  cairo_set_line_width(cr, 7 * u);
  setColour(cr, style::kWood);
  cairo_stroke(cr);
  // Windows and door.
  const Rgb glass = lit ? rgb8(255, 214, 110) : rgb8(60, 70, 100);
  // When lit, the glass is warm and each window gets its own glow.
  for (double wx : {-0.3, 0.28}) {
    roundedRect(cr, x + wx * w - 16 * u, groundY - wallH * 0.9, 32 * u, 30 * u, 4 * u);
    setColour(cr, glass);
    cairo_fill_preserve(cr);
    ink(cr, 2.5 * u);
    cairo_stroke(cr);
    if (lit) {
      setRadialGlow(cr, x + wx * w, groundY - wallH * 0.9 + 15 * u, 60 * u, rgb8(255, 200, 100), 0.3);
      cairo_paint(cr);
    }
  }
  roundedRect(cr, x + 0.05 * w, groundY - 56 * u, 34 * u, 56 * u, 14 * u);
  map::fillAndInk(cr, groundY - 56 * u, groundY, style::kWoodLight, style::kWoodDark, 2.5 * u);
  // Roof.
  cairo_move_to(cr, x - w / 2 - 16 * u, groundY - wallH + 4 * u);
  cairo_curve_to(cr, x - w * 0.3, roofTop + w * 0.12, x - w * 0.1, roofTop, x, roofTop);
  cairo_curve_to(cr, x + w * 0.1, roofTop, x + w * 0.3, roofTop + w * 0.12, x + w / 2 + 16 * u, groundY - wallH + 4 * u);
  cairo_close_path(cr);
  map::fillAndInk(cr, roofTop, groundY - wallH, lighten(roof, 0.2), darken(roof, 0.25), 2.5 * u);
}

void tree(cairo_t* cr, double x, double groundY, double h, const Rgb& leaves) {
  const double u = h / 100.0;
  cairo_rectangle(cr, x - 5 * u, groundY - 45 * u, 10 * u, 45 * u);
  map::fillAndInk(cr, groundY - 45 * u, groundY, style::kWoodLight, style::kWoodDark, 1.5 * u);
  // Each row is {dx, dy, radius} in u. The last, topmost disc covers the others and lifts the
  // crown to 106u, above h.
  const double crowns[4][3] = {{0, -70, 28}, {-18, -55, 20}, {18, -52, 21}, {4, -88, 18}};
  for (const auto& c : crowns) {
    cairo_arc(cr, x + c[0] * u, groundY + c[1] * u, c[2] * u, 0, 2 * M_PI);
    map::fillAndInk(cr, groundY + (c[1] - c[2]) * u, groundY + (c[1] + c[2]) * u, lighten(leaves, 0.2), darken(leaves, 0.2),
                    1.5 * u);
  }
}

}  // namespace art::story
