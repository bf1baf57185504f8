#include "puzzle/color.h"

#include "puzzle/truncate.h"
#include "resources/rcm_file.h"

std::vector<std::shared_ptr<TColor>> colorList;

std::shared_ptr<TColor> getColor(int id) {
  for (const auto& c : colorList)
    if (c->id == id) return c;
  return nullptr;
}

std::shared_ptr<TColor> colorFromIds(const std::vector<std::string>& parts) {
  if (parts.empty()) return nullptr;
  return getColor(truncToInt(rcmNumber(parts[0])));
}
