/*
 * Lists stage statistics for a market segment or for a stored code list, chosen in the drop-down.
 * The chosen kind sets the list type and the code list, and refreshStockList reads both to decide
 * between no request, one request and a pair of requests. A single reply goes through
 * fileSingleReply, which can replace the rows or add a page; a pair is collected in a shared Round
 * and replaces the rows in _updateIfNeed. The counter splitRound_ ties the halves of a pair to the
 * refresh that sent them.
 */
#include "YRKJDTJViewController.h"

#include <algorithm>

#include "MRDPackageData2955.h"
#include "MarketDataUtiles.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKSpecialListStockCache.h"

namespace yrk {

void YRKJDTJViewController::initExtendedData() {
  YRKCommonStockListViewController::initExtendedData();
  setTitle("阶段统计");
  setSortField(5);
  setDefaultSortFeild(5);
  // The positions matter: handleTitleViewItemSelectedAtIndex treats indexes 0 to 6 as segments and
  // takes 7 as the history and 8 as the self-selected stocks. A kind inserted before the last two
  // must move that limit too.
  setStockTypes({0, 11, 21, 12, 22, 1, 25, kHistoryListType, kSelfStockListType});
  setHasDropDownView(true);
  setupListStyleWithFieldType(kFieldType);
}

void YRKJDTJViewController::handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) {
  if (stockList()) stockList()->scrollToTop(false);
  if (index < 7 || index >= int64_t(stockTypes().size())) {
    // Dropped before the base page switches, so that a segment is not asked with the codes of the
    // list shown before.
    setCodeList({});
    YRKCommonStockListViewController::handleTitleViewItemSelectedAtIndex(index, text);
    return;
  }
  setDefaultSelectTitleIdx(index);
  if (auto first = firstColumn()) first->setColumnTitle(text);
  const auto& cache = YRKSpecialListStockCache::shared();
  setCodeList(index == 7 ? cache.historyStockCodeArray() : cache.selfStockCodeArray());
  const uint16_t type = stockTypes()[size_t(index)];
  // Compared before setCurrentListType overwrites the old kind. The codes and the type must both
  // be set before refreshStockList, which reads them to choose its request.
  if (type != currentListType()) clearStockList();
  setCurrentListType(type);
  refreshStockList(true);
  setDropDownViewHidden(true);
}

fnd::Value YRKJDTJViewController::request(bool reload, const std::vector<std::string>& codes) {
  return YRKMarketDataInterfaceList::makeRequestStockListInfo(
      currentListType(), uint16_t(fieldType() & 0xFFFF), int8_t(sortField() & 0xFF), int8_t(sortDirection()),
      int16_t(std::clamp<int64_t>(requestPos(reload), 0, INT16_MAX)), int16_t(requestCount(reload)), codes, 1, 0,
      true);
}

void YRKJDTJViewController::refreshStockList(bool reload) {
  const uint16_t type = currentListType();
  // Only the two code kinds stop here; a segment has an empty code list by design and goes on to
  // the single request.
  if ((type == kHistoryListType || type == kSelfStockListType) && codeList().empty()) return;
  if (codeList().size() < kSplitCodes) {
    fetchNormalData(reload);
    return;
  }
  // Both halves file into one growing array; the later of the two shows it.
  struct Round {
    std::vector<std::shared_ptr<YRKStockListItem>> rows;
    bool first = false, second = false;
  };
  // Shared by both reply handlers, so it lives until the later one has run.
  auto round = std::make_shared<Round>();
  // Each handler keeps this number and gives up when the member has moved on, which a newer pair
  // or a single request causes.
  const uint64_t number = ++splitRound_;
  std::weak_ptr<YRKJDTJViewController> weak = std::static_pointer_cast<YRKJDTJViewController>(shared_from_this());
  const auto half = [weak, round, number, reload](bool second) {
    return [weak, round, number, reload, second](const fnd::Value& data, const DLErrorPtr&) {
      auto self = weak.lock();
      if (!self || self->splitRound_ != number) return;
      // The error is not looked at: a reply without the expected package adds no rows but still
      // sets its flag below, so one failed half cannot hold back the other. Rows join in order of
      // arrival, and the order shown comes from the sort in _updateIfNeed.
      if (const auto reply = data.objectAs<MRDPackageData2955>())
        for (const auto& row : reply->rows())
          if (row) round->rows.push_back(row);
      (second ? round->second : round->first) = true;
      if (round->first && round->second) self->_updateIfNeed(std::move(round->rows), reload);
    };
  };
  const std::vector<std::string>& codes = codeList();
  // The size check above guarantees that begin + 50 is within the list. With 73 codes the head
  // takes 50 and the tail 23.
  const std::vector<std::string> head(codes.begin(), codes.begin() + kSplitCodes);
  const std::vector<std::string> tail(codes.begin() + kSplitCodes, codes.end());
  realService()->sendRequest(request(reload, head), half(false));
  realService()->sendRequest(request(reload, tail), half(true));
}

void YRKJDTJViewController::fetchNormalData(bool reload) {
  ++splitRound_;  // a pending split round is stale from here
  // Remembered with the request, so that the rows are filed under the position that was current
  // when they were asked for.
  const int64_t pos = requestPos(reload);
  std::weak_ptr<YRKJDTJViewController> weak = std::static_pointer_cast<YRKJDTJViewController>(shared_from_this());
  realService()->requestMarketCommonRequestWithReqData(
      request(reload, codeList()), [weak, reload, pos](const fnd::Value& data, const DLErrorPtr& error) {
        auto self = weak.lock();
        if (!self) return;
        self->endRefreshAnimation();
        const auto reply = data.objectAs<MRDPackageData2955>();
        if (error || !reply) return;
        self->fileSingleReply(reply->rows(), reply->total(), reload, pos);
      });
}

void YRKJDTJViewController::fileSingleReply(std::vector<std::shared_ptr<YRKStockListItem>> rows, int64_t total,
                                            bool reload, int64_t pos) {
  if (!codeList().empty()) rows = sortStockListArrayWithFeildType(rows, sortField(), sortDirection());
  auto& items = mutableStockListItems();
  auto table = stockList();
  const int64_t m = int64_t(rows.size());
  if (reload || (!codeList().empty() && currentListType() != YRKMarketDataInterfaceList::kListPlateMembers)) {
    if (reload && table) table->scrollToTop(false);
    items.clear();
    if (table) table->setMaxRowCount(total);
    for (int64_t i = 0; i < m; ++i) items[uint64_t(i)] = rows[size_t(i)];
  } else {
    if (table && table->maxRowCount() == 0) table->setMaxRowCount(total);
    // With a begin of 40 and 20 rows, a total of 100 files them under 40 to 59; a total of 50 is
    // passed by 40 + 20, so they go under 0 to 19.
    const int64_t offset = pos + m > total ? 0 : pos;
    for (int64_t i = 0; i < m; ++i) items[uint64_t(offset + i)] = rows[size_t(i)];
  }
  refreshListIfNeed();
}

void YRKJDTJViewController::_updateIfNeed(std::vector<std::shared_ptr<YRKStockListItem>> rows, bool reload) {
  endRefreshAnimation();
  rows = sortStockListArrayWithFeildType(rows, sortField(), sortDirection());
  auto table = stockList();
  if (table) table->setMaxRowCount(int64_t(rows.size()));
  if (reload && table) table->scrollToTop(false);
  auto& items = mutableStockListItems();
  // The joined rows are the whole list, so old keys are removed first; otherwise a shorter result
  // would leave earlier rows after its end.
  items.clear();
  for (size_t i = 0; i < rows.size(); ++i) items[i] = rows[i];
  refreshListIfNeed();
}

}  // namespace yrk
