/*
 * Frees a block's nested blocks with one explicit stack of pending entries, so nesting depth never
 * becomes call depth.
 */
#include "gui/gui_entries.h"

TGuiBlock::~TGuiBlock() {
  TGuiEntryList pending = std::move(entrys);
  while (!pending.empty()) {
    std::unique_ptr<TGuiEntry> entry = std::move(pending.back());
    pending.pop_back();
    if (auto* block = dynamic_cast<TGuiBlock*>(entry.get())) {
      for (auto& child : block->entrys) pending.push_back(std::move(child));
      block->entrys.clear();
    }
  }
}
