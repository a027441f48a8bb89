/*
 * Shows a slot's first text as a label and reports showing, hiding and clicks. viewWithFrame asks
 * an installed maker first and otherwise builds the label here; the maker is shared by all callers
 * and guarded by a mutex.
 */
#include "AdvertisementViewStandIn.h"

#include <mutex>

namespace yrk {

namespace advertisement_view_stand_in_detail {

std::mutex& guard() {
  static auto* m = new std::mutex();
  return *m;
}

AdvertisementViewStandIn::Maker& installed() {
  static auto* maker = new AdvertisementViewStandIn::Maker();
  return *maker;
}

}  // namespace advertisement_view_stand_in_detail

AdvertisementViewStandIn::AdvertisementViewStandIn(const gfx::Rect& frame, AdvertisementConfig config)
    : ui::Label(frame), config_(std::move(config)) {
  setTextAlignment(gfx::TextAlignment::Center);
  setNumberOfLines(1);
}

std::shared_ptr<AdvertisementViewStandIn> AdvertisementViewStandIn::viewWithFrame(const gfx::Rect& frame,
                                                                                 const AdvertisementConfig& config) {
  namespace d = advertisement_view_stand_in_detail;
  // The maker is copied and called outside the lock, so it may itself call setMaker or
  // viewWithFrame without deadlocking on the non-recursive mutex.
  Maker maker;
  {
    std::lock_guard lock(d::guard());
    maker = d::installed();
  }
  if (maker)
    if (auto view = maker(frame, config)) return view;
  return std::make_shared<AdvertisementViewStandIn>(frame, config);
}

void AdvertisementViewStandIn::setMaker(Maker maker) {
  namespace d = advertisement_view_stand_in_detail;
  std::lock_guard lock(d::guard());
  d::installed() = std::move(maker);
}

void AdvertisementViewStandIn::showAdvertisement(std::vector<AdvertisementConfig::Item> items) {
  // The new items replace the old ones even when empty, so later clicks find no item.
  config_.items = std::move(items);
  if (config_.items.empty()) {
    hideAdvertisement();
    return;
  }
  setText(config_.items.front().text);
  setHidden(false);
  if (auto d = delegate()) d->AdvertisementViewWillShow(*this);
}

void AdvertisementViewStandIn::hideAdvertisement() {
  setHidden(true);
  if (auto d = delegate()) d->AdvertisementViewWillHide(*this);
}

void AdvertisementViewStandIn::clickTextAdverWithIndex(int64_t index) {
  // With two items, indexes 0 and 1 count as clicks; -1 and 2 neither count nor reach the handler.
  if (index < 0 || static_cast<size_t>(index) >= config_.items.size()) return;
  ++clickCount_;
  if (openHandler_) openHandler_(config_.items[static_cast<size_t>(index)].target);
}

}  // namespace yrk
