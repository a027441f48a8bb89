// Chart models from real replies of the simulated exchange on loopback (the whole exchange, asked
// through the real market channel): the models agree with the exchange's own figures, and
// refreshes merge into the held lists as the chart pages do them.
#include "YRKDrawingItemModel+Creation.h"

#include "MRDPackageData2204.h"
#include "MRDPackageData2915.h"
#include "MRDPackageData2917.h"
#include "MRDPackageData2918.h"
#include "MRDPackageData2920.h"
#include "MRDPackageData2922.h"
#include "MRDPackageData2923.h"
#include "MRDPackageData2924.h"
#include "MRDPackageData2928.h"
#include "MRDPackageData2933.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2942.h"
#include "MRDPackageData2965.h"
#include "testing/ModelCreationPeerReplies.h"
#include "NumberFormat.h"
#include "ReplyTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeCapitalFlow.h"
#include "SimExchangeIndicators.h"
#include "SimExchangeLevel2.h"
#include "SimExchangeMarket.h"
#include "SimExchangeTicks.h"
#include "YRKMarketDataInterface+CapitalFlow.h"
#include "YRKMarketDataInterface+Indicators.h"
#include "YRKMarketDataInterface+Level2.h"
#include "YRKMarketDataInterface+Quote.h"
#include "YRKMarketDataInterface+Ticks.h"
#include "YRKMarketDataInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace ModelCreationPeer_test {

using namespace yrk;
using quillon::peers::SimExchange;
namespace Q = yrk::YRKMarketDataInterfaceQuote;
namespace CF = yrk::YRKMarketDataInterfaceCapitalFlow;
namespace IND = yrk::YRKMarketDataInterfaceIndicators;
namespace L2 = yrk::YRKMarketDataInterfaceLevel2;
namespace TK = yrk::YRKMarketDataInterfaceTicks;

// Tests move `at`, the exchange's present moment, before they ask over the channel, and hand the
// same value to the exchange's own functions. Reply and expected figures therefore describe one
// instant. Setting `at` after a request would leave the two sides comparing different moments.
class ModelCreationPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  // The static data is fetched here because the model builders take it and `price` needs its
  // decimal count. A fatal failure in this method makes gtest skip the test body but still run
  // `TearDown`, so `disconnect` is reached even when `connect` has failed.
  void SetUp() override {
    at = SimExchange::beijingTime(2024, 3, 5, 14, 0);
    market = quillon::peers::installWholeExchange(server, exchange, clock());
    ASSERT_TRUE(connect("model-creation-peer-test"));
    code = test::firstSecurity(*exchange, quillon::peers::kSimStock);
    ASSERT_FALSE(code.empty());
    stat = ask<MRDPackageData2939>(Q::makeRequestSecurityStaticData(code, 1, true));
    ASSERT_TRUE(stat);
    ASSERT_GT(stat->decimal(), 0);
    // With two decimals the factor is about 0.01. It is computed in float, like the prices it
    // scales, and the assertion above rules out zero decimals, which would leave it at 1.
    scale = std::pow(0.1f, float(stat->decimal()));
  }
  void TearDown() override { disconnect(); }

  // Turns an integer price of the exchange into the model's unit: 1234 with two decimals becomes
  // 12.34. Rounding in float is why tests compare the result with EXPECT_FLOAT_EQ, which tolerates
  // 4 ULPs, and not for exact equality.
  float price(int64_t p) const { return float(p) * scale; }

  // Asks for the newest `count` bars of a period as of `at` and builds a fresh list from the
  // reply. The check is an EXPECT because gtest's ASSERT macros return without a value and so
  // cannot be used in a function that returns one.
  YRKDrawingItemList klines(int period, int count) {
    auto reply = test::askKLines(*this, Q::makeRequestKLineData(code, int8_t(period), 0, int16_t(count), 0, period, true));
    EXPECT_TRUE(reply);
    return YRKDrawingItemModelCreation::modelWithDataStaticData(reply.get(), stat.get());
  }

  // The held day bars and the study of `request` merged into them; K-lines dated by the study.
  template <class Reply>
  std::map<int32_t, YRKDrawingItemModelPtr> studied(const fnd::Value& request, YRKDrawingItemList& held) {
    // Whatever the caller's list held is replaced with fresh bars, so each study is merged into
    // items that carry no values from an earlier one.
    held = klines(kYRKKLinePeriodDay, 30);
    auto reply = ask<Reply>(request);
    EXPECT_TRUE(reply);
    auto model = YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(reply.get(), stat.get(),
                                                                                             nullptr, held);
    EXPECT_TRUE(model);
    // The map shares its items with `held`, so the values just merged are visible through either.
    // A map from an earlier call keeps its own items after `held` has been refilled.
    std::map<int32_t, YRKDrawingItemModelPtr> byDate;
    for (const auto& item : held) byDate[item->date()] = item;
    return byDate;
  }

  quillon::peers::SimExchangeMarket market;
  std::string code;
  std::shared_ptr<MRDPackageData2939> stat;
  float scale = 1;
};

// Values below kYRKKLinePeriodDay are treated as intraday by the refresh test, which moves the
// clock by minutes for them and by days for the others.
const int kPeriods[] = {1, 2, 3, 4, 5, 7, 8, 9};

TEST_F(ModelCreationPeer, KLinesOfEveryPeriodMatchTheExchange) {
  for (int period : kPeriods) {
    SCOPED_TRACE(period);
    const auto items = klines(period, 30);
    const auto want = exchange->klines(code, period, 30, at);
    // Both sizes must agree before the loop, which indexes the two lists in step.
    ASSERT_EQ(items.size(), want.size());
    ASSERT_FALSE(items.empty());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(items[i]->date(), want[i].time) << i;
      EXPECT_FLOAT_EQ(items[i]->open(), price(want[i].open)) << i;
      EXPECT_FLOAT_EQ(items[i]->high(), price(want[i].high)) << i;
      EXPECT_FLOAT_EQ(items[i]->low(), price(want[i].low)) << i;
      EXPECT_FLOAT_EQ(items[i]->close(), price(want[i].close)) << i;
      EXPECT_EQ(items[i]->volume(), want[i].volume) << i;
      // The model holds turnover in units of ten thousand: an amount of 50,000,000 becomes 5,000.
      EXPECT_EQ(items[i]->turnover(), want[i].amount / 10000) << i;
    }
  }
}

// The K-line page's refresh, later on: first the bars dated after the held ones (the first may
// be the held last bar's period completed, as a week or month goes on), then the newest five
// again (an overlap). The held list ends as the exchange's bars of the later time, its items
// kept. Morning times: the exchange's afternoon minute buckets start a minute late, so their
// labels do not follow the closing-minute rule the merge relies on.
TEST_F(ModelCreationPeer, RefreshedBarsOfEveryPeriodMergeIntoTheHeldList) {
  const int64_t start = SimExchange::beijingTime(2024, 3, 5, 10, 30);
  for (int period : kPeriods) {
    SCOPED_TRACE(period);
    // The previous pass left the clock at its later time, so it is set back before the first load
    // of each period.
    at = start;
    YRKDrawingItemList held = klines(period, 40);
    const size_t base = held.size();  // the exchange's history is shorter for the long periods
    ASSERT_GE(base, 3u);
    // These keep hold of the items themselves, so that the test can later tell an item updated in
    // place from a new one with equal values.
    const YRKDrawingItemModelPtr oldest = held.front(), lastHeld = held.back();
    // The date is copied because the merge may give this same item a new one.
    const int32_t lastHeldDate = lastHeld->date();
    // Intraday periods move from 10:30 to 11:20, which is still morning. The others move sixty
    // days, from 5 March to 4 May, so that even a monthly bar has newer ones after it.
    at = start + (period < kYRKKLinePeriodDay ? 50 * 60 : 60 * 86400);
    const auto later = exchange->klines(code, period, 200, at);
    // A week or month that was still open counts as newer once its bar carries a later date,
    // although the held list already has an item for it.
    const auto newer = std::count_if(later.begin(), later.end(), [&](const auto& b) { return b.time > lastHeldDate; });
    ASSERT_GE(newer, 1);

    auto after = test::askKLines(*this, Q::makeRequestKLineData(code, int8_t(period), 0, int16_t(newer), 0, period, true));
    ASSERT_TRUE(after);
    ASSERT_TRUE(YRKDrawingItemModelCreation::modelWithDataStaticDataKlineArrayKlineTypes(after.get(), stat.get(), held,
                                                                                        period));
    // The item is the same object, so a changed date means that the merge completed it in place
    // and did not append a second bar for the period.
    const bool lastReplaced = lastHeld->date() != lastHeldDate;
    // With 40 bars held and 9 newer, the list grows to 49, or to 48 when the first of the 9
    // completed the last held bar.
    EXPECT_EQ(held.size(), base + size_t(newer) - (lastReplaced ? 1 : 0));

    // The clock has not moved, so these five bars repeat the end of the period's history.
    // Appending any of them again would shift the dates compared below.
    auto overlap = test::askKLines(*this, Q::makeRequestKLineData(code, int8_t(period), 0, 5, 0, period, true));
    ASSERT_TRUE(overlap);
    ASSERT_TRUE(YRKDrawingItemModelCreation::modelWithDataStaticDataKlineArrayKlineTypes(overlap.get(), stat.get(),
                                                                                        held, period));
    // These compare pointers, not values: items that were already held must survive both merges.
    EXPECT_EQ(held.front(), oldest);
    EXPECT_NE(std::find(held.begin(), held.end(), lastHeld), held.end());
    // Guards the unsigned subtraction in the loop, which would wrap if the held list were the
    // longer one.
    ASSERT_LE(held.size(), later.size());
    for (size_t i = 0; i < held.size(); ++i) {
      // The lists are aligned at their newest ends. With 60 later bars and 49 held, held[0] is
      // compared with later[11].
      const auto& want = later[later.size() - held.size() + i];
      // The date is checked for every bar, including the one whose figures are skipped below. For
      // 49 held bars the last five start at index 44, so a former last bar at index 39 lies
      // outside the overlap and keeps the figures it was loaded with.
      EXPECT_EQ(held[i]->date(), want.time) << i;
      // The bar still open when the page loaded is right once a refresh carried it.
      if (held[i] == lastHeld && !lastReplaced && held.size() - i > 5) continue;
      EXPECT_FLOAT_EQ(held[i]->close(), price(want.close)) << i;
      EXPECT_EQ(held[i]->volume(), want.volume) << i;
    }
  }
}

TEST_F(ModelCreationPeer, MinuteLineAndItsRefreshMatchTheExchange) {
  at = SimExchange::beijingTime(2024, 3, 5, 10, 30);
  auto dyn = ask<MRDPackageData2940>(Q::makeRequestSecurityDynamicData(code, 2, true));
  auto first = ask<MRDPackageData2942>(Q::makeRequestMinuteLineData(code, 0, 3, true));
  ASSERT_TRUE(dyn && first);
  YRKDrawingItemList held;
  YRKDrawingMinuteModelCreation::modelWithDataStaticDataDynamicDataOldDatas(first.get(), stat.get(), dyn.get(), &held);
  // By 10:30 more than thirty minutes must be there, so the refresh has a real list to merge into.
  ASSERT_GT(held.size(), 30u);
  const YRKDrawingItemModelPtr lastHeld = held.back();

  // The page asks again from its last minute.
  at = SimExchange::beijingTime(2024, 3, 5, 11, 0);
  // The start is the index of the last held minute: with 61 minutes held it is 60. The reply
  // therefore overlaps the list by one minute, which has to be updated and not added twice.
  auto refresh = ask<MRDPackageData2942>(Q::makeRequestMinuteLineData(code, int32_t(held.size() - 1), 4, true));
  ASSERT_TRUE(refresh);
  auto model = YRKDrawingMinuteModelCreation::modelWithDataStaticDataDynamicDataOldDatas(refresh.get(), stat.get(),
                                                                                         dyn.get(), &held);
  EXPECT_EQ(model->items().size(), held.size());
  EXPECT_NE(std::find(held.begin(), held.end(), lastHeld), held.end());
  EXPECT_FLOAT_EQ(model->lastClose(), price(stat->closeprice()));
  // `dyn` was fetched at 10:30 and is passed again for the refresh, so the expected maximum is the
  // high of that moment and not of 11:00.
  EXPECT_FLOAT_EQ(model->max(), price(dyn->highprice()));

  const auto want = exchange->minuteLine(code, at);
  // A duplicated overlap minute would make the list one too long and fail here.
  ASSERT_EQ(held.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(held[i]->date(), want[i].time) << i;
    EXPECT_FLOAT_EQ(held[i]->close(), price(want[i].price)) << i;
    EXPECT_EQ(held[i]->volume(), want[i].volume) << i;
    EXPECT_EQ(held[i]->totalVolume(), want[i].totalVolume) << i;
  }
}

TEST_F(ModelCreationPeer, DailyLevel2StudiesLandOnTheirDays) {
  YRKDrawingItemList held;
  auto ddx = studied<MRDPackageData2918>(CF::makeRequestLevel2DDXInfo(code, 0, 30, 5, true), held);
  const auto days = quillon::peers::SimExchangeCapitalFlow::days(*exchange, code, 0, 30, at);
  ASSERT_FALSE(days.empty());
  int nonZero = 0;
  for (const auto& day : days) {
    // Checked first because operator[] on a map would insert a null item for a missing day, and
    // the next access would dereference it.
    ASSERT_TRUE(ddx.count(day.date)) << day.date;
    // The expected value is limited to the 16-bit range before scaling: 40000 becomes 32767 and is
    // then compared as 32.767.
    const int32_t want = std::clamp<int32_t>(day.flow.ddx(), -32768, 32767);
    EXPECT_FLOAT_EQ(ddx[day.date]->DDX(), float(want * 0.001)) << day.date;
    nonZero += want != 0;
  }
  // Without one non-zero day the comparisons above could pass on items that the study never
  // filled.
  EXPECT_GT(nonZero, 0);

  auto ddy = studied<MRDPackageData2919>(CF::makeRequestLevel2DDYInfo(code, 0, 30, 6, true), held);
  auto ddz = studied<MRDPackageData2920>(CF::makeRequestLevel2DDZInfo(code, 0, 30, 7, true), held);
  int ddyNonZero = 0, ddzNonZero = 0;
  for (const auto& day : days) {
    EXPECT_FLOAT_EQ(ddy[day.date]->DDY(), float(std::clamp<int32_t>(day.flow.ddy(), -32768, 32767) * 0.001));
    ddyNonZero += ddy[day.date]->DDY() != 0;
    // Here the test does not compare figures with the exchange; it counts days on which both the
    // value and its width are non-zero.
    ddzNonZero += ddz[day.date]->DDZ() != 0 && ddz[day.date]->DDZWidth() != 0;
  }
  EXPECT_GT(ddyNonZero, 0);
  EXPECT_GT(ddzNonZero, 0);

  auto supl = studied<MRDPackageData2928>(IND::makeRequestCapitalLine(code, 0, 30, 8, true), held);
  const auto capital = quillon::peers::SimExchangeIndicators::capitalLine(*exchange, code, 0, 30, at);
  ASSERT_FALSE(capital.empty());
  // The expected figure is shifted by 5000 and scaled by 0.01, so 0 becomes 50, 1234 becomes 62.34
  // and -5000 becomes 0.
  for (const auto& day : capital) EXPECT_FLOAT_EQ(supl[day.date]->SUPL(), float((day.value + 5000) * 0.01)) << day.date;
}

TEST_F(ModelCreationPeer, BSPointsLandOnTheirDays) {
  YRKDrawingItemList held = klines(kYRKKLinePeriodDay, 30);
  auto reply = ask<MRDPackageData2933>(IND::makeRequestBSPoint(code, 0, 30, 9, true));
  ASSERT_TRUE(reply);
  ASSERT_TRUE(YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArrayEndDate(
      reply.get(), stat.get(), nullptr, held, 0));
  const auto want = quillon::peers::SimExchangeIndicators::bsPoints(*exchange, code, 0, 30, at);
  // The exchange gives one point for each held day, so the lists can be walked by index, with the
  // dates checked at every step.
  ASSERT_EQ(want.size(), held.size());
  for (size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(held[i]->date(), want[i].date);
    // The tag is a set of bits: 5 sets both flags, while 4 sets BS and leaves P1 false.
    EXPECT_EQ(held[i]->P1(), (want[i].tag & 1) != 0) << i;
    EXPECT_EQ(held[i]->BS(), (want[i].tag & 4) != 0) << i;
    const std::string upp = NumberFormat::format_stringWithFloatValuePrecision(price(want[i].upp), stat->decimal());
    const std::string udd = NumberFormat::format_stringWithFloatValuePrecision(price(want[i].udd), stat->decimal());
    // Bit 1 decides which of the two prices the text must contain. The search is for a substring,
    // so the wording around the price is left open.
    EXPECT_NE(held[i]->BSString().find((want[i].tag & 1) ? udd : upp), std::string::npos) << held[i]->BSString();
  }
}

TEST_F(ModelCreationPeer, MinuteLevel2StudiesAndRatioFillTheMinutes) {
  auto first = ask<MRDPackageData2942>(Q::makeRequestMinuteLineData(code, 0, 3, true));
  ASSERT_TRUE(first);
  YRKDrawingItemList minutes = YRKDrawingMinuteModelCreation::modelWithDataStaticDataLastModel(first.get(), stat.get(), nullptr);
  ASSERT_FALSE(minutes.empty());
  auto ddx = ask<MRDPackageData2922>(IND::makeRequestMinuteLineLevel2DDX(code, 0, 10, true));
  auto differ = ask<MRDPackageData2923>(IND::makeRequestMinuteLineLevel2Differ(code, 0, 11, true));
  auto volumes = ask<MRDPackageData2924>(IND::makeRequestMinuteLineLevel2BuySellVolume(code, 0, 12, true));
  ASSERT_TRUE(ddx && differ && volumes);
  // The three studies are merged one after another into the same minutes, so each must leave the
  // values of the others intact.
  EXPECT_TRUE(YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(ddx.get(), stat.get(), nullptr, minutes));
  EXPECT_TRUE(YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(differ.get(), stat.get(), nullptr, minutes));
  EXPECT_TRUE(YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(volumes.get(), stat.get(), nullptr, minutes));
  const auto want = quillon::peers::SimExchangeIndicators::level2Minutes(*exchange, code, at);
  ASSERT_EQ(want.size(), minutes.size());
  // The exchange's ddx runs on through the day, and a minute's own DDX is its change. Totals of 5,
  // 12 and 9 give sums of 0.005, 0.012 and 0.009, and minute values of 0.005, 0.007 and -0.003.
  float running = 0;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_FLOAT_EQ(minutes[i]->DDXSum(), float(want[i].ddx * 0.001)) << i;
    // The subtraction uses the model's own float sums. Taking the difference in another precision
    // could miss the tolerance when two sums nearly cancel.
    EXPECT_FLOAT_EQ(minutes[i]->DDX(), minutes[i]->DDXSum() - running) << i;
    running = minutes[i]->DDXSum();
    EXPECT_FLOAT_EQ(minutes[i]->minDiffer(), float(want[i].differ * 0.001)) << i;
    // The two sides add up to the minute's volume.
    EXPECT_EQ(int64_t{minutes[i]->totalBuyVol()} + minutes[i]->totalSellVol(), minutes[i]->volume()) << i;
  }

  auto ratio = ask<MRDPackageData2965>(YRKMarketDataInterface::makeRequestIndexZDJS(code, 0, 13, true));
  ASSERT_TRUE(ratio);
  const auto& values = ratio->resultData().items();
  ASSERT_FALSE(values.empty());
  YRKDrawingItemModelCreation::modelWithZDRatioDataMinuteDatas(ratio.get(), minutes);
  const size_t n = std::min(values.size(), minutes.size());
  // A shorter ratio list is aligned with the newest minutes: 180 values on 181 minutes give offset
  // 1, so values[179] belongs to minute 180. With more values than minutes the offset is 0 and
  // both lists are matched from their start. Only the last matched pair is compared.
  const size_t offset = minutes.size() > values.size() ? minutes.size() - values.size() : 0;
  EXPECT_FLOAT_EQ(minutes[offset + n - 1]->ZDRatio(), float(values[n - 1].intValue()));
}

TEST_F(ModelCreationPeer, OrderBookQueuesTicksAndDetailMatchTheExchange) {
  auto dyn = ask<MRDPackageData2940>(Q::makeRequestSecurityDynamicData(code, 2, true));
  auto five = ask<MRDPackageData2204>(Q::makeRequestBuySellData(code, 3, true));
  auto level2 = ask<MRDPackageData2915>(L2::makeRequestLevel2BuySellInfo(code, 4, true));
  auto queues = ask<MRDPackageData2917>(L2::makeRequestDelegateQueue(code, 0, 5, true));
  auto ticks = test::askTicks(*this, TK::makeRequestMinuteTradeData(code, -1, -17, 2941, 6, true));
  ASSERT_TRUE(dyn && five && level2 && queues && ticks);

  const auto book = exchange->orderBook(code, at, 10);
  const auto levels = YRKDrawingPanModelCreation::modelWithDataStaticDataDynamicData(
      YRKDrawingPanModelCreation::orderBookLevels(five.get(), level2.get()), stat.get(), dyn.get());
  // Ten asks come first, farthest from the market at index 0 and best at 9, followed by ten bids
  // with the best at 10.
  ASSERT_EQ(levels.size(), 20u);
  const char* numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  for (size_t n = 0; n < 10; ++n) {
    // Counting outwards from the middle, n = 0 picks 卖一 and 买一, and n = 9 picks 卖十 and 买十. Inside
    // this loop the name `ask` hides the fixture's request function.
    const auto& ask = levels[9 - n];
    const auto& bid = levels[10 + n];
    EXPECT_EQ(ask->sequence(), std::string("卖") + numerals[n]);
    EXPECT_EQ(bid->sequence(), std::string("买") + numerals[n]);
    EXPECT_FLOAT_EQ(ask->price(), price(book.asks[n].price)) << n;
    EXPECT_FLOAT_EQ(bid->price(), price(book.bids[n].price)) << n;
    EXPECT_FLOAT_EQ(bid->volume(), float(book.bids[n].volume)) << n;
  }

  // The reply's list has the same layout, so the best ask sits just before the middle and the best
  // bid at it: indices 4 and 5 of ten. Both pointers are borrowed from `five`, which has to
  // outlive their use.
  const YRKBasicDataBuySellItem* bestAsk = (*five->listData())[five->listData()->size() / 2 - 1].get();
  const YRKBasicDataBuySellItem* bestBid = (*five->listData())[five->listData()->size() / 2].get();
  auto queue = YRKLevel2QueueCreation::modelWithDataBuyInfoSellInfoStaticData(queues.get(), bestBid, bestAsk, stat.get());
  for (const auto& want : quillon::peers::SimExchangeLevel2::queues(*exchange, code, at)) {
    const auto& side = want.ask ? queue->sellModel() : queue->buyModel();
    ASSERT_TRUE(side);
    EXPECT_FLOAT_EQ(side->price(), price(want.price));
    // The queue's volume is expected from the best level of the `five` reply, while its price is
    // compared with the exchange's queue.
    EXPECT_EQ(side->volume(), want.ask ? bestAsk->volume() : bestBid->volume());
    const auto& orders = want.ask ? queue->sells() : queue->buys();
    ASSERT_FALSE(orders.empty());
    EXPECT_EQ(orders.front(), want.orders.front());
  }

  const auto mings = YRKDrawingMingModelCreation::modelWithDataStaticDataDynamicData(ticks.get(), stat.get(), dyn.get());
  const auto wantTicks = quillon::peers::SimExchangeTicks::ticks(*exchange, code, at);
  ASSERT_EQ(mings.size(), 17u);
  for (size_t i = 0; i < mings.size(); ++i) {
    // The request was for the newest 17 ticks, so the expected ones are the tail of the day's
    // list: with 1000 ticks, mings[0] matches index 983.
    const auto& want = wantTicks[wantTicks.size() - mings.size() + i];
    EXPECT_EQ(mings[i]->time(), want.time) << i;
    EXPECT_FLOAT_EQ(mings[i]->price(), price(want.price)) << i;
    EXPECT_EQ(mings[i]->isBuy(), want.outer) << i;
    // The type is 0 above the static data's close, 1 below it and 2 when equal. The expectation
    // compares the unscaled integers, so float rounding cannot turn an equal price into a rise or
    // a fall.
    EXPECT_EQ(mings[i]->priceType(), want.price > stat->closeprice() ? 0 : want.price < stat->closeprice() ? 1 : 2);
  }

  const auto quote = exchange->quote(code, at);
  ASSERT_TRUE(quote);
  auto detail = YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(stat.get(), dyn.get());
  EXPECT_FLOAT_EQ(detail->price(), price(quote->last));
  EXPECT_FLOAT_EQ(detail->lastClose(), price(quote->prevClose));
  EXPECT_FLOAT_EQ(detail->upStopPrice(), price(quote->limitUp));
  EXPECT_EQ(detail->volume(), quote->volume);
  EXPECT_EQ(detail->precesion(), stat->decimal());
  // Circulation is only required to be positive; it is not compared with a figure of the exchange.
  EXPECT_GT(detail->circulation(), 0);
}

}  // namespace ModelCreationPeer_test
