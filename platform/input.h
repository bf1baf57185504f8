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
  KEY_COUNT = 256
};

enum MouseButton : int { MOUSE_LEFT = 1, MOUSE_RIGHT = 2, MOUSE_MIDDLE = 3 };

// Processes the operating system's queue (and, under a script, the injected events).
void poll();

// Mouse position in virtual-resolution units (see gfx::setVirtualResolution).
float mouseX();
float mouseY();
bool mouseDown(int button);
int mouseHit(int button);  // presses since the last call for that button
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
void injectKey(int key, bool down);
void injectChar(std::uint32_t codePoint);
void injectFocus(bool focused);
void injectClose();
// While scripted, the user's own keyboard, mouse and focus changes are ignored.
void setScripted(bool on);

}  // namespace input
