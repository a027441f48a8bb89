#pragma once
// YRKHistoryStockViewController ("最新浏览"): the quotes of the securities the user opened lately,
// in the order of the browse history (YRKSpecialListStockCache) until a column is sorted, with
// the type-3 columns (field type 33277).
//
// Every load (appearance, refresh button, timer, pre-load) reads the history again (c codes):
//   - c = 0: no rows, row count 0, nothing sent;
//   - the page holds exactly c rows and it is no reload: only the rows on screen are renewed
//     (refreshCurrentScreen: from the table's top row s, k = min(15, rows left) codes of the rows
//     under s..s+k-1, one request; a reply row replaces the row under s + i only when its code
//     is that row's code);
//   - otherwise one request with all codes. The server answers a code list with a limited
//     number of rows: when the reply is at least two rows short and the history holds 51 codes
//     or more, a second request asks codes 51 to the end and both replies' rows are shown
//     together; else the reply is shown alone (row count = its total).
// Rows are sorted on the device by the page's sort field and direction (0 keeps the reply's
// order) and filed from key 0 in a new row dictionary, also on a plain refresh (so a history
// that got shorter leaves no stale rows behind); a reload scrolls to the top. Requests are 2955 list type 106,
// field mask 33277, the sort field and direction, begin 0, fill type 1, tag 0. A failed request
// changes nothing but ending the refresh animation.
// The home page's "more" button pushes it (pushHistoryStockPage). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "YRKCommonStockListViewController.h"

namespace yrk {

class YRKHistoryStockViewController : public YRKCommonStockListViewController {
  FND_CLASS(YRKHistoryStockViewController)

 public:
  static constexpr int64_t kFieldType = 33277;
  static constexpr uint16_t kListType = 60999;
  static constexpr uint16_t kRequestListType = 106;
  static constexpr size_t kFirstRequestCodes = 50;
  static constexpr int64_t kScreenRows = 15;

  YRKHistoryStockViewController() : YRKCommonStockListViewController(kListType, kFieldType) {}

  void initExtendedData() override;
  void refreshStockList(bool reload) override;
  void refreshCurrentScreen();

 protected:
  // Sorts the rows on the device and shows them from key 0 with `rowCount` rows.
  void showRows(std::vector<std::shared_ptr<YRKStockListItem>> rows, int64_t rowCount, bool reload);

 private:
  fnd::Value request(const std::vector<std::string>& codes, int64_t count) const;
};

// Pushes the browsing history list on the current navigation controller.
void pushHistoryStockPage();

}  // namespace yrk
