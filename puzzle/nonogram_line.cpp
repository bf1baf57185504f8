#include "puzzle/nonogram_line.h"

#include <algorithm>
#include <cstring>

namespace nonogram {

// Placement of every run is explored from both ends:
//   left(i, j)  the first i cells can hold exactly runs 0..j-1,
//   right(i, j) cells i..n-1 can hold exactly runs j..k-1,
// where a run placed before the end of the line takes the cell after it as its gap.
// A state is only looked at where the runs on each side of it have room (need_, remain_):
// everything else is false anyway, and skipping it makes a nearly known line cheap.
bool LineSolver::solve(const int* runs, int k, Cell* line, int n) {
  n_ = n;
  k_ = k;
  const std::size_t table = static_cast<std::size_t>(n + 1) * (k + 1);
  if (left_.size() < table) {
    left_.resize(table);
    right_.resize(table);
  }
  std::memset(left_.data(), 0, table);
  std::memset(right_.data(), 0, table);
  emptyBefore_.assign(n + 1, 0);
  for (int i = 0; i < n; ++i) emptyBefore_[i + 1] = emptyBefore_[i] + (line[i] == Cell::Empty ? 1 : 0);
  need_.assign(k + 1, 0);
  remain_.assign(k + 1, 0);
  for (int j = 1; j <= k; ++j) need_[j] = std::min(need_[j - 1] + runs[j - 1] + 1, n);  // no gap after the end
  for (int j = k - 1; j >= 0; --j) remain_[j] = remain_[j + 1] + runs[j] + (j + 1 < k ? 1 : 0);
  if (remain_[0] > n) return false;

  // Run j can start at s: it fits, covers no known empty cell, and no filled cell follows it.
  auto fits = [&](int s, int j) {
    const int e = s + runs[j];
    if (e > n || emptyBefore_[e] != emptyBefore_[s]) return false;
    return e == n || line[e] != Cell::Filled;
  };
  auto after = [&](int s, int j) { return std::min(s + runs[j] + 1, n); };
  // The runs j that can all sit before cell i (need) and leave room for the rest (remain):
  // lowest_[i] .. highest_[i], both growing with i.
  lowest_.assign(n + 1, 0);
  highest_.assign(n + 1, 0);
  for (int i = 0, lo = 0, hi = 0; i <= n; ++i) {
    while (lo < k && remain_[lo] > n - i) ++lo;
    while (hi < k && need_[hi + 1] <= i) ++hi;
    lowest_[i] = lo;
    highest_[i] = hi;
  }
  auto lowest = [&](int i) { return lowest_[i]; };
  auto highest = [&](int i) { return highest_[i]; };

  left(0, 0) = 1;
  for (int i = 0; i < n; ++i) {
    const int hi = highest(i);
    for (int j = lowest(i); j <= hi; ++j) {
      if (!left(i, j)) continue;
      if (line[i] != Cell::Filled) left(i + 1, j) = 1;
      if (j < k && fits(i, j)) left(after(i, j), j + 1) = 1;
    }
  }
  if (!left(n, k)) return false;

  right(n, k) = 1;
  for (int i = n - 1; i >= 0; --i) {
    const int hi = highest(i);
    for (int j = lowest(i); j <= hi; ++j) {
      bool ok = line[i] != Cell::Filled && right(i + 1, j);
      if (!ok && j < k && fits(i, j)) ok = right(after(i, j), j + 1);
      right(i, j) = ok;
    }
  }

  canEmpty_.assign(n, 0);
  fillCover_.assign(n + 1, 0);  // difference array of the cells some run can cover
  for (int i = 0; i < n; ++i) {
    const int hi = highest(i);
    for (int j = lowest(i); j <= hi; ++j) {
      if (!left(i, j)) continue;
      if (line[i] != Cell::Filled && right(i + 1, j)) canEmpty_[i] = 1;
      if (j < k && fits(i, j) && right(after(i, j), j + 1)) {
        ++fillCover_[i];
        --fillCover_[i + runs[j]];
        if (i + runs[j] < n) canEmpty_[i + runs[j]] = 1;
      }
    }
  }
  int cover = 0;
  for (int i = 0; i < n; ++i) {
    cover += fillCover_[i];
    const bool canFill = cover > 0;
    if (canFill && !canEmpty_[i]) line[i] = Cell::Filled;
    else if (!canFill && canEmpty_[i]) line[i] = Cell::Empty;
    else if (!canFill && !canEmpty_[i]) return false;
  }
  return true;
}

}  // namespace nonogram
