#pragma once
// Where something sent flying is headed: told once, when it gets there. A flight without a
// goal delivers nothing.

class TFlightGoal {
 public:
  virtual ~TFlightGoal() = default;
  virtual void reached() = 0;
};
