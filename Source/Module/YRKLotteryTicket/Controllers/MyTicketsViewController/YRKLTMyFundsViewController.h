#pragma once
// YRKLTMyFundsViewController ("我的资金"): the balance ("<money>元") and coins ("<n>个") with
// "充值" (the recharge page, coming back here) and "提款", and three lists of money movements,
// 20 a page: "收支明细" (datatype 1, loaded on opening), "充值明细" (2) and "提款明细" (3), each
// loaded the first time its segment is chosen. Each row is a fund-detail row of the list's layout
// (YRKLTFoundDetailCell) whose time axis shows the movement's day once (its first row of the
// day) and joins the rows; an empty first page shows "您还没有此类型订单".
//
// Requests: 207/101 (protected; "client", "clientVersion", "apiVersion" "1.0"; "datatype",
// "pageNumber", "pageSize" "20"; param {"datatype"}). A reply for a list other than the shown
// one is dropped; an "error" other than "0" changes nothing but ends the indicator.
// "observeRefreshRecords" (money moved) and a pull-down ask page 1 again and replace the list;
// loading more asks the next page and appends it, the day marks recomputed over the whole list.
//
// Mended: a refresh after loading more replaced nothing and appended the last page again (a
// second copy of its rows); a refresh now always starts from page 1 and replaces the list.
// Main thread; replies are taken on the data layer's thread and applied on the main queue.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMSegementedView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKLTAccountBaseViewController.h"
#include "YRKLTAccountReplies.h"

namespace yrk {

class YRKLTMyFundsViewController : public YRKLTAccountBaseViewController,
                                   public CMSegementedViewDelegate,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
  FND_CLASS(YRKLTMyFundsViewController)

 public:
  using Movement = std::shared_ptr<YRKLTAmountDetailInfoItem>;

  void initExtendedData() override;
  void loadUIData() override;

  void doReq207101();
  void observeRefreshRecords();
  void pullingTableViewDidStartRefreshing();
  void pullingTableViewDidStartLoading();
  void buttonAction(int64_t tag);

  int32_t curDataType() const { return curDataType_; }
  int32_t curPageNo() const { return curPageNo_; }
  const std::vector<Movement>& list(int32_t dataType) const;
  // Marks the first movement of each day (by the first 10 characters of its insert time, else
  // of its trade time).
  static void markDayStarts(const std::vector<Movement>& list);

  std::shared_ptr<CMSegementedView> segmentView() const { return segment_; }
  std::shared_ptr<ui::TableView> table() const { return table_; }
  std::shared_ptr<ui::Label> fundsBalanceLabel() const { return balance_; }
  std::shared_ptr<ui::Label> currencyLabel() const { return coins_; }
  std::shared_ptr<ui::View> emptyPanel() const { return empty_; }

  void segementedViewDidItemSelected(CMSegementedView& view, int64_t index) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

 private:
  void updateListData(const YRKLTInterface207SubType101& reply);
  std::vector<Movement>& listOf(int32_t dataType);
  int32_t curDataType_ = 1;
  int32_t curPageNo_ = 1;
  bool isLoading_ = false;
  bool requestListData_ = false;
  std::array<bool, 3> firstVisit_{true, true, true};
  std::array<std::vector<Movement>, 3> lists_;
  std::array<bool, 3> atEnd_{};
  std::shared_ptr<YRKLTAccountInfo> userInfo_;
  std::shared_ptr<CMSegementedView> segment_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::Label> balance_, coins_;
  std::shared_ptr<ui::View> empty_;
  std::shared_ptr<ui::Button> loadMore_;
};

}  // namespace yrk
