// The Level-2 views on their own: where the orders of a queue go (33 at most on the page, 15/47
// and "..." in the strip), the strip's expansion and its renewal from a queue packet alone, the
// introduction and its order button, the market types of codes; goldens of the views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CMBaseMinuteRightView.h"
#include "CMLevel2QueueViews.h"
#include "Foundation/Clock.h"
#include "Foundation/Device.h"
#include "MRDPackageData2917.h"
#include "UIKit/Application.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLevel2ViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace Level2Views_test {

// Sizes run through 1 to 7 times `base` and start over: 100, 200 ... 700, 100. With a unit of 100
// they show as 1 to 7, never as "--".
std::vector<int32_t> orders(size_t n, int32_t base = 100) {
  std::vector<int32_t> out;
  for (size_t i = 0; i < n; ++i) out.push_back(base * int32_t(1 + i % 7));
  return out;
}

// A queue with the given number of orders on each side. The bid sizes use base 300, so a mix-up of
// the sides shows in the values. The ask stands above the last close of 10 and the bid right on
// it; the bid's item count is 0 whatever `bids` is, so tests that need a count set it themselves.
std::shared_ptr<YRKLevel2Queue> queueOf(size_t asks, size_t bids) {
  auto q = std::make_shared<YRKLevel2Queue>();
  q->setPrecision(2);
  q->setVolumeUint(100);
  q->setLastClose(10.0f);
  q->setSells(orders(asks));
  q->setBuys(orders(bids, 300));
  auto sell = std::make_shared<YRKLevel2QueueItem>();
  sell->setPrice(10.01f);
  sell->setVolume(125400);
  sell->setItemCount(int32_t(asks));
  auto buy = std::make_shared<YRKLevel2QueueItem>();
  buy->setPrice(10.0f);
  buy->setVolume(80000);
  buy->setItemCount(0);
  q->setSellModel(sell);
  q->setBuyModel(buy);
  return q;
}

TEST(CMLevel2QueueLayoutTest, OrdersInTradingUnits) {
  EXPECT_EQ(CMLevel2QueueLayout::orderText(1200, 100), "12");
  EXPECT_EQ(CMLevel2QueueLayout::orderText(50, 100), "--") << "less than one unit";
  EXPECT_EQ(CMLevel2QueueLayout::orderText(1200, 0), "--") << "a unit of 0";
  // Four to a row, rows going up from the start on the ask side.
  const auto cells = CMLevel2QueueLayout::cells(orders(6), 100, {0, 200}, 50, 20, true, 6, false);
  ASSERT_EQ(cells.size(), 6u);
  // The fourth cell ends the first row at 3 * 50 = 150; the fifth starts the next row at x 0, one
  // row height higher, 200 - 20 = 180.
  EXPECT_EQ(cells[3].rect, gfx::Rect(150, 200, 50, 20));
  EXPECT_EQ(cells[4].rect, gfx::Rect(0, 180, 50, 20));
}

// The two views treat their limit differently. The page shows "..." as soon as 33 orders are
// reached, even if there are no more; the strip shows it only beyond its limit, so 15 (collapsed)
// or 47 (expanded) orders still come without it.
TEST(CMLevel2QueueLayoutTest, HowManyOrdersEachViewShows) {
  const gfx::Rect page{0, 0, 232, 400}, strip{0, 0, 375, 60};
  struct Case {
    const char* name;
    bool onPage;
    bool expanded;
    size_t orders;
    size_t numbers;  // orders shown
    bool ellipsis;
  } cases[] = {
      {"page, 32", true, false, 32, 32, false},  {"page, 33", true, false, 33, 33, true},
      {"page, 50", true, false, 50, 33, true},   {"strip, 15", false, false, 15, 15, false},
      {"strip, 16", false, false, 16, 15, true}, {"strip, 47 open", false, true, 47, 47, false},
      {"strip, 48 open", false, true, 48, 47, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CMLevel2QueueLayout::Cell> asks, bids;
    if (c.onPage) {
      auto view = std::make_shared<CMLeve2View>(page);
      view->setContentData(queueOf(c.orders, c.orders));
      asks = view->askCells(page);
      bids = view->bidCells(page);
    } else {
      auto view = std::make_shared<CMLeve2QueueView>(strip);
      view->setExpand(c.expanded);
      view->setContentData(queueOf(c.orders, c.orders));
      asks = view->askCells(strip);
      bids = view->bidCells(strip);
    }
    for (const auto* side : {&asks, &bids}) {
      // The "..." is a cell of its own after the numbers, so 33 orders on the page make 34 cells.
      // Both sides get the same number of orders and have to obey the same limit.
      ASSERT_EQ(side->size(), c.numbers + (c.ellipsis ? 1 : 0));
      EXPECT_EQ(side->back().text == "...", c.ellipsis);
    }
  }
}

// Keeps the state reported by each call, in order, so a test can check both how often and with
// what the delegate was told.
class RecordingQueueDelegate : public CMLevel2QueueDelegate {
 public:
  void level2QueueViewExpand(bool expand) override { calls.push_back(expand); }
  std::vector<bool> calls;
};

TEST(CMLeve2QueueViewTest, ATouchFlipsTheStripAndTellsTheMinutePage) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  auto window = std::make_shared<ui::Window>();
  window->setFrame({0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto strip = std::make_shared<CMLeve2QueueView>(gfx::Rect{0, 300, 375, 60});
  window->addSubview(strip);
  auto delegate = std::make_shared<RecordingQueueDelegate>();
  // The strip starts collapsed, so this tap opens it. The two taps after the delegate is set close
  // and open it again, which is why the recorded calls are false, then true.
  ASSERT_TRUE(driver.tap(*strip));
  EXPECT_TRUE(strip->expand()) << "without a delegate too";
  strip->setDelegate(delegate);
  ASSERT_TRUE(driver.tap(*strip));
  ASSERT_TRUE(driver.tap(*strip));
  EXPECT_EQ(delegate->calls, (std::vector<bool>{false, true}));
  window.reset();
  // The window registry is shared by the whole process, so it is emptied for the tests that
  // follow.
  ui::WindowRegistry::shared().reset();
}

// The packet's two lists go by block, not by side: setSellList holds the first block and
// setBuyList the second, whatever their names say. The number of blocks is in wttype1_sell and the
// sides are in wttype2_sell and wttype1_buy, with 1 for asks and 0 for bids.
TEST(CMLeve2QueueViewTest, AQueuePacketRenewsTheListsOfTheSidesItHolds) {
  auto strip = std::make_shared<CMLeve2QueueView>(gfx::Rect{0, 0, 375, 60});
  MRDPackageData2917 packet;
  packet.setWttype1_sell(2);
  packet.setSellList({500, 600});
  packet.setBuyList(std::vector<int32_t>{700});
  strip->updateBuySellOneQueue(packet);  // nothing held: only a redraw
  EXPECT_FALSE(strip->queueModel());

  struct Case {
    const char* name;
    // With two blocks and firstSide 0, the first list {500, 600} ends up in the bids and {700} in
    // the asks. With one block secondSide is ignored and the other side keeps what queueOf(1, 1)
    // gave it: {100} for the asks, {300} for the bids.
    int32_t blocks, firstSide, secondSide;
    std::vector<int32_t> sells, buys;
  } cases[] = {
      {"two blocks, the second the bid side", 2, 1, 0, {500, 600}, {700}},
      {"two blocks, the second the ask side", 2, 0, 1, {700}, {500, 600}},
      {"one ask block", 1, 1, 0, {500, 600}, {300}},
      {"one bid block", 1, 0, 0, {100}, {500, 600}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh queue for each case, since the update changes the held model in place; the checks
    // below read the very object given to the strip.
    auto queue = queueOf(1, 1);
    const auto sellModel = queue->sellModel();
    strip->setContentData(queue);
    packet.setWttype1_sell(c.blocks);
    packet.setWttype2_sell(c.firstSide);
    packet.setWttype1_buy(c.secondSide);
    // A packet with one block has no second list at all.
    if (c.blocks == 1) packet.setBuyList(std::nullopt);
    strip->updateBuySellOneQueue(packet);
    EXPECT_EQ(queue->sells(), c.sells);
    EXPECT_EQ(queue->buys(), c.buys);
    EXPECT_EQ(queue->sellModel(), sellModel) << "levels stay";
    EXPECT_EQ(queue->volumeUint(), 100);
    // The packet is shared by the cases, so the second list is put back for the next one.
    packet.setBuyList(std::vector<int32_t>{700});
  }
}

TEST(CMLeve2ViewTest, TheIntroductionOffersTheOrderLineUntilTheFirstQueue) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  auto window = std::make_shared<ui::Window>();
  window->setFrame({0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto view = std::make_shared<CMLeve2View>(gfx::Rect{0, 45, 232, 558});
  window->addSubview(view);
  // Centred across the width: (232 - 105) / 2 = 63.5; the top is at 0.05 * 558 + 260 = 287.9.
  EXPECT_EQ(view->buyBtn()->frame(), gfx::Rect((232 - 105) / 2.0, 0.05 * 558 + 260, 105, 35));
  const std::string tel = "tel://" + CMLeve2View::orderTelephone();

  // With the scheme registered the device counts as able to open tel links, so confirming the
  // alert has to leave the link among the opened URLs.
  ui::Application::sharedApplication().registerInstalledScheme("tel");
  ASSERT_TRUE(driver.tap(*view->buyBtn()));
  ASSERT_TRUE(view->alert());
  EXPECT_EQ(view->alert()->title(), "是否拨打订购电话");
  EXPECT_EQ(view->alert()->message(), CMLeve2View::orderTelephone());
  ASSERT_TRUE(driver.answerAlert("确定"));
  const auto& opened = ui::Application::sharedApplication().openedURLs();
  EXPECT_NE(std::find(opened.begin(), opened.end(), tel), opened.end());
  ui::Application::sharedApplication().unregisterInstalledScheme("tel");

  auto profile = fnd::Device::current().profile();
  // Now the tel scheme is unregistered and the device is an iPod touch: the same button brings a
  // notice with a single button and offers no call.
  profile.model = "iPod touch";
  fnd::Device::current().setProfile(profile);
  ASSERT_TRUE(driver.tap(*view->buyBtn()));
  EXPECT_EQ(view->alert()->title(), "您的设备不支持电话功能，请用手机拨打");
  EXPECT_EQ(view->alert()->numberOfButtons(), 1);
  ASSERT_TRUE(driver.answerAlert("确定"));
  // The current device is shared by the whole process; a profile left changed would carry over
  // into later tests.
  fnd::Device::current().reset();

  view->setContentData(queueOf(3, 3));
  EXPECT_TRUE(view->bgView()->isHidden());
  EXPECT_TRUE(view->buyBtn()->isHidden());
  // Taking the data away again must not bring the introduction back: after the first queue it
  // stays hidden.
  view->setContentData(std::shared_ptr<YRKLevel2Queue>());
  EXPECT_TRUE(view->buyBtn()->isHidden()) << "the introduction never returns";
  window.reset();
  ui::WindowRegistry::shared().reset();
  driver.runUntilIdle();
}

// Whether some opaque pixel of `area` has colour `want` (within a little antialiasing).
bool showsColour(const gfx::Image& image, const gfx::Rect& area, gfx::Color want) {
  const auto channel = [](uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); };
  for (int y = int(area.minY()); y < int(area.maxY()); ++y)
    for (int x = int(area.minX()); x < int(area.maxX()); ++x) {
      const uint32_t p = image.pixelARGB(x, y);
      if (channel(p, 24) < 230) continue;
      if (std::abs(channel(p, 16) - int(want.r * 255)) < 24 && std::abs(channel(p, 8) - int(want.g * 255)) < 24 &&
          std::abs(channel(p, 0) - int(want.b * 255)) < 24)
        return true;
    }
  return false;
}

// The faint "卖盘" / "买盘" pictures are painted just before the level rows; the rows' texts must
// still come out in their full colours.
TEST(CMLeve2ViewTest, TheLevelRowsStandInTheirFullColours) {
  const gfx::Rect bounds{0, 0, 232, 558};
  auto view = std::make_shared<CMLeve2View>(bounds);
  auto queue = queueOf(3, 3);
  queue->sellModel()->setItemCount(57);
  // Below the last close of 10, while the ask at 10.01 is above it, so the two prices are expected
  // in different colours.
  queue->buyModel()->setPrice(9.98f);
  queue->buyModel()->setItemCount(14);
  view->setContentData(queue);
  // At scale 1 a point is a pixel, so the view's rectangles can be used directly on the image.
  const gfx::Image image = ui::renderToImage(*view, 1);
  // The rows' geometry worked out again: a row is 558 / 20 = 27.9 high and a column trunc((232 -
  // 16.5) / 3) = 71 wide. The ask row starts at 251.1 and the bid row at the middle, 279; price,
  // volume and count start at x 16.5, 87.5 and 158.5.
  const double r = bounds.height() / 20, P = 16.5, c = std::trunc((bounds.width() - P) / 3);
  const std::pair<double, uint32_t> rows[] = {{bounds.maxY() / 2 - r, 402}, {bounds.maxY() / 2, 408}};
  for (const auto& [y, priceColour] : rows) {
    SCOPED_TRACE(y);
    EXPECT_TRUE(showsColour(image, {P, y, c - P, r}, CMMinuteRightColors::color(priceColour)));
    EXPECT_TRUE(showsColour(image, {P + c, y, c, r}, CMMinuteRightColors::color(CMLeve2View::kVolumeColorID)));
    EXPECT_TRUE(showsColour(image, {P + 2 * c, y, c - 2, r}, CMMinuteRightColors::color(CMLeve2View::kCountColorID)));
  }
}

// 1000 hands over 3 orders give 333.3. No orders and no level both give 0.0, so callers need not
// check for either before asking.
TEST(CMLeve2ViewTest, HandsPerOrder) {
  auto level = std::make_shared<YRKLevel2QueueItem>();
  level->setVolume(1000);
  level->setItemCount(3);
  EXPECT_EQ(CMLeve2View::handsPerOrderText(level), "333.3手/笔");
  level->setItemCount(0);
  EXPECT_EQ(CMLeve2View::handsPerOrderText(level), "0.0手/笔");
  EXPECT_EQ(CMLeve2View::handsPerOrderText(nullptr), "0.0手/笔");
}

// Only the first two characters count, and in upper case: "sh600000" is as unknown as "ZZ1". Codes
// of fewer than two characters also give 0.
TEST(YRKLevel2ViewControllerTest, MarketTypesOfCodes) {
  const std::pair<const char*, int32_t> cases[] = {{"SH600000", 1}, {"SZ000001", 2}, {"HK00700", 3}, {"IB1", 6},
                                                   {"FE1", 6},       {"NS1", 18},      {"NY1", 18},     {"ZZ1", 0},
                                                   {"sh600000", 0},  {"S", 0},         {"", 0}};
  for (const auto& [code, type] : cases) EXPECT_EQ(YRKLevel2ViewController::marketTypeForCode(code), type) << code;
}

// --- Gallery

ui::ViewPtr level2Views(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  auto intro = std::make_shared<CMLeve2View>(gfx::Rect{0, 0, 183, 420});
  auto grid = std::make_shared<CMLeve2View>(gfx::Rect{192, 0, 183, 420});
  grid->setContentData(queueOf(40, 9));
  auto collapsed = std::make_shared<CMLeve2QueueView>(gfx::Rect{0, 430, bounds.width(), CMLeve2QueueView::kCollapsedHeight});
  collapsed->setContentData(queueOf(20, 7));
  auto expanded = std::make_shared<CMLeve2QueueView>(gfx::Rect{0, 495, bounds.width(), CMLeve2QueueView::kExpandedHeight});
  expanded->setExpand(true);
  expanded->setContentData(queueOf(50, 30));
  auto limits = std::make_shared<CMLevel2BuyView>(gfx::Rect{0, 680, 180, 50});
  auto detail = std::make_shared<YRKDrawingStockDetailModel>();
  detail->setPrecesion(2);
  detail->setLastClose(10);
  detail->setUpStopPrice(11);
  limits->setContentData(detail);
  for (ui::ViewPtr v : std::vector<ui::ViewPtr>{intro, grid, collapsed, expanded, limits}) root->addSubview(v);
  return root;
}

// 735 high, since the lowest view ends at 680 + 50 = 730.
QUILLON_GALLERY_PAGE_SIZED(Level2Views, Views, 375, 735, quillon::gallery::galleryViewPage(level2Views, 420));

}  // namespace Level2Views_test
}  // namespace yrk
