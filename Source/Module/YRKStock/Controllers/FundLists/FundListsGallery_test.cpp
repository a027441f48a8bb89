// Gallery pages of the fund lists: the graded B shares, A shares and parent funds, the open funds
// and the money funds; each filled with the simulated exchange's answer to the page's own
// request (read by the client's reply classes), without a market connection.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MRDPackageData2331.h"
#include "MRDPackageData2991.h"
#include "SimExchange.h"
#include "SimExchangeFunds.h"
#include "UIKit/NavigationController.h"
#include "YRKStockOpenFundListViewController.h"
#include "YRKSubFundViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace FundListsGallery_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeFunds;

// A function-local static, built on first use, so the pages and the data test below all read the
// same exchange.
const SimExchange& exchange() {
  static const SimExchange ex;
  return ex;
}
// A constant time instead of the wall clock, so the answers do not depend on when the gallery is
// run.
int64_t galleryTime() { return SimExchange::beijingTime(2024, 3, 13, 14, 0); }

// Answers its own requests: refreshStockList builds the exchange's reply body in memory, parses it
// and files the rows before it returns, so there is no connection to wait for.
class GallerySubFundPage : public YRKSubFundViewController {
 public:
  explicit GallerySubFundPage(int kind) : kind_(kind) {}
  void initExtendedData() override {
    YRKSubFundViewController::initExtendedData();
    setAutoRefresh(false);
  }
  void viewDidAppear(bool animated) override {
    YRKSubFundViewController::viewDidAppear(animated);
    // Goes through the handlers a user's tap would run. The header press comes first because it
    // brings up the pop-up that the row choice is given. When the wanted kind is already selected,
    // as on a second appearance, nothing is pressed.
    if (kind_ != currentSelIdx()) {
      handleRootCellPressed(*stockList()->columnHeaders().at(0));
      popViewDidSelectRowAtIndex(*kindPopView(), kind_);
      kindPopView()->dismiss(false);
    }
  }
  void refreshStockList(bool) override {
    const int64_t kind = currentSelIdx();
    SimExchangeFunds::GradedQuery q;
    q.sortField = int8_t(sortField());
    // The page's direction and the request's sort type run opposite ways: direction 0 goes out as
    // 1, any other as 0.
    q.sortType = sortDirection() == 0 ? 1 : 0;
    q.count = 30;
    std::shared_ptr<MRDGradingFundListReply> reply;
    // The reply class has to match the interface of the body: kind 1 is read as 2992, kind 2 as
    // 2993 and otherwise as 2991.
    if (kind == 1) reply = std::make_shared<MRDPackageData2992>();
    else if (kind == 2) reply = std::make_shared<MRDPackageData2993>();
    else reply = std::make_shared<MRDPackageData2991>();
    reply->parseFromData(SimExchangeFunds::gradedListBody(exchange(), kInterfaces[kind], q, galleryTime()), 0);
    // Filed as a reload from row 0, under the kind the request was built for.
    fileFundRows(reply->rows(), reply->total(), true, 0, kind);
  }

 private:
  int kind_;
};

ui::ViewControllerPtr gradedPage(int kind) {
  return std::make_shared<ui::NavigationController>(CMViewController::create<GallerySubFundPage>(kind));
}

class GalleryOpenFundPage : public YRKStockOpenFundListViewController {
 public:
  void initExtendedData() override {
    YRKStockOpenFundListViewController::initExtendedData();
    setAutoRefresh(false);
  }
  void refreshStockList(bool) override {
    SimExchangeFunds::ListQuery q;
    q.num = 30;
    q.sortField = int8_t(sortField());
    q.sortType = sortDirection() == 0 ? 1 : 0;
    // The list type decides the fund kind asked for: 702 gives 3 and 704 gives 5.
    q.fundKind = fundKindForListType(currentListType());
    MRDPackageData2331 reply;
    reply.parseFromData(SimExchangeFunds::fundListBody(exchange(), q, galleryTime()), 0);
    fileFundRows(reply.rows(), reply.total(), true, 0);
  }
};

ui::ViewControllerPtr openFundPage(uint16_t listType) {
  auto page = CMViewController::create<GalleryOpenFundPage>();
  // Set before the page is shown, since refreshStockList derives the fund kind from it.
  page->setCurrentListType(listType);
  return std::make_shared<ui::NavigationController>(page);
}

// Keeps the open fund pictures from being empty unnoticed: 3 and 5 are the fund kinds of list
// types 702 and 704 used below.
TEST(FundListsGalleryData, RowsCameFromTheExchange) {
  EXPECT_FALSE(SimExchangeFunds::fundList(exchange(), 3, galleryTime()).empty());
  EXPECT_FALSE(SimExchangeFunds::fundList(exchange(), 5, galleryTime()).empty());
}

QUILLON_GALLERY_PAGE(FundLists, GradedB, [] { return gradedPage(0); });
QUILLON_GALLERY_PAGE(FundLists, GradedA, [] { return gradedPage(1); });
QUILLON_GALLERY_PAGE(FundLists, GradedParent, [] { return gradedPage(2); });
QUILLON_GALLERY_PAGE(FundLists, OpenFunds, [] { return openFundPage(702); });
QUILLON_GALLERY_PAGE(FundLists, MoneyFunds, [] { return openFundPage(704); });

}  // namespace FundListsGallery_test
}  // namespace yrk
