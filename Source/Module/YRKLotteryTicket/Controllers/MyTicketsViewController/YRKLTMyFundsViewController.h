#pragma once
// YRKLTMyFundsViewController ("我的资金"): the balance ("<money>元") and coins ("<n>个") with
// "充值" (the recharge page, coming back here) and "提款", and three lists of money movements,
// 20 a page: "收支明细" (datatype 1, loaded on opening), "充值明细" (2) and "提款明细" (3), each
// loaded the first time its list is chosen. The page is a collapse view (YRKLTCollapseView): the
// 69-point account header scrolls away above the segment bar as a list scrolls up, and the three
// lists lie side by side under the bar; a swipe moves between them and selects their segment, a
// segment tap moves them. A pull down at a list's top pulls the whole page: past 60 points it
// refreshes (page 1, replacing), and every answer, a refused one too, ends the refresh; one
// release asks once (the collapse view reports both its loading flag and its refreshing state).
// Each row is a fund-detail row of the list's layout (YRKLTFoundDetailCell) whose time axis
// shows the movement's day once (its first row of the day) and joins the rows; an empty first
// page shows "您还没有此类型订单" over that list.
//
// Requests: 207/101 (protected; "client", "clientVersion", "apiVersion" "1.0"; "datatype",
// "pageNumber", "pageSize" "20"; param {"datatype"}). A reply for a list other than the shown
// one is dropped; an "error" other than "0" changes nothing but ends the indicator and a pull
// under way.
// "observeRefreshRecords" (money moved) and the pull-down ask page 1 again and replace the list;
// loading more (pulling the table up past its last row) asks the next page and appends it, the
// day marks recomputed over the whole list. A page with movements leaves more to load, however
// short; a page without any ends the list ("no more" at its foot) and leaves it as it is, also
// on a refresh; a list that is empty then shows "您还没有此类型订单" and takes no pull.
//
// Mended: a refresh after loading more replaced nothing and appended the last page again (a
// second copy of its rows); a refresh now always starts from page 1 and replaces the list.
// Main thread; replies are taken on the data layer's thread and applied on the main queue.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMSegementedView.h"
#include "CMTableView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKLTAccountBaseViewController.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTCollapseView.h"

namespace yrk {

class YRKLTMyFundsViewController : public YRKLTAccountBaseViewController,
                                   public CMSegementedViewDelegate,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public CMRefreshTableViewDelegate,
                                   public YRKLTCollapseViewDelegate {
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
  // The table and the empty-state panel of the list shown, or of a list (datatype 1-3).
  std::shared_ptr<CMTableView> table() const { return tableOf(curDataType_); }
  std::shared_ptr<CMTableView> tableOf(int32_t dataType) const;
  std::shared_ptr<ui::Label> fundsBalanceLabel() const { return balance_; }
  std::shared_ptr<ui::Label> currencyLabel() const { return coins_; }
  std::shared_ptr<ui::View> emptyPanel() const { return panels_[slotOf(curDataType_)]; }
  std::shared_ptr<YRKLTCollapseView> collapseView() const { return collapseView_; }
  ui::ViewPtr headerBgView() const { return headerBgView_; }

  void segementedViewDidItemSelected(CMSegementedView& view, int64_t index) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  // The table's pulls: up past the last row loads more, down refreshes.
  bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) override;
  // The shown list's scrolling drives the collapse view.
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;
  // A swipe selects the list's segment; a pull of the page refreshes (state 2).
  void collapseViewPageNo(YRKLTCollapseView& view, int64_t pageNo) override;
  void collapseViewIsLoading(YRKLTCollapseView& view, bool isLoading) override;
  void collapseViewRpState(YRKLTCollapseView& view, int64_t state) override;

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

 private:
  void updateListData(const YRKLTInterface207SubType101& reply);
  // The foot of the table for the list shown: no pull on an empty list, "no more" at its end.
  void showListFoot();
  std::vector<Movement>& listOf(int32_t dataType);
  static size_t slotOf(int32_t dataType) { return static_cast<size_t>(std::clamp(dataType, 1, 3) - 1); }
  bool isShownTable(const ui::ScrollView& scrollView) const { return &scrollView == table().get(); }
  int32_t curDataType_ = 1;
  int32_t curPageNo_ = 1;
  bool isLoading_ = false;
  bool requestListData_ = false;
  std::array<bool, 3> firstVisit_{true, true, true};
  std::array<std::vector<Movement>, 3> lists_;
  std::array<bool, 3> atEnd_{};
  std::shared_ptr<YRKLTAccountInfo> userInfo_;
  std::shared_ptr<CMSegementedView> segment_;
  std::array<std::shared_ptr<CMTableView>, 3> tables_;
  std::array<std::shared_ptr<ui::View>, 3> panels_;
  std::shared_ptr<YRKLTCollapseView> collapseView_;
  ui::ViewPtr headerBgView_;
  std::shared_ptr<ui::Label> balance_, coins_;
};

}  // namespace yrk
