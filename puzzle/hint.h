#pragma once
// A hint slot of the side panel. The level creates the slots and charges them; using a
// slot, drawing it and the flying hints are added by the game screen's hint code.

class THint {
 public:
  int t = 0;          // 0 = available, 1 = used (charging)
  float a = 0;        // alpha of the flash when used or given back
  float x = 0, y = 0; // centre of the slot's icon
  float myLoad = 0;   // charge shown, 0 .. 1
  float dMyLoad = 0;  // charge reached, in steps of 0.25

  bool loaded() const { return t == 0; }
  void loadMeUp();
};
