/*
 * Wraps POSIX and Linux file calls so that a failed call becomes false, an empty result or
 * nullopt. The text and Bytes writers both end in the writer that takes a mode, which uses the
 * path helpers further down to place its temporary file. Text reading rests on the byte reader,
 * and the single-value date and owner getters rest on the full attribute lookup. The one piece of
 * state shared between calls is an atomic fault counter, which the testing hooks set and the next
 * write takes.
 */
#include "Foundation/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fnd::fs {
namespace {

// Bytes the next write may still store before it fails; -1 means no fault is pending.
std::atomic<int64_t> g_failAfter{-1};

// Takes the error number as an argument so a caller can save it before clean-up calls such as
// unlink change errno.
void setError(std::string* error, const std::string& what, int err) {
  if (error) *error = what + ": " + std::strerror(err);
}

double toSeconds(const struct statx_timestamp& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// write may accept fewer bytes than asked: if 4 of 10 go out, p moves on by 4 and 6 remain. After
// a false return, errno still tells the caller why.
bool writeAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Flushes a folder's entry list so that a rename inside it survives a crash. Best effort: some
// file systems refuse fsync on folders.
void syncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Takes ownership of dirfd: closedir releases it, or the explicit close when fdopendir fails. Each
// level of recursion keeps its own folder open.
uint64_t sumTree(int dirfd) {
  DIR* d = ::fdopendir(dirfd);
  if (!d) {
    ::close(dirfd);
    return 0;
  }
  uint64_t total = 0;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    struct stat st;
    // Links are examined themselves, so they count as neither file nor folder and cannot lead into
    // a cycle. An entry that has vanished since readdir is skipped.
    if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode)) {
      total += static_cast<uint64_t>(st.st_size);
    } else if (S_ISDIR(st.st_mode)) {
      int sub = ::openat(::dirfd(d), e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub >= 0) total += sumTree(sub);
    }
  }
  ::closedir(d);
  return total;
}

std::string accountName(uid_t uid) {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 4096);
  struct passwd pw;
  struct passwd* found = nullptr;
  while (true) {
    int rc = ::getpwuid_r(uid, &pw, buf.data(), buf.size(), &found);
    // ERANGE means the buffer was too small. It doubles until it has reached at least 1 MiB, then
    // the lookup gives up and the numeric id is used.
    if (rc == ERANGE && buf.size() < (1u << 20)) {
      buf.resize(buf.size() * 2);
      continue;
    }
    break;
  }
  if (found && found->pw_name) return found->pw_name;
  return std::to_string(uid);
}

}  // namespace

// ---- writing and reading ----

bool writeAtomically(const std::string& path, const void* data, size_t size, unsigned mode,
                     std::string* error) {
  // A path of "/" yields an empty name and is refused here, as are "." and "..".
  const std::string name = lastComponent(path);
  if (path.empty() || name.empty() || name == "." || name == "..") {
    if (error) *error = "cannot write to \"" + path + "\": not a file path";
    return false;
  }
  const std::string dir = parentPath(path);
  // The temporary file sits in the target's own folder because rename cannot cross file systems.
  // "/a/b.txt" gives "/a/.b.txt.tmp-XXXXXX", and mkostemp fills in the X's in place.
  std::string tmp = joinPath(dir, "." + name + ".tmp-XXXXXX");
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    setError(error, "cannot create a temporary file in " + dir, errno);
    return false;
  }

  const auto* bytes = static_cast<const uint8_t*>(data);
  // Reading and clearing in one step lets a single writer take the fault, even with several
  // threads writing.
  int64_t limit = g_failAfter.exchange(-1);
  bool ok;
  int err = 0;
  if (limit >= 0) {
    writeAll(fd, bytes, std::min(static_cast<size_t>(limit), size));
    ok = false;
    err = ENOSPC;
  } else {
    ok = writeAll(fd, bytes, size);
    if (!ok) err = errno;
  }
  // mkostemp creates the file with mode 0600; fchmod sets the requested mode exactly, unaffected
  // by the umask. From here each step runs only while ok holds, so err keeps the first failure.
  if (ok && ::fchmod(fd, mode) != 0) ok = false, err = errno;
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete content.
  if (ok && ::fsync(fd) != 0) ok = false, err = errno;
  // close comes first in the condition so that the descriptor is released after a failure too.
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false, err = errno;
  if (!ok) {
    ::unlink(tmp.c_str());
    setError(error, "cannot write " + path, err);
    return false;
  }
  syncFolder(dir);
  return true;
}

bool writeAtomically(const std::string& path, const Bytes& data, std::string* error) {
  return writeAtomically(path, data.data(), data.size(), kDefaultFileMode, error);
}

bool writeAtomically(const std::string& path, std::string_view text, std::string* error) {
  return writeAtomically(path, text.data(), text.size(), kDefaultFileMode, error);
}

std::optional<Bytes> readFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  Bytes out;
  // The size is only a hint; the loop reads until end of file, so a file that grows meanwhile, or
  // reports size 0 as those in /proc do, is still read.
  out.reserve(static_cast<size_t>(st.st_size));
  uint8_t buf[65536];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return out;
}

std::optional<std::string> readText(const std::string& path) {
  auto bytes = readFile(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// ---- what is there ----

bool exists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool createDirectories(const std::string& path, unsigned mode, std::string* error) {
  if (path.empty()) {
    if (error) *error = "cannot create a folder at an empty path";
    return false;
  }
  if (isDirectory(path)) return true;
  // Walk the components from the top, creating what is missing.
  size_t pos = 0;
  while (true) {
    // Searching from pos + 1 skips a leading slash: "/a/b" gives "/a", then "/a/b".
    pos = path.find('/', pos + 1);
    std::string part = path.substr(0, pos);
    // A part ending in "/" comes from a doubled or trailing slash and needs no mkdir. EEXIST is
    // accepted because parents may exist already or another thread may have just made them.
    if (!part.empty() && part.back() != '/' && ::mkdir(part.c_str(), mode) != 0 && errno != EEXIST) {
      setError(error, "cannot create folder " + part, errno);
      return false;
    }
    if (pos == std::string::npos) break;
  }
  // EEXIST is also reported for a plain file, so the result is checked once more.
  if (!isDirectory(path)) {
    if (error) *error = "cannot create folder " + path + ": something else is there";
    return false;
  }
  return true;
}

bool remove(const std::string& path) {
  struct stat st;
  // lstat looks at a link itself, so a link to a folder is unlinked and its target stays.
  if (path.empty() || ::lstat(path.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    return !ec;
  }
  return ::unlink(path.c_str()) == 0;
}

std::vector<std::string> list(const std::string& path) {
  std::vector<std::string> names;
  DIR* d = ::opendir(path.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(d);
  // readdir promises no order; this one is bytewise, so "B" comes before "a".
  std::sort(names.begin(), names.end());
  return names;
}

// ---- sizes and attributes ----

std::optional<uint64_t> fileSize(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

uint64_t treeSize(const std::string& path) {
  struct stat st;
  // Unlike links found inside the tree, a link given as the path itself is followed.
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
  if (S_ISREG(st.st_mode)) return static_cast<uint64_t>(st.st_size);
  if (!S_ISDIR(st.st_mode)) return 0;
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return fd < 0 ? 0 : sumTree(fd);
}

std::optional<Attributes> attributes(const std::string& path) {
  struct statx sx;
  if (path.empty() ||
      ::statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
    return std::nullopt;
  Attributes a;
  a.size = sx.stx_size;
  a.isDirectory = S_ISDIR(sx.stx_mode);
  a.mode = sx.stx_mode & 07777;
  a.modificationDate = toSeconds(sx.stx_mtime);
  // statx can succeed without a birth time, so the returned mask decides whether that field is
  // usable.
  if (sx.stx_mask & STATX_BTIME)
    a.creationDate = toSeconds(sx.stx_btime);
  else
    a.creationDate = std::min(toSeconds(sx.stx_ctime), a.modificationDate);
  a.owner = accountName(sx.stx_uid);
  return a;
}

// Fetches the full attributes, account lookup included; a caller needing several values does
// better to call attributes once.
std::optional<double> creationDate(const std::string& path) {
  auto a = attributes(path);
  return a ? std::optional<double>(a->creationDate) : std::nullopt;
}

std::optional<double> modificationDate(const std::string& path) {
  auto a = attributes(path);
  return a ? std::optional<double>(a->modificationDate) : std::nullopt;
}

std::optional<std::string> owner(const std::string& path) {
  auto a = attributes(path);
  return a ? std::optional<std::string>(a->owner) : std::nullopt;
}

// ---- paths ----

std::string joinPath(std::string_view dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  std::string out(dir);
  if (out.back() != '/') out += '/';
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  out += name;
  return out;
}

// Trailing slashes are dropped first: "/a/b/" gives "/a", and "/a" gives "/". The size check keeps
// "/" itself intact.
std::string parentPath(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string lastComponent(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

namespace testing {
// With 0 the write fails before storing any byte; a second call replaces a fault still pending.
void failNextWriteAfter(size_t bytes) { g_failAfter.store(static_cast<int64_t>(bytes)); }
void clearFaults() { g_failAfter.store(-1); }
}  // namespace testing

}  // namespace fnd::fs
