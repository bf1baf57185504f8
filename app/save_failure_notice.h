#pragma once
// Every save goes through one writer (files::writeAtomic); when one fails, the player is told
// once a run, in a message box, that their progress is not being saved and why. Play goes on.

#include <string>

class SaveFailureNotice {
 public:
  // The text the player reads for a failed write of `path`, failing with `reason`.
  static std::string text(const std::string& path, const std::string& reason);
  // Shows the message for the first failure of the run; later ones are left unsaid.
  void saveFailed(const std::string& path, const std::string& reason);
  bool told() const { return told_; }

 private:
  bool told_ = false;
};

// Connects the writer's failures to the run's one notice.
void connectSaveFailureNotice();
