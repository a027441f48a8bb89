// Gallery pages of the plate lists: the industry plates ranking (and its columns scrolled into
// view), one plate's member list with
// the plate row on top, the plate capital-flow ranking of the week, one plate's members' capital
// flow, and the DDE list; each filled with the simulated exchange's rows for its request (the
// exchange's reply bytes read by the client's row readers), without a market connection.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "DLCommonFunc.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "UIKit/NavigationController.h"
#include "YRKQuoteListStyle.h"
#include "YRKSVZJLViewController.h"
#include "YRKSingleSVPlateViewController.h"
#include "YRKSinglePlateListViewController.h"
#include "YRKStockPlateItem.h"
#include "YRKStockPlateListViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace PlateListsGallery_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLists;

// One decoded reply. The total comes from the reply's header and can exceed rows.size(), because
// the request limits how many rows are sent.
struct Rows {
  std::vector<std::shared_ptr<YRKStockListItem>> rows;
  int64_t total = 0;
};

const SimExchange& exchange() {
  // Built on first use and then shared, so codes, names and rows fetched by separate calls come
  // from the same exchange.
  static const SimExchange ex;
  return ex;
}
// A fixed moment instead of the clock, so every request in this file is answered for the same
// time.
int64_t galleryTime() { return SimExchange::beijingTime(2024, 3, 13, 14, 0); }

// The exchange's answer to a list request, read as the client reads it.
Rows exchangeRows(uint16_t listId, uint32_t mask, int8_t sort, int16_t count, const std::string& code = {},
                  bool plates = false) {
  SimExchangeLists::Query q;
  q.listId = listId;
  q.mask = mask;
  q.sortField = sort;
  q.reqCount = count;
  // Without a code the list stays empty and the request is for a whole ranking; with one it
  // concerns that plate.
  if (!code.empty()) q.codes.push_back(code);
  const fnd::Bytes body = plates ? SimExchangeLists::plateListBody(exchange(), q, galleryTime())
                                 : SimExchangeLists::stockListBody(exchange(), q, galleryTime());
  Rows out;
  // Reading starts behind the first two bytes. Each read moves pos on, so mask, total, row count
  // and rows must be read in exactly this order.
  int32_t pos = 2;
  // The plates' mask is read as a full int: the plates page asks with 1315896, which does not fit
  // in 16 bits. The mask found in the reply, not q.mask, then tells the row readers what to
  // decode.
  const int32_t m = plates ? DLCommonFunc::readInt(body, pos) : DLCommonFunc::readUnsignedShortNumPpos(body, pos);
  out.total = DLCommonFunc::readShort(body, pos);
  const int16_t n = DLCommonFunc::readShort(body, pos);
  for (int16_t i = 0; i < n; ++i) {
    std::shared_ptr<YRKStockListItem> row;
    if (plates) row = YRKStockPlateItem::readPlateRow(body, pos, int16_t(listId), m);
    else row = YRKStockListItem::readQuoteListRow(body, pos, int16_t(listId), m);
    // After a row that cannot be read, pos is no longer known to stand at the start of a row, so
    // the rest is dropped. The total stays as the header gave it.
    if (!row) break;
    out.rows.push_back(row);
  }
  return out;
}

// Needs an exchange with at least one plate, since front() of an empty list is undefined.
std::string galleryPlate() { return SimExchangeLists::plateCodes(exchange()).front(); }

// A page of the family whose requests are answered at once with the exchange's rows.
template <class Page>
class GalleryPage : public Page {
 public:
  using Filler = std::function<void(GalleryPage&)>;
  explicit GalleryPage(Filler fill) : fill_(std::move(fill)) {}
  void initExtendedData() override {
    Page::initExtendedData();
    // Set after the base's own initialisation, so that this value is the one that stands.
    this->setAutoRefresh(false);
  }
  // Takes the place of the page's request: the filler runs synchronously and gets the page itself,
  // so it can use the current sort field or plate. The argument makes no difference here.
  void refreshStockList(bool) override {
    if (fill_) fill_(*this);
    this->refreshListIfNeed();
  }
  void viewDidAppear(bool animated) override {
    Page::viewDidAppear(animated);
    // The closure is moved out before it runs, so it runs once even if the page appears again.
    if (auto then = std::exchange(onAppear, nullptr)) then(*this);
  }
  Filler onAppear;
  // With firstKey 1 the exchange's rows start at key 1 and key 0 is left for the plate's own row,
  // which extra 1 adds to the total. Plain rankings pass 0 for both.
  void file(const Rows& rows, int64_t firstKey, int64_t extra) {
    this->fileListRows(rows.rows, rows.total, true, 0, firstKey, extra);
  }
  void putRow(uint64_t key, std::shared_ptr<YRKStockListItem> row) { this->mutableStockListItems()[key] = row; }
  void setHead(std::shared_ptr<YRKStockListItem> row) {
    // Decided at compile time, because the other page classes need not have setHeadPlateData; for
    // them this does nothing.
    if constexpr (std::is_same_v<Page, YRKSinglePlateListViewController>) this->setHeadPlateData(row);
  }

 private:
  Filler fill_;
};

template <class Page>
ui::ViewControllerPtr inNavigation(std::shared_ptr<Page> page) {
  return std::make_shared<ui::NavigationController>(page);
}

ui::ViewControllerPtr platesPage(bool scrolled) {
  auto page = CMViewController::create<GalleryPage<YRKStockPlateListViewController>>([](auto& p) {
    p.file(exchangeRows(113, YRKStockPlateListViewController::kPlateFieldType, 1, 30, {}, true), 0, 0);
  });
  // Sort field 1 is also what the filler asks for, so the page's sorting and the order of the rows
  // agree.
  page->setPlateType(1, 1);
  // Left to onAppear, which runs after the base's viewDidAppear; at this point the page has not
  // been shown yet.
  if (scrolled) page->onAppear = [](auto& p) { p.stockList()->scrollToColumn(6); };
  return inNavigation(page);
}

ui::ViewControllerPtr singlePlatePage() {
  auto page = CMViewController::create<GalleryPage<YRKSinglePlateListViewController>>([](auto& p) {
    const std::string code = galleryPlate();
    // The plate's own row is a separate request for a single row; the members come from list 4095
    // with the same code.
    const Rows head = exchangeRows(60101, YRKSinglePlateListViewController::kFieldType, 0, 1, code);
    p.file(exchangeRows(4095, YRKSinglePlateListViewController::kFieldType, 1, 30, code), 1, 1);
    if (!head.rows.empty()) {
      // The row is stored twice: as the page's head data and as list row 0, above the members
      // filed from key 1.
      p.setHead(head.rows.front());
      p.putRow(0, head.rows.front());
    }
  });
  page->setPlateCode(galleryPlate());
  page->setTitle(SimExchangeLists::plateName(exchange(), galleryPlate()));
  return inNavigation(page);
}

ui::ViewControllerPtr plateCapitalPage() {
  // The sort field is read at each fill, not fixed: the first fill uses the page's opening field,
  // and a refill after the period changes uses the new one, 18 for the week.
  auto page = CMViewController::create<GalleryPage<YRKSVZJLViewController>>(
      [](auto& p) { p.file(exchangeRows(105, 38033, p.sortField(), 30), 0, 0); });
  page->setCurrentListType(105);
  page->setTitle("板块资金");
  // Choosing index 1 once the page has appeared goes through the page's own handler, so its
  // period, column title and sort field change together.
  page->onAppear = [](auto& p) { p.handleTitleViewItemSelectedAtIndex(1, "最近1周"); };
  return inNavigation(page);
}

ui::ViewControllerPtr singlePlateCapitalPage() {
  // Fetched before the page is made, because the filler takes the plate's code from plateItem().
  const Rows plate = exchangeRows(106, 38033, 0, 1, galleryPlate());
  auto page = CMViewController::create<GalleryPage<YRKSingleSVPlateViewController>>([](auto& p) {
    p.file(exchangeRows(4095, 38033, 17, 30, p.plateItem()->code()), 1, 1);
    p.putRow(0, p.plateItem());
  });
  if (!plate.rows.empty()) {
    // Must be set before the first refresh, which reads plateItem() both for the members' request
    // and for row 0.
    page->setPlateItem(plate.rows.front());
    page->setTitle(plate.rows.front()->name());
  }
  return inNavigation(page);
}

ui::ViewControllerPtr ddePage() {
  // List 0, mask 34945 and sort field 10 are what this page itself asks for when it opens.
  auto page = CMViewController::create<GalleryPage<YRKDDEDescisionViewController>>(
      [](auto& p) { p.file(exchangeRows(0, 34945, 10, 30), 0, 0); });
  return inNavigation(page);
}

// The fillers accept an empty answer without complaint, so missing rows are caught here, with no
// page involved.
TEST(PlateListsGalleryData, RowsCameFromTheExchange) {
  EXPECT_FALSE(exchangeRows(113, YRKStockPlateListViewController::kPlateFieldType, 1, 30, {}, true).rows.empty());
  EXPECT_FALSE(exchangeRows(60101, 38329, 0, 1, galleryPlate()).rows.empty());
  EXPECT_FALSE(exchangeRows(4095, 38329, 1, 30, galleryPlate()).rows.empty());
  // Sort field 18 is the week's net flow, the one the capital ranking ends up with after its
  // period is switched.
  EXPECT_FALSE(exchangeRows(105, 38033, 18, 30).rows.empty());
}

// platesPage takes an argument, hence the lambdas; the builders without parameters are passed by
// name.
QUILLON_GALLERY_PAGE(PlateLists, Plates, [] { return platesPage(false); });
QUILLON_GALLERY_PAGE(PlateLists, PlatesScrolled, [] { return platesPage(true); });
QUILLON_GALLERY_PAGE(PlateLists, SinglePlate, singlePlatePage);
QUILLON_GALLERY_PAGE(PlateLists, PlateCapitalWeek, plateCapitalPage);
QUILLON_GALLERY_PAGE(PlateLists, SinglePlateCapital, singlePlateCapitalPage);
QUILLON_GALLERY_PAGE(PlateLists, DDE, ddePage);

}  // namespace PlateListsGallery_test
}  // namespace yrk
