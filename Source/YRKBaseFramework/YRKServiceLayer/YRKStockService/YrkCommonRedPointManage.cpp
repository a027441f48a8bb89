/*
 * Holds a map from red-point type to content version and seen flag, mirrored in an archive file.
 * The constructor loads the file, updateData merges a server list into the map, and touchOnMenu
 * flips a seen flag; both changes rewrite the whole file while mutex_ is held. Methods ending in
 * Locked expect the caller to hold that mutex, which is not recursive, so they must not call the
 * public readers.
 */
#include "YrkCommonRedPointManage.h"

#include "CMLogMessage.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Sandbox.h"

namespace yrk {

void RedPointConfig::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("ver", fnd::Value(ver_));
  coder.encode("viewed", fnd::Value(viewed_));
}

// The keys must stay equal to those in encodeWithCoder, because archives written by earlier runs
// are read back through them.
void RedPointConfig::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  ver_ = coder.decodeString("ver");
  viewed_ = coder.decodeBool("viewed");
}

namespace YrkCommonRedPointManage_detail {

// Where earlier versions kept the configuration, under the documents folder.
constexpr const char* kEarlierFolder = "KeyedArchiver";

}  // namespace YrkCommonRedPointManage_detail

YrkCommonRedPointManage::YrkCommonRedPointManage(std::string folder) {
  // Registered before the read below, which expects RedPointConfig objects in the archive.
  fnd::ClassRegistry::shared().add<RedPointConfig>();
  if (folder.empty()) folder = fnd::Sandbox::documents();
  path_ = fnd::fs::joinPath(folder, kConfigFile);
  std::string readFrom = path_;
  if (!fnd::fs::exists(readFrom)) {
    const std::string earlier =
        fnd::fs::joinPath(fnd::fs::joinPath(folder, YrkCommonRedPointManage_detail::kEarlierFolder), kConfigFile);
    // Only the reading place changes; path_ keeps the new location, so after the first save the
    // earlier file is no longer consulted.
    if (fnd::fs::exists(earlier)) readFrom = earlier;
  }
  readEntries(fnd::unarchiveValueWithFile(readFrom));
}

// Takes no lock because only the constructor calls it, before the object can be shared.
void YrkCommonRedPointManage::readEntries(const fnd::Value& saved) {
  configVersion_ = saved.stringFor("vs");
  for (const auto& [key, entry] : saved.entries()) {
    // The walk also meets "vs" and "items", which hold no RedPointConfig and so are passed over.
    if (auto config = entry.objectAs<RedPointConfig>()) entries_[key.intValue()] = Entry{config->ver(), config->viewed()};
  }
  // The earlier layout: "items" {id text: {"vs", "seen"}}.
  for (const auto& [key, entry] : saved["items"].entries()) {
    if (!entry.isDictionary()) continue;
    entries_[key.intValue()] = Entry{entry.stringFor("vs"), entry.boolFor("seen")};
  }
}

YrkCommonRedPointManage& YrkCommonRedPointManage::sharedInstance() {
  // Never deleted, so the manager stays usable while other static objects are destroyed at exit.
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
    // The configuration version alone decides: with an equal one the list is not looked at, even
    // if its entries differ.
    if (vs.str() == configVersion_) return false;
    configVersion_ = vs.str();
    for (const fnd::Value& item : dataArray.items()) {
      const int64_t type = item["type"].intValue();
      const fnd::Value itemVs = item["vs"];
      // A bad entry is skipped by itself; the others still count and the new configuration version
      // stays stored. Types missing from the list keep their entries.
      if (type <= 0 || !itemVs.isString() || itemVs.str().empty()) continue;
      auto it = entries_.find(type);
      // With type 5 stored as version "1" and seen, an item with "1" leaves it seen, while "2"
      // replaces it with an unseen entry.
      if (it == entries_.end() || it->second.version != itemVs.str()) entries_[type] = Entry{itemVs.str(), false};
    }
    saveLocked();
  }
  // Posted after the lock's scope has ended, so an observer that calls isUnseen or redpointsDict
  // can take mutex_.
  fnd::NotificationCenter::defaultCenter().post(kUpdateNotification);
  return true;
}

void YrkCommonRedPointManage::markSeen(int64_t type) { touchOnMenu(type); }

bool YrkCommonRedPointManage::touchOnMenu(int64_t menuID) {
  if (menuID == 0) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(menuID);
  // Returning early for a seen entry also spares a file write on repeated taps.
  if (it == entries_.end() || it->second.seen) return false;
  it->second.seen = true;
  saveLocked();
  return true;
}

fnd::Value YrkCommonRedPointManage::redpointsDict() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return redpointsDictLocked();
}

fnd::Value YrkCommonRedPointManage::redpointsDictLocked() const {
  fnd::Value dict = fnd::Value::dictionary({{"vs", configVersion_}});
  // Each entry is copied into a new RedPointConfig, so the caller can use the result after the
  // lock is gone. Number keys cannot collide with the text key "vs".
  for (const auto& [type, entry] : entries_)
    dict.set(fnd::Value(type), fnd::Value(std::static_pointer_cast<fnd::Object>(
                                   std::make_shared<RedPointConfig>(entry.version, entry.seen))));
  return dict;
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
  const fnd::Value dict = redpointsDictLocked();
  fnd::fs::createDirectories(fnd::fs::parentPath(path_));
  std::string error;
  // A failed write is only logged. The map keeps its new state, and the next save writes all of it
  // again.
  if (!fnd::archiveRootObject(dict, path_, &error))
    CMLOG(CMLogLevelError, "红点配置保存失败:%@", error);
}

}  // namespace yrk
