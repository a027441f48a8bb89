#pragma once
// YRKSinglePlateListViewController: one plate: its own quote as the first row (plain text in
// colour 206), then its member stocks, sortable and paged, with the type-7 columns (field type
// 38329). Title: the plate's name (from the opener, else from the plate row's name, else the
// common page's "行情列表"); the first column carries the page title.
//
// Requests (nothing without a plate code): one group of the page's quote data module with
//   1. the plate's row: 2955 (makeRequestPlateStockInfo) list type 60101, field mask 38329, the
//      plate's code, fill type 1, tag 10;
//   2. the members: 2955 list type 4095 with the plate's code, the page's sort field and
//      direction, begin and count of the base page's paging, fill type 1, tag 0.
// Item 1 puts the plate row under key 0 (headPlateData); item 2 files the members from key 1
// (a reload scrolls to the top and sets the row count to total + 1; a further page sets it only
// while it is 0). When both items answered the table redraws.
//
// A group with a failed or foreign item is sent again, but not at once and not for ever: after
// 1, 2, 4, 8 and 16 seconds (on the run loop's clock), then no more until a tick, a scroll or a
// pull asks again; a successful group starts the count over. A retry is dropped when another
// group went out in the meantime or the page is off screen.
// Opened by the router (goToPlateStocksWithPlateCode). Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "YRKPlateListPageBase.h"

namespace yrk {

class YRKSinglePlateListViewController : public YRKPlateListPageBase {
  FND_CLASS(YRKSinglePlateListViewController)

 public:
  static constexpr int64_t kFieldType = 38329;
  static constexpr uint16_t kPlateRowListType = 60101;
  static constexpr int32_t kPlateRowTag = 10;
  static constexpr int kMaxResends = 5;
  // The pause before resend n (0-based): 1, 2, 4, 8, 16 seconds.
  static double resendDelay(int n) { return double(1 << n); }

  void initExtendedData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void refreshStockList(bool reload) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;

  const std::string& plateCode() const { return plateCode_; }
  void setPlateCode(std::string code) { plateCode_ = std::move(code); }
  const std::shared_ptr<YRKStockListItem>& headPlateData() const { return headPlateData_; }
  // Resends made since the last group that came back whole.
  int resendCount() const { return resendCount_; }

 protected:
  void setHeadPlateData(std::shared_ptr<YRKStockListItem> row) { headPlateData_ = std::move(row); }

 private:
  void _refreshIfNeed(bool reload);
  void groupFailed(bool reload, uint64_t group);

  std::string plateCode_;
  std::shared_ptr<YRKStockListItem> headPlateData_;
  uint64_t groupNumber_ = 0;
  int resendCount_ = 0;
  bool onScreen_ = false;
};

}  // namespace yrk
