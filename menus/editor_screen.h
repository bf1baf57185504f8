#pragma once
// The puzzle editor: a picture drawn on a grid of the chosen size, in Picross ink or Fill
// colours, judged while it is drawn, and saved to the player's Puzzles folder.

#include <memory>
#include <string>
#include <vector>

#include "core/ekran.h"
#include "menus/text_entry.h"
#include "platform/gfx.h"
#include "puzzle/board_input.h"
#include "puzzle/editor_file.h"
#include "puzzle/editor_picture.h"
#include "puzzle/editor_verdict.h"
#include "puzzle/verdict_worker.h"

class TEditorScreen : public TEkran {
 public:
  // Set before a visit.
  std::string puzzleFolder;   // where saves go
  std::string defaultAuthor;  // the author field's first text
  std::string backTo = "MAIN-MENU";

  void setup() override;
  void update() override;
  void draw() override;
  void keyCommand(KeyCommand command) override;
  bool guiObjectCentre(const std::string& name, float& cx, float& cy) const override;
  // Runs the editor until the player leaves; returns backTo.
  std::string mainLoop();

  const editor::EditorPicture& picture() const { return picture_; }
  // The file of the visit's last save, "" when nothing was saved.
  const std::string& savedPath() const { return savedPath_; }

 private:
  struct Button {
    std::string name, label;
    float x, y, w, h;
  };
  static constexpr float kPanelLeft = 704;  // the panel right of the grid
  enum class Field { None, Title, Author, License };
  struct GridBox {
    float left, top, cell;  // the grid's top-left corner and the side of a cell
  };

  // editor_screen.cpp
  void start();
  void layOutButtons();
  void takeTyping();
  void takeBoardKeys();
  void takeFocusKeys();
  const char* focusedButton() const;  // "" for none
  void takeMouse();
  void pressButton(const std::string& name);
  void repeatHeldButton();
  void askForVerdict();
  void takeVerdict();
  void save();
  void leave();
  GridBox gridBox() const;
  bool cellAt(float x, float y, int& row, int& column) const;
  bool cellCentre(int row, int column, float& x, float& y) const;
  int inkValue() const;
  const Button* buttonAt(float x, float y) const;
  TTextEntry* entryOf(Field field);

  // editor_screen_draw.cpp
  void drawGrid() const;
  void drawCells(float left, float top, float cell) const;
  void drawVerdictMarks(float left, float top, float cell) const;
  void drawPanel() const;
  void drawButton(const Button& button) const;
  void drawField(const Button& box, const TTextEntry& entry, bool editing) const;
  void drawVerdict() const;
  void drawPalette() const;

  editor::EditorPicture picture_{editor::Mode::Picross, 15, 15};
  std::unique_ptr<editor::VerdictWorker> worker_;
  editor::EditorVerdict verdict_;
  std::uint64_t askedRevision_ = 0, savedRevision_ = 0, seenRevision_ = 0;
  float quietFrames_ = 0;  // since the picture last changed
  float heldFor_ = 0;      // frames a size button has been held
  TBoardInput boardInput_;
  std::vector<Button> buttons_;
  TTextEntry title_{40}, author_{40}, license_{40};
  Field editing_ = Field::None;
  int focused_ = -1;  // in the Tab order, -1 for none
  int colour_ = 2;  // the Fill colour in hand
  std::vector<int> palette_;  // the Fill paint colour ids
  std::string savedPath_, status_;
  bool leaveAsked_ = false;  // Back once over unsaved changes
  gfx::FontPtr font_, small_, big_;
  std::vector<gfx::FontPtr> numberFonts_;
};

extern TEditorScreen* editorScreen;
