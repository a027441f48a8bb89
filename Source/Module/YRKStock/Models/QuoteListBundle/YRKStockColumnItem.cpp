/*
 * Runs the column setters that touch something else too: the sort flag, or the header cell while
 * it lives.
 */
#include "YRKStockColumnItem.h"

namespace yrk {

void YRKStockColumnItem::setSortField(int32_t field) {
  sortField_ = field;
  sortEnabled_ = field > 0;
}

void YRKStockColumnItem::setColumnTitle(const std::string& title) {
  if (title == columnTitle_) return;
  columnTitle_ = title;
  if (auto cell = outletHeaderCell()) cell->setLabelText(columnTitle_);
}

}  // namespace yrk
