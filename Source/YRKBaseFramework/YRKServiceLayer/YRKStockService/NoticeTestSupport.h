#pragma once
// Test support for the red points: a fresh notice manager, in a folder of its own, in the
// shared instance's place for the life of the object. Included by tests only.

#include <memory>
#include <string>

#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "YRKNoticeManager.h"

namespace yrk::test {

class ScopedNoticeManager {
 public:
  ScopedNoticeManager()
      : manager_(std::make_shared<YRKNoticeManager>(
            fnd::fs::joinPath(fnd::Sandbox::tmp(), "notices-" + fnd::uuidString()))) {
    YRKNoticeManager::setShared(manager_);
  }
  ~ScopedNoticeManager() { YRKNoticeManager::setShared(nullptr); }
  ScopedNoticeManager(const ScopedNoticeManager&) = delete;
  ScopedNoticeManager& operator=(const ScopedNoticeManager&) = delete;

  YRKNoticeManager& operator*() const { return *manager_; }
  YRKNoticeManager* operator->() const { return manager_.get(); }

 private:
  std::shared_ptr<YRKNoticeManager> manager_;
};

}  // namespace yrk::test
