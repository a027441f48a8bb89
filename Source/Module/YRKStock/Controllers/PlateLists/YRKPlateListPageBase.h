#pragma once
// YRKPlateListPageBase: what the plate and capital-flow list pages share on top of the common
// stock list page.
//
// Filing a list reply of their own requests (fileListRows): a reset (reload from the top)
// scrolls to the top, starts a new row dictionary, takes total + `extraRows` as the table's row
// count and files the rows under firstKey, firstKey + 1, ...; the next range sets the row count
// only while it is still 0 and files the rows under begin + firstKey, ... replacing what was
// there. The caller then redraws (refreshListIfNeed). A failed reply changes nothing.
//
// Capital periods (the drop-down "最近1天", "最近1周", "最近1月"): period 0, 1, 2 sort by the net
// flow of today, 5 days, 30 days (17, 18, 19) and show the type-8 style's figures of today, the
// week, the month (jeDayType 0, 2, 3). choosePeriod makes the title the first column's, clears
// the rows when the sort field changed, reloads from the top and closes the drop-down;
// capitalHeaderPressed sorts by the period's net flow in the direction of the tapped column.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "YRKCommonStockListViewController.h"

namespace yrk {

class YRKQuteListType8Style;

class YRKPlateListPageBase : public YRKCommonStockListViewController {
  FND_CLASS(YRKPlateListPageBase)

 public:
  static constexpr int64_t kCapitalFieldType = 38033;
  static const std::vector<std::string>& capitalPeriodTitles();
  // 17, 18, 19 for the periods 0, 1, 2; 0 for any other.
  static int32_t sortFieldForPeriod(int64_t period);
  // 0, 2, 3 for the periods 0, 1, 2; -1 for any other.
  static int32_t jeDayTypeForPeriod(int64_t period);

  YRKPlateListPageBase() : YRKCommonStockListViewController(0, 0) {}
  YRKPlateListPageBase(uint16_t listType, int64_t fieldType) : YRKCommonStockListViewController(listType, fieldType) {}

  // The list style when it is the capital-flow style (field type 38033), else null.
  std::shared_ptr<YRKQuteListType8Style> list8Style() const;

 protected:
  void fileListRows(const std::vector<std::shared_ptr<YRKStockListItem>>& rows, int64_t total, bool reset,
                    int64_t beginPos, int64_t firstKey, int64_t extraRows);
  // A cell of a list whose row 0 is the plate's own row (`plateRow`, its name as plain text in
  // colour 206, no name or code fields, no marks) and whose members follow from row 1 (name,
  // code, notice mark, margin badge); the other columns come from the list style. A member row
  // not there yet shows placeholders and owes a fetch.
  void renderPlateMemberCell(CMMatrixTable& table, CMMatrixCellView& cell,
                             const std::shared_ptr<YRKStockListItem>& plateRow);
  // The capital pages' period switch and header tap; `titleIndex` is the page's period.
  void choosePeriod(int64_t period, const std::string& title, int64_t& titleIndex);
  void capitalHeaderPressed(int64_t columnIndex, int64_t titleIndex);
  // A weak reference to this page of the derived type.
  template <class Page>
  std::weak_ptr<Page> weakPage() {
    return std::static_pointer_cast<Page>(shared_from_this());
  }
};

}  // namespace yrk
