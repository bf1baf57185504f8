#pragma once
// Which screens exist and which ones are running, by the names input scripts and the
// trace use (the names of the program-wide screen objects: "mainMenu", "options", ...).

#include <string>
#include <vector>

class TEkran;

namespace screens {

// Start-up registers each screen object once, when it creates it; the name becomes the
// screen's `id`, which its loop hands to Visit.
void registerScreen(const std::string& name, TEkran* screen);
void clearRegistry();  // for tests
// The registered screen of that name, compared in any case; null when none.
TEkran* find(const std::string& name);
std::string canonicalName(const std::string& name);  // "" when not registered

// A screen's modal loop holds one of these while it runs: it marks the screen as the
// innermost running one and writes the `screen` trace event. Its start and its end both
// drop the keys and clicks pressed until then.
class Visit {
 public:
  Visit(const std::string& name, TEkran* screen);
  ~Visit();
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;
};

// Innermost running screen; "" and null when none runs.
std::string innermostName();
TEkran* innermost();

}  // namespace screens
