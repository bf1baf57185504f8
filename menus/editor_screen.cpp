/*
 * Runs the puzzle editor: a grid of cells on the left and a panel of buttons on the right.
 * mainLoop calls start, which resets the screen to a new 15 by 15 Picross picture, then runs
 * frames until the fade out ends. Each update sends the keyboard either to the text field being
 * edited or to the board and the focus keys, then handles the mouse, where strokes paint cells.
 * Three revision counters track what was seen, sent for judging and saved. Once the revision has
 * held still for kQuietFrames and no stroke is running, the picture goes to a background worker,
 * and the verdict it returns is taken on a later call.
 */
#include "menus/editor_screen.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/frame.h"
#include "core/globals.h"
#include "core/input_script.h"
#include "core/screens.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "puzzle/color.h"
#include "resources/font.h"
#include "resources/mouse.h"

TEditorScreen* editorScreen = nullptr;

namespace {

// The grid is drawn in this box, the panel to its right.
constexpr float kGridLeft = 20, kGridTop = 20, kGridWidth = 664, kGridHeight = 728;
// An upper bound on the cell size, so small pictures are not drawn huge.
constexpr float kMaxCell = 44;
// Frames without a change before the picture is judged: a drag is not judged cell by cell.
constexpr float kQuietFrames = 12;
constexpr int kFirstPaint = 2, kLastPaint = 19;  // colour ids of the Fill palette (1 is the cross)
// Character codes as input::getChar returns them.
constexpr std::uint32_t kEnter = 13, kEscape = 27;
// The panel's buttons in the order Tab visits them.
constexpr const char* kFocusOrder[] = {"picross", "fill",   "widthMinus", "widthPlus", "heightMinus", "heightPlus",
                                       "title",   "author", "license",    "clear",     "save",        "back"};

}  // namespace

// The cell is the largest whole pixel size that fits both box sides, capped at 44, and the grid is
// centred: 15 by 15 gives cell min(44.27, 48.53) floored to 44, left 20 + 2 = 22, top 20 + 34 =
// 54.
TEditorScreen::GridBox TEditorScreen::gridBox() const {
  const float width = static_cast<float>(picture_.width()), height = static_cast<float>(picture_.height());
  const float cell = std::min(kMaxCell, std::floor(std::min(kGridWidth / width, kGridHeight / height)));
  return {kGridLeft + std::floor((kGridWidth - cell * width) / 2), kGridTop + std::floor((kGridHeight - cell * height) / 2),
          cell};
}

void TEditorScreen::setup() {
  font_ = loadFont(dataPrefix + "gfx/fonts/font.ttf", 22);
  small_ = loadFont(dataPrefix + "gfx/fonts/font.ttf", 16);
  big_ = loadFont(dataPrefix + "gfx/fonts/font.ttf", 34);
  for (int size : {9, 12, 16, 22}) numberFonts_.push_back(loadFont(dataPrefix + "gfx/fonts/font.ttf", size));
  spacePresses = false;  // Space paints
  layOutButtons();
}

void TEditorScreen::layOutButtons() {
  const float x = kPanelLeft;
  // Each entry is name, label, x, y, w and h; pressButton, buttonAt and kFocusOrder all go by the
  // name.
  buttons_ = {
      {"picross", "Picross", x, 64, 145, 36},      {"fill", "Fill", x + 155, 64, 145, 36},
      {"widthMinus", "-", x + 110, 112, 40, 34},   {"widthPlus", "+", x + 220, 112, 40, 34},
      {"heightMinus", "-", x + 110, 154, 40, 34},  {"heightPlus", "+", x + 220, 154, 40, 34},
      {"title", "", x, 220, 300, 32},              {"author", "", x, 278, 300, 32},
      {"license", "", x, 336, 300, 32},            {"clear", "Clear", x, 612, 95, 36},
      {"save", "Save", x + 102, 612, 96, 36},      {"back", "Back", x + 205, 612, 95, 36},
  };
  // Swatches are 30 pixels wide on a 33-pixel pitch, nine to a row: id 2 sits at (x, 386), id 11
  // starts the second row at y 419, and id 19 ends it.
  for (int id = kFirstPaint; id <= kLastPaint; ++id) {
    const int i = id - kFirstPaint;
    buttons_.push_back({"colour" + std::to_string(id), "", x + static_cast<float>(i % 9) * 33,
                        386 + static_cast<float>(i / 9) * 33, 30, 30});
  }
}

void TEditorScreen::start() {
  // The worker is created on the first visit only and kept for later ones.
  if (!worker_) worker_ = std::make_unique<editor::VerdictWorker>();
  palette_.clear();
  // Only ids with a defined colour enter palette_, so colour keys and shoulder cycling index this
  // filtered list, not raw ids.
  for (int id = kFirstPaint; id <= kLastPaint; ++id)
    if (getColor(id)) palette_.push_back(id);
  // Each visit starts a new puzzle.
  picture_ = editor::EditorPicture(editor::Mode::Picross, 15, 15);
  verdict_ = {};
  savedPath_.clear();
  savedRevision_ = 0;
  title_.text = "Untitled";
  author_.text = defaultAuthor;
  license_.text = editor::kDefaultLicense;
  editing_ = Field::None;
  focused_ = -1;
  leaveAsked_ = false;
  status_.clear();
  boardInput_.reset();
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0;
}

std::string TEditorScreen::mainLoop() {
  start();
  screens::Visit visit(id, this);
  // While the screen runs, scripts find cells with the same geometry the drawing uses; the locator
  // captures this, so it is removed before returning.
  script::setTileLocator([this](int row, int column, float& x, float& y) { return cellCentre(row, column, x, y); });
  for (;;) {
    runFrame();
    if (alpha == 0 && dAlpha == 0) break;
  }
  script::setTileLocator(nullptr);
  mouse.clear();
  input::flushMouse();
  input::flushKeys();
  return backTo;
}

void TEditorScreen::update() {
  updateCommon();
  _updateAlpha();
  if (!leaving()) {
    if (editing_ != Field::None) takeTyping();
    else takeBoardKeys();
    takeMouse();
  }
  // Any change resets the quiet count and withdraws the pending Back warning, so after an edit
  // Back must again be pressed twice.
  if (picture_.revision() != seenRevision_) {
    seenRevision_ = picture_.revision();
    quietFrames_ = 0;
    leaveAsked_ = false;
  } else {
    // The count is in delta units, so kQuietFrames means twelve nominal frames.
    quietFrames_ += delta;
  }
  askForVerdict();
  takeVerdict();
}

void TEditorScreen::takeTyping() {
  TTextEntry* entry = entryOf(editing_);
  // Drains the characters typed this frame; Enter or Escape closes the field, and whatever is left
  // is discarded by flushKeys below.
  while (const std::uint32_t code = input::getChar()) {
    if (code == kEnter || code == kEscape) {
      editing_ = Field::None;
      break;
    }
    if (entry) entry->type(code);
  }
  if (input::keyHit(input::KEY_TAB) > 0) {
    // As in a form: on to the button after the field.
    const char* field = editing_ == Field::Title ? "title" : editing_ == Field::Author ? "author" : "license";
    const auto at = std::find_if(std::begin(kFocusOrder), std::end(kFocusOrder),
                                 [&](const char* name) { return std::string(name) == field; });
    // Editing the license field (index 8) moves focus to index 9, "clear"; the modulo wraps past
    // "back".
    focused_ = static_cast<int>((at - std::begin(kFocusOrder) + 1) % std::ssize(kFocusOrder));
    editing_ = Field::None;
  }
  // The keys typed are no commands for the board or the screen once the typing ends.
  input::flushKeys();
}

void TEditorScreen::takeBoardKeys() {
  // Characters typed while no field is open are thrown away, so they cannot reach a field opened
  // later.
  while (input::getChar()) {
  }
  takeFocusKeys();
  const BoardCommands commands = boardInput_.update(mouse, picture_.height(), picture_.width(), delta);
  // A colour key beyond the palette is ignored.
  if (commands.colourKey >= 0 && commands.colourKey < static_cast<int>(palette_.size()))
    colour_ = palette_[static_cast<std::size_t>(commands.colourKey)];
  if (commands.shoulder != 0 && !palette_.empty()) {
    const auto at = std::find(palette_.begin(), palette_.end(), colour_) - palette_.begin();
    const auto n = static_cast<std::ptrdiff_t>(palette_.size());
    // The double modulo keeps negative steps in range: index 0 with shoulder -1 and 18 colours
    // gives 17. A colour_ not in the palette makes at equal n, so +1 lands on index 1.
    colour_ = palette_[static_cast<std::size_t>(((at + commands.shoulder) % n + n) % n)];
  }
  float x = 0, y = 0;
  // The centre of the board cursor's cell goes to drivePointer; nothing happens when that cell is
  // off the grid.
  if (cellCentre(boardInput_.row(), boardInput_.column(), x, y)) boardInput_.drivePointer(mouse, x, y);
}

// Tab moves a focus over the panel's buttons (taken before the board, which has no use for
// Tab here); while a button has it, Enter presses that button instead of drawing.
void TEditorScreen::takeFocusKeys() {
  constexpr int count = static_cast<int>(std::size(kFocusOrder));
  // Focus starts at -1, so the first Tab selects "picross", and Tab on "back" wraps to it again.
  if (input::keyHit(input::KEY_TAB) > 0) focused_ = (focused_ + 1) % count;
  if (focused_ >= 0 && input::keyHit(input::KEY_ENTER) > 0) pressButton(kFocusOrder[focused_]);
}

const char* TEditorScreen::focusedButton() const { return focused_ >= 0 ? kFocusOrder[focused_] : ""; }

void TEditorScreen::takeMouse() {
  int row = 0, column = 0;
  const bool onGrid = cellAt(mouse.x, mouse.y, row, column);
  // A mouse press drops the keyboard focus, so a later Enter draws again instead of pressing a
  // button.
  if (input::lastDevice() == input::Device::MOUSE && (mouse.leftPressed || mouse.rightPressed)) focused_ = -1;
  // A press while a drag goes on is a new click: the button was let go in between.
  if (picture_.stroking() && (mouse.leftPressed || mouse.rightPressed)) picture_.endStroke();
  if (picture_.stroking()) {
    if (mouse.leftHolded || mouse.rightHolded) {
      const GridBox box = gridBox();
      // The cell under the pointer is passed without a bounds check, so a drag past the edge hands
      // strokeTo rows or columns outside the grid.
      picture_.strokeTo(static_cast<int>(std::floor((mouse.y - box.top) / box.cell)),
                        static_cast<int>(std::floor((mouse.x - box.left) / box.cell)));
      return;
    }
    picture_.endStroke();  // a click let go and the next pressed within one frame: both count
  }
  repeatHeldButton();
  if (!mouse.leftPressed && !mouse.rightPressed) return;
  if (onGrid) {
    editing_ = Field::None;
    // A left press paints with the current ink and a right press with 0; both close any open text
    // field.
    picture_.beginStroke(row, column, mouse.leftPressed ? inkValue() : 0);
    return;
  }
  // Panel buttons react to the left button only.
  if (!mouse.leftPressed) return;
  const Button* button = buttonAt(mouse.x, mouse.y);
  editing_ = Field::None;
  // Resetting heldFor_ makes the repeat delay count from this click.
  heldFor_ = 0;
  if (button) pressButton(button->name);
}

// A size button held down steps again and again, faster than clicks could.
void TEditorScreen::repeatHeldButton() {
  const Button* button = mouse.leftHolded ? buttonAt(mouse.x, mouse.y) : nullptr;
  const bool sizeButton =
      button && (button->name.find("Minus") != std::string::npos || button->name.find("Plus") != std::string::npos);
  if (!sizeButton) {
    heldFor_ = 0;
    return;
  }
  // Repeats fire whenever heldFor_ crosses 24 and each later multiple of 4 past it: held at delta
  // 1, presses come at 24, 28, 32 and so on, and a large delta still fires at most once per frame.
  const float before = heldFor_;
  heldFor_ += delta;
  constexpr float kFirstRepeat = 24, kRepeatEvery = 4;
  if (heldFor_ >= kFirstRepeat && std::floor((heldFor_ - kFirstRepeat) / kRepeatEvery) !=
                                      std::floor((before - kFirstRepeat) / kRepeatEvery))
    pressButton(button->name);
}

// In Picross mode every stroke uses kInk, whatever colour is chosen.
int TEditorScreen::inkValue() const { return picture_.mode() == editor::Mode::Picross ? editor::kInk : colour_; }

void TEditorScreen::pressButton(const std::string& name) {
  // A colour button ("colour7" sets 7) only takes effect in Fill mode.
  if (name == "picross") picture_.setMode(editor::Mode::Picross, colour_);
  else if (name == "fill") picture_.setMode(editor::Mode::Fill, colour_);
  else if (name == "widthMinus") picture_.resize(picture_.width() - 1, picture_.height());
  else if (name == "widthPlus") picture_.resize(picture_.width() + 1, picture_.height());
  else if (name == "heightMinus") picture_.resize(picture_.width(), picture_.height() - 1);
  else if (name == "heightPlus") picture_.resize(picture_.width(), picture_.height() + 1);
  else if (name == "title") editing_ = Field::Title;
  else if (name == "author") editing_ = Field::Author;
  else if (name == "license") editing_ = Field::License;
  else if (name == "clear") picture_.clear();
  else if (name == "save") save();
  else if (name == "back") leave();
  else if (name.rfind("colour", 0) == 0 && picture_.mode() == editor::Mode::Fill) colour_ = std::stoi(name.substr(6));
  // Opening a field flushes the keys, so the Enter that pressed the button is not typed into it.
  if (editing_ != Field::None) input::flushKeys();
}

TTextEntry* TEditorScreen::entryOf(Field field) {
  switch (field) {
    case Field::Title: return &title_;
    case Field::Author: return &author_;
    case Field::License: return &license_;
    case Field::None: break;
  }
  return nullptr;
}

void TEditorScreen::askForVerdict() {
  // Nothing is sent for a revision already sent, for a picture changed within the quiet time, or
  // while a stroke is running.
  if (picture_.revision() == askedRevision_ || quietFrames_ < kQuietFrames || picture_.stroking()) return;
  askedRevision_ = picture_.revision();
  worker_->request(picture_);
  if (sys::fixedStep()) worker_->waitUntilIdle();  // scripted runs see each verdict on the same frame
}

void TEditorScreen::takeVerdict() {
  std::optional<editor::EditorVerdict> verdict = worker_->take();
  if (!verdict) return;
  verdict_ = std::move(*verdict);
  // A verdict for an older revision is still stored, but it is traced only when it matches the
  // current picture.
  if (verdict_.revision == picture_.revision())
    trace::event("editor-verdict", {{"word", verdict_.word}, {"playable", verdict_.playable}});
}

void TEditorScreen::save() {
  // A stale verdict is replaced by judging now; askedRevision_ is updated so the worker is not
  // asked again for this revision.
  if (verdict_.revision != picture_.revision()) {
    verdict_ = editor::judgePicture(picture_);  // what the file is saved as must be known
    askedRevision_ = picture_.revision();
  }
  const editor::SaveResult result =
      editor::savePuzzle(puzzleFolder, picture_, {title_.text, author_.text, license_.text}, savedPath_);
  if (!result.saved) {
    status_ = "Not saved: " + result.error + ".";
    return;
  }
  savedPath_ = result.path;
  savedRevision_ = picture_.revision();
  status_ = "Saved as " + result.path;
  // A draft is still written to disk; the status only adds the warning.
  if (!verdict_.playable) status_ += "\nA draft: " + verdict_.word + ", it cannot be played yet.";
  trace::event("editor-saved", {{"path", result.path}, {"word", verdict_.word}, {"playable", verdict_.playable}});
}

void TEditorScreen::leave() {
  // An empty picture, or one unchanged since its save, leaves at once; otherwise the first Back
  // only warns, and a second Back with no change in between leaves.
  const bool unsaved = picture_.revision() != savedRevision_ && !picture_.empty();
  if (unsaved && !leaveAsked_) {
    leaveAsked_ = true;
    status_ = "The picture is not saved: Back again leaves without it.";
    return;
  }
  // dAlpha 0 starts the fade out, and mainLoop returns once alpha reaches 0.
  dAlpha = 0;
}

void TEditorScreen::keyCommand(KeyCommand command) {
  // Once the fade out has begun, further key commands are ignored.
  if (leaving()) return;
  if (command == KeyCommand::BACK) leave();
}

bool TEditorScreen::cellAt(float x, float y, int& row, int& column) const {
  const GridBox box = gridBox();
  // floor rather than truncation makes a point one pixel above the grid row -1 instead of 0.
  row = static_cast<int>(std::floor((y - box.top) / box.cell));
  column = static_cast<int>(std::floor((x - box.left) / box.cell));
  // inside rejects cells beyond the picture's size; row and column are written even when false is
  // returned.
  return x >= box.left && y >= box.top && picture_.inside(row, column);
}

bool TEditorScreen::cellCentre(int row, int column, float& x, float& y) const {
  if (!picture_.inside(row, column)) return false;
  const GridBox box = gridBox();
  // For the 15 by 15 layout, cell (0, 0) has its centre at (44, 76).
  x = box.left + (static_cast<float>(column) + 0.5f) * box.cell;
  y = box.top + (static_cast<float>(row) + 0.5f) * box.cell;
  return true;
}

const TEditorScreen::Button* TEditorScreen::buttonAt(float x, float y) const {
  for (const Button& button : buttons_)
    if (x >= button.x && y >= button.y && x <= button.x + button.w && y <= button.y + button.h) return &button;
  return nullptr;
}

// An unknown name returns false and leaves cx and cy untouched.
bool TEditorScreen::guiObjectCentre(const std::string& name, float& cx, float& cy) const {
  for (const Button& button : buttons_)
    if (button.name == name) {
      cx = button.x + button.w / 2;
      cy = button.y + button.h / 2;
      return true;
    }
  return false;
}
