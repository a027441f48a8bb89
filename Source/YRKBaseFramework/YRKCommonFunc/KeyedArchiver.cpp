/*
 * Stores single objects as archive files, one per key, with the key as the file name inside a
 * directory. The forms without a directory use the "KeyedArchiver" folder under the documents path
 * and forward to those that take one. Nothing is cached: each call works on the file system, and
 * an empty key never reaches a file.
 */
#include "KeyedArchiver.h"

#include "CommonFileFunc.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"

namespace yrk::KeyedArchiver {

namespace {

std::string defaultPathForKey(const std::string& key) { return fnd::fs::joinPath(defaultArchiveDirectory(), key); }

}  // namespace

std::string defaultArchiveDirectory() { return CommonFileFunc::getDocumentFilePath("KeyedArchiver"); }

bool archiverObjectWithKey(const fnd::Object& object, const std::string& key) {
  return archiverObjectWithKeyDirectory(object, key, defaultArchiveDirectory());
}

bool archiverObjectWithKeyDirectory(const fnd::Object& object, const std::string& key, const std::string& directory) {
  // The pointer cast gives null for an object that cannot be encoded. Checking before the
  // directory is created means a refused call leaves nothing behind.
  if (dynamic_cast<const fnd::Coding*>(&object) == nullptr || key.empty()) return false;
  if (!fnd::fs::isDirectory(directory) && !fnd::fs::createDirectories(directory)) return false;
  return fnd::archiveRootObject(object, fnd::fs::joinPath(directory, key));
}

fnd::ObjectPtr unarchiverObjectWithKey(const std::string& key, const fnd::ClassRegistry& registry) {
  return unarchiverObjectWithKeyDirectory(key, defaultArchiveDirectory(), registry);
}

fnd::ObjectPtr unarchiverObjectWithKeyDirectory(const std::string& key, const std::string& directory,
                                                const fnd::ClassRegistry& registry) {
  // Reading never creates the directory; a missing one simply means there is no object.
  if (key.empty() || !fnd::fs::isDirectory(directory)) return nullptr;
  return fnd::unarchiveObjectWithFile(fnd::fs::joinPath(directory, key), nullptr, registry);
}

bool removeArchiverFileWithKey(const std::string& key) {
  const std::string path = defaultPathForKey(key);
  // True means that no file is left under the key, so removing twice succeeds both times.
  if (key.empty() || !fnd::fs::exists(path)) return true;
  return fnd::fs::remove(path);
}

uint64_t fileSizeOfArchiverFileWithKey(const std::string& key) {
  if (key.empty()) return 0;
  auto attrs = fnd::fs::attributes(defaultPathForKey(key));
  // 0 also stands for a file whose attributes cannot be read, so it does not prove that an empty
  // file exists.
  return attrs ? attrs->size : 0;
}

std::optional<double> fileCreationDateOfArchiverFileWithKey(const std::string& key) {
  if (key.empty()) return std::nullopt;
  return fnd::fs::creationDate(defaultPathForKey(key));
}

std::optional<double> fileModificationDateOfArchiverFileWithKey(const std::string& key) {
  if (key.empty()) return std::nullopt;
  return fnd::fs::modificationDate(defaultPathForKey(key));
}

std::optional<std::string> fileOwnerOfArchiverFileWithKey(const std::string& key) {
  if (key.empty()) return std::nullopt;
  return fnd::fs::owner(defaultPathForKey(key));
}

}  // namespace yrk::KeyedArchiver
