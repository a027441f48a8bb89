// The landscape quote bar: its layout by width, the figures of a detail model, a pushed price and
// the K-line bar under the cursor, all from the simulated exchange on loopback; the index and
// futures columns; and its picture in both themes.
#include "CMMarketHorizonNavBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Graphics/TextLayout.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPushPackageData.h"
#include "NumberFormat.h"
#include "ProductListItem.h"
#include "ReplyTestSupport.h"
#include "SimExchangeMarket.h"
#include "SimExchangePush.h"
#include "UIKit/Label.h"
#include "YRKDrawingItemModel+Creation.h"
#include "YRKMarketDataInterface+Push.h"
#include "YRKMarketDataInterface+Quote.h"
#include "YRKMarketPushDataModule.h"
#include "testing/MarketChartPeerReplies.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace CMMarketHorizonNavBar_test {

using quillon::peers::SimExchange;
namespace N = NumberFormat;
namespace Q = YRKMarketDataInterfaceQuote;
namespace P = YRKMarketDataInterfacePush;

// Frames compare to the nearest 1e-9 point (the view keeps its frame as centre and bounds).
::testing::AssertionResult sameFrame(const gfx::Rect& a, const gfx::Rect& b) {
  // All four sides must agree; the failure message below prints both frames, which a plain boolean
  // check would not.
  const bool same = std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9 &&
                    std::abs(a.width() - b.width()) < 1e-9 && std::abs(a.height() - b.height()) < 1e-9;
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "frame " << a.x() << "," << a.y() << " " << a.width() << "x" << a.height()
                                       << " expected " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();
}

// Recomputes the layout from the width alone and compares it with the labels, at two ordinary
// widths and on both sides of the 500-point limit.
TEST(CMMarketHorizonNavBarLayout, ColumnsAndFontFollowTheWidth) {
  struct Case {
    double width;
    double column;
    int font;
  };
  // 501 and 500 pin the limit: one point moves the bar from 95-point columns and size 12 to 85 and
  // size 10.
  for (const Case c : {Case{568, 95, 12}, Case{480, 85, 10}, Case{501, 95, 12}, Case{500, 85, 10}}) {
    SCOPED_TRACE(c.width);
    CMMarketHorizonNavBar bar({0, 0, c.width, 44});
    EXPECT_EQ(bar.columnWidth(), c.column);
    EXPECT_EQ(bar.fontsize(), c.font);
    // The gap needs the same rounding to float as in the bar. For size 12 it is 20 / 3, where
    // float and double differ by more than the 1e-9 that sameFrame allows; for size 10 it is
    // exactly 8.
    const double f = c.font, d = c.width - 4 * c.column, g = float((44 - 2 * f) / 3);
    const double pad = CMMarketHorizonNavBar::kTextPad;
    // Name and price: the top half's centre, at least the half high and at least a line of their font.
    const auto topHalf = [](const ui::Label& label) {
      const gfx::Rect r = label.frame();
      // 11 is a quarter of the 44-point height, the centre of the top half. The height is only
      // bounded from below, because it depends on the measured line of the font.
      return std::abs(r.y() + r.height() / 2 - 11) < 1e-9 && r.height() >= 22 &&
             r.height() >= gfx::measureText("0", label.font()).height;
    };
    EXPECT_TRUE(topHalf(*bar.lTitle()));
    EXPECT_TRUE(topHalf(*bar.lPrice()));
    EXPECT_EQ(bar.lTitle()->frame().x(), 10);
    EXPECT_DOUBLE_EQ(bar.lTitle()->frame().width(), 0.4 * d - 8);
    // At width 480, d is 140, so the code's frame is x 10, y 23, 46 wide and 16 high: a 10-point
    // row at y = 26 with 3 points added on both sides.
    EXPECT_TRUE(sameFrame(bar.lCode()->frame(), gfx::Rect{10, f + 2 * g - pad, 0.4 * d - 10, f + 2 * pad}));
    EXPECT_DOUBLE_EQ(bar.lPrice()->frame().x(), 0.4 * d - 5);
    EXPECT_DOUBLE_EQ(bar.lPrice()->frame().width(), 0.6 * d);
    // The lower half starts at 22, and the rate takes the right half of the price's width.
    EXPECT_TRUE(sameFrame(bar.lZf()->frame(), gfx::Rect{0.7 * d - 5, 22, 0.3 * d, 22}));
    // Column 2 (volume over amount) and its captions, moved left for the three-letter captions.
    EXPECT_TRUE(sameFrame(bar.lCJL()->frame(), gfx::Rect{d + 2 * c.column + 31, g - pad, c.column - 38, f + 2 * pad}));
    EXPECT_TRUE(sameFrame(bar.lCJE()->frame(), gfx::Rect{d + 2 * c.column + 31, f + 2 * g - pad, c.column - 38, f + 2 * pad}));
    // The shifted caption starts at 140 + 170 - 11 = 299 at width 480 and ends at 335, clear of
    // the value at 341.
    EXPECT_TRUE(sameFrame(bar.captions()[2]->frame(), gfx::Rect{d + 2 * c.column - 11, g - pad, 36, f + 2 * pad}));
    // Index 5 is the second row's second column, which has no shift to the left.
    EXPECT_TRUE(sameFrame(bar.captions()[5]->frame(), gfx::Rect{d + c.column, g + f + g - pad, 36, f + 2 * pad}));
    // The last index checks that the captions run row by row to the end of the second row.
    EXPECT_EQ(bar.captions()[7]->text(), "流值");
    // The price keeps size 20 at both layouts, unlike the labels whose size follows the width.
    EXPECT_EQ(bar.lPrice()->font().pointSize(), 20);
  }
}

// A stock model with round figures.
std::shared_ptr<YRKDrawingStockDetailModel> sampleStock(float price, float lastClose) {
  // High 12.5 and low 11.2 lie on either side of the 11.8 close that the callers pass, so one
  // model gives both a rising and a falling figure. The open equals that close and stays flat.
  auto m = std::make_shared<YRKDrawingStockDetailModel>();
  m->setPrice(price);
  m->setLastClose(lastClose);
  m->setHigh(12.5f);
  m->setLow(11.2f);
  m->setOpen(lastClose);
  m->setPrecesion(2);
  m->setVolume(1234567);
  m->setCirculationVolume(500000000);
  m->setTurnover(15300);
  m->setTotal(2500000);
  m->setCirculation(1800000);
  return m;
}

// One bar takes a stock, an index and a futures model in turn, so each kind also has to replace
// what the one before it left in the labels.
TEST(CMMarketHorizonNavBarFigures, EachModelKindFillsItsValueColumn) {
  CMMarketHorizonNavBar bar({0, 0, 568, 44});
  // Equal to the previous close: flat colour, and the change follows the price.
  bar.updateHorizonNavBarWithModelData(sampleStock(11.8f, 11.8f));
  EXPECT_EQ(bar.lPrice()->text(), "11.80");
  // Change and rate have no comparison of their own, so a flat price must make all three 15, even
  // while the high and low beside them are coloured.
  EXPECT_EQ(bar.colorIDOf(bar.lPrice()), 15u);
  EXPECT_EQ(bar.colorIDOf(bar.lZdf()), 15u);
  EXPECT_EQ(bar.colorIDOf(bar.lZf()), 15u);
  EXPECT_EQ(bar.colorIDOf(bar.lZG()), 402u);
  EXPECT_EQ(bar.colorIDOf(bar.lZD()), 408u);
  // A stock's total goes through the amount formatter; the index below sends the same field
  // through the index volume formatter.
  EXPECT_EQ(bar.lZZ()->text(), N::format_stringWithAmount(2500000));
  EXPECT_EQ(bar.lHS()->text(), N::format_stringForExchangeWithVolume(1234567, 500000000));

  auto index = std::make_shared<YRKDrawingIndexDetailModel>();
  index->setPrice(3050.12f);
  index->setLastClose(3000.0f);
  index->setPrecesion(2);
  index->setTotal(456789);
  index->setCirculation(123);
  bar.updateHorizonNavBarWithModelData(index);
  EXPECT_EQ(bar.lZZ()->text(), N::format_stringWithIndexVolume(456789));
  // Written out as a literal so that the unit is checked too, not only that the bar and the test
  // call the same formatter.
  EXPECT_EQ(bar.lLZ()->text(), "123亿");
  // 3050.12 against 3000 is a rise, and it must replace the flat id recorded for the stock.
  EXPECT_EQ(bar.colorIDOf(bar.lZf()), 402u);

  // Futures: total and circulating value from open interest and settlement, turnover against
  // open interest.
  auto futures = std::make_shared<YRKDrawingFuturesModel>();
  futures->setPrice(3500);
  futures->setLastClose(3520);
  futures->setPrecesion(0);
  futures->setVolume(8000);
  futures->setLastPosition(20000);
  futures->setLastSettlement(3510);
  // A value that must not appear: for futures the total column comes from open interest and price,
  // so 999 would show that the wrong branch ran.
  futures->setTotal(999);
  bar.updateHorizonNavBarWithModelData(futures);
  EXPECT_EQ(bar.lZZ()->text(), N::format_stringWithAmount(7000));  // 20000 x 3500 / 10^4
  // Repeats the bar's single-precision product and its cut to a whole number: about 1228.5 becomes
  // 1228.
  EXPECT_EQ(bar.lLZ()->text(), N::format_stringWithAmount(int64_t(3510.0f * 3500.0f * 0.0001f)));
  EXPECT_EQ(bar.lHS()->text(), N::format_stringForExchangeWithVolume(8000, 20000));
  // 8000 of 20000 is 40 percent. Fixed as a literal, because the line above would pass with any
  // output the formatter gives.
  EXPECT_EQ(bar.lHS()->text(), "40.00");
  // 3500 lies below the previous close of 3520, so the price falls.
  EXPECT_EQ(bar.colorIDOf(bar.lPrice()), 408u);

  // A push without a model changes nothing; a cursor without a bar neither.
  CMMarketHorizonNavBar empty({0, 0, 480, 44});
  empty.updateHorizonNavBarWithPushData(10);
  empty.updateHorizonNavBarWithKLineData(std::make_shared<YRKDrawingKLineFloatPanelModel>());
  empty.reset();
  // The price label is still blank, so none of the three calls wrote a placeholder.
  EXPECT_EQ(empty.lPrice()->text(), "");
}

// The quote fields of a push (price, highs and lows, volumes, the book).
constexpr int32_t kPushMask = 0x1 | 0x20 | 0x200 | 0x800 | 0x1000 | (1 << 20) | (1 << 21) | (1 << 22) | (1 << 23);

// Collects the user info of each notification it receives. The test waits on the number collected
// and then reads the rows from the first one.
class PushReceiver : public fnd::Object {
 public:
  std::vector<fnd::Value> got;
  void responsePushData(const fnd::Notification& n) { got.push_back(n.userInfo); }
};

// The bar fed as the stock page feeds it, with the exchange's own figures.
class CMMarketHorizonNavBarPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  // Prepares a connected client and the static and dynamic replies for one stock. The simulated
  // time is set before the exchange is installed, so the first replies belong to 14:00.
  void SetUp() override {
    registerPushReplyClasses(fnd::ClassRegistry::shared());
    at = SimExchange::beijingTime(2024, 3, 5, 14, 0);
    market = quillon::peers::installWholeExchange(server, exchange, clock());
    dispatcher = YRKMarketPushDataModule::create(fnd::NotificationCenter::defaultCenter(), centre);
    ASSERT_TRUE(connect("horizon-bar-peer-test"));
    code = test::firstSecurity(*exchange, quillon::peers::kSimStock);
    stat = ask<MRDPackageData2939>(Q::makeRequestSecurityStaticData(code, 1, true));
    dyn = ask<MRDPackageData2940>(Q::makeRequestSecurityDynamicData(code, 2, true));
    // A fatal failure here keeps the test body from running, and it guards the next line, which
    // reads stat.
    ASSERT_TRUE(stat && dyn);
    // Exchange prices are whole numbers. With two decimals the scale is about 0.01, so a raw 1180
    // becomes 11.80.
    scale = std::pow(0.1f, float(stat->decimal()));
  }
  // Closes the connection that SetUp opened after each test.
  void TearDown() override { disconnect(); }

  float price(int64_t p) const { return float(p) * scale; }

  quillon::peers::SimExchangeMarket market;
  CMNetLayerNotificationCenter centre;
  std::shared_ptr<YRKMarketPushDataModule> dispatcher;
  std::string code;
  std::shared_ptr<MRDPackageData2939> stat;
  std::shared_ptr<MRDPackageData2940> dyn;
  float scale = 1;
};

// Follows one bar through a page's life: the day's figures, a push, a K-line bar under the cursor,
// then back. The steps build on each other, since later checks compare with texts saved earlier.
TEST_F(CMMarketHorizonNavBarPeer, DetailPushAndCursorShowTheExchangesFigures) {
  // Taken at 14:00 and kept as the reference. The volume check at the very end still uses it.
  const auto quote = exchange->quote(code, at);
  ASSERT_TRUE(quote);
  const int decimal = stat->decimal();
  const float lastClose = price(quote->prevClose);
  // Built from the two replies rather than from the exchange's quote, so the checks compare
  // decoded data with its source.
  auto detail = YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(stat.get(), dyn.get());
  CMMarketHorizonNavBar bar({0, 0, 568, 44});
  bar.setNavTitle(exchange->security(code)->name, code);
  bar.updateHorizonNavBarWithModelData(detail);

  EXPECT_EQ(bar.lTitle()->text(), exchange->security(code)->name);
  EXPECT_EQ(bar.lPrice()->text(), N::format_stringNoZeroWithFloatValuePrecision(price(quote->last), decimal));
  EXPECT_EQ(bar.lZG()->text(), N::format_stringNoZeroWithFloatValuePrecision(price(quote->high), decimal));
  EXPECT_EQ(bar.lZD()->text(), N::format_stringNoZeroWithFloatValuePrecision(price(quote->low), decimal));
  EXPECT_EQ(bar.lJK()->text(), N::format_stringNoZeroWithFloatValuePrecision(price(quote->open), decimal));
  EXPECT_EQ(bar.lCJL()->text(), N::format_stringWithVolume(quote->volume));
  EXPECT_EQ(bar.lZdf()->text(), N::format_stringForPriceChangeSignWithPrice(price(quote->last), lastClose, 8, decimal));
  // A detail model's rate is expected with two decimals, whatever the security's own precision.
  EXPECT_EQ(bar.lZf()->text(), N::format_stringForPriceChangePercentWithPrice(price(quote->last), lastClose, 8, 2));
  // Compares the raw whole numbers, so the expected colour does not depend on float rounding.
  const uint64_t dayColor = quote->last > quote->prevClose ? 402 : quote->last < quote->prevClose ? 408 : 15;
  EXPECT_EQ(bar.colorIDOf(bar.lPrice()), dayColor);
  EXPECT_EQ(bar.colorIDOf(bar.lZf()), dayColor);
  // Saved now because the push must leave the change alone and the cursor must leave the total
  // alone.
  const std::string dayChange = bar.lZdf()->text();
  const std::string dayTotal = bar.lZZ()->text();
  EXPECT_NE(bar.lLZ()->text(), "--");

  // A pushed price, half an hour later.
  auto receiver = std::make_shared<PushReceiver>();
  // The observer is in place before the subscription is sent, so the first push cannot arrive
  // unheard.
  dispatcher->setObserverNotificationForObserver(receiver, "HorizonBar2978", 2978,
                                                 CMNotificationCenter::selector<PushReceiver>(&PushReceiver::responsePushData));
  send(P::makeRequestPushStockInfoSettingsFieldType1FieldType2IsParserRspdataStkCodeListPushTag(2, kPushMask, 0, true, {code},
                                                                                                 P::kPushTagHome),
       false);
  // Runs the main loop until the exchange has recorded the subscription; pushing earlier would
  // find nobody registered.
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return market.pusher->registrations().count(P::kPushTagHome) > 0; }, 10));
  // The clock moves only after the subscription stands, so the pushed row carries the 14:30 quote.
  at = SimExchange::beijingTime(2024, 3, 5, 14, 30);
  // Exactly one push goes out, matching the single notification waited for next.
  ASSERT_EQ(market.pusher->pushOnce(), 1u);
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return receiver->got.size() == 1; }, 10));
  auto rows = receiver->got[0]["RspMetaData"].objectAs<MRDPackageData2978>();
  // One subscribed code must give one row; the check also protects the access to element 0 below.
  ASSERT_TRUE(rows && rows->resultData().count() == 1);
  auto row = rows->resultData()[0].objectAs<ProductListItem>();
  ASSERT_TRUE(row);
  const auto later = exchange->quote(code, at);
  // The row still holds the raw whole number, which price() scales before the bar sees it.
  ASSERT_EQ(row->newprice(), later->last);
  bar.updateHorizonNavBarWithPushData(price(row->newprice()));
  EXPECT_EQ(bar.lPrice()->text(), N::format_stringNoZeroWithFloatValuePrecision(price(later->last), decimal));
  // After a push the rate is expected with the security's precision, not the fixed two decimals of
  // the detail model.
  EXPECT_EQ(bar.lZf()->text(),
            N::format_stringForPriceChangePercentWithPrice(price(later->last), lastClose, 8, decimal));
  EXPECT_EQ(bar.lZdf()->text(), dayChange) << "a push leaves the change as it was";
  // detail is the very object the bar keeps, so the new price can be read through the test's own
  // pointer.
  EXPECT_FLOAT_EQ(detail->price(), price(later->last)) << "the kept model takes the pushed price";

  // The cursor on a day bar: its own prices against the bar before it; the day's values stay.
  auto reply = test::askChartKLines(*this, Q::makeRequestKLineData(code, int8_t(kYRKKLinePeriodDay), 0, 30, 0,
                                                                   kYRKKLinePeriodDay, true));
  const YRKDrawingItemList bars = YRKDrawingItemModelCreation::modelWithDataStaticData(reply.get(), stat.get());
  // Makes the index size - 5 below valid and leaves bars after the chosen one.
  ASSERT_GT(bars.size(), 5u);
  // The fourth bar from the end, so its figures are not simply the current day's. With 30 bars
  // this is index 26, and index 25 supplies its previous close.
  const auto& onBar = bars[bars.size() - 4];
  auto cursor = std::make_shared<YRKDrawingKLineFloatPanelModel>();
  cursor->setModel(onBar);
  cursor->setLastClose(bars[bars.size() - 5]->close());
  cursor->setPrecision(decimal);
  // A K-line bar has volume but no share count, so the cursor carries the day's for the turnover
  // rate.
  cursor->setCirculationVolume(detail->circulationVolume());
  bar.updateHorizonNavBarWithKLineData(cursor);
  const auto want = exchange->klines(code, quillon::peers::kSimDay, 30, at);
  // Equal lengths make the same index mean the same day in both lists.
  ASSERT_EQ(want.size(), bars.size());
  const auto& wantBar = want[want.size() - 4];
  EXPECT_EQ(bar.lPrice()->text(), N::format_stringNoZeroWithFloatValuePrecision(price(wantBar.close), decimal));
  EXPECT_EQ(bar.lZG()->text(), N::format_stringNoZeroWithFloatValuePrecision(price(wantBar.high), decimal));
  EXPECT_EQ(bar.lCJL()->text(), N::format_stringWithVolume(wantBar.volume));
  // Uses the cursor's close in floats, as the bar does, so both sides decide equality in the same
  // way.
  EXPECT_EQ(bar.colorIDOf(bar.lPrice()),
            onBar->close() > cursor->lastClose() ? 402u : onBar->close() < cursor->lastClose() ? 408u : 15u);
  // The cursor does not write the value column, so the text saved before the push is still there.
  EXPECT_EQ(bar.lZZ()->text(), dayTotal);

  // The cursor goes away: the kept model again, with the pushed price.
  bar.reset();
  EXPECT_EQ(bar.lPrice()->text(), N::format_stringNoZeroWithFloatValuePrecision(price(later->last), decimal));
  EXPECT_EQ(bar.lCJL()->text(), N::format_stringWithVolume(quote->volume));
}

// Gallery: a wide bar with a rising stock and a narrow one on a falling K-line bar.
ui::ViewPtr buildHorizonBars(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  // The bars take up 20 to 64 and 90 to 134 vertically, so both fit the 160-point page without
  // touching.
  auto wide = std::make_shared<CMMarketHorizonNavBar>(gfx::Rect{0, 20, 568, 44});
  wide->setNavTitle("浦发银行", "600000");
  // 12.18 against 11.80 is a rise of 0.38, about 3.22 percent, so price, change and rate share the
  // rising colour.
  wide->updateHorizonNavBarWithModelData(sampleStock(12.18f, 11.80f));
  root->addSubview(wide);

  auto narrow = std::make_shared<CMMarketHorizonNavBar>(gfx::Rect{0, 90, 480, 44});
  narrow->setNavTitle("平安银行", "000001");
  // The day model comes first because the cursor leaves total and circulating value alone; without
  // it those two would be blank in the picture.
  narrow->updateHorizonNavBarWithModelData(sampleStock(11.80f, 11.80f));
  auto kline = std::make_shared<YRKDrawingItemModel>();
  kline->setOpen(12.1f);
  kline->setClose(11.52f);
  kline->setHigh(12.2f);
  kline->setLow(11.4f);
  kline->setVolume(987654);
  kline->setTurnover(11200);
  auto cursor = std::make_shared<YRKDrawingKLineFloatPanelModel>();
  cursor->setModel(kline);
  // Against 11.9 the close of 11.52 and the low of 11.4 fall while the open of 12.1 and the high
  // of 12.2 rise, so one bar shows both colours.
  cursor->setLastClose(11.9f);
  cursor->setPrecision(2);
  cursor->setCirculationVolume(500000000);
  narrow->updateHorizonNavBarWithKLineData(cursor);
  root->addSubview(narrow);
  return root;
}

// The page is as wide as the wide bar; the narrow one ends 88 points before the right edge.
QUILLON_GALLERY_PAGE_SIZED(MarketHorizonNavBar, StockAndKLineCursor, 568, 160,
                           quillon::gallery::galleryViewPage(buildHorizonBars, 420));

}  // namespace CMMarketHorizonNavBar_test
}  // namespace yrk
