/*
 * Loads GUI scripts that name a Lua script and checks what the script prints and that the GUI
 * objects still load. The fixture writes both files into a per-process temporary directory made in
 * SetUp and removed in TearDown. load captures stdout around loadGui so start output and error
 * reports can be compared exactly. The tests expect start to run at load and update to run only
 * after setLuaUpdate(1). They also expect a script error to print with an "ERROR: Lua: " prefix
 * and end the script, and a missing file to be reported without stopping parsing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gui/gui.h"
#include "platform/lua_script.h"
#include "platform/system.h"

namespace {

class GuiLua : public testing::Test {
 protected:
  // The process id keeps the directories of test processes running at once apart.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("nonaria-gui-lua-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string write(const std::string& name, const std::string& text) {
    // The temporary stream is flushed and closed at the end of the statement, before the path is
    // returned.
    std::ofstream((dir / name).string(), std::ios::binary) << text;
    return (dir / name).string();
  }

  // Loads a GUI that declares `lua` and a button after it; returns the standard output.
  std::string load(const std::string& lua, std::shared_ptr<TGui>& gui) {
    std::string script = write("s.lua", lua);
    // The path is quoted because the tokenizer splits on blanks and ';', and a quoted path stays
    // one token.
    std::string guiPath = write("t.gui", "LUASCRIPT \"" + script + "\"\nOBJECT ok { POSITION = \"1 1\" }\n");
    testing::internal::CaptureStdout();
    gui = loadGui(guiPath);
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(GuiLua, StartAndUpdateRun) {
  std::shared_ptr<TGui> gui;
  std::string out = load("function start() print('started') end\n"
                         "local n = 0\nfunction update() n = n + 1 print('update ' .. n) end\n",
                         gui);
  // Only start's output appears at load; update has not run yet.
  EXPECT_EQ(out, "started\n");
  ASSERT_TRUE(gui->luaObject);
  // The script names the object ok; the lookup by "OK" relies on names being matched without
  // regard to case.
  ASSERT_TRUE(gui->GetObject("OK"));
  testing::internal::CaptureStdout();
  gui->update();  // "update" runs only after setLuaUpdate(1)
  gui->setLuaUpdate(1);
  gui->update();
  gui->update();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "update 1\nupdate 2\n");
}

TEST_F(GuiLua, ScriptErrorsAreReportedAndTheGuiGoesOn) {
  std::shared_ptr<TGui> gui;
  // The script calls into the os library. The test expects an error naming 'os' and no echo
  // output, and the GUI loads with no script object.
  std::string out = load("function start() os.execute('echo pwned') end", gui);
  EXPECT_EQ(out.rfind("ERROR: Lua: ", 0), 0u) << out;
  EXPECT_NE(out.find("'os'"), std::string::npos) << out;
  EXPECT_EQ(out.find("pwned"), std::string::npos);
  EXPECT_FALSE(gui->luaObject);
  EXPECT_TRUE(gui->GetObject("ok"));  // parsing went on after the script

  // Reassigning gui drops the first GUI. This script defines no start, so loading prints nothing.
  out = load("function update() error('boom') end", gui);
  EXPECT_EQ(out, "");
  gui->setLuaUpdate(1);
  testing::internal::CaptureStdout();
  gui->update();
  gui->update();  // the script is gone after its first error
  out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "ERROR: Lua: " + (dir / "s.lua").string() + ":1: boom\n");
}

// One-liners that crashed the game or held its start-up for seconds: each is refused at once
// and the GUI loads without its script.
TEST_F(GuiLua, HostileLibraryCallsEndOnlyTheScript) {
  struct Case {
    const char* lua;
    const char* printed;
  };
  // The first one-liner runs at top level and pcall turns the failure into printed values. The
  // others fail inside start. In each case the button declared after the script must still load.
  const Case cases[] = {
      {"print(pcall(unpack, {}, -2^31, 2^31-1))", "false\ttoo many results to unpack\n"},
      {"function start() unpack({}, -2^31, 2^31-1) end", "too many results to unpack"},
      {"function start() string.find(string.rep('a', 150000) .. 'b', 'a*$') end", "too complex"},
      {"function start() table.insert({}, -2^29, 1) end", "out of bounds"},
  };
  for (const Case& c : cases) {
    std::shared_ptr<TGui> gui;
    const std::string out = load(c.lua, gui);
    EXPECT_NE(out.find(c.printed), std::string::npos) << c.lua << ": " << out;
    EXPECT_TRUE(gui->GetObject("ok")) << c.lua;
  }
}

TEST_F(GuiLua, MissingScriptFile) {
  std::string guiPath = write("t.gui", "LUASCRIPT nowhere.lua\nOBJECT ok { }\n");
  testing::internal::CaptureStdout();
  auto gui = loadGui(guiPath);
  // The name is reported as written in the GUI script.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: Couldn't read Lua script 'nowhere.lua'!\n");
  EXPECT_EQ(gui->objects.size(), 1u);
}

}  // namespace
