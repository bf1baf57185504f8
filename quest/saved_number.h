#pragma once
// Counts read from stage and profile files, which players can edit.

#include "resources/truncate.h"

// At least 0 and at most `limit`, so that a damaged file cannot make a reader loop for ever.
inline int savedCount(double value, int limit) {
  const int count = truncToInt(value);
  return count < 0 ? 0 : count > limit ? limit : count;
}

// Far above what the content holds (10 stages of at most 25 levels a mode).
constexpr int kMaxCatalogueStages = 100;
constexpr int kMaxCatalogueLevels = 200;
