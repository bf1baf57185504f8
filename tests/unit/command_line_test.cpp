/*
 * Tests parseCommandLine, which fills a CommandLine from a list of arguments and returns false
 * with a non-empty error when it refuses them. The first test checks that each option lands in its
 * field, along with the defaults and implications that follow. The second lists argument sets that
 * must each be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_line.h"

namespace {

TEST(CommandLine, AcceptsEveryOption) {
  CommandLine options;
  std::string error;
  // 4294967295 is the largest seed accepted; the refused list below shows 4294967296 failing, so a
  // seed must fit in 32 unsigned bits.
  ASSERT_TRUE(parseCommandLine({"--data-root", "d", "--windowed", "--trace", "t.jsonl", "--seed", "4294967295",
                                "--window-size", "1280x720", "--script", "s.txt"},
                               options, error))
      << error;
  EXPECT_EQ(options.dataRoot, "d");
  // --windowed is what turns fullScreen off here.
  EXPECT_EQ(options.fullScreen, false);
  EXPECT_EQ(options.trace, "t.jsonl");
  EXPECT_EQ(options.seed, 4294967295u);
  EXPECT_EQ(options.windowWidth, 1280);
  EXPECT_EQ(options.windowHeight, 720);
  EXPECT_EQ(options.script, "s.txt");
  EXPECT_TRUE(options.fixedStep);  // a script implies the fixed step

  CommandLine judging;
  ASSERT_TRUE(parseCommandLine({"--data-root", "d", "--judge", "p.non"}, judging, error)) << error;
  EXPECT_EQ(judging.judgeFile, "p.non");

  CommandLine editing;
  ASSERT_TRUE(parseCommandLine({"--editor", "--script", "s.txt"}, editing, error)) << error;
  EXPECT_TRUE(editing.editor);
  // Checked on the judging set, which never named --editor, so editor defaults to false.
  EXPECT_FALSE(judging.editor);

  CommandLine opening;
  // An argument that is not an option is taken as the puzzle to open.
  ASSERT_TRUE(parseCommandLine({"--windowed", "puzzles/heart.non"}, opening, error)) << error;
  EXPECT_EQ(opening.puzzleFile, "puzzles/heart.non");

  CommandLine last;
  // With both --windowed and --fullscreen the later one wins, and --fixed-step sets fixedStep even
  // without a script.
  ASSERT_TRUE(parseCommandLine({"--windowed", "--fullscreen", "--fixed-step"}, last, error));
  EXPECT_EQ(last.fullScreen, true);
  EXPECT_TRUE(last.fixedStep);
  EXPECT_TRUE(last.script.empty());

  CommandLine idle;
  ASSERT_TRUE(parseCommandLine({"--level", "l.lvl", "--bench-idle", "300"}, idle, error)) << error;
  EXPECT_EQ(idle.benchIdleFrames, 300);
}

TEST(CommandLine, RejectsUnknownOptionsAndMissingOrBadValues) {
  // Refusals cover unknown options, a second bare file, options missing their value, seeds that
  // are negative, not all digits or past 32 bits, window sizes without an x or with a zero side,
  // and modes that cannot be combined.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"-x"},                 {"a.non", "b.non"},          {"--script"},
      {"--trace"},          {"--data-root"},        {"--seed"},             {"--seed", "-1"},
      {"--seed", "12ab"},   {"--seed", "4294967296"}, {"--window-size", "1280"}, {"--window-size", "0x720"},
      {"--window-size", "x"}, {"--windowed", "--seed"}, {"--judge"}, {"--judge", "a.non", "--level", "b.non"},
      {"--script", "s", "--judge", "a.non"}, {"--editor", "--level", "a.non"}, {"--judge", "a.non", "--editor"},
      {"a.non", "--level", "b.lvl"}, {"--judge", "a.non", "b.non"}, {"--editor", "a.non"},
      // The idle count is of real-time frames, which a script or a fixed step would not give.
      {"--bench-idle"}, {"--bench-idle", "0"}, {"--bench-idle", "300", "--script", "s"},
      {"--bench-idle", "300", "--fixed-step"}, {"--bench-idle", "300", "--bench-startup"},
  };
  for (const auto& args : bad) {
    // Several cases end in the same argument (such as a.non), so the trace narrows a failure down
    // but does not always name one case.
    SCOPED_TRACE(args.back());
    CommandLine options;
    std::string error;
    EXPECT_FALSE(parseCommandLine(args, options, error));
    // Every refusal must also say why.
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
