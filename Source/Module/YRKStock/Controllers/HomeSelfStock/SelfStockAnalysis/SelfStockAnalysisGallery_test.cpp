// Gallery pages of the self-stock analysis page: the portrait page in a navigation controller
// and the landscape overlay, each with its three column sets (quotes, DDE, fund flows), filled
// with rows of the simulated exchange fetched through the market channel; and the landscape
// self-stock list as it stands when pushed over a page in portrait.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "SimExchange.h"
#include "UIKit/NavigationController.h"
#include "YRKHorizonSelfStockViewController.h"
#include "YRKSelfStockAnalysisViewController.h"
#include "testing/PageGallery.h"
#include "testing/QuoteListPagesTestSupport.h"

namespace yrk {
namespace SelfStockAnalysisGallery_test {

const test::ExchangeListPage& exchangeRows(int64_t fieldType) {
  static std::map<int64_t, test::ExchangeListPage> pages;
  auto it = pages.find(fieldType);
  if (it != pages.end()) return it->second;
  auto exchange = std::make_shared<const quillon::peers::SimExchange>();
  return pages[fieldType] = test::fetchExchangeListPage(
             exchange, quillon::peers::SimExchange::beijingTime(2024, 3, 13, 14, 0), 0, uint16_t(fieldType), 1, 16);
}

// The page with the exchange's rows for its column set, and no request sent.
class GalleryAnalysisPage : public YRKSelfStockAnalysisViewController {
 public:
  GalleryAnalysisPage(bool portrait, int64_t columnSet) : portrait_(portrait), columnSet_(columnSet) {}
  void initExtendedData() override {
    YRKSelfStockAnalysisViewController::initExtendedData();
    setIsPortraitState(portrait_);
    setAutoRefresh(false);
  }
  void refreshStockList(bool) override {
    const test::ExchangeListPage& page = exchangeRows(fieldType());
    mutableStockListItems() = page.rows;
    if (stockList()) stockList()->setMaxRowCount(int64_t(page.rows.size()));
    refreshListIfNeed();
  }
  void viewDidAppear(bool animated) override {
    YRKSelfStockAnalysisViewController::viewDidAppear(animated);
    if (columnSet_ == (isPortraitState() ? 2 : 0)) return;
    if (segmentCtrl()) segmentCtrl()->setSelectedSegmentIndex(columnSet_, false, false);
    titleViewDeSelectAtIndex(columnSet_);
  }

 private:
  bool portrait_;
  int64_t columnSet_;
};

// The landscape list with the exchange's quote rows, and no request sent.
class GalleryHorizonPage : public YRKHorizonSelfStockViewController {
 public:
  void initExtendedData() override {
    YRKHorizonSelfStockViewController::initExtendedData();
    setAutoRefresh(false);
  }
  void refreshStockList(bool) override {
    const test::ExchangeListPage& page = exchangeRows(fieldType());
    mutableStockListItems() = page.rows;
    if (stockList()) stockList()->setMaxRowCount(int64_t(page.rows.size()));
    refreshListIfNeed();
  }
};

TEST(SelfStockAnalysisGalleryData, RowsCameFromTheExchange) {
  for (int64_t fields : {YRKSelfStockAnalysisViewController::kQuoteFields, YRKSelfStockAnalysisViewController::kDDEFields,
                         YRKSelfStockAnalysisViewController::kFundFlowFields})
    EXPECT_EQ(exchangeRows(fields).rows.size(), 16u) << fields;
}

ui::ViewControllerPtr portrait(int64_t set) {
  return std::make_shared<ui::NavigationController>(CMViewController::create<GalleryAnalysisPage>(true, set));
}
ui::ViewControllerPtr landscape(int64_t set) { return CMViewController::create<GalleryAnalysisPage>(false, set); }

QUILLON_GALLERY_PAGE(SelfStockAnalysis, PortraitQuotes, [] { return portrait(0); });
QUILLON_GALLERY_PAGE(SelfStockAnalysis, PortraitDDE, [] { return portrait(1); });
QUILLON_GALLERY_PAGE(SelfStockAnalysis, PortraitFundFlows, [] { return portrait(2); });
QUILLON_GALLERY_PAGE_SIZED(SelfStockAnalysis, LandscapeQuotes, 667, 375, [] { return landscape(0); });
QUILLON_GALLERY_PAGE_SIZED(SelfStockAnalysis, LandscapeDDE, 667, 375, [] { return landscape(1); });
QUILLON_GALLERY_PAGE_SIZED(SelfStockAnalysis, LandscapeFundFlows, 667, 375, [] { return landscape(2); });
QUILLON_GALLERY_PAGE(SelfStockAnalysis, LandscapeListInPortrait, [] {
  return std::make_shared<ui::NavigationController>(CMViewController::create<GalleryHorizonPage>());
});

}  // namespace SelfStockAnalysisGallery_test
}  // namespace yrk
