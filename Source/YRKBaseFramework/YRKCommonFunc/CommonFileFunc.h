#pragma once
// CommonFileFunc: paths in the application's Documents and Library/Caches folders, folder
// creation and removal, file and folder sizes, and atomic saving of data, lists and
// dictionaries (lists and dictionaries as XML property lists).
//
// Stateless; callable from any thread. Failures answer false or 0, never throw. Every save
// replaces its file atomically, so a reader never sees a half-written file.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Value.h"

namespace yrk {

class CommonFileFunc {
 public:
  // <sandbox>/Documents.
  static std::string getDocumentFolderPath();
  // Documents + "/" + name.
  static std::string getDocumentFilePath(const std::string& name);
  // The same path (built by appending a path component).
  static std::string getFilePath(const std::string& name);
  // <sandbox>/Library/Caches.
  static std::string getLibraryCachesFolderPath();
  // Caches + "/" + name.
  static std::string getLibraryCachesFilePath(const std::string& name);

  // True when something (a folder or a file) exists at the path; otherwise creates the folder
  // with all missing parents and answers whether that worked.
  static bool checkDir(const std::string& path);
  static bool createDirector(const std::string& path) { return checkDir(path); }
  // Removes a file or a whole folder; true on success (false when nothing was there).
  static bool removeFilePath(const std::string& path);
  // Removes what exists at the path (true on success); false when nothing exists.
  static bool removeDirectory(const std::string& path);

  // Size in bytes of a readable file; 0 when it cannot be read.
  static uint64_t fileSizeForPath(const std::string& path);
  // Sum of the sizes of all files below a folder, sub-folders included; 0 for a missing folder.
  static uint64_t fileSizeForDir(const std::string& path);

  // Each creates the folder as createDirector does first; false when that fails or the content
  // is missing; else writes atomically to folder + "/" + name and answers whether that worked.
  // `data` must be a data value; `array` an array and `dict` a dictionary that a property list
  // can hold.
  static bool saveDataToDirector(const std::string& dir, const std::string& fileName, const fnd::Value& data);
  static bool saveDataToDirector(const std::string& dir, const std::string& fileName,
                                 const std::optional<fnd::Bytes>& data);
  static bool saveArrayToDirector(const std::string& dir, const std::string& fileName, const fnd::Value& array);
  static bool saveDictionaryToDirector(const std::string& dir, const std::string& fileName, const fnd::Value& dict);

  // Keeps a cache folder within its budget: the files directly in `dir` modified more than
  // `maxAgeSeconds` before `now` (seconds since 1970, the file system's time) are removed (no
  // age limit when it is 0 or less); then, while the rest holds more than `budgetBytes`, the
  // oldest by modification time (then by name) are removed. The file named `keep` stays even when
  // it alone is over the budget. Sub-folders are left alone. Answers the bytes left.
  static uint64_t trimCacheFolder(const std::string& dir, uint64_t budgetBytes, double maxAgeSeconds, double now,
                                  const std::string& keep = {});
  // Seconds since 1970 by the file system's clock (what modification dates are compared with).
  static double fileSystemNow();
};

}  // namespace yrk
