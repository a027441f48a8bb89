#pragma once
// The football pools bet pages: pools 14 (YRKLTZc14LotteryCathecticViewController, "胜负彩",
// lottery type 101, at least 14 matches) and pick-9 (YRKLTZc9LotteryCathecticViewController,
// "任选九", 102, at least 9). Opened by the lottery redirect handler (game ids 101, 102) as the
// root of a presented navigation controller.
//   Bar: "取消" (with matches chosen it asks first: "返回购彩大厅将清空所有已选的号码"; "确定" closes
//     the whole presented stack), "过滤" (the filter step, below) and the more button (the play's
//     rules page, 12 or 13).
//   Top bar: "当前第" and the issue button ("<issue> 期", a drop-down of the issues on offer:
//     the one on sale and the pre-sale one), the deadline "截止时间: MM-dd HH:mm" or "预售期".
//   Column strip "场次", "胜[3]", "平[1]", "负[0]"; the match list (58-high rows, pull down to
//     reload); a match's left column opens its 88-high analysis row under it (asked once; asked
//     again after a failure); a tap on the analysis row opens the match's live page.
//   Bottom bar: "清空", "已选%d场" and the play's hint, "确定" (pre-sale: "预售期不可购买"; too
//     few: "请至少选择14场比赛" / "请至少选择9场比赛"; else the play's confirmation page is pushed
//     with the shown issue itself).
//   Not on sale: options refuse with "预售期不可购买" and both bottom buttons are off.
// Requests (service 203, tags in the request's caller parameter): "HomePage" {type: game×1000+100,
// GameId "0"}, "GamePage" {type, GameId: the issue}, "Analysis" {type: game×1000+101, dMatchId}
// with the tag match position + issue position × 65536. Replies come on the data layer's queue
// and are applied on the main queue. A failed reply (or one that never comes, after
// kRefreshTimeout seconds of the clock) ends the pull, gives the page its touches back and says
// "数据请求失败,请重试!".
//
// The filter step (`onFilter`, the bar's "过滤"): on an issue on sale with at least the play's
// matches chosen it pushes the filter page on the shown issue ("预售期不可购买" / "至少一注彩票"
// otherwise). Making the page clears the saved filter settings of its play.
// What a test reads: gameModel(), expandArray(), tableView(), the bar labels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMTableView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTZcLotteryModels.h"
#include "YRKLTZcLotteryViews.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTZcLotteryCathecticViewController : public YRKLotteryBaseViewController,
                                              public ui::TableViewDataSource,
                                              public ui::TableViewDelegate,
                                              public CMRefreshTableViewDelegate,
                                              public YRKLTZcLotteryCathecticCellDelegate,
                                              public YRKLTRedirectTarget {
  FND_CLASS(YRKLTZcLotteryCathecticViewController)

 public:
  static constexpr int64_t kClearTag = 115533, kSubmitTag = 152312, kLeaveAlertTag = 12456;
  static constexpr double kTopHeight = 30, kStripHeight = 25, kBottomHeight = 46, kRowHeight = 30;
  static constexpr double kRefreshTimeout = 15;
  static constexpr char kComponentId[] = "YRKLTZcLotteryViewController";
  static constexpr char kNotOnSale[] = "预售期不可购买";
  static constexpr char kFailed[] = "数据请求失败,请重试!";

  YRKLTZcLotteryCathecticViewController() = default;

  // ---- what a play gives ----
  virtual int32_t lotteryType() const { return 101; }
  virtual size_t leastMatches() const { return 14; }
  virtual std::string hintText() const { return "至少选择14场比赛"; }
  virtual ui::ViewControllerPtr makeTransferPage() { return nullptr; }

  // ---- life ----
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void receiveLowMemoryWarning() override;
  bool performRedirectRequest(const std::string& name) override;

  // ---- requests ----
  void doNetRequestHome();
  void doNetRequestGame(const std::string& gameId);
  void doNetRequestAnalysis(size_t position, uint64_t matchId);
  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  // The replies as the routing hands them over on the main queue (`ok` false: the request failed).
  void takeHome(const std::shared_ptr<fnd::Object>& reply, bool ok);
  void takeGame(const std::shared_ptr<fnd::Object>& reply, bool ok, int64_t tag);
  void takeAnalysis(const std::shared_ptr<fnd::Object>& reply, bool ok, int64_t tag);

  // ---- user ----
  void onBack();
  void onDropDown();
  void dropDownDidSelectedAtIndex(size_t row);
  void onClear();
  void onSubmit();
  void onFilter();
  // The bar's menu: "参与合买" (the pool's hall) and "玩法介绍".
  void onMenu();
  void introMenuClick(YRKLTIntroMenuView& menu, int64_t index, const std::string& title) override;
  size_t count() const;
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;

  // ---- rows ----
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) override;
  void onExpand(YRKLTZcLotteryCathecticCell& cell, ui::Button& button) override;
  bool shouldCathectic(YRKLTZcLotteryCathecticCell& cell, YRKLTZcLotteryCathecticItemView& view) override;
  void onCathectic(YRKLTZcLotteryCathecticCell& cell, YRKLTZcLotteryCathecticItemView& view) override;

  // ---- what a test reads ----
  const YRKLTZcLotteryGameModelPtr& gameModel() const { return gameModel_; }
  const std::vector<size_t>& expandArray() const { return expandArray_; }
  const std::shared_ptr<CMTableView>& tableView() const { return tableView_; }
  const std::shared_ptr<YRKLTZcLotteryDropDown>& dropDown() const { return dropDown_; }
  std::string countText() const { return countLabel_ ? countLabel_->text() : std::string(); }
  std::string endTimeText() const { return endTimeLabel_ ? endTimeLabel_->text() : std::string(); }
  std::string issueTitle() const { return issueButton_ ? issueButton_->currentTitle() : std::string(); }
  bool isRefreshing() const { return refreshing_; }
  size_t homeRequests() const { return homeRequests_; }
  size_t analysisRequests() const { return analysisRequests_; }

 protected:
  std::shared_ptr<ui::Label> hintLabel_;

 private:
  void send(const fnd::Value& data, const std::string& func, int64_t tag);
  void loadTopView();
  void loadDropDown();
  void printCountAndNotes();
  void beginRefresh();
  void endRefresh(bool failed);
  void dismissPage();
  YRKLTZcLotteryGameEntityPtr shownGame() const { return gameModel_ ? gameModel_->gameEntity() : nullptr; }
  bool onSale() const;

  YRKLTZcLotteryGameModelPtr gameModel_;
  std::vector<size_t> expandArray_;
  std::shared_ptr<CMTableView> tableView_;
  std::shared_ptr<ui::Button> issueButton_, clearButton_, submitButton_;
  std::shared_ptr<YRKLTZcLotteryDropDown> dropDown_;
  std::shared_ptr<ui::Label> endTimeLabel_, countLabel_;
  bool refreshing_ = false;
  uint64_t refreshRound_ = 0;
  size_t homeRequests_ = 0, analysisRequests_ = 0;
};

class YRKLTZc14LotteryCathecticViewController : public YRKLTZcLotteryCathecticViewController {
  FND_CLASS(YRKLTZc14LotteryCathecticViewController)

 public:
  void loadUIData() override;
  ui::ViewControllerPtr makeTransferPage() override;
};

class YRKLTZc9LotteryCathecticViewController : public YRKLTZcLotteryCathecticViewController {
  FND_CLASS(YRKLTZc9LotteryCathecticViewController)

 public:
  int32_t lotteryType() const override { return 102; }
  size_t leastMatches() const override { return 9; }
  std::string hintText() const override { return "至少选择9场比赛"; }
  void loadUIData() override;
  ui::ViewControllerPtr makeTransferPage() override;
};

namespace YRKLTZcLotteryPages {
void registerPageClasses(fnd::ClassRegistry& registry);
}

}  // namespace yrk
