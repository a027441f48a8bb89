// The two Hong Kong quote panels under the order forms: the broker account's panel filled from a
// security's static and dynamic records and the connect's panel from one connect record (texts,
// colours by the rise-and-fall style, missing book levels, no trade yet, the quota in 万 and 亿),
// the refresh button reaching the page, the style chosen in the settings reaching the order
// page's panel, and the frames of both at 375 points wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "HKTradeSettingController.h"
#include "UIKit/Button.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Window.h"
#include "WTHKPriceView.h"
#include "WTHKTradeEntrustController.h"
#include "WTHKTradePriceView.h"
#include "testing/HongKongTestSupport.h"

namespace yrk::wt_hk_price_panels_test {

// Written out here because the panel keeps its own constants inside its source file; changing a
// colour there makes these tests fail until both agree.
const gfx::Color kRed(1, 35.0 / 255, 35.0 / 255);
const gfx::Color kGreen = gfx::Color::fromRGB(58, 163, 78);
const gfx::Color kEqual = gfx::Color::lightGray();

// Gives a test a key window on a screen of 375 by 667 points at scale 1, under a virtual clock.
// The screen metrics, the window registry and the event dispatch are shared by the whole process,
// so TearDown puts them back for the tests that follow.
class PricePanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    // Size and scale are read before setMetrics replaces them, otherwise TearDown would restore
    // the test's own values.
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // The window goes first and the driver then runs until idle, so that work still queued is done
    // before the dispatch and the registry are reset.
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(savedSize, savedScale);
  }

  // Declared before the driver, so it is constructed first and destroyed last: the driver has the
  // virtual clock for its whole life.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  gfx::Size savedSize;
  double savedScale = 1;
};

// A page standing behind the broker panel: its style (none: the page offers none) and what the
// panel asked of it, in order.
class Page : public RefreshQuotationButtonDelegate {
 public:
  // Passing std::nullopt makes a page without a style, which differs from style 0.
  explicit Page(std::optional<int64_t> style) : style_(style) {}
  void refreshQuotation() override { asked.push_back("quote"); }
  void showRefreshProgress() override { asked.push_back("progress"); }
  std::optional<int64_t> riseAndFallStyle() const override { return style_; }
  // Both requests go into one list, so a comparison checks their order and their number together.
  std::vector<std::string> asked;

 private:
  std::optional<int64_t> style_;
};

// Both records exist from the start, so quote() can fill them at once. Copying a Quote copies the
// pointers, and the copies share the same records.
struct Quote {
  std::shared_ptr<MRDPackageData2939> statics = std::make_shared<MRDPackageData2939>();
  std::shared_ptr<MRDPackageData2940> dynamics = std::make_shared<MRDPackageData2940>();
};

// Prices in thousandths; `asks` sell levels from the farthest to the best, the best at `ask`.
Quote quote(int32_t close, int32_t last, int32_t ask, int32_t bid, int asks = 5, int bids = 5) {
  Quote q;
  // Three decimals match prices in thousandths: 132800 is 132.800.
  q.statics->setDecimal(3);
  q.statics->setCloseprice(close);
  q.statics->setEachNumber(500);
  q.dynamics->setNewprice(last);
  YRKBuySellInfoList sells, buys;
  // Counts down so that the best level comes last. With ask 10010 and five levels the first item
  // is 10050 with volume 500 and the last 10010 with volume 100, which is why the tests expect an
  // ask volume of 100.
  for (int i = asks; i >= 1; --i) sells.push_back(YRKBuySellInfoItem::itemWith(ask + (i - 1) * 10, 100 * i));
  // Buy levels run the other way, best first: bid 9990 gives 9990 with volume 200, then 9980 with
  // 400. A count of 0 leaves the list empty.
  for (int i = 1; i <= bids; ++i) buys.push_back(YRKBuySellInfoItem::itemWith(bid - (i - 1) * 10, 200 * i));
  q.dynamics->setSellData(sells);
  q.dynamics->setBuyData(buys);
  return q;
}

// The cases fill this by position, so the order of the fields must stay the same as in shown() and
// in the expected lists.
struct Shown {
  std::string latest, change, rate, ask, askVolume, bid, bidVolume;
};

Shown shown(const WTHKTradePriceView& v) {
  return {v.latestPriceField()->text(), v.changeField()->text(), v.changeRateField()->text(),
          v.askPriceField()->text(),    v.askVolumeField()->text(), v.bidPriceField()->text(),
          v.bidVolumeField()->text()};
}

// Uses EXPECT throughout, so one wrong text does not hide the others; `what` tells which case
// failed.
void expectShown(const Shown& got, const Shown& want, const std::string& what) {
  EXPECT_EQ(got.latest, want.latest) << what;
  EXPECT_EQ(got.change, want.change) << what;
  EXPECT_EQ(got.rate, want.rate) << what;
  EXPECT_EQ(got.ask, want.ask) << what;
  EXPECT_EQ(got.askVolume, want.askVolume) << what;
  EXPECT_EQ(got.bid, want.bid) << what;
  EXPECT_EQ(got.bidVolume, want.bidVolume) << what;
}

// Runs a table of quotes through a new page and a new panel per case, so no text or colour is
// carried over from the case before. The expected colour of the latest price also holds for the
// change and the rate, while ask and bid have their own, because the page's style does not reach
// the book.
TEST_F(PricePanelsTest, TheBrokerPanelShowsTheQuoteColouredByThePagesStyle) {
  struct Case {
    const char* what;
    std::optional<int64_t> style;
    Quote q;
    Shown want;
    gfx::Color latest, ask, bid;
  };
  // In the first case 135000 less 132800 is 2200 thousandths, shown as +2.20, and 2.2 / 132.8 is
  // 1.66%. Without a close the change is the whole price, +10.00, and the rate falls back to
  // 0.00%. With the book counted as empty, both prices show "--" and are green, since a missing
  // price compares as 0 against a close of 10.000.
  const Case cases[] = {
      {"a rise, red up", 0, quote(132800, 135000, 135100, 134900), {"135.000", "+2.20", "1.66%", "135.100", "100", "134.900", "200"},
       kRed, kRed, kRed},
      // The style turns the latest price and its change green; the book stays red above the close.
      {"a rise, green up", 1, quote(132800, 135000, 135100, 134900), {"135.000", "+2.20", "1.66%", "135.100", "100", "134.900", "200"},
       kGreen, kRed, kRed},
      {"a fall, red up", 0, quote(10000, 9500, 9510, 9490), {"9.500", "-0.50", "-5.00%", "9.510", "100", "9.490", "200"},
       kGreen, kGreen, kGreen},
      {"a fall, green up", 1, quote(10000, 9500, 9510, 9490), {"9.500", "-0.50", "-5.00%", "9.510", "100", "9.490", "200"},
       kRed, kGreen, kGreen},
      {"unchanged", 0, quote(10000, 10000, 10010, 9990), {"10.000", "0.00", "0.00%", "10.010", "100", "9.990", "200"},
       kEqual, kRed, kGreen},
      {"no close", 0, quote(0, 10000, 10010, 9990), {"10.000", "+10.00", "0.00%", "10.010", "100", "9.990", "200"},
       kRed, kRed, kRed},
      // Without five asks and a bid the book counts as empty.
      {"four asks", 0, quote(10000, 10500, 10510, 10490, 4), {"10.500", "+0.50", "5.00%", "--", "--", "--", "--"},
       kRed, kGreen, kGreen},
      {"no bids", 0, quote(10000, 10500, 10510, 10490, 5, 0), {"10.500", "+0.50", "5.00%", "--", "--", "--", "--"},
       kRed, kGreen, kGreen},
  };
  for (const Case& c : cases) {
    // This local pointer keeps the page alive during the checks, because the panel does not. The
    // page is set before the data so that its style is known when the latest price is coloured.
    auto page = std::make_shared<Page>(c.style);
    auto panel = WTHKTradePriceView::create({0, 0, 375, 110});
    panel->setDelegate(page);
    panel->setPriceData(c.q.statics, c.q.dynamics, 0);
    expectShown(shown(*panel), c.want, c.what);
    EXPECT_EQ(panel->latestPriceField()->textColor(), c.latest) << c.what;
    EXPECT_EQ(panel->changeField()->textColor(), c.latest) << c.what;
    EXPECT_EQ(panel->changeRateField()->textColor(), c.latest) << c.what;
    EXPECT_EQ(panel->askPriceField()->textColor(), c.ask) << c.what;
    EXPECT_EQ(panel->bidPriceField()->textColor(), c.bid) << c.what;
    // The lot comes from the static record, so it is filled in the cases with an empty book too.
    EXPECT_EQ(panel->numberOfPerOneField()->text(), "500") << c.what;
  }
}

// Follows one panel through several fills to see what a fill leaves untouched. No delegate is set
// at any point, so there is no style to colour the latest price by.
TEST_F(PricePanelsTest, TheBrokerPanelKeepsWhatItCannotFill) {
  auto panel = WTHKTradePriceView::create({0, 0, 375, 110});
  // Taken before the first fill, so the checks below compare with whatever colour the panel starts
  // with.
  const gfx::Color before = panel->latestPriceField()->textColor();
  // A page without a style leaves the latest price's colour alone.
  panel->setPriceData(quote(10000, 10500, 10510, 10490).statics, quote(10000, 10500, 10510, 10490).dynamics, 1);
  // The text is filled even though the colour is not.
  EXPECT_EQ(panel->latestPriceField()->text(), "10.500");
  EXPECT_EQ(panel->latestPriceField()->textColor(), before);
  EXPECT_EQ(panel->changeField()->textColor(), before);

  // No trade yet: after clearing, the latest price, change and rate stay "--", the book and the
  // lot are filled.
  panel->setPriceIncrement("0.010");
  panel->clearView();
  expectShown(shown(*panel), {"--", "--", "--", "", "", "", ""}, "cleared");
  EXPECT_EQ(panel->minPriceIncrementField()->text(), "");
  // A latest price of 0 stands for no trade, while the close, the lot and both sides of the book
  // are present.
  const Quote untraded = quote(10000, 0, 10010, 9990);
  panel->setPriceData(untraded.statics, untraded.dynamics, 0);
  expectShown(shown(*panel), {"--", "--", "--", "10.010", "100", "9.990", "200"}, "no trade");
  EXPECT_EQ(panel->numberOfPerOneField()->text(), "500");

  // No records change nothing.
  panel->setPriceData(nullptr, nullptr, 0);
  // The ask is still the one from the untraded quote, so null records neither fill nor clear.
  EXPECT_EQ(panel->askPriceField()->text(), "10.010");
}

// The button is tapped in three states: before a page is set, with a page, and after the page is
// gone. Only the second may leave requests.
TEST_F(PricePanelsTest, TheRefreshButtonAsksThePageForAQuoteThenForItsProgress) {
  auto page = std::make_shared<Page>(std::nullopt);
  auto panel = WTHKTradePriceView::create({0, 100, 375, 110});
  // The panel has to stand in the window for the driver to find its button and tap it.
  window->addSubview(panel);
  auto button = std::dynamic_pointer_cast<ui::Button>(driver.find(ui::test::Query::withIdentifier("HKTradePriceRefresh")));
  ASSERT_TRUE(button);
  ASSERT_TRUE(driver.tap(*button));  // no page yet: nothing to ask
  panel->setDelegate(page);
  ASSERT_TRUE(driver.tap(*button));
  // Equality with the whole list shows that one tap asks once for each, the quote first, and that
  // the earlier tap left nothing behind.
  EXPECT_EQ(page->asked, (std::vector<std::string>{"quote", "progress"}));
  // The panel does not keep its page.
  std::weak_ptr<Page> weak = page;
  // This was the test's only strong reference, so the weak pointer expires only if the panel holds
  // none.
  page.reset();
  EXPECT_TRUE(weak.expired());
  // With the page gone the button must still take the tap without reaching for it.
  EXPECT_TRUE(driver.tap(*button));
}

// Builds a connect record as texts under the tags that WTHKPriceView::setPriceData reads. Latest
// price, close and quota vary; the rest is fixed: bid 10.48 with 2000, ask 10.52 with 3000, the
// two ratios 0.9012 and 0.8988, and a lot of 400.
fnd::Value connectRecord(const char* latest, const char* close, const char* quota) {
  return fnd::Value::dictionary({{"1181", latest}, {"1178", close}, {"1156", "10.48"}, {"1151", "2000"},
                                 {"1167", "10.52"}, {"1162", "3000"}, {"6025", "0.9012"}, {"6024", "0.8988"},
                                 {"1224", "400"}, {"6023", quota}});
}

// Fills a new connect panel per case. There is no page and no style here: the colour follows the
// latest price against the close alone, and the arrow follows the sign of the change.
TEST_F(PricePanelsTest, TheConnectPanelShowsItsRecordWithArrowRateAndQuota) {
  struct Case {
    const char* what;
    fnd::Value record;
    int32_t direction;
    const char *latest, *change, *rate, *arrow, *ratio, *quota;
    gfx::Color colour;
  };
  // The change has three decimals here, where the broker panel has two: 10.50 less 10.00 is
  // +0.500, and 0.5 / 10 is 5.00%. Direction 0 picks the ratio 0.9012 and direction 1 picks
  // 0.8988. An empty close reads as 0, so the change is the full 10.000 and the rate 0.00%. An
  // empty arrow name stands for no arrow.
  const Case cases[] = {
      {"a rise, bought", connectRecord("10.50", "10.00", "123456789"), 0, "10.50", "+0.500", "5.00%", "hkStockRed",
       "0.9012", "￥1.2346亿", kRed},
      {"a fall, sold", connectRecord("9.50", "10.00", "56789"), 1, "9.50", "-0.500", "-5.00%", "hkStockGreen", "0.8988",
       "￥5.68万", kGreen},
      {"unchanged", connectRecord("10.00", "10.00", "9999.5"), 0, "10.00", "0.000", "0.00%", "", "0.9012", "￥9999.50",
       kEqual},
      {"no close", connectRecord("10.00", "", "0"), 0, "10.00", "+10.000", "0.00%", "hkStockRed", "0.9012", "￥0.00",
       kRed},
  };
  for (const Case& c : cases) {
    auto panel = std::make_shared<WTHKPriceView>(gfx::Rect{0, 0, 375, 145});
    panel->setPriceData(c.record, c.direction);
    EXPECT_EQ(panel->latestField()->text(), c.latest) << c.what;
    EXPECT_EQ(panel->changeField()->text(), c.change) << c.what;
    EXPECT_EQ(panel->changeRateField()->text(), c.rate) << c.what;
    EXPECT_EQ(panel->arrowName(), c.arrow) << c.what;
    // Name, visibility and image must agree: without a name the view is hidden and has no image,
    // and with one the artwork has to load.
    EXPECT_EQ(panel->arrowView()->isHidden(), std::string(c.arrow).empty()) << c.what;
    EXPECT_EQ(panel->arrowView()->image().isNull(), std::string(c.arrow).empty()) << c.what;
    EXPECT_EQ(panel->getRatio(), c.ratio) << c.what;
    EXPECT_EQ(panel->quotaField()->text(), c.quota) << c.what;
    EXPECT_EQ(panel->perHandField()->text(), "400") << c.what;
    for (const auto& l : {panel->latestField(), panel->changeField(), panel->changeRateField()})
      EXPECT_EQ(l->textColor(), c.colour) << c.what;
    // The book is the same in all cases, so these two values are written out.
    EXPECT_EQ(panel->askPriceField()->text(), "10.52") << c.what;
    EXPECT_EQ(panel->bidVolumeField()->text(), "2000") << c.what;
  }
}

// Fills, clears and fills the panel again, first with a record without a trade and then with an
// empty one, to tell apart what is skipped, what shows "--" and what stays.
TEST_F(PricePanelsTest, TheConnectPanelKeepsTheLatestPriceWithoutATradeAndIgnoresAnEmptyRecord) {
  auto panel = std::make_shared<WTHKPriceView>(gfx::Rect{0, 0, 375, 145});
  panel->setPriceData(connectRecord("10.50", "10.00", "56789"), 0);
  // Clearing has to cover the fields this panel adds to the shared ones: ratio, quota and arrow.
  panel->clearView();
  EXPECT_EQ(panel->getRatio(), "");
  EXPECT_EQ(panel->quotaField()->text(), "");
  EXPECT_TRUE(panel->arrowView()->isHidden());

  fnd::Value untraded = connectRecord("0", "10.00", "56789");
  // The ask price is present but 0 and its volume is absent; both ways of missing must end as
  // "--".
  untraded.set("1167", "0");
  untraded.remove("1162");
  panel->setPriceData(untraded, 0);
  EXPECT_EQ(panel->latestField()->text(), "--");
  EXPECT_EQ(panel->changeField()->text(), "--");
  EXPECT_TRUE(panel->arrowView()->isHidden());
  EXPECT_EQ(panel->askPriceField()->text(), "--");
  EXPECT_EQ(panel->askVolumeField()->text(), "--");
  EXPECT_EQ(panel->bidPriceField()->text(), "10.48");
  // The bid is coloured against the close, not the latest price, so it is red at 10.48 over 10.00
  // even without a trade.
  EXPECT_EQ(panel->bidPriceField()->textColor(), kRed);

  panel->setPriceData(fnd::Value::dictionary(), 1);
  // Direction 1 would have chosen 0.8988; the old 0.9012 shows that the empty record changed
  // nothing.
  EXPECT_EQ(panel->getRatio(), "0.9012");
}

// Needs no fixture, since both functions are called without a panel.
TEST(PricePanels, AmountsReadInTenThousandsAndHundredMillions) {
  struct Case {
    double amount;
    const char *connect, *broker;
  };
  // The amounts lie on and beside the limits of the ranges. 99999999 is still below 100000000, so
  // it stays in 万 and rounds up to 10000.00. The connect panel uses 2, 2 and 4 decimals for the
  // three ranges and the broker panel 3 throughout, so 56789 reads 5.68万 in one and 5.679万 in the
  // other.
  for (const Case& c : {Case{9999.5, "￥9999.50", "￥9999.500"}, Case{10000, "￥1.00万", "￥1.000万"},
                        Case{56789, "￥5.68万", "￥5.679万"}, Case{99999999, "￥10000.00万", "￥10000.000万"},
                        Case{100000000, "￥1.0000亿", "￥1.000亿"}, Case{123456789, "￥1.2346亿", "￥1.235亿"}}) {
    EXPECT_EQ(WTHKPriceView::formatNumber(c.amount), c.connect) << c.amount;
    EXPECT_EQ(WTHKTradePriceView::formatNumber(c.amount), c.broker) << c.amount;
  }
}

// The frames of the panel's labels (by text, or by the label given), its lines and its ground.
struct Frame {
  // Only names the row in a failure message; the label that is checked is the pointer paired with
  // this frame.
  std::string label;
  gfx::Rect frame;
  gfx::TextAlignment alignment;
};

// Looks at direct subviews only and returns the first label whose text matches exactly, or null.
// It serves the captions, for which the test uses no accessor.
std::shared_ptr<ui::Label> labelWithText(ui::View& panel, const std::string& text) {
  for (const auto& v : panel.subviews())
    if (auto l = std::dynamic_pointer_cast<ui::Label>(v); l && l->text() == text) return l;
  return nullptr;
}

// Collects direct subviews that are not labels, in the order they were added, so comparing the
// result also fixes the order of the lines.
std::vector<gfx::Rect> framesOfColour(ui::View& panel, gfx::Color colour) {
  std::vector<gfx::Rect> out;
  for (const auto& v : panel.subviews())
    if (!std::dynamic_pointer_cast<ui::Label>(v) && v->backgroundColor() == colour) out.push_back(v->frame());
  return out;
}

// Pins the geometry of both panels at one width, including alignment, lines, ground, refresh
// button and arrow. The expected numbers are worked out from 375 here and not read from the
// panels, so a moved row fails under its own name.
TEST_F(PricePanelsTest, BothPanelsLayOutTheirRowsAt375PointsWide) {
  using A = gfx::TextAlignment;
  auto broker = WTHKTradePriceView::create({0, 0, 375, 110});
  const double M = (375 - 10) / 2.0 - 5;  // 177.5
  const std::vector<std::pair<std::shared_ptr<ui::Label>, Frame>> brokerFrames = {
      {broker->latestPriceField(), {"latest", {25, 0, 90, 30}, A::Left}},
      {labelWithText(*broker, "卖价"), {"卖价", {M, 0, 35, 30}, A::Left}},
      {broker->askPriceField(), {"ask", {M + 35, 0, 60, 30}, A::Right}},
      {broker->askVolumeField(), {"ask volume", {M + 95, 0, 60, 30}, A::Right}},
      {broker->changeField(), {"change", {10, 35, 70, 30}, A::Left}},
      {broker->changeRateField(), {"rate", {80, 35, 70, 30}, A::Left}},
      {labelWithText(*broker, "买价"), {"买价", {M, 35, 35, 30}, A::Left}},
      {broker->bidPriceField(), {"bid", {M + 35, 35, 60, 30}, A::Right}},
      {broker->bidVolumeField(), {"bid volume", {M + 95, 35, 60, 30}, A::Right}},
      {broker->numberOfPerOneLabel(), {"每手股数", {10, 75, 60, 30}, A::Left}},
      {broker->numberOfPerOneField(), {"lot", {70, 75, 60, 30}, A::Right}},
      {broker->minPriceIncrementLabel(), {"最小价差", {M, 75, 60, 30}, A::Left}},
      {broker->minPriceIncrementField(), {"tick", {M + 60, 75, 60, 30}, A::Right}},
  };
  for (const auto& [label, want] : brokerFrames) {
    // Stops the test on a missing caption, as the next lines dereference the pointer.
    ASSERT_TRUE(label) << want.label;
    EXPECT_EQ(label->frame(), want.frame) << want.label;
    EXPECT_EQ(label->textAlignment(), want.alignment) << want.label;
    // No label may run past the right edge. The ask volume comes nearest, ending at 177.5 + 95 +
    // 60 = 332.5.
    EXPECT_LE(label->frame().maxX(), 375) << want.label;
  }
  EXPECT_EQ(broker->latestPriceField()->font().pointSize(), 20);
  EXPECT_EQ(broker->changeField()->font().pointSize(), 18);
  ui::test::Query refresh = ui::test::Query::withIdentifier("HKTradePriceRefresh");
  // The panel is in no window here, so the search must not be limited to visible views.
  refresh.visibleOnly = false;
  auto button = std::dynamic_pointer_cast<ui::Button>(ui::test::find(*broker, refresh));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->frame(), gfx::Rect(115, 0, 30, 30));
  // The middle line starts at 172.5 and is 197.5 long, so it ends at 370, 5 points short of the
  // edge like the line at the bottom.
  EXPECT_EQ(framesOfColour(*broker, gfx::Color::fromWhite(231.0 / 255)),
            (std::vector<gfx::Rect>{{172.5, 32.5, 197.5, 1}, {172.5, 0, 1, 70}, {5, 70, 365, 1}}));
  // The ground is 5 points shorter than the panel: 110 less 5.
  EXPECT_EQ(framesOfColour(*broker, gfx::Color::fromWhite(246.0 / 255)), (std::vector<gfx::Rect>{{0, 0, 375, 105}}));

  auto connect = std::make_shared<WTHKPriceView>(gfx::Rect{0, 0, 375, 145});
  const double half = 375 / 2.0;
  // The latest price starts at 355 / 4 - 50 = 38.75, just right of the arrow, which ends at 25 +
  // 12 = 37. The right column begins at 187.5 + 5 = 192.5, and its widest fields end at 187.5 + 65
  // + 100 = 352.5.
  const std::vector<std::pair<std::shared_ptr<ui::Label>, Frame>> connectFrames = {
      {connect->latestField(), {"latest", {(375 - 20) / 4.0 - 50, 0, 100, 30}, A::Center}},
      {labelWithText(*connect, "卖价"), {"卖价", {half + 5, 0, 35, 30}, A::Left}},
      {connect->askPriceField(), {"ask", {half + 40, 0, 60, 30}, A::Right}},
      {connect->askVolumeField(), {"ask volume", {half + 100, 0, 60, 30}, A::Right}},
      {connect->changeField(), {"change", {10, 35, 70, 30}, A::Center}},
      {connect->changeRateField(), {"rate", {(375 - 20) / 4.0 + 10, 35, 70, 30}, A::Center}},
      {labelWithText(*connect, "买价"), {"买价", {half + 5, 35, 35, 30}, A::Left}},
      {connect->bidPriceField(), {"bid", {half + 40, 35, 60, 30}, A::Right}},
      {connect->bidVolumeField(), {"bid volume", {half + 100, 35, 60, 30}, A::Right}},
      {labelWithText(*connect, "最小价差"), {"最小价差", {10, 75, 60, 30}, A::Left}},
      {connect->tickField(), {"tick", {70, 75, 60, 30}, A::Right}},
      {labelWithText(*connect, "HKD/￥"), {"HKD/￥", {half + 5, 75, 60, 30}, A::Left}},
      {connect->ratioField(), {"rate of exchange", {half + 65, 75, 100, 30}, A::Right}},
      {labelWithText(*connect, "每手股数"), {"每手股数", {10, 110, 60, 30}, A::Left}},
      {connect->perHandField(), {"lot", {70, 110, 60, 30}, A::Right}},
      {labelWithText(*connect, "额度余额"), {"额度余额", {half + 5, 110, 60, 30}, A::Left}},
      {connect->quotaField(), {"quota", {half + 65, 110, 100, 30}, A::Right}},
  };
  for (const auto& [label, want] : connectFrames) {
    ASSERT_TRUE(label) << want.label;
    EXPECT_EQ(label->frame(), want.frame) << want.label;
    EXPECT_EQ(label->textAlignment(), want.alignment) << want.label;
    EXPECT_LE(label->frame().maxX(), 375) << want.label;
  }
  EXPECT_EQ(connect->arrowView()->frame(), gfx::Rect(25, 3, 12, 26));
  // The middle line starts at 187.5 and is 182.5 long, so it too ends at 370.
  EXPECT_EQ(framesOfColour(*connect, gfx::Color::fromWhite(231.0 / 255)),
            (std::vector<gfx::Rect>{{half, 32.5, half - 5, 1}, {half, 0, 1, 70}, {5, 70, 365, 1}}));
  EXPECT_EQ(framesOfColour(*connect, gfx::Color::fromWhite(246.0 / 255)), (std::vector<gfx::Rect>{{0, 0, 375, 140}}));
}

using HongKongPricePanelTest = hong_kong_test::HongKongTest;

// Goes through the pages as a user would: choose the style in the settings, return to the menu,
// open the buy page, enter a code and compare the colours of the quote that arrives. It then taps
// refresh and counts the requests that reach the market server.
TEST_F(HongKongPricePanelTest, TheStyleChosenInTheSettingsColoursTheOrderPagesQuoteAndRefreshAsksAgain) {
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(driver.tap(*driver.findText("委托设置")));
  ASSERT_TRUE(until([&] { return topAs<HKTradeSettingController>() != nullptr; }, 5));
  pass(1);
  ASSERT_TRUE(driver.tap(*driver.findText("涨跌颜色风格")));
  pass(1);
  ASSERT_TRUE(driver.tap(*driver.findText("红跌绿涨")));
  pass(1);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  // The order page has to be opened from the menu, so the test makes sure that the settings are
  // gone from the top.
  ASSERT_EQ(top(), menu);

  ASSERT_TRUE(driver.tap(*driver.findText("委托买入")));
  ASSERT_TRUE(until([&] { return topAs<WTHKTradeEntrustController>() != nullptr; }, 5));
  pass(1);
  auto page = topAs<WTHKTradeEntrustController>();
  ASSERT_TRUE(driver.typeText(*page->codeField(), "00100"));
  // A filled maximum label is taken as the sign that the answers for the code have arrived.
  ASSERT_TRUE(until([&] { return !page->maximumLabel()->text().empty(); }, 20));
  // The result is not asserted; this only gives running requests time to end before the texts are
  // read.
  until([&] { return !busy(); }, 10);
  ASSERT_TRUE(page->data2939());
  const auto& panel = *page->priceView();
  // The record holds thousandths, so it is divided by 1000 to be comparable with the text on the
  // panel.
  const std::string close = fnd::format("%.3f", page->data2939()->closeprice() / 1000.0f);
  const std::string latest = panel.latestPriceField()->text();
  // An unchanged price is light grey whichever way it is compared and would prove nothing about
  // the style. The texts are compared as numbers, so differing decimals do not count as a move.
  ASSERT_NE(std::strtod(latest.c_str(), nullptr), std::strtod(close.c_str(), nullptr)) << "the quote did not move";
  // Rises green and falls red: the latest price against the close the other way round.
  EXPECT_EQ(panel.latestPriceField()->textColor(), WTHKPricePanel::getTextColor(close, latest));
  EXPECT_EQ(panel.changeField()->textColor(), WTHKPricePanel::getTextColor(close, latest));
  // Here the arguments are in their usual order, because the book stays red above the close under
  // either style.
  EXPECT_EQ(panel.askPriceField()->textColor(), WTHKPricePanel::getTextColor(panel.askPriceField()->text(), close));

  // Counted before the tap, so that the answer to the tap can be told from the earlier ones.
  const size_t asked = market.receivedCount(2940);
  auto refresh = driver.find(ui::test::Query::withIdentifier("HKTradePriceRefresh"));
  ASSERT_TRUE(refresh);
  ASSERT_TRUE(driver.tap(*refresh));
  // The progress display ends with the answer.
  ASSERT_TRUE(until([&] { return market.receivedCount(2940) > asked && !busy(); }, 20));
  // Exactly one more: a tap must not send the request twice.
  EXPECT_EQ(market.receivedCount(2940), asked + 1);
}

}  // namespace yrk::wt_hk_price_panels_test
