/*
 * Works out the folder that holds the program's data, keeps its path for the life of the process,
 * and creates folders as they are asked for. The root comes from the environment on first use and
 * is then shared through g_root under g_mutex. Each accessor goes through Sandbox::root(), so the
 * root's existence is checked on every call, and then ensures its own subfolder. Failures to
 * create or narrow a folder go to stderr and the path is still answered.
 */
#include "Foundation/Sandbox.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "Foundation/FileSystem.h"

namespace fnd {
namespace {

constexpr unsigned kRootMode = 0700;

// Guards g_root, not the folders on disk.
std::mutex g_mutex;
std::optional<std::string> g_root;

// An unset variable and one set to nothing give the same answer, so callers test for empty alone.
std::string envOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string homeFolder() {
  std::string home = envOrEmpty("HOME");
  if (!home.empty()) return home;
  char buf[4096];
  passwd pw;
  passwd* found = nullptr;
  // The entry's strings live in buf, so the folder is copied into the returned string before buf
  // goes away.
  if (::getpwuid_r(::getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir) return found->pw_dir;
  return "/tmp";
}

std::string resolveRoot() {
  std::string root = envOrEmpty("QUILLON_HOME");
  if (root.empty()) {
    std::string xdg = envOrEmpty("XDG_DATA_HOME");
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (!xdg.empty() && xdg.front() == '/')
      root = fs::joinPath(xdg, "quillon");
    else
      root = fs::joinPath(homeFolder(), ".local/share/quillon");
  }
  // Made absolute once, so a later change of the working folder does not move the root. If that
  // fails, the path is used as given.
  std::error_code ec;
  auto absolute = std::filesystem::absolute(root, ec);
  // Normalizing works on the text alone and can leave a trailing slash. It is stripped because
  // parent_path() of "/data/q/" would be "/data/q" and not "/data"; a bare "/" stays.
  if (!ec) root = absolute.lexically_normal().string();
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

// Answers `path` after making sure the folder exists.
std::string ensured(std::string path) {
  std::string error;
  if (!fs::createDirectories(path, fs::kDefaultFolderMode, &error))
    std::fprintf(stderr, "Sandbox: %s\n", error.c_str());
  return path;
}

// Answers the root after making sure it exists and only its owner may enter it: it holds the
// user's broker and phone lists, messages and logs. Missing parents are made as usual; a root
// that others may enter (made by an earlier version) is narrowed when it is first resolved
// (`resolved`).
std::string ensuredRoot(std::string root, bool resolved) {
  std::string error;
  if (!fs::isDirectory(root)) {
    // A root created here also goes through the mode check below, even when its path was kept from
    // an earlier call.
    resolved = true;
    const std::string parent = std::filesystem::path(root).parent_path().string();
    if (!parent.empty() && !fs::createDirectories(parent, fs::kDefaultFolderMode, &error))
      std::fprintf(stderr, "Sandbox: %s\n", error.c_str());
    else if (!fs::createDirectories(root, kRootMode, &error))
      std::fprintf(stderr, "Sandbox: %s\n", error.c_str());
  }
  struct stat st {};
  // With mode 0755, the bits for others are 055, so the mode becomes 0755 & 0700 = 0700. A root at
  // 0700 is left untouched.
  if (resolved && ::stat(root.c_str(), &st) == 0 && (st.st_mode & 077) != 0 &&
      ::chmod(root.c_str(), st.st_mode & kRootMode) != 0)
    std::fprintf(stderr, "Sandbox: cannot make %s private: %s\n", root.c_str(), std::strerror(errno));
  return root;
}

}  // namespace

std::string Sandbox::root() {
  std::string root;
  bool resolved = false;
  {
    // The lock is released before the disk is touched; just the call that fills g_root passes
    // resolved as true.
    std::lock_guard lock(g_mutex);
    if (!g_root) {
      g_root = resolveRoot();
      resolved = true;
    }
    root = *g_root;
  }
  return ensuredRoot(std::move(root), resolved);
}

std::string Sandbox::documents() { return ensured(fs::joinPath(root(), "Documents")); }
std::string Sandbox::library() { return ensured(fs::joinPath(root(), "Library")); }
std::string Sandbox::libraryCaches() { return ensured(fs::joinPath(library(), "Caches")); }
std::string Sandbox::libraryPreferences() { return ensured(fs::joinPath(library(), "Preferences")); }
std::string Sandbox::tmp() { return ensured(fs::joinPath(root(), "tmp")); }

std::optional<std::string> Sandbox::appGroupContainer(std::string_view groupId) {
  // The id becomes a single path component, so a slash, a dot name or an embedded NUL, which would
  // cut the path short in system calls, is refused.
  if (groupId.empty() || groupId == "." || groupId == ".." ||
      groupId.find('/') != std::string_view::npos || groupId.find('\0') != std::string_view::npos)
    return std::nullopt;
  return ensured(fs::joinPath(fs::joinPath(root(), "AppGroup"), groupId));
}

bool Sandbox::isAppGroup(std::string_view name) {
  return name == kAppGroupId || (name.size() > 6 && name.substr(0, 6) == "group.");
}

void Sandbox::reset() {
  // Folders already on disk stay where they are.
  std::lock_guard lock(g_mutex);
  g_root.reset();
}

}  // namespace fnd
