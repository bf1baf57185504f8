#pragma once
// The 2D drawing layer and the display. The only drawing interface the game uses:
// no other folder includes SDL or OpenGL headers.
//
// Coordinates passed to drawing calls are logical units of the current virtual
// resolution, offset by the current origin. Drawing state (colour, alpha, blend,
// rotation, scale, font) is global, as the screens expect.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gfx {

// Blend modes as numbered by the game: 3 alpha blending, 4 additive "light".
enum Blend : int { BLEND_MASK = 1, BLEND_SOLID = 2, BLEND_ALPHA = 3, BLEND_LIGHT = 4, BLEND_SHADE = 5 };

// Image loading flags: 2 filtered, 4 mipmapped, 8 a texture of its own (never on an atlas
// page, so filtering at its edges reads no neighbour), -1 the layer's default (filtered).
constexpr int IMAGE_DEFAULT = -1;
constexpr int IMAGE_FILTERED = 2;
constexpr int IMAGE_MIPMAPPED = 4;
constexpr int IMAGE_OWN_TEXTURE = 8;

class Image;
using ImagePtr = std::shared_ptr<Image>;
class Font;
using FontPtr = std::shared_ptr<Font>;

// --- display ---------------------------------------------------------------
bool init();        // video subsystem; false when no display at all is available
void shutdown();
int desktopWidth();  // measured before any window opens
int desktopHeight();
// Opens (or reopens) the window or full-screen mode; false when the mode cannot be had.
bool openMode(int width, int height, bool fullScreen, int depth = 32, int refreshHz = 60);
bool isOpen();
bool isFullScreen();
int graphicsWidth();   // device pixels
int graphicsHeight();
void setTitle(const std::string& utf8);
void setWindowIcon(const std::string& pngPath);
// Shows the back buffer. Paces a window to 60 Hz with the millisecond timer (16 ms a frame
// plus one extra millisecond on 40 frames of every second); under a fixed step nothing sleeps.
void flip();
// Off by default: every frame reaches the driver and is swapped. On (and not under a fixed
// step), a frame whose drawing is the same as the last one shown is neither sent nor swapped,
// and its flip waits until the next frame's time or the player's next input, whichever
// comes first. Reading pixels back (grabs, screenshots) makes its frame drawn.
void setSkippingUnchangedFrames(bool on);
// Runs inside every flip once the frame is drawn and before it is shown (input scripts act
// here, between two frames, and can still read the frame's pixels).
void setFrameHook(std::function<void()> hook);
long long framesShown();  // frames flipped since start, drawn or skipped
long long framesDrawn();  // frames sent to the driver and swapped since start

// --- viewport and state ----------------------------------------------------
void setVirtualResolution(float width, float height);
float virtualWidth();
float virtualHeight();
void setViewport(int x, int y, int width, int height);  // in virtual units
void getViewport(int& x, int& y, int& width, int& height);
void setOrigin(float x, float y);
void getOrigin(float& x, float& y);
void setClearColor(int r, int g, int b);
void getClearColor(int& r, int& g, int& b);
void cls();  // clears the current viewport with the clear colour
// Batches of triangles handed to OpenGL since start (one draw call each): what a frame costs
// the driver depends mostly on how many it sends.
long long drawCalls();
// What the driver was asked to do since start: draw calls, and the device pixels covered by
// blended and by opaque drawing (clears not counted).
struct DrawStats {
  long long drawCalls = 0;
  double pixelsBlended = 0, pixelsOpaque = 0;
  // While driver calls are timed: the drawing thread's CPU time spent inside them (batches,
  // clears, texture uploads, keeping a layer's picture, the flip) and how many were timed.
  long long driverNanos = 0, driverCallsTimed = 0;
};
DrawStats drawStats();
// Off by default: reading the thread's CPU clock around each driver call costs a system
// call or two, which only a benchmark should pay.
void setTimingDriverCalls(bool on);

// The drawing between these two calls, made at the very start of a frame (right after cls),
// is what lies under everything else. When it is the same as the frame before's, the layer
// shows the picture it kept instead of drawing it again; drawing that does not come in
// batches (a clear, a viewport change, a texture changing) inside it simply turns the
// keeping off for that frame.
void beginCachedLayer();
void endCachedLayer();
// On by default: skip blends that change nothing, draw opaque pictures without blending,
// keep cached layers. Off, every frame is drawn in full (the pictures must be the same).
void setDrawingShortcuts(bool on);
bool drawingShortcuts();

void setColor(int r, int g, int b);
void getColor(int& r, int& g, int& b);
void setAlpha(float alpha);
float getAlpha();
void setBlend(int mode);
int getBlend();
void setRotation(float degrees);
float getRotation();
void setScale(float sx, float sy);
void getScale(float& sx, float& sy);

// --- images ----------------------------------------------------------------
// Pixels are 32-bit RGBA words: red in the low byte, alpha in the high byte (the bytes
// R, G, B, A in memory on this little-endian platform).
constexpr std::uint32_t rgba(int r, int g, int b, int a = 255) {
  return static_cast<std::uint32_t>(r & 255) | static_cast<std::uint32_t>(g & 255) << 8 |
         static_cast<std::uint32_t>(b & 255) << 16 | static_cast<std::uint32_t>(a & 255) << 24;
}
constexpr int red(std::uint32_t pixel) { return static_cast<int>(pixel & 255); }
constexpr int green(std::uint32_t pixel) { return static_cast<int>(pixel >> 8 & 255); }
constexpr int blue(std::uint32_t pixel) { return static_cast<int>(pixel >> 16 & 255); }
constexpr int alphaOf(std::uint32_t pixel) { return static_cast<int>(pixel >> 24 & 255); }

class Image {
 public:
  virtual ~Image() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual int frames() const = 0;
  float handleX = 0, handleY = 0;
};

ImagePtr loadImage(const std::string& path, int flags = IMAGE_DEFAULT);  // PNG or JPEG; null on failure
// The pictures loadImage gave a texture of their own keep their file's bytes and are decoded
// when drawn. This lets go of their decoded pixels, in the program and in the driver, until
// they are drawn again; the game calls it whenever it goes from one screen to another.
void releaseDecodedPictures();
// Starts decoding these pictures on a thread of their own, so that the screen about to show
// them does not decode them in its first frame.
void decodeAhead(const std::vector<ImagePtr>& pictures);
ImagePtr loadImageFromMemory(const std::vector<unsigned char>& bytes, int flags = IMAGE_DEFAULT);
// Decodes PNG or JPEG bytes into straight-alpha pixels without making an image.
bool decodeImage(const std::vector<unsigned char>& bytes, int& width, int& height, std::vector<std::uint32_t>& rgba);
bool decodeImageFile(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& rgba);
// Builds an image from straight-alpha RGBA pixels, row by row from the top.
ImagePtr createImage(int width, int height, const std::vector<std::uint32_t>& rgba, int flags = IMAGE_DEFAULT);
ImagePtr loadAnimImage(const std::string& path, int frameWidth, int frameHeight, int firstFrame, int count,
                       int flags = IMAGE_DEFAULT);
void midHandle(Image& image);
void setHandle(Image& image, float x, float y);
// Grabs device pixels of the back buffer as an image.
ImagePtr grabBackBuffer(int x, int y, int width, int height);

void drawImage(const Image& image, float x, float y, int frame = 0);
// Draws the source rectangle (sx, sy, sw, sh) of the image at (x, y), placed by (handleX, handleY).
void drawImageRect(const Image& image, float x, float y, float sx, float sy, float sw, float sh,
                   float handleX = 0, float handleY = 0);
void drawRect(float x, float y, float width, float height, bool filled = true);
void drawLine(float x1, float y1, float x2, float y2);
void drawOval(float x, float y, float width, float height, bool filled = true);

// --- fonts -----------------------------------------------------------------
// A smooth image font rendered from TrueType bytes at a pixel size.
FontPtr loadFont(const std::vector<unsigned char>& ttf, int size);
void setFont(const FontPtr& font);
FontPtr getFont();
float textWidth(const std::string& utf8);
float textHeight();  // line height of the current font
void drawText(const std::string& utf8, float x, float y, bool centerX = false, bool centerY = false);

// --- observing -------------------------------------------------------------
// The logical picture (the current viewport, origin-relative) as RGBA, row by row from the top,
// resampled to the viewport's size in virtual units (1024 x 768 for the game's picture).
std::vector<std::uint32_t> readLogicalPicture(int& width, int& height);
// The whole window in device pixels, borders included.
std::vector<std::uint32_t> readWindowPicture(int& width, int& height);
bool savePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgba);

}  // namespace gfx
