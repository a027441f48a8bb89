#pragma once
// Keyed archives in the application's search folders, a JSON fetch on a background queue, and
// values attached to any object.
//
// Archive files: "<folder>/<fileName>", the folder being the search directory's path in the
// sandbox (Documents, Library, Library/Caches). Writing replaces the file atomically; reading a
// missing, damaged or foreign file answers null.
//
// Any thread.

#include <functional>
#include <memory>
#include <string>

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

// The platform's search-directory numbers.
enum class SearchPathDirectory : int64_t { Library = 5, Documents = 9, Caches = 13 };

namespace NSObject_Serialize {

// The folder of a search directory.
std::string searchDirectoryPath(SearchPathDirectory directory);
// "<folder>/<fileName>".
std::string archiveFilePath(const std::string& fileName, SearchPathDirectory directory);

// Writes the object as a keyed archive when it adopts fnd::Coding (replacing the file); false
// (and nothing written) otherwise.
bool archiveWithFileName(const fnd::Object& object, const std::string& fileName, SearchPathDirectory directory);
// The archived object when it is a T (or derives from it); null otherwise, or when the file is
// missing or unreadable.
std::shared_ptr<fnd::Object> unarchiveObjectWithFileName(const std::string& fileName, SearchPathDirectory directory);
template <class T>
std::shared_ptr<T> unarchiveWithFileName(const std::string& fileName, SearchPathDirectory directory) {
  return std::dynamic_pointer_cast<T>(unarchiveObjectWithFileName(fileName, directory));
}
// Removes the file when it exists.
void deleteArchiveFile(const std::string& fileName, SearchPathDirectory directory);

// On the global high-priority queue: fetches and parses the JSON at the URL and calls back there
// with the object (absent on failure) and the error text ("" on success). Callers move to the
// main queue themselves before touching views.
void smFetchJsonFromUrl(const std::string& url,
                        std::function<void(const fnd::Value& json, const std::string& error)> callback);

// A value attached to the object under a key (kept alive; an absent value removes it).
inline fnd::Value smGetObjectForKey(const fnd::Object& object, const std::string& key) {
  return object.associatedValue(key);
}
inline void smSetObjectForKey(fnd::Object& object, const fnd::Value& value, const std::string& key) {
  object.setAssociatedValue(key, value);
}

}  // namespace NSObject_Serialize
}  // namespace yrk
