#pragma once
// YRKLTShengFuCaiDetailResultViewController: the "期次详情" page of one football-pools issue, for
// both pools games ("胜负彩/任选九"). The draw list pushes it for a draw of game 101 or 102 after
// setGameTypeIdWithGameIdWithCode(game, issue, "1"), or, made by class name, with the jump
// arguments {"gameTypeId", "gameId", "code"} (applyJumpArguments).
//
// What it shows: the draw-result row (lottery name, issue, draw time, the fourteen results), with
// an arrow that folds the match list out under it; then four prize grids: pools-14 sales
// and prize pool, its first and second prizes (winning notes, amount a note), pick-9 sales and
// pool, its first prize. Counts in decimal, amounts as money ("1,234,567.00"); sales as received.
// Before the detail comes both sections are empty.
//
// Requests: 203 / game x 1000 + 119 with "code" "1" (the detail; sent when the view loads) and
// "code" "2" (the match results; sent on every fold-out). "gameid" is the issue id. The loading
// indicator shows for each request; any reply hides it. A refused reply (error other than 0)
// stores nothing and says so ("期次详情获取失败" or the server's message).
//
// Taps: the arrow folds (identifier "pools-detail-fold"); "胜负彩 投注" and "任选九 投注" present
// the pools-14 and pick-9 bet pages in a navigation controller of their own; "分享" (tag 99999)
// toggles the share panel of YRKLTScreenShare (a Weibo share sends kShareText and the lottery
// site's link, setting "LotteryWebServer"). Back pops the page.
//
// Replies arrive on the message centre's queue; they are stored under the page's lock and the
// table reloads on the main thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "UIKit/TableView.h"
#include "YRKLTDrawDetailBaseViewController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

struct YRKLTSportsAnnouncementDetail;
struct YRKLTTeamPKInfoItem;

class YRKLTShengFuCaiDetailResultViewController : public YRKLTDrawDetailBaseViewController,
                                                  public YRKJumpArgumentsReceiver {
  FND_CLASS(YRKLTShengFuCaiDetailResultViewController)

 public:
  static constexpr int64_t kPools14BetTag = 101, kPick9BetTag = 102;
  static constexpr int64_t kGridTag = 7311;
  static constexpr char kLotteryName[] = "胜负彩/任选九";

  // One grid of texts: `columns` x `lines` (the header line included); the labels fill the
  // header line (and, with `labelColumn`, the first column after it), the values the rest.
  struct Grid {
    int columns = 0, lines = 0;
    std::vector<std::string> labels, values;
    bool labelColumn = false;
  };
  // The grid of prize row `row` (0-3) of section 1 from the detail.
  static Grid prizeGrid(int row, const YRKLTSportsAnnouncementDetail& detail);
  // The match list's grid: a header line and one line a match, in reply order.
  static Grid matchGrid(const std::vector<std::shared_ptr<YRKLTTeamPKInfoItem>>& matches);
  // A grid row's height: (lines - 1) x 25 + 30.5.
  static double gridRowHeight(int lines) { return (lines - 1) * 25 + 30.5; }

  void initExtendedData() override;
  void loadUIData() override;

  void setGameTypeIdWithGameIdWithCode(uint64_t gameTypeId, const std::string& gameId, const std::string& code);
  void applyJumpArguments(const fnd::Value& arguments) override;
  uint64_t currentGameTypeId() const { return gameTypeId_; }
  const std::string& gameId() const { return gameId_; }
  bool isOpen() const { return isOpen_; }
  std::shared_ptr<YRKLTSportsAnnouncementDetail> sportsDetailInfo() const;
  std::vector<std::shared_ptr<YRKLTTeamPKInfoItem>> pkListArray() const;
  // The last failure shown, empty when none.
  std::string failureText() const;
  const std::shared_ptr<ui::TableView>& shengFuCaiDetailTableView() const { return table_; }
  const std::shared_ptr<ui::Button>& foldButton() const { return foldButton_; }
  std::shared_ptr<ui::Button> betButton(int64_t tag) const { return tag == kPools14BetTag ? bet14_ : bet9_; }

  void doRequest();
  void doReq203119WithBsTypeWithGameIdWithCode(uint64_t gameTypeId, const std::string& gameId, const std::string& code);
  // The arrow: folds the match list out (asking for the match results) or in.
  void buttonAction(ui::Control& sender);
  void betAction(ui::Control& sender);

  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void receiveLowMemoryWarning() override;
  // The page keeps its paper colours in both themes.
  void vcMsgThemeChange(const fnd::Notification&) override {}

 private:
  void didSelectCellRowDoAtIndexPath(bool open);
  std::shared_ptr<ui::View> resultBox(double width);

  bool isOpen_ = false;
  uint64_t gameTypeId_ = 0;
  std::string gameId_, code_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::Button> foldButton_, bet14_, bet9_;
  mutable std::mutex mutex_;
  std::shared_ptr<YRKLTSportsAnnouncementDetail> detail_;
  std::vector<std::shared_ptr<YRKLTTeamPKInfoItem>> matches_;
  std::string failure_;
};

}  // namespace yrk
