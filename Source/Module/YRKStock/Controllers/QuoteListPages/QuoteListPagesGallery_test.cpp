// Gallery pages of the quote list pages: the Shanghai-Shenzhen A-share list (the router's page
// kind 0 configuration, type-3 columns sorted by rise) filled with the simulated exchange's
// sorted list through the market channel, in a navigation controller; and the same list
// scrolled down and sideways.

#include <gtest/gtest.h>

#include <memory>

#include "SimExchange.h"
#include "UIKit/NavigationController.h"
#include "YRKCommonStockListViewController.h"
#include "testing/PageGallery.h"
#include "testing/QuoteListPagesTestSupport.h"

namespace yrk {
namespace QuoteListPagesGallery_test {

const test::ExchangeListPage& exchangeRows() {
  static const test::ExchangeListPage page = [] {
    auto exchange = std::make_shared<const quillon::peers::SimExchange>();
    return test::fetchExchangeListPage(exchange, quillon::peers::SimExchange::beijingTime(2024, 3, 13, 14, 0), 0,
                                       33277, 1, 30);
  }();
  return page;
}

// The list page with the exchange's rows delivered as its module would, and no request sent.
class GalleryListPage : public YRKCommonStockListViewController {
 public:
  explicit GalleryListPage(bool scrolled) : YRKCommonStockListViewController(0, 33277), scrolled_(scrolled) {}
  void initExtendedData() override {
    YRKCommonStockListViewController::initExtendedData();
    setAutoLoadData(false);
    setAutoRefresh(false);
    setSortField(1);
    setStockTypes({0, 101, 25, 1, 11, 21, 12, 22, 111, 28, 29, 5, 4, 6});
    setTitle("沪深市场");
  }
  // Rows come from the exchange once; scrolling asks nothing.
  void refreshStockList(bool) override {}
  void viewWillAppear(bool animated) override {
    YRKCommonStockListViewController::viewWillAppear(animated);
    quoteDataModuleDidListItemsUpdatedMaxCount(*realService(), exchangeRows().rows, exchangeRows().total);
    if (!scrolled_) return;
    stockList()->layoutIfNeeded();
    stockList()->setOfsY(4 * 50);
    stockList()->contentScroll()->setContentOffset({160, 0});
  }

 private:
  bool scrolled_;
};

TEST(QuoteListPagesGalleryData, RowsCameFromTheExchange) {
  ASSERT_EQ(exchangeRows().rows.size(), 30u);
  EXPECT_GE(exchangeRows().total, 30);
}

ui::ViewControllerPtr listPage(bool scrolled) {
  return std::make_shared<ui::NavigationController>(CMViewController::create<GalleryListPage>(scrolled));
}

QUILLON_GALLERY_PAGE(QuoteListPages, CommonStockList, [] { return listPage(false); });
QUILLON_GALLERY_PAGE(QuoteListPages, CommonStockListScrolled, [] { return listPage(true); });

}  // namespace QuoteListPagesGallery_test
}  // namespace yrk
