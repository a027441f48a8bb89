// The headline carousel: the picture news mixed with the adverts of slot 113 (news, advert, news,
// advert, ..., adverts left over at the end), the taps handing over their entries, and the
// turning of a slot that plays by itself, which stops for good once the cell leaves its table.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMNewsADTableViewCell.h"
#include "CarouselScrollView.h"
#include "DetailNewsDataItem.h"
#include "Foundation/Clock.h"
#include "SmartPageControl.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace CMNewsADTableViewCell_test {

using Ads = test::ScopedAdvertisements;

fnd::Value headlines(size_t n) {
  fnd::Value list = fnd::Value::array();
  for (size_t i = 0; i < n; ++i) {
    auto item = std::make_shared<DetailNewsDataItem>();
    item->setTitle(fnd::Value("N" + std::to_string(i)));
    item->setUrl(fnd::Value("http://127.0.0.1/wap/data/news/article/" + std::to_string(i) + ".json"));
    list.append(item);
  }
  return list;
}

std::shared_ptr<ADDataItem2988> adverts(size_t n, const std::string& playstyle = "2") {
  std::vector<std::shared_ptr<fnd::Object>> list;
  for (size_t i = 0; i < n; ++i)
    list.push_back(Ads::advertisement("A" + std::to_string(i), "http://127.0.0.1/ad/" + std::to_string(i)));
  return Ads::slot(CMNewsADTableViewCell::kAdvertSlot, "1", list, "0", playstyle);
}

std::vector<std::string> titles(const CMNewsADTableViewCell& cell) {
  std::vector<std::string> out;
  for (const auto& entry : cell.newsAdMaxDataArry()) out.push_back(entry->title().stringValue());
  return out;
}

class CarouselTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    driver.runUntilIdle();
    window.reset();
    ui::WindowRegistry::shared().reset();
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  Ads ads;
};

TEST_F(CarouselTest, AdvertsFollowTheNewsOneByOneAndTheRestComeLast) {
  struct Case {
    size_t news, adverts;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {3, 2, {"N0", "A0", "N1", "A1", "N2"}},
      {1, 3, {"N0", "A0", "A1", "A2"}},
      {2, 0, {"N0", "N1"}},
      {1, 0, {"N0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.news) + " news, " + std::to_string(c.adverts) + " adverts");
    ads.putSlot(adverts(c.adverts));
    auto cell = std::make_shared<CMNewsADTableViewCell>();
    cell->renderCellWithData(headlines(c.news));
    EXPECT_EQ(titles(*cell), c.shown);
    EXPECT_EQ(cell->imageScrollView()->contentSize().width, 375.0 * static_cast<double>(c.shown.size()));
    EXPECT_EQ(cell->pageControl()->numberOfPages(), c.shown.size() >= 2 ? static_cast<int64_t>(c.shown.size()) : 0)
        << "no dots for a single picture";
    EXPECT_EQ(cell->titLabel()->text(), "N0");
  }
  // A tap hands over the entry under the finger: an advert with its own link.
  ads.putSlot(adverts(1));
  auto cell = std::make_shared<CMNewsADTableViewCell>();
  cell->renderCellWithData(headlines(2));
  std::vector<std::string> tapped;
  cell->setDidClickAdPage([&](const std::shared_ptr<DetailNewsDataItem>& entry) { tapped.push_back(entry->url().stringValue()); });
  cell->tapPicture(1);
  cell->tapPicture(9);
  EXPECT_EQ(tapped, std::vector<std::string>{"http://127.0.0.1/ad/0"});
}

TEST_F(CarouselTest, ASlotThatPlaysTurnsThePicturesUntilTheCellLeaves) {
  ads.putSlot(adverts(1, "1"));
  auto cell = std::make_shared<CMNewsADTableViewCell>();
  cell->setFrame({0, 0, 375, CMNewsADTableViewCell::carouselHeight()});
  window->addSubview(cell);
  cell->renderCellWithData(headlines(2));
  driver.runUntilIdle();
  EXPECT_EQ(cell->imageScrollView()->carousePageNo(), 0u);
  driver.advance(3.5);  // the slot's interval is 3 seconds
  EXPECT_EQ(cell->imageScrollView()->carousePageNo(), 1u);
  EXPECT_EQ(cell->titLabel()->text(), "A0");

  cell->removeFromSuperview();
  EXPECT_TRUE(cell->isStopTimer());
  driver.advance(4);  // one more turn would show page 2
  EXPECT_EQ(cell->imageScrollView()->carousePageNo(), 1u) << "no turning once out of its table";

  // A slot that does not play stays on its first picture.
  ads.putSlot(adverts(1, "2"));
  auto still = std::make_shared<CMNewsADTableViewCell>();
  window->addSubview(still);
  still->renderCellWithData(headlines(2));
  driver.advance(4);
  EXPECT_EQ(still->imageScrollView()->carousePageNo(), 0u);
}

}  // namespace CMNewsADTableViewCell_test
}  // namespace yrk
