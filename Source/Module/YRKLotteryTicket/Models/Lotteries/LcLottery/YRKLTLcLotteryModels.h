#pragma once
// The basketball lottery's models.
//
// YRKLTLcLotteryMatchEntity: one match of a 202/13x100 list as the pages read it, made once and
// then only read. The odds of the four plays are cut from the reply: "game131" whole (home loses,
// home wins), "game132" elements 0 and 2 with the handicap line between them (`rqs`, "%.1f" and a
// "+" when above 0: 7.5 → "+7.5", −5 → "-5.0", 0 → "0.0"), "game134" elements 0 and 2 (big,
// small) with the total line between them (`totalScore`, as sent), "gameK133"/"gameZ133" whole
// (away/home margins 1-5 … 26+). A list of another length than its play needs (2, 3 with the
// line, 6) is taken as not sent: the play is closed for that match (its bit of `gameVisible` is
// cleared as well, so the mixed row covers it) and nothing else of the match is lost.
//
// YRKLTLcLotteryMatchModel: the entity for one play (131-135). addOptions builds the play's
// options once (131, 132, 134: 2; 133: 12, away then home; 135: 18, win/loss 0-1, handicap 2-3,
// big/small 4-5, away margins 6-11, home margins 12-17, a group the match lacks at odds 0); an
// option's tag is its index, which is what the selection (`cathectic`) holds. From the selection:
//   betOption     131-134 the number chosen; 135 (c1 << 28) | (c2 << 24) | (c3 << 16) | (c4 << 8)
//   betOdd        131-134 the chosen odds; 135 the merge analysis of the four plays at `rqs`
//   gameTypeBits  1 win/loss, 2 handicap, 4 big/small, 8 margin
//   sfcDesc       the chosen margins ascending, "客"/"主" + band, joined by ", " (none off 133/135)
//   htDesc        135: the big/small and margin choices ascending, same form
// A single-play model whose list the match lacks has no options and takes no selection; a mixed
// model takes none on a play the match does not sell (so none is carried to it by a refresh).
//
// YRKLTLcLotteryGameEntity: one date group (gameId, gameName, its match models, folded flag).
// YRKLTLcLotteryGameModel: the groups of one reply. The shown (filtered) list starts as the
// reply's list itself; a filter that differs gives it groups of its own over the same match
// models, each taking the folded flag of the group it replaces. Selections count over the whole
// list, so a match the filter hides still counts and still goes to the confirmation.
// copyCathecticOptions carries an older model's selections to this one: groups paired by gameId,
// matches by order number (orderNumberName from its third character) walked in step; a pair with
// equal numbers but other match ids is skipped (nothing is carried to a different match).
//
// YRKLTLcLotteryDataCache: one game model per play while any basketball page is open (counted
// opens; the last close drops them). Line histories: YRKLTLcLotteryConcedeChangeList (handicap)
// and YRKLTLcLotteryTotalChangeList (total), each reply replacing the list.
//
// Main thread, except that a game model may be built (and given its options, selections and
// filter) on another thread before the main thread takes it.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Graphics/Color.h"
#include "LotteryMergeAnalyser.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

struct YRKLTBasketballMMatchItem;
struct YRKLTSportsBasketballMatchDetailInfo;
class YRKLTInterface200SubType121100;
class YRKLTInterface200SubType121101;

enum LcLotteryType : int32_t {
  LcLotteryNone = 0,
  LcLotterySf = 131,
  LcLotteryRfsf = 132,
  LcLotterySfc = 133,
  LcLotteryDxf = 134,
  LcLotteryHt = 135,
};

// Item types of the basketball options.
inline constexpr int32_t kLcItemSf = 118, kLcItemRfsf = 116, kLcItemDxf = 117, kLcItemSfc = 119;
// The margin bands, in option order.
const std::vector<std::string>& lcMarginKeys();
// The handicap text of a line value ("%.1f", "+" when above 0).
std::string lcHandicapText(float value);

class YRKLTLcLotteryMatchEntity : public fnd::Object {
  FND_CLASS(YRKLTLcLotteryMatchEntity)

 public:
  YRKLTLcLotteryMatchEntity() = default;
  static std::shared_ptr<YRKLTLcLotteryMatchEntity> initWithMatchItem(const YRKLTBasketballMMatchItem& item);

  uint64_t gameMatchId = 0, homeTeamId = 0, awayTeamId = 0, matchId = 0, gameVisible = 0;
  std::string orderNumberName, homeTeamName, awayTeamName, homeRank, awayRank, competitionName, endTime;
  gfx::Color color;
  bool isHot = false;
  // Absent: the reply did not carry the play (or carried it malformed).
  std::optional<std::vector<float>> gameSpListSf, gameSpListRfsf, gameSpListDxf, gameSpListKSfc, gameSpListZSfc;
  std::optional<std::string> rqs, totalScore;

  // The order number: orderNumberName from its third character, as an integer (0 when none).
  int64_t orderNumber() const;
};
using YRKLTLcLotteryMatchEntityPtr = std::shared_ptr<YRKLTLcLotteryMatchEntity>;

class YRKLTLcLotteryChangeListItem : public fnd::Object {
  FND_CLASS(YRKLTLcLotteryChangeListItem)

 public:
  static std::shared_ptr<YRKLTLcLotteryChangeListItem> itemWithInterfaceObj(const YRKLTSportsBasketballMatchDetailInfo& info);
  std::string data, time;
  int8_t trend = 0;
};

class YRKLTLcLotteryBaseChangeList : public fnd::Object {
  FND_CLASS(YRKLTLcLotteryBaseChangeList)

 public:
  // Replaces the history by the reply's entries, in order.
  void setInterfaceObj(const YRKLTInterface200SubType121101& reply);
  void setChangeList(std::vector<std::shared_ptr<YRKLTLcLotteryChangeListItem>> items);
  // A copy of the entries (the reply may be taken on another thread while a page reads them).
  std::vector<std::shared_ptr<YRKLTLcLotteryChangeListItem>> changeList() const;
  bool hasHistory() const;
  int32_t netStatus() const { return netStatus_; }
  void setNetStatus(int32_t s) { netStatus_ = s; }
  virtual bool isTotal() const { return false; }

 private:
  mutable std::mutex mutex_;
  std::optional<std::vector<std::shared_ptr<YRKLTLcLotteryChangeListItem>>> list_;
  int32_t netStatus_ = 0;
};
class YRKLTLcLotteryConcedeChangeList : public YRKLTLcLotteryBaseChangeList {
  FND_CLASS(YRKLTLcLotteryConcedeChangeList)
};
class YRKLTLcLotteryTotalChangeList : public YRKLTLcLotteryBaseChangeList {
  FND_CLASS(YRKLTLcLotteryTotalChangeList)

 public:
  bool isTotal() const override { return true; }
};
using YRKLTLcLotteryChangeListPtr = std::shared_ptr<YRKLTLcLotteryBaseChangeList>;

class YRKLTLcLotteryMatchModel : public fnd::Object {
  FND_CLASS(YRKLTLcLotteryMatchModel)

 public:
  explicit YRKLTLcLotteryMatchModel(YRKLTLcLotteryMatchEntityPtr entity = nullptr);
  static std::shared_ptr<YRKLTLcLotteryMatchModel> initWithMatchItem(const YRKLTBasketballMMatchItem& item);

  void addOptions(int32_t lotteryType);
  bool containsViewTag(uint64_t tag) const { return cathectic_.count(tag) > 0; }
  // Adds or removes one index; an index the play has no option for, or (mixed play) an option of a
  // play the match does not sell, is refused (false).
  bool setChosen(uint64_t tag, bool on);
  void resetCathectic(const std::set<uint64_t>& tags);
  void clearCathectic() { cathectic_.clear(); }

  uint64_t betOption() const;
  std::vector<double> betOdd() const;
  LotteryMergeResult betMergeOdd() const;
  uint8_t gameTypeBits() const;
  std::optional<std::string> sfcDesc() const;
  std::string htDesc() const;

  const YRKLTLcLotteryMatchEntityPtr& entity() const { return entity_; }
  const YRKLTCathecticList& options() const { return options_; }
  const std::set<uint64_t>& cathectic() const { return cathectic_; }
  int32_t lotteryType() const { return lotteryType_; }
  bool mark() const { return mark_; }
  void setMark(bool m) { mark_ = m; }
  const YRKLTLcLotteryChangeListPtr& concedeList() const { return concedeList_; }
  void setConcedeList(YRKLTLcLotteryChangeListPtr l) { concedeList_ = std::move(l); }
  const YRKLTLcLotteryChangeListPtr& totalList() const { return totalList_; }
  void setTotalList(YRKLTLcLotteryChangeListPtr l) { totalList_ = std::move(l); }

 private:
  bool takes(uint64_t tag) const;

  YRKLTLcLotteryMatchEntityPtr entity_;
  YRKLTCathecticList options_;
  std::set<uint64_t> cathectic_;
  int32_t lotteryType_ = LcLotteryNone;
  bool mark_ = false;
  YRKLTLcLotteryChangeListPtr concedeList_, totalList_;
};
using YRKLTLcLotteryMatchModelPtr = std::shared_ptr<YRKLTLcLotteryMatchModel>;

class YRKLTLcLotteryGameEntity : public fnd::Object {
  FND_CLASS(YRKLTLcLotteryGameEntity)

 public:
  YRKLTLcLotteryGameEntity(uint64_t gameId, std::string gameName, std::vector<YRKLTLcLotteryMatchModelPtr> models)
      : gameId_(gameId), gameName_(std::move(gameName)), matchModels_(std::move(models)) {}
  uint64_t gameId() const { return gameId_; }
  const std::string& gameName() const { return gameName_; }
  const std::vector<YRKLTLcLotteryMatchModelPtr>& matchModels() const { return matchModels_; }
  bool isCollapse() const { return collapse_; }
  void setCollapse(bool c) { collapse_ = c; }

 private:
  uint64_t gameId_;
  std::string gameName_;
  std::vector<YRKLTLcLotteryMatchModelPtr> matchModels_;
  bool collapse_ = false;
};
using YRKLTLcLotteryGameEntityPtr = std::shared_ptr<YRKLTLcLotteryGameEntity>;

// (section, row).
struct YRKLTLcIndexPath {
  int64_t section = 0, row = 0;
  bool operator==(const YRKLTLcIndexPath&) const = default;
};

class YRKLTLcLotteryGameModel : public fnd::Object {
  FND_CLASS(YRKLTLcLotteryGameModel)

 public:
  explicit YRKLTLcLotteryGameModel(std::vector<YRKLTLcLotteryGameEntityPtr> groups = {});
  static std::shared_ptr<YRKLTLcLotteryGameModel> initWithInterfaceObj(const YRKLTInterface200SubType121100& reply);

  void loadCathecticOptions(int32_t lotteryType);
  void copyCathecticOptions(const YRKLTLcLotteryGameModel& older);

  size_t dateCount() const { return filterList_.size(); }
  std::string dateOfSection(size_t section) const;
  size_t matchCountInSection(size_t section) const;
  bool isSectionCollapse(size_t section) const;
  void setSectionCollapse(size_t section, bool collapse);
  YRKLTLcLotteryMatchModelPtr matchModelAtIndexPath(const YRKLTLcIndexPath& path) const;
  YRKLTLcLotteryMatchModelPtr matchModelAtOrigIndexPath(const YRKLTLcIndexPath& path) const;
  // The first match of the whole list with that id.
  YRKLTLcLotteryMatchModelPtr matchModelWithMatchId(uint64_t gameMatchId) const;
  size_t matchCountInOrigList(const std::set<std::string>& competitions) const;
  size_t selectedMatchCount() const;
  std::vector<YRKLTLcIndexPath> selectedMatchIndexPaths() const;
  void clearCathectics();
  std::vector<int32_t> gameTypes() const;
  void setFilterSet(const std::set<std::string>& filter);
  void resetFilter() { setFilterSet(competitionSet_); }
  // Opens every date section of both lists.
  void expandAll();

  const std::vector<YRKLTLcLotteryGameEntityPtr>& origEntityList() const { return origEntityList_; }
  const std::vector<YRKLTLcLotteryGameEntityPtr>& filterList() const { return filterList_; }
  const std::set<std::string>& competitionSet() const { return competitionSet_; }
  // The competitions in the order they first appear in the reply (the filter page's order).
  const std::vector<std::string>& competitionOrder() const { return competitionOrder_; }
  const std::set<std::string>& filterSet() const { return filterSet_; }

 private:
  std::vector<YRKLTLcLotteryGameEntityPtr> origEntityList_, filterList_;
  std::set<std::string> competitionSet_, filterSet_;
  std::vector<std::string> competitionOrder_;
};
using YRKLTLcLotteryGameModelPtr = std::shared_ptr<YRKLTLcLotteryGameModel>;

class YRKLTLcLotteryDataCache {
 public:
  static YRKLTLcLotteryDataCache& shareInstance();
  void openDataCache();
  void closeDataCache();
  void addGameModel(const YRKLTLcLotteryGameModelPtr& model, int32_t lotteryType);
  YRKLTLcLotteryGameModelPtr gameModelWithType(int32_t lotteryType) const;
  int64_t referenceCount() const;

 private:
  mutable std::mutex mutex_;
  int64_t referenceCount_ = 0;
  std::map<std::string, YRKLTLcLotteryGameModelPtr> gameModelDic_;
};

}  // namespace yrk
