// The Fill tile's string in a level file: "count showCount isResolved|number|color|putColor|crosses".
#include "puzzle/color.h"
#include "puzzle/tile.h"
#include "resources/truncate.h"
#include "resources/rcm_file.h"
#include "resources/split_text.h"

// Ids that read as 0, or that getColor does not resolve, are dropped, so the list can be shorter
// than `ids`.
std::vector<std::shared_ptr<TColor>> TTile::createXList(const std::vector<std::string>& ids) const {
  std::vector<std::shared_ptr<TColor>> list;
  for (const auto& id : ids) {
    const int n = truncToInt(rcmNumber(id));
    if (n == 0) continue;
    if (auto colour = getColor(n)) list.push_back(colour);
  }
  return list;
}

std::string TTile::getMyXListString() const {
  std::string s;
  // Single spaces between ids and none at the end, as putDataFromString splits them.
  for (size_t i = 0; i < xList.size(); ++i) s += (i ? " " : "") + xList[i]->getMyString();
  return s;
}

// s1 to s5 are the string's five '|' fields in order. An empty field, or a missing number in s1,
// leaves its member as it was.
void TTile::putDataFromString(const std::string& s1, const std::string& s2, const std::string& s3,
                              const std::string& s4, const std::string& s5) {
  const auto numbers = splitText(s1, " ", "", "");
  if (numbers.size() > 0) count = truncToInt(rcmNumber(numbers[0]));
  if (numbers.size() > 1) showCount = truncToInt(rcmNumber(numbers[1]));
  if (numbers.size() > 2) isResolved = truncToInt(rcmNumber(numbers[2]));
  if (!s2.empty()) number = colorFromIds(splitText(s2, " ", "", ""));
  if (!s3.empty()) color = colorFromIds(splitText(s3, " ", "", ""));
  if (!s4.empty()) putColor = colorFromIds(splitText(s4, " ", "", ""));
  if (!s5.empty()) xList = createXList(splitText(s5, " ", "", ""));
}

// A null colour writes an empty field, which putDataFromString reads back as "leave unchanged".
std::string TTile::getMyString() const {
  auto idOf = [](const std::shared_ptr<TColor>& colour) { return colour ? colour->getMyString() : std::string(); };
  return std::to_string(count) + " " + std::to_string(showCount) + " " + std::to_string(isResolved) + "|" +
         idOf(number) + "|" + idOf(color) + "|" + idOf(putColor) + "|" + getMyXListString();
}
