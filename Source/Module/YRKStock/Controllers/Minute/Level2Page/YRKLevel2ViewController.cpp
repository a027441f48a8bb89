/*
 * Runs the Level-2 page: a timer sends a group of market requests, and the reply fills the title,
 * price strip, ten-level book and queue grid. Each queue reply brings an id that goes back with
 * the next queue request, and the static data is requested only until it has arrived. The timer is
 * created suspended and started when the views are loaded; it is suspended while another page
 * covers this one and ended for good when the page leaves the navigation stack. All use of it is
 * on the condition that it still exists.
 */
#include "YRKLevel2ViewController.h"

#include <algorithm>
#include <utility>

#include "MRDPackageData2204.h"
#include "MRDPackageData2915.h"
#include "MRDPackageData2917.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "NSObject+CMDeallocating.h"
#include "UIKit/NavigationController.h"
#include "YRKCommonRequestModule.h"
#include "YRKDrawingItemModel+Creation.h"

namespace yrk {

using NSTimer_Util::util_nextFire;
using NSTimer_Util::util_suspend;

namespace YRKLevel2ViewController_detail {

namespace NavItems = YRKStockBaseViewController_CustomNavigationItem;

// Keyed by the first two letters of a code, in upper case. Some prefixes share a type, such as FE
// and IB (6) or NS and NY (18).
constexpr std::pair<const char*, int32_t> kMarketTypes[] = {
    {"SH", 1},  {"SZ", 2},  {"HK", 3},  {"IX", 4},  {"CK", 5},  {"FE", 6},  {"IB", 6},
    {"OF", 7},  {"BI", 8},  {"SF", 9},  {"SC", 10}, {"ZC", 11}, {"DC", 12}, {"SG", 13},
    {"SO", 14}, {"ZH", 15}, {"HH", 17}, {"NS", 18}, {"NY", 18},
};

template <class T>
std::shared_ptr<T> packet(const fnd::Value& cache, const char* key) {
  return cache[key].objectAs<T>();
}

// Bid one and ask one of the five-level book: the middle of its list (asks first).
std::pair<std::shared_ptr<YRKBasicDataBuySellItem>, std::shared_ptr<YRKBasicDataBuySellItem>> levelOnes(
    const MRDPackageData2204* book) {
  if (!book || !book->listData()) return {};
  const auto& list = *book->listData();
  // In a list of ten, items 0 to 4 are the asks from five to one and 5 to 9 the bids from one to
  // five, so ask one is item 4 and bid one item 5. With fewer than two items both stay null.
  const size_t asks = list.size() / 2;
  if (asks == 0) return {};
  return {asks < list.size() ? list[asks] : nullptr, list[asks - 1]};
}

}  // namespace YRKLevel2ViewController_detail

YRKLevel2ViewController::YRKLevel2ViewController(std::shared_ptr<MRDPackageData2939> staticData,
                                                 std::shared_ptr<MRDPackageData2940> dynamicData)
    : staticData_(std::move(staticData)), dynamicData_(std::move(dynamicData)) {}

YRKLevel2ViewController::~YRKLevel2ViewController() { endTimer(); }

void YRKLevel2ViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  dataCenter_ = std::make_shared<YRKMarketDataCenter>();
  dataCenter_->setDelegate(std::static_pointer_cast<YRKMarketDataCenterDelegate>(sharedAs<YRKLevel2ViewController>()));
  // The timer holds the page weakly: a page that is gone stops refreshing with it.
  std::weak_ptr<YRKLevel2ViewController> weak = sharedAs<YRKLevel2ViewController>();
  dataTimer_ = fnd::Timer::scheduledTimer(kRefreshInterval, true, [weak](fnd::Timer&) {
    if (auto page = weak.lock()) page->refreshMarketData();
  });
  // Nothing may be requested yet, as the code is set only after creation; restartRefresh starts
  // the timer once the views are loaded.
  util_suspend(*dataTimer_);
  popMenu_ = std::make_shared<CMPopTypeMenu>();
  popMenu_->setDelegate(std::static_pointer_cast<CMPopTyepMenuDelegate>(sharedAs<YRKLevel2ViewController>()));
  popMenu_->setStockType(1);
  bindNavigationPage(this);
}

int32_t YRKLevel2ViewController::marketTypeForCode(const std::string& code) {
  if (code.size() < 2) return 0;
  for (const auto& [prefix, type] : YRKLevel2ViewController_detail::kMarketTypes)
    if (code.compare(0, 2, prefix) == 0) return type;
  return 0;
}

void YRKLevel2ViewController::updateTitle() {
  // Drops the two-letter market prefix: "SH600519" shows as 600519. A code with nothing after the
  // prefix shows as "--".
  if (auto title = titleView())
    title->setTitleText(name_.empty() ? "--" : name_, code_.size() < 3 ? "--" : code_.substr(2));
}

void YRKLevel2ViewController::loadUIData() {
  namespace d = YRKLevel2ViewController_detail;
  YRKStockBaseViewController::loadUIData();
  popMenu_->setMarketType(marketTypeForCode(code_));
  popMenu_->setStockType(stockType_);

  auto title = std::make_shared<NewTitleView>(gfx::Rect{}, std::weak_ptr<ui::ViewController>(sharedAs<ui::ViewController>()));
  navigationItem().setTitleView(title);
  titleView_ = title;
  updateTitle();

  const double W = view()->bounds().width(), H = view()->bounds().height();
  auto info = std::make_shared<CMStockPriceInfoView>(gfx::Rect{0, 0, W, kPriceStripHeight}, false);
  info->setData(YRKDrawingStockPriceInfoModelCreation::modelWithStaticDataDynamicData(staticData_.get(), dynamicData_.get()));
  view()->addSubview(info);
  infoView_ = info;

  // What remains below the price strip: on a 667 high screen 667 - 20 - 44 - 45 = 558.
  const double C = H - kStatusBarHeight - kNavigationBarHeight - kPriceStripHeight;
  const double queueWidth = kQueueWidthShare * W;
  auto level2 = std::make_shared<CMLeve2View>(gfx::Rect{0, kPriceStripHeight, queueWidth, C});
  view()->addSubview(level2);
  level2View_ = level2;
  auto pan = CMMinuteRightPanView::create<CMLevel2MinuteRightPanView>({queueWidth, kPriceStripHeight, W - queueWidth, C});
  view()->addSubview(pan);
  panView_ = pan;

  restartRefresh();
  d::NavItems::setBackBtn(*this);
  d::NavItems::setSearchBtnItem(*this);
  d::NavItems::setMenuBtnItem(*this);
}

void YRKLevel2ViewController::viewWillAppear(bool animated) {
  // loadUIData has already sent the first group, so the first appearance sends none; shownOnce_
  // tells it from a return.
  YRKStockBaseViewController::viewWillAppear(animated);
  // Back from a page that covered this one: refresh at once and go on.
  if (shownOnce_) restartRefresh();
  shownOnce_ = true;
}

// Being covered and being left both end here, and only the navigation stack tells them apart. A
// page without a navigation controller counts as left. After the back button the timer is already
// gone and there is nothing to do.
void YRKLevel2ViewController::viewDidDisappear(bool animated) {
  YRKStockBaseViewController::viewDidDisappear(animated);
  if (!dataTimer_) return;
  const auto nav = navigationController();
  const ui::ViewController* self = this;
  const bool stillStacked = nav && std::any_of(nav->viewControllers().begin(), nav->viewControllers().end(),
                                               [self](const ui::ViewControllerPtr& vc) { return vc.get() == self; });
  if (stillStacked)
    util_suspend(*dataTimer_);  // covered by another page
  else
    endTimer();  // left, whichever way
}

// Can be called repeatedly. Once the timer is gone, restartRefresh does nothing, so the page sends
// no more groups.
void YRKLevel2ViewController::endTimer() {
  if (dataTimer_) dataTimer_->invalidate();
  dataTimer_.reset();
}

void YRKLevel2ViewController::receiveLowMemoryWarning() {
  YRKStockBaseViewController::receiveLowMemoryWarning();
  // Replies may still come after this; the views are checked for null wherever they are filled,
  // and the data itself is kept.
  titleView_.reset();
  infoView_.reset();
  level2View_.reset();
  panView_.reset();
}

// The requests are gathered first and go out together with sendAllRequestWithKey.
void YRKLevel2ViewController::refreshMarketData() {
  if (!staticData_) dataCenter_->request2939WithCode(code_);
  dataCenter_->request2940WithCode(code_);
  dataCenter_->request2204WithCode(code_);
  dataCenter_->request2915WithCode(code_);
  dataCenter_->request2917WithCode(code_, queueId_);
  dataCenter_->sendAllRequestWithKey("");
}

// The order matters: static data is stored first because the price strip, book and queues are all
// built with it, and the dynamic data before the book that uses it. A packet missing from the
// reply leaves the stored static or dynamic data as it was.
void YRKLevel2ViewController::didReceiveData(const fnd::Value& cache, const std::string&) {
  namespace d = YRKLevel2ViewController_detail;
  if (cache.count() == 0) return;
  if (auto stat = d::packet<MRDPackageData2939>(cache, "2939")) {
    staticData_ = stat;
    name_ = stat->name();
    code_ = stat->code();
    updateTitle();
  }
  if (auto dyn = d::packet<MRDPackageData2940>(cache, "2940")) {
    dynamicData_ = dyn;
    if (auto info = infoView())
      info->setData(YRKDrawingStockPriceInfoModelCreation::modelWithStaticDataDynamicData(staticData_.get(), dyn.get()));
  }
  const auto fiveLevels = d::packet<MRDPackageData2204>(cache, "2204");
  const auto level2Book = d::packet<MRDPackageData2915>(cache, "2915");
  if (auto pan = panView())
    pan->setDataPan(YRKDrawingPanModelCreation::modelWithDataStaticDataDynamicData(
        YRKDrawingPanModelCreation::orderBookLevels(fiveLevels.get(), level2Book.get()), staticData_.get(),
        dynamicData_.get()));
  if (auto queue = d::packet<MRDPackageData2917>(cache, "2917")) {
    // Kept even if the grid is gone, so the next request still carries the latest id.
    queueId_ = queue->wtqueryid();
    const auto [bidOne, askOne] = d::levelOnes(fiveLevels.get());
    if (auto grid = level2View())
      grid->setContentData(YRKLevel2QueueCreation::modelWithDataBuyInfoSellInfoStaticData(queue.get(), bidOne.get(),
                                                                                         askOne.get(), staticData_.get()));
  }
}

void YRKLevel2ViewController::refreshCurrentData() { restartRefresh(); }

void YRKLevel2ViewController::restartRefresh() {
  if (!dataTimer_) return;
  // A refresh now and the next one a whole period later (a timer dated in the past would keep
  // its old grid and come back sooner).
  refreshMarketData();
  util_nextFire(*dataTimer_);
}

// Taking "Level2" stops the menu from acting on an entry for the page already shown; other
// entries, "刷新" included, are left to the menu.
bool YRKLevel2ViewController::popMenuItemClick(int64_t, const std::string& title) { return title == "Level2"; }

void YRKLevel2ViewController::handleNaviBack(const Sender& sender) {
  // Ended before the page is popped, so no refresh can start while it is leaving.
  endTimer();
  CustomNavigationItemHandlers::handleNaviBack(sender);
}

void YRKLevel2ViewController::handleSearchBtnPressed(const Sender& sender) {
  popMenu_->isExist();
  YRKCommonRequestModule::sharedYRKCommonRequestModule().addOperationItemCode(kSearchOperation, code_);
  CustomNavigationItemHandlers::handleSearchBtnPressed(sender);
}

void YRKLevel2ViewController::handleMenuBtnPressed(const Sender&) {
  // isExist also closes a shown menu, so a second press ends here and is not recorded as an
  // operation.
  if (popMenu_->isExist()) return;
  YRKCommonRequestModule::sharedYRKCommonRequestModule().addOperationItemCode(kMenuOperation, code_);
  // Worked out again at each opening, since a static data reply may have replaced the code after
  // the views were loaded.
  popMenu_->setMarketType(marketTypeForCode(code_));
  popMenu_->setStockType(stockType_);
  popMenu_->showPopMenu();
}

}  // namespace yrk
