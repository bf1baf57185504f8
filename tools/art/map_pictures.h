#pragma once
// The quest map's pictures, painted by map_back.cpp and map_pieces.cpp.

#include <vector>

#include "canvas.h"
#include "map_geometry.h"
#include "generator.h"
#include "text.h"

namespace art {

// The 1024 x 768 map background: the land and sea first, then the trail between the stages
// and the parchment finish.
void paintMapBack(Canvas& c, const std::vector<map::StagePlace>& places);
void finishMapBack(Canvas& c, const std::vector<map::StagePlace>& places);

// A stage's map marker (a medallion with the theme's emblem), its look under the pointer.
void paintStageMarker(Canvas& c, const std::string& theme);
void paintStageMarkerOver(Canvas& c);

// One preview card per stage and mode, "gfx/stages/picross-<id>.jpg" and "fill-<id>.jpg", made
// from the painted map (before the trail is drawn on it).
void paintStagePreviews(Context& ctx, const Canvas& map, const std::vector<map::StagePlace>& places);

// A labelled honey button for a screen's GUI.
void paintLabelButton(Canvas& c, const TypeFace& face, const std::string& label, bool over);

}  // namespace art
