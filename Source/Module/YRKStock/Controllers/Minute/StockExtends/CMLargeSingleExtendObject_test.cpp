// The large-order block: the texts of the order split from its three records (a table of cases),
// trade times and kinds, the three requests of one group to the simulated exchange over the
// market channel with one reload, the rows of the page's table, and the shared advertisement
// height with its hide notification.

#include "CMLargeSingleExtendObject.h"

#include <gtest/gtest.h>

#include <set>

#include "CMLargeOrderCells.h"
#include "Foundation/NotificationCenter.h"
#include "StockExtendTestSupport.h"
#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace CMLargeSingleExtendObject_test {

// Input for the three sources of the order-split texts, with round figures so that each expected
// string can be worked out by hand. The buy counts add up to 100 and the sell side has the single
// count of 50. The buy shares add up to 7000 of 10000 and the sell shares to 2000, which leaves
// 30% and 80% for the small orders.
struct Records {
  std::shared_ptr<MRDPackageData2940> dynamic = std::make_shared<MRDPackageData2940>();
  std::shared_ptr<MRDPackageData2930> capital = std::make_shared<MRDPackageData2930>();
  std::shared_ptr<MRDPackageData2931> orders = std::make_shared<MRDPackageData2931>();
  Records() {
    dynamic->setVolume(100000);
    dynamic->setAmount(12345);
    capital->setBigbig_buy(10);
    capital->setBig_buy(20);
    capital->setMid_buy(30);
    capital->setLittle_buy(40);
    capital->setBigbig_sell(50);
    orders->setBuySuperBigPct(2500);
    orders->setBuyBigPct(1500);
    orders->setBuyMidPct(3000);
    orders->setSellSuperBigPct(1000);
    orders->setSellBigPct(1000);
    orders->setSellMidPct(0);
  }
};

// The cases share one Records object and run in order, so a value changed for one case stays
// changed for those after it.
TEST(LargeOrderSplit, TextsOfTheRecords) {
  Records r;
  auto t = CMLargeSingleExtendObject::splitTexts(r.dynamic.get(), r.capital.get(), r.orders.get());
  // Of the volume 100000 the shares 2500, 1500 and 3000 give 25000, 15000 and 30000. The small
  // orders have no share of their own and get the rest: 100000 x (1 - 0.7) = 30000.
  EXPECT_EQ(t.buy, (std::vector<std::string>{"25000", "15000", "30000", "30000"}));
  // The medium share of 0 still counts in the remainder of the small orders: 100000 x (1 - 0.1 -
  // 0.1 - 0) = 80000.
  EXPECT_EQ(t.sell, (std::vector<std::string>{"10000", "10000", "--", "80000"}));  // a share of 0 reads "--"
  // Net share (2500 + 1500 - 1000 - 1000) / 10000 = 0.2, and 0.2 x 12345 = 2469. Medium and small
  // orders take no part in it.
  EXPECT_EQ(t.fundIn, "2469.00万");
  // 10 + 20 + 30 + 40 = 100 orders, and 100000 / 100 = 1000.0 per order. The sell side divides the
  // same volume by its 50 orders, hence 2000.0.
  EXPECT_EQ(t.totalBuy, "共 100单   1000.0手/单");
  EXPECT_EQ(t.totalSell, "共 50单   2000.0手/单");

  r.capital->setBigbig_sell(0);  // sell counts summing to 0
  // The pointers are passed again because splitTexts returns finished strings; the earlier result
  // does not follow a change of the records.
  t = CMLargeSingleExtendObject::splitTexts(r.dynamic.get(), r.capital.get(), r.orders.get());
  EXPECT_EQ(t.totalSell, "共 -- 单   -- 手/单");

  // Without a quote the volumes read "--" and the inflow 0.
  t = CMLargeSingleExtendObject::splitTexts(nullptr, r.capital.get(), r.orders.get());
  EXPECT_EQ(t.buy, std::vector<std::string>(4, "--"));
  EXPECT_EQ(t.fundIn, "0.00万");

  // Without the capital record: the empty form.
  t = CMLargeSingleExtendObject::splitTexts(r.dynamic.get(), nullptr, r.orders.get());
  // The volume and the shares are both present here, yet the split stays blank: a missing capital
  // record empties the whole row, while a missing quote gives "--" for each part.
  EXPECT_EQ(t.buy, std::vector<std::string>(4, ""));
  EXPECT_EQ(t.totalBuy, "共 -- 单   -- 手/单");
  EXPECT_EQ(t.fundIn, "");
}

TEST(LargeOrderTrades, TimesAndKinds) {
  // The time is a plain number, so 930 has lost its leading zero and the text must put it back.
  // 1305 covers a minute below ten and 1000 a minute of zero.
  EXPECT_EQ(CMLargeSingleExtendObject::tradeTime(930), "09:30");
  EXPECT_EQ(CMLargeSingleExtendObject::tradeTime(1305), "13:05");
  EXPECT_EQ(CMLargeSingleExtendObject::tradeTime(1000), "10:00");
  const char* names[] = {"大笔买入", "大笔卖出", "机构吃货", "机构吐货", "机构吐货"};
  // Kind 4 stands for the values beyond the named ones: whatever is not 0, 1 or 2 reads like kind
  // 3.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(CMLargeSingleExtendObject::tradeName(k), names[k]);
}

class LargeOrderBlockTest : public test::StockExtendTest {
 protected:
  void SetUp() override {
    StockExtendTest::SetUp();
    // The advertisement height is static and outlives each block, so it is set to 0 before the
    // block is built and again in TearDown. Otherwise a height left by one test would change the
    // row heights seen by the next.
    CMLargeSingleExtendObject::setAdHeight(0);
    code = "SH600100";
    block = CMLargeSingleExtendObject::initWithCode(code);
    // Reloads are counted on the page host, so a block has to be attached to it before a test can
    // wait for its reload.
    pageHost->setExtendObject(block);
  }
  void TearDown() override {
    block.reset();
    CMLargeSingleExtendObject::setAdHeight(0);
    StockExtendTest::TearDown();
  }
  std::string code;
  std::shared_ptr<CMLargeSingleExtendObject> block;
};

TEST_F(LargeOrderBlockTest, OneGroupOfThreeRequestsThenOneReload) {
  // Counted before the load, because attaching the block may already have reloaded the page; the
  // checks below look at the difference.
  const int64_t reloads = pageHost->reloadCount();
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return pageHost->reloadCount() > reloads; }));
  EXPECT_EQ(pageHost->reloadCount(), reloads + 1);
  EXPECT_EQ(received(2940).size(), 1u);
  EXPECT_EQ(received(2930).size(), 1u);
  ASSERT_EQ(received(2931).size(), 1u);
  // ASSERT rather than EXPECT, since the lines below dereference the records and a null one has to
  // end the test here.
  ASSERT_TRUE(block->dynamicData());
  ASSERT_TRUE(block->capitalInfoData());
  ASSERT_TRUE(block->bigOrderData());
  EXPECT_GT(block->dynamicData()->volume(), 0);

  const auto orders = block->bigOrderData()->orders();
  ASSERT_FALSE(orders.empty());
  EXPECT_LE(orders.size(), 30u);
  const int64_t rows = block->numberOfRows(2);
  // The count leaves out the chart's row 0, so the block's rows are 1 to this number and {2, rows}
  // further down is the last trade. With 30 trades that is row 33.
  EXPECT_EQ(rows, 3 + int64_t(orders.size()));
  EXPECT_EQ(block->heightForRowAtIndex({2, 1}), 0);  // no advertisement has shown
  EXPECT_EQ(block->heightForRowAtIndex({2, 2}), 279);
  EXPECT_EQ(block->heightForRowAtIndex({2, 3}), 25);
  EXPECT_EQ(block->heightForRowAtIndex({2, 4}), 20);

  auto& table = *pageHost->marketTableView();
  // The cast gives null for a cell of another class, so the assertion after it checks the kind of
  // cell as well as its presence.
  auto split = std::dynamic_pointer_cast<CMSingleCell>(block->tableViewCellForRowAtIndex(table, {2, 2}));
  ASSERT_TRUE(split);
  const auto texts = CMLargeSingleExtendObject::splitTexts(block->dynamicData().get(), block->capitalInfoData().get(),
                                                           block->bigOrderData().get());
  // Compared as a set, so the test requires both totals to be on display without fixing which
  // label carries which side.
  EXPECT_EQ((std::set<std::string>{split->leftTotalBillLabel()->text(), split->rightTotalBillLabel()->text()}),
            (std::set<std::string>{texts.totalBuy, texts.totalSell}));
  auto first = std::dynamic_pointer_cast<CMOrganizeAmountListCell>(block->tableViewCellForRowAtIndex(table, {2, 4}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->leftLabel()->text(), CMLargeSingleExtendObject::tradeTime(orders[0]->date()));
  EXPECT_EQ(first->middleLabel()->text(), CMLargeSingleExtendObject::tradeName(orders[0]->tradeType()));
  // The bottom line belongs to the last trade only; with a single trade the first row is also the
  // last and may show it.
  EXPECT_TRUE(first->btmLineView()->isHidden() || orders.size() == 1);
  auto last = std::dynamic_pointer_cast<CMOrganizeAmountListCell>(block->tableViewCellForRowAtIndex(table, {2, rows}));
  ASSERT_TRUE(last);
  EXPECT_FALSE(last->btmLineView()->isHidden());

  // The page's next refresh asks again; a reset drops the records (the code stays).
  block->refreshExtendContent();
  // The received requests add up over the test, so the second 2931 is the one sent by the refresh.
  ASSERT_TRUE(waitFor([&] { return received(2931).size() == 2; }));
  // The empty code passed here is not taken over, as the check of code() below shows. With the
  // trades gone, the three fixed rows remain.
  block->resetExtendContentWithCode("");
  EXPECT_FALSE(block->bigOrderData());
  EXPECT_EQ(block->numberOfRows(2), 3);
  EXPECT_EQ(block->code(), code);
}

TEST_F(LargeOrderBlockTest, AnUnknownCodeLeavesTheEmptyRows) {
  auto other = CMLargeSingleExtendObject::initWithCode("SH999999");
  // This block takes the place of the fixture's one on the page, so the reload awaited below is
  // its own.
  pageHost->setExtendObject(other);
  const int64_t reloads = pageHost->reloadCount();
  other->loadData();
  // The wait ends although the code yields no trades: the page is reloaded when the group has
  // ended, whatever its requests brought.
  ASSERT_TRUE(waitFor([&] { return pageHost->reloadCount() > reloads; }));
  EXPECT_EQ(other->numberOfRows(2), 3);
  auto& table = *pageHost->marketTableView();
  // Row 3 must give its proper cell even for a security without data, because the table still asks
  // for it.
  auto moves = std::dynamic_pointer_cast<CMOrganizeAmountCell>(other->tableViewCellForRowAtIndex(table, {2, 3}));
  ASSERT_TRUE(moves);
}

TEST_F(LargeOrderBlockTest, TheAdvertisementHeightIsSharedAndItsHidingReachesEveryBlock) {
  // This second block is never attached to the page. It reads the height set below all the same,
  // since the value belongs to the class.
  auto second = CMLargeSingleExtendObject::initWithCode(code);
  CMLargeSingleExtendObject::setAdHeight(80);
  EXPECT_EQ(second->heightForRowAtIndex({2, 1}), 80);
  const int64_t reloads = pageHost->reloadCount();
  // Posted by hand, with no advertisement view involved. The check follows without a wait, so the
  // reload has to happen while the notification is being delivered.
  fnd::NotificationCenter::defaultCenter().post(CMLargeSingleExtendObject::kAdHideNotification);
  EXPECT_GT(pageHost->reloadCount(), reloads);  // the shown block reloads its page
}

// An advertisement of slot 146 opens the first row to its fitting height at the table's width
// (375); when the slot is withdrawn the view hides, the row closes and the page reloads.
TEST_F(LargeOrderBlockTest, AnAdvertisementOfItsSlotOpensTheFirstRowAndItsWithdrawalClosesIt) {
  using Ads = test::ScopedAdvertisements;
  Ads ads;
  ads.putSlot(Ads::pictureSlot(146, 1), {Ads::banner(0, {750, 120})});
  // A page opens on a security while the slot has its advertisement.
  openFreshPage();
  block = CMLargeSingleExtendObject::initWithCode(code);
  pageHost->setExtendObject(block);
  auto& table = *pageHost->marketTableView();
  settle();
  // The block holds the view weakly; this local pointer keeps it alive so that its hidden state
  // can still be read after the withdrawal.
  auto view = block->adView();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->tag(), CMLargeSingleExtendObject::kAdViewTag);
  EXPECT_FALSE(view->isHidden());
  // A 750 x 120 banner fitted to the width 375 is 375 x 120 / 750 = 60 high. The shared height,
  // the view and the table row must agree on it.
  EXPECT_DOUBLE_EQ(CMLargeSingleExtendObject::adHeight(), 60);
  EXPECT_DOUBLE_EQ(view->frame().width(), 375);
  EXPECT_DOUBLE_EQ(view->frame().height(), 60);
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({pageHost->blockSection(), 1}).height(), 60);
  auto adCell = table.cellForRowAtIndexPath({pageHost->blockSection(), 1});
  ASSERT_TRUE(adCell);
  EXPECT_EQ(adCell->contentView()->viewWithTag(CMLargeSingleExtendObject::kAdViewTag), view);
  EXPECT_TRUE(table.cellForRowAtIndexPath({pageHost->blockSection(), 0})) << "the chart row stays";

  auto withdrawn = Ads::pictureSlot(146, 0);
  withdrawn->setIsUndercarriageAd(true);
  ads.putSlot(withdrawn);
  // Taken after the page has settled, so that only reloads caused by the withdrawal count.
  const int64_t reloads = pageHost->reloadCount();
  // Putting the changed slot in place comes first, so that whoever reacts to this notification
  // finds the withdrawn advertisement.
  fnd::NotificationCenter::defaultCenter().post(AdvertisementFactory::downLoadFinishNotificationName(146));
  driver.advance(1.1);
  settle();
  EXPECT_TRUE(view->isHidden());
  EXPECT_DOUBLE_EQ(CMLargeSingleExtendObject::adHeight(), 0);
  EXPECT_GT(pageHost->reloadCount(), reloads);
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({pageHost->blockSection(), 1}).height(), 0);
}

}  // namespace CMLargeSingleExtendObject_test
}  // namespace yrk
