#pragma once
// YRKSubFundViewController: the graded (structured) funds ("分级基金"), one kind at a time, chosen
// from a pop-up on the first column's header (whether or not the page is a sub-list):
//   0 "分级B"     2991, rows of kind 28, columns of YRKStructFundTypeBStyle (the first kind)
//   1 "分级A"     2992, rows of kind 27, YRKStructFundTypeAStyle
//   2 "上市母基"  2993, rows of kind 29, YRKStructFundTypePStyle
//
// Request (refreshStockList): the kind's interface with the sort field (byte), sort type 1 for
// the page's direction 0 and 0 otherwise, begin = requestPos, count = requestCount (byte, byte,
// 16-bit, 16-bit), tag 0, through the page's quote data module. Reply (main queue): on error the
// pull indicator stops and nothing else; the row count = total; a reload stores the rows under
// 0, 1, ...; a further page from its begin position, or from 0 when begin + rows exceed total;
// each row gets the kind's row kind; the table redraws; the pull indicator stops.
//
// Sorted by change ("涨幅%", field 2, descending) at first. Choosing another kind rebuilds the
// columns, clears the rows, scrolls to the top; any choice reloads. The root tab bar's re-tap of
// the current tab scrolls to the top without a request. Pull to refresh empties the rows and
// reloads. A row opens the stock page with the loaded rows.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "GradingFundItem.h"
#include "YRKCommonStockListViewController.h"

namespace yrk {

class YRKSubFundViewController : public YRKCommonStockListViewController {
  FND_CLASS(YRKSubFundViewController)

 public:
  using FundRows = std::map<uint64_t, std::shared_ptr<GradingFundItem>>;
  static constexpr const char* kReselectKey = "commonTabBarCtrlDidReSelectedCurrentIndex:";
  // The row kind written into each row of kind i's replies, and the kind's interface.
  static constexpr int8_t kRowKinds[] = {28, 27, 29};
  static constexpr int16_t kInterfaces[] = {2991, 2992, 2993};

  void initExtendedData() override;
  void loadUIData() override;
  void handleRootCellPressed(CMMatrixCellView& cell) override;
  void viewWillAppear(bool animated) override;
  // The fund rows go with the table, so the next show loads the list again from the top.
  void receiveLowMemoryWarning() override;
  void refreshStockList(bool reload) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void popViewDidSelectRowAtIndex(CMPopView& popView, int index) override;
  void refreshData(const fnd::Value& sender) override;
  void handleStockListRowSelectedWithRowIndex(int64_t rowIndex) override;

  const std::array<std::string, 3>& fundTitles() const { return fundTitles_; }
  int64_t currentSelIdx() const { return currentSelIdx_; }
  const FundRows& fundItems() const { return fundItems_; }
  const std::shared_ptr<KVTPopView>& kindPopView() const { return kindPopView_; }

 protected:
  // Files a reply of kind `kind` (dropped when another kind is shown): the row count = total;
  // a reload keys the rows 0, 1, ...; a further page from `begin`, or from 0 when begin + rows
  // exceed total; each row gets the kind's row kind; the table redraws.
  void fileFundRows(const std::vector<std::shared_ptr<GradingFundItem>>& rows, int64_t total, bool reload,
                    int64_t begin, int64_t kind);

 private:
  std::shared_ptr<YRKQuoteListStyle> styleOf(int64_t kind) const;

  std::array<std::string, 3> fundTitles_ = {"分级B", "分级A", "上市母基"};
  int64_t currentSelIdx_ = 0;
  std::shared_ptr<YRKQuoteListStyle> styleA_, styleB_, styleP_;
  FundRows fundItems_;
  std::shared_ptr<KVTPopView> kindPopView_;
};

}  // namespace yrk
