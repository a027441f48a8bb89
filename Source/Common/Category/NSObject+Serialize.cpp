#include "NSObject+Serialize.h"

#include <filesystem>
#include <system_error>

#include "Foundation/Dispatch.h"
#include "Foundation/Sandbox.h"
#include "JSONFormatFunc.h"

namespace yrk {
namespace NSObject_Serialize {

std::string searchDirectoryPath(SearchPathDirectory directory) {
  switch (directory) {
    case SearchPathDirectory::Documents:
      return fnd::Sandbox::documents();
    case SearchPathDirectory::Caches:
      return fnd::Sandbox::libraryCaches();
    case SearchPathDirectory::Library:
      return fnd::Sandbox::library();
  }
  return fnd::Sandbox::documents();
}

std::string archiveFilePath(const std::string& fileName, SearchPathDirectory directory) {
  return searchDirectoryPath(directory) + "/" + fileName;
}

bool archiveWithFileName(const fnd::Object& object, const std::string& fileName, SearchPathDirectory directory) {
  if (!dynamic_cast<const fnd::Coding*>(&object)) return false;
  std::error_code ec;
  std::filesystem::create_directories(searchDirectoryPath(directory), ec);
  return fnd::archiveRootObject(object, archiveFilePath(fileName, directory));
}

std::shared_ptr<fnd::Object> unarchiveObjectWithFileName(const std::string& fileName, SearchPathDirectory directory) {
  return fnd::unarchiveObjectWithFile(archiveFilePath(fileName, directory));
}

void deleteArchiveFile(const std::string& fileName, SearchPathDirectory directory) {
  std::error_code ec;
  std::filesystem::remove(archiveFilePath(fileName, directory), ec);
}

void smFetchJsonFromUrl(const std::string& url,
                        std::function<void(const fnd::Value& json, const std::string& error)> callback) {
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([url, callback = std::move(callback)] {
    std::string error;
    fnd::Value json = JSONFormatFunc::jsonObjectFromUrl(url, &error);
    if (callback) callback(json, error);
  });
}

}  // namespace NSObject_Serialize
}  // namespace yrk
