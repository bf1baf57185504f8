/*
 * Turns one listed file, the judge's findings on it and its win records into the strings of one
 * shelf row. The size comes from columns and rows, and the mode from the file's kind. The title
 * carries the author and a pack mark, followed by the verdict and the records joined by commas.
 * Every fixed word comes from the caller's `text` lookup by line number.
 */
#include "menus/shelf_row.h"

#include "puzzle/puzzle_file.h"
#include "resources/split_text.h"

TShelfRowText shelfRowText(const shelf::ShelfFile& file, const shelf::PuzzleInfo& info, const TLevelRecords* won,
                           const std::function<std::string(int)>& text, const TRecordsText& recordsText) {
  TShelfRowText row;
  if (info.cols > 0) row.size = std::to_string(info.cols) + " x " + std::to_string(info.rows);
  switch (nonogram::puzzleFileKind(file.name)) {
    case nonogram::PuzzleFileKind::Nonogram: row.mode = text(16); break;
    case nonogram::PuzzleFileKind::Fill: row.mode = text(17); break;
    case nonogram::PuzzleFileKind::None: break;
  }
  row.title = info.title.empty() ? file.name : info.title;
  if (!info.author.empty()) row.title += "  " + fillIn(text(6), {info.author});
  if (file.source == shelf::Source::Pack) row.title += "  (" + text(10) + ")";
  row.refused = info.stage == shelf::PuzzleInfo::Stage::Judged && !info.refusal.empty();
  if (info.stage != shelf::PuzzleInfo::Stage::Judged) row.verdict = text(7);
  else row.verdict = row.refused ? fillIn(text(8), {info.refusal}) : info.word;
  if (won) {
    row.solved = true;
    for (const std::string& line : recordsText.levelLines(*won)) row.records += (row.records.empty() ? "" : ", ") + line;
  }
  return row;
}
