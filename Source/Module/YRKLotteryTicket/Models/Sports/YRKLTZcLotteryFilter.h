#pragma once
// The football pools filter ("在线过滤"): the twelve conditions the user sets and the document the
// lottery service filters a selection by. Nothing is filtered on the device.
//
// YRKLTZcLotteryFilterItem: one condition of a kind (filterType) with its allowed range, starting
// at 0, and the chosen bounds, always location ≤ min ≤ max ≤ upper:
//   1000 "3的个数" 0-14   1001 "1的个数" 0-14   1002 "0的个数" 0-14   1003 "赛果和值" 0-42
//   1004 "断点个数" 0-13  1007 "连号个数" 0-13  1008 "主场连胜" 0-14  1009 "主场连平" 0-14
//   1010 "主场连负" 0-14  1011 "胜平连号" 0-14  1012 "胜负连号" 0-14  1013 "平负连号" 0-14
// setMin / setMax clamp and say whether the value was taken as it was. Switching a condition on
// unfolds its row, off folds it. Saved per lottery type and kind under
// "ZcLotteryDefaultFilterObj<type>_<kind>" as max << 24 | min << 16 | enable << 8 (the fold is not
// kept); a value that does not fit the range reads back clamped. Nothing saved: disabled, folded,
// the whole range. The bet page clears the twelve keys of its type when it is made, so settings
// last one visit of the bet page.
//
// YRKLTZcLotteryFilter: what the filter page sends and orders.
//   filterCondition: {"BetPass": matches chosen, "Conditions": outer group, "FileldNos":
//     "1,…,14", "GameType": "Fields14" | "FSRandom9", "IsReturnData": false, "Type": "Dulex",
//     "Value": per match the chosen codes "3", "1", "0" in that order, joined by ","}; the groups
//     are {"__type": "FootballCondition:#IFilter.Football.V2", "IsReserved": true, "Items": […]},
//     the outer one holding the inner one, the inner one the conditions: for pick-9 first the
//     banker condition (Type "1201", Id 2, "转九过关", "9|<Y/N per match>#d-d|1", always sent),
//     then each enabled item ({Type: kind as text, Name, "Description": "<title>, 范围:a-b",
//     "Value": "all|a-b", IsReserved}). Building it saves every item. The document is a value:
//     its text is written by the JSON writer, and so is every request it travels in.
//   notesBeforeFilter: the bets of the selection without the bankers (pools 14: the product of
//     the fourteen option counts; pick-9: the sum over every nine matches of their product).
//   betDescription of the reference files: {"__type": "Zc14Filter" | "Zc9Filter", "FilterType":
//     "V2", the server's file names, "ResultConditionFileName": "", "IsDadi": false, "IsChecked"}.
//   orderData: type game × 1000 + 102, "在线过滤", the filtered bet count at multiple 1.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKLTZcLotteryModels.h"

namespace fnd {
class UserDefaults;
}

namespace yrk {

class YRKLTRequestOrderData;
class YRKLTFilterReferenceFile;

class YRKLTZcLotteryFilterItem : public fnd::Object {
  FND_CLASS(YRKLTZcLotteryFilterItem)

 public:
  struct Range {
    uint64_t location = 0, length = 0;
  };
  static constexpr std::array<int32_t, 12> kFilterTypes = {1000, 1001, 1002, 1003, 1004, 1007,
                                                           1008, 1009, 1010, 1011, 1012, 1013};
  static constexpr char kKeyPrefix[] = "ZcLotteryDefaultFilterObj";

  static std::shared_ptr<YRKLTZcLotteryFilterItem> itemWithFilterType(int32_t filterType);
  // The twelve items in page order.
  static std::vector<std::shared_ptr<YRKLTZcLotteryFilterItem>> allItems();
  static std::string keyOf(int32_t lotteryType, int32_t filterType);
  // Removes the twelve saved settings of a lottery type.
  static void clearUp(int32_t lotteryType, fnd::UserDefaults* defaults = nullptr);

  explicit YRKLTZcLotteryFilterItem(int32_t filterType);

  bool setMin(int64_t v);
  bool setMax(int64_t v);
  void setMaxMin(int64_t max, int64_t min);
  void setEnable(bool enable);
  void setCollapse(bool collapse) { collapse_ = collapse; }
  void setIndex(uint64_t index) { index_ = index; }

  const std::string& title() const { return title_; }
  Range range() const { return range_; }
  int64_t upper() const { return static_cast<int64_t>(range_.location + range_.length) - 1; }
  int64_t min() const { return min_; }
  int64_t max() const { return max_; }
  uint64_t index() const { return index_; }
  bool collapse() const { return collapse_; }
  bool enable() const { return enable_; }
  int32_t filterType() const { return filterType_; }

  // The stored word of the item's setting.
  int64_t savedValue() const;
  void save(int32_t lotteryType, fnd::UserDefaults* defaults = nullptr) const;
  void read(int32_t lotteryType, fnd::UserDefaults* defaults = nullptr);

 private:
  std::string title_;
  Range range_;
  int64_t min_ = 0, max_ = 0;
  uint64_t index_ = 0;
  bool collapse_ = false, enable_ = false;
  int32_t filterType_ = 0;
};
using YRKLTZcLotteryFilterItemPtr = std::shared_ptr<YRKLTZcLotteryFilterItem>;

class YRKLTZcLotteryFilter {
 public:
  static constexpr char kConditionType[] = "FootballCondition:#IFilter.Football.V2";
  YRKLTZcLotteryFilter() = delete;

  static fnd::Value filterCondition(const std::vector<YRKLTZcLotteryFilterItemPtr>& items, int32_t lotteryType,
                                    const YRKLTZcLotteryGameEntity& game, fnd::UserDefaults* defaults = nullptr);
  static std::string selectionText(const YRKLTZcLotteryGameEntity& game);
  static std::string markText(const YRKLTZcLotteryGameEntity& game);
  // Matches with a choice, and those of them with the banker mark.
  static uint64_t matchCount(const YRKLTZcLotteryGameEntity& game);
  static uint64_t bankerCount(const YRKLTZcLotteryGameEntity& game);
  static uint64_t notesBeforeFilter(const YRKLTZcLotteryGameEntity& game, int32_t lotteryType);
  static fnd::Value betDescription(const YRKLTFilterReferenceFile& file, int32_t lotteryType);
  static std::shared_ptr<YRKLTRequestOrderData> orderData(const YRKLTZcLotteryGameEntity& game, int32_t lotteryType,
                                                          uint32_t resultsCount, const fnd::Value& description);
};

}  // namespace yrk
