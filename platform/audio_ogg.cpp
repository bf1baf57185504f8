// Ogg Vorbis through libvorbisfile, from a file or from memory.

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/audio_decode.h"

namespace audio::decode {
namespace {

struct MemorySource {
  std::shared_ptr<const std::vector<unsigned char>> bytes;
  std::size_t pos = 0;
};

size_t memRead(void* out, size_t size, size_t count, void* source) {
  auto* m = static_cast<MemorySource*>(source);
  if (size == 0) return 0;
  std::size_t left = m->bytes->size() - m->pos;
  std::size_t n = std::min(count, left / size);
  std::memcpy(out, m->bytes->data() + m->pos, n * size);
  m->pos += n * size;
  return n;
}

int memSeek(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemorySource*>(source);
  long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (long long)m->pos : (long long)m->bytes->size();
  long long to = base + offset;
  if (to < 0 || to > (long long)m->bytes->size()) return -1;
  m->pos = std::size_t(to);
  return 0;
}

long memTell(void* source) { return long(static_cast<MemorySource*>(source)->pos); }

size_t fileRead(void* out, size_t size, size_t count, void* f) { return std::fread(out, size, count, static_cast<FILE*>(f)); }
int fileSeek(void* f, ogg_int64_t offset, int whence) { return fseeko(static_cast<FILE*>(f), off_t(offset), whence); }
int fileClose(void* f) { return std::fclose(static_cast<FILE*>(f)); }
long fileTell(void* f) { return long(ftello(static_cast<FILE*>(f))); }

class VorbisReader final : public OggReader {
 public:
  ~VorbisReader() override {
    if (open_) ov_clear(&vf_);
  }

  // Takes ownership of `source` (closed by vorbisfile for files, by us for memory).
  bool open(void* source, ov_callbacks callbacks) {
    if (ov_open_callbacks(source, &vf_, nullptr, 0, callbacks) != 0) return false;
    open_ = true;
    vorbis_info* info = ov_info(&vf_, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate < 1000) return false;
    format_ = {info->channels, int(info->rate)};
    link_ = -2;
    return true;
  }

  MemorySource memory;
  bool opened() const { return open_; }

  Format format() const override { return format_; }

  double seconds() const override {
    double t = ov_time_total(const_cast<OggVorbis_File*>(&vf_), -1);
    return t > 0 ? t : 0;
  }

  long read(std::int16_t* out, long frames) override {
    long done = 0;
    while (done < frames) {
      int link = 0;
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
      done += bytes / (2 * format_.channels);
    }
    return done;
  }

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

std::unique_ptr<OggReader> OggReader::openMemory(std::shared_ptr<const std::vector<unsigned char>> bytes) {
  auto reader = std::make_unique<VorbisReader>();
  reader->memory.bytes = std::move(bytes);
  ov_callbacks callbacks{memRead, memSeek, nullptr, memTell};
  if (!reader->open(&reader->memory, callbacks)) return nullptr;
  return reader;
}

}  // namespace audio::decode
