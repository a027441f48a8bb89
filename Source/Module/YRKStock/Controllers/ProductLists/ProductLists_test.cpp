// The product, commodity and Hong Kong list pages through the quote list router, headless,
// against the simulated exchange on loopback: each page's request bytes as the exchange receives
// them, its rows as the exchange answers, sorting and paging, class and group choices, its taps;
// the product configuration from a loopback HTTP server (with malformed variants); the Stock
// Connect quota panel; and the market tab's embedded pages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMMatrixCellView+Kinds.h"
#include "JsonHttpServer.h"
#include "MRDPackageData2989.h"
#include "ProductListItem+Tools.h"
#include "ProductListItem.h"
#include "YRKStockListItem+Tools.h"
#include "ProductListPages.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIView+Util.h"
#include "YRKCommodityListViewController.h"
#include "YRKCommonRequestModule.h"
#include "subType103Item.h"
#include "YRKEmbeddedListPageView.h"
#include "YRKHKStockListViewController.h"
#include "YRKMarketListDataCenter.h"
#include "YRKProductListViewController.h"
#include "YRKStockPageEntry.h"
#include "YrkMarketPagesView.h"
#include "testing/ProductListTestFixture.h"

namespace yrk {
namespace ProductLists_test {

using quillon::peers::SimExchangeIndicators;
using quillon::peers::SimExchangeProducts;
using Bytes = fnd::Bytes;

// Builds the body of a 2938 request in the field order the tests compare: class, direction, sort
// field, first row, row count. The tax flag is one more byte at the end, and without tax it is
// left out altogether instead of being sent as 0, so the two layouts send bodies of different
// length. The tests compare these bytes whole, so a change of order or width here changes what
// they all expect.
Bytes productBody(int16_t classId, int8_t direction, int8_t sort, int16_t begin, int16_t count, bool tax) {
  Bytes b;
  DLCommonFunc::writeShort(b, classId);
  DLCommonFunc::writeByte(b, direction);
  DLCommonFunc::writeByte(b, sort);
  DLCommonFunc::writeShort(b, begin);
  DLCommonFunc::writeShort(b, count);
  if (tax) DLCommonFunc::writeByte(b, 1);
  return b;
}

// Sets up the router with the list pages and offers two kinds of helper: those that compute what
// the exchange would answer, and those that read what a page currently holds. A test passes when
// the two agree, so few row values are written out by hand. The commodity tests build on this
// class too.
class ProductListPagesTest : public test::ProductListPageTest {
 protected:
  static constexpr int16_t kOptions = SimExchangeProducts::kClassStockOptions;
  void SetUp() override {
    ProductListPageTest::SetUp();
    registerProductListPages(router());
  }
  void TearDown() override {
    // The tests open Hong Kong lists as kind 4, product lists as kind 7 and commodities as kind 8.
    // Their makers are taken out of the router before the base class tears down.
    for (int32_t kind : {4, 7, 8}) router().setPageMaker(kind, nullptr);
    ProductListPageTest::TearDown();
  }

  // The exchange's rows for a 2938 body: codes and total.
  std::pair<std::vector<std::string>, int64_t> exchangeProducts(const Bytes& body) const {
    // The expected rows come from the simulated exchange itself, which parses the same body and
    // answers for the same time `at`. The return type is not void, so a fatal ASSERT cannot be
    // used here: a body that cannot be parsed is recorded as a failure and gives an empty list
    // with total 0.
    auto q = SimExchangeProducts::readProductRequest(body);
    EXPECT_TRUE(q);
    if (!q) return {};
    const Bytes reply = SimExchangeProducts::productListBody(*exchange, *q, at);
    int32_t pos = 0;
    // Two counts open the reply: first the size of the whole class, then the number of rows in
    // this reply. With a class of more than 20 rows and a request for 20, the total is larger than
    // n. Each read moves pos on, so the order of the reads matters.
    const int64_t total = DLCommonFunc::readUnsignedShortNumPpos(reply, pos);
    const int64_t n = DLCommonFunc::readUnsignedShortNumPpos(reply, pos);
    std::vector<std::string> codes;
    for (int64_t i = 0; i < n; ++i) {
      // The reader's flag is taken from the parsed request, so one helper serves bodies with and
      // without the tax byte.
      auto row = ProductListItem::readProductRow(reply, pos, q->reqBuySell != 0);
      // An unreadable row ends the loop, since pos no longer marks the start of a row. The list is
      // then shorter than n, which the callers' size or content checks show.
      if (!row) break;
      codes.push_back(row->code());
    }
    return {codes, total};
  }
  // The page files its rows by absolute position, so a window is read by key and not by order of
  // arrival. Reading stops at the first gap: if rows 10 to 14 are loaded and 10 to 29 are asked
  // for, five codes come back. A comparison with the full answer therefore stays false until the
  // whole window is there.
  static std::vector<std::string> shownProducts(const YRKProductListViewController& page, uint64_t from, size_t n) {
    std::vector<std::string> out;
    for (uint64_t k = from; k < from + n; ++k) {
      auto it = page.productItems().find(k);
      if (it == page.productItems().end()) break;
      out.push_back(it->second->code());
    }
    return out;
  }
  static std::vector<std::string> shownQuotes(const YRKCommonStockListViewController& page) {
    std::vector<std::string> out;
    for (const auto& row : page.stockListItemArray()) out.push_back(row->code());
    return out;
  }
  // Codes of the exchange for the product configuration (any security can be configured).
  std::vector<std::string> futures() const {
    // Codes of the index futures come first. If there are fewer than four, codes from the front of
    // the exchange's securities fill up to four: one future is followed by three securities. An
    // exchange with too few securities gives a shorter list, which is why tests that index into
    // the result check its size first.
    std::vector<std::string> codes;
    for (const auto* s : SimExchangeProducts::classMembers(*exchange, SimExchangeProducts::kClassIndexFutures))
      codes.push_back(s->code);
    for (size_t i = 0; codes.size() < 4 && i < exchange->securities().size(); ++i)
      codes.push_back(exchange->securities()[i].code);
    return codes;
  }
  static fnd::Value category(const std::string& title, std::vector<std::pair<std::string, int64_t>> classes,
                             int64_t first = 0) {
    // Names and ids are parallel arrays: the class at one index of the names has its id at the
    // same index of the ids. They are filled in one loop to keep them in step, and `first` is the
    // index of the class the page opens with.
    fnd::Value names = fnd::Value::array(), ids = fnd::Value::array();
    for (const auto& [name, id] : classes) {
      names.append(name);
      ids.append(id);
    }
    return fnd::Value::dictionary({{"QuoteListTitle", title},
                                   {"kCategoryName", "期货"},
                                   {"kParentName", "商品期货"},
                                   {"kCategoryList", names},
                                   {"kCategoryIdList", ids},
                                   {"QuoteProductTitleIndex", first}});
  }
};

// Follows one page through its life: first load, sort, scroll and row tap. The steps build on each
// other, as the request numbers and the sort order carry over from one to the next.
TEST_F(ProductListPagesTest, ProductPageAsksTheClassRanksItAndPages) {
  // The uses recorded of a usage-statistics item (records of one item add up).
  auto uses = [](int64_t funcId) {
    // Adds the uses of all records with this id. Entries of another type give a null pointer and
    // are skipped.
    int64_t n = 0;
    const fnd::Value list = YRKCommonRequestModule::sharedInstance().accountCommList();
    for (const auto& v : list.items())
      if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == funcId) n += item->usetimes();
    return n;
  };
  // The statistics live in a shared instance that may already hold records, so the counts are
  // taken before the page opens and only the increase is checked.
  const int64_t uses1036 = uses(1036), uses1327 = uses(1327);
  auto page = open<YRKProductListViewController>(7, category("股指期货", {{"股指期货", kOptions}}));
  ASSERT_TRUE(page) << "page kind 7 opens the product list";
  EXPECT_EQ(page->customTitle(), "股指期货");
  EXPECT_FALSE(page->hasDropDownView()) << "one class: no drop-down";
  EXPECT_EQ(page->firstColumn()->columnTitle(), "股指期货");
  ASSERT_EQ(page->columnItems().size(), 13u);
  EXPECT_EQ(page->columnItems()[0]->columnWidth(), 110);
  EXPECT_EQ(uses(1036), uses1036 + 1) << "\"股指期货\" counts 1036 and 1327";
  EXPECT_EQ(uses(1327), uses1327 + 1);

  // The same body serves twice: as the bytes the page must send and as the question put to the
  // simulated exchange for the expected rows.
  const Bytes first = productBody(kOptions, 1, 0, 0, 20, false);
  const auto answer = exchangeProducts(first);
  const std::vector<std::string>& codes = answer.first;
  const int64_t total = answer.second;
  ASSERT_EQ(codes.size(), 20u);
  // The scroll step below needs a class longer than the first 20 rows, or the jump would have no
  // further rows to ask for.
  ASSERT_GT(total, 25);
  ASSERT_TRUE(waitFor([&] { return page->productItems().size() == codes.size(); }));
  // newRequests hands over the bodies received since its previous call, so each step sees its own
  // requests. waitForReceived, in contrast, counts from the start of the test.
  std::vector<Bytes> sent = newRequests(2938);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], first) << "never sorted: sort field 0, direction 1";
  EXPECT_EQ(shownProducts(*page, 0, codes.size()), codes);
  EXPECT_EQ(page->stockList()->maxRowCount(), total);
  EXPECT_EQ(page->productItems().at(0)->type(), 7);

  // A row's cells: name and code, then the figures of the normal layout.
  auto row = page->stockList()->rowCellAt(0);
  ASSERT_TRUE(row);
  // The reference points into the page's row map, so it is used only before the next step sorts
  // and replaces the rows.
  const auto& item = *page->productItems().at(0);
  EXPECT_EQ(row->matrixCells()[0]->stockNameText(), ProductListItemTools::getProductNameString(item));
  EXPECT_EQ(row->matrixCells()[1]->labelText(), ProductListItemTools::getNewPriceString(item));
  EXPECT_EQ(row->matrixCells()[6]->labelText(), ProductListItemTools::getPositionString(item));

  // "最新" sorts by field 2, from the first row.
  ASSERT_TRUE(tapHeader(*page, 1));
  // The first tap on the header changes two fields together: the sort field from 0 to 2 and the
  // direction from 1 to 0.
  const Bytes byPrice = productBody(kOptions, 0, 2, 0, 20, false);
  const auto byPriceCodes = exchangeProducts(byPrice).first;
  // If both orders gave the same codes, the wait below would be satisfied by the old rows and
  // would prove nothing about the sort.
  ASSERT_NE(byPriceCodes, codes);
  ASSERT_TRUE(waitFor([&] { return shownProducts(*page, 0, byPriceCodes.size()) == byPriceCodes; }));
  sent = newRequests(2938);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], byPrice);

  // A jump down, then the scroll stops: the 20 rows from 5 above the first visible one, filed
  // from their begin position.
  auto table = page->stockList();
  table->setOfsY(table->contentTable()->rowHeight() * 15 + 35);
  // The expected begin is derived from the table's own position. If the first visible row is 15,
  // begin is 10 and the request covers rows 10 to 29, half of them loaded before.
  const int64_t begin = table->currentRowPosition() - 5;
  ASSERT_GT(begin, 0);
  auto rows = table->contentTable();
  // Moving the offset from code is not a finger's scroll, so the end of the scroll is reported to
  // the delegate by hand.
  rows->delegate()->scrollViewDidEndDecelerating(*rows);
  const Bytes next = productBody(kOptions, 0, 2, int16_t(begin), 20, false);
  const auto nextCodes = exchangeProducts(next).first;
  ASSERT_FALSE(nextCodes.empty());
  // This is the third 2938 request since the page opened, after the first load and the sort.
  ASSERT_TRUE(market.waitForReceived(2938, 3, 30));
  ASSERT_TRUE(waitFor([&] { return shownProducts(*page, uint64_t(begin), nextCodes.size()) == nextCodes; }));
  sent = newRequests(2938);
  ASSERT_FALSE(sent.empty());
  // Only the last body is compared, so a request sent on the way to the final position does not
  // fail the test. The sort chosen before must still be in it.
  EXPECT_EQ(sent.back(), next);
  EXPECT_EQ(page->stockList()->maxRowCount(), total);

  // A row opens the stock page with the loaded rows.
  table->setOfsY(0);
  // The table has to settle at the top first, so that row 0 has a cell on screen for the tap to
  // hit.
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tap(*page->stockList()->rowCellAt(0)->matrixCells()[1]));
  auto stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->currentCode(), page->productItems().at(0)->code());
  // The stock page receives the whole set of loaded rows, not just those visible, so its list is
  // as long as the page's map.
  EXPECT_EQ(stock->stockList().size(), page->productItems().size());
}

// The title alone selects the tax-included layout here. The start index 1 opens the second class,
// 101, and having two classes brings the drop-down.
TEST_F(ProductListPagesTest, TaxIncludedPageAndClassChoice) {
  auto page = open<YRKProductListViewController>(
      7, category("渤海商品", {{"期权", SimExchangeProducts::kClassStockOptions}, {"股指期货", 101}}, 1));
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->hasDropDownView());
  EXPECT_TRUE(page->fload());
  // Two more columns than the normal layout's 13, for the tax-included prices at 4 and 5.
  ASSERT_EQ(page->columnItems().size(), 15u);
  EXPECT_EQ(page->columnItems()[4]->columnTitle(), "最新含税价");
  EXPECT_EQ(page->columnItems()[5]->columnTitle(), "平均含税价");
  EXPECT_EQ(page->columnItems()[3]->columnWidth(), 100);
  EXPECT_EQ(page->firstColumn()->columnTitle(), "渤海商品") << "the tax-included layout's own first title";
  EXPECT_EQ(page->curClassID(), 101);

  const Bytes first = productBody(101, 1, 0, 0, 20, true);
  const auto codes = exchangeProducts(first).first;
  ASSERT_TRUE(waitFor([&] { return page->productItems().size() == codes.size(); }));
  std::vector<Bytes> sent = newRequests(2938);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], first) << "the tax-included flag byte goes last";
  auto row = page->stockList()->rowCellAt(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->matrixCells()[4]->labelText(), ProductListItemTools::getBuyselPriceString(*page->productItems().at(0)));

  // A class is chosen as a person does: the title opens the drop-down of the class names, a tap
  // on a row picks it and closes the list.
  std::shared_ptr<ui::View> list;
  // Drop-down rows are taken as 44 points high and the tap goes to the middle of one: row 1 is hit
  // at y = 44 + 22 = 66. The view is kept in `list` so that the caller can check that it closed. A
  // failing ASSERT leaves only this lambda, not the test.
  auto chooseClass = [&](int64_t row) {
    auto title = ui::test::findPath(*page->customTitleView(), "Button");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(driver.tap(*title));
    // Gives the drop-down half a second to open before its rows are tapped.
    driver.advance(0.5);
    list = page->dropDownTitleView();
    ASSERT_TRUE(list && !list->isHidden());
    auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(ui::test::findPath(*list, "ScrollView"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_TRUE(driver.tapAt(*scroll, {scroll->bounds().width() / 2, 44.0 * double(row) + 22}));
  };

  // The exchange holds its answers while a choice is looked at, so that what the page shows
  // then is what the choice left.
  auto holdAnswers = [&] { market.setJoinWrites(1000); };
  // Joining is switched off before the flush, so answers to later requests are not held back as
  // well.
  auto releaseAnswers = [&] {
    market.setJoinWrites(0);
    market.flushJoined();
  };

  // The class already shown reloads without clearing the rows first.
  const auto shownRow = page->productItems().at(0);
  holdAnswers();
  // Row 1 is class 101, the one already open, so this choice is a plain reload.
  chooseClass(1);
  driver.advance(0.5);
  EXPECT_TRUE(list->isHidden());
  EXPECT_FALSE(page->productItems().empty());
  // After a choice the class name replaces the layout's own first title, even though the class
  // itself is the same.
  EXPECT_EQ(page->firstColumn()->columnTitle(), "股指期货");
  EXPECT_EQ(page->stockList()->maxRowCount(), int64_t(exchangeProducts(first).second));
  ASSERT_TRUE(market.waitForReceived(2938, 2, 30));
  releaseAnswers();
  // The reload brings the same codes, so content cannot tell old rows from new; the test compares
  // the row objects instead. shownRow keeps the old object alive, so a new row cannot be given its
  // address and be mistaken for it.
  ASSERT_TRUE(waitFor([&] { return page->productItems().count(0) && page->productItems().at(0) != shownRow; }))
      << "the reload's rows replace the shown ones";
  EXPECT_EQ(newRequests(2938), std::vector<Bytes>{first});

  // Another class clears the rows and asks for it.
  holdAnswers();
  chooseClass(0);
  driver.advance(0.5);
  EXPECT_TRUE(list->isHidden());
  // The answer is still held, so an empty map here is the work of the choice itself and not of a
  // reply.
  EXPECT_TRUE(page->productItems().empty());
  EXPECT_EQ(page->stockList()->maxRowCount(), 0);
  EXPECT_EQ(page->curClassID(), SimExchangeProducts::kClassStockOptions);
  EXPECT_EQ(page->firstColumn()->columnTitle(), "期权");
  ASSERT_TRUE(market.waitForReceived(2938, 3, 30));
  releaseAnswers();
  // The tax byte stays although the class changed: it belongs to the page's layout and not to the
  // class. Direction and sort field are still those of a page that was never sorted.
  const Bytes options = productBody(SimExchangeProducts::kClassStockOptions, 1, 0, 0, 20, true);
  const auto optionCodes = exchangeProducts(options).first;
  ASSERT_TRUE(waitFor([&] { return shownProducts(*page, 0, optionCodes.size()) == optionCodes; }));
  sent = newRequests(2938);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], options);
}

// A refresh that gets no answer must leave the page as it was, rows and total alike.
TEST_F(ProductListPagesTest, ProductPageKeepsItsRowsWhenARequestFails) {
  auto page = open<YRKProductListViewController>(7, category("股指期货", {{"股指期货", 101}}));
  ASSERT_TRUE(page);
  ASSERT_TRUE(waitFor([&] { return !page->productItems().empty(); }));
  const size_t shown = page->productItems().size();
  // Set only after the first load, so that there are rows to lose.
  market.setStopAnswering(true);
  page->refreshStockList(true);
  ASSERT_TRUE(market.waitForReceived(2938, 2, 30));
  driver.advance(60);  // the request's time-out
  ASSERT_TRUE(waitFor([] { return true; }));
  EXPECT_EQ(page->productItems().size(), shown);
  // Comparing the total with the number of loaded rows works because class 101 fits into one
  // reply. A class of more than 20 rows would have a larger total than rows loaded.
  EXPECT_EQ(page->stockList()->maxRowCount(), int64_t(shown));
}

TEST_F(ProductListPagesTest, AMemoryWarningDropsTheRowsSoTheNextShowLoadsFromTheTop) {
  struct Case {
    const char* title;
    bool tax;
    const char* firstTitle;  // of the columns built again
  } cases[] = {{"股指期货", false, "股指期货"}, {"渤海商品", true, "渤海商品"}};
  // Both layouts are tried, as the columns are built again after the warning and each layout has
  // its own. Each round ends by popping to the root, so the next page opens on a clean stack.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    auto page = open<YRKProductListViewController>(7, category(c.title, {{"股指期货", 101}}));
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([&] { return !page->productItems().empty(); }));
    const int64_t total = page->stockList()->maxRowCount();
    ASSERT_GT(total, 0);
    // Opening a stock page covers the list, so the warning reaches it while it is off screen.
    ASSERT_TRUE(driver.tap(*page->stockList()->rowCellAt(0)->matrixCells()[1]));
    ASSERT_TRUE(topPage<YRKTrendContainerViewControllerStandIn>());
    newRequests(2938);
    // The count runs on through both rounds, so the reload is awaited as one more than now instead
    // of as a fixed number. The bodies so far are discarded just before, which leaves the reload
    // alone for the comparison.
    const size_t asked = market.receivedCount(2938);
    page->didReceiveMemoryWarning();
    EXPECT_FALSE(page->stockList());

    // Back on the list, the table is built again and filled at once from the first row (not
    // only at the next timed refresh), under the columns of its layout.
    shell->nav->popViewController(false);
    driver.runUntilIdle();
    ASSERT_TRUE(page->stockList());
    ASSERT_TRUE(market.waitForReceived(2938, asked + 1, 10));
    // The table is a new one, so the old total showing up in it means that the answer has reached
    // it.
    ASSERT_TRUE(waitFor([&] { return page->stockList()->maxRowCount() == total; }));
    EXPECT_EQ(newRequests(2938), std::vector<Bytes>{productBody(101, 1, 0, 0, 20, c.tax)});
    EXPECT_EQ(page->stockList()->rowCellAt(0)->matrixCells()[0]->stockNameText(),
              ProductListItemTools::getProductNameString(*page->productItems().at(0)));
    ASSERT_EQ(page->columnItems().size(), c.tax ? 15u : 13u);
    // Checks the drawn header as well as the column list, since the rebuilt table must have been
    // given the new columns.
    EXPECT_EQ(page->stockList()->columnHeaders().at(0)->labelText(), c.firstTitle);
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

// Both keys count. \"大宗电子\" gives 1233 under the class \"天津贵金属\" and nothing under its own name,
// while an unknown title gives nothing even with that class. For \"渤海商品\" a class name such as
// \"x\" does not get in the way.
TEST(ProductListUsage, OperationItemsByTitleAndClass) {
  struct Case {
    const char* title;
    const char* className;
    std::vector<int64_t> items;
  } cases[] = {
      {"股指期货", "", {1036, 1327}}, {"渤海商品", "x", {1034}},       {"大宗电子", "天津贵金属", {1233}},
      {"大宗电子", "大宗电子", {}},   {"不在表中", "天津贵金属", {}}, {"比特币模拟", "", {1288}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(YRKProductListViewController::operationItemsFor(c.title, c.className), c.items) << c.title;
}

// ---- common commodities

class CommodityListTest : public ProductListPagesTest {
 protected:
  void SetUp() override {
    ProductListPagesTest::SetUp();
    // Port 0 lets the system pick a free port, so the server's address is known only after the
    // start and is then passed to the data center. If the start fails, the fatal ASSERT in SetUp
    // keeps the test body from running.
    ASSERT_TRUE(http.start(0));
    center.setNewsServer(http.urlFor(""));
  }
  void TearDown() override {
    http.stop();
    ProductListPagesTest::TearDown();
  }
  void serveConfig(const fnd::Value& doc) { http.setJson("/wap/data/scfl.json", doc); }
  // Builds the configuration as the page reads it: under \"data\", the array \"gn\" holds the
  // domestic group and \"gj\" the foreign one, each element a dictionary with its code under
  // \"type\". config({\"A\"}, {\"B\"}) puts A into \"gn\" and B into \"gj\".
  fnd::Value config(const std::vector<std::string>& gn, const std::vector<std::string>& gj) const {
    fnd::Value a = fnd::Value::array(), b = fnd::Value::array();
    for (const auto& c : gn) a.append(fnd::Value::dictionary({{"type", c}}));
    for (const auto& c : gj) b.append(fnd::Value::dictionary({{"type", c}}));
    return fnd::Value::dictionary({{"data", fnd::Value::dictionary({{"gn", a}, {"gj", b}})}});
  }
  std::shared_ptr<YRKCommodityListViewController> makePage(bool subList = false) {
    auto page = CMViewController::create<YRKCommodityListViewController>();
    // The page is created directly, not through the router, so that it can be given the data
    // center that points to the loopback server. It receives a plain address, so the center has to
    // outlive the page's use of it.
    page->setDataCenter(&center);
    page->setSubList(subList);
    return page;
  }

  quillon::peers::JsonHttpServer http;
  YRKMarketListDataCenter center;
};

// Looks only at how the router sets the page up; no rows are awaited.
TEST_F(CommodityListTest, RouterOpensTheCommodityPage) {
  auto page = open<YRKCommodityListViewController>(8, fnd::Value::dictionary({{"QuoteListTitle", "常用商品"}}));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->customTitle(), "常用商品");
  EXPECT_EQ(page->currentListType(), 60004);
  EXPECT_TRUE(page->hasDropDownView());
  ASSERT_EQ(page->columnItems().size(), 13u);
  EXPECT_EQ(page->columnItems()[12]->columnTitle(), "昨收");
}

TEST_F(CommodityListTest, DomesticGroupFromTheConfigurationThenForeign) {
  const auto f = futures();
  ASSERT_GE(f.size(), 3u);
  const std::vector<std::string> domestic = {f[0], f[1]}, foreign = {f[2]};
  serveConfig(config(domestic, foreign));
  auto page = push(makePage());
  // Loading takes two steps: the configuration comes over HTTP, and its codes then go into the
  // 2955 request. Two rows mean that both have finished.
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 2; }));
  EXPECT_EQ(page->arrProducts(), domestic);
  // The request names the securities themselves, in the order of the configuration, in contrast to
  // the rank lists, which ask for a range.
  const Bytes first = test::codeListBody(60004, 8192, domestic);
  std::vector<Bytes> sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], first);
  EXPECT_EQ(shownQuotes(*page), exchangeQuoteCodes(first).first);
  EXPECT_EQ(page->stockList()->maxRowCount(), 2);
  auto row = page->stockList()->rowCellAt(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->matrixCells()[1]->labelText(),
            YRKStockListItemTools::getNewPriceString(*page->stockListItems().at(1)));

  page->handleTitleViewItemSelectedAtIndex(1, "国外");
  // Nothing has run since the choice, so the rows are cleared within the call and not by the
  // answer.
  EXPECT_TRUE(page->stockListItems().empty()) << "a new group clears the rows";
  EXPECT_EQ(page->firstColumn()->columnTitle(), "国外");
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 1; }));
  sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], test::codeListBody(60004, 8192, foreign));
  EXPECT_EQ(page->stockListItems().at(0)->code(), foreign[0]);
}

// After a memory warning the page starts again with the domestic group, and its first column
// says so (not the foreign group chosen before).
TEST_F(CommodityListTest, AfterAMemoryWarningTheDomesticGroupIsShownUnderItsTitle) {
  // The groups differ in size on purpose, two codes against one, so the number of rows alone tells
  // which group is shown.
  const auto f = futures();
  ASSERT_GE(f.size(), 3u);
  serveConfig(config({f[0], f[1]}, {f[2]}));
  auto page = push(makePage());
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 2; }));
  page->handleTitleViewItemSelectedAtIndex(1, "国外");
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 1; }));
  ASSERT_EQ(page->firstColumn()->columnTitle(), "国外");

  // Any page on top will do; it covers the list so that the warning arrives while it is off
  // screen.
  push(CMViewController::create<YRKStockBaseViewController>());
  page->didReceiveMemoryWarning();
  newRequests(2955);
  shell->nav->popViewController(false);
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 2; }));
  // Exactly one request, with the domestic codes: the return must not ask for the foreign group
  // first.
  EXPECT_EQ(newRequests(2955), std::vector<Bytes>{test::codeListBody(60004, 8192, {f[0], f[1]})});
  EXPECT_EQ(page->firstColumn()->columnTitle(), "国内");
  EXPECT_EQ(page->stockList()->columnHeaders().at(0)->labelText(), "国内");
}

TEST_F(CommodityListTest, ProductCodesOfMalformedConfigurations) {
  using C = YRKCommodityListViewController;
  // Three elements without a usable code: a dictionary lacking \"type\", one with an empty
  // \"type\", and a number where a dictionary belongs. Each is passed over, so the group comes out
  // empty.
  const fnd::Value noType = fnd::Value::dictionary(
      {{"data", fnd::Value::dictionary({{"gn", fnd::Value::array({fnd::Value::dictionary({{"name", "x"}}),
                                                                  fnd::Value::dictionary({{"type", ""}}), 5})}})}});
  struct Case {
    const char* what;
    fnd::Value doc;
    const char* group;
    std::vector<std::string> codes;
  } cases[] = {
      {"no document", fnd::Value(), "国内", {}},
      {"data not a dictionary", fnd::Value::dictionary({{"data", "x"}}), "国内", {}},
      {"group not an array", fnd::Value::dictionary({{"data", fnd::Value::dictionary({{"gn", "x"}})}}), "国内", {}},
      {"elements without codes", noType, "国内", {}},
      {"unknown group", config({"A"}, {"B"}), "其他", {}},
      {"foreign", config({"A"}, {"B", "C"}), "国外", {"B", "C"}},
  };
  // A group name that is neither of the two gives no codes, although both groups are filled; there
  // is no fallback to the domestic one.
  for (const auto& c : cases) EXPECT_EQ(C::productCodes(c.doc, c.group), c.codes) << c.what;
}

TEST_F(CommodityListTest, MalformedOrMissingConfigurationLeavesTheListEmpty) {
  http.setBody("/wap/data/scfl.json", "{not json");
  auto page = push(makePage());
  // A request that is not sent cannot be waited for, so the test lets five seconds pass, time for
  // the fetch and the failed parse, and then looks.
  driver.advance(5);
  ASSERT_TRUE(waitFor([] { return true; }));
  EXPECT_TRUE(page->arrProducts().empty());
  EXPECT_TRUE(newRequests(2955).empty()) << "no codes, no request";
}

// The foreign group holds a single element with an empty code, which counts as no code at all.
TEST_F(CommodityListTest, GroupWithoutCodesKeepsThePreviousCodes) {
  const auto f = futures();
  serveConfig(fnd::Value::dictionary(
      {{"data", fnd::Value::dictionary({{"gn", fnd::Value::array({fnd::Value::dictionary({{"type", f[0]}})})},
                                        {"gj", fnd::Value::array({fnd::Value::dictionary({{"type", ""}})})}})}}));
  auto page = push(makePage());
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 1; }));
  newRequests(2955);
  page->handleTitleViewItemSelectedAtIndex(1, "国外");
  // The codes are kept within the call itself. An empty result from the configuration does not
  // overwrite the list in use.
  EXPECT_EQ(page->arrProducts(), std::vector<std::string>{f[0]});
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 1; }));
  const auto sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], test::codeListBody(60004, 8192, {f[0]})) << "asked again for the previous codes";
}

// As a sub-list the page has no title bar to choose from. The first column's header takes over,
// marked with an arrow, and opens the group pop-up.
TEST_F(CommodityListTest, SubListChoosesTheGroupFromThePopUp) {
  const auto f = futures();
  serveConfig(config({f[0]}, {f[1], f[2]}));
  auto page = makePage(true);
  auto host = YRKEmbeddedListPageView::embed(page, {0, 0, 375, 500}, true);
  // An embedded page is not on the navigation stack, so its host has to be put into the window for
  // the page to load.
  window->addSubview(host);
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 1; }));
  EXPECT_FALSE(page->hasDropDownView());
  EXPECT_EQ(page->firstColumn()->columnTitle(), "国内 ▾ ");
  newRequests(2955);

  ASSERT_TRUE(page->stockList()->rootCell());
  ASSERT_TRUE(driver.tap(*page->stockList()->rootCell()));
  // The pop-up is looked up by tag from the window, so the tap has to be worked off first.
  driver.runUntilIdle();
  auto pop = std::dynamic_pointer_cast<KVTPopView>(window->viewWithTag(YRKCommonStockListViewController::kPopViewTag));
  ASSERT_TRUE(pop) << "the group pop-up";
  ASSERT_TRUE(tapPopItem(*pop, 1));
  EXPECT_EQ(page->firstColumn()->columnTitle(), "国外 ▾ ");
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 2; }));
  // The requests of the first load were discarded above, so the first body here belongs to the
  // choice made in the pop-up.
  EXPECT_EQ(newRequests(2955).at(0), test::codeListBody(60004, 8192, {f[1], f[2]}));
  host->removeFromSuperview();
}

// ---- Hong Kong lists

TEST_F(ProductListPagesTest, HongKongListShowsTwentyRowsWithTheNote) {
  // Page kind 4 serves two kinds of list, told apart by QuoteType: 31 has a note under its rows,
  // while 39 has the quota panel instead.
  auto page = open<YRKHKStockListViewController>(4, fnd::Value::dictionary({{"QuoteType", 31}}));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->currentListType(), 31);
  EXPECT_EQ(page->customTitle(), "香港市场");
  EXPECT_FALSE(page->mBMPMarketView());
  ASSERT_TRUE(page->note());
  ASSERT_TRUE(waitFor([&] { return !page->stockListItems().empty(); }));
  const Bytes first = test::rankListBody(31, 145, 1, 0, 0, 30);
  const auto sent = newRequests(2955);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], first);
  const auto answer = exchangeQuoteCodes(first);
  const std::vector<std::string>& codes = answer.first;
  const int64_t total = answer.second;
  EXPECT_EQ(page->stockList()->maxRowCount(), total);
  EXPECT_EQ(shownQuotes(*page), codes);
  // The exchange's Hong Kong list is short: a reply of 120 rows shows the 20 free ones.
  page->realService()->setNeedReload(true);
  // The update callback is called by hand with a total of 120, as the simulated exchange does not
  // send so many rows. The reload flag is set beforehand, as it would be for a fresh load.
  page->quoteDataModuleDidListItemsUpdatedMaxCount(*page->realService(), page->stockListItems(), 120);
  EXPECT_EQ(page->stockList()->maxRowCount(), 20);
  EXPECT_EQ(page->firstColumn()->columnTitle(), YRKQuoteMarketFactory::nameForListType(31));
  const auto content = page->stockList()->contentTable();
  // The note's position follows from the number of rows, so it is checked after the cap to 20 has
  // changed the content height.
  EXPECT_EQ(page->note()->frame().origin.y, content->contentSize().height) << "the note under the last row";
  EXPECT_NE(page->note()->viewWithTag(UIView_Util::kNoDataLabelTag), nullptr);
}

TEST_F(ProductListPagesTest, StockConnectListShowsTheQuotaPanel) {
  auto page = open<YRKHKStockListViewController>(4, fnd::Value::dictionary({{"QuoteType", 39}}));
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->mBMPMarketView());
  EXPECT_FALSE(page->note());
  // The panel's labels are found by tag, 80000 plus an index: 0 is the time, 1 the buying rate, 3
  // the initial quota and 4 the current one.
  auto label = [&](int i) {
    return std::dynamic_pointer_cast<ui::Label>(page->mBMPMarketView()->viewWithTag(80000 + i));
  };
  // Label 4 stays empty until the answer is in, so its text marks the moment from which the others
  // can be compared too.
  ASSERT_TRUE(waitFor([&] { return label(4) && !label(4)->text().empty(); }));
  const auto sent = newRequests(2989);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].empty()) << "2989 has no body";
  const auto board = SimExchangeIndicators::quotaBoard(*exchange, at);
  // The expected texts go through the page's own formatters, so these checks show that each value
  // reaches the right label. The formats themselves are tested separately below.
  EXPECT_EQ(label(0)->text(), YRKHKStockListViewController::getTimeString(board.time));
  EXPECT_EQ(label(1)->text(), YRKHKStockListViewController::getRateString(board.buyRate));
  EXPECT_EQ(label(3)->text(),
            MRDPackageData2989::quotaText(int32_t(SimExchangeIndicators::signedExpandWord(board.initQuota))));
  // Quotas travel as expandable words (rounded), read back as the client decodes them.
  EXPECT_EQ(label(4)->text(),
            MRDPackageData2989::quotaText(int32_t(SimExchangeIndicators::signedExpandWord(board.currentQuota))));
  EXPECT_EQ(page->firstColumn()->columnTitle(), "港股通");
  // The panel begins where the list ends and reaches the bottom of the page, with neither gap nor
  // overlap.
  EXPECT_EQ(page->mBMPMarketView()->frame().origin.y, page->stockList()->frame().maxY());
  EXPECT_EQ(page->mBMPMarketView()->frame().maxY(), page->view()->bounds().maxY());
  page->realService()->setNeedReload(true);
  // The same call as in the Hong Kong test, with the same 120, so the cap is shown to depend on
  // the list type.
  page->quoteDataModuleDidListItemsUpdatedMaxCount(*page->realService(), page->stockListItems(), 120);
  EXPECT_EQ(page->stockList()->maxRowCount(), 120) << "Stock Connect is not capped";
}

// Embedded in the market tab at 375 points: the list ends 80 points above the page's bottom with
// the panel under it, and both follow when the page changes size.
TEST_F(ProductListPagesTest, StockConnectPanelFollowsThePageSizeAt375Points) {
  auto page = CMViewController::create<YRKHKStockListViewController>();
  auto host = YRKEmbeddedListPageView::embed(page, {0, 0, 375, 560}, true);
  window->addSubview(host);
  driver.runUntilIdle();
  ASSERT_TRUE(page->mBMPMarketView() && page->stockList());
  // At height 560 the list takes 0 to 480 and the panel 480 to 560; at 460 the border moves up to
  // 380. The page is made smaller and then larger than at the start, so a layout fixed at its
  // first size would not pass.
  const auto expectLayout = [&](double height) {
    EXPECT_EQ(page->stockList()->frame(), (gfx::Rect{0, 0, 375, height - 80})) << height;
    EXPECT_EQ(page->mBMPMarketView()->frame(), (gfx::Rect{0, height - 80, 375, 80})) << height;
  };
  expectLayout(560);
  host->setFrame({0, 0, 375, 460});
  driver.runUntilIdle();
  expectLayout(460);
  host->setFrame({0, 0, 375, 600});
  driver.runUntilIdle();
  expectLayout(600);
  // The second column of the panel starts 155 points in.
  std::vector<double> captions;
  for (const auto& v : page->mBMPMarketView()->subviews())
    if (auto label = std::dynamic_pointer_cast<ui::Label>(v); label && label->text() == "买入价(汇率)")
      captions.push_back(label->frame().x());
  // The caption sits 10 points inside the column, hence 165. Comparing the whole vector also
  // demands that the caption appears exactly once.
  EXPECT_EQ(captions, std::vector<double>{165});
  host->removeFromSuperview();
}

TEST(HongKongQuotaTexts, RatesQuotasAndTime) {
  using H = YRKHKStockListViewController;
  EXPECT_EQ(H::getRateString(0), "--");
  EXPECT_EQ(H::getRateString(-5), "--");
  // Rates are whole numbers in units of 1/10000, so 12345 reads 1.2345. Zero and negative values
  // count as no rate and give dashes.
  EXPECT_EQ(H::getRateString(12345), "1.2345");
  EXPECT_EQ(H::getlineString(0), "--");
  // Only the length, 19 characters, is compared, so the check does not depend on the time zone of
  // the machine.
  EXPECT_EQ(H::getTimeString(0).size(), std::string("yyyy/MM/dd HH:mm:ss").size());
}

TEST_F(ProductListPagesTest, MarketTabEmbedsTheStockConnectListAndTheCommodities) {
  // The menu below asks these makers for its pages, so they have to be registered before
  // buildMarketMenu runs.
  registerProductListOverviews();
  YRKMarketListDataCenter center;
  auto pages = CMView::create<YrkMarketPagesView>(gfx::Rect{0, 0, 375, 560}, std::weak_ptr<fnd::Object>());
  pages->setDataCenter(center);
  pages->buildMarketMenu(fnd::Value::array({fnd::Value::dictionary({{"type", 7}, {"id", 9}, {"name", "港股通"}})}));
  // The commodities' tab is built and not shown (it would fetch the product configuration).
  auto others = CMView::create<YrkMarketPagesView>(gfx::Rect{0, 0, 375, 560}, std::weak_ptr<fnd::Object>());
  others->setDataCenter(center);
  others->buildMarketMenu(fnd::Value::array({fnd::Value::dictionary({{"type", 7}, {"id", 21}, {"name", "常用商品"}})}));
  auto hk = std::dynamic_pointer_cast<YRKEmbeddedListPageView>(pages->marketTabViewByMarket(9));
  auto goods = std::dynamic_pointer_cast<YRKEmbeddedListPageView>(others->marketTabViewByMarket(21));
  ASSERT_TRUE(hk && goods) << "menu ids 9 and 21 are embedded list pages";
  EXPECT_TRUE(goods->page()->subList());
  auto page = std::dynamic_pointer_cast<YRKHKStockListViewController>(hk->page());
  ASSERT_TRUE(page);
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKCommodityListViewController>(goods->page()));
  EXPECT_EQ(page->currentListType(), 39);
  EXPECT_TRUE(page->subList());
  // Both kinds of loading on its own are off for an embedded list; the tab decides when it loads.
  EXPECT_FALSE(page->autoRefresh());
  EXPECT_FALSE(page->autoLoadData());
  EXPECT_TRUE(page->mBMPMarketView());
  EXPECT_TRUE(newRequests(2955).empty()) << "nothing loads before the tab is shown";

  // Being put into the window is what shows the tab, and this starts the first load.
  window->addSubview(pages);
  ASSERT_TRUE(waitFor([&] { return !page->stockListItems().empty(); }));
  const auto sent = newRequests(2955);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], test::rankListBody(39, 145, 1, 0, 0, 30));
  EXPECT_FALSE(page->autoLoadData()) << "loaded once, automatic loading off again";
  // The pages view's refresh of the shown tab loads the embedded list again.
  pages->processRefresh();
  std::vector<fnd::Bytes> refreshed;
  // newRequests empties its store at each call and the condition may run several times, so the
  // bodies are gathered outside of it. Otherwise a body picked up in one round would be gone in
  // the next.
  ASSERT_TRUE(waitFor([&] {
    for (auto& body : newRequests(2955)) refreshed.push_back(body);
    return !refreshed.empty();
  }));
  ASSERT_EQ(refreshed.size(), 1u);
  // The body differs from that of the first load only in its last number, 20 instead of 30.
  EXPECT_EQ(refreshed[0], test::rankListBody(39, 145, 1, 0, 0, 20)) << "the rows on screen again";
  pages->removeFromSuperview();
  // The makers are kept statically, beyond the life of any one view, so they are cleared here to
  // keep them from reaching later tests.
  for (int64_t id : {kCommodityOverviewMenuId, kStockConnectOverviewMenuId})
    YrkMarketPagesView::setOverviewMaker(id, nullptr);
}

// A menu page whose address names a quote list: the router's kept list page is embedded (sub-list,
// loading only for the tab), loads once the tab is on screen, and hears that it disappears when
// the user chooses another page of the tab.
class LeavingHKList : public YRKHKStockListViewController {
 public:
  // Counts the call and then passes it on, so the page still does its usual work on leaving.
  void viewWillDisappear(bool animated) override {
    ++disappeared;
    YRKHKStockListViewController::viewWillDisappear(animated);
  }
  int disappeared = 0;
};

TEST_F(ProductListPagesTest, AMenuPageNamingAQuoteListEmbedsItsList) {
  registerProductListOverviews();
  auto kept = CMViewController::create<LeavingHKList>();
  // The second service stands for following a menu address: whatever the address, it leaves the
  // prepared page with the router as the sub-list to embed. It captures local variables of this
  // test by reference, so it must not stay installed after the test.
  YrkMarketPagesView::setServices({{}, [&](const std::string&) { router().setTmpSubList(kept); }, {}});
  YRKMarketListDataCenter center;
  auto pages = CMView::create<YrkMarketPagesView>(gfx::Rect{0, 0, 375, 560}, std::weak_ptr<fnd::Object>());
  pages->setDataCenter(center);
  // Id 1000 is not one of the overview ids used above, so the page comes by way of its address.
  // The second entry is there to give the user another page to change to.
  pages->buildMarketMenu(fnd::Value::array(
      {fnd::Value::dictionary({{"type", 7}, {"id", 1000}, {"name", "港股"}, {"urlPath", "https://example.invalid/list"}}),
       fnd::Value::dictionary({{"type", 7}, {"id", 4}, {"name", "沪深"}})}));
  // The services are needed only while the menu is built, so they are reset at once, before a
  // failing ASSERT could leave the test with them installed.
  YrkMarketPagesView::setServices({});
  auto embedded = std::dynamic_pointer_cast<YRKEmbeddedListPageView>(pages->marketTabViewAtIndex(0));
  ASSERT_TRUE(embedded);
  // Compares the object itself: the prepared page is embedded, not a new one of the same kind.
  EXPECT_EQ(embedded->page(), kept);
  EXPECT_TRUE(kept->subList());
  EXPECT_FALSE(kept->autoLoadData());
  EXPECT_FALSE(kept->autoRefresh());
  EXPECT_TRUE(newRequests(2955).empty()) << "nothing loads before the tab is shown";

  window->addSubview(pages);
  ASSERT_TRUE(waitFor([&] { return !kept->stockListItems().empty(); }));
  pages->setMarketSegmentIndex(1);
  // Exactly one notice, given within the call that changes the page, as nothing has run in
  // between.
  EXPECT_EQ(kept->disappeared, 1);
  pages->removeFromSuperview();
  // The embedder is static like the overview makers and is cleared along with them.
  YrkMarketPagesView::setSubListEmbedder(nullptr);
  for (int64_t id : {kCommodityOverviewMenuId, kStockConnectOverviewMenuId})
    YrkMarketPagesView::setOverviewMaker(id, nullptr);
}

}  // namespace ProductLists_test
}  // namespace yrk
