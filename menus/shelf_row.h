#pragma once
// What one row of the puzzle shelf says of its file.

#include <functional>
#include <string>

#include "puzzle/shelf_listing.h"
#include "quest/records_text.h"

struct TShelfRowText {
  std::string size;     // "15 x 15"; "" until read, and for a refused file
  std::string mode;     // "Picross" or "Fill" by the file's kind; "" for no puzzle file
  std::string title;    // the title (else the file's name), its author, "(pack)"
  std::string verdict;  // the judge's word, why it cannot be played, or "judging..."
  std::string records;  // "" for a puzzle never won
  bool refused = false;
  bool solved = false;
};

// `text` gives the lines of txt/#LANG#/shelf.txt by number; `won` the file's records, if any.
TShelfRowText shelfRowText(const shelf::ShelfFile& file, const shelf::PuzzleInfo& info, const TLevelRecords* won,
                           const std::function<std::string(int)>& text, const TRecordsText& recordsText);
