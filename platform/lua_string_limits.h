#pragma once
// Bounds on what a script can make the string library do in one call. Work inside a C
// function is invisible to the instruction budget, so the functions that can run long or
// grow large (rep and the pattern functions) refuse oversized requests with a Lua error.

#include <cstddef>
#include <string_view>

struct lua_State;

namespace lua {

constexpr std::size_t MAX_REP_BYTES = 4u << 20;
constexpr std::size_t MAX_PATTERN_BYTES = 256;
constexpr std::size_t MAX_SUBJECT_BYTES = 1u << 20;
// Worst-case steps of the backtracking matcher a single call may be allowed to take.
constexpr double MAX_MATCH_STEPS = 2e8;

// Upper bound of the matcher's steps for `pattern` over a subject of `subjectBytes`:
// every quantifier that can backtrack multiplies the work by the subject length, and so do
// the start positions unless a leading '^' anchors the match (`anchors`: not for gmatch).
double worstMatchSteps(std::string_view pattern, std::size_t subjectBytes, bool anchors = true);

// Replaces string.rep, find, match, gmatch and gsub (in the string table and therefore in
// the string metatable) with bounded versions and drops gfind. The string table must be open.
void boundStringLibrary(lua_State* L);

}  // namespace lua
