#pragma once
// QVFYBdetailInfoController (also registered as QVTTYdetailInfoController): "交易明细", the cash
// product's movements (money into and out of the money fund) over a picked range, opened by the
// cash product page's "明细". A dated list of the query family (QVQueryBaseViewController: the
// range today − 6 days to today, the picker, "开始日期不能大于结束日期"; its button reads "查询"
// here); the list (0, 125, view width, down to the bottom of the page) is the trade record list
// with the blank header WTFYBHeadView and the rows WTFYBCellView.
//
// Requests: 11908 (TradeCashProductModel::requestMovements) for the fields' range, 15 records a
// page: the first page on loading and on "查 询", the next (start page × 15) when the list is
// pulled up past its end. A first page replaces the records, a later one appends its records
// when it has any; fewer than 15 mark the end. A failure shows its text ("提示信息") and keeps the
// records. Picking a date does not query.
// Main thread.

#include <cstdint>
#include <memory>

#include "CMTableView.h"
#include "QVQueryPages.h"
#include "TradeCashProductModel.h"
#include "WTCancellationListView.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class QVFYBdetailInfoController : public QVQueryBaseViewController, public CMRefreshTableViewDelegate {
  FND_CLASS(QVFYBdetailInfoController)

 public:
  static constexpr char kTitle[] = "交易明细";
  static constexpr char kOtherName[] = "QVTTYdetailInfoController";
  static constexpr char kQueryTitle[] = "查询";
  static constexpr int32_t kPageSize = 15;
  // The list's top: right under the query button's 10-point margin, the band lying over its
  // blank header.
  static constexpr double kMovementListTop = 125;

  void loadUIData() override;
  void queryData() override;
  void requestPageData(int32_t start, int32_t count);
  bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) override;

  int32_t page() const { return page_; }
  bool supportPageQuery() const { return supportPageQuery_; }
  void setSupportPageQuery(bool on) { supportPageQuery_ = on; }
  const std::shared_ptr<WTCancellationListView>& positionListView() const { return listView_; }

 private:
  void fileRecords(int32_t start, int32_t count, const fnd::Value& records);

  std::shared_ptr<TradeCashProductModel> model_;
  std::shared_ptr<WTCancellationListView> listView_;
  int32_t page_ = 0;
  bool supportPageQuery_ = true;
};

using QVTTYdetailInfoController = QVFYBdetailInfoController;

void registerQVFYBdetailPages(fnd::ClassRegistry& registry);

}  // namespace yrk
