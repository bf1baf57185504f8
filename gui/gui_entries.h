#pragma once
// What the GUI script parser produces before anything is built from it: tokens, and
// entries (KEY = value) and blocks (KEY { ... }) in script order.

#include <memory>
#include <string>
#include <vector>

struct TGuiTOken {
  int line = 0;     // 1-based line where the token ended
  std::string txt;  // trimmed token text
};

struct TGuiEntry {
  std::string name;  // upper-cased key
  std::string value;
  virtual ~TGuiEntry() = default;
};

using TGuiEntryList = std::vector<std::unique_ptr<TGuiEntry>>;

struct TGuiBlock : TGuiEntry {
  TGuiEntryList entrys;
  // Scripts can nest blocks arbitrarily deep; tearing them down must not recurse as deep.
  ~TGuiBlock() override;
};
