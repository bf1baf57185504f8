/*
 * Builds the failed-save message and shows it only for the first failure. The file writer's
 * listener reports failures to a single static notice.
 */
#include "app/save_failure_notice.h"

#include "platform/files.h"
#include "platform/system.h"

std::string SaveFailureNotice::text(const std::string& path, const std::string& reason) {
  // Short lines: a message box does not wrap them.
  return "Your progress is not being saved.\n\n" + path + "\ncannot be written: " + reason +
         ".\n\nYou can go on playing, but what you do may be lost when the game ends.";
}

void SaveFailureNotice::saveFailed(const std::string& path, const std::string& reason) {
  if (told_) return;
  // Set before the box is shown, so a failure reported while it is open is not shown again.
  told_ = true;
  sys::messageBox(text(path, reason));
}

void connectSaveFailureNotice() {
  static SaveFailureNotice notice;
  files::setSaveFailureListener(
      [](const std::string& path, const std::string& reason) { notice.saveFailed(path, reason); });
}
