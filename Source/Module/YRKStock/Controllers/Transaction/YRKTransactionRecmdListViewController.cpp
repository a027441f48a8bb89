/*
 * Shows a stock's recommended posts as a paged table and lets the user open, comment on or praise
 * one. A load starts at page "1" on appearance, goes through the data handler and ends in
 * takeReply, which stores the rows and the key of the next page; pulling up asks for that key. The
 * row list is shared state: the table callbacks and the cell's button callback both look items up
 * in it by row index. initExtendedData must run before loadUIData, because the latter uses the
 * login prompt created there, and before the first request, which needs the handler.
 */
#include "YRKTransactionRecmdListViewController.h"

#include <cstdlib>

#include "Foundation/Text.h"
#include "TransactionContext.h"
#include "TransactionDataHandler.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "CMLoadingView.h"
#include "TransactionPaging.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKProjectContext+RedirectFuncExtend.h"
#include "YRKProjectContext.h"
#include "ThemeAddition.h"

namespace yrk {

namespace YRKTransactionRecmdListViewController_cpp {

namespace LF = UIScrollView_LoadingFunc;

void count(int64_t id, const std::string& code) {
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(id, code);
}

}  // namespace YRKTransactionRecmdListViewController_cpp

namespace TRL = YRKTransactionRecmdListViewController_cpp;

YRKTransactionRecmdListViewController::~YRKTransactionRecmdListViewController() {
  // The handler exists only once initExtendedData has run, so a page destroyed earlier has nothing
  // to cancel.
  if (dataHandler_) dataHandler_->clearAllRequest();
}

// Only string arguments are taken; a missing or differently typed one leaves the current value.
// The title is set here only when the view is already loaded, since loadUIData otherwise builds it
// from the same codeName_. A new code on a loaded page starts no request here; the next appearance
// uses it.
void YRKTransactionRecmdListViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["code"].isString()) code_ = arguments.stringFor("code");
  if (arguments["codeName"].isString()) codeName_ = arguments.stringFor("codeName");
  if (isViewLoaded()) setTitle(codeName_ + "吧");
}

void YRKTransactionRecmdListViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  listArray_.clear();
  dataHandler_ = std::make_shared<TransactionDataHandler>();
  logTentionView_ = std::make_shared<CMLogTentionView>();
  bindNavigationPage(this);
}

void YRKTransactionRecmdListViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  auto self = sharedAs<YRKTransactionRecmdListViewController>();
  logTentionView_->setAdelegate(self);
  setTitle(codeName_ + "吧");
  ThemeAddition::setThemeBackgroundColor(view(), 20);

  const gfx::Rect b = view()->bounds();
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, b.width(), b.height()});
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(gfx::Color::clear());
  tableView_->setShowsVerticalScrollIndicator(false);
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  tableView_->setIdentifier("transaction-recommend-table");
  view()->addSubview(tableView_);

  // The page owns the table and the table's loading action refers back to the page, so a strong
  // capture would form a cycle and neither would be released.
  std::weak_ptr<YRKTransactionRecmdListViewController> weak = self;
  TRL::LF::addUpToLoadingWithActionHandler(*tableView_, [weak] {
    if (auto page = weak.lock()) page->requestMoreData();
  });
  if (auto more = TRL::LF::upToLoadingView(*tableView_)) {
    more->labelTitle()->setTextColor(gfx::Color::white());
    more->labelSubTitle()->setTextColor(gfx::Color::white());
    more->busyIndicator()->setColor(gfx::Color::fromRGB(128, 128, 128));
  }
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
}

void YRKTransactionRecmdListViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // Returning from a post also comes through here: the list restarts at page "1", and rows from
  // later pages are gone once that reply arrives, until they are pulled up again.
  requestData();
}

void YRKTransactionRecmdListViewController::requestDataWithPage(const std::string& page) {
  std::weak_ptr<YRKTransactionRecmdListViewController> weak = sharedAs<YRKTransactionRecmdListViewController>();
  dataHandler_->submit78HotRecmdListWithCode(
      code_, page, [](const fnd::Value&) {},
      [weak, page](const fnd::Value& value) {
        // The reply can arrive after the page is gone, hence the weak pointer. The page key is
        // captured so that takeReply can tell a fresh list from a continuation.
        if (auto self = weak.lock()) self->takeReply(page, value);
      },
      [weak, page](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        // A failure leaves the rows and nextPage_ as they were, so the next pull up asks for the
        // same page again. Only the matching indicator is stopped: refresh for page "1", load-more
        // for the others.
        if (page == "1")
          TRL::LF::endRefresh(*self->tableView_);
        else
          TRL::LF::endLoading(*self->tableView_);
      });
}

// Page "1" replaces the list and any other page is appended: 20 items on page "1" and 15 on the
// next give 35 rows. A value that isn't the expected reply object counts as no items and no next
// page, so on page "1" it empties the list, and on a later page it keeps the rows but ends the
// paging.
void YRKTransactionRecmdListViewController::takeReply(const std::string& page, const fnd::Value& value) {
  auto reply = value.objectAs<YRKInterface113SubType6>();
  std::vector<std::shared_ptr<YRKTransactionRecommendItem>> items;
  if (reply) items = reply->transactionList();
  if (page == "1")
    listArray_ = items;
  else
    listArray_.insert(listArray_.end(), items.begin(), items.end());
  nextPage_ = reply ? reply->nextPageStr() : std::string();
  TransactionPaging::pageArrived(tableView_, page, bool(reply), nextPage_);
  tableView_->reloadData();
}

void YRKTransactionRecmdListViewController::requestMoreData() {
  // An empty key means the last reply named no further page, so no request is sent.
  if (!nextPage_.empty()) {
    requestDataWithPage(nextPage_);
    return;
  }
  TransactionPaging::noPageLeft(tableView_);
}

int64_t YRKTransactionRecmdListViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return int64_t(listArray_.size());
}

std::optional<double> YRKTransactionRecmdListViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                                    const ui::IndexPath& indexPath) {
  // An index outside the list or an empty entry gets height zero, which also guards the
  // dereference below.
  if (indexPath.row < 0 || size_t(indexPath.row) >= listArray_.size() || !listArray_[size_t(indexPath.row)]) return 0.0;
  return CMTransactionRecommendCell::rowHeight(*listArray_[size_t(indexPath.row)], view()->bounds().width());
}

ui::TableViewCellPtr YRKTransactionRecmdListViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                 const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<CMTransactionRecommendCell>(
      table.dequeueReusableCellWithIdentifier(CMTransactionRecommendCell::kReuseId));
  if (!cell) cell = std::make_shared<CMTransactionRecommendCell>();
  // Cells are reused, so the row number must be renewed each time: transactionRecmdCell finds the
  // post through cell.index().
  cell->setIndex(int32_t(indexPath.row));
  if (size_t(indexPath.row) < listArray_.size() && listArray_[size_t(indexPath.row)]) {
    cell->setDelegate(sharedAs<YRKTransactionRecmdListViewController>());
    cell->setData(listArray_[size_t(indexPath.row)]);
  }
  return cell;
}

void YRKTransactionRecmdListViewController::openPost(const YRKTransactionRecommendItem& item, bool keyboard) {
  auto page = YRKPageJumpServices::shared().makePage(
      "YRKTransactionDetailViewController",
      fnd::Value::dictionary(
          {{"name", codeName_}, {"optionID", item.optionID()}, {"code", code_}, {"needShowKeyboard", keyboard}}));
  if (!page) return;
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
}

void YRKTransactionRecmdListViewController::didSelectRowAtIndexPath(ui::TableView& table,
                                                                   const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
  if (indexPath.row < 0 || size_t(indexPath.row) >= listArray_.size()) return;
  auto item = listArray_[size_t(indexPath.row)];
  if (!item) return;
  // The text becomes a number, and empty or non-numeric text gives 0, which opens the post page.
  // With "2" the url is a web address; with "1" it holds a function number as text, so url "305"
  // redirects to 305.
  const int64_t callType = std::atoll(item->callType().c_str());
  if (callType == 2) {
    YRKProjectContext::sharedInstance().openUrlWithWebViewController(item->url());
  } else if (callType == 1) {
    YRKProjectContext_RedirectFuncExtend::redirectWithFuncId(std::atoll(item->url().c_str()));
  } else {
    openPost(*item, false);
  }
}

// Type 0 opens the post with the keyboard up, type 1 praises it. A praise tap counts 20073 even
// when the post was praised before; 1193 is counted only when a request is really sent.
void YRKTransactionRecmdListViewController::transactionRecmdCell(CMTransactionRecommendCell& cell, int32_t type) {
  if (type == 0) {
    TRL::count(20072, code_);
    if (cell.index() >= 0 && size_t(cell.index()) < listArray_.size()) openPost(*listArray_[size_t(cell.index())], true);
    return;
  }
  if (type != 1 || listArray_.empty()) return;
  TRL::count(20073, code_);
  if (cell.index() < 0 || size_t(cell.index()) >= listArray_.size()) return;
  auto item = listArray_[size_t(cell.index())];
  if (TransactionContext::sharedInstance().optionStringIsExist(item->optionID())) {
    ui::ToastCenter::shared().show("已赞", 1.0);
    return;
  }
  TRL::count(1193, code_);
  std::weak_ptr<YRKTransactionRecmdListViewController> weak = sharedAs<YRKTransactionRecmdListViewController>();
  // The callbacks hold the item itself rather than its row, because a reload may replace the list
  // while the request is running.
  dataHandler_->submit78TransactionPraiseWithOptionID(
      item->optionID(), [](const fnd::Value&) {},
      [weak, item](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        // Recording the id makes a later tap stop at the "已赞" check above. The count is raised
        // locally without a new load: "12" becomes "13", and empty text becomes "1".
        TransactionContext::sharedInstance().addTransactPraiseWithOptionString(item->optionID());
        item->setIsPraised(true);
        item->setPraise(fnd::format("%d", std::atoi(item->praise().c_str()) + 1));
        ui::ToastCenter::shared().show("点赞成功", 1.0);
        self->tableView_->reloadData();
      },
      [weak](const fnd::Value& outcome) {
        auto self = weak.lock();
        if (!self) return;
        auto reply = outcome.objectAs<YRKInterface113SubType3>();
        // A refusal with a message is handled by its error number: 1 shows the server's text, 2
        // the login prompt. Without a reply object or a message, the general failure toast
        // appears.
        if (reply && !reply->msgString().empty()) {
          if (reply->errorNum() == 1) {
            self->lastAlert_ = std::make_shared<ui::AlertView>("提示信息", reply->msgString(), nullptr, "关闭");
            self->lastAlert_->show();
          } else if (reply->errorNum() == 2) {
            self->logTentionView_->showLogTentionView(0);
          }
          return;
        }
        ui::ToastCenter::shared().show("点赞失败", 1.0);
      });
}

void YRKTransactionRecmdListViewController::logTentionBtnClick(int64_t tag) {
  if (tag == 0) CMLogTentionView::openLoginPage();
}

// The page is the table's delegate, so it passes the scroll events on to the loading helper, which
// works from them.
void YRKTransactionRecmdListViewController::scrollViewDidScroll(ui::ScrollView& view) {
  TRL::LF::loadingScrollViewDidScroll(view);
}

void YRKTransactionRecmdListViewController::scrollViewDidEndDragging(ui::ScrollView& view, bool) {
  TRL::LF::loadingScrollViewDidEndDragging(view);
}

}  // namespace yrk
