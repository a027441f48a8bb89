/*
 * Files list replies into a row dictionary keyed by table row number, draws cells from it, and
 * turns a capital period into a sort field and a style day type. Rendering looks rows up by the
 * same numbers, so filing keys and drawn rows must agree. Period choice and header taps both write
 * the sort state first and reload afterwards.
 */
#include "YRKPlateListPageBase.h"

#include "YRKQuoteListStyle.h"
#include "YRKStockListItem+Tools.h"

namespace yrk {

const std::vector<std::string>& YRKPlateListPageBase::capitalPeriodTitles() {
  static const std::vector<std::string> titles = {"最近1天", "最近1周", "最近1月"};
  return titles;
}

// The 0 for an unknown period doubles as false: choosePeriod and capitalHeaderPressed then leave
// the sort field alone.
int32_t YRKPlateListPageBase::sortFieldForPeriod(int64_t period) {
  return period >= 0 && period <= 2 ? int32_t(17 + period) : 0;
}

int32_t YRKPlateListPageBase::jeDayTypeForPeriod(int64_t period) {
  switch (period) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 3;
    default: return -1;
  }
}

std::shared_ptr<YRKQuteListType8Style> YRKPlateListPageBase::list8Style() const {
  return std::dynamic_pointer_cast<YRKQuteListType8Style>(listStyle());
}

void YRKPlateListPageBase::fileListRows(const std::vector<std::shared_ptr<YRKStockListItem>>& rows, int64_t total,
                                        bool reset, int64_t beginPos, int64_t firstKey, int64_t extraRows) {
  YRKQuoteListItemCache& items = mutableStockListItems();
  const auto table = stockList();
  int64_t key = firstKey;
  if (reset) {
    if (table) table->scrollToTop(true);
    items = YRKQuoteListItemCache();
    if (table) table->setMaxRowCount(total + extraRows);
  } else {
    if (table && table->maxRowCount() == 0) table->setMaxRowCount(total + extraRows);
    // With beginPos 20 and firstKey 1 the rows go under 21, 22 and so on.
    key = beginPos + firstKey;
  }
  for (const auto& row : rows) {
    // A null row is not stored but still advances the key, so the rows after it keep their
    // positions.
    if (row && key >= 0) items[uint64_t(key)] = row;
    ++key;
  }
}

void YRKPlateListPageBase::renderPlateMemberCell(CMMatrixTable& table, CMMatrixCellView& cell,
                                                 const std::shared_ptr<YRKStockListItem>& plateRow) {
  YRKStockListBaseViewController::matrixTableDidRenderContentCell(table, cell);
  const uint64_t index = cell.rowIndexForData();
  std::shared_ptr<YRKStockListItem> row = plateRow;
  // Row 0 is never looked up in the dictionary, so members have to be filed from key 1.
  if (index != 0) {
    auto it = stockListItems().find(index);
    row = it == stockListItems().end() ? nullptr : it->second;
  }
  if (cell.idxCol() == 0) cell.setLabelText("");
  if (!row) {
    if (index != 0) setNeedFetchData();
    return;
  }
  if (cell.idxCol() != 0) {
    if (listStyle()) listStyle()->fillMatrixCellForStockListItem(cell, row.get());
    return;
  }
  namespace S = YRKStockListItemTools;
  if (index == 0) {
    cell.setLabelText(S::getStockNameString(*row));
    cell.setLabelColor(matrixThemeColor(206));
    cell.setStockNameText("");
    cell.setStockCode("");
    cell.setBNotice(false);
    cell.setBRong(false);
    return;
  }
  cell.setStockNameText(S::getStockNameString(*row));
  cell.setStockCode(S::getStockCodeString(*row));
  cell.setBNotice(row->noteCount() != 0);
  cell.setBRong(row->lending() != 0);
}

void YRKPlateListPageBase::choosePeriod(int64_t period, const std::string& title, int64_t& titleIndex) {
  titleIndex = period;
  if (auto first = firstColumn()) first->setColumnTitle(title);
  // Read before the change for the comparison below: going from period 0 to 2 moves 17 to 19 and
  // clears the rows.
  const int32_t before = sortField();
  if (const int32_t field = sortFieldForPeriod(period)) {
    setSortField(field);
    if (auto style = list8Style()) style->setJeDayType(jeDayTypeForPeriod(period));
  }
  if (sortField() != before) clearStockList();
  refreshStockList(true);
  setDropDownViewHidden(true);
}

void YRKPlateListPageBase::capitalHeaderPressed(int64_t columnIndex, int64_t titleIndex) {
  if (stockList()) stockList()->scrollToTop(false);
  if (const int32_t field = sortFieldForPeriod(titleIndex)) setSortField(field);
  // The selected column wins over columnIndex; with no selection and an index out of range the
  // direction stays as it was.
  if (auto selected = selectedColumnItem()) setSortDirection(selected->sortDirection());
  else if (columnIndex >= 0 && columnIndex < int64_t(columnItems().size()))
    setSortDirection(columnItems()[size_t(columnIndex)]->sortDirection());
  refreshStockList(true);
}

}  // namespace yrk
