#include <gtest/gtest.h>

#include "app/save_failure_notice.h"
#include "platform/trace.h"
#include "temp_folder.h"

namespace {

// However many saves fail in a run (each visit of a screen saves again), the player reads the
// message once: the first failure's file and reason.
TEST(SaveFailureNotice, TellsThePlayerOnceARunWithTheReason) {
  TempFolder tmp;
  ASSERT_TRUE(trace::open(tmp.path("trace.jsonl")));
  SaveFailureNotice notice;
  testing::internal::CaptureStderr();
  notice.saveFailed("/home/p/Nonaria/Data/settings.dat", "No space left on device");
  notice.saveFailed("/home/p/Nonaria/Profiles/profiles.dat", "Read-only file system");
  const std::string shown = testing::internal::GetCapturedStderr();
  trace::close();
  EXPECT_TRUE(notice.told());
  const std::string traced = tmp.read("trace.jsonl");
  EXPECT_EQ(traced.find("\"event\":\"message\""), traced.rfind("\"event\":\"message\"")) << traced;
  EXPECT_NE(traced.find("not being saved"), std::string::npos) << traced;
  EXPECT_NE(traced.find("settings.dat\\ncannot be written: No space left on device."), std::string::npos) << traced;
  EXPECT_EQ(traced.find("Read-only"), std::string::npos) << traced;
  EXPECT_NE(shown.find("not being saved"), std::string::npos) << shown;
}

}  // namespace
