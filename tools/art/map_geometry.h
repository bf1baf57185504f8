#pragma once
// Where things are on the quest map (1024 x 768). The game fires its effects at fixed points,
// so the painting puts its volcanoes, lava, sea and snow exactly there.

#include <string>
#include <vector>

namespace art::map {

struct Pt {
  double x, y;
};

constexpr int W = 1024, H = 768;

// The frame strips around the map (there is no bottom strip) and the compass over the corner.
constexpr int kFrameLeftW = 20, kFrameRightW = 24, kFrameUpH = 20;
constexpr int kCompassX = 30, kCompassY = 30, kCompassSize = 96;

// The open water where glints sparkle; the painted sea is a little larger.
inline const std::vector<Pt> kWater = {{812, 281}, {991, 287}, {991, 685}, {770, 688}, {746, 650}, {823, 525},
                                       {865, 467}, {850, 425}, {903, 370}, {814, 350}, {768, 311}};
// The ship sails from the first point to the second.
inline const Pt kShipFrom{991, 338}, kShipTo{816, 308};
// Volcano craters (smoke rises from them) and the ends of the two lava runs.
inline const Pt kCraterWest{548, 465}, kCraterEast{656, 508};
// The lava river in the north-west, from its vent down to its pool, through the points sparks fly from.
inline const std::vector<Pt> kLavaRiver = {{321, 233}, {319, 240}, {317, 245}, {310, 247}, {294, 254}, {289, 258},
                                           {281, 264}, {273, 268}, {265, 268}, {257, 269}, {246, 266}, {237, 265}, {232, 261}};
// Fog points: the painting lays mist and marsh under them.
inline const std::vector<Pt> kFog = {
    {500, 495}, {447, 490}, {421, 430}, {335, 451}, {310, 405}, {266, 450}, {210, 430}, {250, 370}, {266, 414},
    {180, 440}, {465, 410}, {92, 360},  {125, 314}, {116, 274}, {398, 477}, {310, 581}, {383, 565}, {447, 600},
    {428, 653}, {505, 615}, {390, 674}, {304, 652}, {524, 629}, {488, 665}, {566, 615}, {619, 633}, {665, 675},
    {600, 475}, {644, 497}, {664, 460}, {704, 476}, {733, 474}, {784, 474}, {745, 433}};
// Snow falls from (q, 0) to (q - 30, 0.2 q): the snowfield lies under that line.
inline double snowLineAt(double x) { return 0.2 * x + 24; }

// The ten stages of the quest with their painted land (content/art/map-stages.txt).
struct StagePlace {
  int id;
  Pt at;
  std::string theme;
};
std::vector<StagePlace> readStagePlaces(const std::string& path);

}  // namespace art::map
