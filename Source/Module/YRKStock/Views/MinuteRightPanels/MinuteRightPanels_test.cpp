// The panels beside the minute chart: which order-book levels the rows show (short lists
// included), long presses and quick-trade taps through real touches, the trade tip, the details
// rows per kind of security, the Hong Kong advertisement strip; goldens of the column in portrait
// and landscape.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMMinuteRightMingView.h"
#include "CMMinuteRightPanView.h"
#include "CMMinuteRightTips.h"
#include "CMMinuteRightXiangView.h"
#include "MinuteRightPanelsTestData.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Context.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Layer.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKTradeLightningOrders.h"
#include "testing/AdvertisementTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace MinuteRightPanels_test {

// The 20 levels of the minute page: asks ten to one, bids one to ten; level i priced 10 + (10 - i)
// / 100 around a previous close of 10.
CMPanModelList twentyLevels(size_t count = 20) {
  // Indexed by the distance from the middle of the book; the % 10 below keeps the index inside
  // this table for lists longer than 20.
  static const char* kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  CMPanModelList levels;
  for (size_t i = 0; i < count; ++i) {
    auto level = std::make_shared<YRKDrawingPanModel>();
    // The first half of the list is asks, counted down towards the middle, and the second half
    // bids, counted up from it. For 20 levels, i = 0 gives n = 9 and a price of 10.10, i = 9 gives
    // n = 0 and 10.01, and i = 10 gives n = 0 and 9.99. A count of 0 skips the loop and returns an
    // empty list.
    const bool ask = i < count / 2;
    const size_t n = ask ? count / 2 - 1 - i : i - count / 2;
    level->setSequence(std::string(ask ? "卖" : "买") + kNumerals[n % 10]);
    level->setPrice(10.0f + (ask ? 0.01f * float(n + 1) : -0.01f * float(n + 1)));
    level->setPrecision(2);
    level->setPriceType(ask ? 0 : 1);
    // Grows with the index, so no two levels of a list have the same volume.
    level->setVolume(float(1200 * (i + 1)));
    levels.push_back(level);
  }
  return levels;
}

// Calls the view's own drawRect at once instead of waiting for a display pass. The Hong Kong test
// depends on that, because its advertisement is hidden or shown inside drawRect.
void paint(ui::View& view) {
  gfx::Context ctx(view.bounds().size, 1);
  view.drawRect(ctx, view.bounds());
}

// Pins both edges of the font choice. A row height of 24.9 gives 12 points and 25 already gives
// 14; a width exactly equal to the measured price and volume drops the size to 9, while one point
// more keeps 12.
TEST(CMMinuteRightPanViewTest, ValueFontBySizeAndWidth) {
  const double pairWidth = CMMinuteRightText::width("10.011.2万", gfx::Font::systemFont(12));
  struct Case {
    double rowHeight, width, size;
  } cases[] = {
      {24.9, 200, 12}, {25, 200, 14}, {30, 200, 14}, {24.9, pairWidth, 9}, {24.9, pairWidth + 1, 12},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CMMinuteRightPanView::valueFont(c.rowHeight, "10.01", "1.2万", c.width).pointSize(), c.size)
        << c.rowHeight << " / " << c.width;
}

// Holds the level by shared pointer, so tests can check that the very object from the list was
// reported and not an equal copy.
struct PressRecord {
  gfx::Rect region;
  std::shared_ptr<YRKDrawingPanModel> level;
  bool isAsk = false;
};

class RecordingPanDelegate : public CMMinuteRightPanViewDelegate {
 public:
  void longPressAtRegion(const gfx::Rect& region, const std::shared_ptr<YRKDrawingPanModel>& level, bool isAsk) override {
    presses.push_back({region, level, isAsk});
  }
  std::vector<PressRecord> presses;
};

// The rows are centred on the middle of the list, so the first index is (count - rows) / 2. Ten
// rows over 20 levels start at (20 - 10) / 2 = 5; twenty rows over 10 levels start at -5, leaving
// the first and last five rows without a level.
TEST(CMMinuteRightPanViewTest, RowsShowTheMiddleLevelsAndNeverReadPastAShortList) {
  const auto levels = twentyLevels();
  struct Case {
    const char* name;
    bool tenLevels;
    size_t count;
    // Negative when the list is shorter than the rows; that many rows at the top are then empty.
    int64_t firstRowIndex;  // index in the list shown by row 0
  } cases[] = {
      {"five of 20", false, 20, 5},
      {"ten of 20", true, 20, 0},
      {"ten of 10 (no five-level reply)", true, 10, -5},
      {"five of 10 (the push's book)", false, 10, 0},
      {"ten of none", true, 0, -10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The level-2 class shows ten levels a side and the plain one five, so the same list is read
    // through 20 or 10 rows.
    std::shared_ptr<CMMinuteRightPanView> view = c.tenLevels ? CMMinuteRightPanView::create<CMLevel2MinuteRightPanView>({0, 0, 125, 300})
                                                              : CMMinuteRightPanView::create({0, 0, 125, 300});
    const auto list = twentyLevels(c.count);
    view->setDataPan(list);
    const int64_t rows = 2 * view->shelfCount();
    for (int64_t k = 0; k < rows; ++k) {
      const int64_t index = c.firstRowIndex + k;
      // The sign is tested before the cast to size_t, where -5 would turn into a huge index.
      const auto expected = index >= 0 && index < int64_t(list.size()) ? list[size_t(index)] : nullptr;
      EXPECT_EQ(view->entryForRow(k), expected) << "row " << k;
    }
    // Row numbers just outside the panel have to give null as well, even where the list has a
    // level there: with five of 20, row -1 would be index 4.
    EXPECT_FALSE(view->entryForRow(-1));
    EXPECT_FALSE(view->entryForRow(rows));
    paint(*view);  // absent rows are drawn as "--"
  }
}

// Puts a book panel with ten rows of 30 points into a real window, so touches go through normal
// event dispatch. The virtual clock is declared first and therefore destroyed last, after the
// driver, the window and the view.
class PanGestureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The count of long presses lives in the standard user defaults and outlasts a single test.
    // Left in place, it would keep a later test from seeing a first press.
    fnd::UserDefaults::standard().removeObjectForKey(CMMinuteRightPanView::kShowTradeBarCountKey);
    window = std::make_shared<ui::Window>();
    window->setFrame({0, 0, 375, 667});
    window->makeKeyAndVisible();
    view = CMMinuteRightPanView::create({250, 100, 125, 300});
    view->setDataPan(twentyLevels());
    window->addSubview(view);
    driver.runUntilIdle();
  }
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey(CMMinuteRightPanView::kShowTradeBarCountKey);
    window.reset();
    // The registry is process-wide, so the key window is dropped here before the next test makes
    // its own; the last run of the driver finishes work that is still queued.
    ui::WindowRegistry::shared().reset();
    driver.runUntilIdle();
  }
  // The window point in the middle of row k.
  gfx::Point rowPoint(int k) const {
    // Row 0 is hit at y = 15 in the panel, which is (310, 115) in the window; row 5 at y = 165,
    // which is (310, 265).
    return view->convertPointToView({60, (k + 0.5) * view->rowHeight()}, window.get());
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<CMMinuteRightPanView> view;
};

TEST_F(PanGestureTest, LongPressReportsTheRowItsLevelAndTheHalf) {
  auto delegate = std::make_shared<RecordingPanDelegate>();
  // This press comes before any delegate is set. It must not use up the first press that removes
  // the trade tip, so the stored count has to stay 0.
  ui::events::longPress(*window, rowPoint(0), 0.8);
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey(CMMinuteRightPanView::kShowTradeBarCountKey), 0)
      << "without a delegate a long press does nothing";

  view->setPanDelegate(delegate);
  // Held for 0.3 seconds, below the recognition time, whereas the presses of 0.8 seconds are
  // reported.
  ui::events::longPress(*window, rowPoint(0), 0.3);
  EXPECT_TRUE(delegate->presses.empty()) << "shorter than half a second";

  ui::events::longPress(*window, rowPoint(0), 0.8);
  ui::events::longPress(*window, rowPoint(5), 0.8);
  ASSERT_EQ(delegate->presses.size(), 2u);
  // Ten rows over 20 levels start at index 5, so row 0 reports levels[5] and row 5 reports
  // levels[10]. The flag is false for the row in the upper half and true from row 5 on. The
  // regions are in the panel's coordinates: 5 * 30 = 150.
  const auto levels = view->dataPan();
  EXPECT_EQ(delegate->presses[0].level, levels[5]);
  EXPECT_FALSE(delegate->presses[0].isAsk);
  EXPECT_EQ(delegate->presses[0].region, gfx::Rect(0, 0, 125, 30));
  EXPECT_EQ(delegate->presses[1].level, levels[10]);
  EXPECT_TRUE(delegate->presses[1].isAsk);
  EXPECT_EQ(delegate->presses[1].region, gfx::Rect(0, 150, 125, 30));

  // A list shorter than the rows: the empty row reports no level.
  view->setDataPan(twentyLevels(4));
  // Four levels under ten rows start at (4 - 10) / 2 = -3, so row 0 has none. The press still
  // reaches the delegate, which must accept a null level.
  ui::events::longPress(*window, rowPoint(0), 0.8);
  ASSERT_EQ(delegate->presses.size(), 3u);
  EXPECT_FALSE(delegate->presses[2].level);
}

TEST_F(PanGestureTest, TheFirstLongPressEverRemovesTheTradeTip) {
  auto delegate = std::make_shared<RecordingPanDelegate>();
  view->setPanDelegate(delegate);
  // Made without a frame, because setTip places it: full panel width, 15 high and centred, so y is
  // (300 - 15) / 2 = 142.5.
  auto tip = std::make_shared<CMWarnningTipView>(gfx::Rect{}, gfx::Font::systemFont(11), gfx::Color::black(), "长按快速交易",
                                                 gfx::Image::solidColor(gfx::Color::black(), {20, 20}, 1));
  view->setTip(tip);
  EXPECT_EQ(tip->frame(), gfx::Rect(0, (300 - 15) / 2.0, 125, 15));
  int posted = 0;
  // The block captures a local counter by reference, so the observer has to be removed before the
  // test returns.
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      CMMinuteRightPanView::kRemoveTradeTipNotification, nullptr, [&](const fnd::Notification&) { ++posted; });

  // One press does four things: it posts the notification, drops the panel's reference to the tip,
  // takes the tip out of its superview and stores the count 1. That count is what keeps the second
  // press from posting again, while both presses still reach the delegate.
  ui::events::longPress(*window, rowPoint(2), 0.8);
  EXPECT_EQ(posted, 1);
  EXPECT_FALSE(view->tip());
  EXPECT_FALSE(tip->superview());
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey(CMMinuteRightPanView::kShowTradeBarCountKey), 1);
  ui::events::longPress(*window, rowPoint(3), 0.8);
  EXPECT_EQ(posted, 1) << "only the first long press ever";
  EXPECT_EQ(delegate->presses.size(), 2u);
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
}

// A tap counts only while an order form is open, which is recognised by a view with the form's tag
// in the window. The test compares numbers of subviews: one more for the form, two more while the
// mark is there as well.
TEST_F(PanGestureTest, TapsMarkTheRowUnderTheOpenOrderForm) {
  // Taken before the form is added, so the panel itself is already part of this number.
  const size_t before = window->subviews().size();
  ASSERT_TRUE(driver.tapAt(*view, {60, 15}));
  EXPECT_EQ(window->subviews().size(), before) << "no order form: the tap is not seen";

  // A view in the form's place makes the lightning orders "trading".
  auto form = std::make_shared<ui::View>(gfx::Rect{0, 522, 375, 145});
  form->setTag(YRKTradeLightningOrders::kFormTag);
  window->addSubview(form);
  ASSERT_TRUE(YRKTradeLightningOrders::isTrading());
  ASSERT_TRUE(driver.tapAt(*view, {60, 15}));
  ASSERT_EQ(window->subviews().size(), before + 2);
  // The row is marked in window coordinates, directly under the form.
  const auto& subviews = window->subviews();
  // The mark has to be second from the top, so that it never covers the form. Row 0 of a panel at
  // (250, 100) gives the window rectangle (250, 100, 125, 30), which is just low enough to be
  // marked at full height.
  auto mark = subviews[subviews.size() - 2];
  EXPECT_EQ(subviews.back(), form);
  EXPECT_EQ(mark->frame(), gfx::Rect(250, 100, 125, 30));
  EXPECT_EQ(mark->layer()->borderWidth(), 1);
  // The virtual clock moves past the end of the fade, whose completion removes the mark; only the
  // form remains as an addition.
  driver.advance(1.2);
  EXPECT_EQ(window->subviews().size(), before + 1) << "the mark fades away within a second";
}

// A region of 20 is kept as it is. One of 60 starting at 100 has its middle at 130, so the mark of
// 30 starts at 130 - 15 = 115.
TEST(YRKTradeLightningOrdersTest, TheMarkIsAtMostThirtyPointsHigh) {
  EXPECT_EQ(YRKTradeLightningOrders::markRect({0, 100, 50, 20}), gfx::Rect(0, 100, 50, 20));
  EXPECT_EQ(YRKTradeLightningOrders::markRect({0, 100, 50, 60}), gfx::Rect(0, 115, 50, 30));
}

// Uses a previous close of 10 with one price equal to it, one above and one below, so each of the
// three price colours is checked. The 0 as lower limit checks the missing value.
TEST(CMMinuteRightXiangViewTest, RowsPerKindOfSecurity) {
  auto detail = std::make_shared<YRKDrawingStockDetailModel>();
  detail->setPrecesion(2);
  detail->setLastClose(10);
  detail->setOpen(10);
  detail->setHigh(10.5f);
  detail->setLow(9.5f);
  detail->setUpStopPrice(11);
  detail->setDownStopPrice(0);
  auto stock = std::make_shared<CMMinuteRightXiangView>(gfx::Rect{0, 0, 125, 260});
  stock->setDataXiang(detail);
  const auto rows = stock->rows();
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0], (CMMinuteRightXiangRow{"今开", "10.00", 15, {}})) << "equal to the previous close";
  EXPECT_EQ(rows[2], (CMMinuteRightXiangRow{"最高", "10.50", 402, {}}));
  EXPECT_EQ(rows[3], (CMMinuteRightXiangRow{"最低", "9.50", 408, {}}));
  EXPECT_EQ(rows[5], (CMMinuteRightXiangRow{"跌停", "--", 408, {}})) << "a limit of 0";
  // The day's range over the previous close: (10.5 - 9.5) / 10 is 10 percent.
  EXPECT_EQ(rows[7].value, "10.00%");

  auto abroad = std::make_shared<CMMinuteRightXiangAbroadView>(gfx::Rect{0, 0, 125, 260});
  abroad->setDataXiang(detail);
  EXPECT_EQ(abroad->rows().size(), 11u);
  EXPECT_EQ(abroad->rows()[5].label, "现手");

  // The option panel reads only a futures model.
  auto option = std::make_shared<CMMinuteRightXiangOptionView>(gfx::Rect{0, 0, 125, 300});
  // The same stock model is given on purpose. Although it has an opening price of 10, the panel
  // must show "--", which proves that nothing is read from a model of the wrong type.
  option->setDataXiang(detail);
  const auto empty = option->rows();
  ASSERT_EQ(empty.size(), 15u);
  EXPECT_EQ(empty[0].value, "--");
  // Increment and price are both 0 here, so the placeholder appears. The exercise day has no such
  // rule and prints its 0, and it alone carries a font size of its own.
  EXPECT_EQ(empty[7], (CMMinuteRightXiangRow{"增仓", "--", 412, {}}));
  EXPECT_EQ(empty[8], (CMMinuteRightXiangRow{"行权日", "0", 12, 12.0}));
  auto futures = std::make_shared<YRKDrawingFuturesModel>();
  // One decimal place, so the exercise price below reads "4.5" and not "4.50".
  futures->setPrecesion(1);
  futures->setPrice(5);
  futures->setIncrement(-20);
  futures->setExecuteDay(20240628);
  futures->setExecutePrice(4.5f);
  option->setDataXiang(futures);
  EXPECT_EQ(option->rows()[7].value, "-20");
  EXPECT_EQ(option->rows()[8].value, "20240628");
  EXPECT_EQ(option->rows()[9].value, "4.5");
  // Draws each kind once with its data set; this covers the separators and the smaller value font,
  // with no check of the pixels.
  for (auto* view : {static_cast<ui::View*>(stock.get()), static_cast<ui::View*>(abroad.get()), static_cast<ui::View*>(option.get())})
    paint(*view);
}

// Slot 150 with one text advertisement (none for an empty text), and the view set up again as
// the slot's announcement does.
void showHongKongAdvertisement(test::ScopedAdvertisements& ads, AdvertisementView& ad, const std::string& text) {
  ads.putSlot(text.empty() ? test::ScopedAdvertisements::textSlot(150, {})
                           : test::ScopedAdvertisements::textSlot(150, {text}));
  // The slot is filled first, then the configuration is told that the download has finished, and
  // only then is the view set up again. Setting up before the slot is filled would work with the
  // earlier content.
  ad.config()->handleAdDownLoadFinishCallBack();
  ad.setUp();
}

// Follows the strip from creation through showing, landscape and an emptied slot. The flag changes
// in the delegate calls but the hidden state only in drawRect, so the panel is painted before each
// check of isHidden().
TEST(CMMinuteRightXiangHKViewTest, TheAdvertisementShowsInPortraitWithItsLineBreaks) {
  fnd::ScopedVirtualClock clock;
  test::ScopedAdvertisements ads;
  auto hk = std::make_shared<CMMinuteRightXiangHKView>();
  // The panel is created without a frame, and an empty one must not create the advertisement view
  // either.
  hk->setFrame(gfx::Rect::zero());
  EXPECT_FALSE(hk->adView()) << "nothing for an empty frame";
  hk->setFrame({0, 0, 125, 260});
  ASSERT_TRUE(hk->adView());
  EXPECT_EQ(hk->adView()->config()->pcode(), 150u);
  // Kept to prove that the second layout moves the same view: replacing it would lose its
  // configuration and content.
  const auto ad = hk->adView();
  hk->setFrame({0, 0, 125, 390});
  EXPECT_EQ(hk->adView(), ad) << "kept";

  paint(*hk);
  EXPECT_TRUE(ad->isHidden()) << "nothing to show yet";
  // In the source text the doubled backslash stands for two characters, a backslash and an n, as
  // the slot delivers them. The label must end up with a single line break in their place.
  showHongKongAdvertisement(ads, *ad, "港股通\\n开户有礼");
  EXPECT_TRUE(hk->isAdShow());
  // 390 / 13 is 30 a row, so the strip starts at 11 * 30 = 330 and is 60 high. The check comes
  // after the advertisement was hidden once, so it also covers the frame being given back.
  EXPECT_EQ(ad->frame(), gfx::Rect(0, 330, 125, 60)) << "the two bottom rows of the panel";
  EXPECT_EQ(ad->labels().front()->text(), "港股通\n开户有礼");
  paint(*hk);
  EXPECT_FALSE(ad->isHidden());
  // The advertisement is still available here; the orientation alone has to hide it.
  hk->setHorizon(true);
  paint(*hk);
  EXPECT_TRUE(ad->isHidden()) << "not in landscape";
  hk->setHorizon(false);
  showHongKongAdvertisement(ads, *ad, "");
  paint(*hk);
  EXPECT_TRUE(ad->isHidden());
}

TEST(CMMinuteRightTipsTest, VolumeCaptionAndTipLayout) {
  auto volume = std::make_shared<CMVolumeTipView>(gfx::Rect{0, 0, 200, 14});
  volume->setVolume(123456);
  volume->setCurVolume(800);
  // 123456 is shown in units of ten thousand with two decimals, 12.3456 rounded to 12.35, while
  // 800 stays below that unit and is printed in full.
  EXPECT_EQ(volume->text(), "量:12.35万  现手:800");
  volume->reset();
  EXPECT_EQ(volume->text(), "量:--  现手:--");

  const gfx::Font font = gfx::Font::systemFont(11);
  CMWarnningTipView tip({0, 0, 200, 40}, font, gfx::Color::black(), "点击切换到K线",
                        gfx::Image::solidColor(gfx::Color::black(), {24, 24}, 1));
  // As constructed, the label takes the whole width and is centred vertically: (40 - 15) / 2 =
  // 12.5. Only the following setFrame moves the picture next to the text.
  EXPECT_EQ(tip.tipLabel()->frame(), gfx::Rect(0, 12.5, 200, 15));
  tip.setFrame({0, 0, 200, 40});
  // Picture (12 wide) and text (t wide) are centred as one group, so the free space 200 - t - 12
  // is halved on both sides and the label begins where the picture ends.
  const double t = CMMinuteRightText::width("点击切换到K线", font);
  EXPECT_EQ(tip.tipImage()->frame(), gfx::Rect((200 - t - 12) / 2, 14, 12, 12));
  EXPECT_EQ(tip.tipLabel()->frame(), gfx::Rect((200 - t - 12) / 2 + 12, 0, t, 40));
  tip.setFrame(gfx::Rect::zero());
  EXPECT_EQ(tip.tipLabel()->frame(), gfx::Rect::zero());

  // The time is one number of hours, minutes and seconds. The seconds are cut off and not rounded,
  // so 145959 stays at 14:59, and a morning hour gets a leading zero.
  EXPECT_EQ(CMMinuteRightMingView::timeText(93005), "09:30");
  EXPECT_EQ(CMMinuteRightMingView::timeText(145959), "14:59");
}

// --- Gallery

std::shared_ptr<YRKDrawingStockDetailModel> galleryDetail(bool futures) {
  // Both kinds share the same day figures; the futures model only adds the fields that the option
  // panel reads beyond them.
  if (!futures) return MinuteRightPanelsTestData::dayDetail();
  auto f = MinuteRightPanelsTestData::dayDetail<YRKDrawingFuturesModel>();
  f->setSettlement(10.12f);
  f->setLastSettlement(10.05f);
  f->setHoldVolume(52310);
  f->setIncrement(-120);
  f->setExecuteDay(20240628);
  f->setExecutePrice(10.5f);
  return f;
}

// Builds fixed ticks by arithmetic, with nothing random, because the pictures are compared with
// stored ones.
CMMingModelList galleryTicks() {
  CMMingModelList ticks;
  for (int i = 0; i < 17; ++i) {
    auto t = std::make_shared<YRKDrawingMingModel>();
    // One tick a minute, from 143007 to 144607; with 17 ticks the minutes stay below 60, so the
    // plain addition still gives valid times.
    t->setTime(143000 + i * 100 + 7);
    // The two remainders repeat at different lengths, so prices move both ways around 10.1. Tick 0
    // is exactly 10.1 and gets type 2, tick 1 is 10.09 and gets type 1, tick 3 is 10.13 and gets
    // type 0.
    t->setPrice(10.1f + 0.01f * float(i % 5) - 0.02f * float(i % 3));
    t->setPrecision(2);
    t->setPriceType(t->price() > 10.1f ? 0 : (t->price() < 10.1f ? 1 : 2));
    // Gives volumes between 100 and 5000 in a scattered order: i = 1 gives 37 + 1 = 38, hence
    // 3800.
    t->setVolume(float(100 * (i * 37 % 50 + 1)));
    t->setIsBuy(i % 3 != 0);
    ticks.push_back(t);
  }
  return ticks;
}

// The column of the portrait minute page: one third of the width each for the book, the ticks and
// the details, with the volume caption and the mini chart's price column below.
ui::ViewPtr portraitColumn(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  // On a page 375 wide each panel gets 125. The second row starts at 310 and is 340 high, so the
  // column ends at 650.
  const double w = bounds.width() / 3, h = 300;
  auto pan = CMMinuteRightPanView::create({0, 0, w, h});
  pan->setDataPan(twentyLevels());
  auto ming = std::make_shared<CMMinuteRightMingView>(gfx::Rect{w, 0, w, h});
  ming->setDataMing(galleryTicks());
  auto xiang = std::make_shared<CMMinuteRightXiangView>(gfx::Rect{2 * w, 0, w, h});
  xiang->setDataXiang(galleryDetail(false));
  auto level2 = CMMinuteRightPanView::create<CMLevel2MinuteRightPanView>({0, h + 10, w, 340});
  level2->setDataPan(twentyLevels());
  auto option = std::make_shared<CMMinuteRightXiangOptionView>(gfx::Rect{w, h + 10, w, 340});
  option->setDataXiang(galleryDetail(true));
  auto mini = std::make_shared<CMMinRightView>(gfx::Rect{2 * w, h + 10, w, 180});
  mini->setContentData(galleryDetail(false));
  auto tip = std::make_shared<CMVolumeTipView>(gfx::Rect{2 * w + 4, h + 200, w - 4, 14});
  tip->setVolume(1834500);
  tip->setCurVolume(320);
  for (ui::ViewPtr v : std::vector<ui::ViewPtr>{pan, ming, xiang, level2, option, mini, tip}) root->addSubview(v);
  return root;
}

// What the column containers draw under a panel: its border.
class BorderView : public CMBaseMinuteRightView {
 public:
  using CMBaseMinuteRightView::CMBaseMinuteRightView;
  // Draws the border and nothing else, so the panel placed over it supplies all the content.
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override { drawBorderWithRect(rect, ctx); }
};

// The landscape column: 111 points wide, one panel of each kind, bordered.
ui::ViewPtr landscapeColumn(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  // Panels are 111 wide with gaps of 4, so they start at 4, 119, 234, 349 and 464, and the last
  // one ends at 575.
  const double w = 111, h = bounds.height() - 8;
  auto pan = CMMinuteRightPanView::create({4, 4, w, h});
  pan->setDataPan(twentyLevels());
  auto ming = std::make_shared<CMMinuteRightMingView>(gfx::Rect{4 + (w + 4), 4, w, h});
  ming->setDataMing(galleryTicks());
  auto abroad = std::make_shared<CMMinuteRightXiangAbroadView>(gfx::Rect{4 + 2 * (w + 4), 4, w, h});
  abroad->setDataXiang(galleryDetail(false));
  // The slot's record stays with the view's configuration after the scope ends.
  test::ScopedAdvertisements ads;
  ads.putSlot(test::ScopedAdvertisements::textSlot(150, {"港股通\\n开户有礼"}));
  auto hk = std::make_shared<CMMinuteRightXiangHKView>();
  // Set on the finished object, since the advertisement view is created by setFrame. The slot was
  // filled before this, so the configuration can find its record.
  hk->setFrame({4 + 3 * (w + 4), 4, w, h});
  hk->setDataXiang(galleryDetail(false));
  auto level2 = CMMinuteRightPanView::create<CMLevel2MinuteRightPanView>({4 + 4 * (w + 4), 4, w, h});
  level2->setDataPan(twentyLevels());
  for (auto p : std::vector<std::shared_ptr<CMBaseMinuteRightView>>{pan, ming, abroad, hk, level2}) {
    // Besides the landscape drawing of the panels, this keeps the Hong Kong strip hidden even
    // though its slot has an advertisement.
    p->setHorizon(true);
    // The border goes under the panel's own drawing, as the column containers draw it.
    auto border = std::make_shared<BorderView>(p->frame());
    border->setHorizon(true);
    root->addSubview(border);
    root->addSubview(p);
  }
  return root;
}

QUILLON_GALLERY_PAGE_SIZED(MinuteRightPanels, Portrait, 375, 660, quillon::gallery::galleryViewPage(portraitColumn, 420));
QUILLON_GALLERY_PAGE_SIZED(MinuteRightPanels, Landscape, 667, 375, quillon::gallery::galleryViewPage(landscapeColumn, 420));

}  // namespace MinuteRightPanels_test
}  // namespace yrk
