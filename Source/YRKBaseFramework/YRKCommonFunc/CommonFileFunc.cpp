/*
 * Builds paths inside the sandbox folders and wraps the file layer so that failures come back as
 * false or 0. The save functions share one sequence: make the folder, check the kind of the
 * content, then write to the joined path. Trimming a cache folder works in two passes, first by
 * age while listing the files, then by size from the oldest on. No state is kept between calls, so
 * two callers working on the same folder are not coordinated here.
 */
#include "CommonFileFunc.h"

#include <algorithm>
#include <ctime>
#include <tuple>
#include <vector>

#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"

namespace yrk {

std::string CommonFileFunc::getDocumentFolderPath() { return fnd::Sandbox::documents(); }

std::string CommonFileFunc::getDocumentFilePath(const std::string& name) { return getDocumentFolderPath() + "/" + name; }

std::string CommonFileFunc::getFilePath(const std::string& name) {
  return fnd::fs::joinPath(getDocumentFolderPath(), name);
}

std::string CommonFileFunc::getLibraryCachesFolderPath() { return fnd::Sandbox::libraryCaches(); }

std::string CommonFileFunc::getLibraryCachesFilePath(const std::string& name) {
  return getLibraryCachesFolderPath() + "/" + name;
}

// A plain file at the path also answers true, so a true result does not prove that files can be
// written below it.
bool CommonFileFunc::checkDir(const std::string& path) {
  if (path.empty()) return false;
  if (fnd::fs::exists(path)) return true;
  return fnd::fs::createDirectories(path);
}

bool CommonFileFunc::removeFilePath(const std::string& path) { return !path.empty() && fnd::fs::remove(path); }

bool CommonFileFunc::removeDirectory(const std::string& path) {
  if (path.empty() || !fnd::fs::exists(path)) return false;
  return fnd::fs::remove(path);
}

uint64_t CommonFileFunc::fileSizeForPath(const std::string& path) { return fnd::fs::fileSize(path).value_or(0); }

uint64_t CommonFileFunc::fileSizeForDir(const std::string& path) {
  return fnd::fs::isDirectory(path) ? fnd::fs::treeSize(path) : 0;
}

bool CommonFileFunc::saveDataToDirector(const std::string& dir, const std::string& fileName, const fnd::Value& data) {
  // The folder is made before the content is checked, so a refused value still leaves an empty
  // folder behind; the tests rely on this order.
  if (!createDirector(dir) || !data.isData()) return false;
  return fnd::fs::writeAtomically(fnd::fs::joinPath(dir, fileName), data.bytes());
}

bool CommonFileFunc::saveDataToDirector(const std::string& dir, const std::string& fileName,
                                        const std::optional<fnd::Bytes>& data) {
  if (!createDirector(dir) || !data) return false;
  return fnd::fs::writeAtomically(fnd::fs::joinPath(dir, fileName), *data);
}

bool CommonFileFunc::saveArrayToDirector(const std::string& dir, const std::string& fileName, const fnd::Value& array) {
  // Only the outer kind is checked here. An array holding a null passes this test and is refused
  // by the property list writer instead.
  if (!createDirector(dir) || !array.isArray()) return false;
  return fnd::plist::writeFile(fnd::fs::joinPath(dir, fileName), array, fnd::plist::Format::Xml);
}

bool CommonFileFunc::saveDictionaryToDirector(const std::string& dir, const std::string& fileName,
                                              const fnd::Value& dict) {
  if (!createDirector(dir) || !dict.isDictionary()) return false;
  return fnd::plist::writeFile(fnd::fs::joinPath(dir, fileName), dict, fnd::plist::Format::Xml);
}

uint64_t CommonFileFunc::trimCacheFolder(const std::string& dir, uint64_t budgetBytes, double maxAgeSeconds, double now,
                                         const std::string& keep) {
  struct Entry {
    double modified;
    std::string name;
    uint64_t size;
  };
  std::vector<Entry> entries;
  uint64_t total = 0;
  for (const std::string& name : fnd::fs::list(dir)) {
    const std::string path = fnd::fs::joinPath(dir, name);
    if (!fnd::fs::isFile(path)) continue;
    const uint64_t size = fnd::fs::fileSize(path).value_or(0);
    // A file whose date cannot be read counts as modified in 1970, so it is among the first to go.
    const double modified = fnd::fs::modificationDate(path).value_or(0);
    // The removal comes last in the condition: a file that is too old but cannot be removed falls
    // through and is still counted in the total.
    if (maxAgeSeconds > 0 && name != keep && now - modified > maxAgeSeconds && fnd::fs::remove(path)) continue;
    entries.push_back({modified, name, size});
    total += size;
  }
  if (total <= budgetBytes) return total;
  // Equal times are ordered by name, which makes the choice of victims repeatable.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return std::tie(a.modified, a.name) < std::tie(b.modified, b.name); });
  for (const Entry& e : entries) {
    if (total <= budgetBytes) break;
    if (e.name == keep) continue;
    // Only a successful removal lowers the total. With 100, 100, 100 and 500 bytes left and a
    // budget of 250, removing the oldest (500) leaves 300 and the next (100) leaves 200, where the
    // loop stops.
    if (fnd::fs::remove(fnd::fs::joinPath(dir, e.name))) total -= e.size;
  }
  return total;
}

double CommonFileFunc::fileSystemNow() { return static_cast<double>(std::time(nullptr)); }

}  // namespace yrk
