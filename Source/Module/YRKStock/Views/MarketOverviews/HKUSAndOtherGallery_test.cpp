// Gallery pages of the combined Hong Kong and US overview (each market on show, its rankings as
// the simulated exchange answers them, index boards as their replies would bring them) and of
// the other products overview (the shipped configuration with the exchange's commodity tree).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "MRDPackageData2955.h"
#include "MRDPackageData2981.h"
#include "OtherStockListView.h"
#include "SimExchange.h"
#include "SimExchangeProducts.h"
#include "TestSupport/SourcePath.h"
#include "YRKImageCache.h"
#include "YRKMarketListDataCenter.h"
#include "YrkHKUSAStockListView.h"
#include "testing/PageGallery.h"
#include "testing/QuoteListPagesTestSupport.h"
#include "testing/SectionListTestSupport.h"

namespace yrk {
namespace HKUSAndOtherGallery_test {

using V = fnd::Value;

V record(int64_t tag, const MarketSectionListView::Items& items) { return test::listRecord(tag, items); }

// Prices are whole numbers with two implied decimals: 1652310 reads as 16523.10. The Hong Kong
// boards below cover a rise, a fall and, with price equal to last close, no change.
MarketSectionListView::Items indexes(std::initializer_list<std::tuple<const char*, const char*, int32_t, int32_t>> list) {
  MarketSectionListView::Items items;
  for (const auto& [code, name, price, last] : list) {
    auto item = std::make_shared<YRKStockListItem>();
    item->setCode(code);
    item->setName(name);
    item->setDecimal(2);
    item->setNewprice(price);
    item->setLastclose(last);
    items.push_back(item);
  }
  return items;
}

// The rankings of a market's list types (tags from `firstTag` + 1), as the exchange sends them.
V rankings(int64_t firstTag, std::initializer_list<uint16_t> listTypes, const MarketSectionListView::Items& header) {
  auto exchange = std::make_shared<const quillon::peers::SimExchange>();
  // A fixed moment in the trading day keeps the simulated answers from depending on when the
  // gallery runs.
  const int64_t at = quillon::peers::SimExchange::beijingTime(2024, 3, 13, 14, 0);
  V records = V::array({record(firstTag, header)});
  // The header has firstTag itself and each list type takes the next two tags, unreversed first.
  // Six types from 0 use 1 to 12 and four types from 100 use 101 to 108, so the two markets do not
  // overlap. The order of listTypes therefore decides which list a ranking lands in.
  int64_t tag = firstTag + 1;
  for (uint16_t type : listTypes) {
    for (bool ascending : {false, true}) {
      // The request is the same in both passes; the ascending list is this page's rows turned
      // round.
      const auto page = test::fetchExchangeListPage(exchange, at, type, 0, 1, 3);
      MarketSectionListView::Items items;
      for (const auto& [index, item] : page.rows) items.push_back(item);
      if (ascending) std::reverse(items.begin(), items.end());
      records.append(record(tag++, items));
    }
  }
  return records;
}

ui::ViewPtr hkusa(const gfx::Rect& bounds, bool showUS) {
  // The image cache gets its resource path before the view is created, so the path is in place for
  // any image the view asks for.
  YRKImageCache::sharedInstance().setResourcePath((quillon::test::sourceRoot() / "Resources").string());
  auto view = CMView::create<YrkHKUSAStockListView>(bounds, std::weak_ptr<fnd::Object>());
  // Both markets are filled whichever one is shown, so the switch below needs no further data.
  view->updateMarketData(rankings(0, {39, 34, 31, 35, 32, 33},
                                  indexes({{"HKHSI", "恒生指数", 1652310, 1638877},
                                           {"HKHSCEI", "国企指数", 561245, 565102},
                                           {"HKHSCCI", "红筹指数", 362871, 362871}})));
  view->updateMarketData(rankings(100, {209, 211, 208, 210},
                                  indexes({{"USDJI", "道琼斯", 3890412, 3871095},
                                           {"USIXIC", "纳斯达克", 1606155, 1612840},
                                           {"USSPX", "标普500", 515032, 511789}})));
  // A new view starts on Hong Kong, so one switch brings up the US side.
  if (showUS) view->switchHKUSADisplay();
  view->marketListView()->reloadData();
  view->USAmarketListView()->reloadData();
  return view;
}

ui::ViewPtr otherProducts(const gfx::Rect& bounds) {
  // Static, so the data centre outlives this call and is there as long as the returned view may
  // ask it. Later calls use the same object and set its categories again.
  static YRKMarketListDataCenter center;
  // Parallel arrays: the name at position i belongs to the id at position i, so both must grow in
  // the same loop step.
  V names = V::array(), ids = V::array();
  for (const auto& node : quillon::peers::SimExchangeProducts::commodityCatalogue()) {
    names.append(V(node.name));
    ids.append(V(int64_t(node.classId)));
  }
  center.setDicNewProductCategory(
      V::dictionary({{MRDPackageData2981::kClassName, names}, {MRDPackageData2981::kClassID, ids}}));
  auto view = CMView::create<OtherStockListView>(bounds, std::weak_ptr<fnd::Object>());
  // The categories are filled in and the data centre handed over before prepareTableViewData,
  // which builds the table from them.
  view->setDataCenter(center);
  view->prepareTableViewData();
  return view;
}

QUILLON_GALLERY_PAGE(MarketOverviews, HKUSAMarketHK,
                     quillon::gallery::galleryViewPage([](const gfx::Rect& b) { return hkusa(b, false); }));
QUILLON_GALLERY_PAGE(MarketOverviews, HKUSAMarketUS,
                     quillon::gallery::galleryViewPage([](const gfx::Rect& b) { return hkusa(b, true); }));
QUILLON_GALLERY_PAGE_SIZED(MarketOverviews, OtherProducts, 375, 900, quillon::gallery::galleryViewPage(otherProducts));

}  // namespace HKUSAndOtherGallery_test
}  // namespace yrk
