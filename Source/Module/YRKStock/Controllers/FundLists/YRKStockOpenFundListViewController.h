#pragma once
// YRKStockOpenFundListViewController: the open funds of one fund kind ("基金"), from the open
// fund list (2331). The list type says the kind: 700 + kind - 1 (700 stock funds, 701 bond,
// 702 mixed, 703 guaranteed, 704 money funds); a list type of 699 or less is raised by 699.
// Columns and cells: YRKQuteListTypeOpenFundStyle (money funds have their own row layout).
//
// Request (refreshStockList): 2331 with 0, begin = requestPos, count = requestCount, the sort
// field, sort type 1 for the page's direction 0 and 0 otherwise, the fund kind ((list type + 69)
// as one byte), tag = begin; through the page's quote data module. Reply (main queue): the
// refresh animation ends; on error nothing more; a reload replaces the rows, scrolls to the top
// and takes total as the row count, rows under 0, 1, ...; a further page sets the row count only
// while it is 0 and files its rows from the begin position. A cell without its row stays as it is.
//
// Sorted by value (field 1) descending at first. A row opens the fund's detail page (money fund
// or open fund, YRKFundDetailPages) with the tapped fund and the loaded ones in list order.
//
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "YRKCommonStockListViewController.h"
#include "YRKOpenFundListItem.h"

namespace yrk {

class YRKStockOpenFundListViewController : public YRKCommonStockListViewController {
  FND_CLASS(YRKStockOpenFundListViewController)

 public:
  using FundRows = std::map<uint64_t, std::shared_ptr<YRKOpenFundListItem>>;
  static constexpr uint16_t kFirstListType = 700;
  static constexpr uint16_t kMoneyFundListType = 704;
  static constexpr int64_t kFieldType = 33277;

  // The fund kind sent for a list type: (list type + 69) as one byte (700 -> 1, 704 -> 5).
  static int8_t fundKindForListType(uint16_t listType) { return int8_t(uint8_t((listType + 69) & 0xFF)); }

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  // The fund rows go with the table, so the next show loads the list again from the top.
  void receiveLowMemoryWarning() override;
  void refreshStockList(bool reload) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void handleStockListRowSelectedWithRowIndex(int64_t rowIndex) override;

  const FundRows& fundItems() const { return fundItems_; }
  std::vector<std::shared_ptr<YRKOpenFundListItem>> fundItemArray() const;

 protected:
  // Files a reply's rows: a reload replaces them, scrolls to the top and takes total as the row
  // count; a further page sets it only while it is 0 and keys from `begin`.
  void fileFundRows(const std::vector<std::shared_ptr<YRKOpenFundListItem>>& rows, int64_t total, bool reload,
                    int64_t begin);

 private:
  FundRows fundItems_;
};

}  // namespace yrk
