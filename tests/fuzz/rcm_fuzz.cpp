// libFuzzer target: the key/value reader (whole, or keeping what precedes the damage), its
// getters, setters and writer on any bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/text_codec.h"
#include "resources/rcm_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TRCMFile file;
  // The steps of Load, without the file system.
  file._txt = codec::decodeText(std::vector<unsigned char>(data, data + size));
  // A damaged text is read as the save files read it: what comes before the damage.
  bool cutShort = false;
  if (!file._txt.empty())
    file._grupa = file.checkTxt() ? file.readAll(file._txt, "MAINGROUP") : file.readAll(file._txt, "MAINGROUP", &cutShort);
  file.getString("settings::fullScreen", 0);
  file.getFloat("profile::data::row", 2, 0);
  file.setFloat("profile::data::row", 3.5f, 4);
  file.setString("SETTINGS::name", "x", 1);
  std::string written;
  for (const auto& group : file._grupa->_listaGrup) written += group->save("");
  codec::encodeText(written);
  return 0;
}
