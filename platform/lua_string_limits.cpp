#include "platform/lua_string_limits.h"

#include <cmath>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace lua {

namespace {

// Index just past the set that starts at `i` (the '['), as the matcher reads it.
std::size_t skipSet(std::string_view p, std::size_t i) {
  ++i;
  if (i < p.size() && p[i] == '^') ++i;
  do {  // the first character of a set is taken literally, even ']'
    if (i >= p.size()) return p.size();
    if (p[i] == '%' && i + 1 < p.size()) ++i;
    ++i;
  } while (i < p.size() && p[i] != ']');
  return i < p.size() ? i + 1 : p.size();
}

// True when nothing after `i` can fail: only closing captures and position captures. A final
// '$' can fail (anywhere but at the subject's end), so the matcher backtracks through it.
bool onlyClosingAfter(std::string_view p, std::size_t i) {
  for (; i < p.size(); ++i) {
    if (p[i] == ')') continue;
    if (p[i] == '(' && i + 1 < p.size() && p[i + 1] == ')') {
      ++i;
      continue;
    }
    return false;
  }
  return true;
}

int boundedRep(lua_State* L) {
  std::size_t length = 0;
  luaL_checklstring(L, 1, &length);
  const lua_Number count = luaL_checknumber(L, 2);
  if (length == 0 || !(count >= 1)) {
    lua_pushliteral(L, "");
    return 1;
  }
  if (count * static_cast<lua_Number>(length) > static_cast<lua_Number>(MAX_REP_BYTES))
    return luaL_error(L, "string.rep: result over %d bytes refused", static_cast<int>(MAX_REP_BYTES));
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

// Checks subject and pattern, then calls the original function (upvalue 1) with all arguments.
// Upvalue 2 says whether a leading '^' anchors the match (gmatch takes it literally).
int boundedPatternCall(lua_State* L) {
  std::size_t subjectBytes = 0, patternBytes = 0;
  luaL_checklstring(L, 1, &subjectBytes);
  const char* pattern = luaL_checklstring(L, 2, &patternBytes);
  if (patternBytes > MAX_PATTERN_BYTES)
    return luaL_error(L, "pattern over %d bytes refused", static_cast<int>(MAX_PATTERN_BYTES));
  if (subjectBytes > MAX_SUBJECT_BYTES)
    return luaL_error(L, "subject over %d bytes refused", static_cast<int>(MAX_SUBJECT_BYTES));
  const bool anchors = lua_toboolean(L, lua_upvalueindex(2)) != 0;
  if (worstMatchSteps(std::string_view(pattern, patternBytes), subjectBytes, anchors) > MAX_MATCH_STEPS)
    return luaL_error(L, "pattern too complex for a subject of %d bytes", static_cast<int>(subjectBytes));
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

// Replaces field `name` of the table on top of the stack with `bounded`, which gets the
// original as upvalue 1 and `extraUpvalues` values pushed before the call as the next ones.
void wrap(lua_State* L, const char* name, lua_CFunction bounded, int extraUpvalues = 0) {
  lua_getfield(L, -1 - extraUpvalues, name);
  lua_insert(L, -1 - extraUpvalues);
  lua_pushcclosure(L, bounded, 1 + extraUpvalues);
  lua_setfield(L, -2, name);
}

}  // namespace

double worstMatchSteps(std::string_view p, std::size_t subjectBytes, bool anchors) {
  const double n = static_cast<double>(subjectBytes) + 1;
  double exponent = anchors && !p.empty() && p[0] == '^' ? 0 : 1;  // one start position, else every one
  double branches = 1;
  std::size_t i = 0;
  while (i < p.size()) {
    const char c = p[i];
    std::size_t next = i + 1;
    if (c == '(' || c == ')' || (c == '^' && i == 0)) {
      i = next;
      continue;
    }
    if (c == '%' && i + 1 < p.size()) {
      const char e = p[i + 1];
      if (e == 'b') {  // a balance scans the rest of the subject
        i = i + 4 <= p.size() ? i + 4 : p.size();
        exponent += 1;
        continue;
      }
      if (e == 'f') {
        i = i + 2 < p.size() && p[i + 2] == '[' ? skipSet(p, i + 2) : p.size();
        continue;
      }
      if (e >= '1' && e <= '9') {  // a back-reference compares up to the subject length
        i += 2;
        exponent += 1;
        continue;
      }
      next = i + 2;
    } else if (c == '[') {
      next = skipSet(p, i);
    }
    if (next < p.size()) {
      const char q = p[next];
      if (q == '*' || q == '+' || q == '-') {
        if (!onlyClosingAfter(p, next + 1)) exponent += 1;
        ++next;
      } else if (q == '?') {
        branches *= n < 2 ? n : 2;
        ++next;
      }
    }
    i = next;
  }
  return std::pow(n, exponent) * branches;
}

void boundStringLibrary(lua_State* L) {
  lua_getglobal(L, LUA_STRLIBNAME);
  wrap(L, "rep", boundedRep);
  for (const char* name : {"find", "match", "gsub"}) {
    lua_pushboolean(L, 1);
    wrap(L, name, boundedPatternCall, 1);
  }
  lua_pushboolean(L, 0);
  wrap(L, "gmatch", boundedPatternCall, 1);
  // The old name of gmatch would reach the unbounded matcher.
  lua_pushnil(L);
  lua_setfield(L, -2, "gfind");
  lua_pop(L, 1);
}

}  // namespace lua
