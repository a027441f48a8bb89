/*
 * Fetches a slot's configuration from the installed source, or from a built-in one that has none.
 */
#include "AdvertisementConfig.h"

#include <utility>

namespace yrk {

namespace AdvertisementConfig_detail {

std::shared_ptr<AdvertisementSlots>& installed() {
  // Allocated once and never destroyed, so it stays usable during static destruction.
  static auto* slots = new std::shared_ptr<AdvertisementSlots>();
  return *slots;
}

}  // namespace AdvertisementConfig_detail

AdvertisementConfig AdvertisementConfig::initWithPcode(uint64_t pcode) {
  AdvertisementConfig config = AdvertisementSlots::shared().configForPcode(pcode).value_or(AdvertisementConfig());
  // Set last, so the result carries the requested code whatever the source filled in.
  config.pcode = pcode;
  return config;
}

AdvertisementSlots& AdvertisementSlots::shared() {
  static auto* standIn = new AdvertisementSlots();
  const auto& slots = AdvertisementConfig_detail::installed();
  return slots ? *slots : *standIn;
}

void AdvertisementSlots::setShared(std::shared_ptr<AdvertisementSlots> slots) {
  AdvertisementConfig_detail::installed() = std::move(slots);
}

}  // namespace yrk
