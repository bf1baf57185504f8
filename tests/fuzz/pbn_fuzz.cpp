// libFuzzer target: any bytes as an XML puzzle file through the XML parser and the reader,
// and the judge on what it reads when the grid is small.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "puzzle_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzcheck::check(nonogram::readPbnXml(std::string_view(reinterpret_cast<const char*>(data), size)));
  return 0;
}
