/*
 * Prepares the editor screen before each visit with the player's Puzzles folder, a default author
 * and where Back leads. After a visit from the shelf, the puzzle saved last gets the shelf's
 * focus.
 */
#include "app/editor_link.h"

#include <cstdlib>

#include "core/globals.h"
#include "menus/editor_screen.h"
#include "menus/shelf_screen.h"
#include "quest/profile_manager.h"

std::string puzzlesFolder() { return dataFolder + "/Puzzles"; }

namespace {
// The current player's name, else the system's name for the user.
std::string authorName() {
  if (profileManager && profileManager->profile && !profileManager->profile->name.empty())
    return profileManager->profile->name;
  const char* user = std::getenv("USER");
  return user && *user ? user : "anonymous";
}
}  // namespace

void prepareEditor(const std::string& backTo) {
  editorScreen->puzzleFolder = puzzlesFolder();
  editorScreen->defaultAuthor = authorName();
  editorScreen->backTo = backTo;
}

std::string runEditorFromShelf() {
  prepareEditor("SHELF");
  const std::string next = editorScreen->mainLoop();
  const std::string& saved = editorScreen->savedPath();
  // Keeps only the name after the last slash, so "x/y/cat" gives "cat". With no slash, npos plus
  // one wraps to 0 and the whole path stays.
  if (shelfScreen && !saved.empty()) shelfScreen->focusName = saved.substr(saved.rfind('/') + 1);
  return next;
}
