#pragma once
// Files and folders. Paths from data are matched without regard to case, since content
// is authored on every kind of file system.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace files {

enum class Kind { NOTHING = 0, FILE = 1, FOLDER = 2 };  // FILE: a regular file; devices and pipes are NOTHING

// Larger files are not read: nothing the game reads comes near it.
constexpr std::size_t MAX_READ_BYTES = 64u << 20;

// The existing path that matches `path` ignoring case, else `path` unchanged.
std::string resolve(const std::string& path);
Kind kind(const std::string& path);
bool createFolder(const std::string& path);  // mode 0700; true when it exists afterwards
std::string absolutePath(const std::string& path);

// A whole text file decoded by its byte-order mark (UTF-16 LE/BE, UTF-8, else 8-bit
// Latin-1) into UTF-8. Nothing when the file cannot be read.
std::optional<std::string> readText(const std::string& path, std::size_t maxBytes = MAX_READ_BYTES);
// A whole regular file of at most `maxBytes` ("incbin::" names too); nothing for anything else.
std::optional<std::vector<unsigned char>> readBytes(const std::string& path, std::size_t maxBytes = MAX_READ_BYTES);

// Encodes UTF-8 text as 8-bit when every character fits, else UTF-16 LE with a BOM.
std::vector<unsigned char> encodeText(const std::string& utf8);
// Writes a temporary file beside `path`, flushes it and renames it over `path`, so a crash
// never leaves a half-written file. False (old file intact) when anything fails. The
// temporary has no name until it is complete (where the file system allows), so a kill
// almost never leaves one behind; removeStaleTemporaries clears the rest.
bool writeAtomic(const std::string& path, const std::vector<unsigned char>& bytes);
// Told of every write of writeAtomic that fails: the path and the system's reason ("No space
// left on device"). One listener for the whole game; none by default.
using SaveFailureListener = std::function<void(const std::string& path, const std::string& reason)>;
void setSaveFailureListener(SaveFailureListener listener);
// Removes the temporaries that killed saves left in `folder` and its sub-folders
// (".NAME.tmp-XXXXXX"); returns how many. For start-up, before anything is saved.
int removeStaleTemporaries(const std::string& folder);
bool writeTextAtomic(const std::string& path, const std::string& utf8);

// A save file that failed to load is never written over: this copies the file at `path` to
// `path` + ".damaged" (".damaged2" ... when that name holds another copy) and returns the
// copy's path; "" when there is no regular file to copy or the copy failed. A copy of the
// same bytes already there is reused.
std::string keepDamagedCopy(const std::string& path);

// Files compiled into the executable, opened as "incbin::" + name.
void registerEmbedded(const std::string& name, const unsigned char* data, std::size_t size);

}  // namespace files
