/*
 * Serves the game's file reads and saves, matching paths without regard to ASCII case. Names
 * starting with "incbin::" in any case are looked up in a mutex-guarded table of byte ranges that
 * registerEmbedded fills, and never touch the disk. Other paths pass through resolve, which swaps
 * each missing component for an entry differing only in case, before kind, readBytes and
 * writeAtomic use them. writeAtomic writes a complete, synced temporary beside the target and
 * renames it over the target, trying an unnamed O_TMPFILE file first and a mkstemp name second.
 * Failures go to the one save-failure listener, and removeStaleTemporaries deletes leftovers whose
 * names have the temporary shape.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/text_codec.h"
#include "platform/trace.h"

namespace files {
namespace {

const std::string INCBIN_PREFIX = "incbin::";

// Only the pointer and size are kept, never a copy, so the bytes must stay valid while the name is
// registered; readBytes copies them out on each read.
struct Embedded {
  const unsigned char* data;
  std::size_t size;
};

// Only a to z change, so bytes outside ASCII must match exactly: "Font.ttf" and "FONT.TTF" both
// become "FONT.TTF".
std::string asciiUpper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Function-local statics are built on first use, so the table exists whenever registerEmbedded is
// first called, even during static initialisation of another file.
std::map<std::string, Embedded>& embeddedFiles() {
  static std::map<std::string, Embedded> table;
  return table;
}

std::mutex& embeddedMutex() {
  static std::mutex m;
  return m;
}

// The prefix itself is compared ignoring case, so "INCBIN::font.ttf" counts as embedded too.
bool isEmbeddedPath(const std::string& path) {
  return path.size() >= INCBIN_PREFIX.size() &&
         asciiUpper(path.substr(0, INCBIN_PREFIX.size())) == asciiUpper(INCBIN_PREFIX);
}

// The key is the rest of the path, uppercased: "incbin::font2.ttf" looks up "FONT2.TTF". Null when
// nothing is registered under it.
const Embedded* findEmbedded(const std::string& path) {
  std::lock_guard<std::mutex> lock(embeddedMutex());
  auto it = embeddedFiles().find(asciiUpper(path.substr(INCBIN_PREFIX.size())));
  return it == embeddedFiles().end() ? nullptr : &it->second;
}

// lstat does not follow links, so a dangling symbolic link still counts as present and resolve
// leaves it alone.
bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` whose name equals `name` ignoring case, else "".
std::string findInFolder(const std::string& folder, const std::string& name) {
  // An empty folder means the current one, which resolve passes for a relative path's first
  // component.
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return "";
  std::string wanted = asciiUpper(name), found;
  // The first entry in readdir order wins, so when two entries differ only in case, which one is
  // found depends on the directory.
  while (dirent* e = ::readdir(dir)) {
    if (asciiUpper(e->d_name) == wanted) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// Splits at every slash and keeps empty pieces: "/a//b/" gives "", "a", "", "b", "". resolve
// relies on the leading empty piece to rebuild an absolute path.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string piece;
  for (char c : path) {
    if (c == '/') {
      parts.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  parts.push_back(piece);
  return parts;
}

// write may take fewer bytes than asked, hence the loop; EINTR retries, and a zero-byte write
// counts as failure so the loop cannot spin forever.
bool writeAll(int fd, const std::vector<unsigned char>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// "save/a.dat" gives "save", "/a.dat" gives "/", and "a.dat" gives ".".
std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Syncing the folder records a rename on disk; a folder that cannot be opened is skipped and the
// save still counts as done.
void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Clean-up after a failed step must not hide why it failed.
void closeKeepingError(int fd) {
  const int error = errno;
  ::close(fd);
  errno = error;
}

void unlinkKeepingError(const char* path) {
  const int error = errno;
  ::unlink(path);
  errno = error;
}

// Empty until setSaveFailureListener sets it; reportSaveFailure tests it before each call.
SaveFailureListener& saveFailureListener() {
  static SaveFailureListener listener;
  return listener;
}

// An error of 0 means no system reason was recorded, as for an empty or embedded path, and a fixed
// reason is sent instead.
void reportSaveFailure(const std::string& path, int error) {
  if (saveFailureListener()) saveFailureListener()(path, error ? std::strerror(error) : "the file cannot be written");
}

// An existing file keeps its permission bits, special bits included; a new one gets 0666 less the
// umask, e.g. 0644 under umask 022. The umask can only be read by setting it, so it is put back at
// once.
mode_t modeForNewFile(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

// Walks the path one component at a time, replacing each missing one with the entry of its folder
// that matches ignoring case; ".", ".." and empty components pass unchanged. With "data/save.dat"
// on disk, "Data/Save.DAT" first becomes "data", then "data/save.dat". If any component has no
// match, the original path comes back, so callers get an ordinary missing-file result.
std::string resolve(const std::string& path) {
  if (path.empty() || isEmbeddedPath(path) || exists(path)) return path;
  std::vector<std::string> parts = splitPath(path);
  std::string result;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    std::string next = i == 0 ? part : result + "/" + part;
    if (!part.empty() && part != "." && part != ".." && !exists(next)) {
      // The first component is looked for in the current folder; later ones in the path built so
      // far, or in "/" when only the leading empty piece of an absolute path has been seen.
      std::string match = findInFolder(i == 0 ? "" : (result.empty() ? "/" : result), part);
      if (match.empty()) return path;
      next = i == 0 ? match : result + "/" + match;
    }
    result = next;
  }
  return result;
}

// stat follows links, so a link to a regular file is FILE; an embedded name is FILE only once
// registered.
Kind kind(const std::string& path) {
  if (isEmbeddedPath(path)) return findEmbedded(path) ? Kind::FILE : Kind::NOTHING;
  struct stat st;
  if (path.empty() || ::stat(resolve(path).c_str(), &st) != 0) return Kind::NOTHING;
  if (S_ISDIR(st.st_mode)) return Kind::FOLDER;
  return S_ISREG(st.st_mode) ? Kind::FILE : Kind::NOTHING;
}

bool createFolder(const std::string& path) {
  std::string real = resolve(path);
  // EEXIST is accepted and the kind check decides instead, so an existing file of that name gives
  // false. Only the last component is created.
  if (::mkdir(real.c_str(), 0700) != 0 && errno != EEXIST) return false;
  return kind(real) == Kind::FOLDER;
}

// Joins the resolved path to the current folder without removing "..", stripping only one leading
// "./": "./save" under "/home/g" gives "/home/g/save". When the current folder cannot be read, the
// resolved relative path is returned.
std::string absolutePath(const std::string& path) {
  if (isEmbeddedPath(path)) return path;
  std::string real = resolve(path);
  if (!real.empty() && real[0] == '/') return real;
  std::error_code error;
  std::string base = std::filesystem::current_path(error).string();
  if (error) return real;
  if (real.empty() || real == ".") return base;
  if (real.rfind("./", 0) == 0) real = real.substr(2);
  return base == "/" ? "/" + real : base + "/" + real;
}

std::optional<std::vector<unsigned char>> readBytes(const std::string& path, std::size_t maxBytes) {
  // A caller's limit can only lower the global cap. Embedded entries are copied whole.
  maxBytes = std::min(maxBytes, MAX_READ_BYTES);
  if (isEmbeddedPath(path)) {
    const Embedded* e = findEmbedded(path);
    if (!e) return std::nullopt;
    return std::vector<unsigned char>(e->data, e->data + e->size);
  }
  // Non-blocking, so a FIFO cannot stall the open; only regular files of sane size are read
  // (a folder, a device or a pipe where data is expected counts as missing).
  int fd = ::open(resolve(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st;
  // The size is taken from the open descriptor, so the file checked is the one read even if its
  // name is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > static_cast<off_t>(maxBytes)) {
    ::close(fd);
    return std::nullopt;
  }
  std::vector<unsigned char> bytes;
  // Reading goes on in 64 KiB pieces until read returns 0, so the size check above is only a first
  // guard.
  unsigned char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {  // grew while being read
      ::close(fd);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return bytes;
}

std::optional<std::string> readText(const std::string& path, std::size_t maxBytes) {
  auto bytes = readBytes(path, maxBytes);
  if (!bytes) return std::nullopt;
  return codec::decodeText(*bytes);
}

std::vector<unsigned char> encodeText(const std::string& utf8) {
  return codec::encodeText(utf8);
}

namespace {

constexpr char TEMPORARY_MARK[] = ".tmp-";
constexpr std::size_t SUFFIX_LENGTH = 6;

bool isSuffixCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Each of the six bytes picks one of the 62 letters and digits, the same set isSuffixCharacter
// accepts, so removeStaleTemporaries recognises these names. When getrandom cannot fill the bytes,
// they come from a seed of process id, a call counter and the steady clock, shifted five more bits
// for each byte.
std::string randomSuffix() {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char raw[SUFFIX_LENGTH];
  if (::getrandom(raw, sizeof raw, 0) != static_cast<ssize_t>(sizeof raw)) {
    static std::atomic<unsigned> counter{0};
    unsigned long long seed = static_cast<unsigned long long>(::getpid()) * 2654435761u ^ ++counter ^
                              static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned char& b : raw) b = static_cast<unsigned char>(seed >>= 5);
  }
  std::string suffix;
  for (unsigned char b : raw) suffix += letters[b % (sizeof letters - 1)];
  return suffix;
}

// UNSUPPORTED sends writeAtomic to the named-temporary way; FAILED ends the save.
enum class Written { DONE, FAILED, UNSUPPORTED };

// Writes into a file without a name, which a kill simply drops, and names it only once it
// is complete; the name lives until the rename, a moment later.
Written writeThroughAnonymousFile(const std::string& folder, const std::string& prefix, const std::string& target,
                                  const std::vector<unsigned char>& bytes) {
  // O_TMPFILE creates a file with no name in `folder`; a file system or kernel without it fails
  // the open, and the named way is tried instead.
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return Written::UNSUPPORTED;
  if (::fchmod(fd, modeForNewFile(target)) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0) {
    closeKeepingError(fd);
    return Written::FAILED;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  std::string named;
  // Up to 16 random names are tried: EEXIST means the name is taken and another is drawn, while
  // any other error stops at once.
  for (int attempt = 0; attempt < 16 && named.empty(); ++attempt) {
    std::string candidate = prefix + randomSuffix();
    // Linking the /proc/self/fd entry with AT_SYMLINK_FOLLOW gives the unnamed file a name.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) named = candidate;
    else if (errno != EEXIST) break;
  }
  // The data is already synced, so the descriptor can close before the rename.
  closeKeepingError(fd);
  if (named.empty()) return Written::UNSUPPORTED;  // e.g. no /proc: the named way still works
  // rename replaces the target in one step; when it fails, the temporary name is removed and the
  // old file stays.
  if (::rename(named.c_str(), target.c_str()) != 0) {
    unlinkKeepingError(named.c_str());
    return Written::FAILED;
  }
  return Written::DONE;
}

bool writeThroughNamedTemporary(const std::string& prefix, const std::string& target,
                                const std::vector<unsigned char>& bytes) {
  // mkstemp replaces the six X's in place and needs a writable NUL-terminated buffer, hence the
  // vector copy; the file it makes is then given the target's mode.
  std::string tmpl = prefix + std::string(SUFFIX_LENGTH, 'X');
  std::vector<char> tmpName(tmpl.begin(), tmpl.end());
  tmpName.push_back('\0');
  int fd = ::mkstemp(tmpName.data());
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, modeForNewFile(target)) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  // close is checked on success because it can still report a write error; on failure, errno from
  // the failed step is kept.
  if (ok) ok = ::close(fd) == 0;
  else closeKeepingError(fd);
  if (ok) ok = ::rename(tmpName.data(), target.c_str()) == 0;
  // Any failed step removes the temporary, so only a kill leaves one for removeStaleTemporaries.
  if (!ok) unlinkKeepingError(tmpName.data());
  return ok;
}

// Accepts "." + at least one character + ".tmp-" + six letters or digits: ".save.dat.tmp-a1B2c3"
// matches, while ".tmp-abcdef" is too short.
bool isOurTemporaryName(const std::string& name) {
  const std::size_t mark = sizeof TEMPORARY_MARK - 1;
  if (name.size() < 2 + mark + SUFFIX_LENGTH || name[0] != '.') return false;
  const std::size_t at = name.size() - SUFFIX_LENGTH - mark;
  if (name.compare(at, mark, TEMPORARY_MARK) != 0) return false;
  return std::all_of(name.end() - SUFFIX_LENGTH, name.end(), isSuffixCharacter);
}

}  // namespace

void setSaveFailureListener(SaveFailureListener listener) { saveFailureListener() = std::move(listener); }

bool writeAtomic(const std::string& path, const std::vector<unsigned char>& bytes) {
  // Empty and embedded paths cannot be written and are reported with no system reason.
  if (path.empty() || isEmbeddedPath(path)) {
    reportSaveFailure(path, 0);
    return false;
  }
  // Overwrite an existing file of another case instead of adding a twin beside it.
  std::string target = resolve(path);
  if (kind(target) == Kind::FOLDER) {
    reportSaveFailure(path, EISDIR);
    return false;
  }
  std::string folder = folderOf(target);
  std::string name = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
  // The temporary sits in the target's folder, so rename stays within one file system:
  // "save/slot1.dat" gives "save/.slot1.dat.tmp-". For "/", the folder is left out to avoid a
  // double slash.
  const std::string prefix = (folder == "/" ? "" : folder) + "/." + name + TEMPORARY_MARK;
  // Cleared first so that a failure which sets no errno reports the fixed reason rather than a
  // stale one.
  errno = 0;
  Written written = writeThroughAnonymousFile(folder, prefix, target, bytes);
  if (written == Written::UNSUPPORTED)
    written = writeThroughNamedTemporary(prefix, target, bytes) ? Written::DONE : Written::FAILED;
  if (written != Written::DONE) {
    reportSaveFailure(path, errno);
    return false;
  }
  // Comes only after the data and the rename are done, so that the new name is recorded on disk.
  syncFolder(folder);
  trace::fileSaved(path);
  return true;
}

// Recursion stops below depth 4, the folder's own entries being depth 0. With symlink_status a
// link is never a regular file, and links to folders are not entered, so no link is removed. An
// error while advancing ends the walk, and only successful unlinks are counted.
int removeStaleTemporaries(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  int removed = 0;
  fs::recursive_directory_iterator it(folder, fs::directory_options::none, error), end;
  for (; !error && it != end; it.increment(error)) {
    if (it.depth() >= 4) it.disable_recursion_pending();
    const fs::file_status status = it->symlink_status(error);
    if (error || !fs::is_regular_file(status) || !isOurTemporaryName(it->path().filename().string())) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

bool writeTextAtomic(const std::string& path, const std::string& utf8) {
  return writeAtomic(path, encodeText(utf8));
}

// Tries ".damaged", ".damaged2" up to ".damaged9". A regular file with the same bytes is reused;
// any other occupant skips the name; the first free name gets the copy through writeAtomic. When
// all nine are taken, the result is "".
std::string keepDamagedCopy(const std::string& path) {
  constexpr int MOST_COPIES = 9;
  if (kind(path) != Kind::FILE) return "";
  const std::optional<std::vector<unsigned char>> bytes = readBytes(path);
  if (!bytes) return "";
  for (int n = 1; n <= MOST_COPIES; ++n) {
    const std::string copy = path + ".damaged" + (n == 1 ? "" : std::to_string(n));
    const Kind there = kind(copy);
    // Comparing optionals compares contents; a copy that cannot be read is unequal, and its name
    // is skipped.
    if (there == Kind::FILE && readBytes(copy) == bytes) return copy;
    // exists uses lstat, so a dangling link, which kind reports as NOTHING, still makes the name
    // taken.
    if (there != Kind::NOTHING || exists(copy)) continue;
    return writeAtomic(copy, *bytes) ? copy : "";
  }
  return "";
}

// Names differing only in ASCII case share a key, so a later registration replaces the earlier
// one.
void registerEmbedded(const std::string& name, const unsigned char* data, std::size_t size) {
  std::lock_guard<std::mutex> lock(embeddedMutex());
  embeddedFiles()[asciiUpper(name)] = Embedded{data, size};
}

}  // namespace files
