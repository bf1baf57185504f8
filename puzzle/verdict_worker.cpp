/*
 * A judge runs on a thread started by the constructor. request overwrites waiting_ and wakes run,
 * which takes the picture, judges it with the mutex released and stores the verdict in finished_,
 * overwriting one not yet taken. idle_ is notified only when nothing waits, which is what
 * waitUntilIdle blocks on.
 */
#include "puzzle/verdict_worker.h"

namespace editor {

// thread_ is declared last, so run starts only after the other members exist.
VerdictWorker::VerdictWorker(Judge judge) : judge_(std::move(judge)), thread_([this] { run(); }) {}

VerdictWorker::~VerdictWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // A waiting picture is dropped, so the thread stops once the current judgement ends.
    waiting_.reset();
  }
  wake_.notify_one();
  thread_.join();
}

void VerdictWorker::request(const EditorPicture& picture) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = picture;
  }
  wake_.notify_one();
}

std::optional<EditorVerdict> VerdictWorker::take() {
  std::lock_guard lock(mutex_);
  std::optional<EditorVerdict> verdict = std::move(finished_);
  finished_.reset();
  return verdict;
}

bool VerdictWorker::busy() const {
  std::lock_guard lock(mutex_);
  return judging_ || waiting_.has_value();
}

void VerdictWorker::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !judging_ && !waiting_.has_value(); });
}

void VerdictWorker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
    if (stopping_) return;
    const EditorPicture picture = std::move(*waiting_);
    waiting_.reset();
    judging_ = true;
    lock.unlock();
    EditorVerdict verdict = judge_(picture);
    lock.lock();
    judging_ = false;
    finished_ = std::move(verdict);
    if (!waiting_) idle_.notify_all();
  }
}

}  // namespace editor
