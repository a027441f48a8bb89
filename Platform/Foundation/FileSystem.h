#pragma once
// Files and folders. Every write replaces its file atomically: the bytes go to a temporary file
// beside the target, are flushed, and the temporary file is renamed over the target, so a crash
// never leaves a half-written file. On any failure the old file stays as it was and the
// temporary file is removed.
//
// All functions are stateless and may run on any thread. None of them throws: failures answer
// false, an empty result or std::nullopt, and the writers can also say why in *error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"

namespace fnd::fs {

// Mode of files written by writeAtomically unless the caller asks for another one.
inline constexpr unsigned kDefaultFileMode = 0644;
inline constexpr unsigned kDefaultFolderMode = 0755;

// ---- writing and reading ----
bool writeAtomically(const std::string& path, const Bytes& data, std::string* error = nullptr);
bool writeAtomically(const std::string& path, std::string_view text, std::string* error = nullptr);
// The same with an explicit file mode (e.g. 0600 for secrets).
bool writeAtomically(const std::string& path, const void* data, size_t size, unsigned mode,
                     std::string* error = nullptr);
// The whole content of a regular file; nullopt when it is missing, a folder or unreadable.
std::optional<Bytes> readFile(const std::string& path);
std::optional<std::string> readText(const std::string& path);

// ---- what is there ----
bool exists(const std::string& path);  // anything (a dangling link counts as nothing)
bool isDirectory(const std::string& path);
bool isFile(const std::string& path);  // a regular file

// Creates the folder and every missing parent (new folders get `mode`). True when a folder is
// there afterwards; false when something else is in the way or creation failed.
bool createDirectories(const std::string& path, unsigned mode = kDefaultFolderMode,
                       std::string* error = nullptr);
// Removes a file, a link or a whole folder tree. False when nothing was there or it failed.
bool remove(const std::string& path);
// Names (not paths) of a folder's entries, sorted, without "." and ".."; empty when the path is
// no readable folder.
std::vector<std::string> list(const std::string& path);

// ---- sizes and attributes ----
// Size in bytes of a regular file; nullopt when there is none.
std::optional<uint64_t> fileSize(const std::string& path);
// Sum of the sizes of all regular files below a folder (sub-folders included, links not
// followed); 0 for a missing folder; a plain file's own size.
uint64_t treeSize(const std::string& path);

struct Attributes {
  uint64_t size = 0;
  bool isDirectory = false;
  double creationDate = 0;      // seconds since 1970
  double modificationDate = 0;  // seconds since 1970
  std::string owner;            // account name (the numeric id when the account has no name)
  unsigned mode = 0;            // permission bits
};
// Attributes of the thing at `path` (links followed); nullopt when there is nothing.
// The creation date is the file system's birth time where it records one, otherwise the
// earlier of the change and modification times.
std::optional<Attributes> attributes(const std::string& path);
std::optional<double> creationDate(const std::string& path);
std::optional<double> modificationDate(const std::string& path);
std::optional<std::string> owner(const std::string& path);

// ---- paths ----
// `dir` + "/" + `name` (no doubled separator when `dir` ends with one; `name` alone when `dir`
// is empty).
std::string joinPath(std::string_view dir, std::string_view name);
// The part before the last "/" ("." when there is none, "/" for a top-level entry).
std::string parentPath(std::string_view path);
// The part after the last "/".
std::string lastComponent(std::string_view path);

namespace testing {
// Makes the next atomic write (of any thread) fail once `bytes` bytes (or all of them, when
// there are fewer) reached its temporary file, as a full disk would. Lets tests show that the old file survives and no temporary file
// is left behind.
void failNextWriteAfter(size_t bytes);
// Cancels a pending fault.
void clearFaults();
}  // namespace testing

}  // namespace fnd::fs
