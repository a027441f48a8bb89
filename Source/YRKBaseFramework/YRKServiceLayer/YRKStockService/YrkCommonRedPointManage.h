#pragma once
// YrkCommonRedPointManage: the server's common red-point configuration: a configuration
// version and, per red-point type, the version of its content and whether the user has seen
// it. A new configuration is taken only when its version differs from the stored one; changed
// or new entries are marked unseen. The configuration is archived as
// "global_redpoint_config.plist" in the archive folder and read back when the manager is
// created; every accepted update posts "commonRedPointUpdateNotify" (no object) on the default
// notification centre.
//
// Thread-safe.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YrkCommonRedPointManage : public fnd::Object {
  FND_CLASS(YrkCommonRedPointManage)

 public:
  static constexpr const char* kConfigFile = "global_redpoint_config.plist";
  static constexpr const char* kUpdateNotification = "commonRedPointUpdateNotify";

  // `folder`: where the configuration archive lives; empty: Documents/KeyedArchiver.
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

  // The user has seen the content of `type`.
  void markSeen(int64_t type);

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

  std::string path_;
  mutable std::mutex mutex_;
  std::string configVersion_;
  std::map<int64_t, Entry> entries_;
};

}  // namespace yrk
