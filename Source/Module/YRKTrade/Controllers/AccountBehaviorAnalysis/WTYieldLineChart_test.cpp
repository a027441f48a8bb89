// The yield chart's cursor: the drawn point nearest to a day (ties to the later), the line and
// its detail box beside it, an owner's own box, the late hide on the virtual clock, the goldens.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "DLDataManagement.h"
#include "Foundation/Clock.h"
#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Label.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "WTAccountAnalysisPages.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk {
namespace WTYieldLineChart_test {

constexpr double kWidth = 370, kHeight = 200;
constexpr double kDay = (kWidth - 40) / 11;  // eleven days

class YieldCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& data = DLDataManagement::sharedDLDataManagement();
    savedAccount = data.tradeAccountInfo();
    data.setTradeAccountInfo(nullptr);
    chart = std::make_shared<WTYieldLineChart>(gfx::Rect{0, 0, kWidth, kHeight});
    std::vector<std::string> days;
    for (int d = 1; d <= 11; ++d) days.push_back(fnd::format("202606%02d", d));
    // Points on days 0, 2, 6 and 10; the first series the index, the last the account.
    chart->fillData(7, {gfx::Color::fromRGB(53, 114, 241), gfx::Color::fromRGB(235, 57, 43)}, days,
                    {"20260601", "20260603", "20260607", "20260611"},
                    {{"0.01", "-0.004", "0.002", "0.015"}, {"0.02", "0.031", "-0.012", "0.024"}});
    chart->showInView(*parent);
  }
  void TearDown() override { DLDataManagement::sharedDLDataManagement().setTradeAccountInfo(savedAccount); }

  static double dayX(int day) { return 40 + (day + 0.5) * kDay; }
  std::string row(int r) const {
    const auto& rows = chart->tapPointDetailView()->subviews();
    auto label = r < static_cast<int>(rows.size()) ? std::dynamic_pointer_cast<ui::Label>(rows[static_cast<size_t>(r)]) : nullptr;
    return label ? label->text() : "<none>";
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<TradeAccountInfo> savedAccount;
  std::shared_ptr<ui::View> parent = std::make_shared<ui::View>(gfx::Rect{0, 0, kWidth, kHeight});
  std::shared_ptr<WTYieldLineChart> chart;
};

TEST_F(YieldCursorTest, TheLineGoesToTheNearestDrawnPointAndItsBoxBesideIt) {
  ASSERT_EQ(chart->xPointArray().size(), 4u);
  const struct {
    int64_t index;
    int pointDay;  // -1: nothing shows
    size_t point;
  } cases[] = {{-1, -1, 0}, {0, 0, 0}, {1, 2, 1}, {3, 2, 1}, {4, 6, 2}, {9, 10, 3}, {10, 10, 3}, {11, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    chart->hidVerticalLineView();
    chart->showCursorAtIndex(c.index);
    if (c.pointDay < 0) {
      EXPECT_TRUE(chart->verticalLineView()->isHidden());
      continue;
    }
    const double px = dayX(c.pointDay);
    EXPECT_FALSE(chart->verticalLineView()->isHidden());
    EXPECT_EQ(chart->verticalLineView()->frame(), (gfx::Rect{px - 0.5, 10, 1, kHeight - 30}));
    auto box = chart->tapPointDetailView();
    ASSERT_TRUE(box);
    // Left of the line where it fits, else right of it.
    EXPECT_EQ(box->frame(), (gfx::Rect{px - 110 > 0 ? px - 110 : px + 10, 10, 100, 45}));
    EXPECT_EQ(box->superview().get(), chart.get());
  }
  // Only one box at a time.
  size_t boxes = 0;
  for (const auto& v : chart->subviews()) boxes += v->identifier() == "YieldCursorDetail";
  EXPECT_EQ(boxes, 1u);

  // Without a trade account the last series' value as it came; the index as a percentage.
  chart->showCursorAtIndex(5);
  EXPECT_EQ(row(0), " 20260607 ");
  EXPECT_EQ(row(1), "-0.012");
  EXPECT_EQ(row(2), " 上证指数: 0.20% ");
  EXPECT_EQ(chart->tapShowDefaultPointDetailView(7)->subviews().size(), 3u);
  // The rows start at the box's left edge, as labels do unless told otherwise.
  for (const auto& v : chart->tapPointDetailView()->subviews()) {
    auto label = std::dynamic_pointer_cast<ui::Label>(v);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->textAlignment(), gfx::TextAlignment::Natural) << label->text();
  }

  // A touch: the day under it, and the nearest index stays within the days.
  EXPECT_EQ(chart->nearIndexForLocation(0), 0u);
  EXPECT_EQ(chart->nearIndexForLocation(5000), 10u);
  EXPECT_TRUE(chart->isPointAtCursorTriggerArea({100, 100}));
  EXPECT_FALSE(chart->isPointAtCursorTriggerArea({100, kHeight + 1}));
  chart->showCursorAtPoint({dayX(9) + 2, 50});
  EXPECT_EQ(chart->verticalLineView()->frame().x(), dayX(10) - 0.5);
}

TEST_F(YieldCursorTest, AnOwnersBoxAndTheLateHide) {
  auto delegate = std::make_shared<WTYieldLineChartDelegate>();
  std::vector<int64_t> asked;
  delegate->tapShowPointDetailView = [&](int64_t point) {
    asked.push_back(point);
    return std::make_shared<ui::View>(gfx::Rect{0, 0, 60, 20});
  };
  chart->setDelegate(delegate);
  chart->showCursorAtIndex(6);
  EXPECT_EQ(asked, std::vector<int64_t>{2});
  EXPECT_EQ(chart->tapPointDetailView()->frame(), (gfx::Rect{dayX(6) - 70, 10, 60, 20}));

  chart->hideCursorWithForce(false);
  EXPECT_TRUE(chart->verticalLineView()->isHidden());
  EXPECT_TRUE(chart->tapPointDetailView()->superview());  // the box stays

  chart->showCursorAtIndex(6);
  chart->hideCursorWithForce(true);
  driver.advance(2.4);
  EXPECT_FALSE(chart->verticalLineView()->isHidden());
  driver.advance(0.2);
  EXPECT_TRUE(chart->verticalLineView()->isHidden());

  // A cursor shown before the late hide comes keeps its line.
  chart->showCursorAtIndex(6);
  chart->hideCursorWithForce(true);
  driver.advance(1);
  chart->showCursorAtIndex(2);
  driver.advance(2);
  EXPECT_FALSE(chart->verticalLineView()->isHidden());
}

// The series as stroked lines: each strokes in over 0.1 s a value, at most 1 s, in the width of
// the grid's lines; a value whose date is not on the axis stays at the x before it and gives the
// cursor no point of its own.
TEST(YieldLineChart, TheLinesStrokeInAndPointsOffTheAxisGetNoX) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::vector<std::string> days;
  for (int d = 1; d <= 11; ++d) days.push_back(fnd::format("202606%02d", d));
  std::vector<std::string> dates, longSeries;
  for (int d = 1; d <= 11; ++d) dates.push_back(fnd::format("202606%02d", d));
  dates.push_back("20260611");
  for (int k = 0; k < 12; ++k) longSeries.push_back("0.01");
  auto parent = std::make_shared<ui::View>(gfx::Rect{0, 0, kWidth, kHeight});
  struct Case {
    const char* name;
    std::vector<std::string> dates;
    std::vector<std::string> series;
    double seconds;
    std::vector<double> xs;
  };
  const Case cases[] = {
      // The third point's date is not a day of the axis.
      {"off the axis", {"20260601", "20260603", "20260699", "20260607"}, {"0.01", "0.02", "0.03", "0.04"}, 0.4,
       {40 + kDay / 2, 40 + 2.5 * kDay, 40 + 6.5 * kDay}},
      {"twelve values", dates, longSeries, 1.0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto chart = std::make_shared<WTYieldLineChart>(gfx::Rect{0, 0, kWidth, kHeight});
    chart->fillData(7, {gfx::Color::fromRGB(235, 57, 43)}, days, c.dates, {c.series});
    chart->showInView(*parent);
    ASSERT_EQ(chart->lineLayers().size(), 1u);
    const auto& line = chart->lineLayers()[0];
    EXPECT_EQ(line->lineWidth(), chart->paddingWidth());
    EXPECT_EQ(line->lineWidth(), 1);
    EXPECT_EQ(line->lineCap(), gfx::LineCap::Round);
    EXPECT_EQ(line->lineJoin(), gfx::LineJoin::Bevel);
    auto stroke = line->animationForKey(WTYieldLineChart::kStrokeAnimationKey);
    ASSERT_TRUE(stroke);
    EXPECT_DOUBLE_EQ(stroke->duration(), c.seconds);
    EXPECT_FALSE(stroke->autoreverses());
    EXPECT_EQ(line->strokeEnd(), 1);
    EXPECT_LT(*ui::valueAs<double>(line->presentationValueForKeyPath("strokeEnd")), 0.01);
    driver.advance(c.seconds / 2);
    const double half = *ui::valueAs<double>(line->presentationValueForKeyPath("strokeEnd"));
    EXPECT_GT(half, 0.2);
    EXPECT_LT(half, 0.8);
    driver.advance(c.seconds);
    EXPECT_EQ(*ui::valueAs<double>(line->presentationValueForKeyPath("strokeEnd")), 1);
    if (c.xs.empty()) continue;
    ASSERT_EQ(chart->xPointArray().size(), c.xs.size());
    for (size_t k = 0; k < c.xs.size(); ++k) EXPECT_NEAR(chart->xPointArray()[k], c.xs[k], 1e-9) << k;
    // The line still passes the point off the axis, at the x of the one before it.
    EXPECT_EQ(line->path().elements().size(), 4u);
  }
}

// Markers on every drawn point; with the max/min labels the highest and lowest value of each
// series filled in its colour and labelled with the value as a whole number.
TEST(YieldLineChart, PointMarkersAndTheHighestAndLowestLabelled) {
  fnd::ScopedVirtualClock clock;
  std::vector<std::string> days;
  for (int d = 1; d <= 11; ++d) days.push_back(fnd::format("202606%02d", d));
  const gfx::Color blue = gfx::Color::fromRGB(53, 114, 241), red = gfx::Color::fromRGB(235, 57, 43);
  auto parent = std::make_shared<ui::View>(gfx::Rect{0, 0, kWidth, kHeight});
  for (bool labels : {false, true}) {
    SCOPED_TRACE(labels);
    auto chart = std::make_shared<WTYieldLineChart>(gfx::Rect{0, 0, kWidth, kHeight});
    chart->setIsShowPoint(true);
    chart->setIsShowMaxMinValueLabel(labels);
    chart->fillData(7, {blue, red}, days, {"20260601", "20260603", "20260607", "20260611"},
                    {{"0.01", "-0.004", "0.002", "0.015"}, {"0.02", "0.031", "-0.012", "0.031"}});
    chart->showInView(*parent);
    std::vector<ui::ViewPtr> markers, values;
    for (const auto& v : chart->subviews()) {
      if (v->identifier() == "YieldPoint") markers.push_back(v);
      if (v->identifier() == "YieldPointValue") values.push_back(v);
    }
    ASSERT_EQ(markers.size(), 8u);
    size_t filled = 0;
    for (size_t m = 0; m < markers.size(); ++m) {
      const auto& v = markers[m];
      const gfx::Color colour = m < 4 ? blue : red;
      EXPECT_EQ(v->frame().size, (gfx::Size{8, 8}));
      EXPECT_EQ(v->layer()->cornerRadius(), 4);
      EXPECT_EQ(v->layer()->borderWidth(), 2);
      EXPECT_EQ(v->layer()->borderColor(), colour);
      if (v->backgroundColor() == colour) ++filled;
      else EXPECT_EQ(v->backgroundColor(), gfx::Color::white());
    }
    // The red series' highest value twice: the later point counts.
    EXPECT_EQ(filled, labels ? 4u : 0u);
    EXPECT_EQ(values.size(), labels ? 4u : 0u);
    if (labels) {
      EXPECT_EQ(markers[4]->backgroundColor(), gfx::Color::white());
      EXPECT_EQ(markers[7]->backgroundColor(), red);
      auto value = std::dynamic_pointer_cast<ui::Label>(values[0]);
      ASSERT_TRUE(value);
      EXPECT_EQ(value->text(), "0");
      const gfx::Point centre = markers[1]->frame().center();
      EXPECT_EQ(values[0]->frame(), (gfx::Rect{centre.x - 40, centre.y - 20, 80, 10}));
    }
  }
}

// The axes of the chart the yield-curve section makes on a 375-point screen (345 x 300): a
// month of days labelled every 7 days from day 1, and a y axis of four lines from -2.5 % to 5 %.
TEST(YieldLineChart, TheAxesAt375PointsWide) {
  fnd::ScopedVirtualClock clock;
  constexpr double w = 345, h = 300, plot = h - 30, day = (w - 40) / 31;
  std::vector<std::string> days;
  for (int d = 1; d <= 31; ++d) days.push_back(fnd::format("202607%02d", d));
  auto chart = std::make_shared<WTYieldLineChart>(gfx::Rect{10, 50, w, h});
  chart->fillData(7, {gfx::Color::fromRGB(62, 106, 197)}, days, {"20260701", "20260704", "20260731"},
                  {{"-0.013", "0.042", "0.01"}});
  auto parent = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 667});
  chart->showInView(*parent);
  EXPECT_DOUBLE_EQ(chart->xLabelWidth(), day);
  EXPECT_EQ(chart->xLineInterval(), 7);
  EXPECT_DOUBLE_EQ(chart->yValueMin(), -0.025);
  EXPECT_DOUBLE_EQ(chart->yValueMax(), 0.05);
  std::map<std::string, gfx::Rect> labels;
  for (const auto& v : chart->subviews())
    if (auto l = std::dynamic_pointer_cast<ui::Label>(v)) labels[l->text()] = l->frame();
  const std::pair<const char*, double> yLabels[] = {{"-2.5%", 0}, {"0.0%", 1}, {"2.5%", 2}, {"5.0%", 3}};
  for (const auto& [text, k] : yLabels)
    EXPECT_EQ(labels[text], (gfx::Rect{0, plot - k * plot / 3 + 5, 40, 10})) << text;
  const std::pair<const char*, double> xLabels[] = {{"07-02", 1}, {"07-09", 8}, {"07-16", 15}, {"07-23", 22}, {"07-30", 29}};
  for (const auto& [text, d] : xLabels) {
    const gfx::Rect f = labels[text];
    EXPECT_NEAR(f.x(), 40 + d * day - 15, 1e-9) << text;
    EXPECT_NEAR(f.width(), day + 30, 1e-9) << text;
    EXPECT_EQ(f.y(), h - 10) << text;
    EXPECT_EQ(f.height(), 10) << text;
  }
  EXPECT_EQ(labels.size(), 9u);
  // The points on days 0, 3 and 30; 5 % would lie on the top line (y 10), -2.5 % on the bottom (y 280).
  const auto& path = chart->lineLayers().at(0)->path().elements();
  ASSERT_EQ(path.size(), 3u);
  const double ys[] = {10 + plot * (1 - 0.012 / 0.075), 10 + plot * (1 - 0.067 / 0.075), 10 + plot * (1 - 0.035 / 0.075)};
  const double xs[] = {40 + day / 2, 40 + 3.5 * day, 40 + 30.5 * day};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(path[k].points[0].x, xs[k], 1e-9) << k;
    EXPECT_NEAR(path[k].points[0].y, ys[k], 1e-4) << k;
  }
}

// The width of a day: the whole plot for fewer than two days, a thousandth of it from 1000 days
// on; with no values the axis is -2.5 % to 2.5 % and no line is drawn.
TEST(YieldLineChart, DayWidthAndEmptyData) {
  fnd::ScopedVirtualClock clock;
  constexpr double w = 345, h = 300;
  const struct {
    size_t days;
    double dayWidth;
    size_t xLabels;
  } cases[] = {{0, w - 40, 0}, {1, w - 40, 0}, {2, (w - 40) / 2, 1}, {1200, (w - 40) / 1000, 40}};
  auto parent = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 667});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    std::vector<std::string> days(c.days, "20260701");
    auto chart = std::make_shared<WTYieldLineChart>(gfx::Rect{10, 50, w, h});
    chart->fillData(30, {}, days, {}, {});
    chart->showInView(*parent);
    EXPECT_DOUBLE_EQ(chart->xLabelWidth(), c.dayWidth);
    std::vector<std::string> texts;
    for (const auto& v : chart->subviews())
      if (auto l = std::dynamic_pointer_cast<ui::Label>(v)) texts.push_back(l->text());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "07-01"), static_cast<std::ptrdiff_t>(c.xLabels));
    EXPECT_EQ(texts.size(), c.xLabels + 3);
    EXPECT_DOUBLE_EQ(chart->yValueMin(), -0.025);
    EXPECT_DOUBLE_EQ(chart->yValueMax(), 0.025);
    EXPECT_TRUE(chart->lineLayers().empty());
  }
}

// Before it is filled a chart shows nothing but its ground: no axis, no grid.
TEST(YieldLineChart, AnUnfilledChartDrawsNoGrid) {
  auto chart = std::make_shared<WTYieldLineChart>(gfx::Rect{0, 0, 120, 80});
  const gfx::Image image = ui::renderToImage(*chart, 1);
  int marked = 0;
  for (int y = 0; y < image.pixelHeight(); ++y)
    for (int x = 0; x < image.pixelWidth(); ++x) marked += image.colorAt(x, y) != gfx::Color::white();
  EXPECT_EQ(marked, 0);
}

TEST_F(YieldCursorTest, GoldensOfTheCursor) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const trade_test::ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    chart->showCursorAtIndex(6);
    driver.advance(WTYieldLineChart::kMaxStrokeSeconds);
    driver.runUntilIdle();
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderToImage(*chart, 1), goldens / ("YieldCursor_" + themeName + ".png"), 8,
                                         0.01))
        << themeName;
  }
}

}  // namespace WTYieldLineChart_test
}  // namespace yrk
