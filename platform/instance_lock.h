#pragma once
// One game at a time per data folder: an exclusive lock on a file in it, taken without
// waiting. The system lets go of it when the holder's process ends, however it ends.

#include <string>

namespace files {

class InstanceLock {
 public:
  enum class State {
    HELD,         // ours until this object goes
    BUSY,         // another holder has it (another game is running)
    UNAVAILABLE,  // the file cannot be opened or locked (no folder, a read-only one)
  };

  explicit InstanceLock(const std::string& path);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::UNAVAILABLE;
};

}  // namespace files
