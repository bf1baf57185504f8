#pragma once
// Limits of the counts read from stage and profile files, which players can edit.

#include "resources/truncate.h"

// Far above what the content holds (10 stages of at most 25 levels a mode).
constexpr int kMaxCatalogueStages = 100;
constexpr int kMaxCatalogueLevels = 200;
