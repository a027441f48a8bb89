// Gallery pages of the product lists: a product class ranking (the option chain of the simulated
// exchange), the tax-included layout, the common commodities, a Hong Kong list with its 20-row
// note and the Stock Connect list with its quota panel; each filled with the simulated exchange's
// answers to the page's own request (read by the client's readers), without a market connection.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DLCommonFunc.h"
#include "MRDPackageData2989.h"
#include "ProductListItem.h"
#include "SimExchange.h"
#include "SimExchangeIndicators.h"
#include "SimExchangeLists.h"
#include "SimExchangeProducts.h"
#include "UIKit/NavigationController.h"
#include "YRKCommodityListViewController.h"
#include "YRKHKStockListViewController.h"
#include "YRKProductListViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace ProductListsGallery_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeIndicators;
using quillon::peers::SimExchangeLists;
using quillon::peers::SimExchangeProducts;

// The outer static's initialiser runs on the first call only, so the option chain is added once
// however many pages ask. Callers get a const reference, so one page cannot change the data
// another is filled from.
const SimExchange& exchange() {
  static const SimExchange& ex = [] () -> const SimExchange& {
    static SimExchange e;
    e.addOptionChain("SH510050", "50ETF", "50ETF", 2500, {2300, 2400, 2500, 2600, 2700, 2800, 2900}, {1, 2, 3});
    return e;
  }();
  return ex;
}
// A fixed moment given to each body built here, so the rows do not depend on when the gallery
// runs.
int64_t galleryTime() { return SimExchange::beijingTime(2024, 3, 13, 14, 0); }

// total is the count stated in the reply, which can be larger than rows.size() when fewer rows
// were asked for.
struct QuoteRows {
  std::vector<std::shared_ptr<YRKStockListItem>> rows;
  int64_t total = 0;
};
// Builds a reply body for the query and decodes it again with the client's own row reader, so the
// quote pages show what that reader makes of the bytes.
QuoteRows quoteRows(uint16_t listId, uint32_t mask, int8_t sort, int16_t count, std::vector<std::string> codes = {}) {
  SimExchangeLists::Query q;
  q.listId = listId;
  q.mask = mask;
  q.sortField = sort;
  q.reqCount = count;
  q.codes = std::move(codes);
  const fnd::Bytes body = SimExchangeLists::stockListBody(exchange(), q, galleryTime());
  QuoteRows out;
  // Reading starts after the first two bytes. Each read moves pos forward, so mask, total, row
  // count and rows must be read in exactly this order.
  int32_t pos = 2;
  const int32_t m = DLCommonFunc::readUnsignedShortNumPpos(body, pos);
  out.total = DLCommonFunc::readShort(body, pos);
  const int16_t n = DLCommonFunc::readShort(body, pos);
  for (int16_t i = 0; i < n; ++i) {
    // Rows are decoded with the mask found in the body, not the one requested, since the body's
    // mask belongs to the bytes that follow.
    auto row = YRKStockListItem::readQuoteListRow(body, pos, int16_t(listId), m);
    // After a failed row pos can no longer be relied on as the start of the next one, so reading
    // ends and the rows before it are kept.
    if (!row) break;
    out.rows.push_back(row);
  }
  return out;
}

// Answers the page's refresh on the spot instead of sending a request. The query is built from the
// page's current class, sort and layout, so a refresh after any of them changes gives matching
// rows.
class GalleryProductPage : public YRKProductListViewController {
 public:
  void initExtendedData() override {
    YRKProductListViewController::initExtendedData();
    // Follows the base initialisation so that nothing set there can switch it on again.
    setAutoRefresh(false);
  }
  void refreshStockList(bool) override {
    SimExchangeProducts::ProductQuery q;
    q.list = int16_t(curClassID());
    q.direction = int8_t(sortDirection());
    q.typeId = int8_t(sortField());
    q.num = kPageRows;
    // fload() must have the same value here and in readProductRow below: it decides which fields
    // are asked for and how each row is read.
    q.reqBuySell = fload() ? 1 : 0;
    const fnd::Bytes body = SimExchangeProducts::productListBody(exchange(), q, galleryTime());
    int32_t pos = 0;
    const int64_t total = DLCommonFunc::readUnsignedShortNumPpos(body, pos);
    const int64_t n = DLCommonFunc::readUnsignedShortNumPpos(body, pos);
    std::vector<std::shared_ptr<ProductListItem>> rows;
    for (int64_t i = 0; i < n; ++i)
      if (auto row = ProductListItem::readProductRow(body, pos, fload())) rows.push_back(row);
    fileProductRows(rows, total, true, 0);
  }
};

// The class names and ids are paired by position: index 0 is the stock options in both arrays,
// index 1 the index futures. The drop-down titles keep the same order.
ui::ViewControllerPtr productPage(const std::string& title) {
  auto page = CMViewController::create<GalleryProductPage>();
  page->setTitle(title);
  page->setClassTextArray({"股票期权", "股指期货"});
  page->setClassIDArray({SimExchangeProducts::kClassStockOptions, SimExchangeProducts::kClassIndexFutures});
  page->setHasDropDownView(true);
  page->setDropDownViewTitles({"股票期权", "股指期货"});
  return std::make_shared<ui::NavigationController>(page);
}

class GalleryCommodityPage : public YRKCommodityListViewController {
 public:
  void initExtendedData() override {
    YRKCommodityListViewController::initExtendedData();
    setAutoRefresh(false);
  }
  // The configuration's codes are given here instead of being downloaded.
  void viewWillAppear(bool animated) override {
    // Steps over YRKCommodityListViewController's own version, so the refresh below is what loads
    // the rows.
    YRKCommonStockListViewController::viewWillAppear(animated);
    refreshStockList(true);
  }
  void refreshStockList(bool) override {
    std::vector<std::string> codes;
    // Futures are always taken, options only while fewer than 9 codes are held, counting the
    // futures. With 6 futures ahead of them, 3 options get in; futures met later are still added,
    // so the list can grow past 9.
    for (const auto& s : exchange().securities())
      if (s.kind == quillon::peers::kSimFutures || (s.kind == quillon::peers::kSimOption && codes.size() < 9))
        codes.push_back(s.code);
    const QuoteRows r = quoteRows(kListType, uint32_t(fieldType() & 0xFFFF), 0, 30, codes);
    fileQuoteRows(r.rows, r.total, true);
  }
};

ui::ViewControllerPtr commodityPage() {
  return std::make_shared<ui::NavigationController>(CMViewController::create<GalleryCommodityPage>());
}

class GalleryHKPage : public YRKHKStockListViewController {
 public:
  // Calls the method that takes the quote service's updates directly, with the rows keyed by
  // position from 0 and the reload flag set beforehand.
  void refreshStockList(bool) override {
    const QuoteRows r = quoteRows(currentListType(), kFieldType, 1, 30);
    YRKQuoteListItemCache cache;
    for (size_t i = 0; i < r.rows.size(); ++i) cache[i] = r.rows[i];
    realService()->setNeedReload(true);
    quoteDataModuleDidListItemsUpdatedMaxCount(*realService(), cache, r.total);
  }
  // Runs for both list types opened below, after the base class has finished appearing. The board
  // is a local object that ends with this call, so showBMPData must not keep a reference to it.
  void viewDidAppear(bool animated) override {
    YRKHKStockListViewController::viewDidAppear(animated);
    MRDPackageData2989 board;
    board.parseFromData(SimExchangeIndicators::quotaBoardBody(exchange(), galleryTime()), 0);
    showBMPData(board);
  }
};

// The list type has to be set before the page refreshes, because refreshStockList asks for rows of
// currentListType().
ui::ViewControllerPtr hongKongPage(uint16_t listType) {
  auto page = CMViewController::create<GalleryHKPage>();
  page->setCurrentListType(listType);
  return std::make_shared<ui::NavigationController>(page);
}

// An empty list would still draw as a page, so this test checks the data behind the product and
// Hong Kong pages. 39 and 31 are the list types those pages open with.
TEST(ProductListsGalleryData, RowsCameFromTheExchange) {
  EXPECT_GE(SimExchangeProducts::classMembers(exchange(), SimExchangeProducts::kClassStockOptions).size(), 20u);
  EXPECT_FALSE(quoteRows(39, 145, 1, 30).rows.empty());
  EXPECT_FALSE(quoteRows(31, 145, 1, 30).rows.empty());
}

QUILLON_GALLERY_PAGE(ProductLists, ProductClass, [] { return productPage("商品期货"); });
// Differs from the page above only in its title, so any difference in layout follows from the
// title.
QUILLON_GALLERY_PAGE(ProductLists, ProductTaxIncluded, [] { return productPage("渤海商品"); });
QUILLON_GALLERY_PAGE(ProductLists, Commodities, commodityPage);
QUILLON_GALLERY_PAGE(ProductLists, HongKongFree, [] { return hongKongPage(31); });
QUILLON_GALLERY_PAGE(ProductLists, StockConnect, [] { return hongKongPage(39); });

}  // namespace ProductListsGallery_test
}  // namespace yrk
