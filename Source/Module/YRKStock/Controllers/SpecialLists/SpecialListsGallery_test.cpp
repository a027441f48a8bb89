// Gallery pages of the special lists: the 50ETF option list under its underlying's quote, the
// stage statistics ranking, the trading attention list with its reasons and the browsing
// history; each filled with the simulated exchange's answer to its request (the exchange's reply
// bytes read by the client's readers), without a market connection.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DLCommonFunc.h"
#include "MRDPackageData2987.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "SimExchangeProducts.h"
#include "UIKit/NavigationController.h"
#include "YRKHistoryStockViewController.h"
#include "YRKJDTJViewController.h"
#include "YRKJYGZViewController.h"
#include "YRKOptionListViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace SpecialListsGallery_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLists;
using quillon::peers::SimExchangeProducts;
using Rows = std::vector<std::shared_ptr<YRKStockListItem>>;

const SimExchange& galleryExchange() {
  static const auto* ex = [] {
    auto* e = new SimExchange(SimExchange::kDefaultSeed, 40);
    e->addOptionChain("SH510050", "上证50交易基金", "50ETF", 2650, {2400, 2500, 2600, 2700, 2800}, {3, 4});
    return e;
  }();
  return *ex;
}
int64_t galleryTime() { return SimExchange::beijingTime(2024, 3, 13, 14, 0); }

// The exchange's answer to a 2955 request, read as the client reads it; `total` gets its total.
Rows exchangeRows(uint16_t listId, uint16_t mask, int8_t sort, int16_t count, const std::vector<std::string>& codes,
                  int64_t* total = nullptr) {
  SimExchangeLists::Query q;
  q.listId = listId;
  q.mask = mask;
  q.sortField = sort;
  q.reqCount = count;
  q.codes = codes;
  const fnd::Bytes body = SimExchangeLists::stockListBody(galleryExchange(), q, galleryTime());
  Rows out;
  int32_t pos = 2;
  const int32_t m = DLCommonFunc::readUnsignedShortNumPpos(body, pos);
  const int16_t all = DLCommonFunc::readShort(body, pos);
  if (total) *total = all;
  const int16_t n = DLCommonFunc::readShort(body, pos);
  for (int16_t i = 0; i < n; ++i) {
    auto row = YRKStockListItem::readQuoteListRow(body, pos, int16_t(listId), m);
    if (!row) break;
    out.push_back(row);
  }
  return out;
}

std::vector<std::string> galleryShares(size_t n) {
  std::vector<std::string> out;
  for (const auto& s : galleryExchange().securities())
    if (s.kind == quillon::peers::kSimStock && out.size() < n) out.push_back(s.code);
  return out;
}

class GalleryOptionPage : public YRKOptionListViewController {
 public:
  void refreshStockList(bool) override {
    const Rows head = exchangeRows(60101, 0, 0, 1, {"SH510050"});
    if (!head.empty()) showUnderlying(head.front());
    SimExchangeProducts::OptionQuery q{1, uint32_t(kFieldType), {"SH510050"}, 8, 0, 2, 0, 20};
    MRDPackageData2987 reply;
    reply.parseFromData(SimExchangeProducts::optionListBody(galleryExchange(), q, galleryTime()), 0);
    fileOptions(reply.rows(), reply.totalCount(), true, 0);
    refreshListIfNeed();
  }
};

class GalleryStagePage : public YRKJDTJViewController {
 public:
  void refreshStockList(bool) override {
    int64_t total = 0;
    const Rows rows = exchangeRows(0, uint16_t(kFieldType), 5, 30, {}, &total);
    fileSingleReply(rows, total, true, 0);
  }
};

class GalleryAttentionPage : public YRKJYGZViewController {
 public:
  void reloadStockList() override {
    std::vector<fnd::Value> entries;
    const char* const reasons[] = {"业绩预增，三季度净利润同比增长八成", "股东增持", "重大合同中标", "回购股份"};
    const std::vector<std::string> codes = galleryShares(4);
    for (size_t i = 0; i < codes.size(); ++i)
      entries.push_back(fnd::Value::dictionary({{"stockcode", codes[i]}, {"stockname", ""}, {"sszt", reasons[i]}}));
    setStockWebItems(entries);
    refreshStockList(true);
  }
  void refreshStockList(bool) override {
    std::vector<std::string> codes;
    for (const auto& e : stockWebItems()) codes.push_back(NSDictionary_JYGZExt::stockCode(e));
    const Rows rows = exchangeRows(kListType, uint16_t(kFieldType), 0, int16_t(codes.size()), codes);
    auto& items = mutableStockListItems();
    for (size_t i = 0; i < rows.size(); ++i) items[i] = rows[i];
    if (stockList()) stockList()->setMaxRowCount(int64_t(rows.size()));
    refreshListIfNeed();
  }
};

class GalleryHistoryPage : public YRKHistoryStockViewController {
 public:
  void refreshStockList(bool) override {
    std::vector<std::string> codes = galleryShares(12);
    std::reverse(codes.begin(), codes.end());
    int64_t total = 0;
    Rows rows = exchangeRows(kRequestListType, uint16_t(kFieldType), 0, 12, codes, &total);
    showRows(std::move(rows), total, true);
  }
};

template <class Page>
ui::ViewControllerPtr inNavigation() {
  return std::make_shared<ui::NavigationController>(CMViewController::create<Page>());
}

TEST(SpecialListsGalleryData, PagesHaveRowsFromTheExchange) {
  EXPECT_EQ(exchangeRows(60101, 0, 0, 1, {"SH510050"}).size(), 1u);
  EXPECT_GE(exchangeRows(0, 33921, 5, 30, {}).size(), 20u);
  EXPECT_EQ(exchangeRows(106, 33277, 0, 12, galleryShares(12)).size(), 12u);
}

QUILLON_GALLERY_PAGE(SpecialLists, OptionList, inNavigation<GalleryOptionPage>);
QUILLON_GALLERY_PAGE(SpecialLists, StageStatistics, inNavigation<GalleryStagePage>);
QUILLON_GALLERY_PAGE(SpecialLists, TradingAttention, inNavigation<GalleryAttentionPage>);
QUILLON_GALLERY_PAGE(SpecialLists, BrowsingHistory, inNavigation<GalleryHistoryPage>);

}  // namespace SpecialListsGallery_test
}  // namespace yrk
