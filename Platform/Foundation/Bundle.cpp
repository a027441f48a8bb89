/*
 * Finds the program's resource folder and answers lookups for files and Info.plist values in it.
 * The main bundle searches Resources before Config, while a bundle made from a path searches just
 * its own folder. Info.plist is read at the first need and cached; values set at run time lie in a
 * separate dictionary that wins over the file. One mutex guards the path, the cache and these
 * overrides, and resetMain() replaces all three together.
 */
#include "Foundation/Bundle.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>

#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"

namespace fnd {
namespace {

bool looksLikeBundle(const std::string& dir) {
  return !dir.empty() && (fs::isDirectory(fs::joinPath(dir, "Config")) ||
                          fs::isDirectory(fs::joinPath(dir, "Resources")));
}

std::string executableFolder() {
  // readlink writes no terminating zero, so the text is built from the returned length.
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  return fs::parentPath(std::string_view(buf, static_cast<size_t>(n)));
}

// The first folder that holds Config or Resources wins: the environment variable, then the
// executable's folder, then the compiled-in source folder. With none, the executable's folder or
// "." still gives a usable path, and lookups there simply find nothing.
std::string locateMainBundle() {
  if (const char* env = std::getenv("QUILLON_SOURCE_DIR"); env && looksLikeBundle(env))
    return env;
  if (std::string exe = executableFolder(); looksLikeBundle(exe)) return exe;
  if (std::string src = compiledSourceFolder(); looksLikeBundle(src)) return src;
  std::fprintf(stderr, "Bundle: no folder with Config/ or Resources/ found; resources are missing\n");
  std::string exe = executableFolder();
  return exe.empty() ? std::string(".") : exe;
}

std::string withType(const std::string& name, const std::string& type) {
  if (type.empty()) return name;
  return name + "." + type;
}

}  // namespace

Bundle::Bundle(std::string path, bool isMain)
    : path_(std::move(path)), isMain_(isMain), overrides_(Value::dictionary()) {}

Bundle& Bundle::main() {
  static Bundle* bundle = new Bundle(locateMainBundle(), true);  // kept for the whole run
  return *bundle;
}

std::shared_ptr<Bundle> Bundle::bundleWithPath(const std::string& path) {
  if (!fs::isDirectory(path)) return nullptr;
  return std::make_shared<Bundle>(path);
}

void Bundle::resetMain() {
  Bundle& b = main();
  // The folder is located before the lock is taken, so the file-system checks don't hold up other
  // callers.
  std::string path = locateMainBundle();
  std::lock_guard lock(b.mutex_);
  b.path_ = std::move(path);
  b.infoLoaded_ = false;
  b.info_ = Value();
  b.overrides_ = Value::dictionary();
}

std::string Bundle::bundlePath() const {
  std::lock_guard lock(mutex_);
  return path_;
}

std::string Bundle::resourcePath() const {
  std::lock_guard lock(mutex_);
  return isMain_ ? fs::joinPath(path_, "Resources") : path_;
}

std::vector<std::string> Bundle::searchFolders() const {
  std::lock_guard lock(mutex_);
  if (!isMain_) return {path_};
  return {fs::joinPath(path_, "Resources"), fs::joinPath(path_, "Config")};
}

// The caller holds mutex_. The flag is set before reading, so a missing or unreadable file is
// reported once and then counts as an empty dictionary until resetMain().
void Bundle::loadInfoLocked() const {
  if (infoLoaded_) return;
  infoLoaded_ = true;
  const std::string file =
      isMain_ ? fs::joinPath(fs::joinPath(path_, "Config"), "Info.plist") : fs::joinPath(path_, "Info.plist");
  info_ = Value::dictionary();
  if (!fs::exists(file)) {
    if (isMain_) std::fprintf(stderr, "Bundle: %s is missing\n", file.c_str());
    return;
  }
  Value read = plist::readFile(file);
  if (read.isDictionary())
    info_ = read;
  else
    std::fprintf(stderr, "Bundle: %s is no readable property-list dictionary\n", file.c_str());
}

Value Bundle::infoDictionary() const {
  std::lock_guard lock(mutex_);
  loadInfoLocked();
  // Deep copies keep a caller's changes out of the cached values.
  Value out = info_.deepCopy();
  for (const auto& [k, v] : overrides_.entries()) out.set(k, v.deepCopy());
  return out;
}

Value Bundle::objectForInfoDictionaryKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  if (overrides_.hasKey(key)) return overrides_.get(key).deepCopy();
  loadInfoLocked();
  return info_.get(key).deepCopy();
}

std::string Bundle::bundleIdentifier() const {
  return objectForInfoDictionaryKey("CFBundleIdentifier").stringValue();
}

void Bundle::setInfoValue(const std::string& key, const Value& value) {
  std::lock_guard lock(mutex_);
  // Loading must come first: an absent value erases the key from the cached file values too, and a
  // later load would bring it back.
  loadInfoLocked();
  if (value.isAbsent()) {
    overrides_.remove(key);
    info_.remove(key);
  } else {
    overrides_.set(key, value.deepCopy());
  }
}

std::optional<std::string> Bundle::pathForResource(const std::string& name, const std::string& type,
                                                   const std::string& directory) const {
  if (name.empty()) return std::nullopt;
  const std::string file = withType(name, type);
  for (const auto& folder : searchFolders()) {
    std::string dir = directory.empty() ? folder : fs::joinPath(folder, directory);
    std::string candidate = fs::joinPath(dir, file);
    if (fs::exists(candidate)) return candidate;
  }
  return std::nullopt;
}

std::vector<std::string> Bundle::pathsForResourcesOfType(const std::string& type,
                                                         const std::string& directory) const {
  std::vector<std::string> out;
  std::set<std::string> seen;
  const std::string suffix = type.empty() ? std::string() : "." + type;
  for (const auto& folder : searchFolders()) {
    std::string dir = directory.empty() ? folder : fs::joinPath(folder, directory);
    for (const auto& name : fs::list(dir)) {
      if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        continue;
      // The first folder wins for a repeated name: with a.plist in both Resources and Config, just
      // the Resources path is listed.
      if (seen.insert(name).second) out.push_back(fs::joinPath(dir, name));
    }
  }
  // Sorting goes by whole path, so the main bundle's Config entries come before its Resources
  // entries, unlike the search order.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace fnd
