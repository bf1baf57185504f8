#pragma once
// Baked lettering and the honey pill that carries it, shared by every screen's buttons and titles.

#include <string>

#include "canvas.h"
#include "text.h"

namespace art {

// Cream lettering with an ink outline and a soft drop shadow, centred in the canvas.
void drawTitle(Canvas& c, const TypeFace& face, const std::string& text, double px);
// A glossy honey pill filling the canvas; `over` is its lighter look under the pointer.
void drawPill(Canvas& c, bool over);

}  // namespace art
