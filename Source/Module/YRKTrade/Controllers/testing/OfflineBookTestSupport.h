#pragma once
// A fresh offline position book for one test: its files and flags cleared, installed as the shared
// book for the test's life, and everything cleared again afterwards.

#include <memory>

#include "CommonFileFunc.h"
#include "Foundation/FileSystem.h"
#include "Foundation/UserDefaults.h"
#include "OfflineDataUtil.h"

namespace yrk::offline_book_test {

inline void clearBookFilesAndFlags() {
  for (const char* name : {OfflineDataUtil::kAccountsFile, OfflineDataUtil::kManualBookFile})
    fnd::fs::remove(CommonFileFunc::getDocumentFilePath(name));
  auto& defaults = fnd::UserDefaults::standard();
  for (const char* key : {OfflineDataUtil::kFirstTimeRemoveKey, OfflineDataUtil::kEntranceTypeKey,
                          OfflineDataUtil::kSyncEntranceKey, "OfflineCancelSyncTag"})
    defaults.removeObjectForKey(key);
  defaults.synchronize();
}

class ScopedOfflineBook {
 public:
  ScopedOfflineBook() {
    clearBookFilesAndFlags();
    fnd::fs::createDirectories(CommonFileFunc::getDocumentFilePath(""));
    book_ = std::make_shared<OfflineDataUtil>();
    OfflineDataUtil::setSharedOfflineDataUtil(book_);
  }
  ~ScopedOfflineBook() {
    OfflineDataUtil::setSharedOfflineDataUtil(nullptr);
    clearBookFilesAndFlags();
  }
  ScopedOfflineBook(const ScopedOfflineBook&) = delete;
  ScopedOfflineBook& operator=(const ScopedOfflineBook&) = delete;

  OfflineDataUtil& operator*() const { return *book_; }
  OfflineDataUtil* operator->() const { return book_.get(); }
  const std::shared_ptr<OfflineDataUtil>& shared() const { return book_; }

 private:
  std::shared_ptr<OfflineDataUtil> book_;
};

}  // namespace yrk::offline_book_test
