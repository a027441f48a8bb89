/*
 * Shows the cash product's movements page by page in a list beneath the query header. Loading, a
 * new query and a pull-up all go through requestPageData, whose answer reaches fileRecords or, on
 * failure, an alert. They share page_, the number of pages filed since the last query, from which
 * the next start offset is computed.
 */
#include "QVFYBdetailInfoController.h"

#include "Foundation/ClassRegistry.h"
#include "UIKit/Screen.h"
#include "UIScrollView+RefreshControl.h"
#include "WTFYBCellView.h"
#include "WTMenuBases.h"
#include "YRKPageRegistration.h"

namespace yrk {

void QVFYBdetailInfoController::loadUIData() {
  model_ = std::make_shared<TradeCashProductModel>();
  QVQueryBaseViewController::loadUIData();
  setTitle(kTitle);
  queryButton()->setTitle(kQueryTitle);
  const double viewHeight = view()->bounds().height();
  const double full = ui::Screen::main().bounds().height();
  // A view as high as the screen still includes the status bar and the 44-point bar, so both come
  // off: 667 - 20 - 44 = 603, leaving a list 478 high. A shorter view is used as it is.
  const double l = viewHeight >= full ? viewHeight - WTMenuBases::statusBarHeight() - 44 : viewHeight;
  // Its blank header starts under the grey band, which stays over it.
  listView_ = WTCancellationListView::initWithFrame({0, kMovementListTop, view()->bounds().width(), l - kMovementListTop});
  listView_->setIdentifier("FYBDetailList");
  listView_->setHeaderViewClass<WTFYBHeadView>();
  listView_->setCellClass<WTFYBCellView>();
  listView_->tableView()->setRefreshTableViewDelegate(sharedAs<QVFYBdetailInfoController>());
  view()->insertSubviewAtIndex(listView_, 0);
  requestPageData(0, kPageSize);
}

void QVFYBdetailInfoController::queryData() {
  page_ = 0;
  requestPageData(0, kPageSize);
}

void QVFYBdetailInfoController::requestPageData(int32_t start, int32_t count) {
  // The callbacks hold the page weakly, so an answer arriving after it is gone is dropped.
  std::weak_ptr<QVFYBdetailInfoController> weak = sharedAs<QVFYBdetailInfoController>();
  model_->requestMovements(
      *this, start, count, getBeginDate(), getEndDate(),
      [weak, start, count](const TradeRows& rows) {
        if (auto page = weak.lock()) page->fileRecords(start, count, rows.records);
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        // page_ stays unchanged here, so the next pull-up asks for the same start again.
        UIScrollView_RefreshControl::refreshDone(*page->listView_->tableView());
        page->showAlertMessage(text);
      });
}

void QVFYBdetailInfoController::fileRecords(int32_t start, int32_t count, const fnd::Value& records) {
  if (!listView_) return;
  if (start == 0) {
    listView_->setDatas(records);
  } else if (records.count() > 0) {
    fnd::Value all = listView_->datas().copy();
    all.appendAll(records);
    listView_->setDatas(all);
  }
  // Empty pages count too: 15 records and then none leave page_ at 2.
  ++page_;
  auto& table = *listView_->tableView();
  UIScrollView_RefreshControl::refreshDone(table);
  // With 16 movements the first page brings 15, which is not below count, and the second brings 1,
  // which marks the end.
  if (static_cast<int32_t>(records.count()) < count) UIScrollView_RefreshControl::setHitTheEnd(table);
}

bool QVFYBdetailInfoController::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  if (!loadType) return false;  // pulling down does nothing
  requestPageData(page_ * kPageSize, kPageSize);
  return true;
}

void registerQVFYBdetailPages(fnd::ClassRegistry& registry) {
  registerPageClass<QVFYBdetailInfoController, QVQueryBaseViewController>(registry);
  // The second name is registered by hand, with a factory that creates the same class.
  fnd::ClassInfo other;
  other.name = QVFYBdetailInfoController::kOtherName;
  other.superclass = std::string(QVQueryBaseViewController::staticClassName());
  other.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<QVFYBdetailInfoController>()); };
  registry.add(std::move(other));
}

}  // namespace yrk
