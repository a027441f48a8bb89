#include "YRKTrendViewController.h"

#include <cmath>
#include <cstdio>

#include "CMSegmentControl.h"
#include "CMLogMessage.h"
#include "MRDPackageData2939.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "UIKit/Label.h"
#include "YRKDrawingModels.h"
#include "PopUpsTheme.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKTrendViewController_detail {

using popups::themeColor;
inline gfx::Color theme(uint64_t id) { return themeColor(id); }

YRKTrendConfigProvider& configProvider() {
  static YRKTrendConfigProvider provider;
  return provider;
}

// "%.*f" of a price; "--" for none.
std::string priceText(float price, int32_t precision) {
  if (!(price > 0) || !std::isfinite(price)) return "--";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", std::max(0, std::min(precision, 6)), double(price));
  return buf;
}

// Change and change ratio; "--" while either price is missing (a close of 0 compares nothing).
std::string changeText(float price, float lastClose, int32_t precision) {
  if (!(price > 0) || !(lastClose > 0)) return "--  --";
  char buf[96];
  const double change = double(price) - double(lastClose);
  std::snprintf(buf, sizeof buf, "%+.*f  %+.2f%%", std::max(0, std::min(precision, 6)), change,
                change / double(lastClose) * 100);
  return buf;
}

// Rise, fall, flat (or no price) colour ids.
uint64_t compareColor(float price, float lastClose, uint64_t up, uint64_t down, uint64_t flat) {
  if (!(price > 0) || !(lastClose > 0) || price == lastClose) return flat;
  return price > lastClose ? up : down;
}

bool isMainIndex(const std::string& code) { return code == "SH000001" || code == "SZ399001"; }

}  // namespace YRKTrendViewController_detail

using namespace YRKTrendViewController_detail;

YRKTrendPageConfig defaultTrendPageConfig(const std::string& code, int32_t stockType, int32_t marketType) {
  YRKTrendPageConfig config;
  auto model = std::make_shared<YRKIntrospectionModel>();
  const bool homeMarket = marketType == 1 || marketType == 2;
  model->setKlineAxisWidth(45);
  if (homeMarket && stockType == 0) {
    model->setMinuteType(isMainIndex(code) ? 2 : 1);
    model->setIsMainIndex(isMainIndex(code));
    model->setInfoType(4);
  } else if (homeMarket && (stockType == 1 || stockType == 16)) {
    model->setVolumeType(1);
    model->setRightType(1);
    model->setRightInfoClazz(kYRKRightStockLevel1View);
    model->setShowRiseFall(true);
    model->setShowExRight(true);
  } else {
    model->setVolumeType(1);
  }
  config.model = model;
  config.segmentTitles = {"分时", "K线"};
  config.segmentTypes = {kSegmentMinute, kSegmentKLine};
  return config;
}

// ---- YRKTrendTitleView

YRKTrendTitleView::YRKTrendTitleView(const gfx::Rect& frame) : ui::View(frame) {
  title_ = std::make_shared<ui::Label>(gfx::Rect{0, 2, frame.width(), 22});
  title_->setFont(gfx::Font::boldSystemFont(16));
  title_->setTextAlignment(gfx::TextAlignment::Center);
  price_ = std::make_shared<ui::Label>(gfx::Rect{0, 24, frame.width(), 18});
  price_->setFont(gfx::Font::systemFont(12));
  price_->setTextAlignment(gfx::TextAlignment::Center);
  addSubview(title_);
  addSubview(price_);
  setPrice(0, 0, 2);
  updateTheme();
}

void YRKTrendTitleView::setTitleText(const std::string& name, const std::string& code) {
  title_->setText(code.empty() ? name : name + " " + code);
}

void YRKTrendTitleView::setPrice(float price, float lastClose, int32_t precision) {
  price_->setText(price > 0 ? YRKTrendViewController_detail::priceText(price, precision) + "  " + changeText(price, lastClose, precision) : "--");
  price_->setTextColor(theme(compareColor(price, lastClose, 1, 6, 415)));
}

std::string YRKTrendTitleView::titleText() const { return title_->text(); }
std::string YRKTrendTitleView::priceText() const { return price_->text(); }

void YRKTrendTitleView::updateTheme() { title_->setTextColor(theme(415)); }

// ---- YRKTrendViewController

void YRKTrendViewController::setConfigProvider(YRKTrendConfigProvider provider) {
  configProvider() = std::move(provider);
}

YRKTrendViewController::~YRKTrendViewController() {
  for (YRKMarketViewController* chart : {static_cast<YRKMarketViewController*>(minuteController_.get()),
                                         static_cast<YRKMarketViewController*>(klineController_.get())}) {
    if (!chart) continue;
    chart->setDataObserver(nullptr);
    chart->setCursorDelegate(nullptr);
    chart->setPopoverDelegate(nullptr);
    chart->endTimer();
  }
}

void YRKTrendViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  minuteController_ = CMViewController::create<YRKMinuteViewController>();
  klineController_ = CMViewController::create<YRKKLineViewController>();
  segmentType_ = kSegmentMinute;
}

const std::shared_ptr<YRKTrendTitleView>& YRKTrendViewController::titleView() {
  if (!titleView_) titleView_ = std::make_shared<YRKTrendTitleView>();
  return titleView_;
}

void YRKTrendViewController::ensureViews() {
  // The delegates are the page itself, which exists only as a shared object after creation.
  auto self = std::dynamic_pointer_cast<YRKTrendViewController>(shared_from_this());
  for (YRKMarketViewController* chart : {static_cast<YRKMarketViewController*>(minuteController_.get()),
                                         static_cast<YRKMarketViewController*>(klineController_.get())}) {
    chart->setDataObserver(self);
    chart->setCursorDelegate(self);
    chart->setPopoverDelegate(self);
  }
}

void YRKTrendViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  ensureViews();
  const double w = view()->bounds().width();
  view()->setBackgroundColor(theme(420));

  priceRow_ = std::make_shared<ui::View>(gfx::Rect{0, 0, w, kPriceRowHeight});
  priceRow_->setIdentifier("trend-price");
  priceLabel_ = std::make_shared<ui::Label>(gfx::Rect{12, 8, w * 0.45, 34});
  priceLabel_->setFont(gfx::Font::boldSystemFont(28));
  changeLabel_ = std::make_shared<ui::Label>(gfx::Rect{12, 44, w * 0.6, 18});
  changeLabel_->setFont(gfx::Font::systemFont(13));
  priceRow_->addSubview(priceLabel_);
  priceRow_->addSubview(changeLabel_);
  view()->addSubview(priceRow_);

  segmentView_ = std::make_shared<CMSegmentControl>(gfx::Rect{0, kPriceRowHeight, w, kSegmentHeight});
  segmentView_->setIdentifier("trend-segment");
  segmentView_->setSelectionIndicatorHeight(0);
  segmentView_->setFont(gfx::Font::systemFont(14));
  std::weak_ptr<YRKTrendViewController> weak =
      std::dynamic_pointer_cast<YRKTrendViewController>(shared_from_this());
  segmentView_->setSegmentItemRender([](CMSegmentControl&, int64_t, gfx::Context& ctx, int state, const gfx::Rect& rect) {
    if (state == 0) return;
    ctx.setFillColor(theme(state == 2 ? 421 : 422));
    ctx.fillRect({rect.x(), rect.y() + 1, rect.width(), rect.height() - 1});
  });
  segmentView_->setPrepareRender([](gfx::Context& ctx, const gfx::Rect& rect) {
    ctx.setFillColor(theme(431));
    ctx.fillRect(rect);
    ctx.setFillColor(theme(510));
    ctx.fillRect({rect.x(), rect.y(), rect.width(), 0.5});
    ctx.fillRect({rect.x(), rect.maxY() - 0.5, rect.width(), 0.5});
  });
  segmentView_->setCouldBeSelected([](CMSegmentControl&, int64_t, const fnd::Value& tag) {
    return tag.intValue() != kSegmentMore;
  });
  segmentView_->setSegmentAction([weak](CMSegmentControl&, int64_t index, int kind, const fnd::Value& tag) {
    if (auto self = weak.lock()) self->segmentActionAtIndex(index, int32_t(tag.intValue()), kind);
  });
  view()->addSubview(segmentView_);

  chartCell_ = std::make_shared<ui::View>(gfx::Rect{0, kPriceRowHeight + kSegmentHeight, w, 10});
  chartCell_->setClipsToBounds(true);
  view()->addSubview(chartCell_);
  // The charts' cursor lines and value panels go over the whole page without taking its touches.
  cursorLayer_ = std::make_shared<ui::View>(view()->bounds());
  cursorLayer_->setUserInteractionEnabled(false);
  cursorLayer_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  view()->addSubview(cursorLayer_);
  vcMsgThemeChange(fnd::Notification{});
  updatePriceRow();
  if (stockItem_) updateSegment();
}

void YRKTrendViewController::layoutCharts() {
  if (!chartCell_) return;
  const gfx::Rect b = view()->bounds();
  const double top = kPriceRowHeight + kSegmentHeight;
  chartCell_->setFrame({0, top, b.width(), std::max(0.0, b.height() - top)});
  const gfx::Rect rect{0, 0, b.width(), chartCell_->bounds().height()};
  if (minuteController_->view()->frame() != rect) {
    minuteController_->view()->setFrame(rect);
    if (!code_.empty()) minuteController_->resizeViewWithStockType(stockItem_->stockType(), stockItem_->marketType());
  }
  if (klineController_->view()->frame() != rect) {
    klineController_->view()->setFrame(rect);
    if (!code_.empty()) klineController_->resizeViewWithStockType(stockItem_->stockType(), stockItem_->marketType());
  }
}

void YRKTrendViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcMsgThemeChange(notification);
  if (!isViewLoaded()) return;
  view()->setBackgroundColor(theme(420));
  if (priceRow_) priceRow_->setBackgroundColor(theme(420));
  if (segmentView_) {
    segmentView_->setBackgroundColor(theme(431));
    segmentView_->setSelectionIndicatorColor(theme(421));
    segmentView_->setTextColor(theme(429));
    segmentView_->setSelectedTextColor(theme(430));
  }
  if (titleView_) titleView_->updateTheme();
  updatePriceRow();
}

void YRKTrendViewController::networkErrAction(const fnd::Notification&) {
  minuteController_->setNeedTotalRequest(true);
  klineController_->setNeedTotalRequest(true);
}

void YRKTrendViewController::resetWithItem(const std::shared_ptr<YRKStockModel>& item, bool force) {
  if (!item) return;
  if (!force && stockItem_ && item->code() == code_) return;
  if (!force) segmentType_ = kSegmentMinute;
  isRotation_ = true;
  stockItem_ = item;
  staticData_.reset();
  detailModel_.reset();
  expandHeight_ = 0;
  code_ = item->code();
  ++resetCount_;
  CMLOG(CMLogLevelDebug, "初始化股票:%@", code_);
  const int32_t stockType = item->stockType(), marketType = item->marketType();
  trendConfig_ = configProvider() ? configProvider()(code_, stockType, marketType)
                                  : defaultTrendPageConfig(code_, stockType, marketType);
  if (!trendConfig_.model) trendConfig_.model = std::make_shared<YRKIntrospectionModel>();
  titleView()->setTitleText(item->name().empty() ? "--" : item->name(), item->briefCode());
  titleView_->setPrice(0, 0, 2);
  view();  // the chart pages are placed in the page's view
  for (YRKMarketViewController* chart : {static_cast<YRKMarketViewController*>(minuteController_.get()),
                                         static_cast<YRKMarketViewController*>(klineController_.get())}) {
    chart->setTrendConfig(trendConfig_.model);
    chart->setHorizon(false);
    chart->setStockType(stockType);
    chart->setMarketType(marketType);
    chart->resetWithCode(code_, stockType, marketType);
  }
  layoutCharts();
  updatePriceRow();
  updateSegment();
}

void YRKTrendViewController::updateSegment() {
  if (!segmentView_) return;
  std::vector<fnd::Value> tags;
  size_t index = 0;
  bool found = false;
  for (size_t i = 0; i < trendConfig_.segmentTypes.size(); ++i) {
    tags.emplace_back(int64_t(trendConfig_.segmentTypes[i]));
    if (trendConfig_.segmentTypes[i] == segmentType_) index = i, found = true;
  }
  if (!found) segmentType_ = kSegmentMinute;
  segmentView_->resetWithSectionTitles(trendConfig_.segmentTitles, tags);
  segmentView_->setSelectedSegmentIndex(index, false, false);
  // The action of the selected tab runs once, whether or not the selection changed.
  segmentActionAtIndex(int64_t(index), segmentType_, 2);
}

void YRKTrendViewController::setSegmentType(int32_t type) {
  bool known = false;
  for (int32_t t : trendConfig_.segmentTypes) known = known || t == type;
  const int32_t chosen = known ? type : kSegmentMinute;
  if (!segmentView_ || !stockItem_) {
    segmentType_ = chosen;
    return;
  }
  if (chosen == segmentType_ && segmentView_->tagOfSelectedSegment().intValue() == chosen) return;
  for (size_t i = 0; i < trendConfig_.segmentTypes.size(); ++i)
    if (trendConfig_.segmentTypes[i] == chosen) {
      segmentView_->setSelectedSegmentIndex(i, false, false);
      segmentActionAtIndex(int64_t(i), chosen, 2);
      return;
    }
  segmentType_ = chosen;
}

void YRKTrendViewController::segmentActionAtIndex(int64_t, int32_t type, int state) {
  if (state == 2) {
    segmentType_ = type;
    if (auto d = trendDelegate_.lock()) d->trendSelectSegmentType(*this, type);
    isRotation_ = false;
  }
  if (type == kSegmentMinute || type == kSegmentKLine) {
    isRotation_ = true;
    showChart(type);
    YRKCommonRequestModule::sharedInstance().addOperationItemCode(type == kSegmentKLine ? 1053 : 1052, code_);
    if (isDisplaying_ && state == 2) fireEvents();
  }
}

void YRKTrendViewController::showChart(int32_t type) {
  if (!chartCell_) return;
  auto show = type == kSegmentKLine ? klineController_->view() : minuteController_->view();
  auto other = type == kSegmentKLine ? minuteController_->view() : klineController_->view();
  if (show->superview()) return;
  other->removeFromSuperview();
  chartCell_->addSubview(show);
}

YRKMarketViewController& YRKTrendViewController::chartOfSegment() {
  if (segmentType_ == kSegmentKLine) return *klineController_;
  return *minuteController_;
}

void YRKTrendViewController::showTrend() {
  if (code_.empty()) return;
  layoutCharts();
  chartOfSegment().controllerDidShow();
  showHKAlertInfo();
}

void YRKTrendViewController::showHKAlertInfo() {
  if (!stockItem_ || stockItem_->marketType() != 3) return;
  auto& defaults = fnd::UserDefaults::standard();
  if (defaults.stringForKey(kHKNoticeKey).value_or("") == "1") return;
  hkAlert_ = std::make_shared<ui::AlertView>("系统提示", kHKNoticeMessage, nullptr, "确定");
  hkAlert_->show();
  defaults.setString("1", kHKNoticeKey);
  defaults.synchronize();
}

void YRKTrendViewController::hideTrend() {
  minuteController_->controllerDidHidden();
  klineController_->controllerDidHidden();
  minuteController_->controllerReleaseResources();
  klineController_->controllerReleaseResources();
}

void YRKTrendViewController::fireEvents() {
  if (code_.empty()) return;
  YRKMarketViewController& shown = chartOfSegment();
  YRKMarketViewController& other =
      &shown == minuteController_.get() ? static_cast<YRKMarketViewController&>(*klineController_)
                                        : static_cast<YRKMarketViewController&>(*minuteController_);
  if (staticData_) shown.setStaticData(staticData_);
  other.controllerDidHidden();
  layoutCharts();
  shown.controllerDidShow();
}

void YRKTrendViewController::onRefresh() {
  if (segmentType_ == kSegmentMinute || segmentType_ == kSegmentKLine) {
    chartOfSegment().setNeedTotalRequest(true);
    chartOfSegment().refresh();
  }
}

void YRKTrendViewController::onBack() {
  segmentType_ = kSegmentMinute;
  code_.clear();
  stockItem_.reset();
  if (segmentView_ && !trendConfig_.segmentTypes.empty()) segmentView_->setSelectedSegmentIndex(0, false, false);
  minuteController_->cleanData();
  klineController_->cleanData();
}

void YRKTrendViewController::onMemoryWarnning() {
  minuteController_->onMemoryWarnning();
  klineController_->onMemoryWarnning();
  priceRow_.reset();
  priceLabel_.reset();
  changeLabel_.reset();
  segmentView_.reset();
  chartCell_.reset();
  cursorLayer_.reset();
  titleView_.reset();
  setView(nullptr);
}

bool YRKTrendViewController::receiveStaticData(const std::shared_ptr<MRDPackageData2939>& staticData,
                                               YRKMarketViewController&) {
  staticData_ = staticData;
  if (!staticData || !stockItem_) return false;
  if (!staticData->name().empty()) {
    stockItem_->setName(staticData->name());
    titleView()->setTitleText(staticData->name(), code_.size() < 3 ? std::string() : code_.substr(2));
  }
  if (staticData->type() != stockItem_->type()) {
    if (auto d = trendDelegate_.lock()) d->updateViewWhenStockTypeError(staticData->type(), stockItem_->marketType());
    return true;
  }
  if (auto d = trendDelegate_.lock()) d->receiveStaticData(staticData);
  return false;
}

void YRKTrendViewController::receiveDetailModel(const std::shared_ptr<YRKDrawingStockDetailModel>& model,
                                                YRKMarketViewController& from) {
  if (!model) return;
  if (&from == minuteController_.get() || !detailModel_)
    detailModel_ = model;
  else
    detailModel_->setPrice(model->price());
  titleView()->setPrice(model->price(), model->lastClose(), model->precesion());
  updatePriceRow();
}

void YRKTrendViewController::receivePushPrice(float price, YRKMarketViewController&) {
  if (!detailModel_) return;  // no last close to compare with yet
  detailModel_->setPrice(price);
  titleView()->setPrice(price, detailModel_->lastClose(), detailModel_->precesion());
  updatePriceRow();
}

void YRKTrendViewController::switchTrendType(const fnd::Value&) {
  if (!segmentView_ || trendConfig_.segmentTypes.size() < 2) return;
  const size_t index = segmentType_ == kSegmentMinute ? 1 : 0;
  segmentView_->setSelectedSegmentIndex(index, false, false);
  segmentActionAtIndex(int64_t(index), trendConfig_.segmentTypes[index], 2);
}

void YRKTrendViewController::expandMainCellWithHeight(double height) { expandHeight_ = height; }

std::shared_ptr<ui::View> YRKTrendViewController::cursorContainer() { return cursorLayer_; }

std::string YRKTrendViewController::priceRowText() const {
  if (!priceLabel_) return "";
  return priceLabel_->text() + " " + changeLabel_->text();
}

void YRKTrendViewController::updatePriceRow() {
  if (!priceLabel_) return;
  const float price = detailModel_ ? detailModel_->price() : 0;
  const float lastClose = detailModel_ ? detailModel_->lastClose() : 0;
  const int32_t precision = detailModel_ ? detailModel_->precesion() : 2;
  priceLabel_->setText(priceText(price, precision));
  changeLabel_->setText(changeText(price, lastClose, precision));
  const gfx::Color color = theme(compareColor(price, lastClose, 402, 408, 412));
  priceLabel_->setTextColor(color);
  changeLabel_->setTextColor(color);
}

}  // namespace yrk
