/*
 * Checks runFlow, which starts at a named entry of a table of named actions, runs that action and
 * looks up the name it returns, until END stops it and its output argument holds where it stopped.
 * FakeFlow builds tables whose actions log their own name into one shared list and return scripted
 * names. Each test compares that log and the final name. The tests cover duplicate names, an
 * unknown name (false, with a message on stderr), case sensitivity, the trace file and the first
 * entry of the real flowTable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/control.h"
#include "platform/trace.h"
#include "temp_folder.h"

namespace {

// A table whose actions record their names and return scripted results.
struct FakeFlow {
  // Every call of any action appends its own name here, so the vector is the dispatch order that
  // runFlow took.
  std::vector<std::string> ran;
  std::vector<FlowEntry> table;

  // Each call returns the next scripted result, and the last one repeats once it is the only one
  // left. For example {"NEW-GAME-PICROSS", "END"} gives NEW-GAME-PICROSS, then END, then END
  // again.
  void add(const std::string& name, std::vector<std::string> results) {
    // Held through a shared_ptr so every copy of the action that the table makes consumes the same
    // queue.
    auto remaining = std::make_shared<std::vector<std::string>>(std::move(results));
    // The action writes into this->ran, so the FakeFlow must stay where it is for as long as
    // runFlow calls the table.
    table.push_back({name, [this, name, remaining] {
                       ran.push_back(name);
                       // Needs at least one result, because front() of an empty vector is
                       // undefined.
                       std::string next = remaining->front();
                       // Keeping the last result lets an action that is called more often than
                       // scripted keep answering.
                       if (remaining->size() > 1) remaining->erase(remaining->begin());
                       return next;
                     }});
  }
};

// MAIN-MENU first returns NEW-GAME-PICROSS, and the chain runs through INTRO, MAIN-GAME and
// NEXT-LEVEL back to MAIN-MENU. Its second result, END, stops the flow after six calls.
TEST(Flow, DispatchesEachResultUntilEnd) {
  FakeFlow flow;
  flow.add("MAIN-MENU", {"NEW-GAME-PICROSS", "END"});
  flow.add("NEW-GAME-PICROSS", {"INTRO"});
  flow.add("INTRO", {"MAIN-GAME"});
  flow.add("MAIN-GAME", {"NEXT-LEVEL"});
  flow.add("NEXT-LEVEL", {"MAIN-MENU"});
  std::string where;
  EXPECT_TRUE(runFlow(flow.table, "MAIN-MENU", where));
  EXPECT_EQ(flow.ran, (std::vector<std::string>{"MAIN-MENU", "NEW-GAME-PICROSS", "INTRO", "MAIN-GAME", "NEXT-LEVEL",
                                                "MAIN-MENU"}));
  EXPECT_EQ(where, "END");
}

// Only the first OUTRO entry, which returns END, runs, so the log holds one name.
TEST(Flow, FirstMatchingNameInTableOrderWins) {
  FakeFlow flow;
  flow.add("OUTRO", {"END"});
  flow.add("OUTRO", {"MAIN-MENU"});
  std::string where;
  EXPECT_TRUE(runFlow(flow.table, "OUTRO", where));
  EXPECT_EQ(flow.ran, std::vector<std::string>{"OUTRO"});
}

// The unknown name ends the run with false after a single action, is left in where, and is written
// to stderr.
TEST(Flow, NameOutsideTheTableStopsInsteadOfLooping) {
  FakeFlow flow;
  flow.add("MAIN-MENU", {"NO-SUCH-SCREEN"});
  std::string where;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(runFlow(flow.table, "MAIN-MENU", where));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(flow.ran, std::vector<std::string>{"MAIN-MENU"});
  EXPECT_EQ(where, "NO-SUCH-SCREEN");
  EXPECT_NE(err.find("NO-SUCH-SCREEN"), std::string::npos);
}

// Lowercase "end" is not END, so runFlow treats it as unknown. The second call shows that END
// stops the flow even with an empty table.
TEST(Flow, NamesAreCaseSensitiveAndEndNeedsNoEntry) {
  FakeFlow flow;
  flow.add("MAIN-MENU", {"end"});
  std::string where;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(runFlow(flow.table, "MAIN-MENU", where));
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(runFlow({}, "END", where));
}

TEST(Flow, TracesEveryDispatchedName) {
  TempFolder folder;
  ASSERT_TRUE(trace::open(folder.path("trace.jsonl")));
  FakeFlow flow;
  flow.add("MAIN-MENU", {"MORE-GAMES"});
  flow.add("MORE-GAMES", {"END"});
  std::string where;
  runFlow(flow.table, "MAIN-MENU", where);
  trace::close();
  const std::string text = folder.read("trace.jsonl");
  const std::string expected[] = {"\"event\":\"flow\",\"where\":\"MAIN-MENU\"}",
                                  "\"event\":\"flow\",\"where\":\"MORE-GAMES\"}",
                                  "\"event\":\"flow\",\"where\":\"END\"}"};
  std::size_t at = 0;
  for (const std::string& line : expected) {
    // Each search starts at the previous match, so the three events must appear in this order.
    at = text.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << " in\n" << text;
  }
}

// The real table must open with MAIN-MENU.
TEST(Flow, TheGameTableStartsWithTheMainMenu) {
  const std::vector<FlowEntry> table = flowTable();
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table.front().name, "MAIN-MENU");
}

}  // namespace
