// The D signal study over a short worked history, and the time-share and price-tip strategies.
#include <gtest/gtest.h>

#include <cmath>

#include "Foundation/Bundle.h"
#include "Graphics/Image.h"
#include "YRKDDataStrategy.h"
#include "YRKMinuteDataStrategy.h"
#include "testing/YRKFakeColorProvider.h"
#include "testing/YRKIndicatorSeries.h"

namespace yrk {
namespace YRKDDataStrategy_test {

using Cycles = std::vector<std::string>;

TEST(YRKDDataStrategyTest, AddsTheTenBarAverageWhenTheCyclesLackIt) {
  EXPECT_EQ(YRKDDataStrategy(Cycles{"5", "10", "20", "30"}).MACalculators().size(), 4u);
  const YRKDDataStrategy s(Cycles{"5", "20"});
  ASSERT_EQ(s.MACalculators().size(), 3u);
  EXPECT_EQ(s.MACalculators().back()->MADay(), 10);
  EXPECT_EQ(YRKDDataStrategy(Cycles{}).MACalculators().size(), 1u);
}

// Bars 0-4 and 6-8 flat with DDX 1; bar 5 a strong outflow (DDX -10) arms the trigger at its
// high 10.2; bar 9 (the first with MA10) breaks it and enters at the trigger (its open is below);
// bar 10 holds; bar 11 closes under the stop and leaves; bar 12 is flat again.
std::vector<YRKDrawingItemModelPtr> dHistory() {
  std::vector<test::YRKSeriesBar> bars(13, {10, 10.2f, 9.9f, 10, 100, 0});
  bars[9] = {10, 10.5f, 9.9f, 10.3f, 100, 0};
  bars[10] = {10.3f, 10.4f, 10, 10, 100, 0};
  bars[11] = {10, 10.1f, 9.7f, 9.8f, 100, 0};
  auto items = test::makeIndicatorItems(bars);
  for (auto& item : items) item->setDDX(1);
  items[5]->setDDX(-10);
  return items;
}

TEST(YRKDDataStrategyTest, ArmsEntersTrailsAndLeaves) {
  auto items = dHistory();
  YRKDDataStrategy study(Cycles{"5"});
  YRKDataTravel::Travelers t;
  t.main = &study;
  YRKDataTravel(t).travel(items);

  struct Row {
    float bprice;
    int bsignal, ssignal, holding;
    float entPrice, slPrice, maxHigh;
  };
  const Row rows[] = {
      {0, 0, 0, 0, 0, 0, 0},             {0, 0, 0, 0, 0, 0, 0},         {0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0},             {0, 0, 0, 0, 0, 0, 0},         {10.2f, 0, 0, 0, 0, 0, 0},
      {10.2f, 0, 0, 0, 0, 0, 0},         {10.2f, 0, 0, 0, 0, 0, 0},     {10.2f, 0, 0, 0, 0, 0, 0},
      {10.2f, 1, 0, 1, 10.2f, 9.9f, 10.5f}, {10.2f, 1, 0, 2, 10.2f, 9.9f, 10.5f},
      {0, 0, 1, 3, 10.2f, 9.9f, 10.5f},  {0, 0, 0, 0, 0, 0, 0},
  };
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& bar = *items[i];
    EXPECT_FLOAT_EQ(bar.Bprice(), rows[i].bprice);
    EXPECT_EQ(bar.Bsignal(), rows[i].bsignal);
    EXPECT_EQ(bar.Ssignal(), rows[i].ssignal);
    EXPECT_EQ(bar.HoldingBars(), rows[i].holding);
    EXPECT_FLOAT_EQ(bar.EntPrice(), rows[i].entPrice);
    EXPECT_FLOAT_EQ(bar.SlPrice(), rows[i].slPrice);
    EXPECT_FLOAT_EQ(bar.MaxHigh(), rows[i].maxHigh);
  }

  // The entry line starts at the entry bar, the stop line one bar later; the markers sit under
  // the entry bar and over the exit bar.
  YRKDataProviderContext context;
  context.setFromIndex(0), context.setToIndex(12);
  test::YRKFakeColorProvider colors;
  auto lines = study.curveDatasWithContext(context, colors, items, 11, 9, 0, 100);
  ASSERT_EQ(lines->size(), 2u);
  ASSERT_NE(study.entryModel().path(), nullptr);
  EXPECT_EQ(study.entryModel().lineWidth(), 2);
  EXPECT_EQ(study.entryModel().path()->boundingBox().x(), context.centerLocationForIndex(9));
  EXPECT_EQ(study.stopModel().path()->boundingBox().x(), context.centerLocationForIndex(10));
}

// The buy marker (the theme's picture and a "D" under it) sits under the entry bar's low, the
// sell marker over the exit bar's high; both pictures are resources the bundle ships.
TEST(YRKDDataStrategyTest, MarkersShowUnderTheEntryAndOverTheExit) {
  const std::string savedFolder = gfx::Image::resourceRoot();
  gfx::Image::setResourceRoot(fnd::Bundle::main().resourcePath());
  auto items = dHistory();
  YRKDDataStrategy study(Cycles{"5"});
  YRKDataTravel::Travelers t;
  t.main = &study;
  YRKDataTravel(t).travel(items);
  YRKDataProviderContext context;
  context.setFromIndex(0), context.setToIndex(12);
  test::YRKFakeColorProvider colors;
  YRKDTipDataStrategy tips;
  auto marks = tips.extendDatasWithContext(context, colors, items, 11, 9, 0, 100);
  ASSERT_TRUE(marks.has_value());

  const auto y = [&](float v) { return context.locationYForValue(v, 11, 9, 0, 100); };
  std::vector<gfx::Rect> pictures;
  std::vector<gfx::Rect> texts;
  for (auto* item : *marks) {
    const auto* tip = item->asTipItem();
    if (tip->tip() == "D") texts.push_back(tip->tipRect());
    if (!tip->tipImg().isNull()) {
      EXPECT_EQ(tip->tipImg().size(), (gfx::Size{9, 9}));
      pictures.push_back(tip->tipRect());
    }
  }
  const double entryX = context.centerLocationForIndex(9), exitX = context.centerLocationForIndex(11);
  EXPECT_EQ(pictures, (std::vector<gfx::Rect>{{entryX - 4.5, y(9.9f) + 2, 9, 9}, {exitX - 4.5, y(10.1f) - 10, 9, 9}}));
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_DOUBLE_EQ(texts[0].y(), y(9.9f) + 11);
  EXPECT_NEAR(texts[0].midX(), entryX, 1e-9);

  gfx::Image::setResourceRoot(savedFolder);
  gfx::Image::clearNamedCache();
}

// A long seeded history against the study written out plainly: every window re-summed from
// scratch at every bar, MA10 re-averaged, the rules in the order they are stated. The history
// is drawn so that triggers, entries, stop exits and time-rule exits all happen many times.
struct DState {
  float bprice = 0, entPrice = 0, slPrice = 0, maxHigh = 0;
  int bsignal = 0, ssignal = 0, holdingBars = 0;
};

std::vector<DState> directD(const std::vector<test::YRKSeriesBar>& b, const std::vector<float>& ddx) {
  const size_t n = b.size();
  const auto windowMean = [](size_t i, size_t w, auto value) {
    const size_t from = i + 1 >= w ? i + 1 - w : 0;
    double s = 0;
    for (size_t k = from; k <= i; ++k) s += value(k);
    return s / double(i + 1 - from);
  };
  const auto ma10 = [&](size_t i) {
    return i < 9 ? double(YRKDrawingItemModel::kNoValue) : windowMean(i, 10, [&](size_t k) { return double(b[k].close); });
  };
  std::vector<DState> out(n);
  for (size_t i = 0; i < n; ++i) {
    const DState prev = i > 0 ? out[i - 1] : DState{};
    const double X = ddx[i], H = b[i].high, L = b[i].low, C = b[i].close, O = b[i].open;
    const double A = windowMean(i, 20, [&](size_t k) { return std::fabs(double(ddx[k])); });
    const double V = windowMean(i, 10, [&](size_t k) { return (double(b[k].high) - b[k].low) / b[k].close; });
    double L3 = b[i].low;
    for (size_t k = i >= 2 ? i - 2 : 0; k < i; ++k) L3 = std::min(L3, double(b[k].low));
    const double M = ma10(i), M1 = i > 0 ? ma10(i - 1) : double(YRKDrawingItemModel::kNoValue);
    const double up = 1.5 * A, down = -1.5 * A;
    DState s;
    double J = prev.bprice;
    if (X < down && prev.bsignal == 0)
      J = prev.bprice == 0 ? H : std::min(double(prev.bprice), H);
    else if (X > up && prev.bsignal == 0 && prev.bprice != 0)
      J = 0;
    s.bprice = float(J);
    if (prev.bsignal == 0) {
      const double previousHigh = i > 0 ? b[i - 1].high : 0;
      if (H > J && M > M1 && previousHigh <= J && V < 0.07) {
        s.entPrice = float(std::max(O, J));
        s.slPrice = float(std::max((1 - 1.5 * V) * s.entPrice, L3));
        s.bsignal = 1, s.holdingBars = 1, s.maxHigh = float(H);
      }
    } else {
      const double E = prev.entPrice, SL = prev.slPrice, MH = prev.maxHigh;
      s.holdingBars = prev.holdingBars + 1;
      s.entPrice = prev.entPrice;
      double S = SL;
      if (X < down && H > MH && (H - L) / C > V && H > (1 + 1.5 * V) * E)
        S = std::max(SL, L);
      else if (down < X && X < up && H > MH && C > O)
        S = std::max(SL, L3);
      else if (X > up && H > MH && (H - L) / C > V)
        S = std::max(SL, L);
      else if (X < down && C > O)
        S = std::max(SL, L);
      else if (H < MH && X > up && H > (1 + 3 * V) * E)
        S = std::max(SL, C);
      s.maxHigh = float(std::max(MH, H));
      s.slPrice = float(std::max(S, 0.9 * s.maxHigh));
      const bool exits = C < s.slPrice || (prev.holdingBars >= 12 && C < b[i - 1].close && L < b[i - 1].low);
      if (exits)
        s.bsignal = 0, s.ssignal = 1, s.bprice = X < down ? float(H) : 0;
      else
        s.bsignal = prev.bsignal, s.ssignal = prev.ssignal;
    }
    out[i] = s;
  }
  return out;
}

TEST(YRKDDataStrategyTest, LongHistoryEqualsDirectComputation) {
  // Quiet bars (ranges well under the 0.07 volatility bound) with a DDX of heavy tails.
  auto bars = test::makeIndicatorSeries(4000, 424242);
  std::vector<float> ddx(bars.size());
  uint64_t state = 99;
  const auto next = [&] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return double(state >> 11) * (1.0 / 9007199254740992.0);
  };
  for (size_t i = 0; i < bars.size(); ++i) {
    auto& b = bars[i];
    const float mid = (b.open + b.close) / 2;
    b.open = mid + (b.open - mid) / 3, b.close = mid + (b.close - mid) / 3;
    b.high = mid + (b.high - mid) / 3, b.low = mid + (b.low - mid) / 3;
    const double u = next() - 0.5;
    ddx[i] = float(next() < 0.12 ? u * 12 : u * 2);
  }
  auto items = test::makeIndicatorItems(bars);
  for (size_t i = 0; i < items.size(); ++i) items[i]->setDDX(ddx[i]);
  YRKDDataStrategy study(Cycles{"5", "20"});
  YRKDataTravel::Travelers t;
  t.main = &study;
  YRKDataTravel(t).travel(items);

  const auto want = directD(bars, ddx);
  int entries = 0, stopExits = 0, timeExits = 0, rearmed = 0, failures = 0;
  for (size_t i = 0; i < items.size() && failures < 3; ++i) {
    const auto& got = *items[i];
    const DState& w = want[i];
    const bool same = got.Bsignal() == w.bsignal && got.Ssignal() == w.ssignal &&
                      got.HoldingBars() == w.holdingBars && std::fabs(got.Bprice() - w.bprice) <= 1e-4f &&
                      std::fabs(got.EntPrice() - w.entPrice) <= 1e-4f && std::fabs(got.SlPrice() - w.slPrice) <= 1e-4f &&
                      std::fabs(got.MaxHigh() - w.maxHigh) <= 1e-4f;
    if (!same) {
      ++failures;
      ADD_FAILURE() << "bar " << i << ": got B " << got.Bprice() << " " << got.Bsignal() << "/" << got.Ssignal() << " hold "
                    << got.HoldingBars() << " ent " << got.EntPrice() << " sl " << got.SlPrice() << "; want B "
                    << w.bprice << " " << w.bsignal << "/" << w.ssignal << " hold " << w.holdingBars << " ent "
                    << w.entPrice << " sl " << w.slPrice;
    }
    entries += w.holdingBars == 1;
    if (w.ssignal == 1) (bars[i].close < w.slPrice ? stopExits : timeExits) += 1;
    rearmed += w.ssignal == 1 && w.bprice != 0;
  }
  EXPECT_GT(entries, 20);
  EXPECT_GT(stopExits, 10);
  EXPECT_GT(timeExits, 0);
  EXPECT_GT(rearmed, 0);
}

TEST(YRKMinuteDataStrategyTest, AxesAroundThePreviousClose) {
  YRKMinuteDataStrategy stock;
  float max = 0, min = 0;
  stock.calculateMaxMinWithModelDatasLastCloseFromIndexToIndexPrecision(max, min, {}, 10, 0, 0, 2);
  EXPECT_NEAR(max, 10.28f, 1e-5);  // no trades yet: 28 units each side
  EXPECT_NEAR(min, 9.72f, 1e-5);
  max = 10.5f, min = 9.9f;
  stock.calculateMaxMinWithModelDatasLastCloseFromIndexToIndexPrecision(max, min, {}, 10, 0, 0, 2);
  EXPECT_NEAR(max, 10.5f, 1e-5);
  EXPECT_NEAR(min, 9.5f, 1e-5);

  auto items = YRKDrawingItemModel::makeItems(2);
  items[0]->setClose(101.3f), items[0]->setAverage(100.5f);
  items[1]->setClose(99.5f), items[1]->setAverage(100);
  YRKMinuteIndexDataStrategy index;
  index.calculateMaxMinWithModelDatasLastCloseFromIndexToIndexPrecision(max, min, items, 100, 0, 1, 2);
  EXPECT_NEAR(max, 102, 1e-4);  // 1.3 % rounds up to 2 %
  EXPECT_NEAR(min, 98, 1e-4);
  // Without a previous close there is no percent: the extremes, never an infinity.
  index.calculateMaxMinWithModelDatasLastCloseFromIndexToIndexPrecision(max, min, items, 0, 0, 1, 2);
  EXPECT_NEAR(max, 101.3f, 1e-4);
  EXPECT_EQ(min, 0);
}

TEST(YRKMinuteDataStrategyTest, PriceAndAverageLinesAndPriceTips) {
  auto items = YRKDrawingItemModel::makeItems(20);
  for (size_t i = 0; i < items.size(); ++i) {
    const float p = 10 + float(i % 7) * 0.1f;
    items[i]->setClose(p), items[i]->setHigh(p), items[i]->setLow(p - 0.5f), items[i]->setAverage(p);
  }
  items[16]->setHigh(12);
  YRKDataProviderContext context;
  context.setFromIndex(1), context.setToIndex(19);
  test::YRKFakeColorProvider colors;
  YRKMinuteDataStrategy minute;
  auto lines = minute.curveDatasWithContext(context, colors, items, 12, 9, 0, 100);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ((*lines)[1], static_cast<YRKDrawingItem*>(&minute.curveModel()));  // price line on top
  EXPECT_EQ(minute.curveModel().count(), 19);

  // The low (9.5) is first met at item 7, the 6th visible one: its tip lies to the right. Item
  // 16 is the 16th visible one: its high tip lies to the left.
  context.setPrecision(1);
  YRKTipDataStrategy tips;
  auto tipItems = tips.extendDatasWithContext(context, colors, items, 12, 9.5f, 0, 100);
  ASSERT_EQ(tipItems->size(), 2u);
  const auto* low = (*tipItems)[0]->asTipItem();
  EXPECT_EQ(low->tip(), "9.5");
  EXPECT_EQ(low->tipLine().end.x, context.centerLocationForIndex(7) + 5);
  EXPECT_EQ(low->tipRect().y(), low->tipLine().start.y - 10);
  const auto* high = (*tipItems)[1]->asTipItem();
  EXPECT_EQ(high->tip(), "12.0");
  EXPECT_EQ(high->tipLine().end.x, context.centerLocationForIndex(16) - 5);
  EXPECT_LT(high->tipRect().x(), high->tipLine().end.x);
}

}  // namespace YRKDDataStrategy_test
}  // namespace yrk
