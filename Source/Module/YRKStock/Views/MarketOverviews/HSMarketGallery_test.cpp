// Gallery page of the Shanghai-Shenzhen overview: rankings as the simulated exchange answers them,
// the six index boards, plates and footer counts as their replies would bring them.

#include <gtest/gtest.h>

#include <memory>

#include "MRDPackageData2206.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "YRKImageCache.h"
#include "YRKPlateItemInfo.h"
#include "YrkHSMarketView.h"
#include "testing/PageGallery.h"
#include "testing/QuoteListPagesTestSupport.h"
#include "testing/SectionListTestSupport.h"

namespace yrk {
namespace HSMarketGallery_test {

using V = fnd::Value;

// Walks the page's index/item pairs in the order the container keeps them and wraps each item as a
// Value. With `reversed` the same rows are appended back to front, so a ranking's tail starts with
// its last ranked row.
V rowsOf(const test::ExchangeListPage& page, bool reversed = false) {
  auto array = V::array();
  for (const auto& [index, item] : page.rows) array.append(V(std::static_pointer_cast<fnd::Object>(item)));
  if (!reversed) return array;
  auto back = V::array();
  for (auto it = array.items().rbegin(); it != array.items().rend(); ++it) back.append(*it);
  return back;
}

V plates(std::initializer_list<std::tuple<const char*, int32_t, const char*, int32_t>> list) {
  auto array = V::array();
  for (const auto& [name, rise, leader, leaderChange] : list)
    array.append(V(std::static_pointer_cast<fnd::Object>(test::plateRow(name, rise, leader, leaderChange))));
  return array;
}

// Every reply on the page goes through this envelope: a receiver picks it by `reqType` and
// `reqTag` and then unpacks `data`, so the three keys have to stay spelled this way.
V record(int64_t type, int64_t tag, V data) { return V::dictionary({{"reqType", type}, {"reqTag", tag}, {"data", data}}); }

// The arguments run rise, flat, fall.
V counts(int64_t tag, int32_t rise, int32_t flat, int32_t fall) {
  auto reply = std::make_shared<MRDPackageData2206>();
  reply->setRiseCount(rise);
  reply->setUnChangeCount(flat);
  reply->setFallCount(fall);
  return record(2206, tag, V(std::static_pointer_cast<fnd::Object>(reply)));
}

// The six boards' indexes (the list page helper asks ranked lists, not code lists).
V indexes() {
  // Prices are whole numbers read with two decimals, so 304512 stands for 3045.12. Four entries
  // lie above their last close and two below (SZ399001 and IC0001), so the boards show both
  // directions.
  const std::tuple<const char*, const char*, int32_t, int32_t> list[] = {
      {"SH000001", "上证指数", 304512, 302840}, {"SZ399001", "深证成指", 938821, 941207},
      {"SZ399006", "创业板指", 183377, 181902}, {"IF0001", "沪深300", 354260, 352110},
      {"IC0001", "中证500", 527880, 531004}, {"IH0001", "上证50", 241536, 240312}};
  auto array = V::array();
  for (const auto& [code, name, price, last] : list) {
    auto item = std::make_shared<YRKStockListItem>();
    item->setCode(code);
    item->setName(name);
    item->setDecimal(2);
    item->setNewprice(price);
    item->setLastclose(last);
    array.append(V(std::static_pointer_cast<fnd::Object>(item)));
  }
  return array;
}

const V& exchangeRecords() {
  // Built once, on the first call, and shared by later ones. The exchange is asked at one fixed
  // time, so no fetch depends on the clock of the machine.
  static const V records = [] {
    auto exchange = std::make_shared<const quillon::peers::SimExchange>();
    const int64_t at = quillon::peers::SimExchange::beijingTime(2024, 3, 13, 14, 0);
    const auto top = test::fetchExchangeListPage(exchange, at, 0, 0x8080, 1, 5);
    // Needs `top` first, because the start index comes from its total: a total of 4200 starts at
    // 4195, and a total of 3 is clamped to 0 instead of going negative. The index is narrowed to
    // int16_t, so it has to stay within 32767.
    const auto bottom = test::fetchExchangeListPage(exchange, at, 0, 0x8080, 1, 5, int16_t(std::max<int64_t>(0, top.total - 5)));
    return V::array({record(2984, 0, plates({{"银行", 215, "浦发银行", 1000}, {"保险", 180, "中国平安", 310},
                                             {"券商", 120, "中信证券", 95}})),
                     record(2984, 1, plates({{"煤炭", -230, "中国神华", -410}, {"钢铁", -150, "宝钢股份", -220},
                                             {"有色", -60, "紫金矿业", -80}})),
                     record(2955, 2, indexes()),
                     record(2955, 3, rowsOf(test::fetchExchangeListPage(exchange, at, 0, 0x80A0, 25, 5))),
                     record(2955, 4, rowsOf(test::fetchExchangeListPage(exchange, at, 0, 0x9080, 17, 5))),
                     record(2955, 5, rowsOf(top)), record(2955, 6, rowsOf(bottom, true)), counts(7, 812, 96, 604),
                     counts(8, 1290, 141, 880)});
  }();
  return records;
}

ui::ViewPtr overview(const gfx::Rect& bounds) {
  // Set before the view is created, so that images looked up while it is being built already
  // resolve against the source tree.
  YRKImageCache::sharedInstance().setResourcePath((quillon::test::sourceRoot() / "Resources").string());
  auto view = CMView::create<YrkHSMarketView>(bounds, std::weak_ptr<fnd::Object>());
  view->updateMarketData(exchangeRecords());
  // Reloading directly means the returned view does not depend on a reload still waiting in a
  // queue.
  view->marketListView()->reloadData();
  return view;
}

QUILLON_GALLERY_PAGE_SIZED(MarketOverviews, HSMarket, 375, 2000, quillon::gallery::galleryViewPage(overview));

}  // namespace HSMarketGallery_test
}  // namespace yrk
