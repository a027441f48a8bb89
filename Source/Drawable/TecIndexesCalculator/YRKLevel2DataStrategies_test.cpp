// The Level-2 strategies: zero-line bars, the DDZ ribbon, buy/sell letters, the total volume
// lines and the main-money ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Graphics/TextLayout.h"
#include "YRKLevel2DataStrategies.h"
#include "testing/YRKFakeColorProvider.h"

namespace yrk {
namespace YRKLevel2DataStrategies_test {

using test::YRKFakeColorProvider;

struct Pane {
  YRKDataProviderContext context;
  YRKFakeColorProvider colors;
  std::vector<YRKDrawingItemModelPtr> items;
  explicit Pane(size_t count) : items(YRKDrawingItemModel::makeItems(count)) {
    context.setFromIndex(0);
    context.setToIndex(int64_t(count) - 1);
  }
};

TEST(YRKLevel2DataStrategiesTest, ZeroLineBars) {
  Pane pane(3);
  pane.items[0]->setDDX(0);
  pane.items[1]->setDDX(5);
  pane.items[2]->setDDX(-5);
  YRKDDXDataStrategy ddx;
  auto bars = ddx.extendDatasWithContext(pane.context, pane.colors, pane.items, 10, -10, 0, 100);
  ASSERT_EQ(bars->size(), 3u);
  // 0 takes the lower branch: a bar of height 0 hanging from the zero line, colour 1.
  EXPECT_EQ(pane.items[0]->barRect(), (gfx::Rect{pane.context.locationForIndex(0), 50, 4, 0}));
  EXPECT_EQ(pane.items[0]->barFillColor(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::DDX, 1));
  EXPECT_EQ(pane.items[1]->barRect().y(), 25);
  EXPECT_EQ(pane.items[1]->barRect().height(), 25);
  EXPECT_EQ(pane.items[1]->barFillColor(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::DDX, 0));
  EXPECT_EQ(pane.items[2]->barRect().y(), 50);
  EXPECT_EQ(pane.items[2]->barRect().height(), 25);

  // The minute differ draws every item, whatever the visible range.
  pane.context.setToIndex(0);
  pane.items[1]->setMinDiffer(-2);
  YRKMinDifferDataStrategy differ;
  EXPECT_EQ(differ.extendDatasWithContext(pane.context, pane.colors, pane.items, 4, -4, 0, 100)->size(), 3u);
  EXPECT_EQ(pane.items[1]->barRect().y(), 50);
  EXPECT_EQ(pane.items[1]->barRect().height(), 25);
}

TEST(YRKLevel2DataStrategiesTest, DDZRibbon) {
  Pane pane(4);
  const float values[] = {1, 2, 3, -1};
  for (size_t i = 0; i < 4; ++i) pane.items[i]->setDDZ(values[i]), pane.items[i]->setDDZWidth(2);
  YRKDDZDataStrategy ddz;
  pane.context.setToIndex(2);
  auto polygons = ddz.extendDatasWithContext(pane.context, pane.colors, pane.items, 4, -4, 0, 80);
  ASSERT_EQ(polygons->size(), 3u);
  EXPECT_EQ(pane.items[0]->polygonCount(), 7);
  EXPECT_EQ(pane.items[1]->polygonCount(), 7);
  EXPECT_EQ(pane.items[2]->polygonCount(), 5);
  // Same signs: the joint is shifted away from the zero line by the left item's width.
  const double y1 = pane.context.locationYForValue(2, 4, -4, 0, 80);
  const double y2 = pane.context.locationYForValue(3, 4, -4, 0, 80);
  EXPECT_DOUBLE_EQ(pane.items[1]->polygon()[2].y, (y1 + y2) / 2 - 2);
  EXPECT_DOUBLE_EQ(pane.items[1]->polygon()[1].y, y1 - 2);

  // Opposite signs meet at the mean of their y with no thickness.
  pane.context.setFromIndex(2), pane.context.setToIndex(3);
  ddz.extendDatasWithContext(pane.context, pane.colors, pane.items, 4, -4, 0, 80);
  const double y3 = pane.context.locationYForValue(-1, 4, -4, 0, 80);
  EXPECT_DOUBLE_EQ(pane.items[2]->polygon()[2].y, (y2 + y3) / 2);
  EXPECT_DOUBLE_EQ(pane.items[2]->polygon()[3].y, (y2 + y3) / 2);
  EXPECT_EQ(pane.items[3]->polygonColor(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::DDZ, 1));
  // A lone visible item gets no polygon.
  pane.context.setFromIndex(3);
  ddz.extendDatasWithContext(pane.context, pane.colors, pane.items, 4, -4, 0, 80);
  EXPECT_EQ(pane.items[3]->polygonCount(), 0);
}

TEST(YRKLevel2DataStrategiesTest, BuyAndSellLetters) {
  Pane pane(3);
  const double hB = gfx::measureText("B", gfx::Font::boldSystemFont(15)).height;
  ASSERT_GT(hB, 5);
  // Range 0..100 over 0..100 points: a value v lies at y = 100 - v.
  pane.items[0]->setBS(true), pane.items[0]->setP1(true), pane.items[0]->setLow(5);
  pane.items[1]->setBS(true), pane.items[1]->setHigh(99);
  YRKBSDataStrategy bs;
  auto letters = bs.extendDatasWithContext(pane.context, pane.colors, pane.items, 100, 0, 0, 100);
  ASSERT_EQ(letters->size(), 2u);
  const auto* buy = (*letters)[0]->asTextItem();
  EXPECT_EQ(buy->text(), "B");
  EXPECT_DOUBLE_EQ(buy->textRect().y(), 100 - hB);  // pushed up to stay in the pane
  const auto* sell = (*letters)[1]->asTextItem();
  EXPECT_EQ(sell->text(), "S");
  EXPECT_DOUBLE_EQ(sell->textRect().y(), 0);  // not above the top
  EXPECT_EQ(sell->textColor(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::BS, 1));
}

TEST(YRKLevel2DataStrategiesTest, MainMoneyTicks) {
  struct Case {
    float previous, current;
    int width;
    double length;  // signed: up is negative y
  };
  // Range -10..10 over 0..160: half the range is 10, a change of 10 or more is the full 8 points.
  const Case cases[] = {{5, 5.4f, 0, -0.0}, {5, 6.5f, 1, -1.0}, {5, 2, 2, 2.0}, {-5, 5, 2, -8.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    Pane pane(2);
    pane.items[0]->setSUPL(c.previous);
    pane.items[1]->setSUPL(c.current);
    YRKMAINMEMDataStrategy mainMoney;
    auto ticks = mainMoney.extendDatasWithContext(pane.context, pane.colors, pane.items, 10, -10, 0, 160);
    EXPECT_EQ(pane.items[1]->lineWidth(), c.width);
    ASSERT_EQ(pane.items[1]->lineCount(), 2);
    const auto* p = pane.items[1]->linePoints();
    EXPECT_NEAR(p[1].y - p[0].y, c.length, 1.0);
    // The first visible item measures its whole value against 0.
    EXPECT_EQ(pane.items[0]->lineWidth(), 2);
    EXPECT_EQ(ticks->size(), 2u);
  }
  // No change: a width, no tick, not answered.
  Pane pane(2);
  pane.items[0]->setSUPL(3), pane.items[1]->setSUPL(3);
  YRKMAINMEMDataStrategy mainMoney;
  EXPECT_EQ(mainMoney.extendDatasWithContext(pane.context, pane.colors, pane.items, 10, -10, 0, 160)->size(), 1u);
}

TEST(YRKLevel2DataStrategiesTest, TotalVolumeLinesOverAllItems) {
  Pane pane(3);
  for (int i = 0; i < 3; ++i) pane.items[size_t(i)]->setTotalBuyVol(i * 10), pane.items[size_t(i)]->setTotalSellVol(5);
  pane.context.setFromIndex(1), pane.context.setToIndex(1);
  YRKTotalBuySellVolDataStrategy total;
  auto lines = total.curveDatasWithContext(pane.context, pane.colors, pane.items, 20, 0, 0, 100);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ((*lines)[0]->asLineItem()->count(), 3);
  EXPECT_EQ((*lines)[0]->asLineItem()->points()[2].y, 0);
  EXPECT_EQ((*lines)[1]->asLineItem()->color(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::KLine, 1));
  EXPECT_EQ(total.maxValueForData(*pane.items[2]), 20);
  EXPECT_EQ(total.minValueForData(*pane.items[2]), 5);
}

// A long seeded history of server values, a window in its middle visible: the bars, ticks and
// ribbon against the rules written out here, with the value-to-y mapping done by hand.
TEST(YRKLevel2DataStrategiesTest, LongHistoryEqualsDirectComputation) {
  constexpr size_t kCount = 3000, kFrom = 1200, kTo = 1450;
  constexpr double kTop = 10, kBottom = 210;
  Pane pane(kCount);
  pane.context.setFromIndex(kFrom), pane.context.setToIndex(kTo);
  uint64_t state = 5;
  const auto next = [&] {  // uniform in [-0.5, 0.5)
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return double(state >> 11) * (1.0 / 9007199254740992.0) - 0.5;
  };
  float supl = 0;
  for (size_t i = 0; i < kCount; ++i) {
    auto& item = *pane.items[i];
    item.setDDX(i % 97 == 0 ? 0 : float(next() * 8));
    item.setDDZ(float(next() * 6 + 0.5));
    item.setDDZWidth(float(1 + (i % 3)));
    supl += i % 11 == 0 ? 0 : float(next() * 6);
    item.setSUPL(supl);
  }
  float max = -1e30f, min = 1e30f;
  for (size_t i = kFrom; i <= kTo; ++i) {
    max = std::max({max, pane.items[i]->DDX(), pane.items[i]->SUPL()});
    min = std::min({min, pane.items[i]->DDX(), pane.items[i]->SUPL()});
  }
  // Whole points, as the geometry context places values.
  const auto y = [](double v, double hi, double lo, double top, double bottom) {
    return std::floor(bottom - (bottom - top) * std::clamp((v - lo) / (hi - lo), 0.0, 1.0));
  };
  const double y0 = y(0, max, min, kTop, kBottom);

  YRKDDXDataStrategy ddx;
  auto bars = ddx.extendDatasWithContext(pane.context, pane.colors, pane.items, max, min, kTop, kBottom);
  ASSERT_EQ(bars->size(), kTo - kFrom + 1);
  for (size_t i = kFrom; i <= kTo; ++i) {
    SCOPED_TRACE(i);
    const auto& item = *pane.items[i];
    const double v = item.DDX();
    const gfx::Rect r = item.barRect();
    const double top = v > 0 ? y(v, max, 0, kTop, y0) : y0;
    const double height = v > 0 ? y0 - y(v, max, 0, kTop, y0) : y(v, 0, min, y0, kBottom) - y0;
    EXPECT_NEAR(r.y(), top, 1.01);
    EXPECT_NEAR(r.height(), height, 1.01);
    EXPECT_GE(r.height(), 0);
    EXPECT_EQ(r.x(), pane.context.locationForIndex(i));
    EXPECT_EQ(item.barFillColor(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::DDX, v > 0 ? 0 : 1));
  }

  YRKMAINMEMDataStrategy mainMoney;
  auto ticks = mainMoney.extendDatasWithContext(pane.context, pane.colors, pane.items, max, min, kTop, kBottom);
  const double half = std::fabs(max - (double(max) + min) / 2);
  size_t answered = 0;
  for (size_t i = kFrom; i <= kTo; ++i) {
    SCOPED_TRACE(i);
    const auto& item = *pane.items[i];
    const double d = double(item.SUPL()) - (i == kFrom ? 0.0 : double(pane.items[i - 1]->SUPL()));
    const double ad = std::fabs(d);
    EXPECT_EQ(item.lineWidth(), ad < 0.5 ? 0 : ad < 2 ? 1 : 2);
    if (d == 0) continue;
    ++answered;
    ASSERT_EQ(item.lineCount(), 2);
    const auto* p = item.linePoints();
    const double c = y(item.SUPL(), max, min, kTop, kBottom);
    const double length = std::min(8.0, ad / half * 8);
    EXPECT_NEAR(p[0].y, c, 1.01);
    EXPECT_NEAR(p[1].y - p[0].y, d > 0 ? std::max(-length, kTop - 1 - p[0].y) : std::min(length, kBottom + 1 - p[0].y),
                1.01);
    EXPECT_EQ(item.lineColor(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::MAINMEM, d > 0 ? 0 : 1));
  }
  EXPECT_EQ(ticks->size(), answered);
  EXPECT_LT(answered, kTo - kFrom + 1);  // the history has unchanged stretches

  YRKDDZDataStrategy ddz;
  auto ribbon = ddz.extendDatasWithContext(pane.context, pane.colors, pane.items, 4, -3, kTop, kBottom);
  ASSERT_EQ(ribbon->size(), kTo - kFrom + 1);
  for (size_t i = kFrom; i <= kTo; ++i) {
    SCOPED_TRACE(i);
    const auto& item = *pane.items[i];
    EXPECT_EQ(item.polygonCount(), i == kTo ? 5 : 7);
    EXPECT_EQ(item.polygonColor(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::DDZ, item.DDZ() >= 0 ? 0 : 1));
    if (i == kFrom || i == kTo) continue;
    // Left joint: pinched to the mean at a sign change, else shifted away from the zero line by
    // the left neighbour's width.
    const auto& left = *pane.items[i - 1];
    const double yl = y(left.DDZ(), 4, -3, kTop, kBottom), yc = y(item.DDZ(), 4, -3, kTop, kBottom);
    const double m = (yl + yc) / 2;
    const double outer = left.DDZ() * item.DDZ() > 0 ? (item.DDZ() >= 0 ? m - left.DDZWidth() : m + left.DDZWidth()) : m;
    EXPECT_NEAR(item.polygon()[0].y, outer, 1.01);
    EXPECT_NEAR(item.polygon()[5].y, m, 1.01);
  }
}

}  // namespace YRKLevel2DataStrategies_test
}  // namespace yrk
