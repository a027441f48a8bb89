#pragma once
// YRKLTGameLiveHomeViewController: the live-score hall ("比分直播-竞彩", "-北单", "-足彩" from the
// title menu), five tabs ("全部", "进行中", "已结束", "未开始", "关注") over the match list of the
// current lottery's controller (YRKLTGameLiveHomeController). Nothing in the program opens it
// (redirect code 70 is accepted and does nothing); the tour's driver presents it.
//
// What it shows: the rows (87 high) of the current list's selected matches, with an event row
// (max(120, 20 n + 60)) under every open match; "暂无此类比赛" over an empty list, "请登录后查看"
// on the followed tab without a user, "数据加载失败" when no list came within 20 s of a tab switch.
// The score banner (0, 33) shows the oldest queued score change for 15 s, then the next; each
// banner buzzes the phone once.
// Timer: while on screen the event poll runs 3 s after it appears, then every 20 s.
// A tap on a row opens the match live page (events tab, service of the lottery, competition
// type 1), whose first request follows one second later.
//
// Row mapping (open model indexes E ascending): model m -> table m + |{e in E: e < m}|; the
// event row of E[i] is table row E[i] + i + 1.
// What a test reads: controller(), tableView(), segment(), banner(), rowsShown().

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CalendarShowView.h"
#include "CustomSegmentControl.h"
#include "NewTitleView.h"
#include "UIKit/RefreshControl.h"
#include "UIKit/TableView.h"
#include "YRKLTGameLiveHomeController.h"
#include "YRKLTGameLiveTimerThread.h"
#include "YRKLTGameLiveViews.h"
#include "YRKLTMenus.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

namespace YRKLTGameLiveRows {
int64_t tableRowOfModel(const std::vector<int64_t>& open, int64_t model);
bool isEventRow(const std::vector<int64_t>& open, int64_t row);
int64_t modelOfTableRow(const std::vector<int64_t>& open, int64_t row);
}  // namespace YRKLTGameLiveRows

class YRKLTGameLiveHomeViewController : public YRKLotteryBaseViewController,
                                        public YRKLTGameLiveTimerThreadDelegate,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate,
                                        public YRKLTGameLiveHomeCellDelegate,
                                        public YRKLTGameLiveHomeNewsViewDelegate,
                                        public TitlePopMenuViewDelegate,
                                        public CalendarShowViewDelegate,
                                        public YRKLTGameNameSelectViewDelegate {
  FND_CLASS(YRKLTGameLiveHomeViewController)

 public:
  static constexpr int64_t kNoMatchTag = 124823, kLoginTag = 125782, kTitleMenuTag = 2199, kDayButtonTag = 21032;
  static constexpr double kBarHeight = 33;
  ~YRKLTGameLiveHomeViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void switchToGameType(int32_t type);
  void switchToGameStatus(int32_t status);
  void titleViewClick() override;
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;
  void refreshNotify(const fnd::Notification& n);
  void doRefresh();
  // "筛选": the league filter over the shown list, presented modally.
  void onFilter();

  // Timer pulses (main thread).
  bool eventPulse() override;
  bool newestPulse() override;
  // Banner.
  void closeNews() override;
  void openNews() override;
  void gameLiveHomeCellExpand(YRKLTGameLiveHomeCell& cell, bool open) override;
  void openMatchAtTableRow(int64_t row);
  // The finished tab's day button: the football lottery's calendar, the single-match and pools
  // lotteries' day list opens or closes.
  void toggleDayPicker();
  // The day list: each toggle hands it the controller's days (asked for when there are none yet)
  // and the chosen day; a day chosen asks for its finished matches, a touch beside the rows
  // closes it.
  void toggleDayList();
  void gameNameViewOnClick(const ui::IndexPath& path, const YRKLTGameNameSelectView::Items& items) override;
  void gameNameViewOnClickSpace(YRKLTGameNameSelectView& view) override;
  // A day picked in the calendar: that day's finished matches are asked for (or read back).
  void selectDate(fnd::Date date) override;

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override { openMatchAtTableRow(path.row); }
  void scrollViewDidScroll(ui::ScrollView& v) override {
    if (refresh_) refresh_->scrollViewDidScroll(v);
  }
  void scrollViewWillEndDragging(ui::ScrollView& v, gfx::Point velocity, gfx::Point* target) override {
    if (refresh_) refresh_->scrollViewWillEndDragging(v, target);
  }

  // ---- what a test reads ----
  const std::shared_ptr<YRKLTGameLiveHomeController>& controller() const { return controller_; }
  int32_t gameLiveType() const { return gameLiveType_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<CustomSegmentControl>& segment() const { return segment_; }
  const std::shared_ptr<YRKLTGameLiveHomeNewsView>& banner() const { return banner_; }
  const std::shared_ptr<YRKLTGameLiveTimerThread>& timer() const { return timer_; }
  const std::vector<int64_t>& expandArray() const { return expandArray_; }
  bool bannerShown() const { return banner_ && !banner_->isHidden(); }
  std::string overlayText();  // the no-match or login view's text, "" when none shows
  const std::shared_ptr<CalendarShowView>& calendarView() const { return calendarView_; }
  bool calendarShown() const { return calendarView_ && !calendarView_->isHidden(); }
  const std::shared_ptr<YRKLTGameNameSelectView>& gameIssueView() const { return gameIssueView_; }
  bool dayListShown() const { return gameIssueView_ && !gameIssueView_->isHidden(); }
  // The finished tab's day button (none on the other tabs).
  std::shared_ptr<ui::Button> dayButton() const;
  std::optional<fnd::Date> selectedDate() const { return selectedDate_; }

 private:
  void reloadToTop();
  void closeAllEvents();
  void showNewestBar();
  void setNewestBarTitle(const YRKLTGameLiveRowPtr& row);
  void setTimeOutView();
  void showOverlay(int64_t tag, const std::string& text);
  void removeOverlay(int64_t tag);
  void closeCalendar();
  void refreshShownRows();
  void showBarItems();
  YRKLTGameLiveGameModelPtr list() const { return controller_ ? controller_->gameModel() : nullptr; }

  std::vector<std::string> titles_{"比分直播-竞彩", "比分直播-北单", "比分直播-足彩"};
  std::map<int32_t, std::shared_ptr<YRKLTGameLiveHomeController>> protocolCache_;
  std::shared_ptr<YRKLTGameLiveHomeController> controller_;
  int32_t gameLiveType_ = 0;
  std::vector<int64_t> expandArray_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::RefreshControl> refresh_;
  std::shared_ptr<CustomSegmentControl> segment_;
  std::shared_ptr<NewTitleView> titleView_;
  std::shared_ptr<YRKLTGameLiveHomeNewsView> banner_;
  std::shared_ptr<YRKLTGameLiveTimerThread> timer_;
  std::shared_ptr<fnd::Object> observer_;
  bool listening_ = false;
  std::shared_ptr<CalendarShowView> calendarView_;
  std::shared_ptr<YRKLTGameNameSelectView> gameIssueView_;
  void closeDayList();
  YRKLTGameNameSelectView::Items dayItems() const;
  std::shared_ptr<ui::View> cover_;
  std::optional<fnd::Date> selectedDate_;
};

}  // namespace yrk
