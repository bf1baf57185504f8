// The editor's picture: the grid with its cells, the verdict's marks and the cursor, and the
// panel beside it.
#include <algorithm>
#include <cmath>

#include "menus/editor_screen.h"
#include "platform/input.h"
#include "puzzle/color.h"
#include "resources/mouse.h"

namespace {


struct Rgb {
  int r, g, b;
};
// kPaper is the grid's ground, kGuide the stronger line every five cells, and kDoubt the verdict's
// doubt squares.
constexpr Rgb kBackground{52, 58, 70}, kPaper{238, 231, 214}, kInk{38, 36, 44}, kGuide{120, 110, 96},
    kDoubt{240, 120, 30}, kText{240, 236, 226}, kButton{92, 104, 124}, kButtonOn{196, 150, 70};

void setColour(Rgb c) { gfx::setColor(c.r, c.g, c.b); }

// When getColor yields nothing for the id, a mid grey is used, so an unknown colour id still
// draws.
Rgb colourOf(int id) {
  if (const auto colour = getColor(id)) return {colour->rr, colour->gg, colour->bb};
  return {128, 128, 128};
}

// Weighted channel sum against 128 × 1000, i.e. brightness below half. The cross disc
// {150,138,126} gives 44850 + 81006 + 14364 = 140220, so it is not dark and gets black digits.
bool dark(Rgb c) { return c.r * 299 + c.g * 587 + c.b * 114 < 128000; }

// Four filled strips along the inside edges of the box, so the corners overlap. Callers enlarge
// the box by the offset they want, which puts the frame outside the item.
void drawOutline(float x, float y, float w, float h, float thickness) {
  gfx::drawRect(x, y, w, thickness);
  gfx::drawRect(x, y + h - thickness, w, thickness);
  gfx::drawRect(x, y, thickness, h);
  gfx::drawRect(x + w - thickness, y, thickness, h);
}

// Lines of `text` no wider than `width` in the current font, broken at blanks, after '/' and
// at '\n'; a piece wider than a line is cut where it reaches the edge.
std::vector<std::string> wrap(const std::string& text, float width) {
  // Starts with one empty line, so lines.back() is always valid.
  std::vector<std::string> lines(1);
  std::string piece, gap;  // gap: what joins the piece to the line before it
  // The piece joins the current line through gap, or starts a new line when the joined text would
  // pass width. A line is only broken when it is non-empty, so the first piece on a line always
  // goes in.
  auto place = [&] {
    if (piece.empty()) return;
    std::string& line = lines.back();
    const std::string joined = line.empty() ? piece : line + gap + piece;
    if (!line.empty() && gfx::textWidth(joined) > width) lines.push_back(piece);
    else line = joined;
    // A line still too wide, i.e. one long piece, is cut. cut falls one byte at a time until the
    // prefix fits, then further past UTF-8 continuation bytes (10xxxxxx), so a character is never
    // split. Since cut stays at least 1, each pass moves at least one byte on.
    while (gfx::textWidth(lines.back()) > width) {
      std::size_t cut = lines.back().size();
      while (cut > 1 && gfx::textWidth(lines.back().substr(0, cut)) > width)
        do --cut;
        while (cut > 1 && (static_cast<unsigned char>(lines.back()[cut]) & 0xC0) == 0x80);
      std::string rest = lines.back().substr(cut);
      lines.back().resize(cut);
      lines.push_back(std::move(rest));
    }
    piece.clear();
  };
  // A blank or newline ends the piece. Runs of blanks place nothing, so they count as one. After
  // '/' the piece keeps the slash and gap is empty: at a narrow width "a/b" becomes "a/" then "b",
  // otherwise "a/b".
  for (char ch : text) {
    if (ch == ' ' || ch == '\n') {
      place();
      gap = " ";
      if (ch == '\n') lines.emplace_back();
    } else if (ch == '/') {
      piece += ch;
      place();
      gap = "";
    } else {
      piece += ch;
    }
  }
  // The text need not end in a blank, so its last piece is placed here.
  place();
  return lines;
}

}  // namespace

void TEditorScreen::draw() {
  // Resets rotation, scale, blend and alpha, so the grid and panel don't depend on earlier
  // drawing; the background fills the 1024 × 768 screen.
  gfx::setRotation(0);
  gfx::setScale(1, 1);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setAlpha(1);
  setColour(kBackground);
  gfx::drawRect(0, 0, 1024, 768);
  drawGrid();
  drawPanel();
  // The screen fades in and out through black.
  gfx::setColor(0, 0, 0);
  // At alpha 1 the black cover is invisible. At alpha 0.25 it is drawn at 0.75.
  gfx::setAlpha(1 - alpha);
  gfx::drawRect(0, 0, 1024, 768);
  gfx::setAlpha(1);
  gfx::setColor(255, 255, 255);
}

// Order matters: paper, cells, lines, verdict marks, cursor. Each is drawn over the last, so the
// marks and cursor stay visible over ink and lines.
void TEditorScreen::drawGrid() const {
  const auto [left, top, cell] = gridBox();
  const float w = cell * static_cast<float>(picture_.width()), h = cell * static_cast<float>(picture_.height());
  setColour(kPaper);
  gfx::drawRect(left, top, w, h);
  drawCells(left, top, cell);
  // Thin lines between cells, stronger every five.
  for (int c = 0; c <= picture_.width(); ++c) {
    setColour(c % 5 == 0 ? kGuide : Rgb{196, 188, 170});
    gfx::drawRect(left + static_cast<float>(c) * cell - (c % 5 == 0 ? 1 : 0), top, c % 5 == 0 ? 2 : 1, h);
  }
  for (int r = 0; r <= picture_.height(); ++r) {
    setColour(r % 5 == 0 ? kGuide : Rgb{196, 188, 170});
    gfx::drawRect(left, top + static_cast<float>(r) * cell - (r % 5 == 0 ? 1 : 0), w, r % 5 == 0 ? 2 : 1);
  }
  drawVerdictMarks(left, top, cell);
  // A 3 px yellow ring reaching 2 px past each side of the cursor's cell.
  if (boardInput_.cursorShown()) {
    gfx::setColor(255, 210, 60);
    drawOutline(left + static_cast<float>(boardInput_.column()) * cell - 2,
                top + static_cast<float>(boardInput_.row()) * cell - 2, cell + 4, cell + 4, 3);
  }
}

void TEditorScreen::drawCells(float left, float top, float cell) const {
  for (int r = 0; r < picture_.height(); ++r)
    for (int c = 0; c < picture_.width(); ++c) {
      // Value 0 is an empty cell and the paper shows. In Picross any other value is ink; in Fill
      // it is the colour id.
      const int value = picture_.at(r, c);
      if (value == 0) continue;
      setColour(picture_.mode() == editor::Mode::Picross ? kInk : colourOf(value));
      gfx::drawRect(left + static_cast<float>(c) * cell, top + static_cast<float>(r) * cell, cell, cell);
    }
}

// Cells the verdict leaves in doubt get an orange square; Fill's numbers sit on discs of
// their colour. A verdict for an older picture is shown faded until the new one comes.
void TEditorScreen::drawVerdictMarks(float left, float top, float cell) const {
  // A verdict for the other mode is not drawn at all. One for an older revision is only faded.
  if (verdict_.mode != picture_.mode()) return;
  const bool current = verdict_.revision == picture_.revision();
  const int cols = picture_.width();
  // doubt and shown are flat, row-major lists, one entry per cell, drawn only when their size
  // matches this grid. Entry i is row i / cols, column i % cols: with 15 columns, i = 37 is row 2,
  // column 7.
  if (static_cast<int>(verdict_.doubt.size()) == cols * picture_.height()) {
    setColour(kDoubt);
    gfx::setAlpha(current ? 0.85f : 0.35f);
    // The inset is 30% of the cell, floored, and at least 2 px: a 40 px cell gets 12, leaving a 16
    // px square.
    const float inset = std::max(2.0f, std::floor(cell * 0.3f));
    for (std::size_t i = 0; i < verdict_.doubt.size(); ++i)
      if (verdict_.doubt[i])
        gfx::drawRect(left + static_cast<float>(static_cast<int>(i) % cols) * cell + inset,
                      top + static_cast<float>(static_cast<int>(i) / cols) * cell + inset, cell - 2 * inset,
                      cell - 2 * inset);
  }
  if (static_cast<int>(verdict_.shown.size()) == cols * picture_.height()) {
    std::size_t font = 0;
    while (font + 1 < numberFonts_.size() && (font + 1) * 6 + 14 < cell) ++font;
    gfx::setFont(numberFonts_[font]);
    for (std::size_t i = 0; i < verdict_.shown.size(); ++i) {
      const fill::Number& number = verdict_.shown[i];
      if (!number.present()) continue;
      const float x = left + (static_cast<float>(static_cast<int>(i) % cols) + 0.5f) * cell;
      const float y = top + (static_cast<float>(static_cast<int>(i) / cols) + 0.5f) * cell;
      // Cross numbers get a fixed grey-brown disc; others get the disc of their own colour.
      const Rgb disc = number.colour == fill::kCrossColour ? Rgb{150, 138, 126} : colourOf(number.colour);
      gfx::setAlpha(current ? 1.0f : 0.4f);
      gfx::setColor(0, 0, 0);
      // A black disc 84% of the cell, then the colour disc at 72% over it, leaving a rim of 6% of
      // the cell on each side.
      gfx::drawOval(x - cell * 0.42f, y - cell * 0.42f, cell * 0.84f, cell * 0.84f);
      setColour(disc);
      gfx::drawOval(x - cell * 0.36f, y - cell * 0.36f, cell * 0.72f, cell * 0.72f);
      dark(disc) ? gfx::setColor(255, 255, 255) : gfx::setColor(0, 0, 0);
      gfx::drawText(std::to_string(number.count), x, y, true, true);
    }
  }
  // The marks left alpha at 0.35 to 1, so it is reset for the panel.
  gfx::setAlpha(1);
}

void TEditorScreen::drawPanel() const {
  const float x = kPanelLeft;
  gfx::setFont(big_);
  setColour(kText);
  gfx::drawText("Puzzle editor", x, 14);
  gfx::setFont(font_);
  gfx::drawText("Width", x, 116);
  gfx::drawText("Height", x, 158);
  gfx::drawText(std::to_string(picture_.width()), x + 185, 128, true, true);
  gfx::drawText(std::to_string(picture_.height()), x + 185, 170, true, true);
  gfx::setFont(small_);
  gfx::drawText("Title", x, 201);
  gfx::drawText("Author", x, 259);
  gfx::drawText("Licence", x, 317);
  for (const Button& button : buttons_) {
    if (button.name == "title") drawField(button, title_, editing_ == Field::Title);
    else if (button.name == "author") drawField(button, author_, editing_ == Field::Author);
    else if (button.name == "license") drawField(button, license_, editing_ == Field::License);
    else if (button.name.rfind("colour", 0) != 0) drawButton(button);
  }
  // The focus ring appears only when the last input came from something other than the mouse.
  if (input::lastDevice() != input::Device::MOUSE)
    for (const Button& button : buttons_)
      if (button.name == focusedButton()) {
        gfx::setColor(255, 210, 60);
        drawOutline(button.x - 4, button.y - 4, button.w + 8, button.h + 8, 3);
      }
  if (picture_.mode() == editor::Mode::Fill) drawPalette();
  else {
    gfx::setFont(small_);
    setColour(kText);
    gfx::drawText("Left button draws, right erases;", x, 390);
    gfx::drawText("the arrows, Space and X as in play;", x, 410);
    gfx::drawText("Tab and Enter reach the buttons.", x, 430);
  }
  drawVerdict();
  if (!status_.empty()) {
    gfx::setFont(small_);
    setColour(kText);
    float y = 656;
    for (const std::string& line : wrap(status_, 300)) {
      gfx::drawText(line, x, y);
      y += 17;
    }
  }
  gfx::setColor(255, 255, 255);
}

void TEditorScreen::drawButton(const Button& button) const {
  // The mode button matching the picture's mode is drawn lit.
  const bool on = (button.name == "picross" && picture_.mode() == editor::Mode::Picross) ||
                  (button.name == "fill" && picture_.mode() == editor::Mode::Fill);
  const bool over = mouse.inRect(button.x, button.y, button.w, button.h);
  setColour(on ? kButtonOn : kButton);
  // Hovering an unlit button adds 30 to each channel: 92,104,124 becomes 122,134,154.
  if (over && !on) gfx::setColor(kButton.r + 30, kButton.g + 30, kButton.b + 30);
  gfx::drawRect(button.x, button.y, button.w, button.h);
  gfx::setFont(font_);
  setColour(kText);
  gfx::drawText(button.label, button.x + button.w / 2, button.y + button.h / 2, true, true);
}

void TEditorScreen::drawField(const Button& box, const TTextEntry& entry, bool editing) const {
  setColour(editing ? Rgb{255, 250, 236} : Rgb{222, 216, 202});
  gfx::drawRect(box.x, box.y, box.w, box.h);
  if (editing) {
    gfx::setColor(255, 210, 60);
    drawOutline(box.x - 2, box.y - 2, box.w + 4, box.h + 4, 2);
  }
  gfx::setFont(font_);
  setColour(kInk);
  // While editing, a "|" caret follows the text.
  std::string shown = entry.text + (editing ? "|" : "");
  while (!shown.empty() && gfx::textWidth(shown) > box.w - 12) shown.erase(0, 1);
  gfx::drawText(shown, box.x + 6, box.y + box.h / 2, false, true);
}

void TEditorScreen::drawPalette() const {
  for (const Button& button : buttons_) {
    if (button.name.rfind("colour", 0) != 0) continue;
    // The id follows the six letters "colour": "colour7" gives 7. Swatches whose id is not in
    // palette_ are not drawn.
    const int id = std::stoi(button.name.substr(6));
    if (std::find(palette_.begin(), palette_.end(), id) == palette_.end()) continue;
    if (id == colour_) {
      gfx::setColor(255, 255, 255);
      drawOutline(button.x - 3, button.y - 3, button.w + 6, button.h + 6, 3);
    }
    setColour(colourOf(id));
    gfx::drawRect(button.x, button.y, button.w, button.h);
  }
}

void TEditorScreen::drawVerdict() const {
  const float x = kPanelLeft, top = 462;
  // Current needs both the same revision and the same mode; otherwise "judging ..." stands in for
  // the word and detail.
  const bool current = verdict_.revision == picture_.revision() && verdict_.mode == picture_.mode();
  gfx::setFont(small_);
  setColour(kText);
  gfx::drawText(picture_.mode() == editor::Mode::Picross ? "Judge" : "Level compiler", x, top);
  gfx::setFont(big_);
  if (!current) {
    gfx::setColor(170, 170, 170);
    gfx::drawText("judging ...", x, top + 20);
    return;
  }
  // Green for a playable verdict, orange otherwise.
  verdict_.playable ? gfx::setColor(140, 220, 120) : gfx::setColor(255, 150, 90);
  gfx::drawText(verdict_.word, x, top + 20);
  gfx::setFont(small_);
  setColour(kText);
  float y = top + 64;
  for (const std::string& line : wrap(verdict_.detail, 300)) {
    // Detail lines start at y 526, 18 px apart, and stop past 600: lines at 526, 544, 562, 580 and
    // 598 are drawn, so at most five.
    if (y > 600) break;
    gfx::drawText(line, x, y);
    y += 18;
  }
}
