/*
 * Fits the shared fund page to money-market funds by supplying its header, chart and cursor panel,
 * the requests for each tab and the header texts. The base class drives it: loading the view or
 * choosing a fund ends in resetWithOpenFund, which sends the requests and then fills the header
 * from the fund's list entry. The trend arrives later with the replies and passes through
 * chartModelFromReplies.
 */
#include "YRKMonetaryFundViewController.h"

#include "MRDPackageData2310.h"
#include "NumberFormat.h"
#include "StockTitleColors.h"
#include "YRKDrawingItemModel+Creation.h"
#include "YRKMinuteDataStrategy.h"

namespace yrk {

YRKOpenFundHeaderTexts YRKMonetaryFundViewController::headerTexts(const YRKOpenFundListItem& fund) {
  namespace N = NumberFormat;
  // A raw 12340 becomes 1.234 and is shown with three decimals.
  const auto value = [](int32_t v) { return N::format_stringWithFloatValuePrecision(float(v * 0.0001), 3); };
  YRKOpenFundHeaderTexts texts;
  texts.price = value(fund.income10000());
  texts.riseRate = value(fund.incomeIncRate7());
  texts.topValue = "（百）万分收益 " + value(fund.prevIncome10000());
  texts.middleName = "七日年化收益率 " + value(fund.prevIncomeIncRate7());
  return texts;
}

std::shared_ptr<PriceFundInfoView> YRKMonetaryFundViewController::buildInfoViewWithRect(const gfx::Rect& rect) {
  return CMView::create<PriceFundInfoView>(rect);
}

std::shared_ptr<CMOpenFundFloatPanelView> YRKMonetaryFundViewController::buildFloatPanelView(const gfx::Rect& rect) {
  return std::make_shared<CMMonetaryOpenFundFloatPanelView>(rect);
}

std::shared_ptr<OpenFundMinuteView> YRKMonetaryFundViewController::buildMinuteView(const gfx::Rect& rect) {
  return CMMarketView::create<OpenFundMinuteView>(rect);
}

void YRKMonetaryFundViewController::loadUIData() {
  YRKOpenFundBaseViewController::loadUIData();
  if (auto chart = minuteView()) {
    chart->setMainDataStrategy(std::make_shared<YRKMonetaryOpenFundMinuteDataStrategy>());
    // Must follow the base call, which makes the panel half the chart's height; here a 300-point
    // chart gets a 90-point panel.
    if (auto panel = floatPanel()) panel->setFrame({0, 0, kFloatPanelWidth, chart->frame().height() * kFloatPanelHeightShare});
  }
  if (auto header = infoView()) {
    header->setTopValueFrame({});
    header->setMiddleNameFrame({});
    header->setRiseRateFrame({});
  }
}

void YRKMonetaryFundViewController::refreshMarketData() {
  auto& center = *dataCenter();
  switch (currentPage_) {
    case 0:
      center.request2310WithCode(code_);
      center.request2316WithCode(code_);
      break;
    case 1: center.request2315WithCode(code_); break;
    // Returning here keeps a page without requests from sending anything.
    default: return;
  }
  center.sendAllRequestWithKey("");
}

void YRKMonetaryFundViewController::resetWithOpenFund(const FundPtr& fund) {
  if (!fund) return;
  YRKOpenFundBaseViewController::resetWithOpenFund(fund);
  // The header is read from openFund_, which the base call has just set.
  updateHeader();
}

void YRKMonetaryFundViewController::updateHeader() {
  if (!openFund_) return;
  auto header = infoView();
  if (!header) return;
  const YRKOpenFundHeaderTexts texts = headerTexts(*openFund_);
  header->setPrice(texts.price, gfx::Color::red());
  header->setRiseRate(texts.riseRate, gfx::Color::red());
  // setTopName is not called, because its text would bring the hidden top name back.
  header->setTopValue(texts.topValue, StockTitleColors::themeColor(YRKOpenFundViewController::kTopValueColorID));
  header->setMiddleName(texts.middleName);
}

std::shared_ptr<YRKDrawingComplexModel> YRKMonetaryFundViewController::chartModelFromReplies(const fnd::Value& cache) {
  auto trend = cache["2316"].objectAs<MRDPackageData2316>();
  // Null leaves the chart as it is, since didReceiveData then skips setData.
  if (!trend) return nullptr;
  return YRKDrawingComplexModelCreation::modelWithMonetaryOpenFundDataDecimal(trend.get(), kTrendDecimal);
}

}  // namespace yrk
