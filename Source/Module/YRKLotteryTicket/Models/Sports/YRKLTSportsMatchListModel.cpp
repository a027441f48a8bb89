/*
 * Runs a sports match-list page: loading, filtering and choosing matches. A choice lives in two
 * places, the match's own record with its options and `selected_`, which counts them and has to be
 * brought into step when records change elsewhere. A load goes from beginRequest through takeReply
 * to refreshOriginDataWithNewestData, which puts the saved records into the new matches, and on to
 * setOriginDatas, which derives the shown list from the full one. Matches are compared with
 * isEqual and not by pointer, because a new list brings new objects. The functions at the end turn
 * a football reply into such lists.
 */
#include "YRKLTSportsMatchListModel.h"

#include <algorithm>

#include "Foundation/Text.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTSharedState.h"

namespace yrk {

// `currentPlayTypeIndex_` stays kNotFound although the first play is already current, so the first
// setPlayTypeWithIndex(0) reports Switched and not SameAgain. A remembered id of 0, or no
// callback, falls back to the default game.
YRKLTSportsMatchListModel::YRKLTSportsMatchListModel(Setup setup)
    : playTypes_(std::move(setup.playTypes)),
      serviceType_(setup.serviceType),
      restoreGameTypeId_(std::move(setup.restoreGameTypeId)) {
  if (!playTypes_.empty()) lotteryPlayType_ = playTypes_.front();
  const int64_t remembered = setup.rememberedGameTypeId ? setup.rememberedGameTypeId() : 0;
  gameTypeId_ = remembered != 0 ? remembered : setup.defaultGameTypeId;
}

std::vector<std::string> YRKLTSportsMatchListModel::titles() const {
  std::vector<std::string> out;
  for (const auto& p : playTypes_) out.push_back(p->name());
  return out;
}

int64_t YRKLTSportsMatchListModel::indexOfGameTypeId(int64_t gameTypeId) const {
  for (size_t i = 0; i < playTypes_.size(); ++i)
    if (playTypes_[i]->gameTypeId() == gameTypeId) return static_cast<int64_t>(i);
  return kNotFound;
}

// Replaces what the play had saved. refreshOriginDataWithNewestData restores from this copy and
// clears `selected_`, so choices not saved before a new list arrives are lost.
void YRKLTSportsMatchListModel::saveSelectionOnPlayType() {
  if (lotteryPlayType_) lotteryPlayType_->setBetsData(selectedValues());
}

YRKLTSportsMatchListModel::PlaySwitch YRKLTSportsMatchListModel::setPlayTypeWithIndex(size_t index) {
  // Has to come before `lotteryPlayType_` changes, or the choices would be stored on the play
  // being entered. This and the filter reset also happen when the index is out of range or
  // unchanged.
  saveSelectionOnPlayType();
  commands_.reset();
  if (index >= playTypes_.size() || static_cast<int64_t>(index) == currentPlayTypeIndex_) return PlaySwitch::SameAgain;
  lotteryPlayType_ = playTypes_[index];
  currentPlayTypeIndex_ = static_cast<int64_t>(index);
  gameTypeId_ = lotteryPlayType_->gameTypeId();
  if (restoreGameTypeId_) restoreGameTypeId_(gameTypeId_);
  return PlaySwitch::Switched;
}

fnd::Value YRKLTSportsMatchListModel::requestBody() const {
  // For game 128 the type is 128 × 1000 + 100 = 128100.
  return fnd::Value::dictionary({{"type", gameTypeId_ * 1000 + 100}});
}

void YRKLTSportsMatchListModel::beginRequest(bool refresh) {
  requestData_ = true;
  // Set but never cleared here, so a retry sent with a plain beginRequest() still counts as part
  // of the pull-to-refresh; takeReply clears it when the load ends.
  if (refresh) isRefresh_ = true;
}

YRKLTSportsMatchListModel::ReplyOutcome YRKLTSportsMatchListModel::takeReply(
    ReplyKind kind, const std::optional<std::vector<YRKLTSportsListPtr>>& lists) {
  // Without an outstanding request the reply is dropped, so a second reply to the same request
  // changes nothing.
  if (!requestData_) return ReplyOutcome::Ignored;
  requestData_ = false;
  ReplyOutcome outcome = ReplyOutcome::Ended;
  switch (kind) {
    case ReplyKind::Answered:
      // Only an absent `lists` leads to a retry; a present but empty vector is loaded as a list
      // without days. Four absent replies raise the counter from 0 to 4 and return AskAgain; the
      // fifth resets it and ends the load with the old list.
      if (!lists) {
        if (requestCounter_ < kMaxSilentRetries) {
          ++requestCounter_;
          return ReplyOutcome::AskAgain;
        }
        requestCounter_ = 0;
        break;
      }
      requestCounter_ = 0;
      refreshOriginDataWithNewestData(*lists);
      outcome = ReplyOutcome::Loaded;
      break;
    case ReplyKind::Failed:
      // After a failed pull-to-refresh the old list and choices stay as they are.
      if (!isRefresh_) {
        setOriginDatas({});
        takeSavedSelection();
      }
      outcome = ReplyOutcome::Failed;
      break;
    case ReplyKind::Other:
      break;
  }
  isRefresh_ = false;
  return outcome;
}

// Rebuilds `selected_` from the records saved on the play. A saved match whose record is now empty
// has count 0, and setCounter leaves it out.
void YRKLTSportsMatchListModel::takeSavedSelection() {
  selected_.clear();
  if (!lotteryPlayType_) return;
  for (const auto& match : lotteryPlayType_->betsData()) setCounter(match, match->cathectic->count());
}

// Takes the choices saved on the play, not those in `selected_`. A saved match missing from the
// new list drops out of the selection, and the rest end up in list order, since the loop follows
// the new days.
void YRKLTSportsMatchListModel::refreshOriginDataWithNewestData(std::vector<YRKLTSportsListPtr> lists) {
  const std::vector<YRKLTSportsEntityPtr> saved =
      lotteryPlayType_ ? lotteryPlayType_->betsData() : std::vector<YRKLTSportsEntityPtr>();
  selected_.clear();
  if (!saved.empty())
    for (const auto& day : lists)
      for (const auto& match : day->entities) {
        const auto it = std::find_if(saved.begin(), saved.end(), [&](const auto& s) { return s->isEqual(*match); });
        if (it == saved.end()) continue;
        // The new match takes over the saved match's record, so its options show in the list, and
        // the count is then read from that record.
        match->cathectic = (*it)->cathectic;
        setCounter(match, match->cathectic->count());
      }
  setOriginDatas(std::move(lists));
}

// The full list is stored first and the shown one derived from it, so an active filter also
// applies to newly loaded data. An empty command map counts as no filter.
void YRKLTSportsMatchListModel::setOriginDatas(std::vector<YRKLTSportsListPtr> lists) {
  originDatas_ = std::move(lists);
  currentDatas_ = commands_ && !commands_->empty() ? filterData(originDatas_, *commands_) : originDatas_;
}

std::vector<YRKLTSportsListPtr> YRKLTSportsMatchListModel::filterData(const std::vector<YRKLTSportsListPtr>& lists,
                                                                      const Commands& commands) {
  std::vector<YRKLTSportsListPtr> out;
  for (const auto& day : lists)
    if (auto kept = day->filterWithCommands(commands)) out.push_back(std::move(kept));
  return out;
}

// Although const, this writes the position into the match itself, and getSelectedGames later sorts
// by it. The position refers to the shown list, so it can differ between the filtered and the
// whole list.
YRKLTSportsEntityPtr YRKLTSportsMatchListModel::entityAt(size_t section, size_t row) const {
  if (section >= currentDatas_.size() || row >= currentDatas_[section]->entities.size()) return nullptr;
  const auto& match = currentDatas_[section]->entities[row];
  match->indexPath = {static_cast<int64_t>(section), static_cast<int64_t>(row)};
  return match;
}

size_t YRKLTSportsMatchListModel::numberOfRows(size_t section) const {
  if (section >= currentDatas_.size() || currentDatas_[section]->collapse) return 0;
  return currentDatas_[section]->entities.size();
}

// ---------------------------------------------------------------- chosen matches

std::vector<YRKLTSportsMatchListModel::Chosen>::iterator YRKLTSportsMatchListModel::find(
    const YRKLTSportsLotteryEntity& match) {
  return std::find_if(selected_.begin(), selected_.end(), [&](const Chosen& c) { return c.match->isEqual(match); });
}

std::vector<YRKLTSportsMatchListModel::Chosen>::const_iterator YRKLTSportsMatchListModel::find(
    const YRKLTSportsLotteryEntity& match) const {
  return std::find_if(selected_.begin(), selected_.end(), [&](const Chosen& c) { return c.match->isEqual(match); });
}

// Keeps two rules for `selected_`: one entry per match identity and no entry with counter 0, so
// its size is the number of chosen matches. An existing entry keeps its place but takes the new
// object, so later reads use the current list's match.
void YRKLTSportsMatchListModel::setCounter(const YRKLTSportsEntityPtr& match, uint64_t counter) {
  if (!match) return;
  const auto it = find(*match);
  if (counter == 0) {
    if (it != selected_.end()) selected_.erase(it);
  } else if (it != selected_.end()) {
    it->counter = counter;
    it->match = match;
  } else {
    selected_.push_back({match, counter});
  }
}

uint64_t YRKLTSportsMatchListModel::counterOf(const YRKLTSportsLotteryEntity& match) const {
  const auto it = find(match);
  return it == selected_.end() ? 0 : it->counter;
}

std::vector<YRKLTSportsEntityPtr> YRKLTSportsMatchListModel::selectedValues() const {
  std::vector<YRKLTSportsEntityPtr> out;
  for (const auto& c : selected_) out.push_back(c.match);
  return out;
}

// A match already chosen is never refused, so further options can be added at the limit. With a
// most of 8 and 8 chosen, a ninth match is refused.
bool YRKLTSportsMatchListModel::isBetInvalidate(const YRKLTSportsLotteryEntity& match) const {
  if (find(match) != selected_.end()) return false;
  return lotteryPlayType_ && selectedGameCount() >= lotteryPlayType_->maxAllowSelectedGame();
}

std::optional<std::string> YRKLTSportsMatchListModel::canSelect(const YRKLTSportsLotteryEntity& match) const {
  if (!isBetInvalidate(match)) return std::nullopt;
  // `lotteryPlayType_` is set here, because isBetInvalidate is true only when there is a play.
  return fnd::format("请最多选择%d场比赛", static_cast<int>(lotteryPlayType_->maxAllowSelectedGame()));
}

void YRKLTSportsMatchListModel::optionChanged(const YRKLTSportsEntityPtr& match, bool added) {
  if (!match) return;
  // The counter is unsigned, so taking 1 from 0 would wrap to a huge value and add the match; the
  // check keeps it at 0. Going from 1 to 0 removes the match.
  setCounter(match, added ? counterOf(*match) + 1 : (counterOf(*match) > 0 ? counterOf(*match) - 1 : 0));
}

void YRKLTSportsMatchListModel::setCounterFromRecord(const YRKLTSportsEntityPtr& match) {
  if (match) setCounter(match, match->cathectic->count());
}

void YRKLTSportsMatchListModel::clean() {
  // The records have to be emptied while `selected_` still leads to them; clearing only the vector
  // would leave the options marked in the matches.
  for (const auto& c : selected_)
    if (c.match->cathectic->count() != 0) c.match->cathectic->clearCathectic();
  selected_.clear();
}

// Both limits are inclusive: with a least of 2 and a most of 8, 1 and 9 are refused while 2 and 8
// go on.
std::optional<std::string> YRKLTSportsMatchListModel::doneRefusal() const {
  if (!lotteryPlayType_) return std::nullopt;
  const int64_t least = lotteryPlayType_->minAllowSelectedGame(), most = lotteryPlayType_->maxAllowSelectedGame();
  if (selectedGameCount() < least) return fnd::format("请至少选择%d场比赛", static_cast<int>(least));
  if (selectedGameCount() > most) return fnd::format("请最多选择%d场比赛", static_cast<int>(most));
  return std::nullopt;
}

std::vector<YRKLTSportsEntityPtr> YRKLTSportsMatchListModel::getSelectedGames() const {
  auto games = selectedValues();
  // Pairs compare section first, then row, so (0, 5) comes before (1, 0). The sort is stable, so
  // matches with equal positions keep the order in which they were chosen.
  std::stable_sort(games.begin(), games.end(), [](const auto& a, const auto& b) {
    return std::pair(a->indexPath.section, a->indexPath.row) < std::pair(b->indexPath.section, b->indexPath.row);
  });
  // Clears the mark on the match objects themselves, not on copies, so the list's matches lose it
  // too.
  for (const auto& g : games) g->mark = false;
  return games;
}

// Walks the full list, not the shown one, so choices hidden by a filter still count. The order of
// `selected_` becomes list order.
void YRKLTSportsMatchListModel::calculateSelectCount() {
  selected_.clear();
  for (const auto& day : originDatas_)
    for (const auto& match : day->entities) setCounter(match, match->cathectic->count());
}

void YRKLTSportsMatchListModel::transferControllerWillBack() {
  if (commands_) {
    currentDatas_ = originDatas_;
    commands_.reset();
  }
  calculateSelectCount();
}

std::string YRKLTSportsMatchListModel::selectedText() const {
  return fnd::format("已选%d场", static_cast<int>(selectedGameCount()));
}

std::string YRKLTSportsMatchListModel::minAllowText() const {
  return fnd::format("至少选%d场", static_cast<int>(lotteryPlayType_ ? lotteryPlayType_->minAllowSelectedGame() : 0));
}

std::vector<YRKLTSportsMatchListModel::Snapshot> YRKLTSportsMatchListModel::selectionSnapshot() const {
  std::vector<Snapshot> out;
  for (const auto& c : selected_) out.push_back({c.match->gameMatchId, c.match->cathectic->snapshot()});
  return out;
}

// ---------------------------------------------------------------- football reply

std::vector<YRKLTSportsListPtr> YRKLTSportsFootballLists::daysOfReply(const YRKLTInterface200SubType121100& reply,
                                                                     bool dateFromName, const MatchMaker& make) {
  std::vector<YRKLTSportsListPtr> days;
  if (!reply.matchArray) return days;
  for (const auto& info : *reply.matchArray) {
    // Entries of another type are skipped, here and among the items below. A group without matches
    // still gives a day, with no entities.
    const auto group = std::dynamic_pointer_cast<YRKLTSportsFootballHomePageItem>(info);
    if (!group) continue;
    auto day = std::make_shared<YRKLTSportsLotteryListEntity>();
    day->gameId = group->gameId;
    day->gameName = group->gameName;
    day->date = dateFromName ? group->gameName : group->date;
    if (group->matchs)
      for (const auto& basic : *group->matchs)
        if (const auto item = std::dynamic_pointer_cast<YRKLTMMatchItem>(basic))
          day->entities.push_back(make(*group, *item));
    days.push_back(std::move(day));
  }
  return days;
}

std::vector<YRKLTSportsListPtr> YRKLTSportsFootballLists::listsFromReply(const YRKLTInterface200SubType121100& reply) {
  return daysOfReply(reply, true, [](const YRKLTSportsFootballHomePageItem& group, const YRKLTMMatchItem& item) {
    auto match = YRKLotteryContext::lotteryEntityWithMatchItem(item);
    // The game id and name are taken from the group, so a match always agrees with the day it is
    // listed under.
    match->gameId = group.gameId;
    match->gameName = group.gameName;
    return match;
  });
}

}  // namespace yrk
