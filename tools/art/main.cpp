// Draws every picture of the game into the data root and writes the tables that list them.
// Usage: nonaria_art --out DATA_ROOT --content CONTENT_ART_DIR --font BOLD_TTF --display-font DISPLAY_TTF [--stamp FILE]

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "generator.h"

int main(int argc, char** argv) {
  std::string outDir, contentDir, fontPath, displayFontPath, stamp;
  // Reads the arguments as key and value pairs. A key with no value after it is dropped, unknown
  // keys are skipped, and a repeated key keeps its last value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--out") outDir = argv[i + 1];
    else if (key == "--content") contentDir = argv[i + 1];
    else if (key == "--font") fontPath = argv[i + 1];
    else if (key == "--display-font") displayFontPath = argv[i + 1];
    else if (key == "--stamp") stamp = argv[i + 1];
  }
  // Only --stamp may be left out. Any other missing path prints the usage line and exits with
  // status 2.
  if (outDir.empty() || contentDir.empty() || fontPath.empty() || displayFontPath.empty()) {
    std::fprintf(stderr, "usage: %s --out DATA_ROOT --content CONTENT_ART_DIR --font BOLD_TTF --display-font DISPLAY_TTF [--stamp FILE]\n",
                 argv[0]);
    return 2;
  }
  try {
    art::Output out(outDir);
    art::TypeFace face(fontPath), displayFace(displayFontPath);
    // The tile pitches are read from the content directory's "tile-pitches.txt" before any
    // generator runs, and every generator gets this same context.
    art::Context ctx{out, face, displayFace, contentDir, art::readTilePitches(contentDir + "/tile-pitches.txt")};
    const auto start = std::chrono::steady_clock::now();
    // Generators run in the listed order. An exception from any of them skips the rest, the timing
    // and the stamp, and ends in the catch below.
    for (auto* generate : {art::generateTiles, art::generatePictureTiles, art::generateDigits, art::generatePanel,
                           art::generatePanelWidgets, art::generateTools, art::generateFrames, art::generateEffects,
                           art::generateParticles, art::generateCursorAndIcon, art::generateBackgrounds, art::generateMap,
                           art::generateStageScreen, art::generateOptionsScreen, art::generateTitleScreen,
                           art::generateDialogs, art::generateStartScreens, art::generateTutorialArrows,
                           art::generateStorySprites, art::generateIntroPictures, art::generateOutroPictures,
                           art::generateMoreGames, art::generateShelfScreen})
      generate(ctx);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("art: %zu files written to %s in %.1f s\n", out.written().size(), outDir.c_str(), seconds);
    // The stamp is written only after every generator has finished, and it lists each path
    // reported by the output, one per line.
    if (!stamp.empty()) {
      std::ofstream s(stamp);
      for (const auto& f : out.written()) s << f << "\n";
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art: %s\n", e.what());
    return 1;
  }
  return 0;
}
