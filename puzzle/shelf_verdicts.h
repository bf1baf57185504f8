#pragma once
// The shelf's files read and judged on a thread of their own, so that a large file never
// holds up the screen. What was found is kept under the file's path, size and time of
// change: a file changed since is read and judged again.

#include "puzzle/shelf_listing.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "puzzle/nonogram_solver.h"

namespace shelf {

// Reads the file: the puzzle and what the shelf shows of it (stage Read), or, for a file that
// is no puzzle or that the reader refuses, why (stage Judged).
PuzzleInfo readShelfFile(const ShelfFile& file, std::optional<nonogram::Puzzle>& puzzle);
// Judges a read puzzle: the judge's word, and why it cannot be played when it cannot.
void judgeShelfPuzzle(PuzzleInfo& info, const nonogram::Puzzle& puzzle, std::chrono::milliseconds limit);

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
    std::optional<nonogram::Puzzle> puzzle;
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
