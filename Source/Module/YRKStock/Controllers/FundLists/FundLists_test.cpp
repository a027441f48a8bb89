// The fund list pages through the quote list router, headless, against the simulated exchange on
// loopback: the graded fund lists (2991-2993) by kind and the open fund lists (2331) by fund
// kind, each page's request bytes as the exchange receives them, its rows as the exchange
// answers, sorting, kind choices, the tab re-selection, its taps (stock page, fund detail
// pages), failures, and the market tab's embedded graded funds.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMPopView.h"
#include "FundListItem+Tools.h"
#include "FundListPages.h"
#include "MRDPackageData2331.h"
#include "MRDPackageData2991.h"
#include "YRKEmbeddedListPageView.h"
#include "YRKFundDetailPages.h"
#include "YRKMarketListDataCenter.h"
#include "YRKStockOpenFundListViewController.h"
#include "YRKStockPageEntry.h"
#include "YRKSubFundViewController.h"
#include "YrkMarketPagesView.h"
#include "testing/ProductListTestFixture.h"

namespace yrk {
namespace FundLists_test {

using quillon::peers::SimExchangeFunds;
using Bytes = fnd::Bytes;

// Request body of the graded lists: sort field, sort type, first row, row count. It carries no
// kind, because each kind has an interface of its own. gradedBody(2, 1, 0, 30) asks for the first
// 30 rows by field 2.
Bytes gradedBody(int8_t sort, int8_t type, int16_t begin, int16_t count) {
  Bytes b;
  DLCommonFunc::writeByte(b, sort);
  DLCommonFunc::writeByte(b, type);
  DLCommonFunc::writeShort(b, begin);
  DLCommonFunc::writeShort(b, count);
  return b;
}
// Request body of interface 2331. Here the position and count come before the sort bytes, after a
// leading zero short, and the fund kind is the last byte since all open fund lists share the one
// interface.
Bytes openFundBody(int16_t pos, int16_t num, int8_t sort, int8_t type, int8_t kind) {
  Bytes b;
  DLCommonFunc::writeShort(b, 0);
  DLCommonFunc::writeShort(b, pos);
  DLCommonFunc::writeShort(b, num);
  DLCommonFunc::writeByte(b, sort);
  DLCommonFunc::writeByte(b, type);
  DLCommonFunc::writeByte(b, kind);
  return b;
}

// Expected rows are computed from the same exchange and the same time `at` as the served answers,
// and read by the client's reply classes. A test can therefore compare codes exactly without fixed
// fund data.
class FundListPagesTest : public test::ProductListPageTest {
 protected:
  void SetUp() override {
    ProductListPageTest::SetUp();
    registerFundListPages(router());
  }
  void TearDown() override {
    // Undoes the registration of SetUp while the base fixture is still up; a kind added there has
    // to be added to this list too.
    for (int32_t kind : {19, 20}) router().setPageMaker(kind, nullptr);
    ProductListPageTest::TearDown();
  }

  // The exchange's graded rows (codes) for a body of interface `type`.
  std::vector<std::string> exchangeGraded(int16_t type, const Bytes& body) const {
    // The exchange's own reader decodes the body, so a malformed expectation fails here and not as
    // a puzzling difference in rows.
    auto q = SimExchangeFunds::readGradedRequest(body);
    EXPECT_TRUE(q);
    // EXPECT_TRUE does not stop the function, and ASSERT cannot be used where a value is returned,
    // so this return keeps the empty optional from being dereferenced.
    if (!q) return {};
    const Bytes reply = SimExchangeFunds::gradedListBody(*exchange, type, *q, at);
    std::shared_ptr<MRDGradingFundListReply> parsed;
    if (type == 2991) parsed = std::make_shared<MRDPackageData2991>();
    else if (type == 2992) parsed = std::make_shared<MRDPackageData2992>();
    else parsed = std::make_shared<MRDPackageData2993>();
    parsed->parseFromData(reply, 0);
    std::vector<std::string> codes;
    for (const auto& row : parsed->rows()) codes.push_back(row->code());
    return codes;
  }
  // Gives the codes of the requested page together with the total of the whole list, which can be
  // larger than the number of codes.
  std::pair<std::vector<std::string>, int64_t> exchangeOpenFunds(const Bytes& body) const {
    auto q = SimExchangeFunds::readListRequest(body);
    EXPECT_TRUE(q);
    if (!q) return {};
    MRDPackageData2331 parsed;
    parsed.parseFromData(SimExchangeFunds::fundListBody(*exchange, *q, at), 0);
    std::vector<std::string> codes;
    for (const auto& row : parsed.rows()) codes.push_back(row->code());
    return {codes, parsed.total()};
  }
  // Codes in the map's iteration order. The row keys are dropped, so a comparison covers content
  // and order but not the positions the rows were filed at.
  template <class Map>
  static std::vector<std::string> shown(const Map& rows) {
    std::vector<std::string> out;
    for (const auto& [key, row] : rows) out.push_back(row->code());
    return out;
  }
};

TEST_F(FundListPagesTest, PullingTheGradedListDownAsksTheExchangeAgain) {
  auto page = open<YRKSubFundViewController>(20);
  ASSERT_TRUE(page);
  ASSERT_FALSE(page->subList());
  const auto codes = exchangeGraded(2991, gradedBody(2, 1, 0, 30));
  // The second argument is a running count of packets of this type since the test began. Reading
  // newRequests does not reset it, which is why the pull below waits for 2.
  ASSERT_TRUE(market.waitForReceived(2991, 1, 30));
  ASSERT_TRUE(waitFor([&] { return page->fundItems().size() == codes.size(); }));
  // Called for its side effect: it takes the requests seen so far, so a later call returns only
  // newer ones.
  newRequests(2991);
  ASSERT_TRUE(page->stockList()->rowCellAt(0));
  ASSERT_TRUE(driver.drag(*page->stockList()->rowCellAt(0)->matrixCells()[1], 0, 200, 20));
  // Time is virtual here, so the pull's release and the load it starts need the clock moved on.
  driver.advance(2);
  ASSERT_TRUE(market.waitForReceived(2991, 2, 30)) << "the pull strip armed and loaded";
}

// One page is taken through all three kinds in turn, so state carries over: sort field 1, picked
// while the B shares are shown, is still in the 2992 and 2993 bodies, and the packet counts keep
// rising.
TEST_F(FundListPagesTest, GradedFundsByKindFromTheExchange) {
  auto page = open<YRKSubFundViewController>(20);
  ASSERT_TRUE(page) << "page kind 20 opens the graded funds";
  EXPECT_EQ(page->customTitle(), "分级基金");
  EXPECT_EQ(page->firstColumn()->columnTitle(), "分级B ▾ ");
  EXPECT_EQ(page->columnItems()[2]->columnTitle(), "涨幅%↓") << "sorted by change, descending";

  const Bytes first = gradedBody(2, 1, 0, 30);
  const auto codes = exchangeGraded(2991, first);
  ASSERT_FALSE(codes.empty());
  ASSERT_TRUE(market.waitForReceived(2991, 1, 30));
  ASSERT_TRUE(waitFor([&] { return page->fundItems().size() == codes.size(); }));
  EXPECT_EQ(newRequests(2991), std::vector<Bytes>{first}) << "direction 0 goes out as sort type 1";
  EXPECT_EQ(shown(page->fundItems()), codes);
  // The row type follows the kind shown: 28 for kind 0, 27 for kind 1 and 29 for kind 2.
  EXPECT_EQ(page->fundItems().at(0)->type(), 28);
  EXPECT_EQ(page->stockList()->maxRowCount(), int64_t(codes.size()));
  auto row = page->stockList()->rowCellAt(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->matrixCells()[1]->labelText(), GradingFundItemTools::getNewPriceString(*page->fundItems().at(0)));

  // "最新" (field 1) sorts from the first row.
  ASSERT_TRUE(tapHeader(*page, 1));
  ASSERT_TRUE(market.waitForReceived(2991, 2, 30));
  // The condition holds at once, so this waits for no particular page state; it lets the pending
  // answer land before the next step.
  ASSERT_TRUE(waitFor([] { return true; }));
  EXPECT_EQ(newRequests(2991), std::vector<Bytes>{gradedBody(1, 1, 0, 30)});

  // The header's pop-up switches to the A shares: new columns, rows cleared, 2992 asked.
  // A kind picked in the header's pop-up (which closes).
  auto choose = [&](int kind) {
    // An ASSERT that fails in here leaves only the lambda, so the test itself goes on. The pop-up
    // is fetched after the header tap because that tap is what opens it.
    ASSERT_TRUE(page->stockList()->rootCell());
    ASSERT_TRUE(driver.tap(*page->stockList()->rootCell()));
    ASSERT_TRUE(page->kindPopView());
    ASSERT_TRUE(tapPopItem(*page->kindPopView(), kind));
  };
  choose(1);
  EXPECT_EQ(page->currentSelIdx(), 1);
  EXPECT_EQ(page->firstColumn()->columnTitle(), "分级A ▾ ");
  EXPECT_EQ(page->columnItems()[3]->columnTitle(), "隐含收益%");
  // The expected rows use field 1 because changing the kind keeps the sort chosen before.
  const auto aCodes = exchangeGraded(2992, gradedBody(1, 1, 0, 30));
  ASSERT_TRUE(market.waitForReceived(2992, 1, 30));
  // Compares codes, not sizes, since B share rows left in place could happen to be equally many.
  ASSERT_TRUE(waitFor([&] { return shown(page->fundItems()) == aCodes; }));
  EXPECT_EQ(newRequests(2992), std::vector<Bytes>{gradedBody(1, 1, 0, 30)});
  EXPECT_EQ(page->fundItems().at(0)->type(), 27);

  // The same kind again reloads without clearing.
  choose(1);
  // Checked before waiting for the new answer, which would otherwise refill the rows and hide that
  // they had been cleared.
  EXPECT_FALSE(page->fundItems().empty());
  ASSERT_TRUE(market.waitForReceived(2992, 2, 30));

  // Parent funds: 2993, rows of kind 29.
  choose(2);
  const auto pCodes = exchangeGraded(2993, gradedBody(1, 1, 0, 30));
  ASSERT_TRUE(market.waitForReceived(2993, 1, 30));
  ASSERT_TRUE(waitFor([&] { return shown(page->fundItems()) == pCodes; }));
  EXPECT_EQ(page->fundItems().at(0)->type(), 29);
  newRequests(2993);

  // Re-tapping the current tab scrolls to the top and asks nothing.
  auto parentRequests = [&] {
    // Counts every 2993 packet so far as the baseline for the negative check below, because the
    // list may have asked for more than its first page by then.
    size_t n = 0;
    for (const auto& packet : market.receivedPackets()) n += packet.type == 2993;
    return n;
  };
  page->setEnablePreLoad(false);  // the scroll below would otherwise ask ahead by itself
  // Any offset other than 0 will do; without it the check for the top would pass even if the
  // re-selection did nothing.
  page->stockList()->setOfsY(40);
  ASSERT_TRUE(waitFor([] { return true; }));
  const size_t parents = parentRequests();
  page->refreshData(fnd::Value::dictionary({{"key", YRKSubFundViewController::kReselectKey}}));
  // This wait is meant to run out: half a second without one more 2993 packet counts as no
  // request.
  EXPECT_FALSE(market.waitForReceived(2993, parents + 1, 0.5));
  // Gives the scroll to the top time to finish before the offset is read.
  driver.advance(1);
  EXPECT_EQ(page->stockList()->ofsY(), 0);

  // A row opens the stock page with the loaded rows.
  ASSERT_TRUE(waitFor([] { return true; }));
  ASSERT_TRUE(driver.tap(*page->stockList()->rowCellAt(0)->matrixCells()[1]));
  auto stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->currentCode(), pCodes.front());
}

// List type 702 becomes fund kind 3, the last byte of the expected body. The same codes are then
// checked in the table and in what the detail page receives.
TEST_F(FundListPagesTest, OpenFundsOfOneKindAndTheirDetailPages) {
  auto page = open<YRKStockOpenFundListViewController>(19, fnd::Value::dictionary({{"QuoteType", 702}}));
  ASSERT_TRUE(page) << "page kind 19 opens the open funds";
  EXPECT_EQ(page->customTitle(), "基金");
  EXPECT_EQ(page->currentListType(), 702);
  const Bytes first = openFundBody(0, 30, 1, 1, 3);
  const auto answer = exchangeOpenFunds(first);
  const std::vector<std::string>& codes = answer.first;
  const int64_t total = answer.second;
  ASSERT_FALSE(codes.empty());
  ASSERT_TRUE(market.waitForReceived(2331, 1, 30));
  ASSERT_TRUE(waitFor([&] { return page->fundItems().size() == codes.size(); }));
  EXPECT_EQ(newRequests(2331), std::vector<Bytes>{first}) << "fund kind 3, sort type 1 for direction 0";
  EXPECT_EQ(shown(page->fundItems()), codes);
  // The table is sized by the total in the reply, not by the rows loaded so far, so rows of later
  // pages have their place before they arrive.
  EXPECT_EQ(page->stockList()->maxRowCount(), total);
  auto row = page->stockList()->rowCellAt(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->matrixCells()[0]->stockNameText().empty(), false);

  // A row opens the open fund page with the fund and the loaded list.
  ASSERT_TRUE(driver.tap(*page->stockList()->rowCellAt(0)->matrixCells()[1]));
  auto detail = topPage<YRKFundDetailPageStandIn>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->pageClass(), YRKFundDetailPages::kOpenFundPage);
  EXPECT_EQ(detail->openFund()->code(), codes.front());
  EXPECT_EQ(detail->openFundList().size(), codes.size());

  // Back on the list: no reload from the top.
  shell->nav->popViewController(false);
  driver.advance(1);
  ASSERT_TRUE(waitFor([] { return true; }));
  // Requests for further pages are allowed after the return; only the body that starts again at
  // row 0 would mean a reload.
  for (const auto& body : newRequests(2331)) EXPECT_NE(body, first);
}

// The 5 passed as "QuoteType" is not the 5 in the request. It is first raised to 704 (5 + 699),
// and 704 then maps to fund kind 5.
TEST_F(FundListPagesTest, MoneyFundsHaveTheirOwnRowsAndPage) {
  auto page = open<YRKStockOpenFundListViewController>(19, fnd::Value::dictionary({{"QuoteType", 5}}));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->currentListType(), 704) << "a list type up to 699 is raised by 699";
  const Bytes first = openFundBody(0, 30, 1, 1, 5);
  const auto codes = exchangeOpenFunds(first).first;
  ASSERT_FALSE(codes.empty());
  ASSERT_TRUE(market.waitForReceived(2331, 1, 30));
  ASSERT_TRUE(waitFor([&] { return page->fundItems().size() == codes.size(); }));
  EXPECT_EQ(newRequests(2331), std::vector<Bytes>{first});
  auto row = page->stockList()->rowCellAt(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->matrixCells()[1]->labelText(),
            YRKOpenFundListItemTools::getWfValueString(*page->fundItems().at(0)));
  ASSERT_TRUE(driver.tap(*page->stockList()->rowCellAt(0)->matrixCells()[1]));
  auto detail = topPage<YRKFundDetailPageStandIn>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->pageClass(), YRKFundDetailPages::kMoneyFundPage);
}

// A graded fund page whose replies the test gives.
class FilingSubFundPage : public YRKSubFundViewController {
 public:
  using YRKSubFundViewController::fileFundRows;
  // Asks for nothing, so the only rows are those a test files itself and no exchange answer can
  // overwrite them.
  void refreshStockList(bool) override {}
};

// Every batch starts at SZ151000 and counts up, so the key under which SZ151000 is found tells
// where the batch was filed. The type is left unset, so a type seen later was given by the filing.
std::vector<std::shared_ptr<GradingFundItem>> gradedRows(int n) {
  std::vector<std::shared_ptr<GradingFundItem>> rows;
  for (int i = 0; i < n; ++i) {
    auto row = std::make_shared<GradingFundItem>();
    row->setCode("SZ15" + std::to_string(1000 + i));
    rows.push_back(row);
  }
  return rows;
}

TEST_F(FundListPagesTest, GradedRepliesAreFiledByBeginUnlessTheListShrankOrTheKindChanged) {
  auto page = push(CMViewController::create<FilingSubFundPage>());
  // `firstKey` is where the batch's first row must land. A reload ignores begin 40 and starts at
  // 0. With begin 60 and 20 rows the batch ends at 80: within a total of 100 it stays at 60, but
  // past a total of 70 it goes to 0.
  struct Case {
    const char* what;
    bool reload;
    int64_t begin, total;
    int rows;
    uint64_t firstKey;
  } cases[] = {
      {"a reload from the top", true, 40, 100, 20, 0},
      {"a further page", false, 60, 100, 20, 60},
      {"a page past the shrunk total goes to the top", false, 60, 70, 20, 0},
  };
  // The cases share one page and run in order; the last leaves the total at 70, which the late
  // reply below must not change to 5.
  for (const auto& c : cases) {
    page->fileFundRows(gradedRows(c.rows), c.total, c.reload, c.begin, 0);
    EXPECT_EQ(page->stockList()->maxRowCount(), c.total) << c.what;
    EXPECT_EQ(page->fundItems().at(c.firstKey)->code(), "SZ151000") << c.what;
    EXPECT_EQ(page->fundItems().at(c.firstKey)->type(), 28) << c.what;
  }
  // A late reply of another kind (A shares while the B shares are shown) is dropped.
  const size_t before = page->fundItems().size();
  page->fileFundRows(gradedRows(5), 5, true, 0, 1);
  EXPECT_EQ(page->fundItems().size(), before);
  EXPECT_EQ(page->stockList()->maxRowCount(), 70);
}

TEST(OpenFundKinds, ListTypeToFundKind) {
  // All four pairs fit the type minus 699 kept to 8 bits: 702 gives 3, while 955 gives 256, which
  // wraps to 0.
  for (auto [type, kind] : std::vector<std::pair<uint16_t, uint8_t>>{{700, 1}, {702, 3}, {704, 5}, {955, 0}})
    EXPECT_EQ(uint8_t(YRKStockOpenFundListViewController::fundKindForListType(type)), kind) << type;
}

TEST_F(FundListPagesTest, FailedRequestsKeepTheRows) {
  auto page = open<YRKSubFundViewController>(20);
  ASSERT_TRUE(page);
  ASSERT_TRUE(market.waitForReceived(2991, 1, 30));
  ASSERT_TRUE(waitFor([&] { return !page->fundItems().empty(); }));
  const auto before = shown(page->fundItems());
  // Packets are still received and counted from here on but get no reply, so the wait for the
  // second request works while the request itself fails.
  market.setStopAnswering(true);
  page->refreshStockList(true);
  ASSERT_TRUE(market.waitForReceived(2991, 2, 30));
  // A virtual minute for the unanswered request to be given up; the rows are compared only after
  // that.
  driver.advance(60);
  ASSERT_TRUE(waitFor([] { return true; }));
  EXPECT_EQ(shown(page->fundItems()), before);
}

// A memory warning while another page is on top drops the fund rows with the table: back on the
// list, the first page is asked again from the top, as on the first show.
TEST_F(FundListPagesTest, AMemoryWarningDropsTheFundRowsSoTheNextShowLoadsFromTheTop) {
  // Back on the list, until the first page asked again has been answered and shown.
  const auto returnAfterMemoryWarning = [&](CMViewController& page, int16_t type,
                                            const std::function<bool()>& rowsShown) {
    // The page must be covered when the warning comes, as the case tested is a page that is not on
    // screen.
    shell->nav->pushViewController(CMViewController::create<YRKStockBaseViewController>(), false);
    driver.runUntilIdle();
    // Empties the record, so the value returned holds only what was asked after the warning.
    newRequests(type);
    page.didReceiveMemoryWarning();
    shell->nav->popViewController(false);
    // Two is the first load plus the one after the return. EXPECT is used since the lambda returns
    // a value, which ASSERT does not allow.
    EXPECT_TRUE(market.waitForReceived(type, 2, 30));
    EXPECT_TRUE(waitFor(rowsShown));
    return newRequests(type);
  };

  auto graded = open<YRKSubFundViewController>(20);
  ASSERT_TRUE(graded);
  ASSERT_TRUE(market.waitForReceived(2991, 1, 30));
  ASSERT_TRUE(waitFor([&] { return !graded->fundItems().empty(); }));
  // Comparing the whole list of bodies also proves that the return asks once, not twice.
  EXPECT_EQ(returnAfterMemoryWarning(*graded, 2991, [&] { return !graded->fundItems().empty(); }),
            std::vector<Bytes>{gradedBody(2, 1, 0, 30)});
  // The table went with the warning, so its presence shows that the return built it again.
  ASSERT_TRUE(graded->stockList());
  EXPECT_EQ(shown(graded->fundItems()), exchangeGraded(2991, gradedBody(2, 1, 0, 30)));
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  // `this->` is needed because the new variable `open` is already in scope in its own initializer
  // and hides the fixture's method.
  auto open = this->open<YRKStockOpenFundListViewController>(19, fnd::Value::dictionary({{"QuoteType", 702}}));
  ASSERT_TRUE(open);
  ASSERT_TRUE(market.waitForReceived(2331, 1, 30));
  ASSERT_TRUE(waitFor([&] { return !open->fundItems().empty(); }));
  EXPECT_EQ(returnAfterMemoryWarning(*open, 2331, [&] { return !open->fundItems().empty(); }),
            std::vector<Bytes>{openFundBody(0, 30, 1, 1, 3)});
  ASSERT_TRUE(open->stockList());
  EXPECT_EQ(shown(open->fundItems()), exchangeOpenFunds(openFundBody(0, 30, 1, 1, 3)).first);
  // The total has to come back as well as the rows, or the table would have the wrong length.
  EXPECT_EQ(open->stockList()->maxRowCount(), exchangeOpenFunds(openFundBody(0, 30, 1, 1, 3)).second);
}

// The graded list built again after a memory warning marks the column it is still sorted by.
TEST_F(FundListPagesTest, GradedListKeepsItsSortArrowOverAMemoryWarning) {
  auto page = open<YRKSubFundViewController>(20);
  ASSERT_TRUE(page);
  ASSERT_TRUE(market.waitForReceived(2991, 1, 30));
  ASSERT_TRUE(waitFor([&] { return !page->fundItems().empty(); }));
  ASSERT_TRUE(tapHeader(*page, 1));
  ASSERT_TRUE(market.waitForReceived(2991, 2, 30));
  ASSERT_TRUE(waitFor([] { return true; }));
  // Establishes the starting point: the arrow has moved from the default change column to the
  // latest price.
  ASSERT_EQ(page->columnItems()[1]->columnTitle(), "最新↓");

  push(CMViewController::create<YRKStockBaseViewController>());
  page->didReceiveMemoryWarning();
  newRequests(2991);
  shell->nav->popViewController(false);
  // The third packet: first load, sort by field 1, and the load on return.
  ASSERT_TRUE(market.waitForReceived(2991, 3, 30));
  ASSERT_TRUE(waitFor([] { return true; }));
  EXPECT_EQ(newRequests(2991), std::vector<Bytes>{gradedBody(1, 1, 0, 30)});
  EXPECT_EQ(page->columnItems()[1]->columnTitle(), "最新↓");
  EXPECT_EQ(page->columnItems()[2]->columnTitle(), "涨幅%");
  // The column items and the header cells are checked separately, since the rebuilt table draws
  // its own labels from the items.
  EXPECT_EQ(page->stockList()->columnHeaders().at(1)->labelText(), "最新↓");
}

TEST_F(FundListPagesTest, MarketTabEmbedsTheGradedFunds) {
  // Has to come before the tab view is asked for, because the maker is looked up by menu id, and
  // 19 in the menu below is kGradedFundOverviewMenuId.
  registerFundListOverviews();
  YRKMarketListDataCenter center;
  auto pages = CMView::create<YrkMarketPagesView>(gfx::Rect{0, 0, 375, 560}, std::weak_ptr<fnd::Object>());
  pages->setDataCenter(center);
  pages->buildMarketMenu(fnd::Value::array({fnd::Value::dictionary({{"type", 7}, {"id", 19}, {"name", "分级基金"}})}));
  auto host = std::dynamic_pointer_cast<YRKEmbeddedListPageView>(pages->marketTabViewByMarket(19));
  ASSERT_TRUE(host);
  auto page = std::dynamic_pointer_cast<YRKSubFundViewController>(host->page());
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->autoRefresh());
  EXPECT_FALSE(page->autoLoadData());
  // Building the embedded page asks for nothing; the first request goes out once the view is in
  // the window, and equals that of the standalone page.
  EXPECT_TRUE(newRequests(2991).empty());
  window->addSubview(pages);
  ASSERT_TRUE(market.waitForReceived(2991, 1, 30));
  ASSERT_TRUE(waitFor([&] { return !page->fundItems().empty(); }));
  EXPECT_EQ(newRequests(2991), std::vector<Bytes>{gradedBody(2, 1, 0, 30)});
  pages->removeFromSuperview();
  // The maker is held statically by the class and would outlive this test, so it is taken out
  // again.
  YrkMarketPagesView::setOverviewMaker(kGradedFundOverviewMenuId, nullptr);
}

}  // namespace FundLists_test
}  // namespace yrk
