/*
 * Builds the model tree from reply items, carries chosen tags into a replacement match list, and
 * converts between match positions and table rows. YRKLTZcLotteryGameModel hands a match list to
 * the game at a position; that game makes one model per match and gives it options before storing
 * it. Ticket counting reads the tags and marks held in these models. The row helpers hold no state
 * and rely on the caller's ascending list.
 */
#include "YRKLTZcLotteryModels.h"

#include <algorithm>
#include <cstdlib>

#include "YRKLTMatchAnalysisReplies.h"

namespace yrk {

namespace YRKLTZcLotteryModels_detail {

// The first character must be a digit because strtoull would accept a minus sign: "-1" gives 0
// here, not 2^64 - 1. Text after the digits is ignored.
uint64_t unsignedOf(const std::string& text) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
  return std::strtoull(text.c_str(), nullptr, 10);
}

// Read as a number, since as text "10" would sort before "9".
int64_t orderOf(const YRKLTZcLotteryMatchModel& m) {
  return std::strtoll(m.entity().orderNumber.c_str(), nullptr, 10);
}

}  // namespace YRKLTZcLotteryModels_detail

namespace ZCM = YRKLTZcLotteryModels_detail;

YRKLTZcLotteryMatchEntity::YRKLTZcLotteryMatchEntity(const YRKLTFootballMatchItem& item)
    : matchId(ZCM::unsignedOf(item.matchId)),
      orderNumber(item.orderNumber),
      competitionName(item.competitionName),
      deadLine(item.deadline),
      homeName(item.homeName),
      awayName(item.awayName),
      homeRank(item.homeRank),
      awayRank(item.awayRank),
      color(item.color),
      odds(item.odds) {}

void YRKLTZcLotteryAnalysisEntity::setEntityWithInterfaceObj(const YRKLTInterface200SubType121101& reply) {
  if (!reply.matchAnalysisData) return;
  for (const auto& object : *reply.matchAnalysisData) {
    auto line = std::dynamic_pointer_cast<YRKLTSportsMatchAnalysisData>(object);
    if (!line) continue;
    size_t row = 3;
    if (line->key == kCathectic) row = 0;
    else if (line->key == kHistory) row = 1;
    else if (line->key == kProbability) row = 2;
    if (row == 3 || !line->values.isArray() || line->values.count() != 3) continue;
    // All three values are checked before one is written, so a bad line leaves earlier figures
    // whole.
    bool texts = true;
    for (const auto& v : line->values.items()) texts = texts && v.isString();
    if (!texts) continue;
    for (size_t c = 0; c < 3; ++c) figures_[row][c] = line->values.at(c).str();
  }
}

const char* YRKLTZcLotteryMatchModel::codeOfTag(uint32_t tag) {
  static const char* const codes[] = {"3", "1", "0"};
  return tag < 3 ? codes[tag] : "";
}

// Titles and odds are copied from the entity here, so a later setEntity does not change them until
// this runs again.
void YRKLTZcLotteryMatchModel::addOptions(int32_t lotteryType) {
  options_.clear();
  if (lotteryType != 101 && lotteryType != 102) return;
  auto odds = [&](size_t i) {
    // Read as the single-precision number the service means, kept as a double.
    return i < entity_.odds.size() ? static_cast<double>(std::strtof(entity_.odds[i].c_str(), nullptr)) : 0.0;
  };
  options_.push_back(std::make_shared<YRKLTZcLotteryCathecticItem>(entity_.homeName, entity_.homeRank, odds(0), 0));
  options_.push_back(std::make_shared<YRKLTZcLotteryCathecticItem>("VS", "", odds(1), 1));
  options_.push_back(std::make_shared<YRKLTZcLotteryCathecticItem>(entity_.awayName, entity_.awayRank, odds(2), 2));
}

YRKLTZcLotteryGameEntity::YRKLTZcLotteryGameEntity(const YRKLTFootballGameItem& item)
    : gameId_(ZCM::unsignedOf(item.gameId)),
      gameIdText_(item.gameId),
      gameName_(item.gameName),
      endTime_(item.combinationBuyDeadline),
      gameStatusId_(static_cast<uint64_t>(static_cast<int64_t>(item.gameStatusId))) {}

// The new list is built aside and stored last, because the old one is still the source of tags.
// Null items act as an empty list: matchModels() then has a value but no matches.
void YRKLTZcLotteryGameEntity::setMatchItems(const std::vector<std::shared_ptr<YRKLTFootballMatchItem>>* items,
                                             int32_t lotteryType) {
  std::vector<YRKLTZcLotteryMatchModelPtr> fresh;
  if (items)
    for (const auto& item : *items) {
      if (!item) continue;
      auto m = std::make_shared<YRKLTZcLotteryMatchModel>(*item);
      m->addOptions(lotteryType);
      fresh.push_back(std::move(m));
    }
  // Walks both lists once, stepping past the smaller order number. New 2, 3 against old 1, 3: old
  // 1 is passed, then new 2, then 3 meets 3 and its tags are copied. A number out of order could
  // be passed before its partner is reached and lose its tags.
  if (matchModels_ && !fresh.empty()) {
    const auto& old = *matchModels_;
    size_t i = 0, j = 0;
    while (i < fresh.size() && j < old.size()) {
      const int64_t a = ZCM::orderOf(*fresh[i]), b = ZCM::orderOf(*old[j]);
      if (a < b) {
        ++i;
      } else if (a > b) {
        ++j;
      } else {
        for (uint32_t tag : old[j]->cathectic()) fresh[i]->addTag(tag);
        ++i;
        ++j;
      }
    }
  }
  matchModels_ = std::move(fresh);
}

std::vector<size_t> YRKLTZcLotteryGameEntity::selectedMatchIndexs() const {
  std::vector<size_t> out;
  if (!matchModels_) return out;
  for (size_t i = 0; i < matchModels_->size(); ++i)
    if (!(*matchModels_)[i]->cathectic().empty()) out.push_back(i);
  return out;
}

size_t YRKLTZcLotteryGameEntity::selectedCount() const { return selectedMatchIndexs().size(); }

YRKLTZcLotteryGameModel::YRKLTZcLotteryGameModel(const std::vector<std::shared_ptr<YRKLTFootballGameItem>>& games,
                                                 const std::vector<std::shared_ptr<YRKLTFootballMatchItem>>* matchs,
                                                 int32_t lotteryType) {
  // Null games are left out, so positions count only the games kept.
  for (const auto& g : games)
    if (g) list_.push_back(std::make_shared<YRKLTZcLotteryGameEntity>(*g));
  setMatchItems(matchs, 0, lotteryType);
}

void YRKLTZcLotteryGameModel::setMatchItems(const std::vector<std::shared_ptr<YRKLTFootballMatchItem>>* items,
                                            size_t position, int32_t lotteryType) {
  if (position >= list_.size()) return;
  list_[position]->setMatchItems(items, lotteryType);
}

// Null when the index is past the end; setIndex checks nothing.
YRKLTZcLotteryGameEntityPtr YRKLTZcLotteryGameModel::gameEntity() const {
  return index_ < list_.size() ? list_[index_] : nullptr;
}

// lower_bound counts the open matches before this one: with 1 and 3 open, match 3 has one before
// it and sits at row 4.
size_t YRKLTZcLotteryRows::modelIndexToTableIndex(const std::vector<size_t>& expand, size_t model) {
  return model + static_cast<size_t>(std::lower_bound(expand.begin(), expand.end(), model) - expand.begin());
}

bool YRKLTZcLotteryRows::isExpandAtTableIndex(const std::vector<size_t>& expand, size_t row) {
  for (size_t i = 0; i < expand.size(); ++i)
    if (expand[i] + i + 1 == row) return true;
  return false;
}

// Finds the last open match that starts at or before this row, then takes off the analysis rows
// passed. With 1 and 3 open, row 5 is match 3's analysis and gives 3; row 6 gives 6 - 2 = 4.
size_t YRKLTZcLotteryRows::tableIndexToModelIndex(const std::vector<size_t>& expand, size_t row) {
  if (expand.empty() || row < expand[0]) return row;
  size_t i = 0;
  for (size_t k = 0; k < expand.size(); ++k)
    if (row >= expand[k] + k) i = k;
  if (row == expand[i] + i || row == expand[i] + i + 1) return expand[i];
  return row - (i + 1);
}

bool YRKLTZcLotteryRows::insert(std::vector<size_t>& expand, size_t model) {
  auto at = std::lower_bound(expand.begin(), expand.end(), model);
  if (at != expand.end() && *at == model) return false;
  expand.insert(at, model);
  return true;
}

}  // namespace yrk
