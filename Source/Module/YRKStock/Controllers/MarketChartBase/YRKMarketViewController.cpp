/*
 * Runs the life cycle of a market page: it owns the data centre and a repeating refresh timer, and
 * holds the current security's data. initExtendedData creates both with the timer suspended,
 * controllerDidShow starts it and refreshes at once, and controllerDidHidden suspends it again.
 * initExtendedData must run before controllerReleaseResources, which uses the data centre without
 * a check.
 */
#include "YRKMarketViewController.h"

#include "Foundation/Clock.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "NSObject+CMDeallocating.h"
#include "UIKit/View.h"
#include "YRKDrawingModels.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

YRKMarketViewController::YRKMarketViewController() = default;

YRKMarketViewController::~YRKMarketViewController() {
  if (dataTimer_) dataTimer_->invalidate();
}

void YRKMarketViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  dataCenter_ = std::make_shared<YRKMarketDataCenter>();
  dataCenter_->setDelegate(sharedAs<YRKMarketDataCenterDelegate>());
  scheduleDataTimer();
  // Nothing should refresh before the page is on screen; controllerDidShow resumes the timer.
  NSTimer_Util::util_suspend(*dataTimer_);
}

void YRKMarketViewController::scheduleDataTimer() {
  // Stops the old timer first, so two never refresh the same page.
  if (dataTimer_) dataTimer_->invalidate();
  // A weak pointer keeps the timer from holding the page alive; a firing after the page is gone
  // does nothing.
  std::weak_ptr<YRKMarketViewController> weak = sharedAs<YRKMarketViewController>();
  dataTimer_ = fnd::Timer::scheduledTimer(refreshTimeInterval(), true, [weak](fnd::Timer&) {
    if (auto page = weak.lock()) page->refreshMarketData();
  });
}

void YRKMarketViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  view()->setAutoresizingMask(ui::AutoresizingMask::None);
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme())
    view()->setBackgroundColor(theme->colorWithID(kBackgroundColorID).value_or(gfx::Color::clear()));
}

void YRKMarketViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcMsgThemeChange(notification);
  // A view that is not loaded yet needs no update, as loadUIData reads the current theme itself.
  if (!isViewLoaded()) return;
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme())
    view()->setBackgroundColor(theme->colorWithID(kBackgroundColorID).value_or(gfx::Color::clear()));
}

void YRKMarketViewController::resetWithCode(const std::string& code, int32_t /*stockType*/, int32_t /*marketType*/) {
  // The old security's data goes before the new code is stored, so it cannot appear under that
  // code.
  cleanData();
  staticData_.reset();
  dynamicData_.reset();
  code_ = code;
}

void YRKMarketViewController::cleanData() {
  staticData_.reset();
  dynamicData_.reset();
  detailModel_.reset();
}

void YRKMarketViewController::updateView() {
  if (code_.empty()) return;
  resizeViewWithStockType(stockType_, marketType_);
  resetDatasWithStockType(stockType_, marketType_);
}

void YRKMarketViewController::endTimer() {
  if (dataTimer_) dataTimer_->invalidate();
  dataTimer_.reset();
}

void YRKMarketViewController::onMemoryWarnning() {
  // The code is kept, so the page still knows its security when it is shown again.
  cleanData();
  if (isViewLoaded()) {
    view()->removeFromSuperview();
    setView(nullptr);
  }
}

void YRKMarketViewController::controllerDidShow() {
  // Covers a timer dropped by endTimer, an invalidated one and a changed refresh interval, which a
  // running timer would not pick up.
  if (!dataTimer_ || !dataTimer_->isValid() || dataTimer_->timeInterval() != refreshTimeInterval()) scheduleDataTimer();
  if (trendConfig_ && trendConfig_->disableAutoRefresh()) {
    NSTimer_Util::util_suspend(*dataTimer_);
  } else {
    NSTimer_Util::util_nextFire(*dataTimer_);
  }
  // Runs even with automatic refresh off, so showing the page always asks for data once.
  refreshMarketData();
  if (auto observer = dataObserver()) observer->receiveStaticData(staticData_, *this);
}

void YRKMarketViewController::controllerDidHidden() {
  // Suspends rather than invalidates, so the same timer can resume at the next show.
  if (dataTimer_) NSTimer_Util::util_suspend(*dataTimer_);
}

void YRKMarketViewController::controllerReleaseResources() {
  dataCenter_->unRegisterPushData();
  dataCenter_->clearAllRequest();
}

void YRKMarketViewController::synchronMarqueePrice(int64_t rawPrice) {
  auto popover = popoverDelegate();
  auto marquee = popover ? popover->marqueeView() : nullptr;
  // The marquee may be showing another security, so it is asked about this code before it takes
  // the price.
  if (marquee && marquee->needSynchron(code_)) marquee->synchronPrice(rawPrice, code_);
}

}  // namespace yrk
