// The quote records around the charts: price strips and detail panels, order-book levels, ticks,
// float panels, ex-rights events and the Level-2 queues.
#include "YRKDrawingItemModel+Creation.h"

#include "MRDPackageData2204.h"
#include "MRDPackageData2206.h"
#include "MRDPackageData2915.h"
#include "MRDPackageData2917.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2958.h"
#include "MRDPackageData2994.h"
#include "ProductListItem.h"
#include "YRKBasicDataBuySellItem.h"
#include "YRKMarketBarValues.h"
#include "YRKModelCreationSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace yrk {

namespace quote_models_creation_detail {

using model_creation_detail::decimalOf;
using model_creation_detail::orEmpty;
using model_creation_detail::scaled;

// Indexed from 0 for the best level. The lookup has no bounds check, so callers must keep the
// index below ten, which they do by limiting each side to kMaxLevelsPerSide.
constexpr std::array<const char*, 10> kNumerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// Capital x price as a market value: the integer product in single precision times the scale,
// then hundredths, truncated. Worked in 128 bits and clamped, so that no capital and price
// overflow the product or the result.
int64_t marketValue(int64_t capital, int32_t price, float s) {
  // Going through float keeps only about seven significant digits of the product. Capital 1000000
  // at price 1234 with s = 0.01 gives 1234000000, then about 12340000, and a result of 123400.
  const __int128 product = static_cast<__int128>(capital) * price;
  const double value = static_cast<double>(static_cast<float>(product) * s) * 0.01;
  // The limits sit just inside the 64-bit range, since casting a double beyond it is undefined.
  // The comparisons are written negated so that a NaN is caught as well; it fails both tests and
  // yields 0.
  if (!(value < 9.2e18)) return value > 0 ? std::numeric_limits<int64_t>::max() : 0;
  if (!(value > -9.2e18)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

// a - b of two reply integers, kept within 32 bits (damaged replies can carry any pair).
int32_t difference(int32_t a, int32_t b) {
  // Widening has to come before the subtraction; clamping a 32-bit result would be too late, as
  // the overflow would already have happened.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} - b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// 0 above the previous close, 1 below, 2 equal.
int32_t priceTypeOf(int32_t price, int32_t previousClose) {
  return price > previousClose ? 0 : price < previousClose ? 1 : 2;
}

// Builds one row of the order book; numeral counts from 0 at the best price. A null level still
// yields a labelled row with price and volume 0, so gaps in the book don't shift the other rows.
std::shared_ptr<YRKDrawingPanModel> panLevel(const YRKBuySellInfoItem* level, const char* side, size_t numeral,
                                             const MRDPackageData2939& stat, int precision, float s) {
  auto pan = std::make_shared<YRKDrawingPanModel>();
  pan->setSequence(std::string(side) + kNumerals[numeral]);
  const int32_t price = level ? level->price() : 0;
  pan->setPrice(scaled(price, s));
  // An empty level would otherwise compare as below the previous close; price 0 is therefore given
  // the neutral type 2.
  pan->setPriceType(pan->price() == 0 ? 2 : priceTypeOf(price, stat.closeprice()));
  pan->setVolume(static_cast<float>(level ? level->volume() : 0));
  pan->setPrecision(precision);
  return pan;
}

}  // namespace quote_models_creation_detail

// --- Price strip and detail panels

std::shared_ptr<YRKDrawingStockPriceInfoModel> YRKDrawingStockPriceInfoModelCreation::modelWithStaticDataDynamicData(
    const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData) {
  using namespace quote_models_creation_detail;
  // Null replies are read as all zeros, so the setters below need no checks and the model is
  // returned in every case.
  const auto& stat = orEmpty(staticData);
  const auto& dyn = orEmpty(dynamicData);
  const int precision = decimalOf(staticData);
  const float s = YRKPriceScale::scale(precision);
  auto model = std::make_shared<YRKDrawingStockPriceInfoModel>();
  model->setPrice(scaled(dyn.newprice(), s));
  model->setHigh(scaled(dyn.highprice(), s));
  model->setLow(scaled(dyn.lowprice(), s));
  model->setLastClose(scaled(stat.closeprice(), s));
  model->setVolume(dyn.volume());
  model->setCirculationVolume(stat.circulatedCapital());
  model->setPrecesion(precision);
  return model;
}

// Fills a model owned by the caller, so that the futures and grading fund routines can run it on
// their own derived models and then add or replace fields.
void YRKDrawingStockDetailModelCreation::fillStaticDataDynamicData(YRKDrawingStockDetailModel& model,
                                                                   const MRDPackageData2939* staticData,
                                                                   const MRDPackageData2940* dynamicData) {
  using namespace quote_models_creation_detail;
  const auto& stat = orEmpty(staticData);
  const auto& dyn = orEmpty(dynamicData);
  const int precision = decimalOf(staticData);
  const float s = YRKPriceScale::scale(precision);
  // While there is no latest price, the previous close stands in for it, and it also feeds the two
  // market values below, which would otherwise be 0.
  const int32_t price = dyn.newprice() != 0 ? dyn.newprice() : stat.closeprice();
  model.setPrice(scaled(price, s));
  model.setOpen(scaled(dyn.openprice(), s));
  model.setHigh(scaled(dyn.highprice(), s));
  model.setLow(scaled(dyn.lowprice(), s));
  model.setAverage(scaled(dyn.aveprice(), s));
  model.setLastClose(scaled(stat.closeprice(), s));
  model.setVolume(dyn.volume());
  model.setCirculationVolume(stat.circulatedCapital());
  model.setTotalVolume(stat.totalCapital());
  model.setVolumeUnit(stat.sellVolUnit());
  model.setTurnover(dyn.amount());
  // The ratio comes in hundredths: 125 becomes 1.25.
  model.setRatio(static_cast<float>(dyn.voluemratio() * 0.01));
  model.setSell(dyn.sellVolume());
  // The buy volume is not read from the reply but taken as the rest of the total: volume 1000 with
  // 400 sold gives 600.
  model.setBuy(difference(dyn.volume(), dyn.sellVolume()));
  // marketValue takes the unscaled integer price together with s; passing the scaled price would
  // apply the scale twice.
  model.setCirculation(marketValue(stat.circulatedCapital(), price, s));
  model.setTotal(marketValue(stat.totalCapital(), price, s));
  model.setUpStopPrice(scaled(stat.upStopPrice(), s));
  model.setDownStopPrice(scaled(stat.downStopPrice(), s));
  model.setPrecesion(precision);
  model.setCurVolume(dyn.currentVol());
}

std::shared_ptr<YRKDrawingStockDetailModel> YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(
    const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData) {
  auto model = std::make_shared<YRKDrawingStockDetailModel>();
  fillStaticDataDynamicData(*model, staticData, dynamicData);
  return model;
}

std::shared_ptr<YRKDrawingFuturesModel> YRKDrawingFuturesModelCreation::modelWithStaticDataDynamicData(
    const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData) {
  using namespace quote_models_creation_detail;
  const auto& stat = orEmpty(staticData);
  const auto& dyn = orEmpty(dynamicData);
  const float s = YRKPriceScale::scale(decimalOf(staticData));
  auto model = std::make_shared<YRKDrawingFuturesModel>();
  // The shared fields are filled first and the futures fields set after them.
  YRKDrawingStockDetailModelCreation::fillStaticDataDynamicData(*model, staticData, dynamicData);
  // The best bid leads the bids; the best ask ends the asks.
  if (!dyn.buyData().empty()) {
    model->setAskPrice(scaled(dyn.buyData().front()->price(), s));
    model->setAskVolume(dyn.buyData().front()->volume());
  }
  // front() and back() need at least one level, so a side without levels leaves its two fields at
  // the model's defaults.
  if (!dyn.sellData().empty()) {
    model->setBidPrice(scaled(dyn.sellData().back()->price(), s));
    model->setBidVolume(dyn.sellData().back()->volume());
  }
  model->setHoldVolume(dyn.position());
  model->setIncrement(dyn.incposition());
  // The change in open position against the previous day's, clamped to 32 bits like the buy
  // volume.
  model->setDayIncrement(difference(dyn.position(), stat.yposition()));
  model->setSettlement(scaled(dyn.settlement(), s));
  model->setLastPosition(static_cast<float>(stat.yposition()));
  // For futures the capital field, when not 0, is read as a price and takes precedence; the
  // previous settlement field is used only when it is 0.
  model->setLastSettlement(stat.totalCapital() != 0 ? scaled(stat.totalCapital(), s) : scaled(stat.ysettlement(), s));
  return model;
}

std::shared_ptr<YRKDrawingIndexDetailModel> YRKDrawingIndexDetailModelCreation::modelWithDataStaticDataDynamicData(
    const MRDPackageData2206* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData) {
  using namespace quote_models_creation_detail;
  // The index panel doesn't go through fillStaticDataDynamicData: its price stays 0 while there is
  // no latest price, and its totals and averages come from the index reply instead of capital
  // times price.
  const auto& index = orEmpty(data);
  const auto& stat = orEmpty(staticData);
  const auto& dyn = orEmpty(dynamicData);
  const int precision = decimalOf(staticData);
  const float s = YRKPriceScale::scale(precision);
  auto model = std::make_shared<YRKDrawingIndexDetailModel>();
  model->setOpen(scaled(dyn.openprice(), s));
  model->setHigh(scaled(dyn.highprice(), s));
  model->setLow(scaled(dyn.lowprice(), s));
  model->setPrice(scaled(dyn.newprice(), s));
  model->setLastClose(scaled(stat.closeprice(), s));
  model->setTurnover(dyn.amount());
  model->setVolume(dyn.volume());
  model->setCirculationVolume(stat.circulatedCapital());
  model->setTotal(index.totalCirculation());
  model->setCirculation(index.circulation());
  model->setAverage(scaled(index.avePrice(), s));
  model->setWeightedAverage(scaled(index.weightedAvePrice(), s));
  model->setRiseCount(index.riseCount());
  model->setFlatCount(index.unChangeCount());
  model->setFallCount(index.fallCount());
  model->setUpStopPrice(scaled(stat.upStopPrice(), s));
  model->setDownStopPrice(scaled(stat.downStopPrice(), s));
  model->setRatio(static_cast<float>(dyn.voluemratio() * 0.01));
  model->setSell(dyn.sellVolume());
  model->setBuy(difference(dyn.volume(), dyn.sellVolume()));
  model->setCurVolume(dyn.currentVol());
  model->setPrecesion(precision);
  return model;
}

std::shared_ptr<YRKDrawingGradingFundDetailModel> YRKDrawingGradingFundDetailModelCreation::modelWithDataStaticDataDynamicData(
    const MRDPackageData2994* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData) {
  using namespace quote_models_creation_detail;
  const auto& fund = orEmpty(data);
  auto model = std::make_shared<YRKDrawingGradingFundDetailModel>();
  YRKDrawingStockDetailModelCreation::fillStaticDataDynamicData(*model, staticData, dynamicData);
  // Replaces the price set by the shared fill, so this panel shows 0 and not the previous close
  // when there is no latest price. It must stay after the fill; the market values computed there
  // still rest on the close in that case.
  model->setPrice(scaled(orEmpty(dynamicData).newprice(), YRKPriceScale::scale(decimalOf(staticData))));
  // The reply's fields have different units, so each has its own factor: premium 1500 becomes 1.5
  // in thousandths, base net 10234 becomes 1.0234 in ten-thousandths, and discount 250 becomes 2.5
  // in hundredths.
  model->setPremium(static_cast<float>(fund.premium() * 0.001));
  model->setBaseNet(static_cast<float>(fund.baseNet() * 0.0001));
  model->setDiscount(static_cast<float>(fund.discount() * 0.01));
  model->setFoldDown(static_cast<float>(fund.foldDown() * 0.01));
  model->setImpliedIncome(static_cast<float>(fund.impliedIncome() * 0.001));
  model->setPriceLever(static_cast<float>(fund.priceLever() * 0.001));
  return model;
}

// --- Order book

std::vector<std::shared_ptr<YRKDrawingPanModel>> YRKDrawingPanModelCreation::modelWithDataStaticDataDynamicData(
    const YRKBuySellInfoList& data, const MRDPackageData2939* staticData, const MRDPackageData2940*) {
  using namespace quote_models_creation_detail;
  const auto& stat = orEmpty(staticData);
  const int precision = decimalOf(staticData);
  const float s = YRKPriceScale::scale(precision);
  // The first half of the list holds the asks, farthest first, and the second half the bids, best
  // first. With an odd count the last entry is not used.
  const size_t k = data.size() / 2;
  // Levels beyond the tenth of a side have no label: only the ten nearest the price are kept.
  const size_t kept = std::min(k, kMaxLevelsPerSide);
  std::vector<std::shared_ptr<YRKDrawingPanModel>> levels;
  levels.reserve(2 * kept);
  // The farthest asks are the ones skipped. With five levels a side, index 0 is labelled 五 and
  // index 4 一; with twelve, the loop starts at index 2, which is labelled 十.
  for (size_t i = k - kept; i < k; ++i) levels.push_back(panLevel(data[i].get(), "卖", k - 1 - i, stat, precision, s));
  for (size_t i = 0; i < kept; ++i) levels.push_back(panLevel(data[k + i].get(), "买", i, stat, precision, s));
  return levels;
}

std::vector<std::shared_ptr<YRKDrawingPanModel>> YRKDrawingPanModelCreation::modelWithPushDataStaticDataDynamicData(
    const YRKBuySellInfoList& pushData, const MRDPackageData2939* staticData, const MRDPackageData2940*) {
  using namespace quote_models_creation_detail;
  const auto& stat = orEmpty(staticData);
  const int precision = decimalOf(staticData);
  const float s = YRKPriceScale::scale(precision);
  // Pushed levels alternate, asks at even and bids at odd indexes, each side best first, so
  // cutting the list at the end drops the farthest levels.
  const size_t n = std::min(pushData.size(), 2 * kMaxLevelsPerSide);
  std::vector<std::shared_ptr<YRKDrawingPanModel>> levels;
  levels.reserve(n);
  // Asks are collected backwards to give the same row order as modelWithDataStaticDataDynamicData.
  // With four entries the rows come from indexes 2, 0, 1, 3, labelled 卖二, 卖一, 买一, 买二. The
  // decrement inside the condition lets the unsigned index stop after 0.
  for (size_t i = n; i-- > 0;)
    if (i % 2 == 0) levels.push_back(panLevel(pushData[i].get(), "卖", i / 2, stat, precision, s));
  for (size_t i = 1; i < n; i += 2) levels.push_back(panLevel(pushData[i].get(), "买", i / 2, stat, precision, s));
  return levels;
}

YRKBuySellInfoList YRKDrawingPanModelCreation::orderBookLevels(const MRDPackageData2204* fiveLevels,
                                                               const MRDPackageData2915* level2Book) {
  constexpr size_t kSide = kMaxLevelsPerSide;
  // All places start out null and stay so where neither reply has a level. The layout, asks
  // farthest first and then bids best first, is the one modelWithDataStaticDataDynamicData
  // expects, and its rows accept null levels.
  YRKBuySellInfoList levels(2 * kSide);
  // Place of an ask of level n (1 = best) and of a bid of level n.
  const auto askPlace = [&](size_t n) { return kSide - n; };
  // With ten levels a side, the best ask goes to place 9 and the best bid to place 10. Both
  // formulas hold only for n from 1 to kSide, so n is checked before each use.
  const auto bidPlace = [&](size_t n) { return kSide + n - 1; };
  if (fiveLevels && fiveLevels->listData()) {
    const auto& list = *fiveLevels->listData();
    const size_t asks = list.size() / 2;
    for (size_t i = 0; i < list.size(); ++i) {
      // Turns a position into a level counted from the price outwards: in a list of ten, index 0
      // is ask 5, index 4 ask 1, index 5 bid 1 and index 9 bid 5.
      const size_t n = i < asks ? asks - i : i - asks + 1;
      if (n > kSide || !list[i]) continue;
      levels[i < asks ? askPlace(n) : bidPlace(n)] = YRKBuySellInfoItem::itemWith(list[i]->price(), list[i]->volume());
    }
  }
  if (level2Book) {
    // The Level-2 book supplies the levels beyond the fifth: asks farthest first, bids best first.
    const auto& sells = level2Book->sellData();
    // Runs after the five-level reply, so from the sixth level on the Level-2 book replaces
    // whatever stood there. The first five places are never taken from it, and they stay null if
    // the five-level reply is absent.
    for (size_t i = 0; i < sells.size(); ++i) {
      const size_t n = sells.size() - i;
      if (n > 5 && n <= kSide) levels[askPlace(n)] = sells[i];
    }
    const auto& buys = level2Book->buyData();
    for (size_t i = 0; i < buys.size(); ++i) {
      const size_t n = i + 1;
      if (n > 5 && n <= kSide) levels[bidPlace(n)] = buys[i];
    }
  }
  return levels;
}

// --- Ticks

std::vector<std::shared_ptr<YRKDrawingMingModel>> YRKDrawingMingModelCreation::modelWithDataStaticDataDynamicData(
    const MRDPackageData2941* data, const MRDPackageData2939* staticData, const MRDPackageData2940*) {
  using namespace quote_models_creation_detail;
  const auto& stat = orEmpty(staticData);
  const int precision = decimalOf(staticData);
  const float s = YRKPriceScale::scale(precision);
  std::vector<std::shared_ptr<YRKDrawingMingModel>> ticks;
  // Ticks keep the reply's order, and a null reply gives an empty list.
  for (const YRKTickValues& tick : YRKMarketBarValues::ticksOf(data)) {
    auto ming = std::make_shared<YRKDrawingMingModel>();
    ming->setTime(tick.time);
    ming->setPrice(scaled(tick.dealPrice, s));
    // The comparison uses the unscaled integers, so float rounding can't turn an equal price into
    // a rise or fall.
    ming->setPriceType(priceTypeOf(tick.dealPrice, stat.closeprice()));
    ming->setVolume(static_cast<float>(tick.dealVol));
    ming->setIsBuy(tick.isOuterPan);
    ming->setPrecision(precision);
    ticks.push_back(std::move(ming));
  }
  return ticks;
}

std::shared_ptr<YRKDrawingMingModel> YRKDrawingMingModelCreation::modelWithProductDataLastDataStaticData(
    const ProductListItem& data, const ProductListItem& lastData, const MRDPackageData2939* staticData) {
  using namespace quote_models_creation_detail;
  const int precision = decimalOf(staticData);
  const float s = YRKPriceScale::scale(precision);
  auto ming = std::make_shared<YRKDrawingMingModel>();
  ming->setTime(data.updatetime());
  ming->setPrice(scaled(data.newprice(), s));
  ming->setPriceType(priceTypeOf(data.newprice(), orEmpty(staticData).closeprice()));
  // The tick is derived from two successive states of the same product: its volume is the growth
  // of the running total, and it counts as a buy when the sell total has not moved. From volume
  // 1000 and sell 400 to 1200 and 400 is a buy of 200; had sell risen to 450, the whole 200 would
  // count as a sell.
  ming->setVolume(static_cast<float>(data.volume() - lastData.volume()));
  ming->setIsBuy(data.sell() == lastData.sell());
  ming->setPrecision(precision);
  return ming;
}

// --- Float panels

std::shared_ptr<YRKDrawingMinuteFloatPanelModel> YRKDrawingMinuteFloatPanelModelCreation::modelWithDataLastClosePrecision(
    const YRKDrawingItemModel& data, float lastClose, int precision) {
  auto panel = std::make_shared<YRKDrawingMinuteFloatPanelModel>();
  panel->setTime(data.date());
  // The item's prices are passed on without scaling; the precision is handed over separately.
  panel->setPrice(data.close());
  panel->setAverage(data.average());
  panel->setVolume(static_cast<int32_t>(data.volume()));
  panel->setPrecision(precision);
  panel->setLastClose(lastClose);
  return panel;
}

std::shared_ptr<YRKDrawingKLineFloatPanelModel> YRKDrawingKLineFloatPanelModelCreation::
    modelWithDataLastClosePrecisionCirculationDate(const YRKDrawingItemModelPtr& data, float lastClose, int precision,
                                                   int64_t circulation, std::string date) {
  auto panel = std::make_shared<YRKDrawingKLineFloatPanelModel>();
  // This panel is given the K-line item itself, while the minute panel above takes over single
  // values.
  panel->setModel(data);
  panel->setLastClose(lastClose);
  panel->setPrecision(precision);
  panel->setCirculationVolume(circulation);
  panel->setDateStr(std::move(date));
  return panel;
}

// --- Ex-rights

std::vector<std::shared_ptr<YRKEXRightsModel>> YRKEXRightsModelCreation::modelWithDataStaticDataCurDate(
    const MRDPackageData2958* data, const MRDPackageData2939* staticData, int32_t curDate) {
  using namespace quote_models_creation_detail;
  const float s = YRKPriceScale::scale(decimalOf(staticData));
  std::vector<std::shared_ptr<YRKEXRightsModel>> events;
  if (!data) return events;
  for (const auto& factor : data->factors()) {
    // A date of 0 means no limit. Otherwise later events are left out, and one that falls on the
    // date itself is kept.
    if (curDate != 0 && factor.date() > curDate) continue;
    auto event = std::make_shared<YRKEXRightsModel>();
    event->setDate(factor.date());
    // Ratio and constant use different units: a multiplier of 5000 becomes 0.5, while an added
    // number of 1500 with s = 0.01 becomes 0.15, as it is in hundredths of a price unit and needs
    // both factors.
    event->setRatio(static_cast<float>(factor.mutiplier() * 0.0001));
    event->setConstant(static_cast<float>(factor.addnumber() * 0.01 * s));
    events.push_back(std::move(event));
  }
  return events;
}

// --- Level-2 queues

std::shared_ptr<YRKLevel2Queue> YRKLevel2QueueCreation::modelWithDataBuyInfoSellInfoStaticData(
    const MRDPackageData2917* data, const YRKBasicDataBuySellItem* buyInfo, const YRKBasicDataBuySellItem* sellInfo,
    const MRDPackageData2939* staticData) {
  using namespace quote_models_creation_detail;
  const auto& stat = orEmpty(staticData);
  const int precision = decimalOf(staticData);
  const float s = YRKPriceScale::scale(precision);
  auto queue = std::make_shared<YRKLevel2Queue>();
  queue->setPrecision(precision);
  queue->setLastClose(scaled(stat.closeprice(), s));
  queue->setVolumeUint(stat.sellVolUnit());
  // Without a queue reply the result still carries precision, previous close and volume unit, but
  // neither side.
  if (!data) return queue;
  // A side is put together from two sources: price and order count come from the queue, the volume
  // from the matching order-book level, or 0 if there is none.
  const auto level = [&](const MRDPackageData2917::Queue& q, const YRKBasicDataBuySellItem* bookLevel) {
    auto item = std::make_shared<YRKLevel2QueueItem>();
    item->setPrice(scaled(q.price, s));
    item->setItemCount(q.orderTotal);
    item->setVolume(bookLevel ? bookLevel->volume() : 0);
    return item;
  };
  // Each side is optional, and so is the order list within it; whatever is absent leaves the
  // queue's field untouched.
  if (const auto ask = data->askQueue()) {
    queue->setSellModel(level(*ask, sellInfo));
    if (ask->orders) queue->setSells(*ask->orders);
  }
  if (const auto bid = data->bidQueue()) {
    queue->setBuyModel(level(*bid, buyInfo));
    if (bid->orders) queue->setBuys(*bid->orders);
  }
  return queue;
}

}  // namespace yrk
