#include "YRKStockOpenFundListViewController.h"

#include <algorithm>

#include "MRDPackageData2331.h"
#include "UIKit/NavigationController.h"
#include "YRKFundDetailPages.h"
#include "YRKMarketDataInterface+Funds.h"
#include "YRKStockPageRows.h"

namespace yrk {

void YRKStockOpenFundListViewController::initExtendedData() {
  YRKCommonStockListViewController::initExtendedData();
  setTitle("基金");
  setSortField(1);
  setSortDirection(0);
  setCurrentListType(kFirstListType);
  setFieldType(kFieldType);
  setHasDropDownView(false);
}

void YRKStockOpenFundListViewController::loadUIData() {
  if (currentListType() <= 699) setCurrentListType(uint16_t(currentListType() + 699));
  setListStyle(std::make_shared<YRKQuteListTypeOpenFundStyle>());
  listStyle()->setupStockList(*this);
  YRKCommonStockListViewController::loadUIData();
}

void YRKStockOpenFundListViewController::receiveLowMemoryWarning() {
  YRKCommonStockListViewController::receiveLowMemoryWarning();
  fundItems_.clear();
}

void YRKStockOpenFundListViewController::viewWillAppear(bool animated) {
  // The rows live here, not in the common page's quote rows: the first load is decided here, so
  // that coming back from a fund keeps the list where it was.
  const bool autoLoad = autoLoadData();
  setAutoLoadData(false);
  YRKCommonStockListViewController::viewWillAppear(animated);
  setAutoLoadData(autoLoad);
  if (autoLoad) refreshStockList(fundItems_.empty());
}

std::vector<std::shared_ptr<YRKOpenFundListItem>> YRKStockOpenFundListViewController::fundItemArray() const {
  std::vector<std::shared_ptr<YRKOpenFundListItem>> rows;
  rows.reserve(fundItems_.size());
  for (const auto& [key, row] : fundItems_) rows.push_back(row);
  return rows;
}

void YRKStockOpenFundListViewController::refreshStockList(bool reload) {
  const int64_t pos = requestPos(reload);
  const int16_t begin = int16_t(std::clamp<int64_t>(pos, 0, INT16_MAX));
  const fnd::Value request = YRKMarketDataInterfaceFunds::makeRequestOpenFundList(
      0, begin, int16_t(requestCount(reload)), int8_t(sortField() & 0xFF), sortDirection() == 0 ? 1 : 0,
      fundKindForListType(currentListType()), begin, true);
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  realService()->requestMarketCommonRequestWithReqData(request, [weak, reload, begin](const fnd::Value& data,
                                                                                      const DLErrorPtr& error) {
    auto self = std::static_pointer_cast<YRKStockOpenFundListViewController>(weak.lock());
    if (!self) return;
    self->endRefreshAnimation();
    const auto reply = data.objectAs<MRDPackageData2331>();
    if (error || !reply) return;
    self->fileFundRows(reply->rows(), reply->total(), reload, begin);
  });
}

void YRKStockOpenFundListViewController::fileFundRows(const std::vector<std::shared_ptr<YRKOpenFundListItem>>& rows,
                                                      int64_t total, bool reload, int64_t begin) {
  fileRowsByPosition(fundItems_, stockList().get(), rows, total, reload, begin);
  refreshListIfNeed();
}

void YRKStockOpenFundListViewController::matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {
  YRKStockListBaseViewController::matrixTableDidRenderContentCell(table, cell);
  auto it = fundItems_.find(cell.rowIndexForData());
  if (it == fundItems_.end() || !it->second || !listStyle()) return;
  if (currentListType() == kMoneyFundListType) listStyle()->fillMatrixCellForOpenFundMoneyItem(cell, it->second.get());
  else listStyle()->fillMatrixCellForOpenFundItem(cell, it->second.get());
}

void YRKStockOpenFundListViewController::handleStockListRowSelectedWithRowIndex(int64_t rowIndex) {
  auto it = fundItems_.find(uint64_t(std::max<int64_t>(0, rowIndex)));
  if (rowIndex < 0 || it == fundItems_.end() || !it->second) return;
  auto detail = YRKFundDetailPages::make(currentListType() == kMoneyFundListType, it->second, fundItemArray());
  if (auto nav = navigationController(); nav && detail) nav->pushViewController(detail, true);
}

}  // namespace yrk
