// Gallery of the fund pages, filled from the simulated exchange's packets (no network): the open
// fund on its trend, holdings and description tabs, and the money fund on its yield trend.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MRDPackageData2310.h"
#include "ReplyTestSupport.h"
#include "SimExchangeFunds.h"
#include "testing/OpenFundTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKMonetaryFundViewController.h"
#include "YRKOpenFundViewController.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace OpenFundPagesGallery_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeFunds;

const SimExchange& galleryExchange() {
  static const SimExchange exchange;
  return exchange;
}
int64_t galleryTime() { return SimExchange::beijingTime(2024, 3, 13, 10, 15); }

// The exchange's reply of `type` for `code`, parsed as the page would get it.
template <class Reply>
fnd::Value reply(int16_t type, const std::string& code) {
  auto r = std::make_shared<Reply>();
  const fnd::Bytes body = SimExchangeFunds::codeBody(galleryExchange(), type, code, galleryTime());
  EXPECT_EQ(r->parseFromData(test::packet(type, body), 7), 1u) << type;
  return fnd::Value(std::static_pointer_cast<fnd::Object>(r));
}

std::vector<std::shared_ptr<YRKOpenFundListItem>> fundList(int8_t kind) {
  std::vector<std::shared_ptr<YRKOpenFundListItem>> list;
  for (const auto& row : SimExchangeFunds::fundList(galleryExchange(), kind, galleryTime()))
    list.push_back(test::fundItem(row));
  return list;
}

// The page in a navigation controller, shown on tab `tab` with the replies of `types`.
template <class Page>
ui::ViewControllerPtr filledPage(int8_t fundKind, int64_t tab, const std::vector<int16_t>& types) {
  auto list = fundList(fundKind);
  EXPECT_FALSE(list.empty());
  auto page = CMViewController::create<Page>();
  page->setOpenFund(list.front());
  page->setOpenFundList(list);
  auto nav = std::make_shared<ui::NavigationController>(page);
  nav->view();
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
  page->view();
  if (tab != 0) page->segmentView()->setSelectedSegmentIndex(tab);
  const std::string code = list.front()->code();
  fnd::Value cache = fnd::Value::dictionary();
  for (int16_t type : types) {
    const std::string key = std::to_string(type);
    switch (type) {
      case 2310: cache.set(key, reply<MRDPackageData2310>(type, code)); break;
      case 2311: cache.set(key, reply<MRDPackageData2311>(type, code)); break;
      case 2312: cache.set(key, reply<MRDPackageData2312>(type, code)); break;
      case 2315: cache.set(key, reply<MRDPackageData2315>(type, code)); break;
      case 2316: cache.set(key, reply<MRDPackageData2316>(type, code)); break;
      default: ADD_FAILURE() << type;
    }
  }
  page->didReceiveData(cache, "");
  return nav;
}

ui::ViewControllerPtr openFundTrend() { return filledPage<YRKOpenFundViewController>(3, 0, {2310, 2311}); }
ui::ViewControllerPtr openFundHoldings() { return filledPage<YRKOpenFundViewController>(3, 2, {2310, 2312}); }
ui::ViewControllerPtr openFundDescription() { return filledPage<YRKOpenFundViewController>(3, 1, {2310, 2315}); }
ui::ViewControllerPtr moneyFundTrend() { return filledPage<YRKMonetaryFundViewController>(5, 0, {2310, 2316}); }

QUILLON_GALLERY_PAGE(OpenFundPages, OpenFundTrend, openFundTrend);
QUILLON_GALLERY_PAGE(OpenFundPages, OpenFundHoldings, openFundHoldings);
QUILLON_GALLERY_PAGE(OpenFundPages, OpenFundDescription, openFundDescription);
QUILLON_GALLERY_PAGE(OpenFundPages, MoneyFundTrend, moneyFundTrend);

}  // namespace OpenFundPagesGallery_test
}  // namespace yrk
