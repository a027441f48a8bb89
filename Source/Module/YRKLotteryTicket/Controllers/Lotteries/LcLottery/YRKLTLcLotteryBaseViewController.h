#pragma once
// YRKLTLcLotteryBaseViewController: the basketball bet page of one play, and its five plays
// (YRKLTLcSfLotteryViewController 131 "胜负", YRKLTLcRfsfLotteryViewController 132 "让分胜负",
// YRKLTLcSfcLotteryViewController 133 "胜分差", YRKLTLcDxfLotteryViewController 134 "大小分",
// YRKLTLcHtLotteryViewController 135 "混合投注").
//
// What it shows: the column strip ("赛事" and the play's titles), the matches by sale date in
// collapsible sections ("共%d场比赛可投"), the bottom bar ("清空", "已选%d场比赛" with "至少选2场"
// off the margin play, "确定"), the title with its play menu, "取消", filter and more.
// defaultViewController opens the play stored under "LcLotteryDefaultGameType" (mixed when none
// or another value); each play page stores itself there when made.
//
// Model: the play's game model comes from the shared cache (YRKLTLcLotteryDataCache, opened when
// the page is made, closed when it goes), so switching plays keeps each play's choices; without
// one the page asks for the list. Requests (service 202, sent as this page with function ids
// riding in the request's param): "HomePage" / "HomePageRefresh" type play × 1000 + 100;
// "ChangeList<n>" type play × 1000 + 101 with "t" 0 handicap / 1 total and "matchId", tag the
// match's game match id (page tags 0-1 the line view, 2-3 the expand page). Replies are parsed on
// the data layer's thread and applied on the main queue: a list replaces the model (a refresh
// carries the old model's choices and filter over), a history fills the match's history.
//
// Taps: an option toggles the match's choice; a margin or mixed row's header or summary opens
// the expand page (all options of the match; "确定" replaces the match's choices, "取消" drops
// the page's); the handicap and total buttons show the line view. "确定" needs 1 match on the
// margin play and 2 on the others ("至少选择1场比赛" / "至少选择2场比赛"), resets the filter and
// pushes the confirmation page over the same match models; coming back clears the bankers, opens
// every section and scrolls to the match asked for. "取消" with choices asks first
// ("返回购彩大厅将清空所有已选的号码").
//
// What a test reads: gameModel(), accordionView(), selectedTextLayer(), titleView(),
// changeListView(), expandViewController(), and the operations of the page's controls.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NewTitleView.h"
#include "UIKit/TableView.h"
#include "YRKLTLcLotteryCells.h"
#include "YRKLTLcLotteryModels.h"
#include "YRKLTLcLotteryScoreChangeListView.h"
#include "YRKLTLcLotteryTransferViewController.h"
#include "YRKLTMenus.h"
#include "YRKLTSplitTransition.h"
#include "YRKLTSportsLotteryAccordionView.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTLcLotteryExpandViewController;

class YRKLTLcLotteryExpandViewControllerDelegate {
 public:
  virtual ~YRKLTLcLotteryExpandViewControllerDelegate() = default;
  virtual void backToLotteryAtModelIndexPath(const std::optional<std::set<uint64_t>>& tags, const YRKLTLcIndexPath& path) = 0;
  virtual void _doNetRequest_TotalScoreChangeExp(uint64_t matchId) = 0;
  virtual void _doNetRequest_ConcedeScoreChangeExp(uint64_t matchId) = 0;
};

class YRKLTLcLotteryBaseViewController : public YRKLotteryBaseViewController,
                                         public SportsLotteryAccordionViewDataSource,
                                         public SportsLotteryAccordionViewDelegate,
                                         public TitlePopMenuViewDelegate,
                                         public YRKLTLcLotteryHeaderViewDelegate,
                                         public YRKLTLcLotteryCellExpandDelegate,
                                         public YRKLTLcLotteryExpandViewControllerDelegate,
                                         public YRKLTLcLotteryTransferViewControllerDelegate {
  FND_CLASS(YRKLTLcLotteryBaseViewController)

 public:
  static constexpr char kDefaultGameTypeKey[] = "LcLotteryDefaultGameType";
  static constexpr char kComponentId[] = "YRKLTLcLotteryViewController";
  static constexpr int64_t kLeaveAlertTag = 8877;
  static constexpr int64_t kTitleMenuTag = 2199;

  // The page of the play stored last (mixed when none).
  static std::shared_ptr<YRKLTLcLotteryBaseViewController> defaultViewController();
  // The page of a title-menu index (0 mixed, 1 win/loss, 2 handicap, 3 big/small, 4 margin).
  static std::shared_ptr<YRKLTLcLotteryBaseViewController> viewControllerOfTitleIndex(int32_t index);
  static int32_t titleIndexOf(int32_t lotteryType);
  // Registers the five plays and installs the redirect handler's way in.
  static void registerPageClasses(fnd::ClassRegistry& registry);

  YRKLTLcLotteryBaseViewController() = default;
  ~YRKLTLcLotteryBaseViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void receiveLowMemoryWarning() override;

  // ---- the plays' hooks ----
  virtual std::shared_ptr<ui::ImageView> topHeaderView();
  virtual YRKLTLcLotteryBaseCellPtr makeCell() { return nullptr; }
  virtual void fillCell(YRKLTLcLotteryBaseCell& cell, const YRKLTLcLotteryMatchModel& model);
  virtual double rowHeight(const YRKLTLcLotteryMatchModel& model) const;
  virtual std::shared_ptr<YRKLTLcLotteryExpandViewController> expandViewController() { return expandViewController_; }

  // ---- requests and replies ----
  // One request of `service` with these data members, as this page's component and function.
  void _doRequestServiceType(uint32_t service, const fnd::Value& requestData, const std::string& componentID,
                             const std::string& functionID, int64_t reqTag);
  void _doNetRequest_Home();
  void _doNetRequest_HomeRefresh();
  void _doNetRequest_ChangeList(int64_t kind, uint64_t matchId, int64_t pageTag);
  void _doNetRequest_ConcedeScoreChange(uint64_t matchId) { _doNetRequest_ChangeList(0, matchId, 0); }
  void _doNetRequest_TotalScoreChange(uint64_t matchId) { _doNetRequest_ChangeList(1, matchId, 1); }
  void _doNetRequest_ConcedeScoreChangeExp(uint64_t matchId) override { _doNetRequest_ChangeList(0, matchId, 2); }
  void _doNetRequest_TotalScoreChangeExp(uint64_t matchId) override { _doNetRequest_ChangeList(1, matchId, 3); }
  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  // The reply handlers (on the data layer's queue; what the page shows changes on the main queue).
  void _doResponseHome(const fnd::Value& replies, int64_t responseFlag);
  void _doResponseHomeRefresh(const fnd::Value& replies, int64_t responseFlag);
  void _doResponseChangeList(const fnd::Value& replies, int64_t responseFlag, int64_t reqTag, int64_t pageTag);
  // Requests sent whose answers are not taken yet (on the main queue).
  int64_t requestsOutstanding() const { return outstanding_.load(); }
  // The first match of the unfiltered list with this game match id (none without a list).
  YRKLTLcLotteryMatchModelPtr matchModelWithMatchId(uint64_t matchId) const {
    return gameModel_ ? gameModel_->matchModelWithMatchId(matchId) : nullptr;
  }

  // ---- controls ----
  void titleViewClick() override;
  void setCurTitleView(const std::shared_ptr<NewTitleView>& titleView) override {
    YRKLotteryBaseViewController::setCurTitleView(titleView);
  }
  std::shared_ptr<NewTitleView> curTitleView() override { return titleView_; }
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;
  void headerViewCollapse(YRKLTLcLotteryHeaderView& header, bool collapse) override;
  void cathecticWithView(YRKLTLcLotteryBaseCell& cell, YRKLTSportsLotteryCathecticItemView& view) override;
  void expandWithLotteryCell(YRKLTLcLotteryBaseCell& cell) override;
  void concedeChangList(YRKLTLcLotteryBaseCell& cell) override;
  void totalChangList(YRKLTLcLotteryBaseCell& cell) override;
  void backToLotteryAtModelIndexPath(const std::optional<std::set<uint64_t>>& tags, const YRKLTLcIndexPath& path) override;
  void backToLottery(const std::optional<YRKLTLcIndexPath>& indexPath, const std::vector<YRKLTLcIndexPath>& selected) override;
  void onClear();
  void onSubmit();
  void onLeave();
  void onFilter();
  // "更多": the menu "参与合买" (the basketball hall) and "玩法介绍".
  void onMore();
  void introMenuClick(int64_t index);
  void introMenuClick(YRKLTIntroMenuView&, int64_t index, const std::string&) override { introMenuClick(index); }
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;

  // ---- the split transition to and from an expand page ----
  // Opening cuts a picture of the window at the tapped row's bottom edge (`seperator`, window
  // coordinates) and slides the halves apart over a grey backdrop (the upper one until the row
  // sits under the status bar, the lower one off the screen), with the navigation bar hidden;
  // then the expand page is pushed without animation. Closing pops it and runs the picture
  // backwards; at its end the three views are gone and the bar shows again. A page outside a
  // window pushes and pops at once.
  static constexpr int64_t kUpperPieceTag = YRKLTSplitTransition::kUpperPieceTag,
                           kLowerPieceTag = YRKLTSplitTransition::kLowerPieceTag,
                           kBackdropTag = YRKLTSplitTransition::kBackdropTag;
  static constexpr double kSplitDuration = YRKLTSplitTransition::kDuration;
  gfx::Image imageViewFromScreen();
  // Every coordinate and size times `scale` (points to the picture's pixels).
  static gfx::Rect scaleRect(const gfx::Rect& rect, float scale);
  void pushViewControllerForRect(const ui::ViewControllerPtr& page, const gfx::Rect& rowInWindow);
  void popViewControllerForRect();
  int64_t seperator() const { return seperator_; }

  // ---- accordion ----
  int64_t numberOfSectionsInAccordionView(YRKLTSportsLotteryAccordionView&) override;
  int64_t accordionViewNumberOfRowsInSection(YRKLTSportsLotteryAccordionView&, int64_t section) override;
  std::shared_ptr<YRKLTSportsLotteryAccordionCell> accordionViewCellForRowAtIndexPathModelIndexPath(
      YRKLTSportsLotteryAccordionView&, const ui::IndexPath& indexPath, const ui::IndexPath& modelIndexPath) override;
  std::shared_ptr<YRKLTSportsLotteryExpandCell> accordionViewExpandRowAtIndexPathModelIndexPathWithTag(
      YRKLTSportsLotteryAccordionView&, const ui::IndexPath&, const ui::IndexPath&, int64_t) override {
    return nullptr;
  }
  int64_t accordionViewHeightForRowAtModelIndexPathIsRefresh(YRKLTSportsLotteryAccordionView&,
                                                             const ui::IndexPath& modelIndexPath, bool) override;
  int64_t accordionViewHeightForExpandRowAtIndexPathModelIndexPathWithTag(YRKLTSportsLotteryAccordionView&,
                                                                          const ui::IndexPath&, const ui::IndexPath&,
                                                                          int64_t) override {
    return 0;
  }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 25; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void refreshTableViewDidStartRefreshing(YRKLTSportsLotteryAccordionView&) override;

  // ---- what a test reads ----
  int32_t lotteryType() const { return lotteryType_; }
  const YRKLTLcLotteryGameModelPtr& gameModel() const { return gameModel_; }
  const std::shared_ptr<YRKLTSportsLotteryAccordionView>& accordionView() const { return accordionView_; }
  const std::shared_ptr<ui::TextLayer>& selectedTextLayer() const { return selectedTextLayer_; }
  const std::shared_ptr<NewTitleView>& titleView() const { return titleView_; }
  const std::shared_ptr<YRKLTLcLotteryScoreChangeListView>& changeListView() const { return changeListView_; }
  const std::vector<std::string>& titles() const { return titles_; }
  // The row cell of a model index path, when on screen.
  YRKLTLcLotteryBaseCellPtr cellAt(const YRKLTLcIndexPath& path);

 protected:
  int32_t lotteryType_ = LcLotteryNone;
  int64_t seperator_ = 0;
  std::shared_ptr<YRKLTLcLotteryExpandViewController> expandViewController_;

 private:
  YRKLTLcLotteryGameModelPtr gameModelOfReplies(const fnd::Value& replies, int64_t flag) const;
  void takeList(YRKLTLcLotteryGameModelPtr model, bool refresh);
  void updateCount();
  void showChangeList(YRKLTLcLotteryBaseCell& cell, bool total);

  YRKLTLcLotteryGameModelPtr gameModel_;
  std::vector<std::string> titles_;
  std::shared_ptr<NewTitleView> titleView_;
  std::shared_ptr<YRKLTSportsLotteryAccordionView> accordionView_;
  std::shared_ptr<ui::TextLayer> selectedTextLayer_;
  std::shared_ptr<YRKLTLcLotteryScoreChangeListView> changeListView_;
  std::optional<YRKLTLcIndexPath> indexFromTransfer_;
  bool cacheOpen_ = false;
  bool imageCacheOpen_ = false;
  std::atomic<int64_t> outstanding_{0};
};

class YRKLTLcSfLotteryViewController : public YRKLTLcLotteryBaseViewController {
  FND_CLASS(YRKLTLcSfLotteryViewController)
 public:
  void initExtendedData() override;
  std::shared_ptr<ui::ImageView> topHeaderView() override;
  YRKLTLcLotteryBaseCellPtr makeCell() override;
};

class YRKLTLcRfsfLotteryViewController : public YRKLTLcLotteryBaseViewController {
  FND_CLASS(YRKLTLcRfsfLotteryViewController)
 public:
  void initExtendedData() override;
  std::shared_ptr<ui::ImageView> topHeaderView() override;
  YRKLTLcLotteryBaseCellPtr makeCell() override;
  void fillCell(YRKLTLcLotteryBaseCell& cell, const YRKLTLcLotteryMatchModel& model) override;
};

class YRKLTLcSfcLotteryViewController : public YRKLTLcLotteryBaseViewController {
  FND_CLASS(YRKLTLcSfcLotteryViewController)
 public:
  void initExtendedData() override;
  std::shared_ptr<ui::ImageView> topHeaderView() override;
  YRKLTLcLotteryBaseCellPtr makeCell() override;
  void fillCell(YRKLTLcLotteryBaseCell& cell, const YRKLTLcLotteryMatchModel& model) override;
  std::shared_ptr<YRKLTLcLotteryExpandViewController> expandViewController() override;
};

class YRKLTLcDxfLotteryViewController : public YRKLTLcLotteryBaseViewController {
  FND_CLASS(YRKLTLcDxfLotteryViewController)
 public:
  void initExtendedData() override;
  std::shared_ptr<ui::ImageView> topHeaderView() override;
  YRKLTLcLotteryBaseCellPtr makeCell() override;
  void fillCell(YRKLTLcLotteryBaseCell& cell, const YRKLTLcLotteryMatchModel& model) override;
};

class YRKLTLcHtLotteryViewController : public YRKLTLcLotteryBaseViewController {
  FND_CLASS(YRKLTLcHtLotteryViewController)
 public:
  void initExtendedData() override;
  std::shared_ptr<ui::ImageView> topHeaderView() override;
  YRKLTLcLotteryBaseCellPtr makeCell() override;
  void fillCell(YRKLTLcLotteryBaseCell& cell, const YRKLTLcLotteryMatchModel& model) override;
  double rowHeight(const YRKLTLcLotteryMatchModel& model) const override;
  std::shared_ptr<YRKLTLcLotteryExpandViewController> expandViewController() override;
};

// The expand pages: the match's row on top (under a red strip where the status bar is, as the
// split slide leaves it), every option of it on a board below, "取消" and "确定". Picks go back only on "确定" (the exact set picked, an empty one clearing the match).
// The mixed page hides big/small or margin when the match does not offer it ("不支持该种玩法",
// tag 13945) and opens the line view from its handicap and total buttons. After a memory
// warning its line view is made part of the rebuilt view again.
class YRKLTLcLotteryExpandViewController : public YRKLotteryBaseViewController {
  FND_CLASS(YRKLTLcLotteryExpandViewController)

 public:
  static constexpr int64_t kUnviewableTag = 13945;
  void loadUIData() override;
  void receiveLowMemoryWarning() override;
  void setMatchModel(const YRKLTLcLotteryMatchModelPtr& model);
  const YRKLTLcLotteryMatchModelPtr& matchModel() const { return matchModel_; }
  void setModelIndexPath(const YRKLTLcIndexPath& p) { modelIndexPath_ = p; }
  const YRKLTLcIndexPath& modelIndexPath() const { return modelIndexPath_; }
  void setDelegate(const std::shared_ptr<YRKLTLcLotteryExpandViewControllerDelegate>& d) { delegate_ = d; }
  virtual void reloadWithMatchId(uint64_t) {}
  void onSubmit();
  void onCancel();
  // Every option view: the top row's, then the board's.
  std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> optionViews() const;
  const std::shared_ptr<YRKLTLcLotteryBaseCell>& cell() const { return cell_; }
  const std::shared_ptr<ui::ScrollView>& board() const { return board_; }

 protected:
  virtual void buildRowAndBoard() = 0;
  virtual void applyAvailability() {}
  std::shared_ptr<YRKLTSportsLotteryCathecticItemView> addBoardOption(ui::View& parent, int64_t tag, const gfx::Rect& frame,
                                                                      bool margin);
  std::shared_ptr<YRKLTLcLotteryExpandViewControllerDelegate> delegate() const { return delegate_.lock(); }
  // A board heading: 13-point black text, centred.
  static std::shared_ptr<ui::TextLayer> heading(const gfx::Rect& frame, const std::string& text);

  YRKLTLcLotteryMatchModelPtr matchModel_;
  YRKLTLcIndexPath modelIndexPath_;
  std::weak_ptr<YRKLTLcLotteryExpandViewControllerDelegate> delegate_;
  std::shared_ptr<YRKLTLcLotteryBaseCell> cell_;
  std::shared_ptr<ui::ScrollView> board_;
};

class YRKLTLcSfcLotteryExpandViewController : public YRKLTLcLotteryExpandViewController {
  FND_CLASS(YRKLTLcSfcLotteryExpandViewController)
 protected:
  void buildRowAndBoard() override;
};

class YRKLTLcHtLotteryExpandViewController : public YRKLTLcLotteryExpandViewController {
  FND_CLASS(YRKLTLcHtLotteryExpandViewController)
 public:
  void reloadWithMatchId(uint64_t matchId) override;
  void receiveLowMemoryWarning() override;
  // A new "不支持该种玩法" label over `frame` (tag 13945), standing for a play the match lacks.
  static std::shared_ptr<ui::Label> _unviewableLabel(const gfx::Rect& frame);
  void onTotal();
  void onConcede();
  const std::shared_ptr<YRKLTLcLotteryScoreChangeListView>& changeListView() const { return changeListView_; }
  const std::shared_ptr<ui::Button>& totalButton() const { return totalButton_; }
  size_t unviewableCount() const;

 protected:
  void buildRowAndBoard() override;
  void applyAvailability() override;

 private:
  void showChangeList(bool total);
  std::shared_ptr<YRKLTLcLotteryScoreChangeListView> changeListView_;
  std::shared_ptr<ui::Button> totalButton_;
};

}  // namespace yrk
