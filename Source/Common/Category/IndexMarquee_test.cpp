// The index marquee: the strip's texts and colours by direction, its rotation under the timer,
// the text entries' scroll; the controller's entries and data kind, the merge of quote replies
// (also through the loopback exchange), title-bar taps and the strip's fold and unfold.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMMarqueeView.h"
#include "Foundation/Clock.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "UIKit/ImageView.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKMarqueeViewController.h"
#include "YRKProjectContext.h"
#include "YRKStockListItem.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace IndexMarquee_test {

// Checks the marquee at several levels: the view's static text and column functions, the view
// turning under a virtual clock, and the controller with its quotes, taps and fold animation. An
// entry is a fnd::Value holding either a stock item, whose integer prices are scaled by its
// decimal count (320050 with 2 reads 3200.50), or a dictionary with a title and a link. The
// controller tests move time through the driver and see the effects through recorders placed in
// the controller's static services, which are cleared after each test. The exchange test waits for
// real replies instead.
std::shared_ptr<YRKStockListItem> stock(const std::string& code, const std::string& name, int32_t price = 0,
                                        int32_t last = 0, int32_t decimal = 2) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(code);
  item->setName(name);
  item->setNewprice(price);
  item->setLastclose(last);
  item->setDecimal(decimal);
  return item;
}

// Being a dictionary is what marks an entry as text; the tests tell it from a stock entry with
// isDictionary().
fnd::Value text(const std::string& title, const std::string& link = "") {
  return fnd::Value::dictionary({{CMMarqueeView::kTitleKey, title}, {CMMarqueeView::kFuncIdKey, link}});
}

// For the first row, 320050 - 318000 = 2050 reads +20.50, and 2050 / 318000 = 0.6447% reads
// +0.64%. A zero price turns all three texts into dashes, but the colour still compares the raw
// numbers: 0 against 320050 gets the falling colour 408, and 0 against 0 the flat colour 15.
TEST(MarqueeTexts, ByDirectionAndMissingPrices) {
  const struct {
    int32_t price, last;
    bool signedPercent;
    const char *p, *change, *percent;
    uint64_t color;
  } cases[] = {
      {320050, 318000, true, "3200.50", "+20.50", "+0.64%", 402},
      {318000, 320050, false, "3180.00", "-20.50", "-0.64%", 408},
      {320050, 320050, true, "3200.50", "0.00", "0.00%", 15},
      {0, 320050, false, "--", "--", "--", 408},
      {0, 0, false, "--", "--", "--", 15},
      // The title bar signs the percent by the text it shows: a rise below 0.005% reads 0.00%.
      {300001, 300000, true, "3000.01", "+0.01", "0.00%", 402},
  };
  for (const auto& c : cases) {
    auto item = stock("SH000001", "上证指数", c.price, c.last);
    // The flag governs the plus sign, not the minus: the falling row passes false and its percent
    // still reads -0.64%.
    const auto t = CMMarqueeView::textsFor(*item, c.signedPercent);
    EXPECT_EQ(t.price, c.p) << c.price;
    EXPECT_EQ(t.change, c.change) << c.price;
    EXPECT_EQ(t.percent, c.percent) << c.price;
    EXPECT_EQ(CMMarqueeView::directionColorID(*item), c.color) << c.price;
  }
}

// The strip above the tab bar at 375 points: the marquee is 365 wide, columns of 91.
TEST(MarqueeColumns, OneCharacterNamesShiftTheValuesAt375) {
  // A quarter of 365 rounds down to 91, so a normal row starts its columns at 0, 91, 182 and 273.
  // For a one-character name the price starts 30 earlier (61) and is 20 wider (111), the change
  // starts at 61 + 111 = 172, and the percent moves 10 right to 283. Length is counted in UTF-16
  // units, so the last row gets the normal columns.
  const struct {
    const char* name;
    double priceX, priceWidth, changeX, percentX;
  } cases[] = {
      {"上证指数", 91, 91, 182, 273},
      {"沪", 61, 111, 172, 283},
      {"创", 61, 111, 172, 283},
      {"\xF0\xA0\x80\x80", 91, 91, 182, 273},  // one character, but two UTF-16 units
  };
  for (const auto& c : cases) {
    const auto columns = CMMarqueeView::singleLineColumns(c.name, {0, 0, 365, 30});
    // The name keeps its 91 points in both layouts; the shifted price column reaches back over its
    // last 30.
    EXPECT_EQ(columns[0], (gfx::Rect{0, 0, 91, 30})) << c.name;
    EXPECT_EQ(columns[1], (gfx::Rect{c.priceX, 0, c.priceWidth, 30})) << c.name;
    EXPECT_EQ(columns[2], (gfx::Rect{c.changeX, 0, 91, 30})) << c.name;
    EXPECT_EQ(columns[3], (gfx::Rect{c.percentX, 0, 91, 30})) << c.name;
  }
}

// Members are built from top to bottom, so the virtual clock is in place before the driver and the
// view exist. The view's width of 200 is the number the scrolling test measures its text against.
class MarqueeViewTest : public ::testing::Test {
 protected:
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<CMMarqueeView> view = std::make_shared<CMMarqueeView>(gfx::Rect{0, 0, 200, 30});
};

// currentItem() is the entry to show next, not the one on display, so it runs one ahead of item():
// 1, 2, then 0 as it wraps after the third entry, then 1 again.
TEST_F(MarqueeViewTest, TimerShowsEachEntryInTurnAndNamesTheNext) {
  view->setInterval(5);
  view->setMarqueeDatas({fnd::Value(stock("SH000001", "上证指数")), fnd::Value(stock("SZ399001", "深证成指")),
                         text("两市成交破万亿")});
  view->startMarqueeAndTimer();
  std::vector<std::string> shown;
  std::vector<int32_t> next;
  std::vector<bool> labelShown;
  // Takes the displayed entry, the next index and the label's visibility at one moment. The text
  // label shows for the dictionary entry and is hidden while a stock is on display.
  auto record = [&] {
    const fnd::Value item = view->item();
    shown.push_back(item.isDictionary() ? item[CMMarqueeView::kTitleKey].stringValue()
                                        : item.objectAs<YRKStockListItem>()->code());
    next.push_back(view->currentItem());
    labelShown.push_back(!view->textLabel()->isHidden());
  };
  // The first entry appears without waiting for an interval, so it is recorded before any time is
  // advanced.
  driver.runUntilIdle();
  record();
  for (int i = 0; i < 3; ++i) {
    driver.advance(5);
    record();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"SH000001", "SZ399001", "两市成交破万亿", "SH000001"}));
  EXPECT_EQ(next, (std::vector<int32_t>{1, 2, 0, 1}));
  EXPECT_EQ(labelShown, (std::vector<bool>{false, false, true, false}));

  // startMarquee stops the rotation with a positive interval, and does nothing without one.
  view->startMarquee();
  EXPECT_FALSE(view->isRotating());
  view->startMarqueeAndTimer();
  // The rotation is already running when the interval drops to 0, so startMarquee must leave it
  // running; the positive interval a few lines up made the same call stop it.
  view->setInterval(0);
  view->startMarquee();
  EXPECT_TRUE(view->isRotating());
}

// Two intervals pass with no entries at all. The next index must not move from 0, and reading the
// displayed entry gives an absent value rather than failing.
TEST_F(MarqueeViewTest, EmptyListStaysAtTheFirstEntry) {
  view->setInterval(5);
  view->startMarqueeAndTimer();
  driver.advance(10);
  EXPECT_EQ(view->currentItem(), 0);
  EXPECT_TRUE(view->item().isAbsent());
}

TEST_F(MarqueeViewTest, LongTextScrollsInTheSingleLineLayoutOnly) {
  const std::string longText = "港股通额度今日余额充足，南北向资金持续净流入，点击查看详情";
  view->setInterval(4);
  view->setMarqueeDatas({text(longText)});
  view->setViewType(0);
  // Calling marqueeAction directly puts the entry up without starting the rotation timer, so the
  // movement measured below belongs to the text's slide alone.
  view->marqueeAction();
  const auto& label = view->textLabel();
  EXPECT_EQ(label->numberOfLines(), 1);
  const double width = label->frame().width();
  ASSERT_GT(width, 200);
  // The slide stops when the text's right edge is 5 points inside the view: a label 420 wide would
  // end at 200 - 420 - 5 = -225. The width assertion comes first because a text that fits has
  // nothing to slide.
  const double end = 200 - width - 5;
  // frame() holds the end position as soon as the slide begins, while presentationFrame() gives
  // the moving position. The checks on progress have to use the second one.
  EXPECT_NEAR(label->frame().x(), end, 0.5) << "where the slides end";
  driver.advance(1);
  const double mid = label->presentationFrame().x();
  EXPECT_LT(mid, -1);
  EXPECT_GT(mid, end + 1);
  driver.advance(1.05);  // the first slide ended, the second starts from the left again
  // At 2.05 seconds the text is further right than it was at 1 second, which is possible only if
  // it jumped back and began again.
  EXPECT_GT(label->presentationFrame().x(), mid);
  // By 4.05 seconds the 4-second interval is over and the second slide rests at the same end.
  driver.advance(2);
  EXPECT_NEAR(label->presentationFrame().x(), end, 0.5);

  view->setViewType(2);
  view->marqueeAction();
  EXPECT_EQ(label->numberOfLines(), 2);
  // The two-line layout wraps the text in the full bounds, so the label left at the slide's end
  // has to be put back.
  EXPECT_EQ(label->frame(), view->bounds());
}

// The services belong to the controller class, not to one object, and their callbacks capture this
// fixture. TearDown replaces them with empty ones so that no later test calls into a destroyed
// fixture.
class MarqueeControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    YRKMarqueeServices services;
    services.openMinute = [this](const std::string& name, const std::string& code, int32_t type, int32_t source) {
      opened.push_back(name + "|" + code + "|" + std::to_string(type) + "|" + std::to_string(source));
    };
    services.openLink = [this](const std::string& url) { opened.push_back(url); };
    YRKMarqueeViewController::setServices(services);
  }
  void TearDown() override { YRKMarqueeViewController::setServices({}); }

  // The view type and region are set before view() is called, because that call builds the views
  // from them.
  std::shared_ptr<YRKMarqueeViewController> make(int32_t viewType, const gfx::Rect& region) {
    auto marquee = CMViewController::create<YRKMarqueeViewController>();
    marquee->setViewType(viewType);
    marquee->setMarqueeViewSingleLineRegion(region);
    marquee->view();
    return marquee;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::vector<std::string> opened;
};

TEST_F(MarqueeControllerTest, EntriesSetTheDataKindAndEmptyListsChangeNothing) {
  // A new controller starts with three indices of its own and kind 0. The kinds seen here are 0
  // for stocks alone, 1 for texts alone and 2 for a mix.
  auto marquee = make(2, {0, 0, 255, 33});
  EXPECT_EQ(marquee->codes(), (std::vector<std::string>{"SH000001", "SZ399001", "SZ399006"}));
  EXPECT_EQ(marquee->dataKind(), 0);
  marquee->setItems({fnd::Value(stock("SH600100", "江岳银行")), text("公告")});
  EXPECT_EQ(marquee->codes(), (std::vector<std::string>{"SH600100"}));
  EXPECT_EQ(marquee->dataKind(), 2);
  // An empty list empties items() but leaves the codes, the kind and the view's two entries as
  // they were, so the strip goes on showing the last real list.
  marquee->setItems(std::vector<fnd::Value>{});
  EXPECT_TRUE(marquee->items().empty());
  EXPECT_EQ(marquee->codes(), (std::vector<std::string>{"SH600100"}));
  EXPECT_EQ(marquee->dataKind(), 2);
  EXPECT_EQ(marquee->marqueeView()->marqueeDatas().size(), 2u);
  marquee->setItems({text("只有文字")});
  EXPECT_EQ(marquee->dataKind(), 1);
  // The merge has to pass over dictionary entries; treating this text as a stock item would fail.
  marquee->applyQuotes({stock("SH600100", "江岳银行", 1234, 1200)});
  EXPECT_TRUE(marquee->items()[0].isDictionary());
}

TEST_F(MarqueeControllerTest, ThemeChangesLeaveTheTitleBarMarqueeAsItsHostSetIt) {
  auto title = make(2, {0, 0, 255, 33});
  title->view()->setBackgroundColor(gfx::Color::clear());  // the bar's rounded box shows through
  auto strip = make(0, {0, 588, 375, 30});
  // The theme is shared by the whole process. The loop ends on index 1, the theme the gallery
  // fixtures also restore.
  for (const int theme : {0, 1}) {
    YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(theme);
    EXPECT_EQ(title->view()->backgroundColor(), gfx::Color::clear()) << theme;
    const auto current = YRKProjectContext::sharedInstance().currentTheme();
    ASSERT_TRUE(current);
    // The type 0 strip repaints itself with colour 425 of the current theme at each change, while
    // the type 2 marquee keeps the background its host gave it.
    EXPECT_EQ(strip->view()->backgroundColor(), current->colorWithID(425)) << theme;
  }
}

TEST_F(MarqueeControllerTest, AMarqueeNeverShownTakesTheStopAndStartCalls) {
  // The root tab controller's marquee is never put on screen.
  auto marquee = CMViewController::create<YRKMarqueeViewController>();
  // view() has not been called, so there is no marquee view yet. Stopping before any start must be
  // harmless, and the data timer must start and stop without a view.
  marquee->endMarquee();
  marquee->showNormalMarquee();
  EXPECT_TRUE(marquee->isDataTimerRunning());
  marquee->endMarquee();
  EXPECT_FALSE(marquee->isDataTimerRunning());
}

TEST_F(MarqueeControllerTest, DuplicateCodesShareTheReplyInOrder) {
  auto marquee = make(2, {0, 0, 255, 33});
  auto first = stock("SH600100", "江岳银行");
  auto second = stock("SH600100", "江岳银行");
  auto other = stock("SZ000100", "南屿银行");
  marquee->setItems({fnd::Value(first), fnd::Value(other), fnd::Value(second)});
  // The first entry takes every matching row; the second scans only the rows after the number
  // of matches so far, and the third (same code as the first) only what is left after that.
  marquee->applyQuotes({stock("SH600100", "", 1000, 990, 2), stock("SZ000100", "", 500, 510, 2),
                        stock("SH600100", "", 1010, 990, 2)});
  // The later matching row wins, 1000 and then 1010, and the match count becomes 2. The next two
  // entries therefore begin at row index 2, the row priced 1010, which fits `second` but not
  // `other`.
  EXPECT_EQ(first->newprice(), 1010);
  EXPECT_EQ(other->newprice(), 0) << "its row lies before the two matches so far";
  EXPECT_EQ(second->newprice(), 1010);
  // A refresh by code has no row counting: both entries with that code take the new price.
  marquee->refreshMarqueeDataWithCode("SH600100", 1111);
  EXPECT_EQ(first->newprice(), 1111);
  EXPECT_EQ(second->newprice(), 1111);
  EXPECT_TRUE(marquee->isCodeInMarquee("SZ000100"));
  // SZ399006 was one of the starting indices, and setItems replaced them.
  EXPECT_FALSE(marquee->isCodeInMarquee("SZ399006"));
}

TEST_F(MarqueeControllerTest, TitleBarTapOpensTheStockOrTheLinkOnDisplay) {
  auto marquee = make(2, {0, 0, 255, 33});
  auto item = stock("SZ399006", "创业板指");
  item->setType(0);
  marquee->setItems({fnd::Value(item), text("理财街", "http://127.0.0.1/promo")});
  marquee->startMarquee();
  driver.runUntilIdle();
  EXPECT_TRUE(marquee->isDataTimerRunning());
  // The tap must follow the displayed entry. The marquee's next index already points at the link
  // at this moment, so using it would open the wrong one.
  marquee->tapAction();
  // Five seconds bring up the second entry; the test sets no interval, so this relies on the
  // controller's own.
  driver.advance(5);
  marquee->tapAction();
  EXPECT_EQ(opened, (std::vector<std::string>{"创业板指|SZ399006|0|6", "http://127.0.0.1/promo"}));
  marquee->endMarquee();
  EXPECT_FALSE(marquee->isDataTimerRunning());
  EXPECT_FALSE(marquee->marqueeView()->isRotating());
}

// A chart that records what it is pointed at.
class RecordingChart : public YRKMarqueeMiniChart {
 public:
  // Returns the same view on each call, so a test can check which parent it hangs in.
  std::shared_ptr<ui::View> chartView() override { return view; }
  void resetWithCode(const std::string& code, int32_t type, int32_t market) override {
    resets.push_back(code + "/" + std::to_string(type) + "/" + std::to_string(market));
  }
  void endLoadData() override { ++ends; }
  // It starts at 30, below the strip's own row, and is 180 high, which together make the unfolded
  // height of 210.
  std::shared_ptr<ui::View> view = std::make_shared<ui::View>(gfx::Rect{0, 30, 375, 180});
  std::vector<std::string> resets;
  int ends = 0;
};

TEST_F(MarqueeControllerTest, StripUnfoldsAndFoldsOnceEachAnimationEnds) {
  auto chart = std::make_shared<RecordingChart>();
  // Starts from the services set in SetUp so that the recording callbacks stay, and adds the chart
  // factory.
  auto services = YRKMarqueeViewController::services();
  services.makeMiniChart = [chart](const gfx::Rect&) { return chart; };
  YRKMarqueeViewController::setServices(services);
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto host = std::make_shared<ui::View>(window->bounds());
  window->addSubview(host);
  auto marquee = make(0, {0, 588, 375, 30});
  host->addSubview(marquee->view());
  marquee->startMarquee();
  driver.runUntilIdle();
  // Entry 1 of the starting indices is SZ399001, the code the chart must receive on unfolding.
  marquee->marqueeView()->setCurrentItem(1);
  // The arrow is the bundle's picture, at the strip's right end.
  std::shared_ptr<ui::ImageView> arrow;
  for (const auto& child : marquee->view()->subviews())
    if (auto image = std::dynamic_pointer_cast<ui::ImageView>(child)) arrow = image;
  ASSERT_TRUE(arrow) << "no arrow picture in the strip";
  // The arrow is centred in the 30-point strip, (30 - 7) / 2 = 11.5, and ends at 363, 12 points
  // short of the right edge.
  EXPECT_EQ(arrow->frame(), (gfx::Rect{350, 11.5, 13, 7}));
  ASSERT_FALSE(arrow->image().isNull());
  EXPECT_EQ(arrow->image().size(), (gfx::Size{13, 7}));

  marquee->tapAction();
  // The button is disabled while the panel moves. If the second tap counted, it would start
  // folding, and the panel would not be unfolded after 0.3 seconds.
  marquee->tapAction();  // within the animation: nothing
  EXPECT_FALSE(marquee->tapButton()->isEnabled());
  driver.advance(0.3);
  EXPECT_TRUE(marquee->isUnfolded());
  // The bottom edge stays at 588 + 30 = 618 while the height grows to 210, so the top moves to 618
  // - 210 = 408. The cover takes the page above that line.
  EXPECT_EQ(marquee->view()->frame(), (gfx::Rect{0, 408, 375, 210}));
  EXPECT_EQ(marquee->cover()->frame(), (gfx::Rect{0, 0, 375, 408}));
  // Comparing the whole list also proves that the two taps reset the chart once.
  EXPECT_EQ(chart->resets, (std::vector<std::string>{"SZ399001/0/2"}));
  EXPECT_FALSE(arrow->transform().isIdentity()) << "the arrow turns over";
  EXPECT_EQ(marquee->selectedIndex(), 1);

  // Selecting an index points the chart at it and also moves the marquee, which is why the folded
  // strip later shows SZ399006.
  marquee->selectIndex(2);
  EXPECT_EQ(chart->resets.back(), "SZ399006/0/2");
  EXPECT_EQ(marquee->marqueeView()->currentItem(), 2);

  marquee->tapAction();
  driver.advance(0.3);
  EXPECT_FALSE(marquee->isUnfolded());
  EXPECT_EQ(marquee->view()->frame(), (gfx::Rect{0, 588, 375, 30}));
  // After folding, the cover object is kept and merely taken off the page; the low-memory path
  // drops it altogether.
  EXPECT_FALSE(marquee->cover()->superview());
  EXPECT_EQ(chart->ends, 1);
  EXPECT_EQ(marquee->marqueeView()->item().objectAs<YRKStockListItem>()->code(), "SZ399006");
  EXPECT_FALSE(marquee->marqueeView()->isRotating()) << "the strip shows one index";
}

TEST_F(MarqueeControllerTest, LeavingTheScreenMidUnfoldLeavesTheStripFolded) {
  auto chart = std::make_shared<RecordingChart>();
  auto services = YRKMarqueeViewController::services();
  services.makeMiniChart = [chart](const gfx::Rect&) { return chart; };
  YRKMarqueeViewController::setServices(services);
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto host = std::make_shared<ui::View>(window->bounds());
  window->addSubview(host);
  auto marquee = make(0, {0, 588, 375, 30});
  host->addSubview(marquee->view());
  marquee->startMarquee();
  driver.runUntilIdle();

  // The page goes while the panel is still sliding up (and again while it slides down).
  for (const bool unfoldedFirst : {false, true}) {
    SCOPED_TRACE(unfoldedFirst ? "folding" : "unfolding");
    if (unfoldedFirst) {
      marquee->tapAction();
      driver.advance(0.3);
      ASSERT_TRUE(marquee->isUnfolded());
    }
    marquee->tapAction();
    driver.advance(0.1);
    marquee->endMarquee();
    // The extra 0.3 seconds outlast the interrupted animation, so a completion that still ran late
    // and changed the state would show in the checks below.
    driver.advance(0.3);
    EXPECT_FALSE(marquee->isUnfolded());
    // The tap disabled the button for the length of the animation. Leaving must enable it again,
    // or the strip could not be opened any more.
    EXPECT_TRUE(marquee->tapButton()->isEnabled());
    EXPECT_EQ(marquee->view()->frame(), (gfx::Rect{0, 588, 375, 30}));
    EXPECT_EQ(marquee->tapButton()->frame(), (gfx::Rect{0, 0, 375, 30}));
    EXPECT_FALSE(marquee->cover()->superview());

    // Back on screen, a tap unfolds the panel from the strip's own place.
    marquee->startMarquee();
    marquee->tapAction();
    driver.advance(0.3);
    EXPECT_TRUE(marquee->isUnfolded());
    EXPECT_EQ(marquee->view()->frame(), (gfx::Rect{0, 408, 375, 210}));
    // Ending while unfolded also folds the panel; the second pass depends on this, because its
    // first tap has to unfold.
    marquee->endMarquee();
    driver.runUntilIdle();
  }
}

TEST_F(MarqueeControllerTest, LowMemoryLetsGoOfTheStripsViewsAndTheRebuildWorksAgain) {
  auto chart = std::make_shared<RecordingChart>();
  auto services = YRKMarqueeViewController::services();
  services.makeMiniChart = [chart](const gfx::Rect&) { return chart; };
  YRKMarqueeViewController::setServices(services);
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto host = std::make_shared<ui::View>(window->bounds());
  window->addSubview(host);

  // The title-bar strip stops turning once dropped.
  auto title = make(2, {0, 0, 255, 33});
  host->addSubview(title->view());
  title->startMarquee();
  // This reference outlives the controller's own, so the rotation can still be checked after the
  // controller has let go of the view.
  auto turning = title->marqueeView();
  ASSERT_TRUE(turning->isRotating());
  // The view is off the page before the warning arrives, as with a page that is not showing.
  title->view()->removeFromSuperview();
  title->receiveLowMemoryWarning();
  EXPECT_FALSE(turning->isRotating());
  EXPECT_EQ(title->marqueeView(), nullptr);
  EXPECT_EQ(title->tapButton(), nullptr);

  // An unfolded strip takes its cover off the page and leaves its chart free for the new view.
  auto strip = make(0, {0, 588, 375, 30});
  host->addSubview(strip->view());
  strip->startMarquee();
  strip->tapAction();
  driver.advance(0.3);
  ASSERT_TRUE(strip->isUnfolded());
  auto cover = strip->cover();
  ASSERT_TRUE(cover->superview());
  strip->view()->removeFromSuperview();
  strip->receiveLowMemoryWarning();
  EXPECT_FALSE(cover->superview());
  // The factory returns the same chart each time, so its view must leave the old panel before the
  // rebuilt one can take it in.
  EXPECT_FALSE(chart->view->superview());
  EXPECT_EQ(strip->cover(), nullptr);
  EXPECT_EQ(strip->selector(), nullptr);

  // The view goes with them; the rebuilt one unfolds again with the chart inside it.
  strip->setView(nullptr);
  host->addSubview(strip->view());
  strip->startMarquee();
  ASSERT_TRUE(strip->marqueeView());
  strip->tapAction();
  driver.advance(0.3);
  EXPECT_TRUE(strip->isUnfolded());
  EXPECT_EQ(chart->view->superview(), strip->view());
}

// The 5-second refresh through the market channel to the simulated exchange.
class MarqueeExchangeTest : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    // The moment is fixed before the exchange is installed, and the lambda reads it at each
    // request. The test can then ask for the quote of that same moment and compare exactly.
    at = quillon::peers::SimExchange::beijingTime(2024, 3, 5, 10, 30);
    wired = quillon::peers::installWholeExchange(market, exchange, [this] { return at; });
    test::MarketDataCenterTest::SetUp();
  }
  int64_t at = 0;
  std::shared_ptr<const quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  // Declared after the exchange, so it is destroyed first.
  quillon::peers::SimExchangeMarket wired;
};

TEST_F(MarqueeExchangeTest, RefreshFillsTheIndicesFromTheExchange) {
  ui::test::Driver driver;
  auto marquee = CMViewController::create<YRKMarqueeViewController>();
  marquee->setViewType(2);
  marquee->setMarqueeViewSingleLineRegion({0, 0, 255, 33});
  marquee->view();
  marquee->startMarquee();
  // Replies arrive in their own time, so the wait keeps running the main loop until the first
  // entry has a price. The starting value is 0, which makes any other number proof of a reply.
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle(0.1);
    auto first = marquee->items()[0].objectAs<YRKStockListItem>();
    return first->newprice() != 0;
  }));
  for (const auto& entry : marquee->items()) {
    auto item = entry.objectAs<YRKStockListItem>();
    // Asks the exchange directly, bypassing the market channel, so both the transport and the
    // merge are checked against the source.
    const auto q = exchange->quote(item->code(), at);
    ASSERT_TRUE(q) << item->code();
    EXPECT_EQ(item->newprice(), q->last) << item->code();
    EXPECT_EQ(item->lastclose(), q->prevClose) << item->code();
  }
  marquee->endMarquee();
}

}  // namespace IndexMarquee_test
}  // namespace yrk
