// The handicap page through the real market channel against the simulated exchange: the group of
// static data (once), quote, last 20 ticks and rise/fall counts on loading and on every firing of
// the minute refresh interval of the virtual clock; the ten rows and the trades as the exchange
// has them; the frames at 375 points wide; an index's market values from its counts; the timer suspended under a covering page
// and ended however the page is left. Row rules on packets made here (colours, missing static
// data, reused cells, the title), and goldens of the page in both themes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "testing/CMPopTypeMenuTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "MRDPackageData2941.h"
#include "NSObject+CMDeallocating.h"
#include "NumberFormat.h"
#include "ReplyTestSupport.h"
#include "SimExchangeTicks.h"
#include "StockSubPagePeer.h"
#include "YRKMarketCommonUtil.h"
#include "YRKPanKouViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKPanKouViewController_test {

using quillon::peers::SimExchangeTicks;
using PK = YRKPanKouViewController;
namespace NF = NumberFormat;

// Each test holds its page only through `page`, and `code` has to be set before `bodies` is called
// because the requests are filtered by it.
class PanKouPagePeer : public test::StockSubPagePeer {
 protected:
  // The base's TearDown calls this before it drops the navigation controller and the window, so
  // the test's own reference is never the last thing holding the page.
  void releasePage() override { page.reset(); }

  // Opens a page on the exchange's first security of `kind`. Everything is set before the push,
  // because `push` runs the main loop until idle and the page loads within it.
  void openPage(int kind) {
    code = test::firstSecurity(*exchange, kind);
    ASSERT_FALSE(code.empty());
    page = CMViewController::create<PK>();
    page->setCode(code);
    page->setCodeName(exchange->security(code)->name);
    page->setStockType(kind);
    // The market comes from the first two characters of the code, such as "SH" in "SH600519".
    page->setMarketType(YRKStockModel::marketTypeForPrefix(code.substr(0, 2)));
    push(page);
  }
  // True only with exactly 20 trades, a full reply. The index test waits on `data()` instead and
  // does not use this.
  bool filled() const { return page->staticData() && page->dynamicData() && page->minArray().size() == 20; }
  std::vector<fnd::Bytes> bodies(int16_t type) const { return requestBodies(type, code); }
  // The text the page should show for a raw price: scaled by a tenth per decimal in single
  // precision, then cut to 7 characters. 168000 with 2 decimals gives "1680.00".
  std::string price(int64_t raw, int decimal) const {
    return NF::format_stringNoZeroWithFloatValueLengthPrecision(float(raw) * std::pow(0.1f, float(decimal)), 7, decimal);
  }

  std::string code;
  std::shared_ptr<PK> page;
};

TEST_F(PanKouPagePeer, TheFiguresAndTradesOfTheExchangeOnTheMinuteInterval) {
  openPage(quillon::peers::kSimStock);
  ASSERT_TRUE(test::waitUntil([&] { return filled(); }));
  EXPECT_EQ(market.receivedCount(2939), 1u);
  EXPECT_EQ(bodies(2940).size(), 1u) << "one group at loading, none more at the first appearance";
  EXPECT_EQ(bodies(2206).size(), 1u);
  const auto ticks = bodies(2941);
  ASSERT_EQ(ticks.size(), 1u);
  // `bodies` has already removed the code, so reading starts at 0. Each read moves `pos` on, so
  // the int must be read before the short.
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readInt(ticks[0], pos), -1);
  EXPECT_EQ(DLCommonFunc::readShort(ticks[0], pos), -20);

  const auto sec = *exchange->security(code);
  const auto quote = *exchange->quote(code, at.load());
  // `filled()` only says that the records have arrived. The row texts are waited for separately,
  // and the checks below rely on them.
  ASSERT_TRUE(test::waitUntil([&] { return page->itemData(0).leftString == price(quote.last, sec.decimal); }));
  EXPECT_EQ(page->itemData(0).leftColor, PK::priceColorID(quote.last, quote.prevClose));
  EXPECT_EQ(page->itemData(2).rightString, price(quote.prevClose, sec.decimal));
  EXPECT_EQ(page->itemData(8).leftString, price(quote.high, sec.decimal));
  EXPECT_EQ(page->itemData(9).leftString, price(quote.limitUp, sec.decimal));
  // 内盘 plus 外盘 is 总手's volume.
  const auto& m = *page->detailModel();
  EXPECT_EQ(m.sell() + m.buy(), m.volume());
  EXPECT_EQ(page->itemData(6).leftString, NF::format_stringNoUnitWithVolume(m.sell()));
  // A stock's market values: capital x price x 0.01.
  EXPECT_EQ(m.total(), int64_t(double(page->staticData()->totalCapital()) * m.price() * 0.01));

  // The trades: the exchange's last 20, newest first.
  const auto deals = SimExchangeTicks::ticks(*exchange, code, at.load());
  // Keeps the index below from wrapping under zero, as it is unsigned.
  ASSERT_GE(deals.size(), 20u);
  for (size_t i = 0; i < 20; ++i) {
    // The exchange lists its trades oldest first and the page newest first. With 50 deals, entry 0
    // is deals[49] and entry 19 is deals[30].
    EXPECT_EQ(page->minArray()[i].time(), deals[deals.size() - 1 - i].time) << i;
    EXPECT_EQ(page->minArray()[i].dealVol(), int32_t(deals[deals.size() - 1 - i].volume)) << i;
  }
  auto table = page->tableView();
  EXPECT_EQ(table->numberOfRowsInSection(0), 10);
  // The 20 trades and the column header, which is row 0. Trade i is therefore at row i + 1.
  EXPECT_EQ(table->numberOfRowsInSection(1), 21);
  auto first = std::dynamic_pointer_cast<PanKouCell>(table->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->leftName()->text(), "最新");
  EXPECT_EQ(first->rightName()->text(), "均价");
  EXPECT_EQ(first->leftValue()->text(), price(quote.last, sec.decimal));
  table->scrollToRowAtIndexPath({1, 1}, ui::TableViewScrollPosition::Top, false);
  auto deal = std::dynamic_pointer_cast<MinDealCell>(table->cellForRowAtIndexPath({1, 1}));
  ASSERT_TRUE(deal);
  // `deals.back()` is the newest trade, so it belongs in the first row under the column header.
  EXPECT_EQ(deal->mLabelText1()->text(), YRKMarketCommonUtil::FormatTime(deals.back().time, false));
  // The raw price is scaled by the security's own decimals but printed with 2.
  EXPECT_EQ(deal->mLabelText2()->text(),
            NF::format_stringNoZeroWithFloatValueLengthPrecision(float(deals.back().price) * std::pow(0.1f, float(sec.decimal)), 7, 2));

  // The next group one interval later, without the static data.
  const double interval = page->dataTimer()->timeInterval();
  EXPECT_EQ(interval, 15) << "the minute refresh interval, unset";
  // Checks both sides of the firing: 14.9 seconds must bring no request, and the 0.2 after them
  // pass the 15 second mark.
  clock->clock().advance(interval - 0.1);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(bodies(2940).size(), 1u);
  clock->clock().advance(0.2);
  // The ticks request marks the new group as sent. Only then does the unchanged count of 2939 show
  // that the static data was left out.
  ASSERT_TRUE(test::waitUntil([&] { return bodies(2941).size() == 2; }));
  EXPECT_EQ(market.receivedCount(2939), 1u);
}

// At 375 points wide: the table from the page's top-left corner less the bars' 64, the section
// header's title, the two figure pairs of a handicap row, the thirds of the trade header and rows.
TEST_F(PanKouPagePeer, FramesAt375PointsWide) {
  openPage(quillon::peers::kSimStock);
  ASSERT_TRUE(test::waitUntil([&] { return filled(); }));
  auto table = page->tableView();
  table->layoutSubviews();
  using R = gfx::Rect;
  // The window is 667 points high, and 667 less the bars' 64 is 603.
  EXPECT_EQ(table->frame(), (R{0, 0, 375, 603}));
  EXPECT_EQ(table->convertRectToView(table->bounds(), nullptr), (R{0, 64, 375, 603})) << "fills the page under the bar";
  auto header = table->headerViewForSection(0);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->frame().size, (gfx::Size{375, 25}));
  ASSERT_FALSE(header->subviews().empty());
  // The title is moved 10 points in but keeps the full width of 375, so its right edge is at 385.
  EXPECT_EQ(header->subviews()[0]->frame(), (R{10, 0, 375, 25}));

  auto row = std::dynamic_pointer_cast<PanKouCell>(table->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->frame().size, (gfx::Size{375, 30}));
  EXPECT_EQ(row->leftName()->frame(), (R{10, 0, 65, 30}));
  // The margins of 10, the gap of 20 between the pairs and the two names of 65 leave 205 points,
  // and each value gets half, 102.5. The left pair ends at 177.5, the right one starts at 197.5
  // and ends at 365.
  EXPECT_EQ(row->leftValue()->frame(), (R{75, 0, 102.5, 30}));
  EXPECT_EQ(row->rightName()->frame(), (R{197.5, 0, 65, 30}));
  EXPECT_EQ(row->rightValue()->frame(), (R{262.5, 0, 102.5, 30}));

  auto columns = std::dynamic_pointer_cast<PanKouHeaderCell>(table->cellForRowAtIndexPath({1, 0}));
  ASSERT_TRUE(columns);
  // Columns start every 125 points. The first two are a point wider, so each reaches one point
  // into its neighbour.
  EXPECT_EQ(columns->label(0)->frame(), (R{0, 0, 126, 25}));
  EXPECT_EQ(columns->label(1)->frame(), (R{125, 0, 126, 25}));
  EXPECT_EQ(columns->label(2)->frame(), (R{250, 0, 125, 25}));

  table->scrollToRowAtIndexPath({1, 1}, ui::TableViewScrollPosition::Top, false);
  auto deal = std::dynamic_pointer_cast<MinDealCell>(table->cellForRowAtIndexPath({1, 1}));
  ASSERT_TRUE(deal);
  const double t = MinDealCell::lineHeight();
  // The row follows the font's line height plus 2 points. It is compared with a tolerance because
  // the sum is in floating point.
  EXPECT_NEAR(deal->frame().height(), t + 2, 1e-9);
  // The first two columns are the header's thirds moved right by 35. The third still starts at 250
  // and ends at 345.
  EXPECT_EQ(deal->mLabelText1()->frame(), (R{35, 0, 125, t}));
  EXPECT_EQ(deal->mLabelText2()->frame(), (R{160, 0, 125, t}));
  EXPECT_EQ(deal->mLabelText3()->frame(), (R{250, 0, 95, t}));
}

TEST_F(PanKouPagePeer, AnIndexShowsItsMarketValuesFromItsCounts) {
  openPage(quillon::peers::kSimIndex);
  ASSERT_TRUE(test::waitUntil([&] { return page->data() && page->staticData() && page->dynamicData(); }));
  // The counts come in a reply of their own, so having the three records does not yet mean that
  // the model has taken its totals from them.
  ASSERT_TRUE(test::waitUntil([&] { return page->detailModel()->total() == page->data()->totalCirculation(); }));
  const auto counts = exchange->riseFall(code, at.load());
  // For an index the values are taken over as they stand, with no capital x price x 0.01 as for a
  // stock.
  EXPECT_EQ(page->detailModel()->total(), counts.totalCirculation);
  EXPECT_EQ(page->detailModel()->circulation(), counts.circulation);
  EXPECT_EQ(page->itemData(7).leftString, NF::format_stringWithIndexVolume(counts.totalCirculation));
  EXPECT_EQ(page->itemData(7).rightString, NF::format_stringWithIndexVolume(counts.circulation));
}

TEST_F(PanKouPagePeer, ACoveringPageSuspendsTheTimerAndLeavingEndsIt) {
  openPage(quillon::peers::kSimStock);
  ASSERT_TRUE(test::waitUntil([&] { return filled(); }));
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  fnd::RunLoop::main().runUntilIdle();
  // Counted after the loop is idle, so that requests already under way when the cover came are not
  // taken for new ones.
  const size_t asked = bodies(2940).size();
  // Four intervals of 15 seconds: a timer still running would have fired several times.
  clock->clock().advance(60);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(bodies(2940).size(), asked) << "suspended under the cover";
  nav->popViewController(false);
  ASSERT_TRUE(test::waitUntil([&] { return bodies(2940).size() == asked + 1; })) << "refreshed on return";

  const char* ways[] = {"back button with the menu open", "pop to the root from elsewhere", "the stack replaced"};
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(ways[way]);
    // The first way leaves the page opened above; the other two need a new one, since the previous
    // round has left and released it.
    if (way > 0) {
      openPage(quillon::peers::kSimStock);
      ASSERT_TRUE(test::waitUntil([&] { return filled(); }));
    }
    // Taken while the page is alive, to see at the end of the round whether anything still owns
    // it.
    std::weak_ptr<PK> weak = page;
    const auto menu = page->popMenu();
    if (way == 0) {
      page->handleMenuBtnPressed(nullptr);
      ASSERT_TRUE(menu->isShown());
      ASSERT_TRUE(tapBarButton(*page, true));
      EXPECT_FALSE(menu->isShown()) << "back closes the menu";
    }
    if (way == 1) nav->popToRootViewController(false);
    if (way == 2) nav->setViewControllers({std::make_shared<ui::ViewController>()}, false);
    clock->clock().advance(1);  // the pop's animation
    // A block still queued could hold the page, which would make the check for its release fail.
    ASSERT_TRUE(test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }));
    EXPECT_EQ(nav->topViewController().get() == page.get(), false);
    // The test still holds the page here, so it is the leaving that ended the timer and not the
    // page's destructor.
    EXPECT_EQ(page->dataTimer(), nullptr);
    page.reset();
    const size_t before = bodies(2940).size();
    // The steps are 15.1, 15.1 and 14.8 seconds. Three intervals pass, with the main loop run
    // after each step so that a timer left over would get to send its request.
    pass(45, 15.1);
    EXPECT_EQ(bodies(2940).size(), before) << "no refresh after leaving";
    EXPECT_TRUE(weak.expired()) << "the timer keeps no page alive";
  }
}

TEST_F(PanKouPagePeer, PopMenuDataAndRefresh) {
  openPage(quillon::peers::kSimStock);
  ASSERT_TRUE(test::waitUntil([&] { return filled(); }));
  page->handleMenuBtnPressed(nullptr);
  const auto menu = page->popMenu();
  EXPECT_TRUE(menu->isShown());
  EXPECT_EQ(menu->stockType(), quillon::peers::kSimStock);
  EXPECT_EQ(menu->marketType(), page->marketType());
  // The menu asks the page for its records through these getters, which must hand out the ones the
  // page is showing.
  EXPECT_EQ(page->getStaticData(), page->staticData());
  EXPECT_EQ(page->getDynamicData(), page->dynamicData());
  const size_t asked = bodies(2940).size();
  menu->chooseEntry(0, "刷新");
  ASSERT_TRUE(test::waitUntil([&] { return bodies(2940).size() == asked + 1; }));
  // Has to exist before the entry is chosen, since the request for the next page is read from it.
  popmenu_test::ScopedPopMenuPages pages;
  menu->chooseEntry(1, "Level2");
  ASSERT_EQ(pages.requests().size(), 1u);
  EXPECT_EQ(pages.requests()[0].page, "YRKLevel2ViewController");
  EXPECT_EQ(pages.requests()[0].staticData, page->staticData()) << "the Level-2 page gets the page's records";
  EXPECT_EQ(pages.requests()[0].dynamicData, page->dynamicData());

  fnd::ClassRegistry registry;
  registerPanKouPage(registry);
  // Once registered, the page can be made from its class name alone.
  EXPECT_NE(registry.createAs<PK>("YRKPanKouViewController"), nullptr);
}

// --- Rules on packets made here (no network: the page's requests find no connection)

std::shared_ptr<MRDPackageData2939> stockStatic(int decimal = 2) {
  auto s = std::make_shared<MRDPackageData2939>();
  s->setCode("SH600519");
  s->setName("贵州茅台");
  s->setType(1);
  s->setDecimal(int8_t(decimal));
  // Both raw values are the same price of 1680: 168000 / 100 and 1680000 / 1000. Any precision
  // other than 2 gets the three-decimal figures, so pass only 2 or 3.
  s->setCloseprice(decimal == 2 ? 168000 : 1680000);
  // The limits lie 10% either side of the close: 168000 x 1.1 = 184800 and 168000 x 0.9 = 151200.
  s->setUpStopPrice(decimal == 2 ? 184800 : 1848000);
  s->setDownStopPrice(decimal == 2 ? 151200 : 1512000);
  s->setCirculatedCapital(12562000);
  s->setTotalCapital(12562000);
  return s;
}

// Only the latest price varies. The other prices are fixed raw values for 2 decimals, so with
// `stockStatic(3)` only the latest price is on the right scale.
std::shared_ptr<MRDPackageData2940> stockQuote(int32_t newprice) {
  auto d = std::make_shared<MRDPackageData2940>();
  d->setNewprice(newprice);
  d->setOpenprice(168000);
  d->setHighprice(171250);
  // A zero low stands for a price not there yet, which the rows show as "--".
  d->setLowprice(0);
  d->setAveprice(169820);
  d->setVolume(28534);
  d->setSellVolume(13120);
  d->setCurrentVol(12);
  d->setAmount(484512);
  d->setVoluemratio(87);
  return d;
}

std::shared_ptr<MRDPackageData2941> ticksOf(int count, int32_t base) {
  std::vector<YRKStkStrikeDetailItem> ticks;
  for (int i = 0; i < count; ++i) {
    YRKStkStrikeDetailItem t;
    // Times are HHMMSS, six trades a minute, 9 seconds apart: i = 5 gives 145545 and i = 6 gives
    // 145600. Up to 30 trades stay within the hour; the last would be 145945.
    t.setTime(145500 + 100 * (i / 6) + 9 * (i % 6));
    // Prices run from 100 below `base` to 100 above it in steps of 25, so all three colours can
    // occur: i = 0 gives base - 100, i = 1 gives base + 75 and i = 7 gives `base` itself.
    t.setDealPrice(base + 25 * ((i * 7) % 9) - 100);
    t.setIsOuterPan(i % 3 != 0);
    // Volumes from 1 to 40: i = 1 gives 14 and i = 4 gives 13.
    t.setDealVol(1 + (i * 13) % 40);
    ticks.push_back(t);
  }
  auto reply = std::make_shared<MRDPackageData2941>();
  reply->setTicks(ticks);
  return reply;
}

// A page on a navigation controller fed replies as its request object hands them over (its own
// requests find no connection here).
struct FedPage {
  std::shared_ptr<PK> page;
  ui::ViewControllerPtr nav;
};

// Builds a loaded page, silences its own traffic and then hands it the given replies. `stat` may
// be null, for a page whose static data has not come.
FedPage fedPage(const std::string& code, const std::shared_ptr<MRDPackageData2939>& stat,
                const std::shared_ptr<MRDPackageData2940>& dyn, int ticks) {
  auto page = CMViewController::create<PK>();
  page->setCode(code);
  page->setCodeName("贵州茅台");
  page->setStockType(1);
  auto nav = std::make_shared<ui::NavigationController>(page);
  nav->view();
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
  // Asking for the view loads the page. This must come before the next line, which dereferences
  // the timer.
  page->view();
  // With the timer suspended, a test may move the virtual clock without a refresh disturbing the
  // fed records.
  NSTimer_Util::util_suspend(*page->dataTimer());
  // Drops the requests made while loading, so that their outcome cannot mix with the replies
  // below.
  page->socketDataRequest()->clearAllRequest();
  page->receiveStaticData(stat);
  page->receiveDynamicData(dyn);
  // Trades lie around the close so that their colours vary; without static data the same 168000 is
  // used.
  page->receiveTicks(*ticksOf(ticks, stat ? stat->closeprice() : 168000));
  return {page, nav};
}

TEST(PanKouRows, PriceColoursAndFormats) {
  // Declared before the pages, so it is destroyed after them and their timers never outlive their
  // clock.
  fnd::ScopedVirtualClock clock;
  // Latest equal to the close: flat; a zero low: flat and "--".
  auto fed = fedPage("SH600519", stockStatic(), stockQuote(168000), 5);
  const auto& page = fed.page;
  EXPECT_EQ(page->itemData(0).leftString, "1680.00");
  // 412 is the flat colour, 402 a price above the close and 408 one below it, as the
  // `priceColorID` checks further down show.
  EXPECT_EQ(page->itemData(0).leftColor, 412u);
  EXPECT_EQ(page->itemData(1).leftString, "0.00");
  EXPECT_EQ(page->itemData(1).rightString, "0.00%");
  EXPECT_EQ(page->itemData(8).rightString, "--");
  EXPECT_EQ(page->itemData(8).rightColor, 412u) << "a zero price";
  EXPECT_EQ(page->itemData(8).leftColor, 402u);
  EXPECT_EQ(page->itemData(9).leftColor, 402u);
  EXPECT_EQ(page->itemData(9).rightColor, 408u);
  EXPECT_EQ(page->itemData(2).rightColor, 412u);
  // The raw ratio counts hundredths: 87 is 0.87.
  EXPECT_EQ(page->itemData(5).rightString, "0.87");
  EXPECT_EQ(page->itemData(6).leftString, "13120");
  // The right side is what is left of the volume: 28534 - 13120 = 15414.
  EXPECT_EQ(page->itemData(6).rightString, "15414");
  // Rows end at 9; an index past them gives empty data.
  EXPECT_EQ(page->itemData(10), PanKouCellItemData{});
  EXPECT_EQ(PK::priceColorID(0, 0), 412u);
  EXPECT_EQ(PK::priceColorID(5, 4), 402u);
  EXPECT_EQ(PK::priceColorID(3, 4), 408u);

  // The trade price has 2 decimals whatever the precision.
  auto three = fedPage("SH600519", stockStatic(3), stockQuote(1690000), 3);
  auto table = three.page->tableView();
  EXPECT_EQ(table->numberOfRowsInSection(1), 4) << "three trades and the header";
  auto deal = std::dynamic_pointer_cast<MinDealCell>(table->cellForRowAtIndexPath({1, 1}));
  ASSERT_TRUE(deal);
  // Read back from the page, so the expected text does not depend on the order in which the page
  // keeps the trades.
  const auto& tick = three.page->minArray()[0];
  char expected[32];
  std::snprintf(expected, sizeof expected, "%.2f", double(float(tick.dealPrice()) * std::pow(0.1f, 3.f)));
  EXPECT_EQ(deal->mLabelText2()->text(), expected);
  EXPECT_EQ(three.page->itemData(0).leftString, "1690.00") << "three decimals, cut to 7 characters";

  // No trades: only the header row.
  auto none = fedPage("SH600519", stockStatic(), stockQuote(168000), 0);
  EXPECT_EQ(none.page->tableView()->numberOfRowsInSection(1), 1);
}

TEST(PanKouRows, WithoutStaticDataNoPriceIsGuessed) {
  fnd::ScopedVirtualClock clock;
  auto fed = fedPage("SH600519", nullptr, stockQuote(169000), 4);
  const auto& page = fed.page;
  // The rows whose left value is a price. The decimals come with the static data, so without it a
  // raw price cannot be scaled.
  for (int64_t row : {0, 2, 8, 9}) EXPECT_EQ(page->itemData(row).leftString, "--") << row;
  EXPECT_EQ(page->itemData(1).leftString, "--");
  EXPECT_EQ(page->itemData(3).leftString, "2.85万") << "volumes do not need it";
  auto deal = std::dynamic_pointer_cast<MinDealCell>(page->tableView()->cellForRowAtIndexPath({1, 1}));
  ASSERT_TRUE(deal);
  EXPECT_EQ(deal->mLabelText2()->text(), "--");
  // The static data arriving later fills the prices in.
  page->receiveStaticData(stockStatic());
  // Builds the rows again from the records now held; the suspended timer would not do it.
  page->_getFillData();
  EXPECT_EQ(page->itemData(0).leftString, "1690.00");
}

TEST(PanKouRows, AReusedCellShowsItsNewRowsLabels) {
  fnd::ScopedVirtualClock clock;
  // A short table: only a few handicap rows fit, so scrolling reuses their cells.
  auto fed = fedPage("SH600519", stockStatic(), stockQuote(169000), 20);
  auto table = fed.page->tableView();
  // Under the 25 point section header 45 points remain, one and a half rows of 30.
  table->setFrame({0, 0, 375, 70});
  // Lays out the top rows first, so that there are cells to reuse once row 8 scrolls in.
  table->layoutSubviews();
  table->scrollToRowAtIndexPath({0, 8}, ui::TableViewScrollPosition::Top, false);
  table->layoutSubviews();
  auto cell = std::dynamic_pointer_cast<PanKouCell>(table->cellForRowAtIndexPath({0, 8}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->leftName()->text(), "最高");
  EXPECT_EQ(cell->rightName()->text(), "最低");
}

TEST(PanKouTitle, NameOverTheCodeWithoutItsMarket) {
  fnd::ScopedVirtualClock clock;
  // The two market letters are removed only when something follows them. "HK" has nothing after
  // its prefix and "X" is shorter than one, so both are shown whole.
  const std::pair<const char*, const char*> codes[] = {{"SH600519", "600519"}, {"HK", "HK"}, {"X", "X"}};
  for (const auto& [code, shown] : codes) {
    auto fed = fedPage(code, stockStatic(), stockQuote(169000), 0);
    auto title = fed.page->titleView();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->titleS()->text(), "贵州茅台");
    EXPECT_EQ(title->titleD()->text(), shown) << code;
  }
}

// --- Gallery: the page filled from packets.

ui::ViewControllerPtr filledPanKouPage() {
  auto stat = stockStatic();
  auto dyn = stockQuote(169250);
  // Replaces the zero low, so the picture shows 1669.00 there and not "--".
  dyn->setLowprice(166900);
  // Only the controller is returned; it keeps the page alive as its root.
  return fedPage("SH600519", stat, dyn, 20).nav;
}

QUILLON_GALLERY_PAGE(PanKouPage, Stock, filledPanKouPage);

}  // namespace YRKPanKouViewController_test
}  // namespace yrk
