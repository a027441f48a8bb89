#include "CommonFileFunc.h"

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
  if (!createDirector(dir) || !data.isData()) return false;
  return fnd::fs::writeAtomically(fnd::fs::joinPath(dir, fileName), data.bytes());
}

bool CommonFileFunc::saveDataToDirector(const std::string& dir, const std::string& fileName,
                                        const std::optional<fnd::Bytes>& data) {
  if (!createDirector(dir) || !data) return false;
  return fnd::fs::writeAtomically(fnd::fs::joinPath(dir, fileName), *data);
}

bool CommonFileFunc::saveArrayToDirector(const std::string& dir, const std::string& fileName, const fnd::Value& array) {
  if (!createDirector(dir) || !array.isArray()) return false;
  return fnd::plist::writeFile(fnd::fs::joinPath(dir, fileName), array, fnd::plist::Format::Xml);
}

bool CommonFileFunc::saveDictionaryToDirector(const std::string& dir, const std::string& fileName,
                                              const fnd::Value& dict) {
  if (!createDirector(dir) || !dict.isDictionary()) return false;
  return fnd::plist::writeFile(fnd::fs::joinPath(dir, fileName), dict, fnd::plist::Format::Xml);
}

}  // namespace yrk
