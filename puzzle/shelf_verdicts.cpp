/*
 * Reads and judges shelf files on one worker thread. look queues a Job under the file's path. The
 * worker, guided by nextJob, first runs readShelfFile on Waiting jobs, which leaves a Judging
 * callback, then on a later pass runs that callback on Read jobs and marks them Judged. Each step
 * runs outside the mutex, and its result is stored only if the path's job still has the order it
 * had when taken. waitUntilDone and the destructor coordinate with the worker through working_,
 * stop_ and the two condition variables.
 */
#include "puzzle/shelf_verdicts.h"

#include <filesystem>

#include "puzzle/fill_file.h"
#include "puzzle/fill_level_setup.h"
#include "puzzle/nonogram_judge.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_file_level.h"

namespace shelf {

namespace {

// Maps the judge's verdict to the shelf's word and refusal text, with the same reasons
// loadPuzzleFileLevel gives but without naming a cell where solutions differ.
void judgeNonogram(PuzzleInfo& info, const nonogram::Puzzle& puzzle, std::chrono::milliseconds limit) {
  const nonogram::JudgeReport report = nonogram::judgePuzzle(puzzle, limit);
  info.word = nonogram::judgementWord(report.judgement);
  info.milliseconds = report.milliseconds;
  switch (report.judgement) {
    case nonogram::Judgement::LineSolvable:
    case nonogram::Judgement::NeedsSearch: info.refusal.clear(); break;
    case nonogram::Judgement::NotUnique: info.refusal = "the puzzle has more than one solution"; break;
    case nonogram::Judgement::Contradictory: info.refusal = "the clues of the puzzle admit no solution"; break;
    case nonogram::Judgement::Undecided:
      info.refusal = "the judge could not settle within " + std::to_string(limit.count() / 1000) +
                     " s whether the puzzle has one solution";
      break;
  }
}

// The same steps as opening the file for play takes, short of making the level's tiles.
void compileFill(PuzzleInfo& info, const fill::FillFile& file) {
  // Timed with the steady clock around both steps. When the layout check fails, the level is not
  // generated at all.
  const auto started = std::chrono::steady_clock::now();
  std::string why;
  if (!fill::chooseLayout(file.picture.rows, file.picture.cols, std::nullopt, why)) {
    info.refusal = "the picture is too large for the game screen: " + why;
  } else {
    const fill::GeneratedLevel generated = fill::generateLevel(file.picture, fill::generatorOptionsFor(file));
    if (!generated.ok) info.refusal = "the picture cannot be made a fair puzzle: " + generated.error;
  }
  // Any refusal from either step makes the word "refused".
  info.word = info.refusal.empty() ? "compiled ok" : "refused";
  info.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace

// refuse sets info to Judged and returns a copy with no judging, so nextJob never picks that file
// again.
PuzzleInfo readShelfFile(const ShelfFile& file, Judging& judging) {
  PuzzleInfo info;
  // Cleared first, so every early return leaves no callback.
  judging = nullptr;
  auto refuse = [&](std::string why) {
    info.stage = PuzzleInfo::Stage::Judged;
    info.word = "unreadable";
    info.refusal = std::move(why);
    return info;
  };
  const nonogram::PuzzleFileKind kind = nonogram::puzzleFileKind(file.name);
  if (kind == nonogram::PuzzleFileKind::None) return refuse("it is not a puzzle file (.non, .xml or .fill)");
  std::error_code error;
  // A file that is gone since listing is refused here rather than handed to a reader; a dangling
  // link still counts as present.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file.path, error))) return refuse("the file is no longer there");
  info.stage = PuzzleInfo::Stage::Read;
  if (kind == nonogram::PuzzleFileKind::Fill) {
    fill::FillFileRead read = fill::readFillFile(file.path);
    if (!read.file) return refuse(read.error.text());
    info.cols = read.file->picture.cols;
    info.rows = read.file->picture.rows;
    info.title = read.file->title;
    info.author = read.file->author;
    // The parsed Fill file is moved into the callback, so compiling later works on what was read
    // now, even if the file changes meanwhile.
    judging = [read = std::move(*read.file)](PuzzleInfo& judged, std::chrono::milliseconds) { compileFill(judged, read); };
    return info;
  }
  nonogram::PuzzleFileRead read = nonogram::readPuzzleFile(file.path);
  if (!read.file) return refuse(read.error.text());
  info.cols = read.file->puzzle.cols;
  info.rows = read.file->puzzle.rows;
  info.title = read.file->title;
  info.author = read.file->author;
  // Not worth the judge's time: the game would not play it.
  if (info.cols > kLargestPlayedSide || info.rows > kLargestPlayedSide) {
    // Marked Judged at once, so a nonogram that is too large is never queued for the judge.
    info.stage = PuzzleInfo::Stage::Judged;
    info.word = "too large";
    info.refusal = "the game plays grids of up to " + std::to_string(kLargestPlayedSide) + " x " +
                   std::to_string(kLargestPlayedSide);
    return info;
  }
  // The puzzle is moved into the callback; judging happens on a later worker pass with the
  // verdicts' limit.
  judging = [puzzle = std::move(read.file->puzzle)](PuzzleInfo& judged, std::chrono::milliseconds limit) {
    judgeNonogram(judged, puzzle, limit);
  };
  return info;
}

// worker_ is declared last, so every other member exists before the thread starts running work.
ShelfVerdicts::ShelfVerdicts(std::chrono::milliseconds judgeLimit) : limit_(judgeLimit), worker_([this] { work(); }) {}

// stop_ is set under the lock so the worker's wait predicate cannot miss it. A step already in
// progress finishes and stores its result before the worker sees stop_ and join returns.
ShelfVerdicts::~ShelfVerdicts() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

// A known path whose ShelfFile is identical returns its stored info. A new path, or one whose size
// or time differ, gets a fresh Waiting job with the next order, so a changed file starts again
// from reading. In that case the default info is what gets returned.
PuzzleInfo ShelfVerdicts::look(const ShelfFile& file) {
  std::lock_guard lock(mutex_);
  auto it = jobs_.find(file.path);
  if (it != jobs_.end() && it->second.file == file) return it->second.info;
  Job& job = jobs_[file.path];
  job = Job{file, PuzzleInfo{}, nullptr, asked_++};
  wake_.notify_all();
  return job.info;
}

void ShelfVerdicts::waitUntilDone() {
  std::unique_lock lock(mutex_);
  // Done means no step is in progress and no job is Waiting or Read; the worker notifies done_
  // after each step.
  done_.wait(lock, [this] { return !working_ && !nextJob(); });
}

// Picks the lowest order among Waiting jobs, and only when there are none the lowest among Read
// jobs. Judged jobs are never picked. With A Read at order 0 and B Waiting at order 1, B is read
// before A is judged.
ShelfVerdicts::Job* ShelfVerdicts::nextJob() {
  // Every waiting file is read before any is judged: titles and sizes show at once.
  Job* best = nullptr;
  for (const PuzzleInfo::Stage wanted : {PuzzleInfo::Stage::Waiting, PuzzleInfo::Stage::Read}) {
    for (auto& [path, job] : jobs_)
      if (job.info.stage == wanted && (!best || job.order < best->order)) best = &job;
    if (best) return best;
  }
  return nullptr;
}

void ShelfVerdicts::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    Job* job = nullptr;
    // The predicate assigns job while holding the lock, so the pointer is valid on waking; stop_
    // wins over pending work.
    wake_.wait(lock, [&] { return stop_ || (job = nextJob()) != nullptr; });
    if (stop_) return;
    // Worked on unlocked: the screen goes on asking meanwhile. A file asked for again while
    // it was worked on (it changed) has a new order and keeps its new state.
    const std::string path = job->file.path;
    // Copied because look may replace the map entry while the lock is released.
    const Job taken = *job;
    working_ = true;
    lock.unlock();
    Job result = taken;
    if (taken.info.stage == PuzzleInfo::Stage::Waiting) {
      result.info = readShelfFile(taken.file, result.judging);
    } else {
      // A Read job always has judging set, since readShelfFile returns stage Read only after
      // setting a callback.
      result.judging(result.info, limit_);
      result.info.stage = PuzzleInfo::Stage::Judged;
      result.judging = nullptr;
    }
    lock.lock();
    working_ = false;
    auto it = jobs_.find(path);
    // A job re-queued under the same path in the meantime has a newer order and keeps its Waiting
    // state, to be worked again.
    if (it != jobs_.end() && it->second.order == taken.order) it->second = std::move(result);
    done_.notify_all();
  }
}

}  // namespace shelf
