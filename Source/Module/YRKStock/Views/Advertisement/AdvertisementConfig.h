#pragma once
// What one advertisement slot shows, and where the slots' configurations come from.
//
//  - AdvertisementItem: one advertisement of a slot: its `text` and the link a tap opens
//    (`callurl`; empty: none), as the advertising module takes them from a slot record
//    (ADDataSubItem2988 of the market service).
//  - AdvertisementSlotData: what the view needs of the slot record (ADDataItem2988): its
//    `dataList`, the advertisements in order.
//  - AdvertisementConfig: the slot code (`pcode`), the kind of view it is drawn as (`type`: 1
//    picture, 2 text, 3 personal, 4 stocks, 0 none) and the slot record
//    (`advertiementConfigData`). A slot without advertisements is not shown.
//    initWithPcode gives the slot's configuration from the shared AdvertisementSlots, or an
//    empty one for the code while the slot has none.
//  - AdvertisementSlots: the source of the configurations. The shared instance is a stand-in
//    that has none (every advertisement view stays hidden); the advertising module installs its
//    own with setShared and posts kDidChangeNotification when a slot changes, and the pages
//    that host views reload them from it.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yrk {

struct AdvertisementItem {
  std::string text;
  std::string callurl;
};

struct AdvertisementSlotData {
  std::vector<AdvertisementItem> dataList;
};

struct AdvertisementConfig {
  static constexpr int64_t kTextType = 2;

  explicit AdvertisementConfig(uint64_t pcode = 0) : pcode(pcode) {}
  // The configuration of slot `pcode` from the shared slots (empty while the slot has none).
  static AdvertisementConfig initWithPcode(uint64_t pcode);

  uint64_t pcode = 0;
  int64_t type = 0;
  AdvertisementSlotData advertiementConfigData;
};

class AdvertisementSlots {
 public:
  static constexpr char kDidChangeNotification[] = "AdvertisementSlotsDidChangeNotification";

  virtual ~AdvertisementSlots() = default;
  static AdvertisementSlots& shared();
  // Null restores the stand-in.
  static void setShared(std::shared_ptr<AdvertisementSlots> slots);
  // The configuration of slot `pcode`; none while the slot has no advertisement.
  virtual std::optional<AdvertisementConfig> configForPcode(uint64_t pcode) const { return std::nullopt; }
};

}  // namespace yrk
