/*
 * Shows quotes for the codes in the shared browse history, taking that list anew at each refresh
 * instead of trusting the copy set at start-up. A refresh either clears the page, renews just the
 * visible rows, or asks for the whole list; whole-list rows come back through showRows to be
 * sorted, while visible-row answers are patched into the row dictionary in place. Both kinds of
 * quote request are built by the same helper, and the reply handlers hold the page weakly, so an
 * answer arriving after the page is gone changes nothing.
 */
#include "YRKHistoryStockViewController.h"

#include <algorithm>

#include "MRDPackageData2955.h"
#include "MarketDataUtiles.h"
#include "UIKit/NavigationController.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKProjectContext.h"
#include "YRKSpecialListStockCache.h"

namespace yrk {

void YRKHistoryStockViewController::initExtendedData() {
  YRKCommonStockListViewController::initExtendedData();
  setCurrentListType(kListType);
  setSortField(0);
  setFirstCellText("最新浏览");
  setTitle("最新浏览");
  setCodeList(YRKSpecialListStockCache::shared().historyStockCodeArray());
  setHasDropDownView(false);
  setupListStyleWithFieldType(kFieldType);
}

// The count is clamped before it is narrowed to 16 bits: 40000 becomes 32767, where a bare cast
// would wrap to -25536. The begin position stays 0 because the codes themselves pick the rows.
fnd::Value YRKHistoryStockViewController::request(const std::vector<std::string>& codes, int64_t count) const {
  return YRKMarketDataInterfaceList::makeRequestStockListInfo(
      kRequestListType, uint16_t(fieldType() & 0xFFFF), int8_t(sortField() & 0xFF), int8_t(sortDirection()), 0,
      int16_t(std::clamp<int64_t>(count, 0, INT16_MAX)), codes, 1, 0, true);
}

void YRKHistoryStockViewController::showRows(std::vector<std::shared_ptr<YRKStockListItem>> rows, int64_t rowCount,
                                             bool reload) {
  showSortedRows(std::move(rows), rowCount, reload);
}

void YRKHistoryStockViewController::refreshStockList(bool reload) {
  std::vector<std::string> codes = YRKSpecialListStockCache::shared().historyStockCodeArray();
  setCodeList(codes);
  // Taken while codes is still filled; the list is moved into the request further down.
  const size_t c = codes.size();
  if (c == 0) {
    showNoRows();
    return;
  }
  if (!reload && stockListItems().size() == c) {
    refreshCurrentScreen();
    return;
  }
  const int64_t count = requestCount(reload);
  // The server answers a code list with a limited number of rows: one short by two or more
  // takes a second request for the codes after the first 50.
  std::weak_ptr<YRKHistoryStockViewController> weak =
      std::static_pointer_cast<YRKHistoryStockViewController>(shared_from_this());
  requestCodeListQuotes(
      std::move(codes), kFirstRequestCodes, 1,
      [weak, count](const std::vector<std::string>& some) {
        auto self = weak.lock();
        return self ? self->request(some, count) : fnd::Value();
      },
      [weak, reload](std::vector<std::shared_ptr<YRKStockListItem>> rows, int64_t rowCount) {
        if (auto self = weak.lock()) self->showRows(std::move(rows), rowCount, reload);
      });
}

void YRKHistoryStockViewController::refreshCurrentScreen() {
  auto table = stockList();
  const auto& items = stockListItems();
  // Must come before rbegin below, which is not valid on an empty dictionary.
  if (items.empty()) return;
  const int64_t s = table ? std::max<int64_t>(0, table->currentRowPosition()) : 0;
  const int64_t last = int64_t(items.rbegin()->first);
  // With keys 0 to 19 and row 12 on top, last - s + 1 is 8, so rows 12 to 19 are asked; a top row
  // beyond the last key gives 0 or less and nothing is sent.
  const int64_t k = std::min<int64_t>(kScreenRows, last - s + 1);
  if (k <= 0) return;
  std::vector<std::string> codes;
  for (int64_t key = s; key < s + k; ++key) {
    auto it = items.find(uint64_t(key));
    if (it != items.end() && it->second) codes.push_back(it->second->code());
  }
  if (codes.empty()) return;
  std::weak_ptr<YRKHistoryStockViewController> weak =
      std::static_pointer_cast<YRKHistoryStockViewController>(shared_from_this());
  realService()->requestMarketCommonRequestWithReqData(
      request(codes, k), [weak, s](const fnd::Value& data, const DLErrorPtr& error) {
        auto self = weak.lock();
        if (!self) return;
        self->endRefreshAnimation();
        const auto reply = data.objectAs<MRDPackageData2955>();
        if (error || !reply) return;
        const auto rows = reply->rows();
        // The dictionary is looked up again when the answer arrives, since a reload may have
        // refilled it meanwhile. The code comparison below then keeps a quote from landing on
        // another security's row.
        auto& items = self->mutableStockListItems();
        for (size_t i = 0; i < rows.size(); ++i) {
          auto it = items.find(uint64_t(s) + i);
          if (rows[i] && it != items.end() && it->second && it->second->code() == rows[i]->code()) it->second = rows[i];
        }
        self->refreshListIfNeed();
      });
}

void pushHistoryStockPage() {
  auto page = CMViewController::create<YRKHistoryStockViewController>();
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
}

}  // namespace yrk
