#pragma once
// What every picture generator receives, and the list of generators main() runs.

#include <array>
#include <string>

#include "output.h"
#include "text.h"

namespace art {

struct Context {
  Output& out;
  const TypeFace& face;      // the game's bold face, for baked lettering
  const TypeFace& displayFace;  // the rounded face of the game's texts, for the logo and captions
  std::string contentDir;    // content/art: palettes and other art sources
  std::array<int, 5> tilePitch;  // per tile size index, from content/art/tile-pitches.txt
};

// Reads "size pitch" lines; throws unless sizes 0..4 each get one pitch of 8..200 px.
std::array<int, 5> readTilePitches(const std::string& path);

void generateTiles(Context& ctx);          // tile covers and crosses, all sizes
void generatePictureTiles(Context& ctx);   // Picross picture tiles, Fill paints, their .dat files
void generateDigits(Context& ctx);         // Fill digits, second digits, satisfied markers
void generatePanel(Context& ctx);          // side panel, titles, help button, panel buttons
void generatePanelWidgets(Context& ctx);   // swatch frame, checked, tick, hint slots
void generateTools(Context& ctx);          // hand and hook tool icons, tool frame
void generateFrames(Context& ctx);         // Picross nine-piece and Fill twelve-piece frames
void generateEffects(Context& ctx);        // rocks, hint pick-up
void generateParticles(Context& ctx);      // particle images p0..p9
void generateBackgrounds(Context& ctx);    // level backgrounds
void generateCursorAndIcon(Context& ctx);  // mouse cursor, window and desktop icons
void generateTitleScreen(Context& ctx);    // main menu: frame, paintings, portals, logo
void generateDialogs(Context& ctx);        // quest dialogs, level summary, shared buttons
void generateMap(Context& ctx);            // quest map, its frames, ship, flags, stage markers
void generateStageScreen(Context& ctx);    // stage screen panel, level buttons, stage previews
void generateOptionsScreen(Context& ctx);  // settings board, sliders, switches, buttons
void generateIntroPictures(Context& ctx);  // the intro's scene pictures
void generateOutroPictures(Context& ctx);  // the outro's scene pictures
void generateStorySprites(Context& ctx);   // druids, banners, scroll, caption panels, light ray
void generateStartScreens(Context& ctx);   // studio mark, loading screen and its bar
void generateMoreGames(Context& ctx);      // other games: backdrop, covers, badges, buttons
void generateShelfScreen(Context& ctx);    // puzzle shelf: backdrop, rows, solved mark
void generateTutorialArrows(Context& ctx); // the tutorial's two pointers

}  // namespace art
