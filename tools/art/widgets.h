#pragma once
// Interface pieces several screens share: baked titles, pill buttons and round icon buttons.

#include <cairo.h>

#include <functional>
#include <string>

#include "canvas.h"
#include "colour.h"
#include "text.h"

namespace art {

// Cream lettering with an ink outline and a soft drop shadow, centred in the canvas.
void drawTitle(Canvas& c, const TypeFace& face, const std::string& text, double px);
// A light honey pill filling the canvas (a few pixels are left for its shadow).
void drawPill(Canvas& c, bool over);
// The hover look every button shares, so that the one under the mouse stands out clearly:
// its face much lighter (hoverLit on each gradient stop) and a white ring just inside its ink
// outline, stroked along the path `insetPath` builds.
Rgb hoverLit(const Rgb& c);
void hoverRing(cairo_t* cr, const std::function<void()>& insetPath);
// Draws an ink symbol around the centre (cx, cy) of a round button of radius r.
using ButtonSymbol = std::function<void(cairo_t* cr, double cx, double cy, double r)>;
// A round glossy honey button filling the square canvas, with its symbol.
void drawRoundButton(Canvas& c, bool over, const ButtonSymbol& symbol);
// A white tick on a teal disc ringed in `ring`, filling the square canvas: a satisfied Fill
// number, a finished stage on the map.
void drawTickBadge(Canvas& c, const Rgb& ring);

}  // namespace art
