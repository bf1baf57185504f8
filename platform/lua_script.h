#pragma once
// Lua 5.1 scripts that GUI scripts may declare. A script is data a player can edit, so it
// runs in a state of its own that can reach neither the program nor the machine: no os, io,
// package/require, file loading, bytecode, debug or coroutines; each call has an instruction
// budget and a wall-clock limit, the state a memory cap, and the library functions refuse work
// they could not finish quickly (every C function's work is bounded by its input, since the
// budget is only looked at between calls), so a runaway script is stopped instead of hanging
// the game.

#include <cstddef>
#include <memory>
#include <string>

namespace lua {

struct Limits {
  long instructionsPerCall = 20'000'000;
  std::size_t memoryBytes = 32u << 20;
  // Checked along with the instruction count, so it also catches time spent in C functions.
  double secondsPerCall = 2.0;
};

class ScriptObject {
 public:
  // Runs `source` to make a class (the table the chunk returns, else the functions it defines
  // globally) and an instance of it. Null, with `error` set, when the source cannot run.
  static std::unique_ptr<ScriptObject> create(const std::string& source, const std::string& chunkName,
                                              std::string& error, const Limits& limits = {});
  ~ScriptObject();
  ScriptObject(const ScriptObject&) = delete;
  ScriptObject& operator=(const ScriptObject&) = delete;

  // Calls the instance's function `name` with the instance as its argument. A missing function
  // does nothing; false, with `error` set, when the call fails or runs over its budget.
  bool call(const std::string& name, std::string& error);

  struct State;  // defined where Lua is included

 private:
  explicit ScriptObject(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace lua
