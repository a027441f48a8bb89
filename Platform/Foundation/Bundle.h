#pragma once
// fnd::Bundle: the application's shipped files and its information dictionary.
//
// The main bundle is the folder that holds the source tree's Resources/ and Config/. It is
// found, in this order, from the environment variable QUILLON_SOURCE_DIR, next to the running
// executable, or at the source folder the library was compiled from. Resources are looked up in
// Resources/ first, then in Config/. The information dictionary is Config/Info.plist
// ("CFBundleIdentifier", "CFBundleDisplayName", "CFBundleShortVersionString", ...).
//
// A named sub-bundle ("Resource.bundle") is a folder of its own: bundleWithPath() opens it, its
// resources are looked up inside it and its Info.plist (optional) is its information dictionary.
//
// Thread-safe. Tests may change information values (setInfoValue) and restore the files' state
// with resetMain().

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace fnd {

// The checkout this library was built from and the folder it was built in (empty when the build
// did not say): a program run from its build folder finds what the checkout and the build hold.
std::string compiledSourceFolder();
std::string compiledBuildFolder();

class Bundle {
 public:
  static Bundle& main();
  // A bundle over a folder; null when the path is no folder.
  static std::shared_ptr<Bundle> bundleWithPath(const std::string& path);
  // Finds the main bundle's folder again (the environment may have changed) and drops values set
  // by setInfoValue.
  static void resetMain();

  // The bundle's folder (for the main bundle: the folder holding Resources/ and Config/).
  std::string bundlePath() const;
  // Where resources live: Resources/ of the main bundle, the folder itself for a sub-bundle.
  std::string resourcePath() const;

  // A copy of the information dictionary (an empty dictionary when there is none).
  Value infoDictionary() const;
  // One value of it; absent when missing.
  Value objectForInfoDictionaryKey(const std::string& key) const;
  // "CFBundleIdentifier" (empty when missing).
  std::string bundleIdentifier() const;
  // Replaces one information value for this run (an absent value removes the key). For tests
  // and for hosts that present another identity (the widget).
  void setInfoValue(const std::string& key, const Value& value);

  // The path of resource `name`.`type` (`type` may be empty when `name` carries its extension),
  // inside `directory` (relative) when given; files and folders both count. nullopt when
  // missing.
  std::optional<std::string> pathForResource(const std::string& name, const std::string& type,
                                             const std::string& directory = "") const;
  // Paths of all resources with the extension `type` in `directory` (sorted, first hit of each
  // name wins).
  std::vector<std::string> pathsForResourcesOfType(const std::string& type,
                                                   const std::string& directory = "") const;

  explicit Bundle(std::string path, bool isMain = false);

 private:
  std::vector<std::string> searchFolders() const;
  void loadInfoLocked() const;

  mutable std::mutex mutex_;
  std::string path_;
  bool isMain_;
  mutable bool infoLoaded_ = false;
  mutable Value info_;
  Value overrides_;  // dictionary of values set by setInfoValue
};

}  // namespace fnd
