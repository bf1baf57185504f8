/*
 * Loads and draws images that are either a whole picture file or a named rectangle of an atlas.
 * loadImg splits a reference at "|". Each atlas is loaded once into textureList, its description
 * parsed into TImg pieces that point back to it weakly. Whole files are loaded anew on every call.
 * A missing picture shows a message box and gives an image that draws nothing.
 */
#include "resources/img.h"

#include "platform/files.h"
#include "platform/system.h"
#include "resources/split_text.h"

std::vector<TImgTexturePtr> textureList;

namespace {

std::string descriptionPath(const std::string& imagePath) {
  std::size_t slash = imagePath.rfind('/');
  std::size_t dot = imagePath.rfind('.');
  // With no dot, or a dot only in a folder name, ".txt" is appended, otherwise it replaces the
  // extension: "gfx/a.b/atlas.png" and "gfx/a.b/atlas" both give "gfx/a.b/atlas.txt".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return imagePath + ".txt";
  return imagePath.substr(0, dot) + ".txt";
}

}  // namespace

void TImg::draw(float drawX, float drawY) {
  if (image) {
    gfx::drawImage(*image, drawX, drawY, 0);
  } else if (const TImgTexturePtr atlas = tex.lock(); atlas && atlas->img) {
    gfx::drawImageRect(*atlas->img, drawX, drawY, float(x), float(y), float(w), float(h), float(hx), float(hy));
  }
  // An image whose file was missing draws nothing; its message box has already been shown.
}

gfx::ImagePtr pictureOf(const TImg* img) {
  if (!img) return nullptr;
  if (img->image) return img->image;
  const TImgTexturePtr atlas = img->tex.lock();
  return atlas ? atlas->img : nullptr;
}

std::string missingPictureMessage(const std::string& path) {
  return "Missing picture: the file \"" + path + "\" could not be found or read (looked for at " +
         files::absolutePath(path) + "). Installing the game again should bring it back.";
}

void TImgTexture::loadTex(const std::string& path, int flags) {
  // The key is set first so that a missing atlas is found in the cache and reported once.
  url = sys::utf8Upper(path);
  // A folder, a device or a picture that cannot be decoded is as good as missing.
  if (files::kind(path) == files::Kind::FILE) img = gfx::loadImage(files::resolve(path), flags);
  if (!img) {
    sys::messageBox(missingPictureMessage(path));
    return;
  }
  std::optional<std::string> description = files::readText(descriptionPath(path));
  // An atlas without a description keeps its image but has no rectangles, so every getImg on it
  // shows a message box.
  if (!description) return;
  for (const AtlasRect& rect : parseAtlasDescription(*description)) {
    auto piece = std::make_shared<TImg>();
    // shared_from_this needs the texture to be held by a shared_ptr already, as loadImgFrom does
    // before it calls loadTex.
    piece->tex = shared_from_this();
    piece->name = rect.name;
    piece->x = rect.x;
    piece->y = rect.y;
    piece->w = rect.w;
    piece->h = rect.h;
    imgs.push_back(piece);
  }
}

TImgPtr TImgTexture::getImg(const std::string& wanted) const {
  // Stored names were upper-cased by parseAtlasDescription, so the trimmed, upper-cased request
  // matches regardless of case.
  std::string key = sys::utf8Upper(trimText(wanted));
  for (const TImgPtr& piece : imgs)
    if (piece->name == key) return piece;
  sys::messageBox("No img on texture('" + url + "'): " + wanted);
  return nullptr;
}

TImgTexturePtr findTexture(const std::string& path) {
  std::string key = sys::utf8Upper(path);
  for (const TImgTexturePtr& texture : textureList)
    if (texture->url == key) return texture;
  return nullptr;
}

TImgPtr loadImgFrom(const std::string& path, const std::string& name, int flags) {
  if (name.empty()) {
    auto whole = std::make_shared<TImg>();
    if (files::kind(path) == files::Kind::FILE) whole->image = gfx::loadImage(files::resolve(path), flags);
    if (!whole->image) {
      sys::messageBox(missingPictureMessage(path));
      // The empty image is returned instead of null, so callers can still draw and measure it. Its
      // w and h stay 0.
      return whole;
    }
    whole->w = whole->image->width();
    whole->h = whole->image->height();
    return whole;
  }
  TImgTexturePtr texture = findTexture(path);
  if (!texture) {
    texture = std::make_shared<TImgTexture>();
    texture->loadTex(path, flags);
    // The texture is cached even when its picture failed, so later references to the same atlas
    // find it and show no second missing-picture box.
    textureList.push_back(texture);
  }
  return texture->getImg(name);
}

TImgPtr loadImg(const std::string& ref, int flags) {
  std::vector<std::string> parts = splitText(ref, "|", "", "");
  // Only the first two parts are used, so "a.png|b|c" asks for rectangle b of a.png.
  if (parts.size() >= 2) return loadImgFrom(parts[0], parts[1], flags);
  return loadImgFrom(ref, "", flags);
}

float imgWidth(const TImg& img) { return static_cast<float>(img.w); }
float imgHeight(const TImg& img) { return static_cast<float>(img.h); }

void setImgHandle(TImg& img, int x, int y) {
  img.hx = x;
  img.hy = y;
  // A whole file also sets the handle on the drawing layer's image. A rectangle passes hx and hy
  // at each draw instead.
  if (img.image) gfx::setHandle(*img.image, float(x), float(y));
}

// The halves are integer: a 5 by 3 image gets the handle (2, 1).
void midHandleImg(TImg& img) { setImgHandle(img, img.w / 2, img.h / 2); }

void drawImg(TImg& img, float x, float y) { img.draw(x, y); }
