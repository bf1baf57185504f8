/*
 * Checks files::InstanceLock, which on construction tries to hold a lock file and reports HELD,
 * BUSY when another holder has it, or UNAVAILABLE when the file cannot be made. The tests cover
 * letting go on destruction, freeing when the holding process is killed, and a missing folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "platform/instance_lock.h"
#include "temp_folder.h"

namespace {

using State = files::InstanceLock::State;

TEST(InstanceLock, OneHolderAtATimeUntilItLetsGo) {
  TempFolder tmp;
  const std::string path = tmp.path("running.lock");
  // Held in an optional so the first holder can be destroyed partway through the test with reset.
  std::optional<files::InstanceLock> first(std::in_place, path);
  EXPECT_EQ(first->state(), State::HELD);
  {
    // A second lock on the same path, in the same process, is refused while the first is held.
    files::InstanceLock second(path);
    EXPECT_EQ(second.state(), State::BUSY);
  }
  EXPECT_EQ(first->state(), State::HELD) << "a refused holder takes nothing away";
  first.reset();
  files::InstanceLock third(path);
  EXPECT_EQ(third.state(), State::HELD);
}

// The lock goes with its process, however the process ends: a killed game never locks the
// player out.
TEST(InstanceLock, FreedWhenTheHoldingProcessIsKilled) {
  TempFolder tmp;
  const std::string path = tmp.path("running.lock");
  // The pipe makes the parent wait until the child has tried the lock, so the BUSY check below
  // cannot run before the child holds it.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    files::InstanceLock held(path);
    const char answer = held.state() == State::HELD ? 'y' : 'n';
    if (::write(ready[1], &answer, 1) != 1) _exit(1);
    // The child never returns into the test body; it sleeps until the parent kills it.
    for (;;) ::pause();
  }
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'y');
  EXPECT_EQ(files::InstanceLock(path).state(), State::BUSY);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // waitpid has reaped the killed child, so a fresh lock on the path must now be HELD.
  EXPECT_EQ(files::InstanceLock(path).state(), State::HELD);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(InstanceLock, NoFolderMeansNoLockRatherThanAnotherGame) {
  TempFolder tmp;
  // The lock file's folder does not exist, so the lock cannot be made at all.
  EXPECT_EQ(files::InstanceLock(tmp.path("missing/running.lock")).state(), State::UNAVAILABLE);
}

}  // namespace
