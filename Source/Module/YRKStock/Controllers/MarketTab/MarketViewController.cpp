/*
 * Runs the market tab: a segment control in the title bar chooses one of several pages views, each
 * built from one entry of the menu configuration. Segment, menu entry and pages view share one
 * index, and curTab_ says which view is not hidden. loadUIData builds them in order (menu,
 * segments, pages, advertisement strips), and rebuildTabs later fits them to a changed menu,
 * reusing the views it can. Refreshes from the timer, the button, activation and reconnection meet
 * in processRefresh, which asks the current tab alone. Received data goes to the pages views of
 * all tabs.
 */
#include "MarketViewController.h"

#include "YRKPublicMsgManager.h"

#include <algorithm>
#include <map>

#include "DLMsgCenterModuleBase.h"
#include "Foundation/Dispatch.h"
#include "CMLogMessage.h"
#include "Foundation/NotificationCenter.h"
#include "NSObject+CMDeallocating.h"
#include "UIKit/Application.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKImageCache.h"
#include "YRKProjectContext.h"
#include "YrkCommonRedPointManage.h"
#include "YrkMarketConfigManage.h"

namespace yrk {

namespace MarketViewController_detail {

constexpr double kNavigationBarHeight = 44;
constexpr double kTitleBarHeight = 28;

// The key by which rebuildTabs matches old menu entries to new ones.
int64_t entryId(const fnd::Value& entry) { return entry.intFor("id"); }

// The status bar's thickness from the will-change notification: the smaller side of its new
// frame (an array x, y, w, h or a dictionary with "width" and "height"); the known one without.
double statusBarThickness(const fnd::Notification& notification, double known) {
  const fnd::Value frame = notification.userInfo[fnd::UIApplicationStatusBarFrameUserInfoKey];
  // Taking the smaller side works in either orientation: {0, 0, 390, 47} and {0, 0, 47, 390} both
  // give 47.
  if (frame.isArray() && frame.count() == 4) return std::min(frame[2].doubleValue(), frame[3].doubleValue());
  if (frame.isDictionary() && frame["width"].isNumber() && frame["height"].isNumber())
    return std::min(frame["width"].doubleValue(), frame["height"].doubleValue());
  return known;
}

// The pop menu or tip the base page puts on the application window.
void removeWindowMenu() {
  // viewWithTag also searches the view it is called on, hence the test that the match is not the
  // window itself.
  if (auto window = YRKProjectContext::sharedInstance().appWindow())
    if (auto menu = window->viewWithTag(YRKStockBaseViewController_CustomNavigationItem::kMoreMenuTag); menu && menu != window)
      menu->removeFromSuperview();
}

}  // namespace MarketViewController_detail

namespace TabD = MarketViewController_detail;

MarketViewController::MarketViewController() : dataCenter_(&YRKMarketListDataCenter::sharedInstance()) {}

// The activation observer is registered under its own token, not under `this`, so it has to be
// removed separately. The repeating timer would go on firing if it were not invalidated.
MarketViewController::~MarketViewController() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  if (becomeActiveToken_) fnd::NotificationCenter::defaultCenter().removeObserver(becomeActiveToken_);
  if (marketTimer_) marketTimer_->invalidate();
}

// Room for one to four segments, each a quarter of the screen width less 110. At 390 wide a
// segment gets 70: three make 210, while six are held to 280. A count of zero or less is sized as
// one.
gfx::Rect MarketViewController::getSegmentFrame(int64_t count) {
  const int64_t n = count <= 0 ? 1 : count;
  const float width = float(std::min<int64_t>(n, 4)) * ((float(ui::Screen::main().bounds().width()) - 110.0f) * 0.25f);
  return {0, 0, double(width), TabD::kTitleBarHeight};
}

// The screen less the navigation bar, the status bar and the bottom height: 844 high with 47 and
// 83 for the last two leaves 844 - 44 - 47 - 83 = 670.
gfx::Rect MarketViewController::pagesFrame() {
  const auto screen = ui::Screen::main().bounds();
  return {0, 0, screen.width(), screen.height() - TabD::kNavigationBarHeight - statusBarThickness_ - bottomHeight()};
}

void MarketViewController::vcStatusBarFrameChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcStatusBarFrameChange(notification);
  const double thickness = TabD::statusBarThickness(notification, statusBarThickness_);
  // A thickness below 1 is ignored, so the pages keep the last real value. A usable one is stored
  // even before the view is loaded, since pagesFrame reads it when the pages are made.
  if (thickness < 1) return;
  statusBarThickness_ = thickness;
  if (!isViewLoaded()) return;
  const auto screen = ui::Screen::main().bounds();
  // The longer side is taken as the height, so the result does not depend on which orientation the
  // screen reports at this moment.
  const double longer = std::max(screen.width(), screen.height());
  const gfx::Rect frame{0, 0, view()->frame().width(),
                        longer - TabD::kNavigationBarHeight - statusBarThickness_ - bottomHeight()};
  for (const auto& pages : pageViewsArray_) pages->resetViewFrames(frame);
}

void MarketViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  // -1 means that no jump is waiting; setSegmentIndex returns at once for it.
  jumpIndex_ = subJumpIndex_ = -1;
  curTab_ = 0;
  setShowNav(true);
  setShowTabBar(true);
  dataCenter_->setDelegate(sharedAs<YRKMarketListDataCenterDelegate>());
  auto& centre = fnd::NotificationCenter::defaultCenter();
  auto self = shared_from_this();
  centre.addObserver(self, fnd::UIApplicationWillResignActiveNotification, nullptr,
                     [this](const fnd::Notification&) { willResignActive(); });
  centre.addObserver(self, kDLDataManagementDidConnectToMarketServer, nullptr, [this](const fnd::Notification&) {
    // Posted on the connection's thread; the page is touched on the main one.
    std::weak_ptr<fnd::Object> weak = weak_from_this();
    // The controller may be gone by the time the block runs, so `this` is used only if the weak
    // reference still locks.
    fnd::DispatchQueue::mainQueue().async([weak, this] {
      if (weak.lock()) connectServerSuccess();
    });
  });
  centre.addObserver(self, YrkCommonRedPointManage::kUpdateNotification, nullptr, [this](const fnd::Notification&) {
    if (segmentView_) segmentView_->refreshRedPoints();
  });
  YrkMarketConfigManage::refreshGlobalMenuConfig();
  // Makes the first processRefreshOtherMarket ask for the product tree even if the shared data
  // centre already holds one.
  needRefreshOtherMenu_ = true;
}

// The order counts: the segments and the pages are both made from topMenuArray_, the strips need
// the pages of tab 0, and showCurrentTabPage needs the pages to hide or show.
void MarketViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  topMenuArray_ = YrkMarketConfigManage::loadGlobalMenuConfig(YrkMarketConfigManage::kMarketMenuKey);
  // Anything but an array becomes an empty one, which gives no segments and no pages.
  if (!topMenuArray_.isArray()) topMenuArray_ = fnd::Value::array();
  setSegmentViewBar();
  YRKStockBaseViewController_CustomNavigationItem::setSearchBtnItem(*this);
  buildMarketMenu();
  setUpAdvermentOnScrollView();
  showCurrentTabPage();
  YRKStockBaseViewController_CustomNavigationItem::setMsgEntryToLeft(*this);
}

void MarketViewController::setSegmentViewBar() {
  const auto items = YrkMarketConfigManage::generateSegmentsLayer(topMenuArray_, 1);
  segmentView_ = YRKSegmentControl::commonSegmentNavigationWithFrame(getSegmentFrame(int64_t(items.size())));
  segmentView_->setSegments(items);
  segmentView_->addTarget([this](ui::Control&, const ui::Event*) { segmentAction(); }, ui::ControlEvents::ValueChanged);
  navigationItem().setTitleView(segmentView_);
  segmentView_->layoutIfNeeded();
  // curTab_ can outlast the view (see receiveLowMemoryWarning), so it is limited to the segments
  // there are: 3 with two segments selects 1.
  if (!items.empty()) segmentView_->setSelectedSegmentIndex(std::min<int64_t>(curTab_, int64_t(items.size()) - 1), false, false);
}

// Used for the first build and for tabs that appear in a rebuild. The data centre, the index and
// the superview are set before the menu is built, so the pages made there can rely on them. The
// pages view gets only a weak reference to this controller, which owns it.
std::shared_ptr<YrkMarketPagesView> MarketViewController::makePagesView(int64_t index, const fnd::Value& entry) {
  auto pages = CMView::create<YrkMarketPagesView>(pagesFrame(), weak_from_this());
  pages->setDataCenter(*dataCenter_);
  pages->setTabIndex(index);
  view()->addSubview(pages);
  pages->buildMarketMenu(entry["subnames"]);
  return pages;
}

// Makes the pages views afresh, one for each menu entry at the entry's index, and takes earlier
// ones off the view first.
void MarketViewController::buildMarketMenu() {
  for (const auto& pages : pageViewsArray_) pages->removeFromSuperview();
  pageViewsArray_.clear();
  const auto& entries = topMenuArray_.items();
  for (size_t i = 0; i < entries.size(); ++i) pageViewsArray_.push_back(makePagesView(int64_t(i), entries[i]));
}

// Pages views of other tabs stay in the view, only hidden, so switching back builds nothing.
void MarketViewController::showCurrentTabPage() {
  for (size_t i = 0; i < pageViewsArray_.size(); ++i) pageViewsArray_[i]->setHidden(int64_t(i) != curTab_);
  setLeftGestureByPage();
  processRefresh();
}

// The side gesture is on while the first segment is selected, and also when there is no selection
// (index below 0), no segment control or no pages view.
void MarketViewController::setLeftGestureByPage() {
  auto pages = currentTabPage();
  sideGestureEnabled_ = !pages || !pages->segmentView() || pages->segmentView()->selectedSegmentIndex() <= 0;
}

void MarketViewController::segmentAction() {
  if (!segmentView_) return;
  curTab_ = segmentView_->selectedSegmentIndex();
  showCurrentTabPage();
  const auto entry = topMenuArray_[curTab_];
  // An entry that is no dictionary has no count id, so the tab change is not recorded.
  if (entry.isDictionary()) YRKCommonRequestModule::sharedInstance().addOperationItem(entry.intFor("countid"));
}

// Carries out a jump and then forgets it. For (1, 2) it selects tab 1 and passes segment 2 to that
// tab's pages view. A tab already selected is not selected again, but its inner segment is still
// set.
void MarketViewController::setSegmentIndex(int64_t tab, int64_t subIndex) {
  if (tab < 0) return;
  if (segmentView_) {
    if (segmentView_->selectedSegmentIndex() != tab) segmentView_->setSelectedSegmentIndex(tab, false, true);
    if (auto pages = pageByIndex(tab)) pages->setMarketSegmentIndex(subIndex);
  }
  jumpIndex_ = subJumpIndex_ = -1;
}

void MarketViewController::jumpToMenu(int64_t tab, int64_t subIndex) {
  // During a rebuild the tabs are half made: the jump waits for the rebuild's end.
  if (isVisible() && !rebuilding_) {
    setSegmentIndex(tab, subIndex);
    return;
  }
  // Kept for viewWillAppear, or for the end of rebulidMarketMenu if the page is visible then. A
  // later jump replaces one that still waits.
  jumpIndex_ = tab;
  subJumpIndex_ = subIndex;
}

// Null for a negative index or one past the last tab; callers test for it instead of checking
// ranges themselves.
std::shared_ptr<YrkMarketPagesView> MarketViewController::pageByIndex(int64_t tab) const {
  if (tab < 0 || size_t(tab) >= pageViewsArray_.size()) return nullptr;
  return pageViewsArray_[size_t(tab)];
}

std::shared_ptr<ui::ScrollView> MarketViewController::scrollViewByType(int64_t tab) const {
  auto pages = pageByIndex(tab);
  return pages ? pages->mScrollView() : nullptr;
}

void MarketViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  YRKPublicMsgManager::sharedInstance().showPublicMsgView();
  // The rebuild comes before the waiting jump, so the jump's indexes are applied to the new menu.
  // If the rebuild has applied it already, jumpIndex_ is -1 and the next call does nothing.
  if (YrkMarketConfigManage::hasNewMenuConfig(YrkMarketConfigManage::kMarketMenuKey)) rebulidMarketMenu();
  setSegmentIndex(jumpIndex_, subJumpIndex_);
  // A configured rate of 0 or less becomes one second.
  const double period = double(std::max<int64_t>(1, YRKAppContext::sharedInstance().refreshRateForStockList()));
  // The timer is kept while the rate is unchanged. Its interval cannot be altered, so a new rate,
  // say 10 instead of 5, needs a new timer, and the old one is invalidated or both would tick.
  if (marketTimer_ && marketTimer_->timeInterval() == period) {
    NSTimer_Util::util_nextFire(*marketTimer_);
  } else {
    if (marketTimer_) marketTimer_->invalidate();
    std::weak_ptr<fnd::Object> weak = weak_from_this();
    marketTimer_ = fnd::Timer::scheduledTimer(period, true, [weak, this](fnd::Timer&) {
      if (weak.lock()) timerRefresh();
    });
  }
  // Called directly, not through processRefresh, so this refresh does not depend on isVisible()
  // while the page is still appearing.
  refreshCurrentPages();
}

void MarketViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  YRKPublicMsgManager::sharedInstance().closePublicMessageView(navigationController().get());
  // Suspended: no tick while the tab is off screen; the next appearance restarts the countdown.
  if (marketTimer_) NSTimer_Util::util_suspend(*marketTimer_);
}

// Ticks are skipped while the current page's market type is kHongKongMarket. Such a page still
// refreshes on the button, on activation and on tab changes, which call processRefresh themselves.
void MarketViewController::timerRefresh() {
  auto pages = currentTabPage();
  if (pages && pages->currentMarketType() == kHongKongMarket) return;
  processRefresh();
}

// The countdown restarts first, so a refresh by hand is not followed at once by a tick.
void MarketViewController::processRefresh() {
  if (marketTimer_) NSTimer_Util::util_nextFire(*marketTimer_);
  if (isVisible()) refreshCurrentPages();
}

void MarketViewController::refreshCurrentPages() {
  if (auto pages = currentTabPage()) pages->processRefresh();
}

void MarketViewController::refreshData(const fnd::Value& info) {
  // Other keys are dropped here and never reach the pages.
  if (info.stringFor("key") != kReselectKey) return;
  if (auto pages = currentTabPage()) pages->refreshData(info);
}

void MarketViewController::handleRefreshBtnPressed(const Sender& sender) {
  bindNavigationPage(this);
  CustomNavigationItemHandlers::handleRefreshBtnPressed(sender);
  // The menu hangs on the application window, not in this page's view, so it has to be taken away
  // explicitly.
  TabD::removeWindowMenu();
  processRefresh();
}

void MarketViewController::handleSearchBtnPressed(const Sender& sender) {
  bindNavigationPage(this);
  CustomNavigationItemHandlers::handleSearchBtnPressed(sender);
  TabD::removeWindowMenu();
  YRKCommonRequestModule::sharedInstance().addOperationItem(kSearchOperation);
}

// Waits for the return to the foreground only if the page is on screen when the application
// resigns. The token doubles as the "already waiting" flag, so resigning twice without an
// activation between registers one observer.
void MarketViewController::willResignActive() {
  if (!isVisible() || becomeActiveToken_) return;
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  becomeActiveToken_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      fnd::UIApplicationDidBecomeActiveNotification, nullptr, [weak, this](const fnd::Notification&) {
        if (weak.lock()) didBecomeActive();
      });
}

// Serves one activation: the observer is removed and the token reset, which lets the next
// willResignActive register again.
void MarketViewController::didBecomeActive() {
  fnd::NotificationCenter::defaultCenter().removeObserver(becomeActiveToken_);
  becomeActiveToken_.reset();
  processRefresh();
}

// Runs on the main queue. The product tree is asked for after a delay whether or not the tab is
// visible; the current page is refreshed at once, but only on screen.
void MarketViewController::connectServerSuccess() {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  fnd::dispatchAfter(kProductTreeDelay, fnd::DispatchQueue::mainQueue(), [weak, this] {
    if (weak.lock()) processRefreshOtherMarket();
  });
  if (isVisible()) processRefresh();
}

void MarketViewController::processRefreshOtherMarket() {
  const auto& tree = dataCenter_->dicNewProductCategory();
  // Skips the request only when a filled tree is there and the flag is cleared. After a first
  // request that brought nothing, the flag is false but the tree is empty, so the next connection
  // asks again.
  if (tree.isDictionary() && !tree.entries().empty() && !needRefreshOtherMenu_) return;
  dataCenter_->request2981(1, true, nullptr, nullptr, nullptr);
  dataCenter_->sendAllRequestWithKey("OtherProuctCategory_7");
  needRefreshOtherMenu_ = false;
}

void MarketViewController::didReceiveData(const fnd::Value& records, const std::string& requestKey) {
  // Hidden tabs get the data as well; the request key is passed on unchanged for the pages to tell
  // answers apart.
  for (const auto& pages : pageViewsArray_) pages->didReceiveData(records, requestKey);
}

// Does nothing before the tabs are built or after the view was dropped, since loadUIData reads the
// current menu itself.
void MarketViewController::rebulidMarketMenu() {
  if (pageViewsArray_.empty() || !topMenuArray_.isArray() || topMenuArray_.items().empty()) return;
  // A jump that comes while the tabs are rebuilt waits and is applied once they stand.
  struct Rebuilding {
    // Being reset by the destructor, the flag is cleared on each way out of rebuildTabs, its early
    // return included. The enclosing block ends its life before the waiting jump is applied.
    explicit Rebuilding(bool& flag) : flag_(flag) { flag_ = true; }
    ~Rebuilding() { flag_ = false; }
    bool& flag_;
  };
  {
    Rebuilding rebuilding(rebuilding_);
    rebuildTabs();
  }
  if (isVisible()) setSegmentIndex(jumpIndex_, subJumpIndex_);
}

// Fits the tabs to the new menu and reuses pages views whose id and type are unchanged. With old
// ids 1, 2, 3 and new ids 3, 1, 4, the views of 3 and 1 move to indexes 0 and 1, one is made for
// 4, and that of 2 is removed.
void MarketViewController::rebuildTabs() {
  const fnd::Value old = topMenuArray_;
  topMenuArray_ = YrkMarketConfigManage::loadGlobalMenuConfig(YrkMarketConfigManage::kMarketMenuKey);
  if (!topMenuArray_.isArray() || topMenuArray_.items().empty()) {
    topMenuArray_ = fnd::Value::array();
    return;
  }
  std::map<int64_t, std::pair<fnd::Value, std::shared_ptr<YrkMarketPagesView>>> kept;
  // Stops at the shorter of the two lists, so an entry without a pages view is not read past the
  // end.
  for (size_t i = 0; i < old.items().size() && i < pageViewsArray_.size(); ++i) {
    kept[TabD::entryId(old[i])] = {old[i], pageViewsArray_[i]};
  }
  const auto items = YrkMarketConfigManage::generateSegmentsLayer(topMenuArray_, 1);
  // Read before setSegments replaces the segments, as that may change the selection.
  const int64_t selected = segmentView_ ? segmentView_->selectedSegmentIndex() : 0;
  if (segmentView_) {
    segmentView_->setFrame(getSegmentFrame(int64_t(items.size())));
    segmentView_->setSegments(items);
    segmentView_->layoutIfNeeded();
  }
  // `kept` still holds the old pages views, so clearing the list destroys none of them.
  pageViewsArray_.clear();
  const auto& entries = topMenuArray_.items();
  for (size_t i = 0; i < entries.size(); ++i) {
    auto found = kept.find(TabD::entryId(entries[i]));
    // An entry with the same id but another type gets a new pages view. The old one stays in
    // `kept` and is removed with the leftovers.
    if (found != kept.end() && found->second.first.intFor("type") == entries[i].intFor("type")) {
      auto pages = found->second.second;
      pages->setTabIndex(int64_t(i));
      pages->rebulidMarketMenu(entries[i]["subnames"]);
      pageViewsArray_.push_back(pages);
      // Erased once reused, so the loop below removes only views that no new entry took.
      kept.erase(found);
    } else {
      pageViewsArray_.push_back(makePagesView(int64_t(i), entries[i]));
    }
  }
  for (auto& [id, left] : kept) left.second->removeFromSuperview();
  // The selection is kept by position, not by id: index 2 stays 2 while there are at least three
  // segments, and falls back to 0 with two.
  curTab_ = selected >= 0 && selected < int64_t(items.size()) ? selected : 0;
  if (segmentView_) segmentView_->setSelectedSegmentIndex(curTab_, false, false);
  // After the list is final, because the strips are laid over the pages now at index 0.
  setUpAdvermentOnScrollView();
  showCurrentTabPage();
}

void MarketViewController::didReceiveMemoryWarning() {
  CMLOG(CMLogLevelDebug, "--------market got memory warning");
  for (size_t i = 0; i < pageViewsArray_.size(); ++i) {
    // The tab on show is spared; the hidden ones are told to give up what they can.
    if (int64_t(i) != curTab_) pageViewsArray_[i]->processMemoryWarning();
  }
  YRKImageCache::sharedInstance().cleanCachedImageType(2);
  YRKStockBaseViewController::didReceiveMemoryWarning();
}

void MarketViewController::receiveLowMemoryWarning() {
  YRKStockBaseViewController::receiveLowMemoryWarning();
  // The view goes: its pages views go with it and are built again with the view.
  adverViews_.clear();
  pageViewsArray_.clear();
  segmentView_.reset();
}

}  // namespace yrk
