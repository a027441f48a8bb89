#pragma once
// One way of betting on a football match, as the match-list page lays itself out from it: the
// play's name and game id, the row, option-panel and analysis-row classes (by name: the views
// live above this layer and are found through the class registry), whether options are picked
// on the option page and the row grows by 30 points while it carries them, the fewest and most
// matches of a ticket, and the captions of the column header above the list.
//
// The base answers the defaults (game 128, no name, no classes but the plain analysis row, at
// least 1 and at most 15 matches); the eleven plays override what differs:
//   football   127 "竞彩混投", 128 "胜平负", 121 "让球胜平负", 122 "比分", 123 "总进球", 124 "半全场"
//   single     111 "胜平负", 114 "比分", 113 "总进球", 112 "上下单双", 115 "半全场"
// Football needs two matches but for the score play (one); the single-match plays one.
// `betsData` keeps the matches chosen under the play when the page last left it, so every play
// keeps its own choices. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTSportsLotteryPlayTypeBase : public fnd::Object {
  FND_CLASS(YRKLTSportsLotteryPlayTypeBase)

 public:
  template <class T>
  static std::shared_ptr<T> playType() {
    return std::make_shared<T>();
  }
  virtual std::string name() const { return {}; }
  virtual int32_t gameTypeId() const { return 128; }
  virtual std::string sportsLotteryCellClass() const { return {}; }
  virtual std::string sportsLotteryPlayTypeClass() const { return {}; }
  virtual std::string sportsLotteryAnalysisCellClass() const { return "YRKLTSportsLotteryAnalysisNoProportionCell"; }
  virtual bool isNeedPopupController() const { return false; }
  virtual bool isNeedChangeCellHeight() const { return false; }
  virtual int64_t minAllowSelectedGame() const { return 1; }
  virtual int64_t maxAllowSelectedGame() const { return 15; }
  // The captions of the column header: "赛事", then the play's; empty for no header.
  virtual std::vector<std::string> topHeaderCaptions() const { return {}; }

  const std::vector<YRKLTSportsEntityPtr>& betsData() const { return betsData_; }
  void setBetsData(std::vector<YRKLTSportsEntityPtr> matches) { betsData_ = std::move(matches); }

 private:
  std::vector<YRKLTSportsEntityPtr> betsData_;
};

using YRKLTPlayTypePtr = std::shared_ptr<YRKLTSportsLotteryPlayTypeBase>;

// One play from a row of the table above.
class YRKLTSportsLotteryPlayTypeTabled : public YRKLTSportsLotteryPlayTypeBase {
 public:
  struct Row {
    const char* name;
    int32_t gameTypeId;
    const char* cell;
    const char* panel;     // "" for none
    const char* analysis;  // "" for the base's
    bool popup, taller;
    int64_t least, most;
    std::vector<std::string> captions;
  };
  explicit YRKLTSportsLotteryPlayTypeTabled(Row row) : row_(std::move(row)) {}
  std::string name() const override { return row_.name; }
  int32_t gameTypeId() const override { return row_.gameTypeId; }
  std::string sportsLotteryCellClass() const override { return row_.cell; }
  std::string sportsLotteryPlayTypeClass() const override { return row_.panel; }
  std::string sportsLotteryAnalysisCellClass() const override;
  bool isNeedPopupController() const override { return row_.popup; }
  bool isNeedChangeCellHeight() const override { return row_.taller; }
  int64_t minAllowSelectedGame() const override { return row_.least; }
  int64_t maxAllowSelectedGame() const override { return row_.most; }
  std::vector<std::string> topHeaderCaptions() const override;

 private:
  Row row_;
};

#define YRKLT_SPORTS_PLAY_TYPE(Class)                        \
  class Class : public YRKLTSportsLotteryPlayTypeTabled {   \
    FND_CLASS(Class)                                        \
                                                            \
   public:                                                  \
    Class();                                                \
  };
YRKLT_SPORTS_PLAY_TYPE(YRKLTSportsLotteryPlayTypeNormal)
YRKLT_SPORTS_PLAY_TYPE(YRKLTSportsLotteryPlayTypeConcede)
YRKLT_SPORTS_PLAY_TYPE(YRKLTSportsLotteryPlayTypeScore)
YRKLT_SPORTS_PLAY_TYPE(YRKLTSportsLotteryPlayTypeTotalGoal)
YRKLT_SPORTS_PLAY_TYPE(YRKLTSportsLotteryPlayTypeHalfAndWhole)
YRKLT_SPORTS_PLAY_TYPE(YRKLTSportsLotteryPlayTypeCombine)
YRKLT_SPORTS_PLAY_TYPE(YRKLTSportsLotteryBDPlayTypeNormal)
YRKLT_SPORTS_PLAY_TYPE(YRKLTSportsLotteryBDPlayTypeScore)
YRKLT_SPORTS_PLAY_TYPE(YRKLTSportsLotteryBDPlayTypeTotalGoal)
YRKLT_SPORTS_PLAY_TYPE(YRKLTSportsLotteryBDPlayTypeOddEven)
YRKLT_SPORTS_PLAY_TYPE(YRKLTSportsLotteryBDPlayTypeHalfAndWhole)
#undef YRKLT_SPORTS_PLAY_TYPE

// The football page's plays in menu order: 127, 128, 121, 122, 123, 124.
std::vector<YRKLTPlayTypePtr> footballPlayTypes();

}  // namespace yrk
