#pragma once
// YRKStockColumnItem: one column of a quote list page: title (with the sort arrow while the
// column sorts the list), width, sort field and direction, arrow state. The list page makes one
// per column (YRKStockListBaseViewController::buildStockListColumnWithCount) and the list styles
// fill them in.
//
//  - setColumnTitle: an equal title changes nothing; a new one is kept and, when the column's
//    header cell is known (outletHeaderCell), shown on it at once, arrow included.
//  - setSortField: sortEnabled becomes true exactly when the field is above 0.
// A new item has every field at zero or none. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "CMMatrixCellView.h"

namespace yrk {

class YRKStockColumnItem {
 public:
  // Arrow states.
  static constexpr int32_t kArrowNone = 0;
  static constexpr int32_t kArrowDescending = 1;
  static constexpr int32_t kArrowAscending = 2;

  bool selected() const { return selected_; }
  void setSelected(bool on) { selected_ = on; }
  bool sortEnabled() const { return sortEnabled_; }
  void setSortEnabled(bool on) { sortEnabled_ = on; }
  // 0 descending, 1 ascending.
  int16_t sortDirection() const { return sortDirection_; }
  void setSortDirection(int16_t direction) { sortDirection_ = direction; }
  int32_t arrowState() const { return arrowState_; }
  void setArrowState(int32_t state) { arrowState_ = state; }
  int32_t sortField() const { return sortField_; }
  void setSortField(int32_t field);
  int32_t rowType() const { return rowType_; }
  void setRowType(int32_t type) { rowType_ = type; }
  std::shared_ptr<CMMatrixCellView> outletHeaderCell() const { return outletHeaderCell_.lock(); }
  void setOutletHeaderCell(const std::shared_ptr<CMMatrixCellView>& cell) { outletHeaderCell_ = cell; }
  int64_t columnIndex() const { return columnIndex_; }
  void setColumnIndex(int64_t index) { columnIndex_ = index; }
  const std::string& columnTitle() const { return columnTitle_; }
  void setColumnTitle(const std::string& title);
  double columnWidth() const { return columnWidth_; }
  void setColumnWidth(double width) { columnWidth_ = width; }

 private:
  bool selected_ = false;
  bool sortEnabled_ = false;
  int16_t sortDirection_ = 0;
  int32_t arrowState_ = kArrowNone;
  int32_t sortField_ = 0;
  int32_t rowType_ = 0;
  std::weak_ptr<CMMatrixCellView> outletHeaderCell_;
  int64_t columnIndex_ = 0;
  std::string columnTitle_;
  double columnWidth_ = 0;
};

using YRKStockColumnItemPtr = std::shared_ptr<YRKStockColumnItem>;

// Fills in column `index` of a list page's columns.
using YRKStockColumnBuilder = std::function<void(YRKStockColumnItem& item, int64_t index)>;

}  // namespace yrk
