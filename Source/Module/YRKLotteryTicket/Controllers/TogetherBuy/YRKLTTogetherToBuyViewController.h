#pragma once
// The joint-purchase hall ("合买跟单", tab 1 of the lottery tab bar) and its one-game twin.
//
// YRKLTTogetherToBuyViewController lists the open plans other users launched (208, type
// game × 1000 + 100, page size 20, sort column 1-4 and direction 1 descending / 0 ascending).
// The game filter (bar button "筛选", tag 1001) is a YRKLTFilterView on a window touch layer
// (tag 99959); the chosen index (0-12) lives in YRKLTDataCenter gameIdInBuy for the run. "红人榜"
// (tag 1003) pushes the red list page by class name. The sort bar "完成度", "战绩", "金额",
// "人气" sends column index + 1 and its direction. A filter choice goes back to column 1,
// descending, and the sort bar is set to show it (it kept the column chosen before, which the
// request no longer used).
//
// Replies: only YRKLTInterface208SubType100 (and its game aliases) whose bsType is the game
// filtered now; a late reply of an earlier filter is dropped. Unless loading more, a reply
// replaces the list; the list ends when the reply is empty or `total` equals the plans held. A
// failed reply ends the pull and keeps the list.
//
// Table (tag 10000): no rows until it has asked for its count once; then one row per plan or the
// single "暂无数据" row (50 high). A plan row is 92 high closed and 147.5 open. A tap opens the
// plan's page (YRKLTSolutionDetailViewController, by class name); plans of games 203 and 206 are
// refused with "目前手机不支持查看此彩种，请登录web查看。". "付款" of a row buys shares: more than 0
// and at most the shares left, as order type 115 through the payment page (service 208, buy type
// 3); otherwise the toast "最大购买%d份" with the shares left.
//
// Appearing refreshes with the HUD when more than 360 seconds have passed since the last forced
// refresh of any hall page (a run-wide time, 0 at start), and asks for the list whenever it is
// empty (the time may be another hall page's). A refresh starts again at page 1. A pull from the
// top asks page 1 again, one from the bottom the next page.
//
// YRKLTJoinBuyViewController: the hall for one game ("%@合买"), opened with its game id by the
// bet pages' "参与合买"; a back button instead of the filter and "红人榜"; asks at once.
//
// Replies reach the page on the data layer's thread; the list changes on the main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMTableView.h"
#include "CMView.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TextField.h"
#include "YRKLTCustomTextField.h"
#include "YRKLTMenus.h"
#include "YRKLTPlanReplies.h"
#include "YRKLotteryBaseViewController.h"
#include "YRKPageJumpServices.h"

namespace ui {
class ImageView;
class TapGestureRecognizer;
}  // namespace ui

namespace yrk {

class YRKLTProgressView;

// The hall's tables and amount rules, apart from any page.
namespace YRKLTJointHall {

struct FilterGame {
  const char* title;
  uint64_t gameTypeId;
  int64_t statisticsId;
};
// The thirteen filter entries, by index.
const std::vector<FilterGame>& filterGames();
std::vector<std::string> filterTitles();
// An index's game type id; 0 outside 1-12.
uint64_t getBuyFollowType(int64_t index);
// The statistics id the join page records for its game; 0 for none.
int64_t joinStatisticsId(uint64_t gameTypeId);
const std::vector<std::string>& sortTitles();
// Plans of these games are not shown on the phone.
bool isRefusedGame(const std::string& gameTypeId);
// "半包": half the shares left, rounded half up.
uint64_t halfOf(uint64_t remainder);
// The shares a row's amount text buys: above 0 and at most `remainder`; none otherwise.
std::optional<uint64_t> sharesToBuy(const std::string& text, uint64_t remainder);
std::string maxBuyToast(uint64_t remainder);

}  // namespace YRKLTJointHall

class YRKLTFilterView;

class YRKLTFilterViewDelegate {
 public:
  virtual ~YRKLTFilterViewDelegate() = default;
  virtual void filterView(YRKLTFilterView& view, int64_t selectedIndex) {}
};

// The game filter pop-up: one 70 × 29 button per title (tag 8000 + index), the chosen one
// disabled (yellow title on its red ground). A tap stores the index in YRKLTDataCenter, tells the
// delegate and removes the window's tag-99959 layer.
class YRKLTFilterView : public CMView {
  FND_CLASS(YRKLTFilterView)

 public:
  static constexpr int64_t kButtonTag = 8000;
  static constexpr int64_t kTouchLayerTag = 99959;
  YRKLTFilterView(const gfx::Rect& frame, std::vector<std::string> titles);
  void init() override;

  void setDelegate(const std::shared_ptr<YRKLTFilterViewDelegate>& d) { delegate_ = d; }
  int64_t curSelectedIndex() const { return curSelectedIndex_; }
  const std::vector<std::string>& titles() const { return titles_; }
  std::shared_ptr<ui::Button> button(int64_t index) const;
  // A tap on a title's button.
  void choose(int64_t index);

 private:
  std::vector<std::string> titles_;
  int64_t curSelectedIndex_ = 0;
  std::weak_ptr<YRKLTFilterViewDelegate> delegate_;
};

class YRKLTBuyFollowCell;
class YRKLTHistoryResultView;

class YRKLTBuyFollowCellDelegate {
 public:
  virtual ~YRKLTBuyFollowCellDelegate() = default;
  virtual void buyFollowCellIsOpen(YRKLTBuyFollowCell& cell, const ui::IndexPath& path, bool isOpen) {}
  virtual void buyFollowCellAmount(YRKLTBuyFollowCell& cell, const ui::IndexPath& path, const std::string& amount) {}
};

// A hall row: the plan in 89 points (game badge and completion ring in the left column, the
// organiser and record, plan number, total and followers), and under it the buy panel with the
// amount field, "半包", "全包" and "付款", shown only at the open height.
class YRKLTBuyFollowCell : public ui::TableViewCell {
  FND_CLASS(YRKLTBuyFollowCell)

 public:
  static constexpr int64_t kLeftTag = 8000, kHalfTag = 8001, kAllTag = 8002, kPayTag = 8003;
  YRKLTBuyFollowCell(const std::string& reuseIdentifier, const std::shared_ptr<YRKLTBuyFollowCellDelegate>& delegate,
                     const std::shared_ptr<ui::TextFieldDelegate>& fieldDelegate);

  void updateData(const std::shared_ptr<YRKLTToBuyListItem>& plan, const ui::IndexPath& path, bool isOpen);
  void checkIsOpen();
  void buttonAction(int64_t tag);
  void layoutSubviews() override;

  const std::shared_ptr<YRKLTToBuyListItem>& curData() const { return curData_; }
  bool isOpen() const { return isOpen_; }
  const std::shared_ptr<YRKLTCustomTextField>& amountField() const { return amountField_; }
  std::shared_ptr<ui::Label> gameNameLabel() const { return gameNameLabel_; }
  std::shared_ptr<ui::ImageView> gameNameBackImageView() const { return gameNameBackImageView_; }
  std::shared_ptr<YRKLTProgressView> progressView() const { return progressView_; }
  const std::shared_ptr<YRKLTHistoryResultView>& historyResultView() const { return historyResultView_; }
  std::vector<std::string> valueTexts() const;

 private:
  std::shared_ptr<YRKLTToBuyListItem> curData_;
  ui::IndexPath indexPath_{};
  bool isOpen_ = false;
  bool wired_ = false;
  std::weak_ptr<YRKLTBuyFollowCellDelegate> delegate_;
  std::shared_ptr<ui::Label> gameNameLabel_, organierLabel_, planNoLabel_, planAmountLabel_, planJoinedCountLabel_;
  std::shared_ptr<ui::ImageView> gameNameBackImageView_, arrowDownView_, organierImageView_;
  std::shared_ptr<YRKLTProgressView> progressView_;
  std::shared_ptr<YRKLTHistoryResultView> historyResultView_;
  std::shared_ptr<ui::View> buyPanel_, buyBGView_;
  std::shared_ptr<YRKLTCustomTextField> amountField_;
  std::vector<ui::ViewPtr> lines_;
};

class YRKLTTogetherToBuyViewController : public YRKLotteryBaseViewController,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate,
                                         public CMRefreshTableViewDelegate,
                                         public YRKLTSortViewDelegate,
                                         public YRKLTFilterViewDelegate,
                                         public YRKLTBuyFollowCellDelegate,
                                         public ui::TextFieldDelegate {
  FND_CLASS(YRKLTTogetherToBuyViewController)

 public:
  static constexpr char kTitle[] = "合买跟单";
  static constexpr char kNoData[] = "暂无数据";
  static constexpr char kRefusedGame[] = "目前手机不支持查看此彩种，请登录web查看。";
  static constexpr int64_t kTableTag = 10000;
  static constexpr int64_t kFilterButtonTag = 1001, kSearchButtonTag = 1002, kRedListButtonTag = 1003;
  static constexpr int64_t kPageSize = 20;
  static constexpr double kClosedHeight = 92, kOpenHeight = 147.5, kEmptyHeight = 50;
  static constexpr double kForcedRefreshInterval = 360;

  // The time of the last forced refresh of any hall page (0 at start).
  static double lastForcedRefreshTime();
  static void setLastForcedRefreshTime(double when);

  void initExtendedData() override;
  void loadUIData() override;
  virtual void loadUINavigationBar();
  void viewWillAppear(bool animated) override;
  void refreshData(const fnd::Value& userInfo) override;
  virtual void doReq208Home();
  virtual void barButtonAction(int64_t tag);
  void statusBarWindowClick();

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void receiveLowMemoryWarning() override;

  // Delegates.
  void sortView(YRKLTSortView& view, int32_t selectedIndex, int32_t direction) override;
  void filterView(YRKLTFilterView& view, int64_t selectedIndex) override;
  void buyFollowCellIsOpen(YRKLTBuyFollowCell& cell, const ui::IndexPath& path, bool isOpen) override;
  void buyFollowCellAmount(YRKLTBuyFollowCell& cell, const ui::IndexPath& path, const std::string& amount) override;
  bool refreshDataViewLoadTypeIndexPath(CMTableView& table, bool loadType, const ui::IndexPath& path) override;
  void textFieldDidBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                                const std::string& replacement) override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 0.0; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

  // What the driver and tests read.
  void openRow(int64_t row);
  const std::vector<std::shared_ptr<YRKLTToBuyListItem>>& buyFollowArray() const { return buyFollowArray_; }
  const std::vector<bool>& openFlagArray() const { return openFlagArray_; }
  uint64_t gameTypeId() const { return gameTypeId_; }
  void setGameTypeId(uint64_t game) { gameTypeId_ = game; }
  int32_t curPageNo() const { return curPageNo_; }
  int32_t curSelectedIndex() const { return curSelectedIndex_; }
  int32_t curSortButtonType() const { return curSortButtonType_; }
  bool isAtEnd() const { return isAtEnd_; }
  const std::shared_ptr<CMTableView>& collapseTableView() const { return collapseTableView_; }
  const std::shared_ptr<YRKLTSortView>& sortBar() const { return sortView_; }
  std::shared_ptr<YRKLTFilterView> filterView() const { return filterView_.lock(); }
  std::shared_ptr<ui::AlertView> shownAlert() const;
  // The plan row's cell on screen (none when the row is not shown).
  std::shared_ptr<YRKLTBuyFollowCell> cellAt(int64_t row) const;

 protected:
  // The single row of an empty list.
  virtual std::string emptyText() const { return kNoData; }
  // A list request that came back failed (after the pull and the HUD have ended).
  virtual void listRequestFailed() {}
  void updateListData(const std::shared_ptr<YRKLTInterface208SubType100>& reply);
  void updateListDataOnMainThread(bool atEnd);
  bool hiddenInvaildLottery(const YRKLTToBuyListItem& item);
  void requestTokenByGameId(int64_t gameId);

  std::shared_ptr<CMTableView> collapseTableView_;
  std::vector<std::shared_ptr<YRKLTToBuyListItem>> buyFollowArray_;
  std::vector<bool> openFlagArray_;
  int32_t curPageNo_ = 1;
  bool isMore_ = false;
  bool isFirstIn_ = true;
  bool isAtEnd_ = false;
  uint64_t gameTypeId_ = 0;
  int32_t curSelectedIndex_ = 1;
  int32_t curSortButtonType_ = 1;
  std::string curGameId_, curProjectId_, curGameAmount_;
  std::shared_ptr<YRKLTSortView> sortView_;
  std::weak_ptr<YRKLTFilterView> filterView_;
  std::weak_ptr<ui::AlertView> alert_;
  std::shared_ptr<ui::TapGestureRecognizer> tapGesture_;
};

class YRKLTJoinBuyViewController : public YRKLTTogetherToBuyViewController, public YRKJumpArgumentsReceiver {
  FND_CLASS(YRKLTJoinBuyViewController)

 public:
  void loadUIData() override;
  void loadUINavigationBar() override;
  // {"gameTypeId": n}: the game shown.
  void applyJumpArguments(const fnd::Value& arguments) override;
};

// The plan search ("搜索", from the hall's "搜索", moving in from the top over half a second;
// back pops it without the slide and fades over half a second): plans by the organiser's name, 208/103
// {"searchType" "0", "condition", "pageNumber", "pageSize" 20} sent through the JSON writer; the
// text is cut to kMaxSearchLength UTF-16 units. An empty text is refused with "输入不能为空". A
// new search asks page 1 and replaces the list; the pulls page as the hall's. An empty result
// shows "无结果，换个关键字试试"; a failed search keeps the list, ends the indicator and says
// "搜索失败，请稍后再试". Appearing asks nothing (the hall's refresh would wait on a list this page
// never asks for).
class YRKLTBuyFollowSearchViewController : public YRKLTTogetherToBuyViewController {
  FND_CLASS(YRKLTBuyFollowSearchViewController)

 public:
  static constexpr size_t kMaxSearchLength = 30;
  static constexpr char kNoResult[] = "无结果，换个关键字试试";
  static constexpr char kSearchFailed[] = "搜索失败，请稍后再试";

  void initExtendedData() override;
  void loadUIData() override;
  void loadUINavigationBar() override;
  void viewWillAppear(bool animated) override;
  void doReq208Home() override {}
  void barButtonAction(int64_t tag) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  bool refreshDataViewLoadTypeIndexPath(CMTableView& table, bool loadType, const ui::IndexPath& path) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                                const std::string& replacement) override {
    return true;
  }
  bool textFieldShouldReturn(ui::TextField& field) override;

  // The search button.
  void buttonAction();
  void requestSearchList();
  const std::shared_ptr<YRKLTCustomTextField>& contentTF() const { return contentTF_; }
  const std::shared_ptr<ui::ImageView>& inputBox() const { return inputBox_; }
  const std::shared_ptr<ui::Button>& searchBtn() const { return searchBtn_; }
  const std::string& contentText() const { return contentText_; }

 protected:
  std::string emptyText() const override { return kNoResult; }
  void listRequestFailed() override;

 private:
  std::shared_ptr<YRKLTCustomTextField> contentTF_;
  std::shared_ptr<ui::ImageView> inputBox_;
  std::shared_ptr<ui::Button> searchBtn_;
  std::string contentText_;
};

void registerJointHallPages(fnd::ClassRegistry& registry);

}  // namespace yrk
