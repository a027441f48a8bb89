// The special lists through the quote list router (or the home page's opener), headless, against
// the simulated exchange on loopback (dispatch server, data manager, market channel) and a
// loopback news server: each page's request bytes as the exchange receives them, its rows as the
// exchange answers, sorting and paging, its taps, and its answers to failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DLCommonFunc.h"
#include "Foundation/UserDefaults.h"
#include "JsonHttpServer.h"
#include "MRDPackageData2987.h"
#include "MarketDataUtiles.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "SimExchangeProducts.h"
#include "SpecialListPages.h"
#include "YRKHistoryStockViewController.h"
#include "YRKJDTJViewController.h"
#include "YRKJYGZViewController.h"
#include "YRKOptionListViewController.h"
#include "YRKProductsReplyClasses.h"
#include "YRKSpecialListStockCache.h"
#include "YRKStockListItem+Tools.h"
#include "YRKStockPageEntry.h"
#include "YRKUIThemeManger.h"
#include "testing/QuoteListPageTestFixture.h"

namespace yrk {
namespace SpecialLists_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLists;
using quillon::peers::SimExchangeProducts;
using Bytes = fnd::Bytes;
using V = fnd::Value;

constexpr char kUnderlying[] = "SH510050";
constexpr int32_t kExtraShares = 150;

// Request bodies written here, byte by byte, as the exchange must receive them.
Bytes optionBody(int8_t sort, int8_t dir, int8_t side, int16_t begin) {
  Bytes b;
  DLCommonFunc::writeByte(b, 1);
  DLCommonFunc::writeIntNum(b, int32_t(0xAC1400D3u));
  DLCommonFunc::writeString(b, kUnderlying);
  DLCommonFunc::writeByte(b, sort);
  DLCommonFunc::writeByte(b, dir);
  DLCommonFunc::writeByte(b, side);
  DLCommonFunc::writeShort(b, begin);
  DLCommonFunc::writeShort(b, 20);
  return b;
}

// The self-stock cache of a test.
class FakeStockCache : public YRKSpecialListStockCache {
 public:
  std::vector<std::string> historyStockCodeArray() const override { return history; }
  std::vector<std::string> selfStockCodeArray() const override { return self; }
  std::vector<std::string> history, self;
};

class SpecialListsTest : public test::QuoteListPageTest {
 protected:
  SpecialListsTest() : QuoteListPageTest(kExtraShares) {
    exchange->addOptionChain(kUnderlying, "上证50交易基金", "50ETF", 2650, {2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000},
                             {3, 4, 6, 9});
  }
  void SetUp() override {
    quillon::peers::installProducts(market, exchange, [this] { return at; });
    QuoteListPageTest::SetUp();
    registerProductsReplyClasses(fnd::ClassRegistry::shared());
    // The exchange answers a code list with at most codeRowCap rows when it is set.
    market.setHandler(2955, [this](const quillon::peers::MarketPacket& request) {
      auto q = SimExchangeLists::readRequest(request.body, false);
      if (q && codeRowCap > 0 && SimExchangeLists::isCodeListId(q->listId) && q->codes.size() > codeRowCap)
        q->codes.resize(codeRowCap);
      return std::vector<quillon::peers::MarketReply>{
          quillon::peers::MarketReply(q ? SimExchangeLists::stockListBody(*exchange, *q, at) : Bytes())};
    });
    registerSpecialListPages(router());
    YRKSpecialListStockCache::setShared(cache);
    showInNavigation(CMViewController::create<YRKStockBaseViewController>());
  }
  void TearDown() override {
    for (int32_t kind : {10, 17, 18}) router().setPageMaker(kind, nullptr);
    YRKSpecialListStockCache::setShared(nullptr);
    fnd::UserDefaults::standard().removeObjectForKey("NewsWebServer");
    QuoteListPageTest::TearDown();
  }
  // The bodies of the packets of `type` received since the last call for that type.
  std::vector<Bytes> newRequests(int16_t type) {
    std::vector<Bytes> out;
    size_t n = 0;
    for (const auto& packet : market.receivedPackets())
      if (packet.type == type && n++ >= seen_[type]) out.push_back(packet.body);
    seen_[type] = n;
    return out;
  }
  bool waitFor(const std::function<bool()>& condition) {
    return test::waitUntil(condition, 60) && test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 60) &&
           driver.runUntilIdle();
  }
  // Waits until the exchange received `count` more packets of `type` than seen so far and the
  // page settled.
  bool waitForRequests(int16_t type, size_t count) {
    return market.waitForReceived(type, seen_[type] + count, 30) &&
           test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 60) && driver.runUntilIdle() &&
           test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 60) && driver.runUntilIdle();
  }
  bool tapHeader(YRKCommonStockListViewController& page, int64_t column) {
    page.stockList()->contentScroll()->setContentOffset({0, 0});
    driver.runUntilIdle();
    return driver.tap(*page.stockList()->columnHeaders().at(column));
  }
  // Puts row `row` at the table's top and lets the scroll come to rest (the page then fetches
  // what it lacks around the visible rows).
  void scrollToRow(YRKCommonStockListViewController& page, int64_t row) {
    auto table = page.stockList();
    const double y = row <= 0 ? 0 : table->headerRowHeight() + double(row - 1) * table->defaultRowHeight();
    auto rows = table->contentTable();
    rows->setContentOffset({0, y});
    driver.runUntilIdle();
    if (auto d = rows->delegate()) d->scrollViewDidEndDecelerating(*rows);
    driver.runUntilIdle();
  }

  // The exchange's option codes for a request body.
  std::vector<std::string> exchangeOptions(const Bytes& body) const {
    const auto q = SimExchangeProducts::readOptionRequest(body);
    EXPECT_TRUE(q);
    MRDPackageData2987 reply;
    reply.parseFromData(SimExchangeProducts::optionListBody(*exchange, *q, at), 0);
    std::vector<std::string> codes;
    for (const auto& row : reply.rows()) codes.push_back(row->code());
    return codes;
  }
  // The exchange's security codes for a 2955 body.
  std::vector<std::string> exchangeCodes(const Bytes& body) const {
    auto q = SimExchangeLists::readRequest(body, false);
    EXPECT_TRUE(q);
    return q ? SimExchangeLists::pageCodes(*exchange, *q, at) : std::vector<std::string>{};
  }
  std::vector<std::string> aShares(size_t n) const {
    std::vector<std::string> out;
    for (const auto& s : exchange->securities())
      if (s.kind == quillon::peers::kSimStock && out.size() < n) out.push_back(s.code);
    return out;
  }
  static std::vector<std::string> shownCodes(const YRKCommonStockListViewController& page) {
    std::vector<std::string> out;
    for (const auto& [key, row] : page.stockListItems()) out.push_back(row->code());
    return out;
  }
  static std::vector<std::string> optionCodes(const YRKOptionListViewController& page, uint64_t from, uint64_t n) {
    std::vector<std::string> out;
    for (uint64_t k = from; k < from + n; ++k) {
      auto it = page.optionItems().find(k);
      if (it == page.optionItems().end()) break;
      out.push_back(it->second->code());
    }
    return out;
  }

  std::shared_ptr<FakeStockCache> cache = std::make_shared<FakeStockCache>();
  size_t codeRowCap = 0;
  std::map<int16_t, size_t> seen_;
};

// ---- option list

TEST_F(SpecialListsTest, OptionListAsksTheUnderlyingAndOnePageOfItsOptionsInOneGroup) {
  auto page = open<YRKOptionListViewController>(10);
  ASSERT_TRUE(page) << "page kind 10 opens the option list";
  EXPECT_EQ(page->customTitle(), "上证50ETF期权");
  ASSERT_TRUE(waitFor([&] { return page->optionItems().size() >= 20 && page->labelPrice()->text() != "--"; }));

  const std::vector<Bytes> quotes = newRequests(2955);
  ASSERT_EQ(quotes.size(), 1u);
  EXPECT_EQ(quotes[0], test::codeListBody(60101, 0, {kUnderlying}));
  const Bytes first = optionBody(8, 0, 2, 0);
  std::vector<Bytes> options = newRequests(2987);
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0], first) << "both sides until the switch is touched, by volume, 20 rows";
  const std::vector<std::string> expected = exchangeOptions(first);
  ASSERT_EQ(expected.size(), 20u);
  EXPECT_EQ(optionCodes(*page, 0, 20), expected);
  EXPECT_EQ(page->stockList()->maxRowCount(), 64) << "eight strikes, four months, both sides";

  // The header shows the underlying's quote in its colours.
  const auto quote = exchange->quote(kUnderlying, at);
  ASSERT_TRUE(quote);
  EXPECT_NEAR(std::stod(page->labelPrice()->text()), quote->last / 1000.0, 0.0005);
  EXPECT_NE(page->labelZF()->text(), "--");
  EXPECT_NE(page->labelZF()->text().find('%'), std::string::npos);
  EXPECT_NE(page->labelZD()->text(), "--");
  const uint64_t colour = quote->last > quote->prevClose ? 402 : quote->last < quote->prevClose ? 408 : 412;
  EXPECT_EQ(page->labelPrice()->textColor(), matrixThemeColor(colour));
  // A theme change recolours the header and keeps the figures.
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t theme = themes.themeIndex();
  const std::string price = page->labelPrice()->text();
  themes.changeThemeWithIndex(theme == 0 ? 1 : 0);
  driver.runUntilIdle();
  EXPECT_EQ(page->labelPrice()->textColor(), matrixThemeColor(colour));
  EXPECT_EQ(page->topPanel()->backgroundColor(), matrixThemeColor(20));
  EXPECT_EQ(page->labelPrice()->text(), price);
  themes.changeThemeWithIndex(theme);
  driver.runUntilIdle();

  // Cells come from the option style: name, then latest price.
  auto row = page->stockList()->rowCellAt(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->matrixCells()[0]->labelText(), page->optionItems().at(0)->name());

  // A later page (the table's top at row 45) lands under its positions, the first untouched.
  const auto firstRow = page->optionItems().at(0);
  scrollToRow(*page, 45);
  ASSERT_TRUE(waitFor([&] { return page->optionItems().count(40) > 0; }));
  const Bytes later = optionBody(8, 0, 2, 40);
  options = newRequests(2987);
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0], later);
  EXPECT_EQ(optionCodes(*page, 40, 20), exchangeOptions(later));
  EXPECT_EQ(page->optionItems().at(0), firstRow);
  EXPECT_EQ(page->stockList()->maxRowCount(), 64);

  // Puts: side 1 from position 0, the list at the top, only puts.
  ASSERT_TRUE(driver.tapAt(*page->seg(), page->seg()->rectForSegment(1).center()));
  ASSERT_TRUE(waitForRequests(2987, 1));
  ASSERT_TRUE(waitFor([&] { return page->stockList()->maxRowCount() == 32; }));
  options = newRequests(2987);
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0], optionBody(8, 0, 1, 0));
  EXPECT_EQ(page->currentOptionType(), 1);
  EXPECT_EQ(page->stockList()->maxRowCount(), 32) << "a reload takes the smaller total";
  EXPECT_EQ(page->stockList()->currentRowPosition(), 0);
  EXPECT_EQ(page->optionItems().size(), 20u) << "the reload dropped the earlier rows";
  for (const auto& [key, option] : page->optionItems()) EXPECT_NE(option->name().find("沽"), std::string::npos);

  // A header tap ("最新", sort field 2) asks the server sorted by price.
  ASSERT_TRUE(tapHeader(*page, 1));
  const std::vector<std::string> byPrice = exchangeOptions(optionBody(2, 0, 1, 0));
  ASSERT_TRUE(waitFor([&] { return optionCodes(*page, 0, 20) == byPrice; }));
  options = newRequests(2987);
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0], optionBody(2, 0, 1, 0));

  // A row opens that option's stock page; the header opens the underlying's.
  const std::string tapped = page->optionItems().at(1)->code();
  ASSERT_TRUE(driver.tap(*page->stockList()->rowCellAt(1)->matrixCells()[1]));
  auto stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->currentCode(), tapped);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tap(*page->topButton()));
  stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->currentCode(), kUnderlying);
  ASSERT_EQ(stock->stockList().size(), 1u);
  EXPECT_EQ(stock->stockList()[0]->name(), "50ETF");
  EXPECT_EQ(stock->stockList()[0]->type(), 10);
}

// Back from another page the list stays where it was; after a memory warning dropped
// the table while the other page was on top, the list loads again from its first row.
TEST_F(SpecialListsTest, OptionListKeepsItsPlaceOnReturnAndReloadsAfterAMemoryWarning) {
  auto page = open<YRKOptionListViewController>(10);
  ASSERT_TRUE(page);
  ASSERT_TRUE(waitFor([&] { return page->optionItems().size() >= 20; }));
  scrollToRow(*page, 45);
  ASSERT_TRUE(waitFor([&] { return page->optionItems().count(40) > 0; }));
  const int64_t position = page->stockList()->currentRowPosition();
  ASSERT_GT(position, 40);
  newRequests(2987);

  shell->nav->pushViewController(CMViewController::create<YRKStockBaseViewController>(), false);
  driver.runUntilIdle();
  shell->nav->popViewController(false);
  ASSERT_TRUE(waitForRequests(2987, 1));
  ASSERT_TRUE(waitFor([] { return true; }));
  std::vector<Bytes> options = newRequests(2987);
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0], optionBody(8, 0, 2, int16_t(position - 5))) << "a page around the shown rows";
  EXPECT_EQ(page->stockList()->currentRowPosition(), position) << "not scrolled to the top";
  EXPECT_GT(page->optionItems().count(40), 0u) << "the rows further down stay";

  shell->nav->pushViewController(CMViewController::create<YRKStockBaseViewController>(), false);
  driver.runUntilIdle();
  page->didReceiveMemoryWarning();
  EXPECT_FALSE(page->stockList());
  EXPECT_TRUE(page->optionItems().empty()) << "the rows go with the table";
  shell->nav->popViewController(false);
  ASSERT_TRUE(waitForRequests(2987, 1));
  ASSERT_TRUE(waitFor([&] { return page->optionItems().size() >= 20; }));
  options = newRequests(2987);
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0], optionBody(8, 0, 2, 0));
  EXPECT_EQ(page->stockList()->maxRowCount(), 64);
  EXPECT_EQ(page->optionItems().count(40), 0u);
  EXPECT_EQ(page->stockList()->rowCellAt(0)->matrixCells()[0]->labelText(), page->optionItems().at(0)->name());
}

// At 375 points: the 60-point header (2:1 columns, 1.5:1 rows, the changes at 0.2:1:1:0.2), the
// list under it down to the 45-point switch at the bottom.
TEST_F(SpecialListsTest, OptionPageLayoutAt375Points) {
  auto page = open<YRKOptionListViewController>(10);
  ASSERT_TRUE(page);
  const gfx::Rect b = page->view()->bounds();
  ASSERT_EQ(b.width(), 375);
  EXPECT_EQ(page->topPanel()->frame(), (gfx::Rect{0, 0, 375, 60}));
  EXPECT_EQ(page->seg()->frame(), (gfx::Rect{0, b.height() - 45, 375, 45}));
  EXPECT_EQ(page->stockList()->frame(), (gfx::Rect{0, 60, 375, b.height() - 105}));
  EXPECT_EQ(page->topButton()->frame(), (gfx::Rect{0, 0, 375, 60}));
  EXPECT_EQ(page->labelPrice()->frame(), (gfx::Rect{0, 0, 250, 36}));
  const double unit = 250 / 2.4;
  EXPECT_NEAR(page->labelZD()->frame().x(), 0.2 * unit, 1e-9);
  EXPECT_NEAR(page->labelZF()->frame().x(), 1.2 * unit, 1e-9);
  EXPECT_NEAR(page->labelZF()->frame().width(), unit, 1e-9);
  EXPECT_EQ(page->labelZF()->frame().y(), 36);
  EXPECT_EQ(page->labelZF()->frame().height(), 24);
}

// The switch rebuilt after a memory warning shows the side the list still asks for.
TEST_F(SpecialListsTest, OptionSwitchKeepsTheChosenSideOverAMemoryWarning) {
  auto page = open<YRKOptionListViewController>(10);
  ASSERT_TRUE(page);
  ASSERT_TRUE(waitFor([&] { return page->optionItems().size() >= 20; }));
  ASSERT_TRUE(driver.tapAt(*page->seg(), page->seg()->rectForSegment(1).center()));
  ASSERT_TRUE(waitFor([&] { return page->stockList()->maxRowCount() == 32; }));
  shell->nav->pushViewController(CMViewController::create<YRKStockBaseViewController>(), false);
  driver.runUntilIdle();
  page->didReceiveMemoryWarning();
  newRequests(2987);
  shell->nav->popViewController(false);
  ASSERT_TRUE(waitForRequests(2987, 1));
  EXPECT_EQ(newRequests(2987), std::vector<Bytes>{optionBody(8, 0, 1, 0)});
  ASSERT_TRUE(page->seg());
  EXPECT_EQ(page->seg()->selectedSegmentIndex(), 1) << "puts, as asked";
}

TEST_F(SpecialListsTest, OptionListOfAnUnknownUnderlyingKeepsItsHeaderAndHasNoRows) {
  auto page = CMViewController::create<YRKOptionListViewController>();
  page->setOptionCode("SH519999");
  shell->nav->pushViewController(page, false);
  ASSERT_TRUE(waitForRequests(2987, 1));
  EXPECT_EQ(page->labelPrice()->text(), "--");
  EXPECT_EQ(page->labelZF()->text(), "--");
  EXPECT_EQ(page->labelZD()->text(), "--");
  EXPECT_TRUE(page->optionItems().empty());
  EXPECT_EQ(page->stockList()->maxRowCount(), 0);

  // A failed group changes nothing and still ends.
  market.setStopAnswering(true);
  page->refreshStockList(true);
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 30));
    driver.advance(1);
  }
  EXPECT_EQ(page->labelPrice()->text(), "--");
  EXPECT_TRUE(page->optionItems().empty());
}

// ---- stage statistics

TEST_F(SpecialListsTest, StageStatisticsRanksASegmentOnTheServerAndPages) {
  auto page = open<YRKJDTJViewController>(17);
  ASSERT_TRUE(page) << "page kind 17 opens the stage statistics";
  EXPECT_EQ(page->customTitle(), "阶段统计");
  EXPECT_EQ(page->dropDownViewTitles(),
            (std::vector<std::string>{"沪深Ａ股", "上证Ａ股", "深证Ａ股", "上证Ｂ股", "深证Ｂ股", "中小板块", "创业板",
                                      "最近浏览", "自选股票"}));
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() >= 30; }));
  const Bytes first = test::rankListBody(0, 33921, 5, 0, 0, 30);
  std::vector<Bytes> sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], first);
  EXPECT_EQ(shownCodes(*page), exchangeCodes(first));
  EXPECT_EQ(page->stockList()->maxRowCount(), 30 + kExtraShares);
  EXPECT_EQ(page->columnItems()[1]->columnTitle(), "7日涨幅%↓");

  // A header tap ("30日涨幅%", column 7) ranks on the server from the top.
  ASSERT_TRUE(tapHeader(*page, 3));
  const std::vector<std::string> bySeven = exchangeCodes(test::rankListBody(0, 33921, 7, 0, 0, 30));
  ASSERT_TRUE(waitFor([&] { return shownCodes(*page) == bySeven; }));
  sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], test::rankListBody(0, 33921, 7, 0, 0, 30));

  // A further page files its rows under their positions.
  scrollToRow(*page, 45);
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().count(40) > 0; }));
  sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], test::rankListBody(0, 33921, 7, 0, 40, 20));
  const std::vector<std::string> later = exchangeCodes(sent[0]);
  ASSERT_EQ(later.size(), 20u);
  EXPECT_EQ(page->stockListItems().at(40)->code(), later[0]);
  EXPECT_EQ(page->stockListItems().at(0)->code(), bySeven[0]);

  // A row opens the stock page with the list.
  scrollToRow(*page, 0);
  const std::string tapped = page->stockListItems().at(2)->code();
  ASSERT_TRUE(driver.tap(*page->stockList()->rowCellAt(2)->matrixCells()[1]));
  auto stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->currentCode(), tapped);
}

TEST_F(SpecialListsTest, StageStatisticsAsksCodeListsWholeOrInTwoHalvesAndSortsThemOnTheDevice) {
  auto page = open<YRKJDTJViewController>(17);
  ASSERT_TRUE(page);
  ASSERT_TRUE(waitFor([&] { return !page->stockListItems().empty(); }));
  newRequests(2955);
  const std::vector<std::string> shares = aShares(120);
  ASSERT_EQ(shares.size(), 120u);

  struct Case {
    const char* what;
    int64_t kind;  // drop-down index: 7 history, 8 self-stocks
    size_t codes;
    std::vector<size_t> halves;  // codes per request sent
  };
  const Case cases[] = {
      {"empty history: nothing sent", 7, 0, {}},
      {"49 self-stocks: one request", 8, 49, {49}},
      {"50 self-stocks: two, the second empty", 8, 50, {50, 0}},
      {"120 in the history: 50 and 70", 7, 120, {50, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> codes(shares.begin(), shares.begin() + c.codes);
    (c.kind == 7 ? cache->history : cache->self) = codes;
    const std::string title = page->dropDownViewTitles()[size_t(c.kind)];
    page->handleTitleViewItemSelectedAtIndex(c.kind, title);
    EXPECT_EQ(page->currentListType(), c.kind == 7 ? 106 : 107);
    EXPECT_EQ(page->firstColumn()->columnTitle(), title);
    if (c.halves.empty()) {
      driver.advance(1);
      ASSERT_TRUE(waitFor([] { return true; }));
      EXPECT_TRUE(newRequests(2955).empty());
      EXPECT_TRUE(page->stockListItems().empty());
      EXPECT_EQ(page->stockList()->maxRowCount(), 0);
      continue;
    }
    ASSERT_TRUE(waitForRequests(2955, c.halves.size()));
    ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == c.codes; }));
    // The halves travel on their own; the exchange may take them in either order.
    std::vector<Bytes> sent = newRequests(2955), wantedBodies;
    size_t from = 0;
    for (size_t half : c.halves) {
      const std::vector<std::string> part(codes.begin() + from, codes.begin() + from + half);
      wantedBodies.push_back(test::codeListBody(c.kind == 7 ? 106 : 107, 33921, part));
      from += half;
    }
    std::sort(sent.begin(), sent.end());
    std::sort(wantedBodies.begin(), wantedBodies.end());
    EXPECT_EQ(sent, wantedBodies);
    EXPECT_EQ(page->stockList()->maxRowCount(), int64_t(c.codes));
    // Sorted on the device by the 7-day rise, largest first.
    const auto rows = page->stockListItemArray();
    EXPECT_EQ(sortStockListArrayWithFeildType(rows, 5, 0), rows);
    std::vector<std::string> shown = shownCodes(*page), wanted = codes;
    std::sort(shown.begin(), shown.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(shown, wanted);
  }

  // A failed half gives no rows; the other half is still shown.
  market.setHandler(2955, [this, shares](const quillon::peers::MarketPacket& request) {
    auto q = SimExchangeLists::readRequest(request.body, false);
    const bool fail = !q || (!q->codes.empty() && q->codes.front() == shares[50]);
    return std::vector<quillon::peers::MarketReply>{
        quillon::peers::MarketReply(fail ? Bytes() : SimExchangeLists::stockListBody(*exchange, *q, at))};
  });
  cache->history = shares;
  page->handleTitleViewItemSelectedAtIndex(7, "最近浏览");
  ASSERT_TRUE(waitForRequests(2955, 2));
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 50; }));
  EXPECT_EQ(page->stockList()->maxRowCount(), 50);
  newRequests(2955);

  // Back to a segment: the codes are dropped and the server ranks again.
  page->handleTitleViewItemSelectedAtIndex(1, "上证Ａ股");
  ASSERT_TRUE(waitForRequests(2955, 1));
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 30; }));
  EXPECT_EQ(newRequests(2955), std::vector<Bytes>{test::rankListBody(11, 33921, 5, 0, 0, 30)});
  EXPECT_TRUE(page->codeList().empty());
}

// ---- trading attention

class TradingAttentionTest : public SpecialListsTest {
 protected:
  void SetUp() override {
    SpecialListsTest::SetUp();
    ASSERT_TRUE(news.start());
    fnd::UserDefaults::standard().setObject(V(news.urlFor("")), "NewsWebServer");
  }
  void TearDown() override {
    news.stop();
    SpecialListsTest::TearDown();
  }
  static V entry(const std::string& code, const std::string& reason) {
    return V::dictionary({{"stockcode", code}, {"stockname", "名"}, {"sszt", reason}});
  }
  bool settled(const YRKJYGZViewController& page) {
    return waitFor([&] { return page.pendingDownloads() == 0; }) &&
           test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 30) && driver.runUntilIdle();
  }
  quillon::peers::JsonHttpServer news;
};

TEST_F(TradingAttentionTest, AttentionListAsksTheQuotesOfTheDocumentsStocksAndShowsTheirReasons) {
  const V entries = V::array({entry("SH600100", "业绩预增"), entry("SH699999", "停牌"), entry("SZ000200", "回购")});
  news.setJson(YRKJYGZViewController::kDocumentPath, V::array({V::dictionary({{"data", entries}})}));
  auto page = open<YRKJYGZViewController>(18);
  ASSERT_TRUE(page) << "page kind 18 opens the trading attention list";
  EXPECT_EQ(page->customTitle(), "交易关注");
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 2; }));
  ASSERT_TRUE(settled(*page));
  std::vector<Bytes> sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  Bytes body;
  DLCommonFunc::writeUnsignedShort(body, 107);
  DLCommonFunc::writeUnsignedShort(body, 1024);
  DLCommonFunc::writeShort(body, 3);
  for (const char* c : {"SH600100", "SH699999", "SZ000200"}) DLCommonFunc::writeString(body, c);
  EXPECT_EQ(sent[0], body);
  EXPECT_EQ(page->stockList()->maxRowCount(), 2) << "the unknown code has no row";
  std::vector<std::string> titles;
  for (const auto& c : page->columnItems()) titles.push_back(c->columnTitle());
  EXPECT_EQ(titles, (std::vector<std::string>{"名称代码", "涨幅", "5日涨幅", "关注原因"}));

  // Rows follow the reply; the reason column reads the entry of the same row number.
  auto row = page->stockList()->rowCellAt(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->matrixCells()[0]->stockNameText(), exchange->security("SZ000200")->name);
  EXPECT_EQ(row->matrixCells()[3]->labelText(), "停牌");
  EXPECT_EQ(row->matrixCells()[3]->labelColor(), gfx::Color::fromRGB(128, 128, 128));
  EXPECT_EQ(row->matrixCells()[1]->labelText(), YRKStockListItemTools::getZFString(*page->stockListItems().at(1)));

  // Failed or malformed documents keep the entries; the quotes are asked again for them.
  struct Case {
    const char* what;
    std::function<void()> serve;
  };
  const Case failures[] = {
      {"not JSON", [&] { news.setBody(YRKJYGZViewController::kDocumentPath, "{data: ["); }},
      {"no data", [&] { news.setJson(YRKJYGZViewController::kDocumentPath, V::dictionary({{"other", 1}})); }},
      {"server error", [&] { news.setBody(YRKJYGZViewController::kDocumentPath, "oops", 500); }},
      {"connection dropped", [&] { news.setDropConnection(YRKJYGZViewController::kDocumentPath); }},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.what);
    c.serve();
    page->handleRefreshBtnPressed(nullptr);
    ASSERT_TRUE(settled(*page));
    ASSERT_TRUE(waitForRequests(2955, 1));
    sent = newRequests(2955);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], body);
    EXPECT_EQ(page->stockWebItems().size(), 3u);
  }

  // The object alone gives the same entries as the array around it; an empty "data" asks nothing
  // and leaves the table.
  news.setJson(YRKJYGZViewController::kDocumentPath,
               V::dictionary({{"data", V::array({entry("SZ000200", "回购"), entry("SH600100", "业绩预增")})}}));
  page->handleRefreshBtnPressed(nullptr);
  ASSERT_TRUE(settled(*page));
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().at(0)->code() == "SZ000200"; }));
  EXPECT_EQ(page->stockWebItems().size(), 2u);
  newRequests(2955);
  news.setJson(YRKJYGZViewController::kDocumentPath, V::dictionary({{"data", V::array()}}));
  page->handleRefreshBtnPressed(nullptr);
  ASSERT_TRUE(settled(*page));
  driver.advance(1);
  EXPECT_TRUE(newRequests(2955).empty());
  EXPECT_EQ(page->stockListItems().size(), 2u);
}

TEST(TradingAttentionDocument, EntriesOfDocuments) {
  const V e = V::dictionary({{"stockcode", "SH600100"}, {"sszt", "因"}});
  struct Case {
    const char* what;
    V document;
    std::optional<size_t> entries;
  };
  const Case cases[] = {
      {"object", V::dictionary({{"data", V::array({e, e})}}), 2},
      {"array of the object", V::array({V::dictionary({{"data", V::array({e})}})}), 1},
      {"empty data", V::dictionary({{"data", V::array()}}), 0},
      {"entries without a code are dropped", V::dictionary({{"data", V::array({e, V(3), V::dictionary()})}}), 1},
      {"empty array", V::array(), std::nullopt},
      {"data not an array", V::dictionary({{"data", "x"}}), std::nullopt},
      {"no document", V(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto got = YRKJYGZViewController::entriesOfDocument(c.document);
    ASSERT_EQ(got.has_value(), c.entries.has_value());
    if (got) {
      EXPECT_EQ(got->size(), *c.entries);
    }
  }
}

// ---- browsing history

TEST_F(SpecialListsTest, HistoryListJoinsASecondRequestWhenTheServerCutsTheFirst) {
  codeRowCap = 50;
  const std::vector<std::string> shares = aShares(80);
  cache->history = shares;
  pushHistoryStockPage();
  auto page = topPage<YRKHistoryStockViewController>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->customTitle(), "最新浏览");
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 80; }));
  std::vector<Bytes> sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], test::codeListBody(106, 33277, shares));
  EXPECT_EQ(sent[1], test::codeListBody(106, 33277, std::vector<std::string>(shares.begin() + 50, shares.end())));
  EXPECT_EQ(shownCodes(*page), shares) << "sort field 0 keeps the history's order";
  EXPECT_EQ(page->stockList()->maxRowCount(), 80);
  EXPECT_EQ(page->firstColumn()->columnTitle(), "最新浏览");

  // With the whole history on hand a refresh renews only the rows on screen: at top row 66,
  // the 14 codes under 66 to 79 (fewer than 15 left).
  const auto before79 = page->stockListItems().at(79);
  scrollToRow(*page, 66);
  ASSERT_EQ(page->stockList()->currentRowPosition(), 66);
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().at(79) != before79; }));
  sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], test::codeListBody(106, 33277, std::vector<std::string>(shares.begin() + 66, shares.end())));

  // A screen refresh whose reply no longer matches a row's code leaves that row: the exchange
  // answers the first code with the history's oldest stock instead.
  market.setHandler(2955, [this, shares](const quillon::peers::MarketPacket& request) {
    auto q = SimExchangeLists::readRequest(request.body, false);
    if (q && !q->codes.empty()) q->codes[0] = shares[0];
    return std::vector<quillon::peers::MarketReply>{
        quillon::peers::MarketReply(q ? SimExchangeLists::stockListBody(*exchange, *q, at) : Bytes())};
  });
  const uint64_t top = uint64_t(page->stockList()->currentRowPosition());
  const auto beforeTop = page->stockListItems().at(top), beforeNext = page->stockListItems().at(top + 1);
  page->refreshCurrentScreen();
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().at(top + 1) != beforeNext; }));
  EXPECT_EQ(newRequests(2955).size(), 1u);
  EXPECT_EQ(page->stockListItems().at(top), beforeTop) << "its reply row was another code";
  EXPECT_EQ(page->stockListItems().at(top + 1)->code(), shares[top + 1]);
}

// The home page makes the browsing history list by its class name.
TEST_F(SpecialListsTest, TheHistoryListIsMadeByItsClassName) {
  fnd::ClassRegistry registry;
  registerSpecialListPages(router(), registry);
  EXPECT_TRUE(registry.createAs<YRKHistoryStockViewController>("YRKHistoryStockViewController"));
}

TEST_F(SpecialListsTest, HistoryListOfFiftyCodesTakesOneReplyAndAnEmptyHistoryAsksNothing) {
  codeRowCap = 48;
  cache->history = aShares(50);
  pushHistoryStockPage();
  auto page = topPage<YRKHistoryStockViewController>();
  ASSERT_TRUE(page);
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 48; }));
  driver.advance(1);
  EXPECT_EQ(newRequests(2955).size(), 1u) << "50 codes never take a second request";
  EXPECT_EQ(page->stockList()->maxRowCount(), 48);

  // A header tap sorts the rows on the device, without a request.
  ASSERT_TRUE(tapHeader(*page, 1));
  driver.runUntilIdle();
  EXPECT_TRUE(newRequests(2955).empty());
  const auto rows = page->stockListItemArray();
  EXPECT_EQ(sortStockListArrayWithFeildType(rows, page->sortField(), page->sortDirection()), rows);
  EXPECT_NE(page->sortField(), 0);

  // A shorter history (a plain refresh) leaves no row of the longer one behind.
  cache->history = aShares(10);
  page->refreshStockList(false);
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 10; }));
  EXPECT_EQ(page->stockList()->maxRowCount(), 10);
  newRequests(2955);

  cache->history.clear();
  page->refreshStockList(true);
  driver.advance(1);
  ASSERT_TRUE(waitFor([] { return true; }));
  EXPECT_TRUE(newRequests(2955).empty());
  EXPECT_TRUE(page->stockListItems().empty());
  EXPECT_EQ(page->stockList()->maxRowCount(), 0);
}

}  // namespace SpecialLists_test
}  // namespace yrk
