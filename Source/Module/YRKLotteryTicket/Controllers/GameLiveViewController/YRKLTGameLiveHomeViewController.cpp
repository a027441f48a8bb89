/*
 * Runs the live-score page: one table of matches, chosen by a lottery type (121, 111 or 101) and
 * by one of five tabs. Switching type picks a cached controller and goes to tab 0; switching tab
 * shows a HUD, starts a timeout and asks the controller for data. Answers arrive as
 * kGameLiveRefreshNotify notifications, which refreshNotify turns into a full reload, an in-place
 * refresh of the visible rows or a banner. expandArray_ holds the model indices whose event rows
 * are open, and table row numbers are worked out from it, so it has to be cleared whenever the
 * list's order or content may change.
 */
#include "YRKLTGameLiveHomeViewController.h"

#include <algorithm>

#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Media/SystemSound.h"
#include "UIKit/Application.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIKit/RefreshControl.h"
#include "UIViewController+HUD.h"
#include "UIKit/Screen.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTCompetitionLiveVC.h"
#include "YRKLTGameLiveFilterViewController.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTGameLiveHomeViewController_detail {

// Seconds between a tab switch and setTimeOutView, unless an accepted notification or another
// switch cancels the call first.
constexpr double kTimeOut = 20;
// Key under which the timeout is scheduled on the run loop; scheduling and cancelling must use the
// same one.
constexpr char kTimeOutAction[] = "setTimeOutView";

// A missing user object counts as logged out.
bool loggedIn() {
  auto user = DLUserManagement::sharedPointer();
  return user && user->isLogin();
}

}  // namespace YRKLTGameLiveHomeViewController_detail

namespace GLH = YRKLTGameLiveHomeViewController_detail;

// ---------------------------------------------------------------- row mapping

int64_t YRKLTGameLiveRows::tableRowOfModel(const std::vector<int64_t>& open, int64_t m) {
  // Each open match above m adds one event row, so m moves down by the number of smaller entries.
  // With open = {1, 3}, model 3 sits at 3 + 1 = 4. An open m does not count itself, since its
  // event row comes after it.
  return m + std::count_if(open.begin(), open.end(), [m](int64_t e) { return e < m; });
}

// The event row of open[i] lies just below its match, which the i earlier event rows have already
// pushed down. With open = {1, 3} the event rows are 1 + 0 + 1 = 2 and 3 + 1 + 1 = 5. This holds
// only while open is in ascending order.
bool YRKLTGameLiveRows::isEventRow(const std::vector<int64_t>& open, int64_t t) {
  for (size_t i = 0; i < open.size(); ++i)
    if (open[i] + static_cast<int64_t>(i) + 1 == t) return true;
  return false;
}

// Inverse of tableRowOfModel that also maps an event row to the match it belongs to. With open =
// {1, 3}, table rows 0 to 6 give models 0, 1, 1, 2, 3, 3, 4. It does no upper range check, so
// callers compare the result with the list's size.
int64_t YRKLTGameLiveRows::modelOfTableRow(const std::vector<int64_t>& open, int64_t t) {
  // Rows above the first open match have not been shifted.
  if (open.empty() || t < open[0]) return t;
  for (size_t i = 0; i < open.size(); ++i) {
    const int64_t at = open[i] + static_cast<int64_t>(i);
    if (t == at || t == at + 1) return open[i];
    // Moves on once t reaches the next open match's own row. With open = {1, 3} and i = 0 that row
    // is 3 + 0 + 1 = 4, so t = 4 continues while t = 3 stays here and becomes 3 - 1 = 2.
    if (i + 1 < open.size() && t >= open[i + 1] + static_cast<int64_t>(i) + 1) continue;
    return t - static_cast<int64_t>(i + 1);
  }
  return t - static_cast<int64_t>(open.size());
}

// ---------------------------------------------------------------- life cycle

YRKLTGameLiveHomeViewController::~YRKLTGameLiveHomeViewController() {
  // The timer, the observer and the delayed calls are all registered with objects outside this
  // page, so each is withdrawn here. cancelPerforms without a key drops the timeout and the
  // endRefresh call together.
  if (timer_) timer_->cancel();
  if (observer_) fnd::NotificationCenter::defaultCenter().removeObserver(observer_);
  fnd::RunLoop::main().cancelPerforms(this);
}

void YRKLTGameLiveHomeViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setShowNav(false);
  setTitle(titles_[0]);
  timer_ = YRKLTGameLiveTimerThread::initWithDelegate(
      std::static_pointer_cast<YRKLTGameLiveTimerThreadDelegate>(sharedAs<YRKLTGameLiveHomeViewController>()));
  // The observer's block holds the page weakly; a strong pointer would keep the page alive through
  // its own registration, and the destructor that removes the observer would not run.
  std::weak_ptr<YRKLTGameLiveHomeViewController> weak = sharedAs<YRKLTGameLiveHomeViewController>();
  observer_ = fnd::NotificationCenter::defaultCenter().addObserverForName(kGameLiveRefreshNotify, nullptr, [weak](const fnd::Notification& n) {
    if (auto self = weak.lock(); self && self->listening_) self->refreshNotify(n);
  });
  // Gate tested by the observer block. viewWillDisappear clears it and viewWillAppear sets it
  // again, so notifications are dropped while the page is off screen without removing the
  // observer.
  listening_ = true;
}

// Builds the tab bar, table, refresh control and navigation items, then loads the first lottery.
// The switch comes last because it works on the segment, the table and the navigation item set up
// above it.
void YRKLTGameLiveHomeViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  const double W = view()->bounds().width(), H = view()->bounds().height();
  view()->setBackgroundColor(gfx::Color::fromRGB(207, 207, 207));
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, W, kBarHeight});
  bar->setBackgroundColor(gfx::Color::fromRGB(245, 245, 245));
  segment_ = CustomSegmentControl::initWithFrame({0, 0, W, kBarHeight}, {"全部", "进行中", "已结束", "未开始", "关注"},
                                                 gfx::Color::fromRGB(245, 245, 245), {},
                                                 {gfx::Color::fromRGB(130, 130, 130), gfx::Color::fromRGB(226, 8, 8)}, 14,
                                                 gfx::Image(), gfx::Image(), gfx::Color::fromRGB(226, 8, 8), true);
  std::weak_ptr<YRKLTGameLiveHomeViewController> weak = sharedAs<YRKLTGameLiveHomeViewController>();
  // Choosing the tab that is already current does nothing, so it causes no second request. The
  // status is read from the controller, which is the record of the current tab.
  segment_->addTargetAction([weak](CustomSegmentControl& s) {
    auto self = weak.lock();
    if (self && self->controller_ && s.selectedSegmentIndex() != self->controller_->gameLiveStatus())
      self->switchToGameStatus(static_cast<int32_t>(s.selectedSegmentIndex()));
  });
  bar->addSubview(segment_);
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, kBarHeight, W, H - kBarHeight}, ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(gfx::Color::clear());
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setDataSource(sharedAs<YRKLTGameLiveHomeViewController>());
  tableView_->setTableDelegate(sharedAs<YRKLTGameLiveHomeViewController>());
  refresh_ = std::make_shared<ui::RefreshControl>();
  refresh_->addTarget([weak](ui::Control&, const ui::Event*) { if (auto s = weak.lock()) s->doRefresh(); },
                      ui::ControlEvents::ValueChanged);
  refresh_->attachTo(*tableView_);
  view()->addSubview(tableView_);
  // Added after the table so that the tab bar lies above it.
  view()->addSubview(bar);
  titleView_ = std::make_shared<NewTitleView>(gfx::Rect{0, 0, NewTitleView::kWidth, 44},
                                              std::static_pointer_cast<ui::ViewController>(shared_from_this()));
  titleView_->setDelegate(sharedAs<YRKLTGameLiveHomeViewController>());
  titleView_->retsetArrowbgImg(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "YellowArrowDown.png", YRKLTUIUtil::navigationBarImageFolder()));
  titleView_->showArrow();
  titleView_->setTitleText(titles_[0], "");
  titleView_->resizeView();
  navigationItem().setTitleView(titleView_);
  navigationItem().setRightBarButtonItem(YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
      [weak](ui::Control&, const ui::Event*) { if (auto s = weak.lock()) s->onFilter(); }, "筛选"));
  switchToGameType(121);
}

// Coming back to the page closes all event rows and scrolls to the top, because reloadToTop
// rebuilds the table from the controller's current list. That also brings in whatever changed
// while notifications were being ignored.
void YRKLTGameLiveHomeViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  reloadToTop();
  if (timer_) timer_->startEventTimer();
  // A negative status means no tab has been chosen yet, so the segment is left alone.
  if (segment_ && controller_ && controller_->gameLiveStatus() >= 0)
    segment_->setSelectedSegmentIndex(controller_->gameLiveStatus(), true);
  listening_ = true;
}

void YRKLTGameLiveHomeViewController::viewWillDisappear(bool animated) {
  YRKLotteryBaseViewController::viewWillDisappear(animated);
  listening_ = false;
  if (timer_) timer_->stopAllTimer();
}

// ---------------------------------------------------------------- lotteries and tabs

void YRKLTGameLiveHomeViewController::switchToGameType(int32_t t) {
  if (t == gameLiveType_) return;
  fnd::RunLoop::main().cancelPerforms(this, GLH::kTimeOutAction);
  if (t == 121 || t == 111 || t == 101) YRKCommonRequestModule::sharedInstance().addOperationItem(t == 121 ? 4301 : t == 111 ? 4302 : 4303);
  // One controller is kept per type and used again when the user returns to that type. If the
  // factory gives none, the method leaves before controller_ and gameLiveType_ change, and the
  // page stays on its previous lottery.
  auto& cached = protocolCache_[t];
  if (!cached) cached = YRKLTGameLiveHomeController::gameLiveControllerWithType(t);
  if (!cached) return;
  UIViewController_HUD::showHudWithAnimation(*this, true);
  navigationItem().setLeftBarButtonItem(nullptr);
  navigationItem().setHidesBackButton(true);
  if (segment_) segment_->setSelectedSegmentIndex(0, true);
  // controller_ and gameLiveType_ must both be set before switchToGameStatus, which sends the
  // request through the one and decides about the day button from the other.
  controller_ = cached;
  gameLiveType_ = t;
  controller_->resetEventRequest();
  switchToGameStatus(0);
  reloadToTop();
}

// Clears what belonged to the previous tab (overlays, pickers, day button), shows the HUD, starts
// the timeout and then asks the controller for tab s. It can be called again for the same tab.
void YRKLTGameLiveHomeViewController::switchToGameStatus(int32_t s) {
  if (!controller_) return;
  // Tab 4 needs a login. Logged out, the overlay covers the table, but the rest of the switch
  // still runs; reloadToTop sees this overlay and does not put the empty-list one on top.
  if (s == 4 && !GLH::loggedIn()) showOverlay(kLoginTag, "请登录后查看");
  else removeOverlay(kLoginTag);
  removeOverlay(kNoMatchTag);
  // Both pickers share cover_, so both are closed here, whichever of them was open.
  closeCalendar();
  closeDayList();
  navigationItem().setLeftBarButtonItem(nullptr);
  if (s == 2 && (gameLiveType_ == 121 || gameLiveType_ == 111 || gameLiveType_ == 101)) {
    // The football lottery's finished days come from the calendar, the single-match and pools
    // lotteries' from the day list; the day's name goes on the button once its list is in.
    std::weak_ptr<YRKLTGameLiveHomeViewController> weak = sharedAs<YRKLTGameLiveHomeViewController>();
    navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitleTag(
        [weak](ui::Control&, const ui::Event*) { if (auto self = weak.lock()) self->toggleDayPicker(); },
        controller_->lastGameName(), kDayButtonTag));
  }
  navigationItem().setHidesBackButton(s != 2);
  showBarItems();
  // Tabs 1 to 4 give items 4304 to 4307; tab 0 adds none.
  if (s >= 1 && s <= 4) YRKCommonRequestModule::sharedInstance().addOperationItem(4303 + s);
  UIViewController_HUD::showHudWithAnimation(*this, true);
  std::weak_ptr<YRKLTGameLiveHomeViewController> weak = sharedAs<YRKLTGameLiveHomeViewController>();
  // Drops the previous tab's timeout first, so that a quick series of switches leaves one pending
  // call, counted from the last switch.
  fnd::RunLoop::main().cancelPerforms(this, GLH::kTimeOutAction);
  fnd::RunLoop::main().performAfterDelay(this, GLH::kTimeOutAction, GLH::kTimeOut, [weak] {
    if (auto self = weak.lock()) self->setTimeOutView();
  });
  // Comes last so that the HUD and the timeout are already in place when the answer arrives;
  // refreshNotify then takes both away.
  controller_->switchToTab(s);
}

// Runs when no accepted notification came in time. The selected matches are removed from the list
// before the reload, so the table under the overlay is empty too and old rows do not show through
// later.
void YRKLTGameLiveHomeViewController::setTimeOutView() {
  UIViewController_HUD::hideHudDefault(*this);
  showOverlay(kNoMatchTag, "数据加载失败");
  if (auto l = list()) l->removeSelectedModels();
  if (tableView_) tableView_->reloadData();
}

// Finds the overlay by its tag and builds it on first use; a second call with the same tag just
// changes the text. It takes the table's frame, so the tab bar above stays usable. Without a table
// there is no frame to copy and nothing is shown.
void YRKLTGameLiveHomeViewController::showOverlay(int64_t tag, const std::string& text) {
  if (!tableView_) return;
  auto v = view()->viewWithTag(tag);
  if (!v) {
    v = std::make_shared<ui::View>(tableView_->frame());
    v->setTag(tag);
    v->setBackgroundColor(gfx::Color(1, 1, 1));
    auto mark = std::make_shared<ui::View>(gfx::Rect{(v->bounds().width() - 71) / 2, 122, 71, 71});
    mark->setBackgroundColor(gfx::Color::fromRGB(226, 226, 226));
    // Half of the 71-point side, which turns the square into a circle.
    mark->layer()->setCornerRadius(35.5);
    v->addSubview(mark);
    auto l = std::make_shared<ui::Label>(gfx::Rect{0, 204, v->bounds().width(), 18});
    l->setTag(129042);
    l->setTextAlignment(gfx::TextAlignment::Center);
    l->setTextColor(gfx::Color::fromRGB(176, 176, 176));
    l->setFont(gfx::Font::systemFont(18));
    v->addSubview(l);
    view()->addSubview(v);
  }
  // The label is searched for inside v, not in the page's view: the login and no-match overlays
  // use the same label tag, and a search from the top could find the other one's label.
  if (auto l = std::dynamic_pointer_cast<ui::Label>(v->viewWithTag(129042))) l->setText(text);
  // A newly added overlay would lie over the news banner, so the banner is raised again.
  if (banner_) view()->bringSubviewToFront(banner_.get());
}

void YRKLTGameLiveHomeViewController::removeOverlay(int64_t tag) {
  if (auto v = view()->viewWithTag(tag)) v->removeFromSuperview();
}

// Text of the overlay that is up, with the login one taking precedence, or an empty string when
// there is none.
std::string YRKLTGameLiveHomeViewController::overlayText() {
  for (int64_t tag : {kLoginTag, kNoMatchTag})
    if (auto v = view()->viewWithTag(tag))
      if (auto l = std::dynamic_pointer_cast<ui::Label>(v->viewWithTag(129042))) return l->text();
  return "";
}

// Full refresh after the list was replaced: settles the no-match overlay, closes the event rows,
// scrolls to the top and reloads. A null list counts as empty.
void YRKLTGameLiveHomeViewController::reloadToTop() {
  if (!tableView_) return;
  auto l = list();
  if (view()->viewWithTag(kLoginTag) || (l && !l->selectedModels().empty())) removeOverlay(kNoMatchTag);
  else showOverlay(kNoMatchTag, "暂无此类比赛");
  // Open entries are indices into the earlier list; kept over a reload, they would show events
  // under other matches and add to the row count.
  closeAllEvents();
  tableView_->setContentOffset({0, 0}, false);
  tableView_->reloadData();
}

void YRKLTGameLiveHomeViewController::closeAllEvents() { expandArray_.clear(); }

void YRKLTGameLiveHomeViewController::titleViewClick() {
  const double W = ui::Screen::main().bounds().width();
  auto menu = TitlePopMenuView::create({(W - 160) / 2, 64, 160, 126}, titles_);
  menu->setBackgroundColor(gfx::Color::clear());
  menu->setTag(kTitleMenuTag);
  // Menu positions 0, 1 and 2 stand for types 121, 111 and 101; titleMenuClick uses the reverse
  // mapping, so the two have to stay in step.
  menu->setDefaultSelectIndex(gameLiveType_ == 111 ? 1 : gameLiveType_ == 101 ? 2 : 0);
  menu->setDelegate(sharedAs<YRKLTGameLiveHomeViewController>());
  addTitlePopMenuToTouchView(menu);
}

void YRKLTGameLiveHomeViewController::titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) {
  menu.removeFromSuperview();
  if (index < 0 || index > 2) return;
  // Index 0 gives 121, 1 gives 111 and 2 gives 101.
  const int32_t type = 121 - 10 * index;
  if (type == gameLiveType_) return;
  setTitle(title);
  if (titleView_) titleView_->setTitleText(title, "");
  switchToGameType(type);
}

void YRKLTGameLiveHomeViewController::onFilter() {
  auto l = list();
  if (!l) return;
  YRKCommonRequestModule::sharedInstance().addOperationItem(4310);
  auto page = CMViewController::create<YRKLTGameLiveFilterViewController>();
  // The filter page receives the pointer to the current tab's list, not a separately built one.
  page->setGameModel(l);
  auto nav = std::make_shared<ui::NavigationController>(page);
  presentViewController(nav, true);
}

void YRKLTGameLiveHomeViewController::doRefresh() {
  UIViewController_HUD::showHudWithAnimation(*this, true);
  if (controller_) controller_->doRefresh();
  std::weak_ptr<YRKLTGameLiveHomeViewController> weak = sharedAs<YRKLTGameLiveHomeViewController>();
  // Stops the spinner after 19 seconds when no accepted notification has done so. A notification
  // that does arrive cancels this call along with the timeout.
  fnd::RunLoop::main().performAfterDelay(this, "endRefresh", 19, [weak] {
    if (auto self = weak.lock(); self && self->refresh_) self->refresh_->endRefreshing();
  });
}

// ---------------------------------------------------------------- notifications

void YRKLTGameLiveHomeViewController::refreshNotify(const fnd::Notification& n) {
  const fnd::Value& info = n.userInfo;
  // Controllers of other lotteries stay cached, so a notification for a type that is not on screen
  // is ignored.
  if (!controller_ || info[kGameLiveNotifyType].intValue() != controller_->gameLiveType()) return;
  const int64_t id = info[kGameLiveNotifyId].intValue();
  const int32_t tab = controller_->gameLiveStatus();
  if (id == 4) {
    if (gameIssueView_) gameIssueView_->setGameItemArray(dayItems());
    return;
  }
  if (id == 3) {
    // Bit 0 asks for the banner and bit 1 says that the list itself changed. On tab 1 a mask of 3
    // shows the banner and reloads the table, while a mask of 1 shows the banner and refreshes the
    // rows in place. Tab 0 refreshes in place whatever bit 1 says, and tabs 2 and 4 take no more
    // than the banner.
    const int64_t mask = info[kGameLiveNotifyCustom].intValue();
    if (mask & 1) showNewestBar();
    if (tab == 0) {
      refreshShownRows();
    } else if (tab == 1 || tab == 3) {
      if (mask & 2) {
        // With bit 1 set the open indices may point at other matches, so they are dropped before
        // the reload.
        closeAllEvents();
        tableView_->reloadData();
      } else {
        refreshShownRows();
      }
    }
    return;
  }
  // Matches the answer to the tab on screen: id 2 belongs to tab 2, id 1 to tab 4 and id 0 to tabs
  // 0, 1 and 3. A late id 0 arriving on tab 2, for example, is ignored and leaves that tab's HUD
  // and timeout running.
  const bool accepted = (tab == 2 && id == 2) || (tab == 4 && id == 1) || ((tab == 0 || tab == 1 || tab == 3) && id == 0);
  if (!accepted) return;
  if (id == 2 && info[kGameLiveNotifyCustom].isString())
    if (auto b = dayButton()) b->setTitle(info[kGameLiveNotifyCustom].stringValue());
  // Without a key this cancels both the timeout and the pending endRefresh, whose work is done
  // directly below.
  fnd::RunLoop::main().cancelPerforms(this);
  reloadToTop();
  UIViewController_HUD::hideHudDefault(*this);
  if (refresh_) refresh_->endRefreshing();
}

void YRKLTGameLiveHomeViewController::refreshShownRows() {
  // The rows keep their places when only the matches' contents changed: the rows on screen take
  // their matches again (a label whose text stays the same draws nothing), and the table is
  // neither reloaded nor laid out. A list of another length is reloaded whole.
  auto l = list();
  // Compares the count the table last laid out with the one it would get now. If they differ, the
  // visible index paths no longer fit the list, and a full reload is the way out.
  if (!tableView_ || !l || tableView_->numberOfRowsInSection(0) != numberOfRowsInSection(*tableView_, 0)) {
    if (tableView_) tableView_->reloadData();
    return;
  }
  for (const ui::IndexPath& ip : tableView_->indexPathsForVisibleRows()) {
    auto cell = tableView_->cellForRowAtIndexPath(ip);
    const int64_t m = YRKLTGameLiveRows::modelOfTableRow(expandArray_, ip.row);
    if (m < 0 || m >= static_cast<int64_t>(l->selectedModels().size())) continue;
    const auto& row = l->selectedModels()[static_cast<size_t>(m)];
    if (YRKLTGameLiveRows::isEventRow(expandArray_, ip.row)) {
      auto events = std::dynamic_pointer_cast<YRKLTGameLiveHomeEventCell>(cell);
      // A row without an event list counts as zero events, as in heightForRowAtIndexPath; the
      // height comparison depends on both using the same count.
      const size_t n = row->events ? row->events->count() : 0;
      // An event row that grew or shrank changes the table's heights.
      if (!events || cell->frame().height() != YRKLTGameLiveHomeEventCell::rowHeight(n)) {
        tableView_->reloadData();
        return;
      }
      events->setEventList(row->events);
    } else if (auto match = std::dynamic_pointer_cast<YRKLTGameLiveHomeCell>(cell)) {
      match->setMatchEntity(row->entity);
    }
  }
}

// ---------------------------------------------------------------- timer and banner

bool YRKLTGameLiveHomeViewController::eventPulse() {
  if (controller_) controller_->doNewestTimer();
  return true;
}

// Each pulse retires the news item on show, and closeNews brings up the next one or hides the
// banner.
bool YRKLTGameLiveHomeViewController::newestPulse() {
  closeNews();
  return true;
}

// Starts the banner if it is idle. While it is visible, new items just wait in the queue and
// newestPulse works through them. The front of eventQueue() is the item on show and stays queued
// until closeNews removes it.
void YRKLTGameLiveHomeViewController::showNewestBar() {
  if (!banner_) {
    banner_ = YRKLTGameLiveHomeNewsView::create({0, kBarHeight, view()->bounds().width(), 33});
    banner_->setDelegate(sharedAs<YRKLTGameLiveHomeViewController>());
    banner_->setHidden(true);
    view()->addSubview(banner_);
  }
  if (!controller_ || controller_->eventQueue().empty() || !banner_->isHidden()) return;
  if (timer_) timer_->startNewestTimer();
  setNewestBarTitle(controller_->eventQueue().front());
  banner_->setHidden(false);
  view()->bringSubviewToFront(banner_.get());
}

// Fills the banner from a football match and vibrates. A null row or another kind of entity leaves
// the banner's text as it was.
void YRKLTGameLiveHomeViewController::setNewestBarTitle(const YRKLTGameLiveRowPtr& row) {
  auto m = row ? std::dynamic_pointer_cast<YRKLTGameLiveFootballEntity>(row->entity) : nullptr;
  if (!m) return;
  banner_->setMessageWithTime(YRKLTGameLiveTexts::bannerMinute(*m), m->homeTeamName, m->awayTeamName, m->homeScore,
                              m->awayScore, m->homeScoreChange(), m->awayScoreChange());
  // Must follow setMessageWithTime, which is given the score changes that this call resets.
  m->resetScore();
  media::SystemSound::shared().playSystemSound(media::kSystemSoundVibrate);
}

// Removes the item on show and moves on. With A and B queued, the first call drops A and shows B;
// the second drops B, stops the timer and hides the banner. A hidden banner returns early, so no
// unseen item is lost.
void YRKLTGameLiveHomeViewController::closeNews() {
  if (!banner_ || banner_->isHidden() || !controller_) return;
  auto& queue = controller_->eventQueue();
  if (!queue.empty()) queue.erase(queue.begin());
  if (queue.empty()) {
    if (timer_) timer_->stopNewestTimer();
    banner_->setHidden(true);
    return;
  }
  if (timer_) timer_->startNewestTimer();
  setNewestBarTitle(queue.front());
}

void YRKLTGameLiveHomeViewController::openNews() {
  if (!controller_ || controller_->eventQueue().empty()) return;
  // Copied as a shared pointer, not a reference, because closeNews erases the front of the queue
  // while the row is still needed.
  const YRKLTGameLiveRowPtr row = controller_->eventQueue().front();
  closeNews();
  const int64_t index = controller_->indexInModelAll(row);
  // The match is not in the full list; the banner has moved on already and the table stays as it
  // is.
  if (index < 0) return;
  // The index counts in the full list, so the page has to show tab 0 unfiltered before scrolling:
  // from another tab it switches over, and on tab 0 it resets the filter.
  if (controller_->gameLiveStatus() != 0) {
    segment_->setSelectedSegmentIndex(0, true);
    switchToGameStatus(0);
  } else if (auto all = controller_->allList()) {
    all->resetFilter();
  }
  // With no event rows open, table row and model index are equal, so index can be used directly as
  // the scroll target.
  closeAllEvents();
  tableView_->reloadData();
  tableView_->scrollToRowAtIndexPath({0, index}, ui::TableViewScrollPosition::Top, true);
}

// ---------------------------------------------------------------- table

int64_t YRKLTGameLiveHomeViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  auto l = list();
  // One row per selected match plus one event row per entry in expandArray_.
  return l ? static_cast<int64_t>(l->selectedModels().size() + expandArray_.size()) : 0;
}

ui::TableViewCellPtr YRKLTGameLiveHomeViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto l = list();
  const int64_t m = YRKLTGameLiveRows::modelOfTableRow(expandArray_, ip.row);
  // Stays null when the mapped index lies outside the list; the cell is then still returned, an
  // event cell with no events or a match cell whose entity is not set.
  const YRKLTGameLiveRowPtr row =
      l && m >= 0 && m < static_cast<int64_t>(l->selectedModels().size()) ? l->selectedModels()[static_cast<size_t>(m)] : nullptr;
  if (YRKLTGameLiveRows::isEventRow(expandArray_, ip.row)) {
    auto cell = std::dynamic_pointer_cast<YRKLTGameLiveHomeEventCell>(table.dequeueReusableCellWithIdentifier("GameLiveEventCell"));
    if (!cell) cell = std::make_shared<YRKLTGameLiveHomeEventCell>("GameLiveEventCell");
    cell->setFrame({0, 0, table.bounds().width(), YRKLTGameLiveHomeEventCell::rowHeight(row && row->events ? row->events->count() : 0)});
    cell->setEventList(row ? row->events : nullptr);
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<YRKLTGameLiveHomeCell>(table.dequeueReusableCellWithIdentifier("GameLiveMatchCell"));
  if (!cell) {
    if (controller_ && controller_->cell() == YRKLTGameLiveHomeController::Cell::Basketball)
      cell = std::make_shared<YRKLTGameLiveHomeCell>("GameLiveMatchCell");
    else
      cell = std::make_shared<YRKLTGameLiveHomeFootballCell>("GameLiveMatchCell");
  }
  cell->setFrame({0, 0, table.bounds().width(), YRKLTGameLiveHomeCell::kHeight});
  cell->setDelegate(sharedAs<YRKLTGameLiveHomeViewController>());
  // The cell hands this index back in gameLiveHomeCellExpand, so it must be the model index; a
  // table row number would shift as other matches open and close.
  cell->indexInModel = m;
  if (row) cell->setMatchEntity(row->entity);
  // Set on every pass because a reused cell may still show the state of the match it held before.
  cell->setExpand(std::find(expandArray_.begin(), expandArray_.end(), m) != expandArray_.end());
  return cell;
}

// Must agree with the frames set in cellForRowAtIndexPath and with the check in refreshShownRows,
// which reloads the table when an event cell's height differs from rowHeight of its current count.
std::optional<double> YRKLTGameLiveHomeViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (!YRKLTGameLiveRows::isEventRow(expandArray_, ip.row)) return YRKLTGameLiveHomeCell::kHeight;
  auto l = list();
  const int64_t m = YRKLTGameLiveRows::modelOfTableRow(expandArray_, ip.row);
  const auto row = l && m >= 0 && m < static_cast<int64_t>(l->selectedModels().size()) ? l->selectedModels()[static_cast<size_t>(m)] : nullptr;
  return YRKLTGameLiveHomeEventCell::rowHeight(row && row->events ? row->events->count() : 0);
}

void YRKLTGameLiveHomeViewController::gameLiveHomeCellExpand(YRKLTGameLiveHomeCell& cell, bool open) {
  const int64_t m = cell.indexInModel;
  if (m < 0) return;
  if (open) {
    // Inserting at the upper bound keeps expandArray_ ascending, as isEventRow and modelOfTableRow
    // require.
    expandArray_.insert(std::upper_bound(expandArray_.begin(), expandArray_.end(), m), m);
    YRKCommonRequestModule::sharedInstance().addOperationItem(4308);
  } else {
    expandArray_.erase(std::remove(expandArray_.begin(), expandArray_.end(), m), expandArray_.end());
  }
  tableView_->reloadData();
  // Computed after the array was changed. Opening model 3 while 1 is open gives {1, 3}, so the
  // match is at row 4 and the scroll goes to its event row 5; closing scrolls to the match row
  // itself.
  const int64_t at = YRKLTGameLiveRows::tableRowOfModel(expandArray_, m);
  tableView_->scrollToRowAtIndexPath({0, open ? at + 1 : at}, ui::TableViewScrollPosition::None, true);
}

// ---------------------------------------------------------------- finished days

void YRKLTGameLiveHomeViewController::showBarItems() {
  // The bar shows a page's items when the page comes on top; the day button comes and goes with
  // the tab while the page is there.
  if (auto nav = navigationController()) nav->showItemsOf(*this);
}

// Finds the day button whether it is the bar item's custom view or lies inside it. The result is
// null when the left item is absent, as on tabs other than 2, so callers test it before setting a
// title.
std::shared_ptr<ui::Button> YRKLTGameLiveHomeViewController::dayButton() const {
  const auto item = const_cast<YRKLTGameLiveHomeViewController*>(this)->navigationItem().leftBarButtonItem();
  if (!item || !item->customView()) return nullptr;
  if (auto b = std::dynamic_pointer_cast<ui::Button>(item->customView()); b && b->tag() == kDayButtonTag) return b;
  return std::dynamic_pointer_cast<ui::Button>(item->customView()->viewWithTag(kDayButtonTag));
}

// Types 111 and 101 use the day list and 121 the calendar; both are opened and closed by the same
// button. The calendar is created once, hidden, and kept for later openings.
void YRKLTGameLiveHomeViewController::toggleDayPicker() {
  if (gameLiveType_ == 111 || gameLiveType_ == 101) return toggleDayList();
  if (gameLiveType_ != 121 || !isViewLoaded()) return;
  const double w = view()->bounds().width();
  if (!calendarView_) {
    // Sizes are given for a 320-point width and scaled: on a view 375 points wide, 290 becomes 375
    // / 320 * 290, about 340. The height is not scaled.
    calendarView_ = CalendarShowView::create({w / 320 * 5, 0, w / 320 * 290, 250});
    calendarView_->setHidden(true);
    calendarView_->setDelegate(std::static_pointer_cast<CalendarShowViewDelegate>(sharedAs<YRKLTGameLiveHomeViewController>()));
    view()->addSubview(calendarView_);
  }
  if (!calendarView_->isHidden()) {
    closeCalendar();
    return;
  }
  YRKCommonRequestModule::sharedInstance().addOperationItem(4311);
  cover_ = YRKLTUIUtil::coverViewWithFrame(view()->bounds());
  std::weak_ptr<YRKLTGameLiveHomeViewController> weak = sharedAs<YRKLTGameLiveHomeViewController>();
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->closeCalendar();
  });
  ui::addGestureRecognizer(*cover_, tap);
  view()->addSubview(cover_);
  // The cover was added after the calendar and would lie over it, taking its touches, so the
  // calendar is raised again.
  view()->bringSubviewToFront(calendarView_.get());
  calendarView_->setHidden(false);
  // The title menu and the filter button are switched off while the picker is open; closeCalendar
  // has to switch them on again.
  if (titleView_) titleView_->setUserInteractionEnabled(false);
  if (auto right = navigationItem().rightBarButtonItem(); right && right->customView()) right->customView()->setUserInteractionEnabled(false);
  // The first opening starts 86400 seconds, one day, before server time; later openings start from
  // the day last chosen.
  if (!selectedDate_) selectedDate_ = fnd::Date(YRKLTGameLiveUnit::sharedUnit().serverTime() - 86400);
  calendarView_->showCurrentDate(*selectedDate_);
}

// The cover goes first, even when the calendar is hidden or was not yet created. The early return
// after it keeps the title and filter button untouched if the calendar was not open.
void YRKLTGameLiveHomeViewController::closeCalendar() {
  if (cover_) {
    cover_->removeFromSuperview();
    cover_.reset();
  }
  if (!calendarView_ || calendarView_->isHidden()) return;
  calendarView_->setHidden(true);
  if (titleView_) titleView_->setUserInteractionEnabled(true);
  if (auto right = navigationItem().rightBarButtonItem(); right && right->customView()) right->customView()->setUserInteractionEnabled(true);
}

YRKLTGameNameSelectView::Items YRKLTGameLiveHomeViewController::dayItems() const {
  YRKLTGameNameSelectView::Items out;
  if (!controller_) return out;
  auto list = controller_->gameIssueList();
  for (const auto& issue : list->issueList) {
    if (!issue) continue;
    auto item = std::make_shared<YRKLTSportsAnnouncementGameItem>();
    item->gameId = std::to_string(issue->gameId);
    item->gameName = issue->gameName;
    out.push_back(item);
  }
  return out;
}

void YRKLTGameLiveHomeViewController::toggleDayList() {
  if (!controller_ || !isViewLoaded()) return;
  const double w = view()->bounds().width();
  if (!gameIssueView_) {
    gameIssueView_ = YRKLTGameNameSelectView::create({w / 320 * 5, 0, w / 320 * 91.5, 204});
    gameIssueView_->setHidden(true);
    // Its rows are clear: a white ground keeps the names readable over the dimmed list.
    gameIssueView_->table()->setBackgroundColor(gfx::Color(1, 1, 1));
    gameIssueView_->setDelegate(std::static_pointer_cast<YRKLTGameNameSelectViewDelegate>(sharedAs<YRKLTGameLiveHomeViewController>()));
    view()->addSubview(gameIssueView_);
  }
  // Items and current name are refreshed before the open-or-close decision, so the list shows the
  // controller's present days each time it opens. A later id 4 notification refills it while it is
  // open.
  gameIssueView_->setGameItemArray(dayItems());
  if (auto b = dayButton()) gameIssueView_->setCurrentName(b->currentTitle());
  if (!gameIssueView_->isHidden()) return closeDayList();
  YRKCommonRequestModule::sharedInstance().addOperationItem(4311);
  cover_ = YRKLTUIUtil::coverViewWithFrame(view()->bounds());
  std::weak_ptr<YRKLTGameLiveHomeViewController> weak = sharedAs<YRKLTGameLiveHomeViewController>();
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->closeDayList();
  });
  ui::addGestureRecognizer(*cover_, tap);
  view()->addSubview(cover_);
  view()->bringSubviewToFront(gameIssueView_.get());
  gameIssueView_->setHidden(false);
  if (titleView_) titleView_->setUserInteractionEnabled(false);
  if (auto right = navigationItem().rightBarButtonItem(); right && right->customView()) right->customView()->setUserInteractionEnabled(false);
}

void YRKLTGameLiveHomeViewController::closeDayList() {
  // Leaves before touching cover_ when the day list was not yet created, so a cover put up by the
  // calendar is left to closeCalendar.
  if (!gameIssueView_) return;
  if (cover_) {
    cover_->removeFromSuperview();
    cover_.reset();
  }
  gameIssueView_->setHidden(true);
  if (titleView_) titleView_->setUserInteractionEnabled(true);
  if (auto right = navigationItem().rightBarButtonItem(); right && right->customView()) right->customView()->setUserInteractionEnabled(true);
}

void YRKLTGameLiveHomeViewController::gameNameViewOnClick(const ui::IndexPath& path, const YRKLTGameNameSelectView::Items&) {
  if (!controller_) return;
  // The row's day from the controller's own list (the names the list shows are only for show).
  auto issue = controller_->gameIssueList()->issueEntityAtIndex(static_cast<size_t>(std::max<int64_t>(path.row, 0)));
  closeDayList();
  if (!issue || path.row < 0) return;
  UIViewController_HUD::showHudWithAnimation(*this, true);
  // The chosen day brings another set of matches, so indices opened for the earlier day are
  // dropped before the request.
  closeAllEvents();
  controller_->doEndGame(issue);
  if (auto b = dayButton()) b->setTitle(issue->gameName);
}

void YRKLTGameLiveHomeViewController::gameNameViewOnClickSpace(YRKLTGameNameSelectView&) { closeDayList(); }

void YRKLTGameLiveHomeViewController::selectDate(fnd::Date date) {
  if (!controller_) return;
  UIViewController_HUD::showHudWithAnimation(*this, true);
  // Remembered so that the calendar reopens on this day.
  selectedDate_ = date;
  closeAllEvents();
  closeCalendar();
  // The calendar gives a date, not an entry of the controller's day list, so the issue is built
  // from the date's seconds since 1970; its name also becomes the button's title.
  auto issue = YRKLTGameLiveGameIssueEntity::issueEntityWithDate(date.timeIntervalSince1970());
  controller_->doEndGame(issue);
  if (auto b = dayButton()) b->setTitle(issue->gameName);
}

// A match row and its event row lead to the same match: with model 1 open, table rows 1 and 2 both
// open match 1. Nothing happens for a row outside the list or when the page has no navigation
// controller.
void YRKLTGameLiveHomeViewController::openMatchAtTableRow(int64_t t) {
  auto l = list();
  const int64_t m = YRKLTGameLiveRows::modelOfTableRow(expandArray_, t);
  if (!l || m < 0 || m >= static_cast<int64_t>(l->selectedModels().size()) || !navigationController()) return;
  const auto& entity = l->selectedModels()[static_cast<size_t>(m)]->entity;
  YRKCommonRequestModule::sharedInstance().addOperationItem(4309);
  auto page = CMViewController::create<YRKLTCompetitionLiveVC>();
  page->setCompLiveTitleName(entity->competitionName);
  page->getGameLiveWithlotteryId(gameLiveType_, static_cast<int32_t>(YRKLTGameLiveHomeController::serviceOfType(gameLiveType_)),
                                 std::to_string(entity->matchId), 1);
  // The request follows one second later. The weak pointer lets a page closed within that second
  // go away, and the call is then skipped.
  std::weak_ptr<YRKLTCompetitionLiveVC> weak = page;
  fnd::DispatchQueue::mainQueue().after(1.0, [weak] { if (auto p = weak.lock()) p->requestMatchInfo(); });
  navigationController()->pushViewController(page, true);
}

}  // namespace yrk
