#include "platform/lua_table_limits.h"

#include <climits>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace lua {

namespace {

// A position argument as a whole number within the range of int, which the library's loops
// count in; anything else (2^31, -2^40, NaN) is refused before it can wrap around.
long positionArgument(lua_State* L, int index, const char* function) {
  const lua_Number value = luaL_checknumber(L, index);
  if (!(value >= INT_MIN && value <= INT_MAX)) luaL_error(L, "%s: position out of range", function);
  return static_cast<long>(value);
}

long lengthOf(lua_State* L) { return static_cast<long>(lua_objlen(L, 1)); }

int callOriginal(lua_State* L) {
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

// unpack(t, i, j) with the count of results worked out without overflow and held to what the
// stack of one C call may hold.
int boundedUnpack(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  const long first = lua_isnoneornil(L, 2) ? 1 : positionArgument(L, 2, "unpack");
  const long last = lua_isnoneornil(L, 3) ? lengthOf(L) : positionArgument(L, 3, "unpack");
  if (first > last) return 0;
  const long count = last - first + 1;
  if (count > LUAI_MAXCSTACK || !lua_checkstack(L, static_cast<int>(count)))
    return luaL_error(L, "too many results to unpack");
  for (long i = first; i <= last; ++i) lua_rawgeti(L, 1, static_cast<int>(i));
  return static_cast<int>(count);
}

// table.insert(t, [pos,] value): elements from pos to the end move up by one.
int boundedInsert(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  if (lua_gettop(L) == 3) {
    const long position = positionArgument(L, 2, "table.insert");
    const long end = lengthOf(L) + 1;
    if (position < 1) return luaL_error(L, "table.insert: position out of bounds");
    if (end - position > MAX_MOVED_ELEMENTS)
      return luaL_error(L, "table.insert: would move more than %d elements", static_cast<int>(MAX_MOVED_ELEMENTS));
  }
  return callOriginal(L);
}

// table.remove(t [, pos]): elements after pos move down by one.
int boundedRemove(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  if (!lua_isnoneornil(L, 2)) {
    const long position = positionArgument(L, 2, "table.remove");
    if (lengthOf(L) - position > MAX_MOVED_ELEMENTS)
      return luaL_error(L, "table.remove: would move more than %d elements", static_cast<int>(MAX_MOVED_ELEMENTS));
  }
  return callOriginal(L);
}

// A heap sort written in Lua: every comparison and move is an instruction the budget counts,
// and no order of the elements makes it quadratic. Elements are read and written raw, as the
// library's own sort does.
constexpr char SORT_SOURCE[] = R"lua(
local type, error, rawget, rawset, floor = type, error, rawget, rawset, math.floor
local function less(a, b) return a < b end
return function(t, comp)
  if type(t) ~= "table" then error("bad argument #1 to 'sort' (table expected, got " .. type(t) .. ")", 2) end
  if comp ~= nil and type(comp) ~= "function" then
    error("bad argument #2 to 'sort' (function expected, got " .. type(comp) .. ")", 2)
  end
  comp = comp or less
  local function sift(root, last)
    while true do
      local child = root * 2
      if child > last then return end
      if child < last and comp(rawget(t, child), rawget(t, child + 1)) then child = child + 1 end
      local top, below = rawget(t, root), rawget(t, child)
      if not comp(top, below) then return end
      rawset(t, root, below)
      rawset(t, child, top)
      root = child
    end
  end
  local n = #t
  for i = floor(n / 2), 1, -1 do sift(i, n) end
  for last = n, 2, -1 do
    local top = rawget(t, 1)
    rawset(t, 1, rawget(t, last))
    rawset(t, last, top)
    sift(1, last - 1)
  end
end
)lua";

void wrap(lua_State* L, const char* name, lua_CFunction bounded) {
  lua_getfield(L, -1, name);
  lua_pushcclosure(L, bounded, 1);
  lua_setfield(L, -2, name);
}

}  // namespace

void boundTableLibrary(lua_State* L) {
  lua_register(L, "unpack", boundedUnpack);
  lua_getglobal(L, LUA_TABLIBNAME);
  wrap(L, "insert", boundedInsert);
  wrap(L, "remove", boundedRemove);
  if (luaL_loadbuffer(L, SORT_SOURCE, sizeof SORT_SOURCE - 1, "=table.sort") == 0 && lua_pcall(L, 0, 1, 0) == 0) {
    lua_setfield(L, -2, "sort");
  } else {
    lua_pop(L, 1);  // the message; without a sort of its own the sandbox offers none
    lua_pushnil(L);
    lua_setfield(L, -2, "sort");
  }
  lua_pop(L, 1);
}

}  // namespace lua
