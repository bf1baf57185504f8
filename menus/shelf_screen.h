#pragma once
// The puzzle shelf: the puzzle files in the player's folder and the bundled pack, a page of
// rows at a time. Each row shows the puzzle's size, title, author, the judge's word (or why
// it cannot be played), its records and whether it is solved. Choosing a playable row leaves
// with "SHELF-PLAY" and the file in `chosen`; the back button and Escape lead to the menu, the
// new-puzzle button to the editor.

#include <memory>
#include <string>
#include <vector>

#include "core/ekran.h"
#include "platform/gfx.h"
#include "puzzle/shelf_listing.h"
#include "quest/records_text.h"
#include "quest/shelf_records.h"
#include "resources/img.h"

namespace shelf {
class ShelfVerdicts;
}

class TShelfScreen : public TEkran {
 public:
  static constexpr int kRowsPerPage = 7;

  std::string playerFolder;  // the player's puzzles
  std::string packFolder;    // the bundled pack, in the data root
  TShelfRecords records;
  // Set before a visit to put the focus on that file of the player's folder (by name).
  std::string focusName;
  // What the last visit chose, for the flow's next step.
  shelf::ShelfFile chosen;
  // The line the next visit shows over the rows after a win ("" for none).
  std::string playedNote;
  // Whether the "new puzzle" button shows; it leaves with "EDITOR".
  bool newPuzzleShown = false;

  TShelfScreen();
  ~TShelfScreen() override;

  void setup() override;
  void update() override;
  void draw() override;
  // "SHELF-PLAY", "EDITOR" or "MAIN-MENU".
  std::string mainLoop();
  // Reads both folders again; keeps the page of the file named by `focusName` when given.
  void relist();

  // A win of `chosen`: its records are kept and the next visit says how it went.
  void recordWin(int seconds, int mistakes, bool picross);
  std::string vanishedMessage(const std::string& name) const;
  // The words of a button that leads back here ("Puzzles").
  std::string backToShelfLabel();
  std::string refusedMessage(const std::string& name, const std::string& why) const;

  int pageCount() const;
  const std::vector<shelf::ShelfFile>& entries() const { return entries_; }
  std::string folderError() const { return folderError_; }

 private:
  void prepare();
  void showPage(int page);
  void judgeShownPage();
  void choose(int row);
  void drawRow(int row, const shelf::ShelfFile& file, const shelf::PuzzleInfo& info);
  void drawHeader();

  std::unique_ptr<shelf::ShelfVerdicts> verdicts_;
  std::vector<shelf::ShelfFile> entries_;
  std::string folderError_;
  int page_ = 0;
  TImgPtr back_, solvedMark_;
  gfx::FontPtr titleFont_, rowFont_, smallFont_;
  std::vector<std::string> texts_;
  TRecordsText recordsText_;
  std::string text(int line) const;
};

extern TShelfScreen* shelfScreen;
