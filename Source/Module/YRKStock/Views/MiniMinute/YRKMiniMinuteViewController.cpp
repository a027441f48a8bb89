/*
 * Runs a small minute chart with a price column beside it for one stock code at a time. The host
 * picks the code with resetWithCode, which starts a repeating timer; each tick requests data, and
 * didReceiveData turns the replies into models for the chart and the column. Static data, dynamic
 * data and the minute points are held between replies because each new model is built from all
 * three. A tap opens the trend page for the same code.
 */
#include "YRKMiniMinuteViewController.h"

#include "CMMinuteRightTips.h"
#include "CMMinuteView.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2942.h"
#include "NSObject+CMDeallocating.h"
#include "UIKit/View.h"
#include "YRKAppContext.h"
#include "YRKDrawingItemModel+Creation.h"
#include "YRKDrawingModels.h"
#include "YRKProjectContext.h"
#include "YRKStockListItem.h"
#include "YRKStockPageEntry.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

YRKMiniMinuteViewController::YRKMiniMinuteViewController() = default;

// The timer's block holds the page only weakly, so the page can die while the timer is still
// scheduled; invalidating it stops the ticks.
YRKMiniMinuteViewController::~YRKMiniMinuteViewController() {
  if (dataTimer_) dataTimer_->invalidate();
}

void YRKMiniMinuteViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  dataCenter_ = std::make_shared<YRKMarketDataCenter>();
  dataCenter_->setDelegate(sharedAs<YRKMarketDataCenterDelegate>());
  std::weak_ptr<YRKMiniMinuteViewController> weak = sharedAs<YRKMiniMinuteViewController>();
  const auto interval = double(YRKAppContext::sharedInstance().refreshRateForMinutes());
  dataTimer_ = fnd::Timer::scheduledTimer(interval, true, [weak](fnd::Timer&) {
    if (auto page = weak.lock()) page->refreshMarketData();
  });
  // The timer is scheduled as soon as it is made, so it is suspended at once and stays so until
  // resumeLoadData.
  NSTimer_Util::util_suspend(*dataTimer_);
  context_ = std::make_shared<YRKDataProviderContext>();
  context_->setItemWidth(1);
  context_->setStartLocation(1);
}

void YRKMiniMinuteViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  const auto& page = view();
  page->setFrame(region_);
  applyBackground();
  const double w = region_.width(), h = region_.height();

  minView_ = CMMarketView::create<CMMinMinuteView>(gfx::Rect{0, 0, w - kRightWidth, h});
  minView_->setContext(context_);
  minView_->setMarketDelegate(sharedAs<CMMarketViewDelegate>());
  minView_->resize();
  page->addSubview(minView_);

  rightView_ = std::make_shared<CMMinRightView>(gfx::Rect{w - kRightWidth, 0, kRightWidth, h});
  page->addSubview(rightView_);

  // Added last, so it lies over both the chart and the column and takes their taps from kTapTop
  // down.
  tapButton_ = std::make_shared<ui::Button>(gfx::Rect{0, kTapTop, w, h - kTapTop});
  std::weak_ptr<YRKMiniMinuteViewController> weak = sharedAs<YRKMiniMinuteViewController>();
  tapButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->tapAction();
      },
      ui::ControlEvents::TouchUpInside);
  page->addSubview(tapButton_);
}

void YRKMiniMinuteViewController::applyBackground() {
  // A theme change can come before the view is loaded, and calling view() here would load it just
  // to colour it.
  if (!isViewLoaded()) return;
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  view()->setBackgroundColor(theme ? theme->colorWithID(kColorIDBackground).value_or(gfx::Color::clear())
                                   : gfx::Color::clear());
}

void YRKMiniMinuteViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcMsgThemeChange(notification);
  applyBackground();
  if (minView_) minView_->updateColors();
  if (rightView_) rightView_->redraw();
}

void YRKMiniMinuteViewController::didReceiveMemoryWarning() {
  YRKStockBaseViewController::didReceiveMemoryWarning();
  onMemoryWarnning();
}

void YRKMiniMinuteViewController::onMemoryWarnning() {
  // Makes the next refresh ask for the minute points from position 0, as the held ones are dropped
  // below. The static data and the code stay, so the running timer fills the chart again by
  // itself.
  needTotalRequest_ = true;
  datas_.clear();
  dynamicData_.reset();
  if (minView_) {
    minView_->setData(nullptr);
    minView_->redraw();
  }
  if (rightView_) rightView_->setContentData(std::shared_ptr<YRKDrawingStockDetailModel>());
}

// ---- host operations

void YRKMiniMinuteViewController::resetWithCode(const std::string& code, int32_t stockType, int32_t marketType) {
  // Ticks stop while the old stock's data is cleared and start again at the end, once the new code
  // is in place.
  if (dataTimer_) NSTimer_Util::util_suspend(*dataTimer_);
  // The view (chart and column) exists from here on.
  view();
  minView_->setData(nullptr);
  staticData_.reset();
  dynamicData_.reset();
  datas_.clear();
  // minuteEndPos_ still holds the old stock's position; this flag has refreshMarketData set it to
  // 0 before the first request.
  needTotalRequest_ = true;
  rightView_->setContentData(std::shared_ptr<YRKDrawingStockDetailModel>());
  minView_->resetWithStockTypeMarketType(stockType, marketType);
  code_ = code;
  minView_->redraw();
  resumeLoadData();
}

void YRKMiniMinuteViewController::resumeLoadData() {
  if (dataTimer_) NSTimer_Util::util_resume(*dataTimer_);
}

void YRKMiniMinuteViewController::endLoadData() {
  if (dataTimer_) NSTimer_Util::util_suspend(*dataTimer_);
}

void YRKMiniMinuteViewController::synchronNewPrice(double price, float lastclose) {
  // The column has no data until a 2940 reply has built it, so prices pushed earlier are dropped.
  // The chart is not touched.
  if (!rightView_ || !rightView_->data()) return;
  rightView_->data()->setLastClose(lastclose);
  rightView_->data()->setPrice(float(price));
  rightView_->redraw();
}

// ---- refresh and replies

void YRKMiniMinuteViewController::refreshMarketData() {
  if (code_.empty()) return;
  // Static data is asked for on each tick until it has arrived, then not again before the next
  // resetWithCode.
  if (!staticData_) dataCenter_->request2939WithCode(code_);
  dataCenter_->request2940WithCode(code_);
  // Normally only the points from the last position on are requested: after a reply with pos 120
  // the next request starts at 120, but at 0 while the flag is set.
  if (needTotalRequest_) minuteEndPos_ = 0;
  dataCenter_->request2942WithCode(code_, minuteEndPos_);
  dataCenter_->sendAllRequestWithKey("");
}

void YRKMiniMinuteViewController::didReceiveData(const fnd::Value& cache, const std::string&) {
  if (!cache.isDictionary() || cache.count() == 0) return;
  // Loads the view if needed, so that minView_ and rightView_ exist before they are used below.
  view();
  if (auto data2939 = cache["2939"].objectAs<MRDPackageData2939>()) {
    // A late reply for a code shown earlier ends the whole group here, its 2940 and 2942 parts
    // included.
    if (data2939->code() != code_) return;
    staticData_ = data2939;
    context_->setPrecision(YRKPriceScale::precision(data2939->decimal()));
  }
  // Handled after 2939 and before 2942, because the minute model below reads both staticData_ and
  // dynamicData_.
  if (auto data2940 = cache["2940"].objectAs<MRDPackageData2940>()) {
    needTotalRequest_ = false;
    dynamicData_ = data2940;
    rightView_->setContentData(
        YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(staticData_.get(), dynamicData_.get()));
    if (synchronNewPrice_)
      synchronNewPrice_(data2940->newprice(), staticData_ ? staticData_->closeprice() : 0, code_);
  }
  if (auto data2942 = cache["2942"].objectAs<MRDPackageData2942>()) {
    // A position that went backwards means the series began again: with 240 held and a reply at 3,
    // the old points are dropped, not extended.
    if (data2942->pos() < minuteEndPos_) datas_.clear();
    minuteEndPos_ = data2942->pos();
    const bool whole = data2942->reqTag() == 0;
    if (whole) minView_->setTotalDataCount(data2942->totalNum());
    // A whole reply starts from an empty list, a partial one from a copy of the held points. The
    // builder gets that copy, and datas_ changes only when the model's items are stored below.
    std::vector<YRKDrawingItemModelPtr> held = whole ? std::vector<YRKDrawingItemModelPtr>{} : datas_;
    auto model = YRKDrawingMinuteModelCreation::modelWithDataStaticDataDynamicDataOldDatas(
        data2942.get(), staticData_.get(), dynamicData_.get(), &held);
    // High and low come as unscaled numbers: with a scale of 0.01, a high of 1234 gives 12.34.
    // Without dynamic data both limits are 0.
    const float scale = YRKPriceScale::scale(staticData_ ? staticData_->decimal() : 0);
    model->setMax(dynamicData_ ? float(dynamicData_->highprice()) * scale : 0);
    model->setMin(dynamicData_ ? float(dynamicData_->lowprice()) * scale : 0);
    minView_->setData(model);
    datas_ = model->items();
  }
  minView_->redraw();
}

void YRKMiniMinuteViewController::tapAction() {
  auto container = YRKTrendManager::trendForMinuteFrom(kTrendSource);
  if (!container || code_.empty()) return;
  // A tap can come before the static data; the item then has an empty name and type 0, and the
  // code alone identifies the stock.
  auto item = std::make_shared<YRKStockListItem>();
  item->setName(staticData_ ? staticData_->name() : std::string());
  item->setCode(code_);
  item->setType(staticData_ ? staticData_->type() : 0);
  container->resetWithStockListCurrentCode({item}, code_);
}

// ---- the chart's questions

double YRKMiniMinuteViewController::widthForAxisText(CMMarketView&) { return 0; }

// For a width of 375 and a height of 200 this gives 255 by 135, from y 1 to 136. rectForTecDraw
// starts at 140 and is 60 high, so it ends at the bottom edge. Both use the same 0.7 split and
// must change together.
gfx::Rect YRKMiniMinuteViewController::rectForMainDraw(CMMarketView&) {
  const double h = isViewLoaded() ? view()->frame().height() : region_.height();
  return {1, 1, region_.width() - 120, 0.7 * h - 5};
}

gfx::Rect YRKMiniMinuteViewController::rectForTecDraw(CMMarketView&) {
  // The loaded view's height counts, as it may differ from region_ after a resize; before loading,
  // region_ stands in.
  const double h = isViewLoaded() ? view()->frame().height() : region_.height();
  return {1, 0.7 * h, region_.width() - 120, 0.3 * h};
}

// An empty rectangle leaves no room for this part of the chart.
gfx::Rect YRKMiniMinuteViewController::rectForLevel2Draw(CMMarketView&) { return {}; }

}  // namespace yrk
