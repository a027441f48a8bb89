#pragma once
// YRKSingleSVPlateViewController: the capital flow of one plate's members for today, the last
// week or the last month (drop-down "最近1天", "最近1周", "最近1月"), with the plate's own row
// on top (row 0, its name as plain text) and the members from row 1; the type-8 capital-flow
// columns (field type 38033).
//
// Requests (nothing without a plate): interface 2955 for list type 4095 with the plate's code,
// field mask 38033, the page's sort field and direction, begin and count of the base page's
// paging; its replies are filed from row 1 with one row more than the list's total. With
// plateReq the plate's own row is asked too: 2955 for list type 106 with the plate's code,
// begin 0, count 1; its first row becomes the plate row. An error leaves the rows as they were.
// Period: see YRKPlateListPageBase (17/18/19, jeDayType 0/2/3). A header tap reloads sorted by
// the period's net flow in the tapped column's direction.
// Opened by the capital-flow ranking of plates (a row tap) and by the stock page's plate block.
// Main thread only.

#include <cstdint>
#include <memory>

#include "YRKPlateListPageBase.h"

namespace yrk {

class YRKSingleSVPlateViewController : public YRKPlateListPageBase {
  FND_CLASS(YRKSingleSVPlateViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void refreshStockList(bool reload) override;
  void handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) override;
  void handleStockListHeaderPressedWithColumnIndex(int64_t columnIndex) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;

  const std::shared_ptr<YRKStockListItem>& plateItem() const { return plateItem_; }
  void setPlateItem(std::shared_ptr<YRKStockListItem> item) { plateItem_ = std::move(item); }
  int64_t titleIndex() const { return titleIndex_; }
  void setTitleIndex(int64_t index) { titleIndex_ = index; }
  bool plateReq() const { return plateReq_; }
  void setPlateReq(bool on) { plateReq_ = on; }

 private:
  void putPlateRow();
  std::shared_ptr<YRKStockListItem> plateItem_;
  int64_t titleIndex_ = 0;
  bool plateReq_ = false;
};

}  // namespace yrk
