#pragma once
// Clock, random numbers, message boxes and links.

#include <cstdint>
#include <string>

namespace sys {

// The game's millisecond clock. Under a fixed step it advances exactly 1000/60 ms a frame.
int millisecs();
void delay(int ms);
void setFixedStep(bool on);
bool fixedStep();
void advanceFixedFrame();  // called once a frame by the display under a fixed step

void seedRnd(std::uint32_t seed);
int rnd(int a, int b);            // inclusive; a > b means b..a
float rndf(float a, float b);     // [a, b)

// A message box with the application title. Never blocks when a script runs or no
// display exists: the text goes to standard error and the trace instead.
void messageBox(const std::string& text);
// A non-serious notice: standard output and the trace, never a dialog that waits for the player.
void notify(const std::string& text);
void setAppTitle(const std::string& title);
const std::string& appTitle();
void setNonBlockingMessages(bool on);

// An http or https link with a host, made only of the characters a link holds unencoded,
// none of them one a shell would act on.
bool isWebLink(const std::string& url);
bool openUrl(const std::string& url);  // starts the browser without a shell; web links only

std::string executablePath();
// Hands the pages the heap has free back to the system; called between screens, where the
// pictures, levels and layers of the screen that ended have just been let go.
void giveBackFreedMemory();
std::string utf8Upper(const std::string& s);  // upper-cases ASCII and Latin-1 letters

}  // namespace sys
