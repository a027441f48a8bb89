#pragma once
// YrkCommonRedPointManage: the server's common red-point configuration: a configuration
// version and, per red-point type, the version of its content and whether the user has seen
// it. A new configuration is taken only when its version differs from the stored one; changed
// or new entries are marked unseen. The configuration is archived as
// "global_redpoint_config.plist" in the documents folder (a dictionary: "vs" the configuration
// version, and under each menu id, a number, its RedPointConfig with "ver" and "viewed") and read
// back when the manager is created; every accepted update posts "commonRedPointUpdateNotify" (no
// object) on the default notification centre.
//
// Earlier versions wrote {"vs", "items": {id text: {"vs", "seen"}}} into the documents'
// "KeyedArchiver" folder; that file is still read when the documents hold none, and the next
// write uses the layout above.
//
// Thread-safe.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

// One menu's red point: the version of its content and whether the user has seen it.
class RedPointConfig : public fnd::Object, public fnd::Coding {
  FND_CLASS(RedPointConfig)

 public:
  RedPointConfig() = default;
  RedPointConfig(std::string ver, bool viewed) : ver_(std::move(ver)), viewed_(viewed) {}
  const std::string& ver() const { return ver_; }
  void setVer(std::string ver) { ver_ = std::move(ver); }
  bool viewed() const { return viewed_; }
  void setViewed(bool viewed) { viewed_ = viewed; }

  // Keys "ver" (text) and "viewed" (flag).
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  std::string ver_;
  bool viewed_ = false;
};

class YrkCommonRedPointManage : public fnd::Object {
  FND_CLASS(YrkCommonRedPointManage)

 public:
  static constexpr const char* kConfigFile = "global_redpoint_config.plist";
  static constexpr const char* kUpdateNotification = "commonRedPointUpdateNotify";

  // `folder`: where the configuration archive lives; empty: the documents folder.
  explicit YrkCommonRedPointManage(std::string folder = {});
  static YrkCommonRedPointManage& sharedInstance();

  // The class operation: the shared manager's update.
  static bool updateCommonRedpointData(const fnd::Value& header, const fnd::Value& dataArray);

  // `header`: dictionary with "vs" (text); `dataArray`: dictionaries with "type" and "vs".
  // False, and nothing changes, unless the header is a dictionary, the entries a list and the
  // header's "vs" a non-empty text that differs from the stored configuration version. Otherwise stores that version; every entry
  // with a positive type and a text "vs" is created or, when its version changed, updated and
  // marked unseen; the configuration is archived, the notification posted and true answered.
  bool updateData(const fnd::Value& header, const fnd::Value& dataArray);

  // The user has seen the content of `type` (archived only when that changed it).
  void markSeen(int64_t type);
  // False for 0, an unknown id or one already seen; else marks it seen, archives and answers
  // true (no notification).
  bool touchOnMenu(int64_t menuID);
  // True when `menuID` (not negative) is known and not yet seen.
  bool menuHasRedpoint(int64_t menuID) const { return menuID >= 0 && isUnseen(menuID); }
  // The configuration as it is archived: "vs" and, under each menu id, its RedPointConfig.
  fnd::Value redpointsDict() const;

  std::string configVersion() const;
  // The content version of `type`; empty when the type is unknown.
  std::string versionOfType(int64_t type) const;
  // True when `type` is known and its content has not been seen.
  bool isUnseen(int64_t type) const;

 private:
  struct Entry {
    std::string version;
    bool seen = false;
  };
  void saveLocked() const;
  void readEntries(const fnd::Value& saved);
  fnd::Value redpointsDictLocked() const;

  std::string path_;
  mutable std::mutex mutex_;
  std::string configVersion_;
  std::map<int64_t, Entry> entries_;
};

}  // namespace yrk
