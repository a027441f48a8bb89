#include "YRKNoticeManager.h"

#include "CMLogMessage.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "KeyedArchiver.h"

namespace yrk {

YRKNoticeManager::YRKNoticeManager(std::string folder) {
  if (folder.empty()) folder = KeyedArchiver::defaultArchiveDirectory();
  path_ = fnd::fs::joinPath(folder, kStateKey);
  const fnd::Value saved = fnd::unarchiveValueWithFile(path_);
  for (const auto& [key, entry] : saved.entries()) {
    if (!entry.isDictionary()) continue;
    Item item;
    item.shown = entry.boolFor("show");
    item.version = entry.stringFor("vs");
    items_[key.intValue()] = std::move(item);
  }
}

YRKNoticeManager& YRKNoticeManager::sharedInstance() {
  static YRKNoticeManager* instance = new YRKNoticeManager();
  return *instance;
}

void YRKNoticeManager::showRedPointWithType(int64_t type) {
  std::lock_guard<std::mutex> lock(mutex_);
  items_[type].shown = true;
  saveLocked();
}

void YRKNoticeManager::hideRedPointWithType(int64_t type) {
  std::lock_guard<std::mutex> lock(mutex_);
  items_[type].shown = false;
  saveLocked();
}

void YRKNoticeManager::updateRpStateWithCfgAry(const fnd::Value& cfgAry) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const fnd::Value& entry : cfgAry.items()) {
    const fnd::Value type = entry["type"];
    if (type.isNil()) continue;
    Item& item = items_[type.intValue()];
    const std::string vs = entry.stringFor("vs");
    if (item.version != vs) {
      item.version = vs;
      item.shown = true;
    }
  }
  saveLocked();
}

bool YRKNoticeManager::isRedPointShown(int64_t type) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = items_.find(type);
  return it != items_.end() && it->second.shown;
}

std::string YRKNoticeManager::redPointVersion(int64_t type) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = items_.find(type);
  return it == items_.end() ? std::string() : it->second.version;
}

void YRKNoticeManager::saveLocked() const {
  fnd::Value state = fnd::Value::dictionary();
  for (const auto& [type, item] : items_)
    state.set(fnd::Value(std::to_string(type)),
              fnd::Value::dictionary({{"show", item.shown}, {"vs", item.version}}));
  fnd::fs::createDirectories(fnd::fs::parentPath(path_));
  std::string error;
  if (!fnd::archiveRootObject(state, path_, &error)) CMLOG(CMLogLevelError, "红点状态保存失败:%@", error);
}

}  // namespace yrk
