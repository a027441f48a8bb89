/*
 * Turns the filter conditions and a pools selection into the document sent for filtering, and a
 * filtered result into an order. Each item takes its title and range from one table, keeps its
 * bounds between calls, and travels through user defaults as a single packed integer.
 * filterCondition joins the two sides: it reads the game, writes out the enabled items and saves
 * all the items it is given, so building a document also changes stored settings. betDescription
 * and orderData serve the later step, when reference files and a bet count are known.
 */
#include "YRKLTZcLotteryFilter.h"

#include <algorithm>

#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "LotteryPassMode.h"
#include "LotterySportsMath.h"
#include "YRKLTFilterReplies.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTZcLotteryTicket.h"

namespace yrk {

namespace YRKLTZcLotteryFilter_detail {

struct Kind {
  int32_t type;
  const char* title;
  // Counts the allowed values rather than naming the highest: 15 means 0-14, because upper()
  // subtracts one.
  uint64_t length;
};
// The kinds must match kFilterTypes, which has the same gap between 1004 and 1007. Length 43
// covers the sums 0-42, as fourteen results of at most 3 add up to 42.
constexpr Kind kKinds[] = {{1000, "3的个数", 15},  {1001, "1的个数", 15},  {1002, "0的个数", 15},
                           {1003, "赛果和值", 43}, {1004, "断点个数", 14}, {1007, "连号个数", 14},
                           {1008, "主场连胜", 15}, {1009, "主场连平", 15}, {1010, "主场连负", 15},
                           {1011, "胜平连号", 15}, {1012, "胜负连号", 15}, {1013, "平负连号", 15}};

// Lets callers leave the store out: null means the standard one.
fnd::UserDefaults& defaultsOf(fnd::UserDefaults* d) { return d ? *d : fnd::UserDefaults::standard(); }

fnd::Value group(fnd::Value items) {
  return fnd::Value::dictionary(
      {{"__type", YRKLTZcLotteryFilter::kConditionType}, {"IsReserved", true}, {"Items", std::move(items)}});
}

}  // namespace YRKLTZcLotteryFilter_detail

namespace ZFD = YRKLTZcLotteryFilter_detail;

// ---------------------------------------------------------------- the item

YRKLTZcLotteryFilterItem::YRKLTZcLotteryFilterItem(int32_t filterType) : filterType_(filterType) {
  for (const auto& k : ZFD::kKinds)
    if (k.type == filterType) {
      title_ = k.title;
      // Only the range is set here. min_ and max_ stay 0 until read or setMaxMin, so setMin(5) on
      // a fresh item is refused.
      range_ = {0, k.length};
    }
}

std::shared_ptr<YRKLTZcLotteryFilterItem> YRKLTZcLotteryFilterItem::itemWithFilterType(int32_t filterType) {
  return std::make_shared<YRKLTZcLotteryFilterItem>(filterType);
}

std::vector<YRKLTZcLotteryFilterItemPtr> YRKLTZcLotteryFilterItem::allItems() {
  std::vector<YRKLTZcLotteryFilterItemPtr> out;
  for (int32_t t : kFilterTypes) out.push_back(itemWithFilterType(t));
  return out;
}

std::string YRKLTZcLotteryFilterItem::keyOf(int32_t lotteryType, int32_t filterType) {
  return std::string(kKeyPrefix) + fnd::format("%d_%d", lotteryType, filterType);
}

void YRKLTZcLotteryFilterItem::clearUp(int32_t lotteryType, fnd::UserDefaults* defaults) {
  for (int32_t t : kFilterTypes) ZFD::defaultsOf(defaults).removeObjectForKey(keyOf(lotteryType, t));
}

bool YRKLTZcLotteryFilterItem::setMin(int64_t v) {
  // The bound moves even when the value is refused. With range 0-14 and max 14, 20 gives 14 and
  // false, -1 gives 0 and false, 5 gives 5 and true.
  if (v > max_) {
    min_ = max_;
    return false;
  }
  const auto location = static_cast<int64_t>(range_.location);
  min_ = std::max(v, location);
  return v >= location;
}

bool YRKLTZcLotteryFilterItem::setMax(int64_t v) {
  // Mirror of setMin: a value under min_ stops at min_, one over the range stops at upper(). For
  // kind 1003 with min 4, 2 gives 4 and 50 gives 42, both false.
  if (v < min_) {
    max_ = min_;
    return false;
  }
  max_ = std::min(v, upper());
  return v <= upper();
}

void YRKLTZcLotteryFilterItem::setMaxMin(int64_t max, int64_t min) {
  // Stores both bounds unchecked, maximum first; the caller must keep them ordered and within the
  // range.
  max_ = max;
  min_ = min;
}

void YRKLTZcLotteryFilterItem::setEnable(bool enable) {
  // Returning early keeps a fold the user chose by hand when the switch is set to the value it
  // already has.
  if (enable == enable_) return;
  enable_ = enable;
  collapse_ = !enable;
}

int64_t YRKLTZcLotteryFilterItem::savedValue() const {
  // Each field has one byte, so the sums do not overlap while the bounds stay within 0-255. Max
  // 12, min 3, enabled gives 201326592 + 196608 + 256 = 201523456.
  return (max_ << 24) + (min_ << 16) + ((enable_ ? 1 : 0) << 8);
}

void YRKLTZcLotteryFilterItem::save(int32_t lotteryType, fnd::UserDefaults* defaults) const {
  ZFD::defaultsOf(defaults).setInteger(savedValue(), keyOf(lotteryType, filterType_));
}

void YRKLTZcLotteryFilterItem::read(int32_t lotteryType, fnd::UserDefaults* defaults) {
  const fnd::Value stored = ZFD::defaultsOf(defaults).objectForKey(keyOf(lotteryType, filterType_));
  const auto location = static_cast<int64_t>(range_.location);
  if (!stored.isInteger()) {
    enable_ = false;
    collapse_ = true;
    min_ = location;
    max_ = upper();
    return;
  }
  const int64_t word = stored.intValue();
  // A word that does not fit the kind's range (another build, a damaged file) reads clamped.
  max_ = std::clamp<int64_t>((word >> 24) & 0xff, location, upper());
  // Needs max_ clamped first: using it as the upper limit keeps min at or below max. A stored 60
  // and 50 on a 0-14 kind both become 14.
  min_ = std::clamp<int64_t>((word >> 16) & 0xff, location, max_);
  enable_ = ((word >> 8) & 0xff) != 0;
  collapse_ = !enable_;
}

// ---------------------------------------------------------------- the document

std::string YRKLTZcLotteryFilter::selectionText(const YRKLTZcLotteryGameEntity& game) {
  std::string out;
  if (!game.matchModels()) return out;
  bool first = true;
  for (const auto& m : *game.matchModels()) {
    // A flag is used instead of testing out for emptiness, because a first match without a choice
    // writes nothing and its comma would be lost: no choice, then a home win, must give ",3".
    if (!first) out += ",";
    first = false;
    // Fixed tag order, so the codes come out as 3, 1, 0 however the user tapped them.
    for (uint32_t tag : {0u, 1u, 2u})
      if (m->containsViewTag(tag)) out += YRKLTZcLotteryMatchModel::codeOfTag(tag);
  }
  return out;
}

std::string YRKLTZcLotteryFilter::markText(const YRKLTZcLotteryGameEntity& game) {
  std::string out;
  if (!game.matchModels()) return out;
  for (const auto& m : *game.matchModels()) {
    // Testing out is enough here, since each match writes a letter, Y or N.
    if (!out.empty()) out += ",";
    out += !m->cathectic().empty() && m->isMark() ? "Y" : "N";
  }
  return out;
}

uint64_t YRKLTZcLotteryFilter::matchCount(const YRKLTZcLotteryGameEntity& game) { return game.selectedCount(); }

uint64_t YRKLTZcLotteryFilter::bankerCount(const YRKLTZcLotteryGameEntity& game) {
  uint64_t n = 0;
  if (game.matchModels())
    for (const auto& m : *game.matchModels()) n += !m->cathectic().empty() && m->isMark();
  // Uses the same test as markText, so the number of Y letters and the banker range in the
  // document agree.
  return n;
}

fnd::Value YRKLTZcLotteryFilter::filterCondition(const std::vector<YRKLTZcLotteryFilterItemPtr>& items,
                                                 int32_t lotteryType, const YRKLTZcLotteryGameEntity& game,
                                                 fnd::UserDefaults* defaults) {
  fnd::Value conditions = fnd::Value::array();
  if (lotteryType == 102) {
    const std::string marks = markText(game);
    const int bankers = static_cast<int>(bankerCount(game));
    // Both ends are the banker count: two bankers give "2-2", none gives "0-0".
    const std::string range = fnd::format("%d-%d", bankers, bankers);
    conditions.append(fnd::Value::dictionary({{"__type", kConditionType},
                                              {"Type", "1201"},
                                              {"Id", int64_t{2}},
                                              {"Name", "转九过关"},
                                              {"Description", "9串1, 定胆:" + marks + "|" + range + ", 去重复"},
                                              {"Value", "9|" + marks + "#" + range + "|1"},
                                              {"IsReserved", true}}));
  }
  for (const auto& item : items) {
    if (item->enable()) {
      // Narrowed to int because "%d" is given these values as variadic arguments.
      const int lo = static_cast<int>(item->min()), hi = static_cast<int>(item->max());
      conditions.append(fnd::Value::dictionary({{"__type", kConditionType},
                                                {"Type", std::to_string(item->filterType())},
                                                {"Name", item->title()},
                                                {"Description", item->title() + fnd::format(", 范围:%d-%d", lo, hi)},
                                                {"Value", fnd::format("all|%d-%d", lo, hi)},
                                                {"IsReserved", true}}));
    }
    // Outside the if on purpose: a disabled item must be stored too, or the next read would bring
    // back its old enabled state.
    item->save(lotteryType, defaults);
  }
  // Any type other than 101 is written as "FSRandom9", while the banker condition above is added
  // for 102 alone.
  return fnd::Value::dictionary({{"BetPass", static_cast<int64_t>(matchCount(game))},
                                 {"Conditions", ZFD::group(fnd::Value::array({ZFD::group(conditions)}))},
                                 {"FileldNos", "1,2,3,4,5,6,7,8,9,10,11,12,13,14"},
                                 {"GameType", lotteryType == 101 ? "Fields14" : "FSRandom9"},
                                 {"IsReturnData", false},
                                 {"Type", "Dulex"},
                                 {"Value", selectionText(game)}});
}

uint64_t YRKLTZcLotteryFilter::notesBeforeFilter(const YRKLTZcLotteryGameEntity& game, int32_t lotteryType) {
  if (!game.matchModels()) return 0;
  std::vector<uint32_t> counts;
  // A match without a choice is counted as 0, not skipped. That makes the pools 14 product 0,
  // while pick-9 loses only the groups of nine containing it.
  for (const auto& m : *game.matchModels()) counts.push_back(static_cast<uint32_t>(m->cathectic().size()));
  const uint32_t code = lotteryType == 101 ? YRKLTZcLotteryTicket::kPools14Mode : YRKLTZcLotteryTicket::kPick9Mode;
  if (counts.size() < LotteryPassMode::getPassModeNeedMatchCount(code)) return 0;
  // The banker list is left empty and all matches go in as ordinary ones, so marks do not change
  // the count.
  return LotterySportsMath::notesWithPassModes({LotteryPassMode::passMode(code)}, {}, counts);
}

fnd::Value YRKLTZcLotteryFilter::betDescription(const YRKLTFilterReferenceFile& file, int32_t lotteryType) {
  return fnd::Value::dictionary({{"__type", lotteryType == 101 ? "Zc14Filter" : "Zc9Filter"},
                                 {"FilterType", "V2"},
                                 {"ConditionFileName", file.conditionFileName},
                                 {"ResultConditionFileName", ""},
                                 {"ResultFileName", file.resultFileName},
                                 {"UserResultFileName", file.userResultFile},
                                 {"DadiFileName", file.dadiFileName},
                                 {"IsDadi", false},
                                 {"IsChecked", file.isChecked}});
}

std::shared_ptr<YRKLTRequestOrderData> YRKLTZcLotteryFilter::orderData(const YRKLTZcLotteryGameEntity& game,
                                                                      int32_t lotteryType, uint32_t resultsCount,
                                                                      const fnd::Value& description) {
  auto order = YRKLTRequestOrderData::defaultResquestData();
  // Lottery type 102 gives 102 * 1000 + 102 = 102102.
  order->type = static_cast<uint32_t>(lotteryType) * 1000 + 102;
  order->gameTypeId = std::to_string(lotteryType);
  order->gameId = std::to_string(game.gameId());
  order->gameName = game.gameName();
  order->projectBetTypeName = "在线过滤";
  order->ggtype = "";
  order->quantity = resultsCount;
  order->multiple = 1;
  // Two yuan per bet, with the product taken in 64 bits so a large uint32_t count cannot wrap.
  order->totalAmount = uint64_t{2} * resultsCount;
  // Receives only the order, and the first purchase has to come out equal to the total, so
  // totalAmount must be set before this call.
  YRKLTSportsLotteryUtil::fillBuyTerms(*order);
  order->betOrderNumbers = "";
  order->passTypeDescription = "";
  // The order's writer quotes the nested text as one JSON string.
  order->betDescription = fnd::json::write(description);
  return order;
}

}  // namespace yrk
