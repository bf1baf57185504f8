// Ogg Vorbis files through libvorbisfile.

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/audio_decode.h"

namespace audio::decode {
namespace {

// Adapters from vorbisfile's callback signatures to stdio, working on the FILE* passed in as the
// data source.
size_t fileRead(void* out, size_t size, size_t count, void* f) { return std::fread(out, size, count, static_cast<FILE*>(f)); }
int fileSeek(void* f, ogg_int64_t offset, int whence) { return fseeko(static_cast<FILE*>(f), off_t(offset), whence); }
int fileClose(void* f) { return std::fclose(static_cast<FILE*>(f)); }
long fileTell(void* f) { return long(ftello(static_cast<FILE*>(f))); }

class VorbisReader final : public OggReader {
 public:
  ~VorbisReader() override {
    if (open_) ov_clear(&vf_);
  }

  // On success vorbisfile owns `source` and closes it.
  bool open(void* source, ov_callbacks callbacks) {
    if (ov_open_callbacks(source, &vf_, nullptr, 0, callbacks) != 0) return false;
    // Set before the format check, so a rejected layout still gets ov_clear, which closes the
    // file, and openFile does not close it a second time.
    open_ = true;
    vorbis_info* info = ov_info(&vf_, -1);
    // Only mono or stereo at 1000 Hz or more is accepted.
    if (!info || info->channels < 1 || info->channels > 2 || info->rate < 1000) return false;
    format_ = {info->channels, int(info->rate)};
    // -2 marks that no piece has been read yet, so the first link is taken as it comes.
    link_ = -2;
    return true;
  }

  bool opened() const { return open_; }

  Format format() const override { return format_; }

  // A negative result from ov_time_total, for a length that cannot be told, counts as 0 s.
  double seconds() const override {
    double t = ov_time_total(const_cast<OggVorbis_File*>(&vf_), -1);
    return t > 0 ? t : 0;
  }

  long read(std::int16_t* out, long frames) override {
    long done = 0;
    while (done < frames) {
      int link = 0;
      // Asks for signed 16-bit little-endian samples (0, 2, 1) into the space still free; the
      // result is a byte count.
      long bytes = ov_read(&vf_, reinterpret_cast<char*>(out + done * format_.channels),
                           int((frames - done) * format_.channels * 2), 0, 2, 1, &link);
      if (bytes == OV_HOLE) continue;  // a gap in the data: go on with what follows
      if (bytes <= 0) break;
      if (link != link_ && link_ != -2) {
        // A chained stream whose next part has another layout would come out garbled.
        vorbis_info* info = ov_info(&vf_, link);
        if (!info || info->channels != format_.channels || info->rate != format_.rate) break;
      }
      link_ = link;
      // Converts bytes to frames; for example, 4096 bytes of 16-bit stereo are 1024 frames.
      done += bytes / (2 * format_.channels);
    }
    return done;
  }

  // Seeks back to the first sample, which is how a looping stream starts over.
  bool rewind() override { return ov_pcm_seek(&vf_, 0) == 0; }

 private:
  OggVorbis_File vf_{};
  bool open_ = false;
  Format format_;
  int link_ = -2;
};

}  // namespace

std::unique_ptr<OggReader> OggReader::openFile(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  auto reader = std::make_unique<VorbisReader>();
  ov_callbacks callbacks{fileRead, fileSeek, fileClose, fileTell};
  if (!reader->open(f, callbacks)) {
    if (!reader->opened()) std::fclose(f);  // a failed open leaves the file to us
    return nullptr;
  }
  return reader;
}

}  // namespace audio::decode
