#include "platform/lua_script.h"

#include <chrono>
#include <cstdlib>

#include "platform/lua_string_limits.h"
#include "platform/lua_table_limits.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace lua {

struct ScriptObject::State {
  lua_State* L = nullptr;
  Limits limits;
  std::size_t memoryUsed = 0;
  long instructionsUsed = 0;
  std::chrono::steady_clock::time_point deadline;
  bool overBudget = false;
  int instanceRef = LUA_NOREF;

  ~State() {
    if (L) lua_close(L);
  }
};

namespace {

constexpr int HOOK_EVERY = 1000;

ScriptObject::State* stateOf(lua_State* L) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  return static_cast<ScriptObject::State*>(ud);
}

void* allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize) {
  auto* state = static_cast<ScriptObject::State*>(ud);
  if (newSize == 0) {
    std::free(ptr);
    state->memoryUsed -= oldSize;
    return nullptr;
  }
  // Shrinking must always succeed; only growth counts against the cap.
  if (newSize > oldSize && state->memoryUsed - oldSize + newSize > state->limits.memoryBytes) return nullptr;
  void* grown = std::realloc(ptr, newSize);
  if (!grown) return nullptr;
  state->memoryUsed = state->memoryUsed - oldSize + newSize;
  return grown;
}

// Runs every HOOK_EVERY instructions and at every call, so the clock is also looked at
// between calls of C functions that run long without a single instruction.
void countInstructions(lua_State* L, lua_Debug* event) {
  ScriptObject::State* state = stateOf(L);
  if (event->event == LUA_HOOKCOUNT) state->instructionsUsed += HOOK_EVERY;
  if (state->instructionsUsed > state->limits.instructionsPerCall ||
      std::chrono::steady_clock::now() > state->deadline) {
    state->overBudget = true;
    luaL_error(L, "script ran too long and was stopped");
  }
}

// pcall that cannot swallow the stop of a runaway script.
int guardedPcall(lua_State* L) {
  luaL_checkany(L, 1);
  int status = lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0);
  if (status != 0 && stateOf(L)->overBudget) return lua_error(L);
  lua_pushboolean(L, status == 0);
  lua_insert(L, 1);
  return lua_gettop(L);
}

bool isBytecode(const char* text, std::size_t size) { return size > 0 && text[0] == LUA_SIGNATURE[0]; }

// loadstring for source text only: precompiled chunks can break the interpreter.
int textOnlyLoadstring(lua_State* L) {
  std::size_t size = 0;
  const char* text = luaL_checklstring(L, 1, &size);
  const char* name = luaL_optstring(L, 2, text);
  if (isBytecode(text, size)) {
    lua_pushnil(L);
    lua_pushstring(L, "binary chunks are not accepted");
    return 2;
  }
  if (luaL_loadbuffer(L, text, size, name) == 0) return 1;
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

void openLibrary(lua_State* L, lua_CFunction open, const char* name) {
  lua_pushcfunction(L, open);
  lua_pushstring(L, name);
  lua_call(L, 1, 0);
}

void removeGlobal(lua_State* L, const char* name) {
  lua_pushnil(L);
  lua_setglobal(L, name);
}

void buildSandbox(lua_State* L) {
  openLibrary(L, luaopen_base, "");
  openLibrary(L, luaopen_table, LUA_TABLIBNAME);
  openLibrary(L, luaopen_string, LUA_STRLIBNAME);
  openLibrary(L, luaopen_math, LUA_MATHLIBNAME);
  for (const char* name : {"dofile", "loadfile", "load", "require", "module", "collectgarbage", "gcinfo",
                           "getfenv", "setfenv", "newproxy", "xpcall", "coroutine"})
    removeGlobal(L, name);
  lua_register(L, "pcall", guardedPcall);
  lua_register(L, "loadstring", textOnlyLoadstring);
  lua_getglobal(L, LUA_STRLIBNAME);
  lua_pushnil(L);
  lua_setfield(L, -2, "dump");
  lua_pop(L, 1);
  boundStringLibrary(L);
  boundTableLibrary(L);
}

std::string errorText(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  return message ? message : "(error object is not a string)";
}

// Runs `step` in protected mode within the call budget, so neither a runaway script nor a
// full memory cap can escape as an unprotected error (which would end the process).
bool runBudgeted(ScriptObject::State& state, lua_CFunction step, void* ud, std::string& error) {
  state.instructionsUsed = 0;
  state.overBudget = false;
  state.deadline = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(state.limits.secondsPerCall));
  lua_sethook(state.L, countInstructions, LUA_MASKCOUNT | LUA_MASKCALL, HOOK_EVERY);
  int status = lua_cpcall(state.L, step, ud);
  lua_sethook(state.L, nullptr, 0, 0);
  if (status == 0) return true;
  error = "Lua: " + errorText(state.L);
  lua_pop(state.L, 1);
  return false;
}

// Lua unwinds errors with longjmp, so the protected steps below hold no C++ objects of their own.
struct ChunkRun {
  const std::string* source;
  std::string chunkLabel;  // "@" + file name, as Lua names chunks that come from files
  int instanceRef = LUA_NOREF;
};

// Compiles and runs the chunk, then makes instance = setmetatable({}, {__index = class}),
// where the class is the table the chunk returns, else its globals.
int runChunk(lua_State* L) {
  auto* run = static_cast<ChunkRun*>(lua_touserdata(L, 1));
  lua_settop(L, 0);
  if (luaL_loadbuffer(L, run->source->data(), run->source->size(), run->chunkLabel.c_str()) != 0)
    return lua_error(L);
  lua_call(L, 0, 1);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
  }
  lua_newtable(L);
  lua_newtable(L);
  lua_pushvalue(L, -3);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  run->instanceRef = luaL_ref(L, LUA_REGISTRYINDEX);
  return 0;
}

struct MethodCall {
  const std::string* name;
  int instanceRef;
};

// instance:name() when the instance has such a function. The lookup runs inside the budget
// too, since the class may carry metatables of its own.
int callMethod(lua_State* L) {
  auto* call = static_cast<MethodCall*>(lua_touserdata(L, 1));
  lua_rawgeti(L, LUA_REGISTRYINDEX, call->instanceRef);
  lua_getfield(L, -1, call->name->c_str());
  if (!lua_isfunction(L, -1)) return 0;
  lua_pushvalue(L, -2);
  lua_call(L, 1, 0);
  return 0;
}

}  // namespace

ScriptObject::ScriptObject(std::unique_ptr<State> state) : state_(std::move(state)) {}
ScriptObject::~ScriptObject() = default;

std::unique_ptr<ScriptObject> ScriptObject::create(const std::string& source, const std::string& chunkName,
                                                   std::string& error, const Limits& limits) {
  auto state = std::make_unique<State>();
  state->limits = limits;
  state->L = lua_newstate(allocate, state.get());
  if (!state->L) {
    error = "Lua: cannot create a state for '" + chunkName + "'";
    return nullptr;
  }
  buildSandbox(state->L);
  if (isBytecode(source.data(), source.size())) {
    error = "Lua: '" + chunkName + "' is a precompiled chunk; only source text is accepted";
    return nullptr;
  }
  ChunkRun run{&source, "@" + chunkName};
  if (!runBudgeted(*state, runChunk, &run, error)) return nullptr;
  state->instanceRef = run.instanceRef;
  return std::unique_ptr<ScriptObject>(new ScriptObject(std::move(state)));
}

bool ScriptObject::call(const std::string& name, std::string& error) {
  MethodCall call{&name, state_->instanceRef};
  return runBudgeted(*state_, callMethod, &call, error);
}

}  // namespace lua
