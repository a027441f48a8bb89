#pragma once
// YRKNoticeManager: the red points of the application (a small mark on a tab or an entry that
// has news the user has not looked at yet), by type number (20225 the community, 20105 the
// circle, others from the server's red-point configuration). Each type keeps whether its red
// point shows and the configuration version it last saw; the state is saved as the archive
// "kRedPointState" in the archive folder after every change and read back when the manager is
// created.
//
// Thread-safe.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKNoticeManager : public fnd::Object {
  FND_CLASS(YRKNoticeManager)

 public:
  static constexpr const char* kStateKey = "kRedPointState";

  // `folder`: where the state archive lives; empty: Documents/KeyedArchiver.
  explicit YRKNoticeManager(std::string folder = {});
  static YRKNoticeManager& sharedInstance();

  // Shows the red point of `type` and saves the state.
  void showRedPointWithType(int64_t type);
  // The user has looked: hides the red point of `type` and saves the state.
  void hideRedPointWithType(int64_t type);
  // `cfgAry`: dictionaries with "type" (number) and "vs" (text). Each type gets its entry when
  // missing; when the entry's version differs from "vs", the new version is kept and the red
  // point shows. Entries without a type are skipped. Saves the state.
  void updateRpStateWithCfgAry(const fnd::Value& cfgAry);

  bool isRedPointShown(int64_t type) const;
  // The configuration version seen for `type`; empty when none.
  std::string redPointVersion(int64_t type) const;

 private:
  struct Item {
    bool shown = false;
    std::string version;
  };
  void saveLocked() const;

  std::string path_;
  mutable std::mutex mutex_;
  std::map<int64_t, Item> items_;
};

}  // namespace yrk
