#pragma once
// YRKJDTJViewController ("阶段统计"): the stage rises and turnovers (7 and 30 days) of seven market
// segments, of the browse history ("最近浏览") and of the self-selected stocks ("自选股票"), with
// the columns of the type-4 style (field type 33921), sorted by the 7-day rise (column 5).
//
// Drop-down (list kinds 0, 11, 21, 12, 22, 1, 25, 106, 107): a segment drops the code list and
// switches as the common page does; "最近浏览" / "自选股票" take the history / self-stock codes
// of YRKSpecialListStockCache at that moment (later changes show when the kind is chosen again),
// title the first column, clear the rows when the kind changed and reload.
//
// Requests (2955, field mask 33921, the page's sort field and direction, begin / count of the
// base page's paging, fill type 1, tag 0):
//   - list type 106 or 107 without codes: nothing is sent;
//   - fewer than 50 codes (or a segment): one request (fetchNormalData). Its reply ends the
//     refresh animation; with codes its rows are sorted on the device; a reload (or, with codes,
//     any reply of a code list) starts the row dictionary again with the reply's total as row
//     count, rows under 0, 1, ...; a further page of a segment files row i under begin + i (under
//     i when begin + rows passes the total) and takes the total only while the row count is 0;
//   - 50 codes or more: two requests, codes 1-50 and 51-end (empty at exactly 50), sent one after
//     the other; when both answered (a failed half gives no rows) the joined rows are sorted on
//     the device and shown from 0 (_updateIfNeed). A newer split request makes an older one's
//     answers void, so two rounds never mix their halves.
// Failures leave the rows as they were. Opened by the router as page kind 17. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "YRKCommonStockListViewController.h"

namespace yrk {

class YRKJDTJViewController : public YRKCommonStockListViewController {
  FND_CLASS(YRKJDTJViewController)

 public:
  static constexpr int64_t kFieldType = 33921;
  static constexpr size_t kSplitCodes = 50;
  static constexpr uint16_t kHistoryListType = 106;
  static constexpr uint16_t kSelfStockListType = 107;

  YRKJDTJViewController() : YRKCommonStockListViewController(0, kFieldType) {}

  void initExtendedData() override;
  void refreshStockList(bool reload) override;
  void handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) override;
  void fetchNormalData(bool reload);
  void _updateIfNeed(std::vector<std::shared_ptr<YRKStockListItem>> rows, bool reload);

 protected:
  // The reply of a single request (rows from `pos`, the list's total).
  void fileSingleReply(std::vector<std::shared_ptr<YRKStockListItem>> rows, int64_t total, bool reload, int64_t pos);

 private:
  fnd::Value request(bool reload, const std::vector<std::string>& codes);

  uint64_t splitRound_ = 0;
};

}  // namespace yrk
