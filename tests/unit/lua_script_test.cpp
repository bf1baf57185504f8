#include <gtest/gtest.h>

#include <cmath>

#include "platform/lua_script.h"
#include "platform/lua_string_limits.h"

namespace {

std::unique_ptr<lua::ScriptObject> make(const std::string& source, std::string& error,
                                        const lua::Limits& limits = {}) {
  return lua::ScriptObject::create(source, "test.lua", error, limits);
}

// Runs `source` with a global "result" and reads it back through a function that raises it.
std::string resultOf(const std::string& body) {
  std::string error;
  auto script = make("function start(self) " + body + " end\n"
                     "function report(self) error('result=' .. tostring(result), 0) end",
                     error);
  if (!script) return "create failed: " + error;
  if (!script->call("start", error)) return "start failed: " + error;
  script->call("report", error);
  return error;
}

TEST(LuaScript, ClassInstanceAndCalls) {
  std::string error;
  auto script = make(
      "local Button = {}\n"
      "function Button:start() self.count = 1 end\n"
      "function Button:update() self.count = self.count + 1 if self.count == 3 then error('three', 0) end end\n"
      "return Button\n",
      error);
  ASSERT_TRUE(script) << error;
  EXPECT_TRUE(script->call("start", error)) << error;
  EXPECT_TRUE(script->call("update", error)) << error;
  EXPECT_FALSE(script->call("update", error));  // state lives in the instance between calls
  EXPECT_EQ(error, "Lua: three");
  EXPECT_TRUE(script->call("missing", error));  // nothing to call is not an error
}

TEST(LuaScript, NothingOfTheMachineIsReachable) {
  const char* probes[] = {"os", "io", "package", "require", "dofile", "loadfile", "load", "debug",
                          "coroutine", "xpcall", "getfenv", "setfenv", "collectgarbage", "module", "string.dump"};
  for (const char* name : probes) {
    std::string body = std::string("result = (") + name + " == nil)";
    EXPECT_EQ(resultOf(body), "Lua: result=true") << name;
  }
  EXPECT_EQ(resultOf("result = string.format('%d', math.floor(2.5)) .. table.concat({'a','b'})"),
            "Lua: result=2ab");
}

TEST(LuaScript, CallingTheOsFailsSafely) {
  std::string error;
  auto script = make("function start() os.execute('touch /tmp/nonaria-should-not-exist') end", error);
  ASSERT_TRUE(script) << error;
  EXPECT_FALSE(script->call("start", error));
  EXPECT_NE(error.find("attempt to index global 'os'"), std::string::npos) << error;
}

TEST(LuaScript, BytecodeIsRefused) {
  std::string error;
  EXPECT_FALSE(make(std::string("\x1bLua\x51") + "junk", error));
  EXPECT_NE(error.find("precompiled"), std::string::npos) << error;
  EXPECT_EQ(resultOf("local f, e = loadstring('\\27Lua junk') result = e"),
            "Lua: result=binary chunks are not accepted");
  EXPECT_EQ(resultOf("result = loadstring('return 1 + 2')()"), "Lua: result=3");
}

TEST(LuaScript, RunawayLoopsAreStopped) {
  lua::Limits limits;
  limits.instructionsPerCall = 200000;
  const char* loops[] = {
      "function start() while true do end end",
      "function start() while true do pcall(function() while true do end end) end end",
      "function start() local t = setmetatable({}, {__index = function(t, k) return t[k] end}) return t.x end",
  };
  for (const char* source : loops) {
    std::string error;
    auto script = make(source, error, limits);
    ASSERT_TRUE(script) << error;
    EXPECT_FALSE(script->call("start", error)) << source;
    EXPECT_FALSE(error.empty()) << source;
  }
  std::string error;
  EXPECT_FALSE(make("while true do end", error, limits));  // the chunk itself is bounded too
  EXPECT_NE(error.find("too long"), std::string::npos) << error;
}

TEST(LuaScript, MemoryIsCapped) {
  lua::Limits limits;
  limits.memoryBytes = 4u << 20;
  limits.secondsPerCall = 120;  // a busy machine must not turn this into a test of the clock
  std::string error;
  auto script = make("function start() local t = {} for i = 1, 1e7 do t[i] = string.rep('x', 100) .. i end end",
                     error, limits);
  ASSERT_TRUE(script) << error;
  EXPECT_FALSE(script->call("start", error));
  EXPECT_NE(error.find("memory"), std::string::npos) << error;

  EXPECT_FALSE(make("big = {} for i = 1, 1e7 do big[i] = i end", error, limits));  // in the chunk itself
  EXPECT_NE(error.find("memory"), std::string::npos) << error;

  // A script that keeps the state full must not turn later calls into unprotected errors.
  auto hoarder = make("function start() t = {} pcall(function() for i = 1, 1e9 do t[i] = i end end) end\n"
                      "function update() local s = {} end",
                      error, limits);
  ASSERT_TRUE(hoarder) << error;
  EXPECT_TRUE(hoarder->call("start", error)) << error;
  for (int i = 0; i < 3; ++i) hoarder->call("update", error);
}

// Work inside string functions never reaches the instruction count, so each of these would
// crash (C stack) or hang the game without the string library's own bounds.
TEST(LuaScript, StringLibraryWorkIsBounded) {
  struct Case {
    const char* body;
    const char* error;
  };
  const Case cases[] = {
      {"string.find('', string.rep('a*', 1000000))", "pattern over"},
      {"for i = 1, 1e9 do string.rep('', 2^31 - 1) end", "too long"},
      {"string.rep('ab', 2^30)", "string.rep: result over"},
      {"string.find(string.rep('a', 30), string.rep('a*', 40) .. 'b')", "too complex"},
      {"string.match(string.rep('a', 5000), '(.-)(.-)(.-)x')", "too complex"},
      {"for w in string.gmatch(string.rep('(', 4000), '%b()%b()%b()') do end", "too complex"},
      {"string.gsub(string.rep('x', 2000000), 'x', 'y')", "subject over"},
      {"local s = string.rep('a', 100) s:find(s:rep(3))", "pattern over"},
  };
  for (const Case& c : cases) {
    const std::string result = resultOf(c.body + std::string(" result = 'finished'"));
    EXPECT_NE(result.find("start failed"), std::string::npos) << c.body << ": " << result;
    EXPECT_NE(result.find(c.error), std::string::npos) << c.body << ": " << result;
  }
}

TEST(LuaScript, OrdinaryStringWorkStillRuns) {
  EXPECT_EQ(resultOf("result = (('a=1, b=2'):gsub('(%w+)=(%w+)', '%2=%1'))"), "Lua: result=1=a, 2=b");
  EXPECT_EQ(resultOf("result = string.rep('ab', 3) .. string.rep('x', 0) .. string.rep('y', -1)"),
            "Lua: result=ababab");
  EXPECT_EQ(resultOf("local n = 0 for w in ('one two  three'):gmatch('%a+') do n = n + #w end result = n"),
            "Lua: result=11");
  EXPECT_EQ(resultOf("result = select(2, string.rep('a b ', 20000):gsub('%s+', '_'))"), "Lua: result=40000");
  EXPECT_EQ(resultOf("result = ('[x-y]'):find('[%[-]', 1) .. ('a.b'):find('.', 1, true)"), "Lua: result=12");
}

TEST(LuaScript, WorstMatchStepsFollowBacktrackingQuantifiers) {
  struct Case {
    const char* pattern;
    double exponent;  // steps grow as (subject length + 1) to this power
  };
  const Case cases[] = {
      {"abc", 1},         {"%d+", 1},          {"(%w+)=(%w+)", 2}, {"[a-z]x", 1},
      {"a*b", 2},         {"a-b-c", 3},        {"%b()x", 2},       {"(a)%1", 2},
      {"^(.-)%s*$", 2},   {"[%]*]+x", 2},      {"%f[%w]%w+", 1},   {"()a*()", 1},
      {"a*$", 2},         {"^a*$", 1},         {"^abc", 0},        {"(a*)$", 2},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(lua::worstMatchSteps(c.pattern, 99), std::pow(100.0, c.exponent)) << c.pattern;
  // gmatch takes a leading '^' as a plain character and tries every start position.
  EXPECT_DOUBLE_EQ(lua::worstMatchSteps("^a*$", 99, false), std::pow(100.0, 2));
}

// About thirty entries whose length (#t) is over 150 million: the length operator's search
// doubles past the array part and stops at the first gap it meets.
#define SPARSE_TABLE                                                                     \
  "local t = {} for i = 1, 4 do t[i] = i end t[8] = 8 "                                  \
  "local k = 9 while k < 2^28 do t[k] = k k = k * 2 end "                                \
  "if #t < 2^27 then error('the fixture lost its length: ' .. #t) end "

// Library functions whose loops run over a range the script picks: each would crash or hold
// the game for seconds (or minutes) in one call, where the instruction count cannot see it.
TEST(LuaScript, LibraryCallsAreBoundedByTheirInput) {
  struct Case {
    const char* body;
    const char* error;
  };
  const Case cases[] = {
      {"string.find(string.rep('a', 150000) .. 'b', 'a*$')", "too complex"},
      {"string.match(string.rep('a', 150000) .. 'b', '(a-)$')", "too complex"},
      {"for w in string.gmatch(string.rep('a', 150000), '^a*$') do end", "too complex"},
      {"string.gfind('aaa', 'a')", "gfind"},
      {"unpack({}, -2^31, 2^31 - 1)", "too many results"},
      {"unpack({}, 1, 1e6)", "too many results"},
      {"unpack({}, 1, 2^40)", "out of range"},
      {"unpack({}, 0/0, 1)", "out of range"},
      {"table.insert({}, -2^29, 1)", "out of bounds"},
      {"table.insert({}, 2^31 + 5, 1)", "out of range"},
      {SPARSE_TABLE "table.insert(t, 1, 0)", "would move more"},
      {SPARSE_TABLE "table.remove(t, 1)", "would move more"},
      {"table.remove({1, 2}, -2^40)", "out of range"},
      {"table.sort({3, 1}, 'x')", "function expected"},
  };
  for (const Case& c : cases) {
    const std::string result = resultOf(c.body + std::string(" result = 'finished'"));
    EXPECT_NE(result.find("start failed"), std::string::npos) << c.body << ": " << result;
    EXPECT_NE(result.find(c.error), std::string::npos) << c.body << ": " << result;
  }
  // The crash came through pcall: the error must come back as a value.
  EXPECT_EQ(resultOf("local ok, e = pcall(unpack, {}, -2^31, 2^31 - 1) result = tostring(ok) .. ': ' .. e"),
            "Lua: result=false: too many results to unpack");
}

// Sorting is counted step by step: a large sort runs out of a small budget instead of
// finishing unseen inside one call.
TEST(LuaScript, SortingCountsAgainstTheBudget) {
  lua::Limits limits;
  limits.instructionsPerCall = 1'000'000;
  std::string error;
  auto script = make("function start() local t = {} for i = 1, 100000 do t[i] = -i end table.sort(t) end", error,
                     limits);
  ASSERT_TRUE(script) << error;
  EXPECT_FALSE(script->call("start", error));
  EXPECT_NE(error.find("too long"), std::string::npos) << error;
}

TEST(LuaScript, OrdinaryTableWorkStillRuns) {
  struct Case {
    const char* body;
    const char* result;
  };
  const Case cases[] = {
      {"result = table.concat({unpack({'a', 'b', 'c'})})", "abc"},
      {"result = table.concat({unpack({'a', 'b', 'c'}, 2)})", "bc"},
      {"result = select('#', unpack({}, 1, 3))", "3"},
      {"result = select('#', unpack({}, 5, 1))", "0"},
      {"local t = {'b'} table.insert(t, 'c') table.insert(t, 1, 'a') table.insert(t, 9, 'z') "
       "result = table.concat(t, '', 1, 3) .. t[9]", "abcz"},
      {"local t = {'a', 'b', 'c'} result = table.remove(t, 1) .. table.remove(t) .. #t", "ac1"},
      {"result = select('#', table.remove({}))", "0"},
      {"local t = {5, 3, 9, 1, 3, 7, 2} table.sort(t) result = table.concat(t, ',')", "1,2,3,3,5,7,9"},
      {"local t = {'pear', 'fig', 'apple'} table.sort(t, function(a, b) return a > b end) "
       "result = table.concat(t, ',')", "pear,fig,apple"},
      {"local t = {} table.sort(t) table.sort({1}) result = #t", "0"},
      {"local ok, e = pcall(table.sort, {1, 'a'}) result = tostring(ok)", "false"},
  };
  for (const Case& c : cases) EXPECT_EQ(resultOf(c.body), std::string("Lua: result=") + c.result) << c.body;
}

TEST(LuaScript, WallClockStopsLongCallsOfCFunctions) {
  lua::Limits limits;
  limits.instructionsPerCall = 1L << 50;  // only the clock can stop this one
  limits.secondsPerCall = 0.2;
  std::string error;
  auto script = make("function start() while true do local s = string.rep('x', 1000000) s = s:upper() end end",
                     error, limits);
  ASSERT_TRUE(script) << error;
  EXPECT_FALSE(script->call("start", error));
  EXPECT_NE(error.find("too long"), std::string::npos) << error;
}

TEST(LuaScript, SyntaxErrorsAreReported) {
  std::string error;
  EXPECT_FALSE(make("function start(", error));
  EXPECT_EQ(error.rfind("Lua: test.lua:1:", 0), 0u) << error;
}

}  // namespace
