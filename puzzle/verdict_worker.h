#pragma once
// Judges the editor's pictures on a thread of its own, so that drawing never waits for the
// judge. Only the newest picture asked for is judged; one asked for while the judge works
// waits for it, and any older one waiting is dropped.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "puzzle/editor_verdict.h"

namespace editor {

class VerdictWorker {
 public:
  using Judge = std::function<EditorVerdict(const EditorPicture&)>;
  explicit VerdictWorker(Judge judge = [](const EditorPicture& picture) { return judgePicture(picture); });
  ~VerdictWorker();  // waits for the verdict in the making
  VerdictWorker(const VerdictWorker&) = delete;
  VerdictWorker& operator=(const VerdictWorker&) = delete;

  void request(const EditorPicture& picture);
  // The verdict finished since the last call, if any.
  std::optional<EditorVerdict> take();
  // A picture waits or is being judged.
  bool busy() const;
  // Blocks until nothing waits or is being judged.
  void waitUntilIdle();

 private:
  void run();

  Judge judge_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<EditorPicture> waiting_;
  std::optional<EditorVerdict> finished_;
  bool judging_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace editor
