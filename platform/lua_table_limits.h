#pragma once
// Bounds on what a script can make the table functions and unpack do in one call. Their loops
// run over index ranges that a script chooses (or that a sparse table's length reports, which
// can be 2^29 for thirty entries), unseen by the instruction budget; so ranges are checked
// before the loop starts, and sorting runs as a script, step by counted step.

#include <cstddef>

struct lua_State;

namespace lua {

// Most elements table.insert or table.remove may move in one call.
constexpr long MAX_MOVED_ELEMENTS = 1L << 20;

// Replaces unpack, table.insert, table.remove and table.sort with bounded versions. The base
// and table libraries must be open.
void boundTableLibrary(lua_State* L);

}  // namespace lua
