#pragma once
// The shelf's files read and judged on a thread of their own, so that a large file never
// holds up the screen. What was found is kept under the file's path, size and time of
// change: a file changed since is read and judged again.

#include "puzzle/shelf_listing.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace shelf {

// What is left to do once a file is read: judge the nonogram, or make the Fill level.
using Judging = std::function<void(PuzzleInfo& info, std::chrono::milliseconds limit)>;

// Reads the file: what the shelf shows of it (stage Read) and how to judge it, or, for a file
// that is no puzzle or that its reader refuses, why (stage Judged, no judging).
PuzzleInfo readShelfFile(const ShelfFile& file, Judging& judging);

class ShelfVerdicts {
 public:
  explicit ShelfVerdicts(std::chrono::milliseconds judgeLimit);
  // Waits for the file being worked on; the others are dropped.
  ~ShelfVerdicts();
  ShelfVerdicts(const ShelfVerdicts&) = delete;
  ShelfVerdicts& operator=(const ShelfVerdicts&) = delete;

  // What is known of the file so far; a file not seen before (or changed) is queued.
  PuzzleInfo look(const ShelfFile& file);
  // Blocks until every queued file is judged (for tests and the command line).
  void waitUntilDone();

 private:
  struct Job {
    ShelfFile file;
    PuzzleInfo info;
    Judging judging;
    long long order = 0;  // files are read, then judged, in the order they were asked for
  };
  void work();
  Job* nextJob();

  std::chrono::milliseconds limit_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::map<std::string, Job> jobs_;  // by path
  long long asked_ = 0;
  bool working_ = false, stop_ = false;
  std::thread worker_;
};

}  // namespace shelf
