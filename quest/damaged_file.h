#pragma once
// A save file that failed to load is never written over: a copy is kept beside it first.

#include <string>

// Copies the file at `path` to `path` + ".damaged" (".damaged2" ... when that name is taken
// by another copy) and returns the copy's path; "" when there is no regular file to copy or
// the copy failed. A copy of the same bytes already there is reused.
std::string keepDamagedCopy(const std::string& path);
