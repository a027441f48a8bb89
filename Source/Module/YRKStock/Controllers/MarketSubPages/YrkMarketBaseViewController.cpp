/*
 * Runs full-screen market overview pages: each concrete page hosts one section list view and fills
 * it with ranked lists asked from the shared list data centre. Appearing, the timer, the refresh
 * button, a return to the foreground and a new server connection all lead to the virtual
 * processRefreshMarket(). An override calls the base first, which deals with the timer, then adds
 * its lists and sends them in one or two groups. Answers come back through blocks that hold the
 * page weakly and pass the records to the view, where the request tags tell the lists apart.
 * Subclasses must call the base initExtendedData() and loadUIData() before their own settings.
 */
#include "YrkMarketBaseViewController.h"

#include <algorithm>
#include <utility>

#include "DLMsgCenterModuleBase.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "NSObject+CMDeallocating.h"
#include "SectionOverviews.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext.h"
#include "YRKMarketListDataCenter.h"

namespace yrk {

namespace YrkMarketBaseViewController_detail {

// Registers a page under its static class name, with a factory going through
// CMViewController::create, so the page is owned by a shared_ptr from the start, as
// initExtendedData() requires.
template <class Page>
void registerPage(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(Page::staticClassName());
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<Page>()); };
  registry.add(std::move(info));
}

// Gives an empty list both when there is no view and when the view is of another type; the Hong
// Kong and US refreshes then return without requesting anything.
std::vector<std::string> threeIndexList(const std::shared_ptr<MarketSectionListView>& view) {
  auto lists = std::dynamic_pointer_cast<YrkMarketOverviewLists>(view);
  return lists ? lists->threeIndexList() : std::vector<std::string>{};
}

}  // namespace YrkMarketBaseViewController_detail

namespace SubD = YrkMarketBaseViewController_detail;
namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

// ---- base ----

YrkMarketBaseViewController::YrkMarketBaseViewController() : dataCenter_(&YRKMarketListDataCenter::sharedInstance()) {}

YrkMarketBaseViewController::~YrkMarketBaseViewController() {
  auto& centre = fnd::NotificationCenter::defaultCenter();
  centre.removeObserver(this);
  // The foreground observer was added by token and not under the page, so it needs a removal of
  // its own.
  if (becomeActiveToken_) centre.removeObserver(becomeActiveToken_);
  if (marketTimer_) marketTimer_->invalidate();
}

void YrkMarketBaseViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("行情");
  setShowNav(true);
  setShowTabBar(false);
  setShowIndexMarquee(false);
  // Only a default, read in viewWillAppear(); a subclass switches it off after calling this
  // method, since the call would otherwise set it back to true.
  needTimerRefresh_ = true;
  auto& centre = fnd::NotificationCenter::defaultCenter();
  // shared_from_this() needs an owning shared_ptr, so this registration cannot move into the
  // constructor.
  auto self = shared_from_this();
  centre.addObserver(self, fnd::UIApplicationWillResignActiveNotification, nullptr,
                     [this](const fnd::Notification&) { willResignActive(); });
  centre.addObserver(self, kDLDataManagementDidConnectToMarketServer, nullptr, [this](const fnd::Notification&) {
    // Posted on the connection's thread; the page is touched on the main one.
    std::weak_ptr<fnd::Object> weak = weak_from_this();
    // The page may be gone by the time the main queue runs the block, so the weak pointer is
    // checked before `this` is used.
    fnd::DispatchQueue::mainQueue().async([weak, this] {
      if (weak.lock()) didConnectServerSuccess();
    });
  });
}

void YrkMarketBaseViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  CNI::setBackBtn(*this);
  CNI::setSearchBtnItem(*this);
  CNI::setRefreshBtnItem(*this);
}

// Replaces the hosted view: the old one leaves the hierarchy before the new one is added, and null
// simply leaves the page without one. The flexible mask makes the view, created with the page's
// bounds at load time, follow later size changes.
void YrkMarketBaseViewController::setMarketView(std::shared_ptr<MarketSectionListView> view) {
  if (marketView_) marketView_->removeFromSuperview();
  marketView_ = std::move(view);
  if (!marketView_) return;
  marketView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  this->view()->addSubview(marketView_);
}

void YrkMarketBaseViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  if (needTimerRefresh_) {
    // The period is the user-wide list refresh rate in seconds, at least 1: a rate of 0 gives 1.0,
    // a rate of 5 gives 5.0.
    const double period = double(std::max<int64_t>(1, YRKAppContext::sharedInstance().refreshRateForStockList()));
    // An existing timer is kept while the rate is unchanged; a rate changed from 5 to 10 takes
    // effect at the next appearance, when the old timer is invalidated so that two never run side
    // by side.
    if (!marketTimer_ || marketTimer_->timeInterval() != period) {
      if (marketTimer_) marketTimer_->invalidate();
      // The repeating timer holds the page weakly, otherwise it would keep the page alive and the
      // destructor that invalidates it would not run.
      std::weak_ptr<fnd::Object> weak = weak_from_this();
      marketTimer_ = fnd::Timer::scheduledTimer(period, true, [weak, this](fnd::Timer&) {
        if (weak.lock()) processRefreshMarket();
      });
    }
  }
  processRefreshMarket();
}

void YrkMarketBaseViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  // Suspended and not invalidated, so the next appearance can reuse the same timer.
  if (marketTimer_) NSTimer_Util::util_suspend(*marketTimer_);
}

// The base part only deals with the timer and requests nothing. It does nothing on a page without
// a timer, such as the Hong Kong one.
void YrkMarketBaseViewController::processRefreshMarket() {
  if (marketTimer_) NSTimer_Util::util_nextFire(*marketTimer_);
}

void YrkMarketBaseViewController::handleRefreshBtnPressed(const Sender& sender) {
  bindNavigationPage(this);
  CustomNavigationItemHandlers::handleRefreshBtnPressed(sender);
  processRefreshMarket();
}

// Chooses how to leave. The root page of a presented navigation controller has nothing to pop to,
// so the whole controller is dismissed; a page presented without one dismisses itself; any other
// case, such as a page pushed second, goes to the common back handler.
void YrkMarketBaseViewController::handleNaviBack(const Sender& sender) {
  bindNavigationPage(this);
  auto nav = navigationController();
  const bool rootOfNavigation = nav && !nav->viewControllers().empty() && nav->viewControllers().front().get() == this;
  if (rootOfNavigation && nav->presentingViewController()) {
    nav->dismissViewController(true);
    return;
  }
  if (!nav && presentingViewController()) {
    dismissViewController(true);
    return;
  }
  CustomNavigationItemHandlers::handleNaviBack(sender);
}

void YrkMarketBaseViewController::willResignActive() {
  // A hidden page needs no refresh on return, and an existing token means the observer is already
  // waiting, so resigning twice does not register it twice.
  if (!isVisible() || becomeActiveToken_) return;
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  becomeActiveToken_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      fnd::UIApplicationDidBecomeActiveNotification, nullptr, [weak, this](const fnd::Notification&) {
        if (weak.lock()) didBecomeActive();
      });
}

// The observer serves once: it is removed and its token cleared, which lets the next
// willResignActive() register again. Visibility is checked anew because the page may have been
// covered in the meantime.
void YrkMarketBaseViewController::didBecomeActive() {
  fnd::NotificationCenter::defaultCenter().removeObserver(becomeActiveToken_);
  becomeActiveToken_.reset();
  if (isVisible()) processRefreshMarket();
}

void YrkMarketBaseViewController::didConnectServerSuccess() {
  if (isVisible()) processRefreshMarket();
}

// An answer that arrives after the page is gone is dropped, since the block owns no reference to
// it.
YrkMarketBaseViewController::RecordsBlock YrkMarketBaseViewController::updateBlock() {
  std::weak_ptr<YrkMarketBaseViewController> weak = sharedAs<YrkMarketBaseViewController>();
  return [weak](const fnd::Value& records) {
    if (auto page = weak.lock()) page->deliver(records);
  };
}

void YrkMarketBaseViewController::deliver(const fnd::Value& records) {
  // Counted even when no view is set, so the number tells how many groups were answered, not how
  // many were drawn.
  ++answeredGroups_;
  if (marketView_) marketView_->updateMarketData(records);
}

// For the last group of a refresh: it also ends the refresh button's animation, before the records
// are handed over.
YrkMarketBaseViewController::RecordsBlock YrkMarketBaseViewController::stopAndUpdateBlock() {
  std::weak_ptr<YrkMarketBaseViewController> weak = sharedAs<YrkMarketBaseViewController>();
  return [weak](const fnd::Value& records) {
    auto page = weak.lock();
    if (!page) return;
    CNI::endRefreshAnimation(*page);
    page->deliver(records);
  };
}

void YrkMarketBaseViewController::addList(uint16_t listType, int8_t sortField, int8_t sortType, int16_t count,
                                          int64_t tag, const std::vector<std::string>& codes) {
  // The list always starts at position 0, and the three null handlers leave the answer to the
  // block given to sendAllRequestWithCallBack().
  dataCenter_->request2955FieldTypeSortFieldSortTypeBeginPosReqCountCodeListFillTypeReqTagIsParserRspDataCompletionSuccessFailure(
      listType, 0, sortField, sortType, 0, count, codes, 0, tag, true, nullptr, nullptr, nullptr);
}

// Asks for the same list in both sort types, three entries each, and uses two tags:
// addRisePair(39, 1) takes tags 1 and 2. Callers must therefore advance the tag by 2 per pair.
void YrkMarketBaseViewController::addRisePair(uint16_t listType, int64_t tag) {
  addList(listType, 1, 0, 3, tag);
  addList(listType, 1, 1, 3, tag + 1);
}

// ---- Hong Kong ----

void YrkMarketHKViewController::initExtendedData() {
  YrkMarketBaseViewController::initExtendedData();
  setTitle("港股");
  // Must follow the base call, which sets it to true. No timer is created, so this page refreshes
  // on appearing, on the button, on return to the foreground and on connection.
  setNeedTimerRefresh(false);
}

void YrkMarketHKViewController::loadUIData() {
  YrkMarketBaseViewController::loadUIData();
  setMarketView(CMView::create<HKStockListView>(view()->bounds(), std::weak_ptr<fnd::Object>()));
}

void YrkMarketHKViewController::processRefreshMarket() {
  YrkMarketBaseViewController::processRefreshMarket();
  processRefreshHK();
}

// Sends two groups, the first holding the indexes (tag 0) and list 39 (tags 1 and 2). The second
// holds five pairs with tags 3 to 12: 34 takes 3 and 4, 31 takes 5 and 6, and so on to 33 with 11
// and 12. Reordering the loop changes which tag a list gets.
void YrkMarketHKViewController::processRefreshHK() {
  const auto codes = SubD::threeIndexList(marketView());
  if (codes.empty()) return;
  addList(107, 0, 0, int16_t(codes.size()), 0, codes);
  addRisePair(39, 1);
  dataCenter().sendAllRequestWithCallBack(updateBlock());
  int64_t tag = 3;
  for (uint16_t listType : {34, 31, 35, 32, 33}) {
    addRisePair(listType, tag);
    tag += 2;
  }
  dataCenter().sendAllRequestWithCallBack(stopAndUpdateBlock());
}

// ---- US ----

void YrkMarketUSAViewController::initExtendedData() {
  YrkMarketBaseViewController::initExtendedData();
  setTitle("美股");
}

void YrkMarketUSAViewController::loadUIData() {
  YrkMarketBaseViewController::loadUIData();
  setMarketView(CMView::create<USAStockListView>(view()->bounds(), std::weak_ptr<fnd::Object>()));
}

void YrkMarketUSAViewController::processRefreshMarket() {
  YrkMarketBaseViewController::processRefreshMarket();
  processRefreshUSA();
}

// Same scheme as Hong Kong with other lists: tag 0 for the indexes, 1 and 2 for list 209, then 211
// with 3 and 4, 208 with 5 and 6, 210 with 7 and 8.
void YrkMarketUSAViewController::processRefreshUSA() {
  const auto codes = SubD::threeIndexList(marketView());
  if (codes.empty()) return;
  addList(107, 0, 0, int16_t(codes.size()), 0, codes);
  addRisePair(209, 1);
  dataCenter().sendAllRequestWithCallBack(updateBlock());
  int64_t tag = 3;
  for (uint16_t listType : {211, 208, 210}) {
    addRisePair(listType, tag);
    tag += 2;
  }
  dataCenter().sendAllRequestWithCallBack(stopAndUpdateBlock());
}

// ---- indexes ----

void YrkMarketIndexViewController::initExtendedData() {
  YrkMarketBaseViewController::initExtendedData();
  setTitle("股指");
}

void YrkMarketIndexViewController::loadUIData() {
  YrkMarketBaseViewController::loadUIData();
  setMarketView(CMView::create<StockIndexListView>(view()->bounds(), std::weak_ptr<fnd::Object>()));
}

void YrkMarketIndexViewController::processRefreshMarket() {
  YrkMarketBaseViewController::processRefreshMarket();
  processRefreshStockIndexs();
}

void YrkMarketIndexViewController::processRefreshStockIndexs() {
  auto index = std::dynamic_pointer_cast<StockIndexListView>(marketView());
  if (!index || index->indexSectionList().empty()) return;
  const auto& sections = index->indexSectionList();
  bool any = false;
  for (size_t i = 0; i < sections.size(); ++i) {
    if (sections[i].empty()) continue;
    // The tag is the section's position, kept even when empty sections are skipped: sections of 3,
    // 0 and 2 codes send tags 0 and 2.
    addList(107, 0, 0, int16_t(sections[i].size()), int64_t(i), sections[i]);
    any = true;
  }
  // With every section empty nothing was added, so nothing is sent. There is just one group here,
  // so its block is the one that ends the animation.
  if (any) dataCenter().sendAllRequestWithCallBack(stopAndUpdateBlock());
}

// ---- factory and registration ----

std::shared_ptr<YrkMarketBaseViewController> YrkMarketVCFactory::createMarketViewController(int64_t) {
  // The argument is ignored: the result is always the plain base page, which has no market view
  // until setMarketView() is called.
  return CMViewController::create<YrkMarketBaseViewController>();
}

// A new page class needs its own line here to be creatable by name through the registry.
void registerMarketSubPages(fnd::ClassRegistry& registry) {
  SubD::registerPage<YrkMarketBaseViewController>(registry);
  SubD::registerPage<YrkMarketHKViewController>(registry);
  SubD::registerPage<YrkMarketUSAViewController>(registry);
  SubD::registerPage<YrkMarketIndexViewController>(registry);
}

}  // namespace yrk
