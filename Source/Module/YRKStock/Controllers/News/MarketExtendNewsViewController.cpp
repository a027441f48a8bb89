/*
 * Builds pages around a single news panel: the panel is created from a function id and an address
 * when the page loads its views, then asked for its content. Id, address and title come from the
 * constructor or from jump arguments, and must be in place before loadUIData(). The fund page
 * reuses this sequence and changes the frame, the bar items and the tab bar through overrides.
 */
#include "MarketExtendNewsViewController.h"

#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace MarketExtendNewsViewController_detail {
namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
}  // namespace MarketExtendNewsViewController_detail

namespace MENVD = MarketExtendNewsViewController_detail;

MarketExtendNewsViewController::MarketExtendNewsViewController(int64_t functionId, std::string requestUrl,
                                                               std::string title)
    : functionId_(functionId), requestUrl_(std::move(requestUrl)) {
  // An empty title is left unset, so that loadUIData() can put in the default.
  if (!title.empty()) setTitle(std::move(title));
}

std::shared_ptr<MarketExtendNewsViewController> MarketExtendNewsViewController::jumpVCWithFunctionId(
    int64_t functionId, const std::string& requestUrl, const std::string& title) {
  if (functionId <= 0 || requestUrl.empty()) return nullptr;
  auto page = CMViewController::create<MarketExtendNewsViewController>(functionId, requestUrl, title);
  // Without a current navigation controller the page is still returned, just not pushed.
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
  return page;
}

void MarketExtendNewsViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setShowNav(true);
}

// Each argument replaces its value only when it has the right type; an empty title keeps the one
// already set.
void MarketExtendNewsViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["functionId"].isNumber()) functionId_ = arguments["functionId"].intValue();
  if (arguments["url"].isString()) requestUrl_ = arguments["url"].str();
  if (arguments["title"].isString() && !arguments["title"].str().empty()) setTitle(arguments["title"].str());
}

gfx::Rect MarketExtendNewsViewController::panelFrame() const {
  const gfx::Rect screen = ui::Screen::main().bounds();
  return {0, 0, screen.width(), screen.height() - 64};
}

void MarketExtendNewsViewController::addNavigationItems() {
  MENVD::CNI::setBackBtn(*this);
  MENVD::CNI::setNullBtn(*this);
}

void MarketExtendNewsViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  if (customTitle().empty()) setTitle(kDefaultTitle);
  contentView_ = MarketExtendNewsView::create(panelFrame(), functionId_, requestUrl_);
  view()->addSubview(contentView_);
  addNavigationItems();
  contentView_->requestMarketExtendNews();
}

FundWebViewController::FundWebViewController()
    : MarketExtendNewsViewController(6, YRKConfiguredServer("ProductMobileWebsite") + kFundPath, "基金") {}

void FundWebViewController::initExtendedData() {
  MarketExtendNewsViewController::initExtendedData();
  setShowTabBar(true);
}

gfx::Rect FundWebViewController::panelFrame() const {
  const gfx::Rect screen = ui::Screen::main().bounds();
  // 49 less than the base panel: on a screen 667 high, 554 instead of 603.
  return {0, 0, screen.width(), screen.height() - 113};
}

void FundWebViewController::loadUIData() {
  MarketExtendNewsViewController::loadUIData();
  // The left items are cleared before the marquee goes in, because the marquee itself sits among
  // them and would be removed by a later clearing.
  MENVD::CNI::setLeftBarButtonItems(*this, {});
  addMarqueeView();
}

}  // namespace yrk
