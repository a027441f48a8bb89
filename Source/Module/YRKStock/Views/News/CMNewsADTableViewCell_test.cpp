// The headline carousel: the picture news mixed with the adverts of slot 113 (news, advert, news,
// advert, ..., adverts left over at the end), the taps handing over their entries, and the
// turning of a slot that plays by itself, which stops for good once the cell leaves its table.

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "CMNewsADTableViewCell.h"
#include "CarouselScrollView.h"
#include "AdvertisementFactory.h"
#include "AsyncImageView.h"
#include "DetailNewsDataItem.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "ImageHttpServer.h"
#include "Foundation/Clock.h"
#include "SmartPageControl.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKURLSession.h"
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
  cell->setFrame({0, 0, 375, CMNewsADTableViewCell::carouselHeight()});
  window->addSubview(cell);
  cell->renderCellWithData(headlines(2));
  std::vector<std::string> tapped;
  cell->setDidClickAdPage([&](const std::shared_ptr<DetailNewsDataItem>& entry) { tapped.push_back(entry->url().stringValue()); });
  cell->imageScrollView()->setContentOffset({375, 0});
  driver.runUntilIdle();
  std::shared_ptr<ui::View> advert;
  for (const auto& v : cell->imageScrollView()->carouseSubViews())
    if (v->tag() == CMNewsADTableViewCell::kPictureTagBase + 1) advert = v;
  ASSERT_TRUE(advert);
  EXPECT_TRUE(driver.tap(*advert));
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

// Headline news that arrive while the carousel has turned round (its pictures moved from one end
// to the other) join it in entry order: every picture keeps the page number of its entry, so the
// title and the dots always name the picture in view.
TEST_F(CarouselTest, MorePicturesAfterTurningRoundKeepEveryPageOnItsOwnEntry) {
  ads.putSlot(adverts(0));
  auto cell = std::make_shared<CMNewsADTableViewCell>();
  cell->setFrame({0, 0, 375, CMNewsADTableViewCell::carouselHeight()});
  window->addSubview(cell);
  cell->renderCellWithData(headlines(2));
  driver.runUntilIdle();
  auto carousel = cell->imageScrollView();
  carousel->carouseNext(false);
  carousel->carouseNext(false);  // past the last picture: the first one moves behind it
  driver.runUntilIdle();
  ASSERT_EQ(carousel->carousePageNo(), 0u);

  cell->renderCellWithData(headlines(3));
  driver.runUntilIdle();
  EXPECT_EQ(cell->titLabel()->text(), "N0") << "still on the picture in view";
  for (int64_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    carousel->setContentOffset({375.0 * static_cast<double>(k), 0});
    const double middle = carousel->contentOffset().x + 375.0 / 2;
    std::shared_ptr<ui::View> shown;
    for (const auto& v : carousel->carouseSubViews())
      if (v->frame().minX() <= middle && middle <= v->frame().maxX()) shown = v;
    ASSERT_TRUE(shown);
    const int64_t entry = shown->tag() - CMNewsADTableViewCell::kPictureTagBase;
    EXPECT_EQ(static_cast<int64_t>(carousel->carousePageNo()), entry);
    EXPECT_EQ(cell->page(), entry);
    EXPECT_EQ(cell->titLabel()->text(), "N" + std::to_string(entry));
    EXPECT_EQ(cell->pageControl()->currentPage(), entry);
  }
}

// The slot's pictures arriving: a second later the same headlines are shown again with the
// slot's adverts as they are now, on the pictures already made.
TEST_F(CarouselTest, TheSlotsPicturesArrivingRenderTheSameHeadlinesOnTheSamePictures) {
  ads.putSlot(adverts(1));
  auto cell = std::make_shared<CMNewsADTableViewCell>();
  window->addSubview(cell);
  cell->renderCellWithData(headlines(2));
  const auto before = cell->newsAdMaxDataArry();
  const size_t pictures = cell->imageScrollView()->subviews().size();
  ads.putSlot(adverts(2));
  fnd::NotificationCenter::defaultCenter().post(
      AdvertisementFactory::downLoadFinishNotificationName(CMNewsADTableViewCell::kAdvertSlot));
  driver.advance(0.5);
  EXPECT_EQ(cell->newsAdMaxDataArry(), before) << "not before a second has passed";
  driver.advance(0.6);
  EXPECT_EQ(titles(*cell), (std::vector<std::string>{"N0", "A0", "N1", "A1"}));
  EXPECT_EQ(cell->imageScrollView()->subviews().size(), pictures + 1) << "one picture more, none twice";
  EXPECT_EQ(cell->imageScrollView()->carouseSubViews().size(), 4u);
}

// A picture whose download failed is asked for again by the next render (the list redraws the
// row, the slot's pictures arrive); one still downloading is left to finish.
TEST_F(CarouselTest, APictureThatFailedLoadsAgainOnTheNextRender) {
  quillon::peers::ImageHttpServer server;
  ASSERT_TRUE(server.start());
  struct OwnSession {
    OwnSession() { AsyncImageView::setURLSession(YRKURLSession::create()); }
    ~OwnSession() { AsyncImageView::setURLSession(nullptr); }
  } own;
  fnd::fs::remove(AsyncImageView::getFilePath("homeBlogPic"));
  server.setFailure("/head/0.png", 404);
  ads.putSlot(adverts(0));
  fnd::Value list = headlines(1);
  list.at(0).objectAs<DetailNewsDataItem>()->setImgurl(fnd::Value(server.urlFor("/head/0.png")));
  auto cell = std::make_shared<CMNewsADTableViewCell>();
  window->addSubview(cell);
  cell->renderCellWithData(list);
  auto picture = std::dynamic_pointer_cast<AsyncImageView>(cell->imageScrollView()->carouseSubViews().at(0));
  ASSERT_TRUE(picture);
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return server.requestCount("/head/0.png") == 1 && !picture->isLoading(); }, 20));

  std::vector<uint8_t> png = gfx::Image::solidColor(gfx::Color::red(), {40, 20}).pngData();
  png.resize(std::max<size_t>(png.size(), 4096), 0);
  server.setFailure("/head/0.png", 0);
  server.setImage("/head/0.png", fnd::Bytes(png.begin(), png.end()), "image/png");
  server.setHeld("/head/0.png", true);
  cell->renderCellWithData(list);
  ASSERT_TRUE(picture->isLoading()) << "the failed picture is asked for again";
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return server.heldCount("/head/0.png") == 1; }, 20));
  cell->renderCellWithData(list);
  server.setHeld("/head/0.png", false);
  server.release("/head/0.png");
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return !picture->isLoading(); }, 20));
  EXPECT_EQ(server.requestCount("/head/0.png"), 2u) << "a running download is not started over";
  const std::string stored = fnd::fs::joinPath(AsyncImageView::getFilePath("homeBlogPic"), "0.png");
  EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return fnd::fs::exists(stored); }, 20)) << "the picture arrived";
  server.stop();
}

}  // namespace CMNewsADTableViewCell_test
}  // namespace yrk
