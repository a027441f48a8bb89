#pragma once
// YRKSVZJLViewController: the capital-flow ranking of stocks ("个股资金", the common page's list
// type) or of plates ("板块资金", list type 105) by the net amount of today, the last week or the
// last month (drop-down "最近1天", "最近1周", "最近1月"), with the type-8 capital-flow columns
// (field type 38033), paged by the common page's module (2955) with pre-loading.
//
// Period choice and header taps: see YRKPlateListPageBase (sort 17/18/19 by the period, the
// tapped column's direction). A row tap on the plate ranking opens the plate's members' capital
// flow (YRKSingleSVPlateViewController with this period, the plate and its name as title) on the
// current navigation controller; a tap on a row not there does nothing. On the stock ranking a
// row tap opens the stock page as the common page does.
// Opened by the router's page kinds 13 and 14. Main thread only.

#include <cstdint>
#include <string>

#include "YRKPlateListPageBase.h"

namespace yrk {

class YRKSVZJLViewController : public YRKPlateListPageBase {
  FND_CLASS(YRKSVZJLViewController)

 public:
  void initExtendedData() override;
  void handleStockListHeaderPressedWithColumnIndex(int64_t columnIndex) override;
  void handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) override;
  void handleStockListRowSelectedWithRowIndex(int64_t rowIndex) override;

  int64_t titleIndex() const { return titleIndex_; }

 private:
  int64_t titleIndex_ = 0;
};

// YRKDDEDescisionViewController ("DDE决策"): the DDE figures (type-5 columns, field type 34945)
// of a Shanghai-Shenzhen market chosen in the drop-down (list types 0, 11, 21, 12, 22, 1, 25),
// sorted by today's DDX (10), largest first; a market choice keeps that order.
// Opened by the router's page kind 12. Main thread only.
class YRKDDEDescisionViewController : public YRKPlateListPageBase {
  FND_CLASS(YRKDDEDescisionViewController)

 public:
  static constexpr int64_t kFieldType = 34945;
  static constexpr int32_t kSortDDX = 10;

  void initExtendedData() override;
  void handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) override;
};

}  // namespace yrk
