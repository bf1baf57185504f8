#pragma once
// The quest's level catalogue, read once for all the screen benchmarks that show stages
// (after openBenchWindow, whose data root it reads).
#include "quest/level_manager.h"
#include "quest/quest_context.h"

inline TLevelManager& benchCatalogue() {
  static TLevelManager catalogue;
  static bool read = (catalogue.setup(), true);
  (void)read;
  return catalogue;
}

inline const TQuestContext* benchQuestContext() {
  static TQuestContext context;
  context.catalogue = &benchCatalogue();
  return &context;
}
