/*
 * Applies marquee replies to a lasting object, edits its queue of tradings and archives it. New
 * tradings pass through enqueneMarquInfo, which enforces the length limit, and the queue is
 * reached through infos(), which creates its holder on demand. Parsing does not save the object;
 * removing an entry does.
 */
#include "WMDAdvertiseInfoMarqu.h"

#include "AdMarquAdvSubItem.h"
#include "JSONFormatFunc.h"
#include "KeyedArchiver.h"

namespace yrk {

const std::shared_ptr<AdMarquInfoItem>& WMDAdvertiseInfoMarqu::infos() {
  if (!infos_) infos_ = std::make_shared<AdMarquInfoItem>();
  return infos_;
}

void WMDAdvertiseInfoMarqu::parseFromData(const std::string& text) {
  const fnd::Value root = JSONFormatFunc::parseToDict(text);
  if (!root.isDictionary()) return;
  const fnd::Value data = objectFor(root, "data");
  const fnd::Value header = objectFor(root, "header");

  if (nonEmpty(data)) {
    const fnd::Value adv = objectFor(data, "adv");
    if (nonEmpty(adv)) {
      auto group = std::make_shared<AdMarquAdvItem>();
      group->setIntervals(intNumberFor(adv, "intervals"));
      fnd::Value list = group->advList();  // shared: appends land in the group
      const fnd::Value entries = listFor(adv, "advList");
      for (const fnd::Value& e : entries.items()) {
        auto sub = std::make_shared<AdMarquAdvSubItem>();
        sub->setContent(textFor(e, "content"));
        sub->setCountid(intNumberFor(e, "countid"));
        sub->setType(intNumberFor(e, "type"));
        sub->setUrlPage(textFor(e, "urlPage"));
        list.append(sub);
      }
      // Assigned only once the group is filled, so the former group is replaced as a whole.
      advs_ = group;
    } else if (advs_) {
      // Only the list is emptied; the group itself and its intervals stay.
      fnd::Value list = advs_->advList();
      list.removeAll();
    }

    const fnd::Value info = objectFor(data, "infos");
    if (nonEmpty(info)) {
      const auto& target = infos();
      target->setCountid(intNumberFor(info, "countid"));
      target->setIntervals(intNumberFor(info, "intervals"));
      target->setUrlPage(textFor(info, "urlPage"));
      const fnd::Value queued = listFor(info, "tradings");
      // Entries join those already queued: with 18 queued, three new ones push out the two oldest.
      for (const fnd::Value& entry : queued.items()) enqueneMarquInfo(entry);
    } else {
      infos()->setTradings(fnd::Value::array());
    }
  }
  // Outside the data block, so the version is taken even when "data" is empty.
  if (nonEmpty(header)) vs_ = textFor(header, "vs");
}

void WMDAdvertiseInfoMarqu::enqueneMarquInfo(const fnd::Value& entry) {
  const auto& target = infos();
  if (!target->tradings().isArray()) target->setTradings(fnd::Value::array());
  fnd::Value queue = target->tradings();  // shared: edits apply in place
  // Dropping before appending keeps a full queue at its limit: 19 becomes 18, then 19 again.
  if (queue.count() >= kMaxTradings) queue.removeAt(0);
  queue.append(entry);
}

void WMDAdvertiseInfoMarqu::removeMarquInfoAtIndex(int64_t index) {
  fnd::Value queue = infos()->tradings();
  // With 19 entries, indexes 0 to 18 pass; -1 or 19 returns here, before anything is saved.
  if (index < 0 || static_cast<uint64_t>(index) >= queue.count()) return;
  queue.removeAt(static_cast<size_t>(index));
  // Must follow the removal, so that the archive holds the shortened queue.
  KeyedArchiver::archiverObjectWithKey(*this, kArchiveKey);
}

void WMDAdvertiseInfoMarqu::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("vs", vs_);
  // Absent groups write no key at all.
  if (advs_) coder.encode("advs", fnd::Value(advs_));
  if (infos_) coder.encode("infos", fnd::Value(infos_));
}

void WMDAdvertiseInfoMarqu::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  vs_ = coder.decodeString("vs");
  advs_ = coder.decodeObjectAs<AdMarquAdvItem>("advs");
  infos_ = coder.decodeObjectAs<AdMarquInfoItem>("infos");
}

}  // namespace yrk
