#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace files {

InstanceLock::InstanceLock(const std::string& path) {
  // Opened, never truncated or written: a second game must leave the folder as it found it.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // a read-only folder
  if (fd_ < 0) return;
  int status;
  do status = ::flock(fd_, LOCK_EX | LOCK_NB);
  while (status != 0 && errno == EINTR);
  if (status == 0) {
    state_ = State::HELD;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::BUSY : State::UNAVAILABLE;
  ::close(fd_);
  fd_ = -1;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace files
