// The plate list pages through the quote list router, headless, against the simulated exchange
// on loopback (dispatch server, data manager, market channel): each page's request bytes as the
// exchange receives them, its rows as the exchange answers, sorting and paging, its taps; and the
// single plate list's bounded resending of a failed group on the virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CMMatrixCellView+Kinds.h"
#include "DLCommonFunc.h"
#include "UIKit/ScrollView.h"
#include "PlateListPages.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "UIKit/ScrollView.h"
#include "YRKQuoteListStyle.h"
#include "YRKSVZJLViewController.h"
#include "YRKSingleSVPlateViewController.h"
#include "YRKSinglePlateListViewController.h"
#include "YRKStockPlateItem.h"
#include "YRKStockPageEntry.h"
#include "YRKStockPlateListViewController.h"
#include "YRKUIThemeManger.h"
#include "testing/QuoteListPageTestFixture.h"

namespace yrk {
namespace PlateLists_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLists;
using Bytes = fnd::Bytes;

// Request bodies written here, byte by byte, as the exchange must receive them.
Bytes pagedBody(uint16_t listId, int64_t mask, bool wideMask, int8_t sort, int8_t dir, int16_t begin, int16_t count,
                const std::string& code = {}) {
  Bytes b;
  DLCommonFunc::writeUnsignedShort(b, listId);
  if (wideMask) DLCommonFunc::writeIntNum(b, int32_t(mask));
  else DLCommonFunc::writeUnsignedShort(b, uint16_t(mask));
  DLCommonFunc::writeByte(b, sort);
  DLCommonFunc::writeByte(b, dir);
  DLCommonFunc::writeShort(b, begin);
  DLCommonFunc::writeShort(b, count);
  if (!code.empty()) DLCommonFunc::writeString(b, code);
  return b;
}

// Some more A shares than the exchange's own table, so that the stock rankings page.
constexpr int32_t kExtraShares = 60;

class PlateListPagesTest : public test::QuoteListPageTest {
 protected:
  PlateListPagesTest() : QuoteListPageTest(kExtraShares) {}
  void SetUp() override {
    QuoteListPageTest::SetUp();
    registerPlateListPages(router());
    showInNavigation(CMViewController::create<YRKStockBaseViewController>());
  }
  void TearDown() override {
    for (int32_t kind : {1, 12, 13, 14, YRKQuoteMarketFactory::kPlateStocksKind, YRKQuoteMarketFactory::kPlateCapitalKind}) router().setPageMaker(kind, nullptr);
    QuoteListPageTest::TearDown();
  }
  // The bodies of the packets of `type` received since the last call.
  std::vector<Bytes> newRequests(int16_t type) {
    std::vector<Bytes> out;
    const auto packets = market.receivedPackets();
    for (size_t i = seen_; i < packets.size(); ++i)
      if (packets[i].type == type) out.push_back(packets[i].body);
    seen_ = packets.size();
    return out;
  }
  // Taps a header cell of the table scrolled back to its first columns.
  bool tapHeader(YRKCommonStockListViewController& page, int64_t column) {
    page.stockList()->contentScroll()->setContentOffset({0, 0});
    driver.runUntilIdle();
    return driver.tap(*page.stockList()->columnHeaders().at(column));
  }
  // Lets virtual time pass in small steps (answers and time-outs come from the network threads
  // meanwhile) until `condition` holds; false after `maxSeconds` of virtual time.
  bool advanceUntil(const std::function<bool()>& condition, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += 0.25) {
      if (test::waitUntil(condition, 0.05)) return true;
      driver.advance(0.25);
    }
    return condition();
  }
  // Chooses row `row` of the page's drop-down as a person does: the title opens the list, a tap
  // on the row picks it. True when the list was there and is closed again.
  bool chooseFromDropDown(YRKCommonStockListViewController& page, int64_t row) {
    auto title = ui::test::findPath(*page.customTitleView(), "Button");
    if (!title || !driver.tap(*title)) return false;
    driver.advance(0.5);
    auto list = page.dropDownTitleView();
    if (!list || list->isHidden()) return false;
    auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(ui::test::findPath(*list, "ScrollView"));
    if (!scroll || !driver.tapAt(*scroll, {scroll->bounds().width() / 2, 44.0 * double(row) + 22})) return false;
    driver.advance(0.5);
    return list->isHidden();
  }
  // The exchange holds its answers while a choice is looked at, so that what the page shows
  // then is what the choice left.
  void holdAnswers() { market.setJoinWrites(1000); }
  void releaseAnswers() {
    market.setJoinWrites(0);
    market.flushJoined();
  }
  bool waitFor(const std::function<bool()>& condition) {
    return test::waitUntil(condition, 60) && test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 60) &&
           driver.runUntilIdle();
  }

  // The rows the exchange gives for a request body (2955 or, `plates`, 2990), as codes.
  std::vector<std::string> exchangeCodes(const Bytes& body, bool plates) const {
    auto q = SimExchangeLists::readRequest(body, plates);
    EXPECT_TRUE(q);
    if (!q) return {};
    const Bytes reply =
        plates ? SimExchangeLists::plateListBody(*exchange, *q, at) : SimExchangeLists::stockListBody(*exchange, *q, at);
    std::vector<std::string> codes;
    int32_t pos = 2;
    const int32_t mask = plates ? DLCommonFunc::readInt(reply, pos) : DLCommonFunc::readUnsignedShortNumPpos(reply, pos);
    DLCommonFunc::readShort(reply, pos);
    const int16_t n = DLCommonFunc::readShort(reply, pos);
    for (int16_t i = 0; i < n; ++i) {
      auto row = plates ? std::static_pointer_cast<YRKStockListItem>(
                              YRKStockPlateItem::readPlateRow(reply, pos, int16_t(q->listId), mask))
                        : YRKStockListItem::readQuoteListRow(reply, pos, int16_t(q->listId), mask);
      if (!row) break;
      codes.push_back(row->code());
    }
    return codes;
  }
  static std::vector<std::string> shownCodes(const YRKCommonStockListViewController& page, uint64_t from, uint64_t n) {
    std::vector<std::string> out;
    for (uint64_t k = from; k < from + n; ++k) {
      auto it = page.stockListItems().find(k);
      if (it == page.stockListItems().end()) break;
      out.push_back(it->second->code());
    }
    return out;
  }

  size_t seen_ = 0;
};

TEST_F(PlateListPagesTest, PlatesPageAsksThePlateListAndOpensAPlatesMembers) {
  auto page = open<YRKStockPlateListViewController>(
      1, fnd::Value::dictionary({{"QuotePlateItem", 1}, {"QuoteSortField", 17}}));
  ASSERT_TRUE(page) << "page kind 1 opens the plates page";
  EXPECT_EQ(page->currentListType(), 113);
  EXPECT_EQ(page->firstColumn()->columnTitle(), "行业板块");
  ASSERT_TRUE(waitFor([&] { return !page->stockListItems().empty(); }));

  const Bytes first = pagedBody(113, 1315896, true, 17, 0, 0, 30);
  std::vector<Bytes> sent = newRequests(2990);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], first);
  const std::vector<std::string> expected = exchangeCodes(first, true);
  ASSERT_GE(expected.size(), 3u);
  EXPECT_EQ(shownCodes(*page, 0, expected.size()), expected);
  EXPECT_EQ(page->stockList()->maxRowCount(), int64_t(SimExchangeLists::plateCodes(*exchange).size()));
  EXPECT_EQ(page->columnItems()[8]->columnTitle(), "主力净额↓");

  // The cells of the first row: name and code, member counts in three colours, leader tile.
  auto row = page->stockList()->rowCellAt(0);
  ASSERT_TRUE(row);
  auto plate = std::dynamic_pointer_cast<YRKStockPlateItem>(page->stockListItems().at(0));
  ASSERT_TRUE(plate);
  EXPECT_EQ(row->matrixCells()[0]->stockNameText(), plate->name());
  const auto counts = row->matrixCells()[6]->defaultLabel()->attributedText();
  ASSERT_TRUE(counts);
  const std::string up = std::to_string(plate->upJ());
  EXPECT_EQ(counts->string(), up + "/" + std::to_string(plate->pingJ()) + "/" + std::to_string(plate->downJ()));
  EXPECT_EQ(counts->attributesAt(0).foregroundColor, matrixThemeColor(404));
  EXPECT_EQ(counts->attributesAt(counts->length() - 1).foregroundColor, matrixThemeColor(407));
  EXPECT_EQ(counts->attributesAt(up.size() + 1).foregroundColor, matrixThemeColor(412));
  EXPECT_FALSE(counts->attributesAt(up.size()).foregroundColor) << "the slashes keep the label's colour";
  EXPECT_FALSE(counts->attributesAt(counts->length() - std::to_string(plate->downJ()).size() - 1).foregroundColor);
  auto& leader = *row->matrixCells()[2];
  EXPECT_EQ(CMMatrixCellView_PlateCell::plateTopTitle(leader), plate->upName());
  const gfx::Image& tile = CMMatrixCellView_PlateCell::plateBgView(leader)->image();
  const gfx::Image& wanted = plate->upZF() < 0    ? page->cellDownImage()
                             : plate->upZF() >= 1 ? page->cellUpImage()
                                                  : page->cellPingImage();
  EXPECT_TRUE(tile.sharesBitmapWith(wanted));

  // A theme change recolours the tiles.
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t theme = themes.themeIndex();
  themes.changeThemeWithIndex(theme == 0 ? 1 : 0);
  driver.runUntilIdle();
  EXPECT_EQ(page->cellUpImage().colorAt(0, 0), matrixThemeColor(351));
  EXPECT_EQ(page->cellDownImage().colorAt(0, 0), matrixThemeColor(352));
  EXPECT_TRUE(CMMatrixCellView_PlateCell::plateBgView(*page->stockList()->rowCellAt(0)->matrixCells()[2])
                  ->image()
                  .sharesBitmapWith(plate->upZF() < 0    ? page->cellDownImage()
                                    : plate->upZF() >= 1 ? page->cellUpImage()
                                                         : page->cellPingImage()));
  EXPECT_EQ(page->stockList()->rowCellAt(0)->matrixCells()[6]->defaultLabel()->textColor(), matrixThemeColor(206))
      << "the slashes between the counts take the new theme's colour";
  themes.changeThemeWithIndex(theme);
  driver.runUntilIdle();

  // A header tap sorts on the server by that column.
  const Bytes byRise = pagedBody(113, 1315896, true, 1, 0, 0, 30);
  const std::vector<std::string> risers = exchangeCodes(byRise, true);
  ASSERT_NE(risers, expected);
  ASSERT_TRUE(tapHeader(*page, 1));
  ASSERT_TRUE(waitFor([&] { return shownCodes(*page, 0, risers.size()) == risers; }));
  sent = newRequests(2990);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], byRise);
  EXPECT_EQ(page->columnItems()[1]->columnTitle(), "涨幅%↓");

  // A row tap opens that plate's member list, titled with its name.
  const auto tapped = page->stockListItems().at(1);
  ASSERT_TRUE(driver.tap(*page->stockList()->rowCellAt(1)->matrixCells()[3]));
  auto members = topPage<YRKSinglePlateListViewController>();
  ASSERT_TRUE(members);
  EXPECT_EQ(members->plateCode(), tapped->code());
  EXPECT_EQ(members->customTitle(), tapped->name());
}

// The largest plate of the exchange (the most members), with its name.
std::pair<std::string, std::string> largestPlate(const SimExchange& ex) {
  std::pair<std::string, std::string> best;
  size_t most = 0;
  for (const auto& code : SimExchangeLists::plateCodes(ex)) {
    const std::string name = SimExchangeLists::plateName(ex, code);
    size_t n = 0;
    for (const auto& s : ex.securities()) n += s.plate == name;
    if (n > most) {
      most = n;
      best = {code, name};
    }
  }
  return best;
}

TEST_F(PlateListPagesTest, SinglePlateListShowsThePlateRowAboveItsMembers) {
  const auto [code, name] = largestPlate(*exchange);
  router().goToPlateStocksWithPlateCode(code, "");
  auto page = topPage<YRKSinglePlateListViewController>();
  ASSERT_TRUE(page);
  ASSERT_TRUE(waitFor([&] { return page->headPlateData() && page->stockListItems().size() > 1; }));

  // One group: the plate's own row, then the members sorted by rise.
  const std::vector<Bytes> sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], test::codeListBody(60101, 38329, {code}));
  const Bytes members = pagedBody(4095, 38329, false, 1, 0, 0, 30, code);
  EXPECT_EQ(sent[1], members);

  // Without a name from the opener the page keeps the list pages' own title, which heads the
  // first column too.
  EXPECT_EQ(page->customTitle(), "行情列表");
  EXPECT_EQ(page->firstColumn()->columnTitle(), "行情列表");
  EXPECT_EQ(page->stockListItems().at(0)->code(), code);
  const std::vector<std::string> expected = exchangeCodes(members, false);
  ASSERT_GE(expected.size(), 2u);
  EXPECT_EQ(shownCodes(*page, 1, expected.size()), expected);
  const size_t total = exchangeCodes(pagedBody(4095, 38329, false, 1, 0, 0, 1000, code), false).size();
  EXPECT_EQ(page->stockList()->maxRowCount(), int64_t(total) + 1) << "the plate row and its members";

  auto plateRow = page->stockList()->rowCellAt(0);
  ASSERT_TRUE(plateRow);
  EXPECT_EQ(plateRow->matrixCells()[0]->labelText(), name);
  EXPECT_EQ(plateRow->matrixCells()[0]->stockNameText(), "");
  auto memberRow = page->stockList()->rowCellAt(1);
  ASSERT_TRUE(memberRow);
  EXPECT_EQ(memberRow->matrixCells()[0]->labelText(), "");
  EXPECT_EQ(memberRow->matrixCells()[0]->stockNameText(), page->stockListItems().at(1)->name());

  // A header tap ("最新", sort field 4) asks the whole group again, members sorted by price.
  const Bytes byPrice = pagedBody(4095, 38329, false, 4, 0, 0, 30, code);
  const std::vector<std::string> byPriceCodes = exchangeCodes(byPrice, false);
  ASSERT_TRUE(tapHeader(*page, 1));
  ASSERT_TRUE(waitFor([&] { return shownCodes(*page, 1, byPriceCodes.size()) == byPriceCodes; }));
  const std::vector<Bytes> resorted = newRequests(2955);
  ASSERT_EQ(resorted.size(), 2u);
  EXPECT_EQ(resorted[0], test::codeListBody(60101, 38329, {code}));
  EXPECT_EQ(resorted[1], byPrice);
  EXPECT_EQ(page->stockListItems().at(0)->code(), code) << "the plate row stays on top";

  // A member row opens the stock page with the list.
  ASSERT_TRUE(driver.tap(*page->stockList()->rowCellAt(2)->matrixCells()[1]));
  auto stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->currentCode(), page->stockListItems().at(2)->code());
}

TEST_F(PlateListPagesTest, SinglePlateListResendsAFailedGroupWithAGrowingPauseAndStops) {
  YRKAppContext::sharedInstance().setRefreshRateForStockList(3600);  // no tick within the test
  const auto [code, name] = largestPlate(*exchange);
  market.setStopAnswering(true);  // every group ends with its time-out
  router().goToPlateStocksWithPlateCode(code, name);
  auto page = topPage<YRKSinglePlateListViewController>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->customTitle(), name);
  ASSERT_TRUE(market.waitForReceived(2955, 2, 30));
  EXPECT_EQ(newRequests(2955).size(), 2u);

  // After each failed group: nothing at once, the group again after 1, 2, 4, 8, 16 seconds.
  for (int n = 0; n < YRKSinglePlateListViewController::kMaxResends; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(advanceUntil([&] { return page->resendCount() == n + 1; }, 300));
    EXPECT_TRUE(newRequests(2955).empty()) << "the failed group is not sent again at once";
    const double pause = YRKSinglePlateListViewController::resendDelay(n);
    driver.advance(pause - 0.3);
    EXPECT_TRUE(newRequests(2955).empty());
    driver.advance(0.3);
    ASSERT_TRUE(market.waitForReceived(2955, size_t(2 * (n + 2)), 30));
    ASSERT_TRUE(test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 30));
    EXPECT_EQ(newRequests(2955).size(), 2u);
  }
  // The last resend fails too: then no more, however long.
  for (int i = 0; i < 20; ++i) {
    driver.advance(30);
    ASSERT_TRUE(test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 30));
    driver.runUntilIdle();
  }
  EXPECT_TRUE(newRequests(2955).empty()) << "a lasting failure stops the resending";
  EXPECT_EQ(page->resendCount(), YRKSinglePlateListViewController::kMaxResends);
  EXPECT_TRUE(page->stockListItems().empty());

  // The exchange answers again: the next ask (a pull, a tick, a sort) fills the list and the
  // count starts over.
  market.setStopAnswering(false);
  page->refreshStockList(true);
  ASSERT_TRUE(waitFor([&] { return page->headPlateData() && page->stockListItems().size() > 1; }));
  EXPECT_EQ(page->resendCount(), 0);
}

TEST_F(PlateListPagesTest, PlateCapitalRankingSwitchesPeriodAndOpensAPlatesCapitalFlow) {
  auto page = open<YRKSVZJLViewController>(14);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->customTitle(), "板块资金");
  EXPECT_EQ(page->currentListType(), 105);
  ASSERT_TRUE(waitFor([&] { return !page->stockListItems().empty(); }));
  const Bytes today = pagedBody(105, 38033, false, 17, 0, 0, 30);
  std::vector<Bytes> sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], today);
  const std::vector<std::string> plates = exchangeCodes(today, false);
  ASSERT_FALSE(plates.empty());
  EXPECT_EQ(shownCodes(*page, 0, plates.size()), plates);
  EXPECT_EQ(page->stockListItems().at(0)->code().substr(0, 2), "BK");

  // "最近1周": net flow of 5 days (18), the week's figures, the list cleared before the reply.
  holdAnswers();
  ASSERT_TRUE(chooseFromDropDown(*page, 1));
  EXPECT_EQ(page->titleIndex(), 1);
  EXPECT_EQ(page->sortField(), 18);
  ASSERT_TRUE(page->list8Style());
  EXPECT_EQ(page->list8Style()->jeDayType(), 2);
  EXPECT_TRUE(page->stockListItems().empty());
  EXPECT_EQ(page->firstColumn()->columnTitle(), "最近1周");
  releaseAnswers();
  const Bytes week = pagedBody(105, 38033, false, 18, 0, 0, 30);
  const std::vector<std::string> weekPlates = exchangeCodes(week, false);
  ASSERT_TRUE(waitFor([&] { return shownCodes(*page, 0, weekPlates.size()) == weekPlates; }));
  sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], week);
  // The same period again keeps the rows until the reply.
  holdAnswers();
  ASSERT_TRUE(chooseFromDropDown(*page, 1));
  EXPECT_FALSE(page->stockListItems().empty());
  releaseAnswers();
  ASSERT_TRUE(waitFor([&] { return newRequests(2955).size() == 1; }));

  // The net-flow header sorts by the period's net flow, the other way round on a second tap.
  ASSERT_TRUE(tapHeader(*page, 1));
  ASSERT_TRUE(market.waitForReceived(2955, 4, 30));
  sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  const Bytes weekAscending = pagedBody(105, 38033, false, 18, 1, 0, 30);
  EXPECT_EQ(sent[0], weekAscending);
  const std::vector<std::string> ascending = exchangeCodes(weekAscending, false);
  ASSERT_TRUE(waitFor([&] { return shownCodes(*page, 0, ascending.size()) == ascending; }));

  // A plate row opens the plate's members' capital flow for the same period.
  const auto tapped = page->stockListItems().at(0);
  ASSERT_TRUE(driver.tap(*page->stockList()->rowCellAt(0)->matrixCells()[2]));
  auto members = topPage<YRKSingleSVPlateViewController>();
  ASSERT_TRUE(members);
  EXPECT_EQ(members->titleIndex(), 1);
  EXPECT_EQ(members->customTitle(), tapped->name());
  EXPECT_EQ(members->firstColumn()->columnTitle(), "最近1周");
  ASSERT_TRUE(waitFor([&] { return members->stockListItems().size() > 1; }));
  const Bytes memberBody = pagedBody(4095, 38033, false, 18, 0, 0, 30, tapped->code());
  sent = newRequests(2955);
  // The title bar's index marquee asks its own 2955 beside the members' page.
  ASSERT_LE(sent.size(), 2u);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), memberBody), 1)
      << "the opener gave the plate row: no request for it";
  const std::vector<std::string> expected = exchangeCodes(memberBody, false);
  EXPECT_EQ(shownCodes(*members, 1, expected.size()), expected);
  EXPECT_EQ(members->stockListItems().at(0)->code(), tapped->code()) << "the plate row on top";
  const size_t total = exchangeCodes(pagedBody(4095, 38033, false, 18, 0, 0, 1000, tapped->code()), false).size();
  EXPECT_EQ(members->stockList()->maxRowCount(), int64_t(total) + 1);
  EXPECT_EQ(members->stockList()->rowCellAt(0)->matrixCells()[0]->labelText(), tapped->name());
}

TEST_F(PlateListPagesTest, PlateCapitalFlowAsksThePlateRowWhenTheOpenerHasOnlyItsCode) {
  const auto [code, name] = largestPlate(*exchange);
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(code);
  item->setName(name);
  auto page = CMViewController::create<YRKSingleSVPlateViewController>();
  page->setPlateItem(item);
  page->setPlateReq(true);
  page->setTitle(name);
  shell->nav->pushViewController(page, false);
  ASSERT_TRUE(waitFor([&] { return page->plateItem() != item && page->stockListItems().size() > 1; }));
  // Two requests of their own (not a group): they may reach the exchange in either order.
  std::vector<Bytes> sent = newRequests(2955);
  std::vector<Bytes> wanted = {pagedBody(4095, 38033, false, 17, 0, 0, 30, code), test::codeListBody(106, 38033, {code})};
  std::sort(sent.begin(), sent.end());
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(sent, wanted);
  EXPECT_EQ(page->plateItem()->code(), code);
  EXPECT_GT(page->plateItem()->newprice(), 0) << "the exchange's plate row";
  EXPECT_EQ(page->stockListItems().at(0), page->plateItem());
}

// The period is chosen as a person does: the title opens the drop-down of the periods, a tap on
// "最近1周" sorts the members by five days' net flow with the week's figures, starting over from
// an empty list; the plate's row comes back on top with the reply.
TEST_F(PlateListPagesTest, PlateCapitalFlowSwitchesPeriodFromTheTitlesDropDown) {
  const auto [code, name] = largestPlate(*exchange);
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(code);
  item->setName(name);
  router().goToPlateCapitalWithPlateItem(item);
  auto page = topPage<YRKSingleSVPlateViewController>();
  ASSERT_TRUE(page);
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() > 1 && page->plateItem() != item; }));
  EXPECT_EQ(page->firstColumn()->columnTitle(), "最近1天");
  newRequests(2955);

  auto title = ui::test::findPath(*page->customTitleView(), "Button");
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(driver.tap(*title));
  driver.advance(0.5);
  auto list = page->dropDownTitleView();
  ASSERT_TRUE(list && !list->isHidden());
  auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(ui::test::findPath(*list, "ScrollView"));
  ASSERT_NE(scroll, nullptr);
  // The exchange holds its answers while the choice is looked at.
  const auto asked = [&] {
    const auto packets = market.receivedPackets();
    return size_t(std::count_if(packets.begin(), packets.end(), [](const auto& p) { return p.type == 2955; }));
  };
  const size_t before = asked();
  market.setJoinWrites(1000);
  ASSERT_TRUE(driver.tapAt(*scroll, {scroll->bounds().width() / 2, 44.0 + 22}));
  driver.advance(0.5);
  EXPECT_TRUE(list->isHidden());
  EXPECT_EQ(page->titleIndex(), 1);
  EXPECT_EQ(page->sortField(), 18);
  ASSERT_TRUE(page->list8Style());
  EXPECT_EQ(page->list8Style()->jeDayType(), 2);
  EXPECT_EQ(page->firstColumn()->columnTitle(), "最近1周");
  EXPECT_TRUE(page->stockListItems().empty()) << "another sort field starts from an empty list";
  ASSERT_TRUE(market.waitForReceived(2955, before + 1, 30));
  market.setJoinWrites(0);
  market.flushJoined();

  const Bytes week = pagedBody(4095, 38033, false, 18, 0, 0, 30, code);
  const std::vector<std::string> expected = exchangeCodes(week, false);
  ASSERT_FALSE(expected.empty());
  ASSERT_TRUE(waitFor([&] { return shownCodes(*page, 1, expected.size()) == expected; }));
  const std::vector<Bytes> sent = newRequests(2955);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), week), 1);
  ASSERT_TRUE(page->stockListItems().count(0));
  EXPECT_EQ(page->stockListItems().at(0)->code(), code) << "the plate row on top again";
}

TEST_F(PlateListPagesTest, StockCapitalRankingPagesAheadAsItScrolls) {
  auto page = open<YRKSVZJLViewController>(13);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->customTitle(), "个股资金");
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() >= 30; }));
  std::vector<Bytes> sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], pagedBody(0, 38033, false, 17, 0, 0, 30));
  ASSERT_GT(page->stockList()->maxRowCount(), 60);
  // A moderate drag asks the next 20 rows ahead of the visible ones.
  auto table = page->stockList();
  for (double y = table->ofsY() + 40; y <= 50.0 * 25; y += 40) table->setOfsY(y);
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().count(49) > 0; }));
  // Pages further on may be asked too while the drag goes on, and reach the exchange first.
  sent = newRequests(2955);
  const Bytes next = pagedBody(0, 38033, false, 17, 0, 30, 20);
  EXPECT_NE(std::find(sent.begin(), sent.end(), next), sent.end());
  EXPECT_EQ(shownCodes(*page, 30, 20), exchangeCodes(next, false));
  // A stock row opens the stock page.
  page->handleStockListRowSelectedWithRowIndex(3);
  auto stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->currentCode(), page->stockListItems().at(3)->code());
}

TEST_F(PlateListPagesTest, DdePageSortsByTodaysDdxInEveryMarket) {
  auto page = open<YRKDDEDescisionViewController>(12);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->customTitle(), "DDE决策");
  EXPECT_EQ(page->dropDownViewTitles(),
            (std::vector<std::string>{"沪深Ａ股", "上证Ａ股", "深证Ａ股", "上证Ｂ股", "深证Ｂ股", "中小板块", "创业板"}));
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() >= 30; }));
  std::vector<Bytes> sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  const Bytes all = pagedBody(0, 34945, false, 10, 0, 0, 30);
  EXPECT_EQ(sent[0], all);
  EXPECT_EQ(shownCodes(*page, 0, 30), exchangeCodes(all, false));
  EXPECT_EQ(page->columnItems()[1]->columnTitle(), "当日DDX↓");

  ASSERT_TRUE(chooseFromDropDown(*page, 1));
  EXPECT_EQ(page->currentListType(), 11);
  EXPECT_EQ(page->columnItems()[1]->columnTitle(), "当日DDX↓");
  EXPECT_EQ(page->columnItems()[9]->columnTitle(), "涨幅%");
  ASSERT_TRUE(market.waitForReceived(2955, 2, 30));
  sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], pagedBody(11, 34945, false, 10, 0, 0, 30)) << "the list asked is the one the header shows";
}

}  // namespace PlateLists_test
}  // namespace yrk
