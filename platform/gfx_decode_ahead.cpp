// Pictures decoded ahead on a thread of their own: the screen that first draws them finds
// their pixels ready instead of decoding them in its first frame.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/gfx_internal.h"

namespace gfx::detail {

namespace {
struct Decoded {
  std::shared_ptr<const std::vector<unsigned char>> bytes;
  bool started = false, done = false, ok = false;
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgba;
};

struct AheadState {
  std::mutex mutex;
  std::condition_variable finished;
  std::map<const std::vector<unsigned char>*, Decoded> pictures;
  std::deque<const std::vector<unsigned char>*> queue;
  bool workerRunning = false;
};

// Never destroyed: a worker may still be decoding while the program ends.
AheadState& state() {
  static AheadState* all = new AheadState;
  return *all;
}

void decodeQueued() {
  AheadState& s = state();
  std::unique_lock lock(s.mutex);
  while (!s.queue.empty()) {
    const auto key = s.queue.front();
    s.queue.pop_front();
    auto found = s.pictures.find(key);
    if (found == s.pictures.end()) continue;  // taken back before its turn
    found->second.started = true;
    const auto bytes = found->second.bytes;
    lock.unlock();
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgba;
    const bool ok = decodeImage(*bytes, width, height, rgba);
    lock.lock();
    found = s.pictures.find(key);
    if (found != s.pictures.end()) {
      found->second = {bytes, true, true, ok, width, height, std::move(rgba)};
      s.finished.notify_all();
    }
  }
  s.workerRunning = false;
}
}  // namespace

std::shared_ptr<const std::vector<unsigned char>> ImageImpl::bytesToDecode() const {
  if (atlasBytes_) return texture_ && atlasGeneration_ == atlasGeneration() ? nullptr : atlasBytes_;
  if (!texture_ || !texture_->encoded || texture_->id || !texture_->pixels.empty()) return nullptr;
  return texture_->encoded;
}

bool decodePicture(const std::shared_ptr<const std::vector<unsigned char>>& bytes, int& width, int& height,
                   std::vector<std::uint32_t>& rgba) {
  AheadState& s = state();
  {
    std::unique_lock lock(s.mutex);
    auto found = s.pictures.find(bytes.get());
    if (found != s.pictures.end() && (found->second.started || found->second.done)) {
      s.finished.wait(lock, [&] { return found->second.done; });
      Decoded decoded = std::move(found->second);
      s.pictures.erase(found);
      if (decoded.ok) {
        width = decoded.width, height = decoded.height;
        rgba = std::move(decoded.rgba);
        return true;
      }
    } else if (found != s.pictures.end()) {
      s.pictures.erase(found);  // still waiting its turn: decoded here at once
    }
  }
  return decodeImage(*bytes, width, height, rgba);
}

void forgetDecodedAhead() {
  AheadState& s = state();
  std::unique_lock lock(s.mutex);
  // What is being decoded right now finishes into an entry that is no longer there.
  s.pictures.clear();
  s.queue.clear();
}

}  // namespace gfx::detail

namespace gfx {

void decodeAhead(const std::vector<ImagePtr>& pictures) {
  auto& s = detail::state();
  std::unique_lock lock(s.mutex);
  for (const ImagePtr& picture : pictures) {
    if (!picture) continue;
    auto bytes = static_cast<const detail::ImageImpl&>(*picture).bytesToDecode();
    if (!bytes || s.pictures.count(bytes.get())) continue;
    s.pictures[bytes.get()].bytes = bytes;
    s.queue.push_back(bytes.get());
  }
  if (s.queue.empty() || s.workerRunning) return;
  s.workerRunning = true;
  std::thread(detail::decodeQueued).detach();
}

}  // namespace gfx
