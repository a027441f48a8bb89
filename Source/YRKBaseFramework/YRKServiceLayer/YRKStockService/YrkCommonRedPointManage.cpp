#include "YrkCommonRedPointManage.h"

#include "CMLogMessage.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "KeyedArchiver.h"

namespace yrk {

YrkCommonRedPointManage::YrkCommonRedPointManage(std::string folder) {
  if (folder.empty()) folder = KeyedArchiver::defaultArchiveDirectory();
  path_ = fnd::fs::joinPath(folder, kConfigFile);
  const fnd::Value saved = fnd::unarchiveValueWithFile(path_);
  configVersion_ = saved.stringFor("vs");
  for (const auto& [key, entry] : saved["items"].entries()) {
    if (!entry.isDictionary()) continue;
    entries_[key.intValue()] = Entry{entry.stringFor("vs"), entry.boolFor("seen")};
  }
}

YrkCommonRedPointManage& YrkCommonRedPointManage::sharedInstance() {
  static YrkCommonRedPointManage* instance = new YrkCommonRedPointManage();
  return *instance;
}

bool YrkCommonRedPointManage::updateCommonRedpointData(const fnd::Value& header, const fnd::Value& dataArray) {
  return sharedInstance().updateData(header, dataArray);
}

bool YrkCommonRedPointManage::updateData(const fnd::Value& header, const fnd::Value& dataArray) {
  if (!header.isDictionary() || !dataArray.isArray()) return false;
  const fnd::Value vs = header["vs"];
  if (!vs.isString() || vs.str().empty()) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (vs.str() == configVersion_) return false;
    configVersion_ = vs.str();
    for (const fnd::Value& item : dataArray.items()) {
      const int64_t type = item["type"].intValue();
      const fnd::Value itemVs = item["vs"];
      if (type <= 0 || !itemVs.isString()) continue;
      auto it = entries_.find(type);
      if (it == entries_.end() || it->second.version != itemVs.str()) entries_[type] = Entry{itemVs.str(), false};
    }
    saveLocked();
  }
  fnd::NotificationCenter::defaultCenter().post(kUpdateNotification);
  return true;
}

void YrkCommonRedPointManage::markSeen(int64_t type) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(type);
  if (it == entries_.end()) return;
  it->second.seen = true;
  saveLocked();
}

std::string YrkCommonRedPointManage::configVersion() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return configVersion_;
}

std::string YrkCommonRedPointManage::versionOfType(int64_t type) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(type);
  return it == entries_.end() ? std::string() : it->second.version;
}

bool YrkCommonRedPointManage::isUnseen(int64_t type) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(type);
  return it != entries_.end() && !it->second.seen;
}

void YrkCommonRedPointManage::saveLocked() const {
  fnd::Value items = fnd::Value::dictionary();
  for (const auto& [type, entry] : entries_)
    items.set(fnd::Value(std::to_string(type)), fnd::Value::dictionary({{"vs", entry.version}, {"seen", entry.seen}}));
  fnd::fs::createDirectories(fnd::fs::parentPath(path_));
  std::string error;
  if (!fnd::archiveRootObject(fnd::Value::dictionary({{"vs", configVersion_}, {"items", items}}), path_, &error))
    CMLOG(CMLogLevelError, "红点配置保存失败:%@", error);
}

}  // namespace yrk
