// Gallery page of the index contribution page: the Shanghai index's pushes and drags as the
// simulated exchange answers them (its reply bytes read here), without a market connection.

#include <gtest/gtest.h>

#include <memory>

#include "testing/CMPopTypeMenuTestSupport.h"
#include "DLCommonFunc.h"
#include "SimExchange.h"
#include "SimExchangeIndicators.h"
#include "UIKit/NavigationController.h"
#include "YRKIndexContributeViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace IndexContributionGallery_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeIndicators;

// Builds one side's rows from the reply body: a short row count, then code, name, int contribution
// and short change for each row. Each read moves pos on, so the order of the reads has to match
// the order in which the body was written.
YRKIndexContributeViewController::Items exchangeSide(int8_t type) {
  static const SimExchange ex;
  const fnd::Bytes body =
      SimExchangeIndicators::indexContributionBody(ex, "SH", type, 0, 20, SimExchange::beijingTime(2024, 3, 13, 14, 0));
  YRKIndexContributeViewController::Items items;
  int32_t pos = 0;
  const int16_t n = DLCommonFunc::readShort(body, pos);
  for (int16_t i = 0; i < n; ++i) {
    auto item = std::make_shared<IndexGXItem>();
    item->setCode(DLCommonFunc::readString(body, pos));
    item->setName(DLCommonFunc::readString(body, pos));
    item->setBit(DLCommonFunc::readInt(body, pos));
    item->setValue(DLCommonFunc::readShort(body, pos));
    items.push_back(item);
  }
  return items;
}

class GalleryPage : public YRKIndexContributeViewController {
 public:
  // Fills both tables directly instead of sending a request. The base page calls this from
  // viewWillAppear.
  void requestData() override {
    showSide(kNegativeTag, exchangeSide(0));
    showSide(kPositiveTag, exchangeSide(1));
  }
};

// A side with fewer than two stocks draws as a blank table, so without this check the gallery page
// could be empty and still pass.
TEST(IndexContributionGalleryData, SidesCameFromTheExchange) {
  EXPECT_GE(exchangeSide(0).size(), 2u);
  EXPECT_GE(exchangeSide(1).size(), 2u);
}

ui::ViewControllerPtr contributionPage() {
  auto page = CMViewController::create<GalleryPage>();
  // The code must be set before the page appears, because viewWillAppear skips requestData while
  // it is empty.
  page->setCode("SH000001");
  page->setCodeName("上证指数");
  return std::make_shared<ui::NavigationController>(page);
}

QUILLON_GALLERY_PAGE(IndexContribution, Contribution, contributionPage);
QUILLON_GALLERY_PAGE(IndexContribution, PopMenu, [] {
  return popmenu_test::withMenuShown<YRKIndexContributeViewController>(contributionPage());
});

}  // namespace IndexContributionGallery_test
}  // namespace yrk
