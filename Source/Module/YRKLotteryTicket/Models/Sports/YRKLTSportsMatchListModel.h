#pragma once
// The state of a sports match-list bet page, apart from its views: the plays and the current
// one, the match list of the last reply by sale day and what is shown of it (the list, or its
// filtered form while a filter is active), the request round, and the chosen matches.
//
// Plays: switching saves the chosen matches on the play left (`betsData`) and drops the filter;
// a new list takes back, by match identity (game match id), the choices saved on the current
// play, so every play keeps its own. The play chosen is remembered through `restoreGameTypeId`.
// Request round: one request takes one reply (`beginRequest`, then `takeReply`); an empty reply
// asks again at once up to four times, the fifth ends the load with the old list. A failed
// reply empties the list (but during a pull-to-refresh) and the chosen matches become the
// play's saved ones.
// Chosen matches: distinct matches in the order first chosen, each counting its options; a
// first option in a new match is refused once the play's most matches are chosen (further
// options in a chosen match are always taken). Handed over in list order (section, row), with
// the banker marks cleared.
// One owner: the model and the matches' records belong to the page's thread (the main thread);
// every change, the recount after the confirmation page returns included, happens there.
// Background work (figures of a selection) reads `selectionSnapshot`, copies of the records.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "YRKLTSportsLotteryEntity.h"
#include "YRKLTSportsLotteryPlayType.h"

namespace yrk {

class YRKLTInterface200SubType121100;
struct YRKLTSportsFootballHomePageItem;
struct YRKLTMMatchItem;

class YRKLTSportsMatchListModel {
 public:
  static constexpr int64_t kNotFound = INT64_MAX;
  static constexpr int64_t kMaxSilentRetries = 4;
  using Commands = std::map<std::string, std::vector<fnd::Value>>;

  struct Setup {
    std::vector<YRKLTPlayTypePtr> playTypes;
    uint32_t serviceType = 200;
    int64_t defaultGameTypeId = 127;
    // The play remembered from the last visit (0: none) and where a new choice is kept.
    std::function<int64_t()> rememberedGameTypeId;
    std::function<void(int64_t)> restoreGameTypeId;
  };
  explicit YRKLTSportsMatchListModel(Setup setup);

  // ---- plays ----
  const std::vector<YRKLTPlayTypePtr>& playTypes() const { return playTypes_; }
  std::vector<std::string> titles() const;
  const YRKLTPlayTypePtr& lotteryPlayType() const { return lotteryPlayType_; }
  int64_t currentPlayTypeIndex() const { return currentPlayTypeIndex_; }
  int64_t gameTypeId() const { return gameTypeId_; }
  uint32_t serviceType() const { return serviceType_; }
  int64_t indexOfGameTypeId(int64_t gameTypeId) const;
  enum class PlaySwitch { Switched, SameAgain };
  // Saves the choices on the current play and drops the filter; then switches when the index
  // is another play's (the caller requests the new play's list) or reports the same play again.
  PlaySwitch setPlayTypeWithIndex(size_t index);
  // Before a pull-to-refresh: the choices are saved on the play.
  void saveSelectionOnPlayType();

  // ---- request round ----
  // The data of the list request of the current play: {"type": game × 1000 + 100}.
  fnd::Value requestBody() const;
  void beginRequest(bool refresh = false);
  bool requestOutstanding() const { return requestData_; }
  bool isRefresh() const { return isRefresh_; }
  int64_t requestCounter() const { return requestCounter_; }
  enum class ReplyKind { Answered, Failed, Other };
  enum class ReplyOutcome { Ignored, AskAgain, Loaded, Failed, Ended };
  // `lists` is the parsed reply (none or empty: an empty reply). Loaded, Failed and Ended end
  // the load; AskAgain wants the request sent again at once (beginRequest is left to the caller).
  ReplyOutcome takeReply(ReplyKind kind, const std::optional<std::vector<YRKLTSportsListPtr>>& lists);
  void refreshOriginDataWithNewestData(std::vector<YRKLTSportsListPtr> lists);

  // ---- list and filter ----
  const std::vector<YRKLTSportsListPtr>& originDatas() const { return originDatas_; }
  const std::vector<YRKLTSportsListPtr>& currentDatas() const { return currentDatas_; }
  void setOriginDatas(std::vector<YRKLTSportsListPtr> lists);
  void setCurrentDatas(std::vector<YRKLTSportsListPtr> lists) { currentDatas_ = std::move(lists); }
  const std::optional<Commands>& commands() const { return commands_; }
  void setCommands(std::optional<Commands> commands) { commands_ = std::move(commands); }
  // The days with only the matches the commands accept (days left empty are dropped).
  static std::vector<YRKLTSportsListPtr> filterData(const std::vector<YRKLTSportsListPtr>& lists,
                                                    const Commands& commands);
  // The match at a section and row of what is shown; none outside it. Stores the position.
  YRKLTSportsEntityPtr entityAt(size_t section, size_t row) const;
  // Rows of a section: none while it is folded.
  size_t numberOfRows(size_t section) const;

  // ---- chosen matches ----
  int64_t selectedGameCount() const { return static_cast<int64_t>(selected_.size()); }
  uint64_t counterOf(const YRKLTSportsLotteryEntity& match) const;
  bool isBetInvalidate(const YRKLTSportsLotteryEntity& match) const;
  // The alert text when a first option in a new match is refused; none when it is taken.
  std::optional<std::string> canSelect(const YRKLTSportsLotteryEntity& match) const;
  void optionChanged(const YRKLTSportsEntityPtr& match, bool added);
  // The match's counter set to its record's count (0 drops it): the option page and the fast bet.
  void setCounterFromRecord(const YRKLTSportsEntityPtr& match);
  void clean();
  // The toast of "确定" when the count is outside the play's limits; none when it may go on.
  std::optional<std::string> doneRefusal() const;
  std::vector<YRKLTSportsEntityPtr> getSelectedGames() const;
  // After the confirmation page: the chosen matches read again from the whole list.
  void calculateSelectCount();
  // The confirmation page returns: a filter is dropped (the whole list shows again), then the
  // chosen matches are counted again.
  void transferControllerWillBack();
  std::string selectedText() const;
  std::string minAllowText() const;

  struct Snapshot {
    std::string gameMatchId;
    std::shared_ptr<YRKLTSportsLotteryCathectic> cathectic;
  };
  std::vector<Snapshot> selectionSnapshot() const;

 private:
  struct Chosen {
    YRKLTSportsEntityPtr match;
    uint64_t counter;
  };
  std::vector<Chosen>::iterator find(const YRKLTSportsLotteryEntity& match);
  std::vector<Chosen>::const_iterator find(const YRKLTSportsLotteryEntity& match) const;
  void setCounter(const YRKLTSportsEntityPtr& match, uint64_t counter);
  std::vector<YRKLTSportsEntityPtr> selectedValues() const;
  void takeSavedSelection();

  std::vector<YRKLTPlayTypePtr> playTypes_;
  YRKLTPlayTypePtr lotteryPlayType_;
  int64_t currentPlayTypeIndex_ = kNotFound;
  int64_t gameTypeId_ = 0;
  uint32_t serviceType_ = 200;
  std::function<void(int64_t)> restoreGameTypeId_;
  bool requestData_ = false, isRefresh_ = false;
  int64_t requestCounter_ = 0;
  std::vector<YRKLTSportsListPtr> originDatas_, currentDatas_;
  std::optional<Commands> commands_;
  std::vector<Chosen> selected_;
};

namespace YRKLTSportsFootballLists {
// The days of a football match-list reply: per group its game id and name, the name as the
// section's date, the matches built from the group's items in order.
std::vector<YRKLTSportsListPtr> listsFromReply(const YRKLTInterface200SubType121100& reply);
// The days of a match-list reply of either list: per group (YRKLTSportsFootballHomePageItem) its
// game id and name, its name (dateFromName) or date as the section's date, and a match made by
// `make` from each of its items, in order.
using MatchMaker = std::function<YRKLTSportsEntityPtr(const YRKLTSportsFootballHomePageItem&, const YRKLTMMatchItem&)>;
std::vector<YRKLTSportsListPtr> daysOfReply(const YRKLTInterface200SubType121100& reply, bool dateFromName,
                                            const MatchMaker& make);
}  // namespace YRKLTSportsFootballLists

}  // namespace yrk
