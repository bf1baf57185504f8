#pragma once
// Keyboard, mouse and window events. Key codes are the virtual key numbers the game
// uses throughout (27 Escape, 13 Enter, 115 F4, 164 left Alt, 65..90 letters, ...).

#include <cstdint>

namespace input {

enum Key : int {
  KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_SHIFT = 16, KEY_CONTROL = 17, KEY_ESCAPE = 27,
  KEY_SPACE = 32, KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40, KEY_DELETE = 46,
  KEY_0 = 48, KEY_A = 65, KEY_F1 = 112, KEY_F4 = 115, KEY_F11 = 122, KEY_F12 = 123,
  KEY_LSHIFT = 160, KEY_RSHIFT = 161, KEY_LCONTROL = 162, KEY_RCONTROL = 163, KEY_LALT = 164, KEY_RALT = 165,
  // The pad's buttons that no key stands for.
  KEY_PAD_START = 230, KEY_PAD_LEFTSHOULDER = 231, KEY_PAD_RIGHTSHOULDER = 232,
  KEY_PAD_LEFTTRIGGER = 233, KEY_PAD_RIGHTTRIGGER = 234,
  // + and - on the main keys or the keypad (the main + shares its key with =).
  KEY_PLUS = 187, KEY_MINUS = 189,
  KEY_COUNT = 256
};

// A game controller's buttons and stick, read through SDL's game-controller mapping so that
// every pad has the same layout. A pad button is seen as the key it stands for: the D-pad and
// the left stick as the arrows, A as Space, B and Back as Escape, X as X, Y as H, Start,
// the shoulders and the triggers as KEY_PAD_START, KEY_PAD_LEFTSHOULDER ... KEY_PAD_RIGHTTRIGGER.
// A trigger counts as a button held past half its travel.
enum PadButton : int {
  PAD_A, PAD_B, PAD_X, PAD_Y, PAD_BACK, PAD_START, PAD_LEFTSHOULDER, PAD_RIGHTSHOULDER,
  PAD_DPUP, PAD_DPDOWN, PAD_DPLEFT, PAD_DPRIGHT, PAD_LEFTTRIGGER, PAD_RIGHTTRIGGER, PAD_BUTTON_COUNT
};
enum PadAxis : int { PAD_LEFTX, PAD_LEFTY };
// The key a pad button is seen as.
int keyForPadButton(int button);

// What the player used last: the pointer belongs to the mouse until a key or the pad is used.
enum class Device { MOUSE, KEYBOARD, PAD };
Device lastDevice();

enum MouseButton : int { MOUSE_LEFT = 1, MOUSE_RIGHT = 2, MOUSE_MIDDLE = 3 };

// Processes the operating system's queue (and, under a script, the injected events).
void poll();
// Sleeps until the operating system has an event for the game or `ms` milliseconds have
// passed; an event that ends the wait is processed as poll() would. True when one came.
bool waitForEvent(int ms);

// Mouse position in virtual-resolution units (see gfx::setVirtualResolution).
float mouseX();
float mouseY();
bool mouseDown(int button);
int mouseHit(int button);  // presses since the last call for that button
int mouseWheel();          // wheel steps since the last call: away from the player positive
void moveMouse(float x, float y);
void showPointer(bool visible);

bool keyDown(int key);
int keyHit(int key);        // hits since the last call for that key
std::uint32_t getChar();    // next typed character (Unicode code point), 0 when none
void flushKeys();
void flushMouse();
// Drops every press made so far, those still queued included, so that nothing pressed
// before a change of screen reaches the next one. Keys and buttons count as let go.
void flushPending();

bool suspended();           // the window does not have the focus
bool closeRequested();      // reading clears the request
bool windowResized();       // the window's size changed since the last call
bool windowExposed();       // the window must be drawn again (shown, uncovered, resized); reading clears it

// Event injection, used by input scripts; takes effect at the next poll().
void injectMouseMove(float virtualX, float virtualY);
void injectMouseButton(int button, bool down);
void injectMouseWheel(int steps);
void injectKey(int key, bool down);
void injectChar(std::uint32_t codePoint);
void injectFocus(bool focused);
void injectPadButton(int button, bool down);
void injectPadAxis(int axis, int value);  // -32768 … 32767
void injectClose();
// While scripted, the user's own keyboard, mouse and focus changes are ignored.
void setScripted(bool on);

}  // namespace input
