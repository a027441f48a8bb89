#pragma once
// The sports match-list bet pages: the matches on sale for one play, by sale day, options picked
// in the rows, the count of chosen matches in a bottom bar.
//
// YRKLTSportsLotteryBaseViewController: the base the match lists of the sports lotteries share.
// A subclass gives its plays, its service, the remembered and default play and the request of
// the list; the base does the rest. Its state lives in YRKLTSportsMatchListModel (the plays,
// the request round, the list and its filter, the chosen matches); the page owns it on the main
// thread and is only layout and wiring.
//   - Bar: "取消" (leaves the page; with matches chosen it asks first: "返回购彩大厅将清空所有已选
//     的号码"), a title of the current play with a drop-down arrow, and at the right "筛选" (the
//     match filter, YRKLTSportsLotteryFilterViewController) and "more" (the rules).
//   - Title menu: the plays' names, plus "单关固定" on pages with the single-game entry (added
//     once). Another play saves the choices on the play left, drops the filter, switches the
//     rows, heights, limits and column header, remembers the play and asks for its list; the same
//     play again refreshes by the pull-to-refresh road and turns the arrow over.
//   - "单关固定": hides the list, the bar and "筛选", and shows the single-game list page
//     (singleGamePageMaker, installed by the module that builds it; a page saying so meanwhile is
//     not made: the entry is left out of the menu until a maker is installed).
//   - List: one section per sale day, headed by the day and "%d场比赛可投" (a tap folds the day);
//     one row per match of the play's row class; a match's left column opens its analysis row
//     (one at a time), which asks for the match's analysis (YRKLTAnalysisDataProvider, dropped
//     when the row closes); a tap on that row opens the match's live page.
//     Pull-to-refresh asks again, keeping the list should the answer fail.
//   - Column header of the play above the list: a new play's replaces the last at once; the
//     first comes down from above the page over 0.3 s, the list giving way (one that goes slides
//     back up as the list rises).
//   - Request round: one request takes one reply; an empty reply asks again at once up to four
//     times; a failed reply shows "数据请求失败,请重试!" for 3 seconds and (but during a
//     pull-to-refresh) empties the list, the chosen matches becoming the play's saved ones.
//   - Bottom bar, 50 high: "清空" (clears every chosen option), "已选%d场" and, for plays of two
//     or more matches, "至少选%d场", and "确定" (the play's limits as toasts, else the chosen
//     matches in list order go to the confirmation road, transferPageMaker).
//   - Rows: a first option in a new match past the play's most brings the alert "请最多选择%d场比赛".
// Replies come on the data layer's thread; the list is parsed there and handed to the main
// queue, where the model and the table change together. A view let go on a memory warning while
// covered is built again as it was shown: the list, the column header, the single-game list.
//
// YRKLTSportsLotterySportsViewController: the football page (service 200): plays 127, 128, 121,
// 122, 123, 124 in that menu order, remembered under "LastPlayTypeJc" (127 when none), the list
// request {"type": play × 1000 + 100}, the single-game entry on.
//
// What a test reads: model(), accordionView(), bottom bar texts, titleView(), topHeader().

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NewTitleView.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "YRKLTMatchLiveEntry.h"
#include "YRKLTMenus.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTSportsLotteryAccordionView.h"
#include "YRKLTSportsLotteryAnalysisCell.h"
#include "YRKLTSportsLotteryBaseCell.h"
#include "YRKLTSportsLotteryCathecticViewController.h"
#include "YRKLTSportsLotteryHeaderView.h"
#include "YRKLTSportsMatchListModel.h"
#include "YRKLotteryBaseViewController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class YRKLTSportsLotteryBaseViewController : public YRKLotteryBaseViewController,
                                             public TitlePopMenuViewDelegate,
                                             public SportsLotteryAccordionViewDataSource,
                                             public SportsLotteryAccordionViewDelegate,
                                             public YRKLTSportsLotteryHeaderViewDelegate,
                                             public YRKLTSportsLotteryBaseCellDelegate,
                                             public YRKLTSportsLotteryAnalysisDelegate,
                                             public YRKLTSportsLotteryCathecticControllerDelegate,
                                             public YRKJumpArgumentsReceiver,
                                             public GameFastBetViewDelegate,
                                             public YRKLTRedirectTarget {
  FND_CLASS(YRKLTSportsLotteryBaseViewController)

 public:
  static constexpr int64_t kTopHeaderTag = 787878;
  static constexpr int64_t kTitleMenuTag = 2199;
  static constexpr double kBottomHeight = 50, kSectionHeaderHeight = 33;
  static constexpr char kSingleGameTitle[] = "单关固定";
  static constexpr char kFailedText[] = "数据请求失败,请重试!";

  // The single-game fixed list shown inside the page (a child page); none: no such entry.
  using PageMaker = std::function<ui::ViewControllerPtr()>;
  static void setSingleGamePageMaker(PageMaker maker);
  // The confirmation road: the chosen matches (list order), the play's game id, service, fewest
  // matches and title, and the page (registerPageClasses installs the confirmation page).
  using TransferPageMaker = std::function<ui::ViewControllerPtr(
      const std::vector<YRKLTSportsEntityPtr>& games, int64_t gameTypeId, uint32_t serviceType, int64_t least,
      const std::string& title, YRKLTSportsLotteryBaseViewController& page)>;
  static void setTransferPageMaker(TransferPageMaker maker);
  // The column header of a play over the match list, a new view on every call (tagged
  // kTopHeaderTag): "赛事" over the match column, the play's captions over its options.
  static ui::ViewPtr topHeaderView(const YRKLTSportsLotteryPlayTypeBase& play);
  // Closes a page shown as the root of a presented navigation controller (the list, its filter).
  static void dismissPresentedPage(ui::ViewController& page);

  YRKLTSportsLotteryBaseViewController() = default;
  ~YRKLTSportsLotteryBaseViewController() override;

  // ---- what a subclass gives ----
  virtual std::vector<YRKLTPlayTypePtr> playTypesOfTheSportsLottery() { return {}; }
  virtual int64_t rememberedGameTypeId() { return 0; }
  virtual int64_t defaultGameTypeId() const { return 127; }
  virtual void restoreGameTypeId(int64_t gameTypeId) {}
  virtual uint32_t serviceType() const { return 200; }
  virtual int32_t gameDescriptionType() const { return 11; }
  // Shows the loading indicator; a subclass calls it, then sends its request.
  virtual void requestNetData();
  // The parsed reply of a list request (none: not a list reply of this page).
  virtual std::optional<std::vector<YRKLTSportsListPtr>> listsFromReply(const YRKLTSubInterfaceBase& reply) {
    return std::nullopt;
  }
  bool hasDanGuanGuDing() const { return hasDanGuanGuDing_; }
  void setHasDanGuanGuDing(bool on) { hasDanGuanGuDing_ = on; }

  // ---- life ----
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void receiveLowMemoryWarning() override;

  // ---- from outside ----
  void setPlayTypeWithIndex(size_t index);
  void refreshData(const fnd::Value& userInfo) override;
  // A parsed list handed over as a reply's: the chosen matches carried over, shown (main thread).
  void refreshOriginDataWithNewestData(std::vector<YRKLTSportsListPtr> lists);
  void applyJumpArguments(const fnd::Value& arguments) override;
  bool performRedirectRequest(const std::string& name) override;
  // The filter page's: the filtered list and its commands (none: no filter), then a reload.
  void setFilteredDatas(std::vector<YRKLTSportsListPtr> lists, std::optional<YRKLTSportsMatchListModel::Commands> commands);
  void clearExpandData();
  void reloadData();
  // The confirmation page returns (the match tapped there, when it names one).
  void transferControllerWillBack(std::optional<YRKLTIndexPath> indexPath);

  // ---- replies ----
  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;

  // ---- title and menus ----
  void titleViewClick() override;
  void setCurTitleView(const std::shared_ptr<NewTitleView>& titleView) override;
  std::shared_ptr<NewTitleView> curTitleView() override { return titleView_; }
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;
  bool viewCtrlShouldClickTitleViewWithTitle(const std::string& title);
  void viewCtrlSwitchToDGGDPlayStyle(bool on);
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;

  // ---- the list ----
  int64_t numberOfSectionsInAccordionView(YRKLTSportsLotteryAccordionView&) override;
  int64_t accordionViewNumberOfRowsInSection(YRKLTSportsLotteryAccordionView&, int64_t section) override;
  std::shared_ptr<YRKLTSportsLotteryAccordionCell> accordionViewCellForRowAtIndexPathModelIndexPath(
      YRKLTSportsLotteryAccordionView&, const ui::IndexPath& indexPath, const ui::IndexPath& modelIndexPath) override;
  std::shared_ptr<YRKLTSportsLotteryExpandCell> accordionViewExpandRowAtIndexPathModelIndexPathWithTag(
      YRKLTSportsLotteryAccordionView&, const ui::IndexPath& indexPath, const ui::IndexPath& modelIndexPath,
      int64_t tag) override;
  int64_t accordionViewHeightForRowAtModelIndexPathIsRefresh(YRKLTSportsLotteryAccordionView&,
                                                             const ui::IndexPath& modelIndexPath, bool) override;
  int64_t accordionViewHeightForExpandRowAtIndexPathModelIndexPathWithTag(YRKLTSportsLotteryAccordionView&,
                                                                          const ui::IndexPath&, const ui::IndexPath&,
                                                                          int64_t) override;
  void accordionViewRefreshCellWithTag(YRKLTSportsLotteryAccordionView&, YRKLTSportsLotteryAccordionCell& cell,
                                       int64_t tag) override;
  void refreshTableViewDidStartRefreshing(YRKLTSportsLotteryAccordionView&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return kSectionHeaderHeight; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void headerViewSectionCollapse(YRKLTSportsLotteryHeaderView& header, int64_t section, bool collapse) override;

  // ---- the rows' options ----
  bool lotteryCellCanSelectCathecticItemView(YRKLTSportsLotteryBaseCell& cell,
                                             YRKLTSportsLotteryCathecticItemView& tile) override;
  void lotteryCellSelected(YRKLTSportsLotteryBaseCell& cell, bool selected,
                           YRKLTSportsLotteryCathecticItemView& tile) override;

  // The analysis row's tap: the match in detail (the match live page).
  void analysisShowMatchDetail(YRKLTSportsLotteryAnalysisBaseCell& cell) override;
  // The live page's fast bet chose options on a match of the list.
  void GameFastBetViewClick(const YRKLTSportsEntityPtr& entity) override;

  // The option page of a play with many options: a row's button opens it for that match, the
  // list split apart at the row (YRKLTSplitTransition); its return sets the match's record
  // (none: cancelled) and the count, and closes the split.
  void accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(YRKLTSportsLotteryAccordionView&,
                                                                YRKLTSportsLotteryAccordionCell& cell,
                                                                const ui::IndexPath& indexPath,
                                                                const ui::IndexPath& modelIndexPath) override;
  void cathecticViewControllerDidDismiss(YRKLTSportsLotteryCathecticViewController& page, const ui::IndexPath& indexPath,
                                         const ui::IndexPath& modelIndexPath,
                                         const std::shared_ptr<YRKLTSportsLotteryCathectic>& cathectic) override;
  int64_t seperator() const { return seperator_; }

  // ---- the bottom bar ----
  void sportsLotteryClean();
  void sportsLotteryDone();

  // ---- what a test reads ----
  YRKLTSportsMatchListModel& model() { return *model_; }
  const std::shared_ptr<YRKLTSportsLotteryAccordionView>& accordionView() const { return accordionView_; }
  const std::shared_ptr<ui::ImageView>& bottomView() const { return bottomView_; }
  const std::shared_ptr<ui::Label>& selectedLabel() const { return selectedLabel_; }
  const std::shared_ptr<ui::Label>& minAllowLabel() const { return minAllowLabel_; }
  const std::shared_ptr<NewTitleView>& titleView() const { return titleView_; }
  std::vector<std::string> titles() const { return titles_; }
  ui::ViewPtr topHeader();
  int64_t requestsSent() const { return requestsSent_; }
  bool singleGameShown() const { return dgShown_; }

  // "更多": the menu "参与合买" (the hall of the page's game) and "玩法介绍"; the rules alone on a
  // page of single fixed matches.
  void showPlayIntroduction();
  void introMenuClick(YRKLTIntroMenuView& menu, int64_t index, const std::string& title) override;

 protected:
  void closeSportsLottery();
  void dismissPage();
  void showFilterView();

 private:
  void initPlayTypes();
  void setupPlayTypeMetrics();
  // The row class the current play names (the game's own where it names none).
  std::string rowClass() const;
  void getTitleView();
  void takeReplyOnMain(YRKLTSportsMatchListModel::ReplyKind kind,
                       std::optional<std::vector<YRKLTSportsListPtr>> lists);
  void endLoad();
  void resetTopHeaderView();
  void showSingleGameList();
  void resetBottomTipView();
  void setSelectedTexts();
  gfx::Rect tableFrame();

  std::unique_ptr<YRKLTSportsMatchListModel> model_;
  // Where the list was cut for the option page (window y of the tapped row's bottom edge).
  int64_t seperator_ = 0;
  std::vector<std::string> titles_;
  bool hasDanGuanGuDing_ = false;
  bool dgShown_ = false;
  ui::ViewControllerPtr dgListVC_;
  std::shared_ptr<NewTitleView> titleView_;
  std::shared_ptr<YRKLTSportsLotteryAccordionView> accordionView_;
  std::shared_ptr<ui::ImageView> bottomView_;
  std::shared_ptr<ui::Label> selectedLabel_, minAllowLabel_;
  std::shared_ptr<ui::BarButtonItem> rightItem_;
  double normalCellHeight_ = 74, additionCellHeight_ = 104, analysisCellHeight_ = 0;
  bool isNeedPopupController_ = false, isNeedChangeCellHeight_ = false;
  int64_t requestsSent_ = 0;
  std::optional<size_t> pendingPlayIndex_;
};

class YRKLTSportsLotterySportsViewController : public YRKLTSportsLotteryBaseViewController {
  FND_CLASS(YRKLTSportsLotterySportsViewController)

 public:
  static constexpr char kLastPlayTypeKey[] = "LastPlayTypeJc";
  YRKLTSportsLotterySportsViewController();

  std::vector<YRKLTPlayTypePtr> playTypesOfTheSportsLottery() override;
  int64_t rememberedGameTypeId() override;
  void restoreGameTypeId(int64_t gameTypeId) override;
  uint32_t serviceType() const override { return 200; }
  void requestNetData() override;
  std::optional<std::vector<YRKLTSportsListPtr>> listsFromReply(const YRKLTSubInterfaceBase& reply) override;
};

namespace YRKLTSportsPages {
void registerPageClasses(fnd::ClassRegistry& registry);
}

}  // namespace yrk
