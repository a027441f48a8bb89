/*
 * Turns a decoded basketball match list into a tree of date groups and match models, then answers
 * what the user has chosen in it. Data enters through `initWithInterfaceObj`, which copies each
 * match into an entity; `loadCathecticOptions` must follow before a choice can be made, since a
 * model without options refuses every tag. Choices live as a sorted set of option indexes in each
 * match model, and the bet codes, odds and texts are computed from that set on request. The whole
 * list and the filtered list share the same match models, so a choice made through one shows in
 * the other. The cache and the line histories guard their own containers with a mutex; the match
 * and game models have none.
 */
#include "YRKLTLcLotteryModels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "YRKColorText.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTMatchListEntities.h"
#include "YRKLTMatchListReplies.h"

namespace yrk {

namespace YRKLTLcLotteryModels_detail {

// Accepts odds sent either as text or as a number. Text without a leading number, and a value of
// another kind, give 0, so the caller can't tell those from a real 0.
float floatOf(const fnd::Value& v) {
  if (v.isString()) return std::strtof(v.str().c_str(), nullptr);
  return v.isNumber() ? static_cast<float>(v.doubleValue()) : 0.f;
}

// strtoull accepts a minus sign and wraps the result, so "-5" would become a huge id; the sign
// test turns it into 0. Text without leading digits also gives 0, and a number too large for 64
// bits gives the largest uint64_t.
uint64_t wholeOf(const std::string& text) {
  const uint64_t n = std::strtoull(text.c_str(), nullptr, 10);
  return text.empty() || text[0] == '-' ? 0 : n;
}

// The list's values when it holds exactly `count`; none otherwise.
std::optional<std::vector<float>> oddsList(const fnd::Value& list, size_t count) {
  if (!list.isArray() || list.count() != count) return std::nullopt;
  std::vector<float> out;
  // Only the length decides whether the list is accepted: an element that can't be read stays in
  // place as 0, so the positions after it don't shift.
  for (size_t i = 0; i < count; ++i) out.push_back(floatOf(list[i]));
  return out;
}

// Text passes through unchanged, so "165.50" keeps its last zero. A non-integer number goes
// through %g, which keeps six significant digits and drops trailing zeros: 165.5 gives "165.5".
std::string textOf(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isInteger()) return std::to_string(v.intValue());
  if (v.isNumber()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v.doubleValue());
    return buf;
  }
  return "";
}

// The option groups of the mixed play: first index, count, item type.
struct Group {
  uint64_t first, count;
  uint8_t bit;
};
// Rows follow the order in which `addOptions` lays out the mixed play. `betMergeOdd` subtracts
// `first` to get an index within the play, so a change to that layout must be made here and in the
// tag thresholds 2, 4 and 6 used by the methods below.
constexpr Group kMixedGroups[] = {{0, 2, 1}, {2, 2, 2}, {4, 2, 4}, {6, 12, 8}};

}  // namespace YRKLTLcLotteryModels_detail

namespace lcd = YRKLTLcLotteryModels_detail;

// The order is part of the tag scheme: a margin option's position within its block of six picks
// its band here, both when options are built and when descriptions are written.
const std::vector<std::string>& lcMarginKeys() {
  static const std::vector<std::string> keys = {"1-5", "6-10", "11-15", "16-20", "21-25", "26+"};
  return keys;
}

std::string lcHandicapText(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(value));
  std::string text = buf;
  // The sign is taken from the rounded text, not from `value`: 0.04 prints as "0.0" and gets no
  // plus. The next test does the same for the other side, where -0.04 prints as "-0.0" and loses
  // its minus.
  if (std::strtof(buf, nullptr) > 0) text = "+" + text;
  if (text == "-0.0") text = "0.0";
  return text;
}

// ---------------------------------------------------------------- entity

std::shared_ptr<YRKLTLcLotteryMatchEntity> YRKLTLcLotteryMatchEntity::initWithMatchItem(
    const YRKLTBasketballMMatchItem& item) {
  auto e = std::make_shared<YRKLTLcLotteryMatchEntity>();
  e->gameMatchId = lcd::wholeOf(item.gameMatchId);
  e->orderNumberName = item.orderNumberName;
  e->homeTeamId = lcd::wholeOf(item.homeTeamId);
  e->awayTeamId = lcd::wholeOf(item.awayTeamId);
  e->homeTeamName = item.homeTeamName;
  e->awayTeamName = item.awayTeamName;
  e->homeRank = item.homeRank;
  e->awayRank = item.awayRank;
  e->competitionName = item.competitionName;
  e->endTime = item.endTime;
  e->matchId = lcd::wholeOf(item.matchId);
  e->color = YRKColorText::colorWithHexStr(item.color);
  e->gameVisible = static_cast<uint64_t>(item.gameVsible);
  e->isHot = item.isHot;
  e->gameSpListSf = lcd::oddsList(item.game131, 2);
  // The middle element is the line, not odds. Only the outer two go into the odds list, which
  // keeps it at two entries like the win/loss list and lets both use the same option indexes.
  if (auto three = lcd::oddsList(item.game132, 3)) {
    e->gameSpListRfsf = std::vector<float>{(*three)[0], (*three)[2]};
    e->rqs = lcHandicapText((*three)[1]);
  }
  if (auto three = lcd::oddsList(item.game134, 3)) {
    e->gameSpListDxf = std::vector<float>{(*three)[0], (*three)[2]};
    // Read from the reply's own value rather than from `three`, because a pass through float would
    // lose the form in which the total was sent.
    e->totalScore = lcd::textOf(item.game134[1]);
  }
  e->gameSpListKSfc = lcd::oddsList(item.gameK133, 6);
  e->gameSpListZSfc = lcd::oddsList(item.gameZ133, 6);
  // A play whose odds did not come whole is closed for this match.
  if (!e->gameSpListSf) e->gameVisible &= ~uint64_t{0x10};
  // These masks only clear bits; a complete list never opens a play the reply marked closed. With
  // `gameVisible` 0xF0 and a "gameK133" of five values, the margin mask leaves 0xB0. `takes` reads
  // these bits for the mixed play.
  if (!e->gameSpListRfsf) e->gameVisible &= ~uint64_t{0x20};
  if (!e->gameSpListKSfc || !e->gameSpListZSfc) e->gameVisible &= ~uint64_t{0x40};
  if (!e->gameSpListDxf) e->gameVisible &= ~uint64_t{0x80};
  return e;
}

int64_t YRKLTLcLotteryMatchEntity::orderNumber() const {
  // The label is a weekday (two characters of three bytes) and the number: "周三001".
  size_t at = 0;
  for (int chars = 0; chars < 2 && at < orderNumberName.size(); ++chars) {
    const unsigned char c = static_cast<unsigned char>(orderNumberName[at]);
    // The lead byte of a UTF-8 character tells its length, so the loop skips characters, not
    // bytes. "周三001" moves `at` by 3 and 3 to 6, and "001" is read as 1.
    at += c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
  }
  // A character cut off at the end can push `at` past the size, so this test must come before the
  // pointer arithmetic below.
  if (at >= orderNumberName.size()) return 0;
  return std::strtoll(orderNumberName.c_str() + at, nullptr, 10);
}

// ---------------------------------------------------------------- line histories

std::shared_ptr<YRKLTLcLotteryChangeListItem> YRKLTLcLotteryChangeListItem::itemWithInterfaceObj(
    const YRKLTSportsBasketballMatchDetailInfo& info) {
  auto item = std::make_shared<YRKLTLcLotteryChangeListItem>();
  item->data = info.date;
  item->time = info.time;
  item->trend = info.trend;
  return item;
}

// Entries that are null or of another type are skipped. A reply without data still stores an empty
// list, after which `hasHistory` is true: that tells "answered, nothing there" from "not answered
// yet".
void YRKLTLcLotteryBaseChangeList::setInterfaceObj(const YRKLTInterface200SubType121101& reply) {
  std::vector<std::shared_ptr<YRKLTLcLotteryChangeListItem>> items;
  if (reply.matchAnalysisData)
    for (const auto& o : *reply.matchAnalysisData)
      if (auto info = std::dynamic_pointer_cast<YRKLTSportsBasketballMatchDetailInfo>(o))
        items.push_back(YRKLTLcLotteryChangeListItem::itemWithInterfaceObj(*info));
  setChangeList(std::move(items));
}

void YRKLTLcLotteryBaseChangeList::setChangeList(std::vector<std::shared_ptr<YRKLTLcLotteryChangeListItem>> items) {
  // The caller has already built the vector, so the lock is held only for the swap of contents and
  // a reader sees either the old history or the new one, never a mix.
  std::lock_guard lock(mutex_);
  list_ = std::move(items);
}

// The vector is copied under the lock but its items are shared pointers, so an item must not be
// changed once it is in the list. Before the first reply the result is empty.
std::vector<std::shared_ptr<YRKLTLcLotteryChangeListItem>> YRKLTLcLotteryBaseChangeList::changeList() const {
  std::lock_guard lock(mutex_);
  return list_.value_or(std::vector<std::shared_ptr<YRKLTLcLotteryChangeListItem>>{});
}

bool YRKLTLcLotteryBaseChangeList::hasHistory() const {
  std::lock_guard lock(mutex_);
  return list_.has_value();
}

// ---------------------------------------------------------------- match model

YRKLTLcLotteryMatchModel::YRKLTLcLotteryMatchModel(YRKLTLcLotteryMatchEntityPtr entity)
    : entity_(entity ? std::move(entity) : std::make_shared<YRKLTLcLotteryMatchEntity>()) {}

// The model starts without options or a play; call `addOptions` before offering it for selection.
std::shared_ptr<YRKLTLcLotteryMatchModel> YRKLTLcLotteryMatchModel::initWithMatchItem(
    const YRKLTBasketballMMatchItem& item) {
  return std::make_shared<YRKLTLcLotteryMatchModel>(YRKLTLcLotteryMatchEntity::initWithMatchItem(item));
}

void YRKLTLcLotteryMatchModel::addOptions(int32_t lotteryType) {
  // The first call fixes the play for the life of the model. A later call with another type does
  // nothing, because tags already chosen would change meaning if the options were rebuilt.
  if (lotteryType_ != LcLotteryNone) return;  // built once
  lotteryType_ = lotteryType;
  const auto add = [&](const std::optional<std::vector<float>>& odds, size_t count, int32_t type, bool keyed) {
    for (size_t i = 0; i < count; ++i) {
      // A missing list gives odds 0 here. Only the mixed play reaches this, since the single plays
      // check their lists before calling.
      const float o = odds && i < odds->size() ? (*odds)[i] : 0.f;
      auto item = keyed ? YRKLTSportsLotteryCathecticItem::cathecticItemWithKey(lcMarginKeys()[i % 6], o, type)
                        : YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(o, type);
      // The tag must be taken before the push: the current size is the index the item is about to
      // get.
      item->tag = static_cast<int64_t>(options_.size());
      options_.push_back(item);
    }
  };
  const auto& e = *entity_;
  switch (lotteryType) {
    case LcLotterySf: if (e.gameSpListSf) add(e.gameSpListSf, 2, kLcItemSf, false); break;
    case LcLotteryRfsf: if (e.gameSpListRfsf) add(e.gameSpListRfsf, 2, kLcItemRfsf, false); break;
    case LcLotteryDxf: if (e.gameSpListDxf) add(e.gameSpListDxf, 2, kLcItemDxf, false); break;
    case LcLotterySfc:
      // Both halves are required together. With the home list alone, its options would get tags
      // 0-5, which `sfcDesc` reads as away margins.
      if (e.gameSpListKSfc && e.gameSpListZSfc) {
        add(e.gameSpListKSfc, 6, kLcItemSfc, true);
        add(e.gameSpListZSfc, 6, kLcItemSfc, true);
      }
      break;
    case LcLotteryHt:
      // The mixed play adds all 18 options whether or not the odds came. Leaving a group out would
      // shift every later tag and break the fixed thresholds 2, 4 and 6.
      add(e.gameSpListSf, 2, kLcItemSf, false);
      add(e.gameSpListRfsf, 2, kLcItemRfsf, false);
      add(e.gameSpListDxf, 2, kLcItemDxf, false);
      add(e.gameSpListKSfc, 6, kLcItemSfc, true);
      add(e.gameSpListZSfc, 6, kLcItemSfc, true);
      break;
    default: break;
  }
}

bool YRKLTLcLotteryMatchModel::takes(uint64_t tag) const {
  // Also covers a model whose options were not built and a single play whose odds are missing:
  // both have an empty list, so every tag is refused.
  if (tag >= options_.size()) return false;
  if (lotteryType_ != LcLotteryHt) return true;
  // In the mixed play a play the match does not sell keeps its placeholders, but takes no choice.
  static constexpr uint64_t kOpenBit[] = {0x10, 0x20, 0x80, 0x40};  // win/loss, handicap, big/small, margin
  // Groups run in tag order while the bits do not: big/small is 0x80 and comes before margin,
  // 0x40. Tag 5 gives group 2 and tests 0x80.
  const size_t g = tag < 2 ? 0 : tag < 4 ? 1 : tag < 6 ? 2 : 3;
  return (entity_->gameVisible & kOpenBit[g]) != 0;
}

// Removal succeeds even when the tag was not chosen, and adding a chosen tag again changes nothing
// and returns true. Because additions pass `takes`, each stored tag is a valid index into
// `options_`, which `betOdd` and `betMergeOdd` rely on without checking.
bool YRKLTLcLotteryMatchModel::setChosen(uint64_t tag, bool on) {
  if (!on) {
    cathectic_.erase(tag);
    return true;
  }
  if (!takes(tag)) return false;
  cathectic_.insert(tag);
  return true;
}

void YRKLTLcLotteryMatchModel::resetCathectic(const std::set<uint64_t>& tags) {
  // The set is cleared before `tags` is read, so `tags` must not be the reference returned by this
  // model's own `cathectic()`. Tags that `takes` refuses are dropped silently.
  cathectic_.clear();
  for (uint64_t t : tags)
    if (takes(t)) cathectic_.insert(t);
}

uint64_t YRKLTLcLotteryMatchModel::betOption() const {
  if (lotteryType_ >= LcLotterySf && lotteryType_ <= LcLotteryDxf) return cathectic_.size();
  if (lotteryType_ != LcLotteryHt) return 0;
  uint64_t c[4] = {0, 0, 0, 0};
  for (uint64_t t : cathectic_) c[t < 2 ? 0 : t < 4 ? 1 : t < 6 ? 2 : 3]++;
  // Tags {0, 1, 4, 7} count as 2, 0, 1, 1 and give 0x20010100. The largest count is the 12
  // margins, which fits its field without reaching the next one.
  return (c[0] << 28) | (c[1] << 24) | (c[2] << 16) | (c[3] << 8);
}

std::vector<double> YRKLTLcLotteryMatchModel::betOdd() const {
  std::vector<double> out;
  if (lotteryType_ < LcLotterySf || lotteryType_ > LcLotteryDxf) return out;
  // The set iterates in ascending order, so the odds come out in option order, not in the order of
  // the user's taps.
  for (uint64_t t : cathectic_) out.push_back(static_cast<double>(options_[t]->odds));
  return out;
}

LotteryMergeResult YRKLTLcLotteryMatchModel::betMergeOdd() const {
  if (lotteryType_ != LcLotteryHt) return {};
  // All four lists are passed on, empty for a play without a choice, so the position in `lists`
  // identifies the play. Tag 8 goes to list 3 with index 8 - 6 = 2.
  std::vector<LotteryOptions> lists(4);
  for (uint64_t t : cathectic_) {
    const size_t g = t < 2 ? 0 : t < 4 ? 1 : t < 6 ? 2 : 3;
    lists[g].push_back(LotteryOption::indexWithOdds(t - lcd::kMixedGroups[g].first, options_[t]->odds));
  }
  // strtod accepts the leading plus, so "+7.5" gives 7.5. Without a handicap line the analysis
  // gets 0.
  const double line = entity_->rqs ? std::strtod(entity_->rqs->c_str(), nullptr) : 0;
  return LotteryMergeAnalyser::lcMergeAnalyser(lists, line);
}

// A single play reports its bit even with nothing chosen, whereas the mixed play reports only the
// groups that hold a choice: tags 2 and 7 give 2 | 8 = 10.
uint8_t YRKLTLcLotteryMatchModel::gameTypeBits() const {
  switch (lotteryType_) {
    case LcLotterySf: return 1;
    case LcLotteryRfsf: return 2;
    case LcLotteryDxf: return 4;
    case LcLotterySfc: return 8;
    case LcLotteryHt: {
      uint8_t bits = 0;
      for (uint64_t t : cathectic_) bits |= t < 2 ? 1 : t < 4 ? 2 : t < 6 ? 4 : 8;
      return bits;
    }
    default: return 0;
  }
}

std::optional<std::string> YRKLTLcLotteryMatchModel::sfcDesc() const {
  if (lotteryType_ != LcLotterySfc && lotteryType_ != LcLotteryHt) return std::nullopt;
  // Margins start at 0 in their own play and at 6 in the mixed one. Mixed tag 13 becomes 7, which
  // is in the home half with band 7 % 6 = 1, so it reads "主6-10". An empty string means no margin
  // is chosen, unlike nullopt.
  const uint64_t first = lotteryType_ == LcLotterySfc ? 0 : 6;
  std::string out;
  for (uint64_t t : cathectic_) {  // ascending
    if (t < first || t >= first + 12) continue;
    if (!out.empty()) out += ", ";
    out += (t - first < 6 ? "客" : "主") + lcMarginKeys()[(t - first) % 6];
  }
  return out;
}

std::string YRKLTLcLotteryMatchModel::htDesc() const {
  std::string out;
  if (lotteryType_ != LcLotteryHt) return out;
  for (uint64_t t : cathectic_) {
    // Win/loss and handicap choices, tags 0-3, are left out of this text. Tags {3, 4, 12} give
    // "大分, 主1-5".
    if (t < 4) continue;
    if (!out.empty()) out += ", ";
    if (t == 4) out += "大分";
    else if (t == 5) out += "小分";
    else out += (t < 12 ? "客" : "主") + lcMarginKeys()[(t - 6) % 6];
  }
  return out;
}

// ---------------------------------------------------------------- game model

YRKLTLcLotteryGameModel::YRKLTLcLotteryGameModel(std::vector<YRKLTLcLotteryGameEntityPtr> groups)
    : origEntityList_(std::move(groups)) {
  // Until the first filter change both lists hold the same group objects, so folding a section in
  // one folds it in the other.
  filterList_ = origEntityList_;
  for (const auto& g : origEntityList_)
    for (const auto& m : g->matchModels())
      if (competitionSet_.insert(m->entity()->competitionName).second)
        competitionOrder_.push_back(m->entity()->competitionName);
  // Starting with every competition means that a first `setFilterSet` with the full set is
  // recognised as no change.
  filterSet_ = competitionSet_;
}

std::shared_ptr<YRKLTLcLotteryGameModel> YRKLTLcLotteryGameModel::initWithInterfaceObj(
    const YRKLTInterface200SubType121100& reply) {
  std::vector<YRKLTLcLotteryGameEntityPtr> groups;
  if (reply.matchArray) {
    for (const auto& info : *reply.matchArray) {
      auto day = std::dynamic_pointer_cast<YRKLTSportsFootballHomePageItem>(info);
      if (!day) continue;
      std::vector<YRKLTLcLotteryMatchModelPtr> models;
      // A day without matches still becomes a group, so it keeps its section with zero rows.
      if (day->matchs)
        for (const auto& m : *day->matchs)
          if (auto item = std::dynamic_pointer_cast<YRKLTBasketballMMatchItem>(m))
            models.push_back(YRKLTLcLotteryMatchModel::initWithMatchItem(*item));
      groups.push_back(std::make_shared<YRKLTLcLotteryGameEntity>(lcd::wholeOf(day->gameId), day->gameName, std::move(models)));
    }
  }
  return std::make_shared<YRKLTLcLotteryGameModel>(std::move(groups));
}

// Walking the whole list is enough, as filtered groups hold the same match models. Call this
// before `copyCathecticOptions`, whose choices would otherwise all be refused.
void YRKLTLcLotteryGameModel::loadCathecticOptions(int32_t lotteryType) {
  for (const auto& g : origEntityList_)
    for (const auto& m : g->matchModels()) m->addOptions(lotteryType);
}

void YRKLTLcLotteryGameModel::copyCathecticOptions(const YRKLTLcLotteryGameModel& older) {
  for (const auto& group : origEntityList_) {
    const auto old = std::find_if(older.origEntityList_.begin(), older.origEntityList_.end(),
                                  [&](const YRKLTLcLotteryGameEntityPtr& g) { return g->gameId() == group->gameId(); });
    if (old == older.origEntityList_.end() || group->matchModels().empty()) continue;
    const auto& now = group->matchModels();
    const auto& before = (*old)->matchModels();
    size_t i = 0, j = 0;
    // The walk assumes that both lists ascend by order number. With 1, 3 now and 1, 2, 3 before,
    // it pairs 1, skips the old 2 and pairs 3; in unsorted lists some pairs would be passed over.
    // Carried tags go through `setChosen`, so one the new match no longer offers is dropped, and
    // choices already made here stay.
    while (i < now.size() && j < before.size()) {
      const int64_t a = now[i]->entity()->orderNumber(), b = before[j]->entity()->orderNumber();
      if (a > b) {
        ++j;
      } else if (a < b) {
        ++i;
      } else {
        // Another match under the same number: nothing of it is this match's.
        if (now[i]->entity()->gameMatchId == before[j]->entity()->gameMatchId)
          for (uint64_t t : before[j]->cathectic()) now[i]->setChosen(t, true);
        ++i;
        ++j;
      }
    }
  }
}

// Section numbers here and in the next three methods refer to the filtered list. One past the end
// gives an empty or zero answer, or no action.
std::string YRKLTLcLotteryGameModel::dateOfSection(size_t section) const {
  return section < filterList_.size() ? filterList_[section]->gameName() : std::string();
}

size_t YRKLTLcLotteryGameModel::matchCountInSection(size_t section) const {
  return section < filterList_.size() ? filterList_[section]->matchModels().size() : 0;
}

bool YRKLTLcLotteryGameModel::isSectionCollapse(size_t section) const {
  return section < filterList_.size() && filterList_[section]->isCollapse();
}

void YRKLTLcLotteryGameModel::setSectionCollapse(size_t section, bool collapse) {
  if (section < filterList_.size()) filterList_[section]->setCollapse(collapse);
}

namespace YRKLTLcLotteryModels_detail {
YRKLTLcLotteryMatchModelPtr at(const std::vector<YRKLTLcLotteryGameEntityPtr>& list, const YRKLTLcIndexPath& p) {
  if (p.section < 0 || static_cast<size_t>(p.section) >= list.size()) return nullptr;
  const auto& models = list[static_cast<size_t>(p.section)]->matchModels();
  if (p.row < 0 || static_cast<size_t>(p.row) >= models.size()) return nullptr;
  return models[static_cast<size_t>(p.row)];
}
}  // namespace YRKLTLcLotteryModels_detail

YRKLTLcLotteryMatchModelPtr YRKLTLcLotteryGameModel::matchModelAtIndexPath(const YRKLTLcIndexPath& path) const {
  return lcd::at(filterList_, path);
}

// Paths from `selectedMatchIndexPaths` index the whole list and must be resolved here; under a
// filter, `matchModelAtIndexPath` could return another match for the same path.
YRKLTLcLotteryMatchModelPtr YRKLTLcLotteryGameModel::matchModelAtOrigIndexPath(const YRKLTLcIndexPath& path) const {
  return lcd::at(origEntityList_, path);
}

YRKLTLcLotteryMatchModelPtr YRKLTLcLotteryGameModel::matchModelWithMatchId(uint64_t gameMatchId) const {
  for (const auto& g : origEntityList_)
    for (const auto& m : g->matchModels())
      if (m->entity()->gameMatchId == gameMatchId) return m;
  return nullptr;
}

// A set's `count` is 0 or 1, so this adds one per matching match. It ignores the current filter,
// which lets a caller size a filter before applying it.
size_t YRKLTLcLotteryGameModel::matchCountInOrigList(const std::set<std::string>& competitions) const {
  size_t n = 0;
  for (const auto& g : origEntityList_)
    for (const auto& m : g->matchModels()) n += competitions.count(m->entity()->competitionName);
  return n;
}

size_t YRKLTLcLotteryGameModel::selectedMatchCount() const {
  size_t n = 0;
  for (const auto& g : origEntityList_)
    for (const auto& m : g->matchModels()) n += m->cathectic().empty() ? 0 : 1;
  return n;
}

std::vector<YRKLTLcIndexPath> YRKLTLcLotteryGameModel::selectedMatchIndexPaths() const {
  std::vector<YRKLTLcIndexPath> out;
  for (size_t s = 0; s < origEntityList_.size(); ++s) {
    const auto& models = origEntityList_[s]->matchModels();
    for (size_t r = 0; r < models.size(); ++r)
      if (!models[r]->cathectic().empty()) out.push_back({static_cast<int64_t>(s), static_cast<int64_t>(r)});
  }
  return out;
}

void YRKLTLcLotteryGameModel::clearCathectics() {
  for (const auto& g : origEntityList_)
    for (const auto& m : g->matchModels()) m->clearCathectic();
}

// Collects the bits of every match, hidden ones included. Bits 2 and 8 give {132, 133}; 134 comes
// before 133 because the output follows bit order. In a single play one match is enough to report
// the type, chosen or not.
std::vector<int32_t> YRKLTLcLotteryGameModel::gameTypes() const {
  uint8_t bits = 0;
  for (const auto& g : origEntityList_)
    for (const auto& m : g->matchModels()) bits |= m->gameTypeBits();
  std::vector<int32_t> out;
  if (bits & 1) out.push_back(131);
  if (bits & 2) out.push_back(132);
  if (bits & 4) out.push_back(134);
  if (bits & 8) out.push_back(133);
  return out;
}

void YRKLTLcLotteryGameModel::setFilterSet(const std::set<std::string>& filter) {
  if (filter == filterSet_) return;
  filterSet_ = filter;
  std::vector<YRKLTLcLotteryGameEntityPtr> shown;
  for (size_t i = 0; i < origEntityList_.size(); ++i) {
    const auto& g = origEntityList_[i];
    std::vector<YRKLTLcLotteryMatchModelPtr> kept;
    for (const auto& m : g->matchModels())
      if (filterSet_.count(m->entity()->competitionName)) kept.push_back(m);
    // A group is kept even when the filter empties it, so the filtered list has as many groups as
    // the whole list, in the same order. The folded flag on the next line is carried by index and
    // depends on that.
    auto group = std::make_shared<YRKLTLcLotteryGameEntity>(g->gameId(), g->gameName(), std::move(kept));
    if (i < filterList_.size()) group->setCollapse(filterList_[i]->isCollapse());
    shown.push_back(std::move(group));
  }
  // Replaced only after the loop, which still reads the old groups' folded flags.
  filterList_ = std::move(shown);
}

void YRKLTLcLotteryGameModel::expandAll() {
  // After a filter change the two lists own separate groups, so opening one list would leave the
  // flags of the other as they were.
  for (const auto& g : origEntityList_) g->setCollapse(false);
  for (const auto& g : filterList_) g->setCollapse(false);
}

// ---------------------------------------------------------------- cache

YRKLTLcLotteryDataCache& YRKLTLcLotteryDataCache::shareInstance() {
  static YRKLTLcLotteryDataCache cache;
  return cache;
}

// Each open needs one matching close. With two pages open, the first close leaves the models in
// place and the second drops them.
void YRKLTLcLotteryDataCache::openDataCache() {
  std::lock_guard lock(mutex_);
  ++referenceCount_;
}

void YRKLTLcLotteryDataCache::closeDataCache() {
  std::lock_guard lock(mutex_);
  if (referenceCount_ == 0) return;  // unbalanced: never below 0
  if (--referenceCount_ == 0) gameModelDic_.clear();
}

// Replaces the model stored for that play. The open count isn't consulted, so a model added while
// it is 0 stays until a later open and close bring it back to 0.
void YRKLTLcLotteryDataCache::addGameModel(const YRKLTLcLotteryGameModelPtr& model, int32_t lotteryType) {
  std::lock_guard lock(mutex_);
  gameModelDic_[std::to_string(lotteryType)] = model;
}

// The returned pointer shares ownership, so a caller can go on using the model after the last
// close has emptied the map. The lock covers the map only, not the model's contents.
YRKLTLcLotteryGameModelPtr YRKLTLcLotteryDataCache::gameModelWithType(int32_t lotteryType) const {
  std::lock_guard lock(mutex_);
  auto it = gameModelDic_.find(std::to_string(lotteryType));
  return it == gameModelDic_.end() ? nullptr : it->second;
}

int64_t YRKLTLcLotteryDataCache::referenceCount() const {
  std::lock_guard lock(mutex_);
  return referenceCount_;
}

}  // namespace yrk
