#pragma once
// The people and things the story pictures are told with: druids, the four banners, the
// scroll, bonfires, old stones, cottages. Each draws at a point, lit from the top left and
// outlined in ink, at any size, so the same figure serves a sprite and a painted scene.

#include <cairo.h>

#include "colour.h"

namespace art::story {

enum class Headwear { Hood, Wreath, PointedHat, Bare };
enum class Carried { Staff, Lantern, Branch, Book, Sickle };

struct DruidLook {
  Rgb robe, trim;
  Headwear head;
  Carried item;
  double beard;  // length as a fraction of the height, 0 for none
  Rgb hair;      // beard and hair
  double girth;  // 1 ordinary
};

// A druid standing with the feet on (x, feetY), `height` tall, holding the item in the
// picture's right hand.
void druid(cairo_t* cr, double x, double feetY, double height, const DruidLook& look);
// A druid seen from behind as a dark shape (for crowds in the distance).
void druidSilhouette(cairo_t* cr, double x, double feetY, double height, const Rgb& colour);

// The four banners: 0 earth, 1 sea, 2 fire, 3 sky.
Rgb bannerColour(int element);
// A banner hanging from a crossbar centred at (x, top), `w` wide and `h` long (tassels
// included); `wind` > 0 blows the cloth to the right.
void banner(cairo_t* cr, double x, double top, double w, double h, int element, double wind = 0, double fade = 0);
// A banner blown through the air: its crossbar's middle at (x, y), turned by `angle` radians.
void flyingBanner(cairo_t* cr, double x, double y, double angle, double w, int element, double fade = 0);
// A banner on its pole, the pole standing on (x, groundY).
void bannerOnPole(cairo_t* cr, double x, double groundY, double poleH, double w, int element, double wind = 0);

// The scroll, open, its top-left corner at (x, y): `w` wide; `filled` shows its pictures,
// else it is pale and empty. Its glowing seal (where the flags go in) is at (x + w/4, y + w/4).
void scroll(cairo_t* cr, double x, double y, double w, bool filled);

void bonfire(cairo_t* cr, double x, double groundY, double size);
// An old standing stone with a carved spiral; `glow` > 0 lights the spiral blue.
void oldStone(cairo_t* cr, double x, double groundY, double h, double glow);
// A cottage standing on (x, groundY), `w` wide, with lit windows when `lit`, and, when
// chimneyTopY > 0, a chimney whose top is at (chimneyX, chimneyTopY).
void cottage(cairo_t* cr, double x, double groundY, double w, const Rgb& roof, bool lit, double chimneyX = 0,
             double chimneyTopY = 0);
// A tree of round crowns on (x, groundY).
void tree(cairo_t* cr, double x, double groundY, double h, const Rgb& leaves);

}  // namespace art::story
