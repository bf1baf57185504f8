#pragma once
// Images addressed by reference strings: a picture file ("gfx/title.png"), or a named
// rectangle of a texture atlas ("gfx/atlas.png|button"). Atlases are loaded once and
// shared through textureList; nothing is ever unloaded.

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "resources/atlas_description.h"

class TImgTexture;

class TImg {
 public:
  virtual ~TImg() = default;
  std::weak_ptr<TImgTexture> tex;  // the atlas of a rectangle (textureList keeps it); none for a whole file
  gfx::ImagePtr image;               // the picture of a whole file; none for a rectangle
  std::string name;                  // rectangle name, upper-cased
  int x = 0, y = 0;                  // rectangle corner in the atlas
  int w = 0, h = 0;
  int hx = 0, hy = 0;                // handle: the point placed at the drawing position

  // Draws with the drawing layer's current colour, alpha, blend, scale and rotation.
  virtual void draw(float x, float y);
};
using TImgPtr = std::shared_ptr<TImg>;

// Always owned by a shared_ptr: its rectangles point back to it.
class TImgTexture : public std::enable_shared_from_this<TImgTexture> {
 public:
  std::vector<TImgPtr> imgs;  // in the order of the description file
  gfx::ImagePtr img;
  std::string url;  // atlas path, upper-cased

  // Loads the atlas image and its description (same path, extension ".txt").
  void loadTex(const std::string& path, int flags);
  // The rectangle named `name` (ignoring case); a message box and none when absent.
  TImgPtr getImg(const std::string& name) const;
};
using TImgTexturePtr = std::shared_ptr<TImgTexture>;

extern std::vector<TImgTexturePtr> textureList;

// "path|rect" -> a rectangle of the cached atlas at path; "path" -> the whole file, loaded anew.
TImgPtr loadImg(const std::string& ref, int flags);

// What the player is told when the picture at `path` cannot be found or read.
std::string missingPictureMessage(const std::string& path);
TImgPtr loadImgFrom(const std::string& path, const std::string& name, int flags);
TImgTexturePtr findTexture(const std::string& path);
float imgWidth(const TImg& img);
float imgHeight(const TImg& img);
void setImgHandle(TImg& img, int x, int y);
void midHandleImg(TImg& img);
void drawImg(TImg& img, float x, float y);
// The picture an image draws from: its own file's, or its atlas's; none when it has none.
gfx::ImagePtr pictureOf(const TImg* img);
