// SDL events turned into the game's key codes, mouse state in virtual units, typed
// characters and window state; scripted runs inject the same events instead.
#include "platform/input.h"

#include <SDL2/SDL.h>

#include <array>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/gfx.h"
#include "platform/utf8.h"

namespace input {

namespace {
// The injected events mirror what handle() takes from SDL. The inject* functions queue them, and
// poll() applies them in order.
struct KeyEvent {
  int key;
  bool down;
};
struct ButtonEvent {
  int button;
  bool down;
};
struct MoveEvent {
  float x, y;
};
struct CharEvent {
  std::uint32_t code;
};
struct FocusEvent {
  bool focused;
};
struct CloseEvent {};
struct PadButtonEvent {
  int button;
  bool down;
};
struct PadAxisEvent {
  int axis;
  int value;
};
struct WheelEvent {
  int steps;
};
using Injected =
    std::variant<KeyEvent, ButtonEvent, MoveEvent, CharEvent, FocusEvent, CloseEvent, PadButtonEvent, PadAxisEvent,
                 WheelEvent>;

// State read by the query functions: a down flag for each key code, and press counts that keyHit
// and mouseHit hand out and reset.
std::array<bool, KEY_COUNT> gKeyDown{};
std::array<int, KEY_COUNT> gKeyHits{};
// Mouse buttons are indexed 1 to 3; element 0 is never used.
std::array<bool, 4> gButtonDown{};
std::array<int, 4> gButtonHits{};
float gMouseX = 0, gMouseY = 0;
int gWheelSteps = 0;
std::deque<std::uint32_t> gChars;
bool gFocused = true, gMinimized = false;
bool gCloseRequested = false;
bool gResized = false;
bool gExposed = false;  // the window's picture was lost or is shown anew: it must be drawn again
bool gScripted = false;
// Injected events wait here until the next poll applies them.
std::vector<Injected> gInjected;
Device gLastDevice = Device::MOUSE;
// The stick's direction keys held now, by axis: the arrow pressed, 0 for none.
std::array<int, 2> gStickKey{};
bool gPadsOpened = false;

// Maps SDL key codes to the game's codes. Letters, digits, F1-F12 and keypad 1-9 go by offset from
// their first code; the rest are mapped one by one. Any other key gives 0, which setKey ignores.
int keyCodeFor(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return KEY_A + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return KEY_0 + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return KEY_F1 + (key - SDLK_F1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_ESCAPE: return KEY_ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KEY_ENTER;
    case SDLK_BACKSPACE: return KEY_BACKSPACE;
    case SDLK_TAB: return KEY_TAB;
    case SDLK_SPACE: return KEY_SPACE;
    case SDLK_LEFT: return KEY_LEFT;
    case SDLK_UP: return KEY_UP;
    case SDLK_RIGHT: return KEY_RIGHT;
    case SDLK_DOWN: return KEY_DOWN;
    case SDLK_DELETE: return KEY_DELETE;
    case SDLK_INSERT: return 45;
    case SDLK_HOME: return 36;
    case SDLK_END: return 35;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_KP_0: return 96;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return KEY_PLUS;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return KEY_MINUS;
    case SDLK_LSHIFT: return KEY_LSHIFT;
    case SDLK_RSHIFT: return KEY_RSHIFT;
    case SDLK_LCTRL: return KEY_LCONTROL;
    case SDLK_RCTRL: return KEY_RCONTROL;
    case SDLK_LALT: return KEY_LALT;
    case SDLK_RALT: return KEY_RALT;
    default: return 0;
  }
}

// Left and right modifiers also count as the generic Shift (16), Control (17) and Alt (18).
int genericFor(int key) {
  if (key == KEY_LSHIFT || key == KEY_RSHIFT) return KEY_SHIFT;
  if (key == KEY_LCONTROL || key == KEY_RCONTROL) return KEY_CONTROL;
  if (key == KEY_LALT || key == KEY_RALT) return 18;
  return 0;
}

// Press counts rise only on a fresh press, not on auto-repeat, and the generic modifier's count
// rises with either side. The generic down flag stays set while the other side is held: with both
// Shifts down, letting go of left Shift leaves the generic Shift down.
void setKey(int key, bool down, bool repeat) {
  // Key 0 and anything past the table are ignored, which also drops unmapped keys.
  if (key <= 0 || key >= KEY_COUNT) return;
  if (down && !repeat) {
    ++gKeyHits[static_cast<std::size_t>(key)];
    if (int generic = genericFor(key)) ++gKeyHits[static_cast<std::size_t>(generic)];
  }
  gKeyDown[static_cast<std::size_t>(key)] = down;
  if (int generic = genericFor(key)) {
    const int other = key == KEY_LSHIFT ? KEY_RSHIFT : key == KEY_RSHIFT ? KEY_LSHIFT
                    : key == KEY_LCONTROL ? KEY_RCONTROL : key == KEY_RCONTROL ? KEY_LCONTROL
                    : key == KEY_LALT ? KEY_RALT : KEY_LALT;
    gKeyDown[static_cast<std::size_t>(generic)] = down || gKeyDown[static_cast<std::size_t>(other)];
  }
  // Enter, Escape and Backspace also reach the queue of typed characters, as control codes.
  if (down && (key == KEY_ENTER || key == KEY_ESCAPE || key == KEY_BACKSPACE)) gChars.push_back(static_cast<std::uint32_t>(key));
}

// A pad button is pressed through its mapped key. A press while that key is already down is passed
// as a repeat and is not counted again. That happens when two pad buttons share a key (KEY_ESCAPE
// appears twice in kKeys) or when the keyboard holds it. The -1 from padButtonFor fails the range
// check.
void setPadButton(int button, bool down) {
  if (button < 0 || button >= PAD_BUTTON_COUNT) return;
  gLastDevice = Device::PAD;
  const int key = keyForPadButton(button);
  setKey(key, down, down && gKeyDown[static_cast<std::size_t>(key)]);
}

// The stick past a third of its way counts as the arrow of its side held; back inside a
// quarter of it, as let go.
void setPadAxis(int axis, int value) {
  // gStickKey has two slots and is indexed by the axis, so PAD_LEFTX and PAD_LEFTY have to be 0
  // and 1.
  if (axis != PAD_LEFTX && axis != PAD_LEFTY) return;
  const int negative = axis == PAD_LEFTX ? KEY_LEFT : KEY_UP, positive = axis == PAD_LEFTX ? KEY_RIGHT : KEY_DOWN;
  int& held = gStickKey[static_cast<std::size_t>(axis)];
  // Between the two thresholds the held arrow stays as it is. At -12000 the left arrow is pressed,
  // at -9000 it stays held, and only above -8000 is it let go. The gap keeps a stick resting near
  // a threshold from flickering.
  int wanted = held;
  if (value <= -11000) wanted = negative;
  else if (value >= 11000) wanted = positive;
  else if (value > -8000 && value < 8000) wanted = 0;
  if (wanted == held) return;
  gLastDevice = Device::PAD;
  // The old arrow is released before the new one is pressed, so swinging straight from one side to
  // the other gives a release and then a fresh press.
  if (held) setKey(held, false, false);
  if (wanted) setKey(wanted, true, false);
  held = wanted;
}

// A trigger past half its travel is a button held; back under a quarter, let go.
void setTrigger(int button, int value) {
  // Between 8192 and 16383 the trigger keeps its state. Going through setPadButton also marks the
  // pad as the last device.
  const int key = keyForPadButton(button);
  const bool held = gKeyDown[static_cast<std::size_t>(key)];
  if (!held && value >= 16384) setPadButton(button, true);
  else if (held && value < 8192) setPadButton(button, false);
}

void openPads() {
  // Runs once, and only after SDL's video subsystem is up. poll calls it every time, so pads are
  // opened on the first poll after that.
  if (gPadsOpened || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  gPadsOpened = true;
  // Pads already plugged in are announced as added, as those plugged in later are.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Buttons without a game code give -1, which setPadButton's range check drops.
int padButtonFor(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return PAD_A;
    case SDL_CONTROLLER_BUTTON_B: return PAD_B;
    case SDL_CONTROLLER_BUTTON_X: return PAD_X;
    case SDL_CONTROLLER_BUTTON_Y: return PAD_Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PAD_BACK;
    case SDL_CONTROLLER_BUTTON_START: return PAD_START;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PAD_LEFTSHOULDER;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PAD_RIGHTSHOULDER;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PAD_DPUP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PAD_DPDOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PAD_DPLEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PAD_DPRIGHT;
    default: return -1;
  }
}

void setButton(int button, bool down) {
  // Only buttons 1 to 3 are kept; buttonFor gives 0 for the others, which is dropped here.
  if (button < 1 || button > 3) return;
  if (down) ++gButtonHits[static_cast<std::size_t>(button)];
  gButtonDown[static_cast<std::size_t>(button)] = down;
}

int buttonFor(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MOUSE_LEFT;
    case SDL_BUTTON_RIGHT: return MOUSE_RIGHT;
    case SDL_BUTTON_MIDDLE: return MOUSE_MIDDLE;
    default: return 0;
  }
}

// Window points to virtual units.
void toVirtual(SDL_Window* window, int x, int y, float& vx, float& vy) {
  // Scales window points by virtual size over window size: with a window 1280 points wide and a
  // virtual width of 640, x = 200 becomes 100. Without a window, or at zero size, the points are
  // kept unscaled.
  int ww = 0, wh = 0;
  if (window) SDL_GetWindowSize(window, &ww, &wh);
  vx = ww > 0 ? x * gfx::virtualWidth() / ww : static_cast<float>(x);
  vy = wh > 0 ? y * gfx::virtualHeight() / wh : static_cast<float>(y);
}

void handle(const SDL_Event& event) {
  // Under a script only injected input counts, so a run is the same on any machine.
  const bool userInput = !gScripted;
  // Some events are taken even under a script: closing, restoring, exposure, resizing, and pads
  // being plugged in or out. Keys, buttons, stick, text, mouse, focus changes and minimising are
  // not.
  switch (event.type) {
    case SDL_QUIT:
      gCloseRequested = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: gCloseRequested = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: if (userInput) gFocused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: if (userInput) gFocused = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: if (userInput) gMinimized = true; break;
        // Restoring clears gMinimized even under a script, and asks for a redraw.
        case SDL_WINDOWEVENT_RESTORED: gMinimized = false; gExposed = true; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN: gExposed = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: gResized = true; gExposed = true; break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (userInput) {
        gLastDevice = Device::KEYBOARD;
        setKey(keyCodeFor(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0);
      }
      break;
    case SDL_CONTROLLERDEVICEADDED:
      SDL_GameControllerOpen(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Only a pad that was opened is found. The stick's arrows and any key a pad button maps to
      // are then let go.
      if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
        SDL_GameControllerClose(pad);
        // What the pad held is let go with it.
        setPadAxis(PAD_LEFTX, 0);
        setPadAxis(PAD_LEFTY, 0);
        for (int button = 0; button < PAD_BUTTON_COUNT; ++button)
          if (gKeyDown[static_cast<std::size_t>(keyForPadButton(button))]) setKey(keyForPadButton(button), false, false);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (userInput) setPadButton(padButtonFor(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (userInput && event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) setPadAxis(PAD_LEFTX, event.caxis.value);
      if (userInput && event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) setPadAxis(PAD_LEFTY, event.caxis.value);
      if (userInput && event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) setTrigger(PAD_LEFTTRIGGER, event.caxis.value);
      if (userInput && event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) setTrigger(PAD_RIGHTTRIGGER, event.caxis.value);
      break;
    case SDL_TEXTINPUT:
      if (userInput) {
        std::string text = event.text.text;
        // The loop relies on utf8::next advancing i on each call, pushing one value per step.
        for (std::size_t i = 0; i < text.size();) gChars.push_back(utf8::next(text, i));
      }
      break;
    case SDL_MOUSEMOTION:
      if (userInput) gLastDevice = Device::MOUSE;
      if (userInput) toVirtual(SDL_GetWindowFromID(event.motion.windowID), event.motion.x, event.motion.y, gMouseX, gMouseY);
      break;
    case SDL_MOUSEWHEEL:
      if (userInput) {
        gLastDevice = Device::MOUSE;
        // SDL reports flipped values when the system inverts scrolling; negating them restores the
        // usual sign.
        gWheelSteps += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (userInput) gLastDevice = Device::MOUSE;
      if (userInput) setButton(buttonFor(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      break;
    default:
      break;
  }
}

// Each injected event is applied as its SDL counterpart would be, without the userInput gate. For
// pad events the last device is set by setPadButton for any valid button, and by setPadAxis only
// when the held arrow changes. The final else is reached only by CloseEvent, the one alternative
// not tested above.
void apply(const Injected& injected) {
  if (const auto* key = std::get_if<KeyEvent>(&injected)) {
    gLastDevice = Device::KEYBOARD;
    setKey(key->key, key->down, key->down && gKeyDown[static_cast<std::size_t>(key->key)]);
  } else if (const auto* button = std::get_if<ButtonEvent>(&injected)) {
    gLastDevice = Device::MOUSE;
    setButton(button->button, button->down);
  } else if (const auto* padButton = std::get_if<PadButtonEvent>(&injected)) {
    setPadButton(padButton->button, padButton->down);
  } else if (const auto* padAxis = std::get_if<PadAxisEvent>(&injected)) {
    setPadAxis(padAxis->axis, padAxis->value);
  } else if (const auto* wheel = std::get_if<WheelEvent>(&injected)) {
    gLastDevice = Device::MOUSE;
    gWheelSteps += wheel->steps;
  } else if (const auto* move = std::get_if<MoveEvent>(&injected)) {
    // A move to where the mouse already is leaves the last device alone, so a script repeating its
    // pointer position does not take the device back from the keyboard or pad.
    if (move->x != gMouseX || move->y != gMouseY) gLastDevice = Device::MOUSE;
    gMouseX = move->x;
    gMouseY = move->y;
  } else if (const auto* typed = std::get_if<CharEvent>(&injected)) {
    // A character only goes to the queue; unlike an injected Enter key, it presses no key.
    gChars.push_back(typed->code);
  } else if (const auto* focus = std::get_if<FocusEvent>(&injected)) {
    gFocused = focus->focused;
  } else {
    gCloseRequested = true;
  }
}
}  // namespace

// SDL events are handled first, then the injected queue. That queue is swapped out, so it is empty
// afterwards. Without an initialised video subsystem only injected events are applied.
void poll() {
  openPads();
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
  }
  std::vector<Injected> pending;
  pending.swap(gInjected);
  for (const Injected& injected : pending) apply(injected);
}

// Blocks for up to ms milliseconds and handles just the one event that ends the wait; the rest
// stay queued for poll. Without SDL video it only sleeps and returns false.
bool waitForEvent(int ms) {
  if (ms <= 0) return false;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Delay(static_cast<Uint32>(ms));
    return false;
  }
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, ms) == 0) return false;
  handle(event);
  return true;
}

void setScripted(bool on) { gScripted = on; }

// Indexed by pad button number. Out-of-range buttons map to 0, a code that setKey ignores.
int keyForPadButton(int button) {
  static constexpr int kKeys[PAD_BUTTON_COUNT] = {
      KEY_SPACE, KEY_ESCAPE,           'X',          'H',         KEY_ESCAPE, KEY_PAD_START, KEY_PAD_LEFTSHOULDER,
      KEY_PAD_RIGHTSHOULDER, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_PAD_LEFTTRIGGER, KEY_PAD_RIGHTTRIGGER};
  return button >= 0 && button < PAD_BUTTON_COUNT ? kKeys[button] : 0;
}

Device lastDevice() { return gLastDevice; }

float mouseX() { return gMouseX; }
float mouseY() { return gMouseY; }

bool mouseDown(int button) {
  return button >= 1 && button <= 3 && gButtonDown[static_cast<std::size_t>(button)];
}

// Returns the presses since the last call for that button and resets the count, so each press is
// seen once.
int mouseHit(int button) {
  if (button < 1 || button > 3) return 0;
  int hits = gButtonHits[static_cast<std::size_t>(button)];
  gButtonHits[static_cast<std::size_t>(button)] = 0;
  return hits;
}

int mouseWheel() {
  const int steps = gWheelSteps;
  gWheelSteps = 0;
  return steps;
}

// The inverse of toVirtual: with a window 1280 points wide and a virtual width of 640, x = 100
// warps to point 200. The stored position changes even under a script or without a focused window;
// only the real pointer is left alone then.
void moveMouse(float x, float y) {
  gMouseX = x;
  gMouseY = y;
  if (gScripted || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Window* window = SDL_GetMouseFocus();
  if (!window) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_WarpMouseInWindow(window, static_cast<int>(x * ww / gfx::virtualWidth()),
                        static_cast<int>(y * wh / gfx::virtualHeight()));
}

void showPointer(bool visible) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool keyDown(int key) { return key > 0 && key < KEY_COUNT && gKeyDown[static_cast<std::size_t>(key)]; }

int keyHit(int key) {
  if (key <= 0 || key >= KEY_COUNT) return 0;
  int hits = gKeyHits[static_cast<std::size_t>(key)];
  gKeyHits[static_cast<std::size_t>(key)] = 0;
  return hits;
}

// Code points, and the control codes of Enter, Escape and Backspace, come out in arrival order; 0
// means the queue is empty.
std::uint32_t getChar() {
  if (gChars.empty()) return 0;
  std::uint32_t code = gChars.front();
  gChars.pop_front();
  return code;
}

// gStickKey is not cleared, so a stick held through a flush gives no new arrow press until it
// returns inside the release zone.
void flushKeys() {
  gKeyDown.fill(false);
  gKeyHits.fill(0);
  gChars.clear();
}

void flushMouse() {
  gButtonDown.fill(false);
  gButtonHits.fill(0);
  gWheelSteps = 0;
}

// Polling first takes in what SDL and the script have queued, so that input given before the flush
// is dropped rather than seen after it.
void flushPending() {
  poll();
  flushKeys();
  flushMouse();
}

bool suspended() {
  // The pause picture's loop asks this after every flip without any other input read.
  poll();
  // Unfocused or minimised counts as suspended. Under a script, focus comes only from injected
  // focus events, while a real restore still clears minimising.
  return !gFocused || gMinimized;
}

bool windowExposed() {
  // Read-and-clear, like closeRequested and windowResized: each call reports what happened since
  // the last one.
  const bool exposed = gExposed;
  gExposed = false;
  return exposed;
}

bool closeRequested() {
  bool requested = gCloseRequested;
  gCloseRequested = false;
  return requested;
}

bool windowResized() {
  bool resized = gResized;
  gResized = false;
  return resized;
}

void injectMouseMove(float virtualX, float virtualY) { gInjected.emplace_back(MoveEvent{virtualX, virtualY}); }
void injectMouseButton(int button, bool down) { gInjected.emplace_back(ButtonEvent{button, down}); }
void injectMouseWheel(int steps) { gInjected.emplace_back(WheelEvent{steps}); }
void injectKey(int key, bool down) {
  // Codes outside 1 .. KEY_COUNT - 1 are refused here, because apply indexes gKeyDown with them
  // unchecked.
  if (key > 0 && key < KEY_COUNT) gInjected.emplace_back(KeyEvent{key, down});
}
void injectChar(std::uint32_t codePoint) { gInjected.emplace_back(CharEvent{codePoint}); }
void injectFocus(bool focused) { gInjected.emplace_back(FocusEvent{focused}); }
// Pad buttons and axes are range-checked only when applied, by setPadButton and setPadAxis.
void injectPadButton(int button, bool down) { gInjected.emplace_back(PadButtonEvent{button, down}); }
void injectPadAxis(int axis, int value) { gInjected.emplace_back(PadAxisEvent{axis, value}); }
void injectClose() { gInjected.emplace_back(CloseEvent{}); }

}  // namespace input
