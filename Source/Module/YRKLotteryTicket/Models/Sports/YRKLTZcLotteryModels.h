#pragma once
// The football pools' model tree (pools 14, lottery type 101, and pick-9, 102), kept by the pools
// bet page and handed, the very objects, to its confirmation page:
//   YRKLTZcLotteryGameModel    the issues on offer (reply order) and the one shown (`index`)
//   YRKLTZcLotteryGameEntity   one issue: id, name, sale state (3 on sale, 2 pre-sale), deadline
//                              and its matches (none until its first match list came)
//   YRKLTZcLotteryMatchModel   one match: fixed data, the three options (tags 0 home win, 1 draw,
//                              2 away win), the chosen tags, the banker mark, the analysis
//   YRKLTZcLotteryAnalysisEntity  the match's three analysis lines and their loading state
// A new match list for an issue carries the chosen tags over by order number (both lists
// ascending); banker marks and analyses start again. Orders write the tags as "3", "1", "0".
// A match whose odds text holds fewer than three values keeps its three options, the missing odds
// 0, rather than being dropped: every match of an issue belongs to pools 14's ticket.
//
// YRKLTZcLotteryRows maps the bet page's table rows (matches with analysis rows after the open
// ones) to match positions and back.
//
// Main thread only: the bet page applies every reply there.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "YRKLTMatchListEntities.h"

namespace yrk {

class YRKLTInterface200SubType121101;

class YRKLTZcLotteryCathecticItem : public fnd::Object {
  FND_CLASS(YRKLTZcLotteryCathecticItem)

 public:
  YRKLTZcLotteryCathecticItem(std::string title, std::string append, double odds, uint32_t tag)
      : title_(std::move(title)), append_(std::move(append)), odds_(odds), tag_(tag) {}
  const std::string& title() const { return title_; }
  const std::string& append() const { return append_; }
  double odds() const { return odds_; }
  uint32_t tag() const { return tag_; }

 private:
  std::string title_, append_;
  double odds_ = 0;
  uint32_t tag_ = 0;
};
using YRKLTZcLotteryCathecticItemPtr = std::shared_ptr<YRKLTZcLotteryCathecticItem>;

struct YRKLTZcLotteryMatchEntity {
  YRKLTZcLotteryMatchEntity() = default;
  explicit YRKLTZcLotteryMatchEntity(const YRKLTFootballMatchItem& item);
  uint64_t matchId = 0;
  std::string orderNumber, competitionName, deadLine, homeName, awayName, homeRank, awayRank;
  std::string color;  // the competition colour's hex text
  std::vector<std::string> odds;
};

class YRKLTZcLotteryAnalysisEntity : public fnd::Object {
  FND_CLASS(YRKLTZcLotteryAnalysisEntity)

 public:
  enum Status : int32_t { kNotAsked = 0, kLoading = 1, kLoaded = 2, kFailed = 3 };
  static constexpr char kCathectic[] = "投注比例", kHistory[] = "历史交锋", kProbability[] = "最新概率";

  YRKLTZcLotteryAnalysisEntity() = default;
  // A new entity filled from a reply, never asked for yet.
  explicit YRKLTZcLotteryAnalysisEntity(const YRKLTInterface200SubType121101& reply) { setEntityWithInterfaceObj(reply); }
  static std::shared_ptr<YRKLTZcLotteryAnalysisEntity> analysisWithInterfaceObj(const YRKLTInterface200SubType121101& reply) {
    return std::make_shared<YRKLTZcLotteryAnalysisEntity>(reply);
  }
  // Lines keyed by the three titles with exactly three texts fill their three places; others are
  // skipped and a later line of the same key wins. The status is not touched.
  void setEntityWithInterfaceObj(const YRKLTInterface200SubType121101& reply);
  int32_t netWorkStatus() const { return status_; }
  void setNetWorkStatus(int32_t status) { status_ = status; }
  // Lines 0 bet shares, 1 head to head, 2 latest probability; columns 0 home win, 1 draw, 2 away.
  const std::string& figure(size_t line, size_t column) const { return figures_[line][column]; }

 private:
  std::string figures_[3][3] = {{"-", "-", "-"}, {"-", "-", "-"}, {"-", "-", "-"}};
  int32_t status_ = kNotAsked;
};
using YRKLTZcLotteryAnalysisPtr = std::shared_ptr<YRKLTZcLotteryAnalysisEntity>;

class YRKLTZcLotteryMatchModel : public fnd::Object {
  FND_CLASS(YRKLTZcLotteryMatchModel)

 public:
  // The code an order writes for an option tag ("3", "1", "0").
  static const char* codeOfTag(uint32_t tag);

  YRKLTZcLotteryMatchModel() = default;
  explicit YRKLTZcLotteryMatchModel(const YRKLTFootballMatchItem& item) : entity_(item) {}
  // The three options for lottery types 101 and 102; other types keep none.
  void addOptions(int32_t lotteryType);
  bool containsViewTag(uint32_t tag) const { return cathectic_.count(tag) != 0; }
  void addTag(uint32_t tag) {
    if (tag <= 2) cathectic_.insert(tag);
  }
  void removeTag(uint32_t tag) { cathectic_.erase(tag); }
  const YRKLTZcLotteryCathecticItemPtr& itemAtIndex(size_t position) const { return options_.at(position); }

  const YRKLTZcLotteryMatchEntity& entity() const { return entity_; }
  void setEntity(YRKLTZcLotteryMatchEntity entity) { entity_ = std::move(entity); }
  const YRKLTZcLotteryAnalysisPtr& analysis() const { return analysis_; }
  void setAnalysis(YRKLTZcLotteryAnalysisPtr analysis) { analysis_ = std::move(analysis); }
  const std::vector<YRKLTZcLotteryCathecticItemPtr>& options() const { return options_; }
  std::set<uint32_t>& cathectic() { return cathectic_; }
  const std::set<uint32_t>& cathectic() const { return cathectic_; }
  bool isMark() const { return mark_; }
  void setMark(bool mark) { mark_ = mark; }

 private:
  YRKLTZcLotteryMatchEntity entity_;
  YRKLTZcLotteryAnalysisPtr analysis_;
  std::vector<YRKLTZcLotteryCathecticItemPtr> options_;
  std::set<uint32_t> cathectic_;
  bool mark_ = false;
};
using YRKLTZcLotteryMatchModelPtr = std::shared_ptr<YRKLTZcLotteryMatchModel>;

class YRKLTZcLotteryGameEntity : public fnd::Object {
  FND_CLASS(YRKLTZcLotteryGameEntity)

 public:
  static constexpr uint64_t kOnSale = 3, kPreSale = 2;

  explicit YRKLTZcLotteryGameEntity(const YRKLTFootballGameItem& item);
  void setMatchItems(const std::vector<std::shared_ptr<YRKLTFootballMatchItem>>* items, int32_t lotteryType);
  std::vector<size_t> selectedMatchIndexs() const;
  // A position outside the list, or an issue whose list has not come yet, throws.
  const YRKLTZcLotteryMatchModelPtr& matchModelAtIndex(size_t position) const {
    return matchModels_.value().at(position);
  }

  uint64_t gameId() const { return gameId_; }
  const std::string& gameIdText() const { return gameIdText_; }
  const std::string& gameName() const { return gameName_; }
  uint64_t gameStatusId() const { return gameStatusId_; }
  const std::string& endTime() const { return endTime_; }
  // None until the first match list.
  const std::optional<std::vector<YRKLTZcLotteryMatchModelPtr>>& matchModels() const { return matchModels_; }
  // Matches with at least one chosen option.
  size_t selectedCount() const;

 private:
  uint64_t gameId_ = 0;
  std::string gameIdText_, gameName_, endTime_;
  uint64_t gameStatusId_ = 0;
  std::optional<std::vector<YRKLTZcLotteryMatchModelPtr>> matchModels_;
};
using YRKLTZcLotteryGameEntityPtr = std::shared_ptr<YRKLTZcLotteryGameEntity>;

class YRKLTZcLotteryGameModel : public fnd::Object {
  FND_CLASS(YRKLTZcLotteryGameModel)

 public:
  YRKLTZcLotteryGameModel(const std::vector<std::shared_ptr<YRKLTFootballGameItem>>& games,
                          const std::vector<std::shared_ptr<YRKLTFootballMatchItem>>* matchs, int32_t lotteryType);
  void setMatchItems(const std::vector<std::shared_ptr<YRKLTFootballMatchItem>>* items, size_t position,
                     int32_t lotteryType);
  YRKLTZcLotteryGameEntityPtr gameEntity() const;
  const std::vector<YRKLTZcLotteryGameEntityPtr>& gameEntityList() const { return list_; }
  size_t index() const { return index_; }
  void setIndex(size_t index) { index_ = index; }

 private:
  std::vector<YRKLTZcLotteryGameEntityPtr> list_;
  size_t index_ = 0;
};
using YRKLTZcLotteryGameModelPtr = std::shared_ptr<YRKLTZcLotteryGameModel>;

// Rows of the bet page: match m at row m + (open matches before m); the analysis of the open
// match E[i] at row E[i] + i + 1. `expand` is ascending.
struct YRKLTZcLotteryRows {
  static size_t modelIndexToTableIndex(const std::vector<size_t>& expand, size_t model);
  static bool isExpandAtTableIndex(const std::vector<size_t>& expand, size_t row);
  static size_t tableIndexToModelIndex(const std::vector<size_t>& expand, size_t row);
  // Inserts keeping the list ascending (nothing when present); returns whether it was added.
  static bool insert(std::vector<size_t>& expand, size_t model);
};

}  // namespace yrk
