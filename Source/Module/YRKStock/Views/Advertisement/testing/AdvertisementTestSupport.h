#pragma once
// Test support of the advertisement placement: slots whose configurations a test sets, and a
// text slot's configuration built from its advertisements.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "AdvertisementConfig.h"

namespace yrk::advertisement_test {

class FixedSlots : public AdvertisementSlots {
 public:
  std::optional<AdvertisementConfig> configForPcode(uint64_t pcode) const override {
    auto found = configs.find(pcode);
    if (found == configs.end()) return std::nullopt;
    return found->second;
  }
  std::map<uint64_t, AdvertisementConfig> configs;
};

inline AdvertisementConfig slotConfig(uint64_t pcode, int64_t type, const std::vector<std::string>& texts) {
  AdvertisementConfig config(pcode);
  config.type = type;
  for (const auto& text : texts) config.advertiementConfigData.dataList.push_back({text, ""});
  return config;
}

}  // namespace yrk::advertisement_test
