// The K-line page's layout: the chart areas and controls for each orientation and Level-2
// configuration, from a table of inputs; and the titles and date texts it shows.
#include <gtest/gtest.h>

#include <memory>

#include "Foundation/Clock.h"
#include "YRKAppContext.h"
#include "YRKKLineViewController.h"

namespace yrk {
namespace KLinePageLayout_test {

// Recomputes the expected rectangles from the page size, so a change to a strip height or a pane
// share in the page has to be repeated here.
TEST(KLinePageLayout, AreasFollowOrientationAndLevel2Configuration) {
  fnd::ScopedVirtualClock clock;
  const double W = 375, H = 460, axis = 45;
  const struct {
    bool landscape;
    int level2Type;
    int tecType;
  } cases[] = {{false, 0, 0}, {false, 1, 0}, {false, 2, 1}, {true, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.landscape) + " level2 " + std::to_string(c.level2Type));
    auto config = std::make_shared<YRKIntrospectionModel>();
    config->setKlineAxisWidth(axis);
    config->setKlineLevel2Type(c.level2Type);
    config->setKlineTecType(c.tecType);
    auto page = CMViewController::create<YRKKLineViewController>();
    page->setTrendConfig(config);
    page->view()->setFrame({0, 0, W, H});
    page->setHorizon(c.landscape);
    page->resetWithCode("SH600000", 1, 1);
    if (c.landscape) {
      // For a height of 460 the header, the control strip and the date line leave 393; the study
      // gets 117.9 of it and the main chart 275.1.
      const double m = H - 30 - 25 - 12, t = 0.3 * m;
      EXPECT_EQ(page->mainRect, (gfx::Rect{0, 30, W - axis, m - t}));
      EXPECT_EQ(page->tecRect, (gfx::Rect{0, 30 + m - t + 25, W - axis, t}));
      EXPECT_TRUE(page->level2Rect.isEmpty());
      EXPECT_TRUE(page->segmentView()->isHidden());
      EXPECT_TRUE(page->klineView()->isScrollEnabled());
      continue;
    }
    // Here Hp is 448. Without a Level-2 pane the study takes 134.4 and the main chart 258.6; with
    // one, both lower panes take 89.6 and the main chart 213.8.
    const double Hp = H - 12;
    const double L = c.level2Type ? 0.2 * Hp : 0, T = c.level2Type ? L : 0.3 * Hp;
    const double mainH = Hp - L - T - 25 - 30;
    EXPECT_EQ(page->mainRect, (gfx::Rect{0, 30, W - axis, mainH}));
    EXPECT_EQ(page->tecRect, (gfx::Rect{0, 30 + mainH + 25, W - axis, T}));
    EXPECT_EQ(page->level2Rect, (gfx::Rect{0, 30 + mainH + 25 + T, W - axis, L}));
    EXPECT_EQ(page->segmentView()->frame(), (gfx::Rect{0, 30 + mainH, 215, 25}));
    EXPECT_EQ(page->floatPanel()->frame().size, (gfx::Size{W, 35})) << "the cursor bar";
    EXPECT_EQ(page->midFloatPanel()->frame(), (gfx::Rect{0, 30 + mainH, 220, 25})) << "the indicator values";
    EXPECT_EQ(page->nextPage()->frame(), (gfx::Rect{W - 40, 30 + mainH, 35, 25}));
    EXPECT_FALSE(page->klineView()->isScrollEnabled());
    // The study button sits in the pane it controls: at 273.8 for configuration 1, but at 363.4,
    // in the lowest pane, for configuration 2.
    const double K = 5 + (c.level2Type == 2 ? page->level2Rect.y() : page->tecRect.y());
    EXPECT_EQ(page->technicalButton()->frame(), (gfx::Rect{5, K, 35, 20}));
    EXPECT_EQ(page->technicalButton()->currentTitle(), c.level2Type == 2 ? "MACD" : "VOL");
    EXPECT_EQ(page->leftDateLabel()->frame(), (gfx::Rect{0, Hp, 100, 12}));
    EXPECT_EQ(page->klineView()->enableAdditionDrawing(), c.tecType != 0);
  }
}

// Titles and codes are not exact inverses: "主力资金" gives 10, while 10 gives "SUPL". A title without
// a study gives 0, and a code past the fourteen in the table gives an empty text.
TEST(KLinePageLayout, TitlesAndDates) {
  EXPECT_EQ(YRKKLineViewController::codeForTecTitle("主力资金"), 10);
  EXPECT_EQ(YRKKLineViewController::codeForTecTitle("D信号"), 4099);
  EXPECT_EQ(YRKKLineViewController::codeForTecTitle("参数设置"), 0);
  EXPECT_EQ(YRKKLineViewController::tecTitleForCode(10), "SUPL");
  EXPECT_EQ(YRKKLineViewController::tecTitleForCode(4099), "D信号");
  EXPECT_EQ(YRKKLineViewController::tecTitleForCode(15), "");
  EXPECT_EQ(YRKKLineViewController::dateText(20240905, 7, false), "2024/09/05");
  EXPECT_EQ(YRKKLineViewController::dateText(20240905, 9, true), "240905");
  // Packs to 10240 + 896 + 3 = 11139; a period below 7 selects this format.
  const int32_t packed = (5 << 11) | (14 << 6) | 3;  // day 5, 14:03
  EXPECT_EQ(YRKKLineViewController::dateText(packed, 1, true), "05 14:03");
}

}  // namespace KLinePageLayout_test
}  // namespace yrk
