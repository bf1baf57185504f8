/*
 * Runs the puzzle shelf screen. prepare() lists the player's folder and then the pack, finds the
 * page and row of the file to focus, and shows that page. mainLoop() then runs frames, turning
 * row, page, back and new-puzzle clicks into a result string, and returns once the fade-out is
 * complete. Each frame, draw() asks the shared verdicts object about every visible file and
 * renders it through shelfRowText. A button on a page maps to entry page_ * kRowsPerPage + row.
 */
#include "menus/shelf_screen.h"

#include <algorithm>

#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "gui/gui.h"
#include "menus/shelf_row.h"
#include "platform/files.h"
#include "platform/system.h"
#include "puzzle/puzzle_file_level.h"
#include "puzzle/shelf_verdicts.h"
#include "quest/format_time.h"
#include "resources/font.h"
#include "resources/split_text.h"
#include "resources/txt_file.h"

TShelfScreen* shelfScreen = nullptr;

namespace {
// Where the rows lie: the GUI script's row buttons have the same places.
constexpr float kRowX = 92, kRowTop = 112, kRowPitch = 80, kRowWidth = 840;
// Text colours as red, green and blue from 0 to 255, passed to useFont: row ink, refused verdicts
// and header text.
const int kInk[3] = {59, 35, 48};
const int kRefused[3] = {150, 40, 30};
const int kCream[3] = {250, 236, 205};

std::string rowName(int row) { return "row" + std::to_string(row); }

void useFont(const gfx::FontPtr& font, const int rgb[3]) {
  gfx::setFont(font);
  gfx::setColor(rgb[0], rgb[1], rgb[2]);
}

// The text cut to `width` with "..." when it does not fit.
std::string fitted(std::string text, float width) {
  if (gfx::textWidth(text) <= width) return text;
  // Cuts from the end until the text plus "..." fits; if even "..." alone is too wide, only "..."
  // is left.
  while (!text.empty() && gfx::textWidth(text + "...") > width) {
    text.pop_back();
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  }
  return text + "...";
}

}  // namespace

TShelfScreen::TShelfScreen() : verdicts_(std::make_unique<shelf::ShelfVerdicts>(kPuzzleFileJudgeLimit)) {}
TShelfScreen::~TShelfScreen() = default;

std::string TShelfScreen::text(int line) const {
  // Lines count from 1; a number outside the loaded lines, or any number when shelf.txt could not
  // be read, gives an empty string.
  return line >= 1 && line <= static_cast<int>(texts_.size()) ? texts_[static_cast<std::size_t>(line - 1)] : "";
}

void TShelfScreen::setup() {
  backButton = "back";
  defaultButton = "row0";
  texts_.clear();
  // Exactly 18 lines are read, the highest number text() is asked for in this file.
  if (auto file = loadTxt(dataPrefix + "txt/#LANG#/shelf.txt"))
    for (int n = 1; n <= 18; ++n) texts_.push_back(getLine(*file, n));
  recordsText_.load();
  back_ = loadImg(dataPrefix + "gfx/gui/shelf/back.jpg", gfx::IMAGE_DEFAULT);
  solvedMark_ = loadImg(dataPrefix + "gfx/gui/shelf/solved.png", gfx::IMAGE_DEFAULT);
  titleFont_ = loadFont(dataPrefix + "gfx/fonts/font.ttf", 40);
  rowFont_ = loadFont(dataPrefix + "gfx/fonts/font.ttf", 24);
  smallFont_ = loadFont(dataPrefix + "gfx/fonts/font.ttf", 18);
  gui = loadGui(dataPrefix + "gfx/gui/shelf/" + language + "/shelf.gui");
  if (gui)
    if (TGuiObjectPtr make = gui->GetObject("new")) make->setState(newPuzzleShown, newPuzzleShown);
}

void TShelfScreen::relist() {
  entries_.clear();
  folderError_.clear();
  const shelf::FolderListing mine = shelf::listFolder(playerFolder, shelf::Source::Player);
  if (!mine.error.empty()) folderError_ = fillIn(text(3), {playerFolder, mine.error});
  entries_ = mine.files;
  // The pack is part of the game: without it there is simply nothing more to list.
  const std::vector<shelf::ShelfFile> pack = shelf::listPack(packFolder);
  entries_.insert(entries_.end(), pack.begin(), pack.end());
}

int TShelfScreen::pageCount() const {
  // Rounds up, with at least one page: 0 entries give 1 page, 7 give 1, and 8 give 2.
  return std::max(1, (static_cast<int>(entries_.size()) + kRowsPerPage - 1) / kRowsPerPage);
}

void TShelfScreen::showPage(int page) {
  // Clamping turns a page past either end, or one left stale by a shorter list, into the nearest
  // real page.
  page_ = std::clamp(page, 0, pageCount() - 1);
  if (!gui) return;
  for (int row = 0; row < kRowsPerPage; ++row)
    if (TGuiObjectPtr button = gui->GetObject(rowName(row))) {
      const bool shown = page_ * kRowsPerPage + row < static_cast<int>(entries_.size());
      button->setState(shown, shown);
    }
  if (TGuiObjectPtr prev = gui->GetObject("prev")) prev->setState(page_ > 0, page_ > 0);
  if (TGuiObjectPtr next = gui->GetObject("next")) next->setState(page_ + 1 < pageCount(), page_ + 1 < pageCount());
  // Under a fixed time step, the verdicts of this page are settled before the page is used.
  if (sys::fixedStep()) judgeShownPage();
}

// A scripted run sees every row of the page judged at once, whatever the judge thread's pace.
void TShelfScreen::judgeShownPage() {
  for (int row = 0; row < kRowsPerPage; ++row) {
    const int index = page_ * kRowsPerPage + row;
    if (index >= static_cast<int>(entries_.size())) break;
    verdicts_->look(entries_[static_cast<std::size_t>(index)]);
  }
  verdicts_->waitUntilDone();
}

void TShelfScreen::prepare() {
  if (!gui) setup();  // the first visit reads the screen's pictures and texts
  // Starts with the fade at 1 and the content alpha at 0 and rising; mainLoop ends once a fade-out
  // is asked for (dFade 1) and fade is back at 1.
  fade = 1;
  dFade = 0;
  alpha = 0;
  dAlpha = 1;
  wynik = "";
  records.load();
  relist();
  int page = page_;
  defaultButton = "row0";
  // A name in focusName wins over the last chosen file and must match a player-folder file. A
  // chosen name must match a file of the chosen source, since a pack file and a player file can
  // share a name.
  const std::string wanted = !focusName.empty() ? focusName : chosen.name;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const bool mine = focusName.empty() ? entries_[i].source == chosen.source : entries_[i].source == shelf::Source::Player;
    if (!wanted.empty() && mine && entries_[i].name == wanted) {
      // For example, index 9 gives page 1 and button row2 with 7 rows a page; with no match, the
      // page visited last is kept.
      page = static_cast<int>(i) / kRowsPerPage;
      defaultButton = rowName(static_cast<int>(i) % kRowsPerPage);
      break;
    }
  }
  focusName.clear();
  showPage(page);
}

std::string TShelfScreen::mainLoop() {
  prepare();
  screens::Visit visit(id, this);
  for (;;) {
    runFrame();
    if (gui && !leaving()) {
      for (int row = 0; row < kRowsPerPage; ++row)
        if (gui->clickedItem(rowName(row))) choose(row);
      // A new page puts the focus on its first row: the arrow pressed may be gone.
      if (gui->clickedItem("prev")) {
        showPage(page_ - 1);
        focus.start(*gui, rowName(0), id);
      }
      if (gui->clickedItem("next")) {
        showPage(page_ + 1);
        focus.start(*gui, rowName(0), id);
      }
      if (gui->clickedItem("back")) {
        wynik = "MAIN-MENU";
        dFade = 1;
      }
      if (gui->clickedItem("new")) {
        wynik = "EDITOR";
        dFade = 1;
      }
    }
    if (dFade == 1 && fade == 1) break;
  }
  // The win note is shown only during the visit right after the win.
  playedNote.clear();
  return wynik;
}

void TShelfScreen::choose(int row) {
  const int index = page_ * kRowsPerPage + row;
  // A click on a row past the list's end is ignored.
  if (index >= static_cast<int>(entries_.size())) return;
  const shelf::ShelfFile file = entries_[static_cast<std::size_t>(index)];
  // A file gone since listing is not played: a message appears, the list is rebuilt, and the same
  // page is shown, clamped if the list shrank.
  if (files::kind(file.path) != files::Kind::FILE) {
    sys::messageBox(vanishedMessage(file.name));
    relist();
    showPage(page_);
    return;
  }
  const shelf::PuzzleInfo info = verdicts_->look(file);
  if (info.stage == shelf::PuzzleInfo::Stage::Judged && !info.refusal.empty()) {
    sys::messageBox(refusedMessage(file.name, info.refusal));
    return;
  }
  // Not judged yet: playing it judges it.
  chosen = file;
  wynik = "SHELF-PLAY";
  dFade = 1;
}

void TShelfScreen::recordWin(int seconds, int mistakes, bool picross) {
  if (texts_.empty()) setup();
  const TNewRecords bettered = records.addWin(chosen.recordKey(), seconds, mistakes, picross);
  playedNote = fillIn(text(bettered.any() ? 15 : 14), {formatTime(seconds), std::to_string(mistakes)});
}

std::string TShelfScreen::backToShelfLabel() {
  if (texts_.empty()) setup();
  return text(18);
}

std::string TShelfScreen::vanishedMessage(const std::string& name) const { return fillIn(text(12), {name}); }

std::string TShelfScreen::refusedMessage(const std::string& name, const std::string& why) const {
  return fillIn(text(11), {name, why});
}

void TShelfScreen::update() {
  updateCommon();
  _updateFade();
  _updateAlpha();
  _updateGui();
}

void TShelfScreen::draw() {
  gfx::setColor(255, 255, 255);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setAlpha(1);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  if (back_) drawImg(*back_, 0, 0);
  _drawGUI();
  // The background and GUI are drawn at full alpha; only the header and rows take the fading-in
  // alpha.
  gfx::setAlpha(alpha);
  drawHeader();
  for (int row = 0; row < kRowsPerPage; ++row) {
    const int index = page_ * kRowsPerPage + row;
    if (index >= static_cast<int>(entries_.size())) break;
    const shelf::ShelfFile& file = entries_[static_cast<std::size_t>(index)];
    // The verdict is asked for on each frame, so a row shows a judgement as soon as look() returns
    // one.
    drawRow(row, file, verdicts_->look(file));
  }
  gfx::setAlpha(1);
  _drawFade();
}

void TShelfScreen::drawHeader() {
  useFont(titleFont_, kCream);
  gfx::drawText(text(1), 512, 48, true, true);
  useFont(smallFont_, kCream);
  std::string line = folderError_.empty() ? fillIn(text(2), {playerFolder}) : folderError_;
  if (!playedNote.empty()) line = playedNote;
  gfx::drawText(fitted(line, 900), 512, 88, true, true);
  if (entries_.empty()) {
    useFont(rowFont_, kCream);
    gfx::drawText(fitted(fillIn(text(4), {playerFolder}), 900), 512, 300, true, true);
  }
  if (pageCount() > 1) {
    useFont(smallFont_, kCream);
    gfx::drawText(fillIn(text(5), {std::to_string(page_ + 1), std::to_string(pageCount())}), 512, 676, true, true);
  }
}

void TShelfScreen::drawRow(int row, const shelf::ShelfFile& file, const shelf::PuzzleInfo& info) {
  // Rows step 80 px down: row 0 is at 112 and row 6 at 592.
  const float x = kRowX, y = kRowTop + kRowPitch * static_cast<float>(row);
  const TShelfRowText says =
      shelfRowText(file, info, records.find(file.recordKey()), [this](int line) { return text(line); }, recordsText_);
  useFont(rowFont_, kInk);
  if (!says.size.empty()) gfx::drawText(says.size, x + 62, y + 28, true, true);
  useFont(smallFont_, kInk);
  gfx::drawText(says.mode, x + 62, y + 54, true, true);
  useFont(rowFont_, kInk);
  // The text column leaves 76 px on the right for the solved mark, or 20 px without it, giving 634
  // px or 690 px of width.
  const float textLeft = x + 130, textRight = x + kRowWidth - (says.solved ? 76 : 20);
  gfx::drawText(fitted(says.title, textRight - textLeft), textLeft, y + 10);
  useFont(smallFont_, kInk);
  const float recordsWidth = says.records.empty() ? 0 : gfx::textWidth(says.records) + 24;
  if (!says.records.empty()) gfx::drawText(says.records, textRight - gfx::textWidth(says.records), y + 44);
  useFont(smallFont_, says.refused ? kRefused : kInk);
  // The verdict gets what the right-aligned records leave, less a 24 px gap; a solved row with
  // records 100 px wide leaves 510 px.
  gfx::drawText(fitted(says.verdict, textRight - textLeft - recordsWidth), textLeft, y + 44);
  if (says.solved && solvedMark_) {
    gfx::setColor(255, 255, 255);
    drawImg(*solvedMark_, x + kRowWidth - 66, y + 12);
  }
}
