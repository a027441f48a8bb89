#pragma once
// The stock query pages of an ordinary account on the trade protocol, their records in the
// trade grid (pages of 15; the grid asks for the previous and next pages):
//
//   WTStockListController      2 "委托撤单" "11133" cancellable orders (11132)
//                              3 "当日委托" "11135" today's orders (11134)
//                              5 "当日成交" "11141" today's deals (11140)
//   WTStockListDateController  4 "历史委托" "11137" orders of a date range (11136)
//                              6 "历史成交" "11143" deals of a date range (11142)
//                              7 "新股配号" "11149" allotment numbers of a date range (11148)
//
// Openers set the list type before showing the page (a page jump's "listType"). Another list
// type gives no title, no columns and no request. The list page's grid fills the page; the date
// page's stands under the date bar (WTDateBaseController), whose query asks for the first page
// of the range.
//
// Requests show the progress indicator until the answer; a list answer fills the grid, a
// failure shows its text and the grid keeps what it showed.
//
// A tapped record shows its fields ("title:value" lines). On the cancellable orders it shows
// "详细信息" with "取消" and "撤单"; "撤单" sends 11114 with the record's 1036, 1037, 1026, 1042,
// 1019, 1003 and 1800 (a missing one empty). The broker's answer shows in "提示信息"; closing it
// asks for the first page again. A cancellation goes out once, when "撤单" is tapped: it is
// never held back for a reconnect nor sent again. When its answer is lost the page says the
// outcome is unknown and points to the list, which the user refreshes by reopening it.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TradeQueryModel.h"
#include "WTDateBaseController.h"
#include "WTListBaseController.h"

namespace yrk {

namespace WTStockListPages {
inline constexpr int32_t kPageSize = 15;
struct ListKind {
  const char* title;
  const char* headerKey;
};
// The title and header key of a list type; none for a type no page shows.
std::optional<ListKind> kindOf(int32_t listType);
// The request of `listType` for `count` records from `position` (the dated ones for the range
// "yyyyMMdd".."yyyyMMdd"); nil for a type no page shows.
fnd::Value requestOf(int32_t listType, int32_t position, int32_t count, const std::string& beginDate,
                     const std::string& endDate);
// The cancellation of a cancellable-order record.
fnd::Value cancellationOf(const fnd::Value& record);
// The text shown when a cancellation's answer was lost (`reason` the request layer's text).
std::string unknownCancellationText(const std::string& reason);
}  // namespace WTStockListPages

class WTStockListController : public WTListBaseController {
  FND_CLASS(WTStockListController)

 public:
  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  void initData();
  fnd::Value getRequestParam(int32_t position, int32_t count) const;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void processStockWithdrawals() override;

  const std::string& headerKey() const { return headerKey_; }
  const TradeQueryModel& queryModel() const { return *queryModel_; }

 private:
  std::shared_ptr<TradeQueryModel> queryModel_;
  std::string headerKey_;
};

class WTStockListDateController : public WTDateBaseController {
  FND_CLASS(WTStockListDateController)

 public:
  void init() override;
  void loadUIData() override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  void initData();
  void queryData() override;
  fnd::Value getRequestParam(int32_t position, int32_t count) const;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;

  const std::string& headerKey() const { return headerKey_; }
  const TradeQueryModel& queryModel() const { return *queryModel_; }

 private:
  std::shared_ptr<TradeQueryModel> queryModel_;
  std::string headerKey_;
};

void registerQueryPages(fnd::ClassRegistry& registry);

}  // namespace yrk
