// Golden pictures of the marquees in both themes: the navigation bar's index marquee (rising,
// falling and flat indices), the advert strip over it on a text line and on a stock quote, and
// the index strip above the tab bar.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AdvertisementMarquView.h"
#include "CMAdvertiseView.h"
#include "Foundation/Clock.h"
#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WMDAdvertiseInfoMarqu.h"
#include "YRKMarqueeViewController.h"
#include "YRKStockListItem.h"
#include "YRKUIThemeManger.h"

#include "testing/MarqueeQuoteItems.h"

namespace yrk {
namespace MarqueeGallery_test {

using test::marqueeQuote;

// Builds the title boxes, advert strips and index strip from fixed quotes without starting the
// index marquees, so no rotation moves them before the picture is taken. The data source and the
// theme are shared state, and TearDown puts both back for later tests.
class MarqueeGalleryTest : public ::testing::Test {
 protected:
  void TearDown() override {
    AdvertisementMarquView::setMarquDataSource(nullptr);
    YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(1);
  }

  // A rounded title box as the market pages hold it, the index marquee showing entry `index`.
  std::shared_ptr<ui::View> titleBox(int32_t index) {
    auto box = std::make_shared<ui::View>(gfx::Rect{0, 0, 255, 33});
    box->setBackgroundColor(gfx::Color::fromRGB(28, 31, 37));
    box->layer()->setCornerRadius(5);
    box->setClipsToBounds(true);
    auto marquee = CMViewController::create<YRKMarqueeViewController>();
    marquee->setViewType(2);
    marquee->setMarqueeViewSingleLineRegion({0, 0, 255, 33});
    // A clear background lets the box's own colour and rounded corners show through the marquee.
    marquee->view()->setBackgroundColor(gfx::Color::clear());
    marquee->setRegion({0, 0, 255, 33});
    // One entry for each direction: 320050 is above its last close of 318000, 1003210 is 8790
    // below 1012000, and 198000 equals its close.
    marquee->setStockItems({marqueeQuote("SH000001", "上证指数", 320050, 318000),
                            marqueeQuote("SZ399001", "深证成指", 1003210, 1012000),
                            marqueeQuote("SZ399006", "创业板指", 198000, 198000)});
    // Choosing the index does not redraw by itself here; resetMarquItem then puts that entry on
    // display without a timer.
    marquee->marqueeView()->setCurrentItem(index);
    marquee->marqueeView()->resetMarquItem();
    // The caller receives only the box, so this list keeps the controller behind its view alive
    // until the picture is taken.
    marquees.push_back(marquee);
    box->addSubview(marquee->view());
    return box;
  }

  void expectGolden(ui::Window& window, const std::string& name) {
    driver.runUntilIdle();
    window.layoutIfNeeded();
    // Scale 2 turns the window of 375 by 250 points into a picture of 750 by 500 pixels.
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderToImage(window, 2),
                                         quillon::test::sourceFolderOf(__FILE__) / "testdata" / name, 8, 0.01));
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::vector<std::shared_ptr<YRKMarqueeViewController>> marquees;
};

TEST_F(MarqueeGalleryTest, MarqueesInBothThemes) {
  ui::Screen::setMetrics({375, 667}, 2);
  auto data = std::make_shared<WMDAdvertiseInfoMarqu>();
  // The two adverts cover both kinds: type 1 carries its text directly, while type 2 carries a
  // stock code whose price comes from a quote.
  data->parseFromData(R"({"header":{"vs":"1"},"data":{"infos":{},
      "adv":{"intervals":5,"advList":[{"type":1,"content":"理财街：新客专享 4.5% 七日年化","countid":0,"urlPage":""},
                                      {"type":2,"content":"SH600100","countid":0,"urlPage":""}]}}})");
  AdvertisementMarquView::setMarquDataSource([data] { return data; });
  for (const auto& [theme, golden] : {std::pair{1, "marquees_light.png"}, std::pair{0, "marquees_dark.png"}}) {
    SCOPED_TRACE(golden);
    YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(theme);
    auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 250});
    window->makeKeyAndVisible();
    window->setBackgroundColor(gfx::Color::fromRGB(60, 64, 72));
    for (int32_t i = 0; i < 3; ++i) {
      auto box = titleBox(i);
      // The boxes stand at 8, 48 and 88. The two advert boxes follow at 128 and 168, and the last
      // ends at 201, above the strip at 210.
      box->setFrame({10, 8 + 40.0 * i, 255, 33});
      window->addSubview(box);
    }
    // The advert strip over a title box: a text line, then a quote.
    for (int32_t page = 0; page < 2; ++page) {
      auto box = titleBox(0);
      box->setFrame({10, 128 + 40.0 * page, 255, 33});
      auto strip = std::make_shared<AdvertisementMarquView>(gfx::Rect{0, 0, 255, 33});
      box->addSubview(strip);
      window->addSubview(box);
      driver.runUntilIdle();
      // The timer stops before the offset is set, so the strip cannot turn to another page while
      // the picture is being prepared.
      strip->stopTimer();
      strip->applyQuotes({marqueeQuote("SH600100", "江岳银行", 1234, 1200)});
      // Each page is 255 wide: offset 0 shows the text, offset 255 the quote, where 1234 against
      // 1200 is a rise of 2.83%.
      strip->contentScrollView()->setContentOffset({255.0 * page, 0});
    }
    // The index strip above the tab bar.
    auto strip = CMViewController::create<YRKMarqueeViewController>();
    strip->setViewType(0);
    strip->setMarqueeViewSingleLineRegion({0, 210, 375, 30});
    strip->view()->setFrame({0, 210, 375, 30});
    window->addSubview(strip->view());
    strip->applyQuotes({marqueeQuote("SH000001", "", 320050, 318000)});
    marquees.push_back(strip);
    expectGolden(*window, golden);
    // Releases this theme's controllers after the comparison, so the next pass starts with its
    // own.
    marquees.clear();
  }
}

}  // namespace MarqueeGallery_test
}  // namespace yrk
