#include "YRKSubFundViewController.h"

#include <algorithm>

#include "Foundation/Text.h"
#include "MRDPackageData2991.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKMarketDataInterface+Funds.h"
#include "YRKStockPageRows.h"

namespace yrk {

std::shared_ptr<YRKQuoteListStyle> YRKSubFundViewController::styleOf(int64_t kind) const {
  return kind == 1 ? styleA_ : kind == 2 ? styleP_ : styleB_;
}

void YRKSubFundViewController::initExtendedData() {
  YRKCommonStockListViewController::initExtendedData();
  setEnablePreLoad(true);
  setTitle("分级基金");
  styleA_ = std::make_shared<YRKStructFundTypeAStyle>();
  styleB_ = std::make_shared<YRKStructFundTypeBStyle>();
  styleP_ = std::make_shared<YRKStructFundTypePStyle>();
  setListStyle(styleB_);
  styleB_->setupStockList(*this);
  setSortField(2);
}

void YRKSubFundViewController::loadUIData() {
  YRKCommonStockListViewController::loadUIData();
  if (auto rows = stockList() ? stockList()->contentTable() : nullptr) {
    std::weak_ptr<fnd::Object> weak = weak_from_this();
    UIScrollView_LoadingFunc::addPullToRefreshWithActionHandler(
        *rows,
        [weak] {
          auto self = std::static_pointer_cast<YRKSubFundViewController>(weak.lock());
          if (!self) return;
          self->fundItems_.clear();
          self->refreshStockList(true);
        },
        2);
  }
  // Column 2 ("涨幅%", descending) at first; a list built again after a memory warning marks the
  // column it is still sorted by.
  int64_t sorted = 2;
  for (const auto& item : columnItems())
    if (item->sortField() == sortField()) {
      sorted = item->columnIndex();
      break;
    }
  setColumnSortDirection(sortDirection() == 1, sorted);
}

void YRKSubFundViewController::handleRootCellPressed(CMMatrixCellView& cell) {
  const std::vector<std::string> titles(fundTitles_.begin(), fundTitles_.end());
  kindPopView_ = std::make_shared<KVTPopView>(gfx::Rect{}, 70, 40, titles, 1, int(titles.size()),
                                              std::static_pointer_cast<ui::View>(cell.shared_from_this()));
  kindPopView_->setDirection(2);
  kindPopView_->setTag(kPopViewTag);
  kindPopView_->setDelegate(this);
  kindPopView_->show();
}

void YRKSubFundViewController::popViewDidSelectRowAtIndex(CMPopView&, int index) {
  if (index < 0 || index > 2) return;
  const std::string title = fnd::format("%@ ▾ ", fundTitles_[size_t(index)]);
  if (auto first = firstColumn()) first->setColumnTitle(title);
  if (index != currentSelIdx_) {
    setListStyle(styleOf(index));
    listStyle()->setupStockList(*this);
    if (stockList()) stockList()->resetGridView();
    if (auto first = firstColumn()) first->setColumnTitle(title);
    fundItems_.clear();
    clearStockList();
    if (stockList()) stockList()->scrollToTop(false);
    currentSelIdx_ = index;
  }
  refreshStockList(true);
}

void YRKSubFundViewController::receiveLowMemoryWarning() {
  YRKCommonStockListViewController::receiveLowMemoryWarning();
  fundItems_.clear();
}

void YRKSubFundViewController::viewWillAppear(bool animated) {
  // The rows live here, not in the common page's quote rows: the first load is decided here.
  const bool autoLoad = autoLoadData();
  setAutoLoadData(false);
  YRKCommonStockListViewController::viewWillAppear(animated);
  setAutoLoadData(autoLoad);
  if (auto first = firstColumn()) first->setColumnTitle(fnd::format("%@ ▾ ", fundTitles_[size_t(currentSelIdx_)]));
  if (autoLoad) refreshStockList(fundItems_.empty());
}

void YRKSubFundViewController::refreshData(const fnd::Value& sender) {
  if (sender.isDictionary() && sender["key"].isString() && sender["key"].str() == kReselectKey && stockList())
    stockList()->scrollToTop(true);
}

void YRKSubFundViewController::refreshStockList(bool reload) {
  namespace F = YRKMarketDataInterfaceFunds;
  const int64_t pos = requestPos(reload);
  const int16_t begin = int16_t(std::clamp<int64_t>(pos, 0, INT16_MAX));
  const int16_t count = int16_t(requestCount(reload));
  const int8_t field = int8_t(sortField() & 0xFF);
  const int8_t type = sortDirection() == 0 ? 1 : 0;
  const int64_t kind = currentSelIdx_;
  const fnd::Value request = kind == 1   ? F::makeRequestAFundList(field, type, begin, count, 0, true)
                             : kind == 2 ? F::makeRequestBaseFundList(field, type, begin, count, 0, true)
                                         : F::makeRequestBFundList(field, type, begin, count, 0, true);
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  realService()->sendRequest(request, [weak, reload, begin, kind](const fnd::Value& data, const DLErrorPtr& error) {
    auto self = std::static_pointer_cast<YRKSubFundViewController>(weak.lock());
    if (!self) return;
    const auto reply = data.objectAs<MRDGradingFundListReply>();
    if (!error && reply) self->fileFundRows(reply->rows(), reply->total(), reload, begin, kind);
    if (auto content = self->stockList() ? self->stockList()->contentTable() : nullptr)
      UIScrollView_LoadingFunc::endRefresh(*content);
  });
}

void YRKSubFundViewController::fileFundRows(const std::vector<std::shared_ptr<GradingFundItem>>& rows,
                                            int64_t total, bool reload, int64_t begin, int64_t kind) {
  // A reply of a kind no longer shown is not filed among the rows of the new one.
  if (kind != currentSelIdx_ || kind < 0 || kind > 2) return;
  if (stockList()) stockList()->setMaxRowCount(total);
  const int64_t m = int64_t(rows.size());
  const uint64_t offset = reload || begin + m > total ? 0 : uint64_t(std::max<int64_t>(0, begin));
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    rows[i]->setType(kRowKinds[kind]);
    fundItems_[offset + i] = rows[i];
  }
  refreshListIfNeed();
}

void YRKSubFundViewController::matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {
  YRKStockListBaseViewController::matrixTableDidRenderContentCell(table, cell);
  auto it = fundItems_.find(cell.rowIndexForData());
  if (it == fundItems_.end() || !it->second) {
    setNeedFetchData();
    return;
  }
  if (auto style = styleOf(currentSelIdx_)) style->fillMatrixCellForStructFundItem(cell, it->second.get());
}

void YRKSubFundViewController::handleStockListRowSelectedWithRowIndex(int64_t rowIndex) {
  openStockPageWithRows(fundItems_, rowIndex);
}

}  // namespace yrk
