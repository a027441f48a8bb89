#pragma once
// WMDAdvertiseInfoMarqu: the marquee of the home page. The advertising subsystem keeps one
// long-lived object and applies every marquee reply to it, so a parse updates the object rather
// than replacing it:
// - "data" / "adv": a non-empty group replaces `advs`; an empty one empties the present list.
// - "data" / "infos": a non-empty object updates `infos` and queues its "tradings" entries; an
//   empty one empties the queue. The queue keeps the newest 19 entries.
// - "header" / "vs": the version.
// A reply whose "data" is empty changes nothing but the version.
//
// Archived by keyed archiving under "vs", "advs" and "infos"; removing an entry saves the whole
// object under the archive key "YRKAdvertiseInfoMarqu2988".
//
// The object is shared by the advertising subsystem, which takes turns applying replies and
// removals; it takes no locks of its own.

#include "YRKWebMarketResponseDataBase.h"

#include "AdMarquAdvItem.h"
#include "AdMarquInfoItem.h"

#include "Foundation/KeyedArchiver.h"

#include <memory>
#include <string>

namespace yrk {

class WMDAdvertiseInfoMarqu : public YRKWebMarketResponseDataBase, public fnd::Coding {
  FND_CLASS(WMDAdvertiseInfoMarqu)

 public:
  static constexpr char kArchiveKey[] = "YRKAdvertiseInfoMarqu2988";
  // Once the queue holds this many entries, queueing one drops the oldest first.
  static constexpr size_t kMaxTradings = 19;

  // The HTTP form is not used for the marquee (the base's parse throws).
  using YRKWebMarketResponseDataBase::parseFromData;
  // Applies one marquee reply, given as text.
  void parseFromData(const std::string& text);

  // Appends `entry` to the queue of `infos`, first dropping the oldest when it is full.
  void enqueneMarquInfo(const fnd::Value& entry);
  // Removes the queued entry at `index` and archives the object; an index outside the queue
  // changes nothing.
  void removeMarquInfoAtIndex(int64_t index);

  const std::string& vs() const { return vs_; }
  void setVs(std::string v) { vs_ = std::move(v); }
  const std::shared_ptr<AdMarquAdvItem>& advs() const { return advs_; }
  void setAdvs(std::shared_ptr<AdMarquAdvItem> v) { advs_ = std::move(v); }
  // Created on first read when absent.
  const std::shared_ptr<AdMarquInfoItem>& infos();
  void setInfos(std::shared_ptr<AdMarquInfoItem> v) { infos_ = std::move(v); }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  std::string vs_;
  std::shared_ptr<AdMarquAdvItem> advs_;
  std::shared_ptr<AdMarquInfoItem> infos_;
};

}  // namespace yrk
