/*
 * Shows the day's orders and withdraws the one the user picks, over one of three routes told apart
 * by the login's channel value: 1 and 2 go through HTTP requests, anything else through
 * queryModel_. requestPageData fills whichever view loadUIData built. A pick stores the record in
 * selectInfo_ and opens a confirmation dialog, whose answer reaches clickedButtonAtIndex and from
 * there processStockWithdrawals. Dialogs are told apart by tag alone, and closing the result
 * dialog loads the list again, so the view follows the withdrawal.
 */
#include "QVWithdranalsViewController.h"

#include "DLDataManagement.h"
#include "JSONFormatFunc.h"
#include "TradeEntrustGateway.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTEntrustPages.h"
#include "WTCancellationListView.h"
#include "WTListBaseController.h"
#include "WTMenuBases.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKJZYHTTPDataInterface.h"
#include "YRKJZYHTTPDataParse.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKTradeDataRequest.h"

namespace yrk {

namespace qv_withdranals_view_controller {

namespace Trade = YRKProjectContext_TradeRedirectFunc;
namespace HUD = UIViewController_HUD;

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
// Read afresh at each call. The request callbacks capture the value they were sent with instead,
// so a reply is parsed by the field names of the channel that was asked.
int32_t channel() { return data().YunLoginType(); }

std::string text(const fnd::Value& record, const char* key) { return JSONFormatFunc::strValueForKey(key, record); }

// The records of an HTTP reply: "data" of the platform's reply, ansData of the gateway's (null:
// none); nil when the reply holds no list.
fnd::Value platformRecords(const fnd::Value& reply) {
  auto parsed = reply.objectAs<YRKHSYHTTPDataParse>();
  if (!parsed) return {};
  const fnd::Value records = parsed->responseData()["data"];
  return records.isArray() ? records : fnd::Value();
}
// Differs from the platform's version in one case: a reply of the right type whose ansData is no
// array gives an empty array, which clears the list, while nil makes requestPageData leave the
// shown rows alone.
fnd::Value gatewayRecords(const fnd::Value& reply) {
  auto parsed = reply.objectAs<YRKJZYHTTPDataBaseParse>();
  if (!parsed) return {};
  return parsed->ansData().isArray() ? parsed->ansData() : fnd::Value::array();
}

// The refusal text of a failed request on the HTTP channels: "" when no readable verdict came (a
// cut connection, an answer without a body or one that is no object), none for an expired login
// (the page has asked for a new one then).
std::optional<std::string> refusalText(WTViewBaseController& page, int32_t channel, const fnd::Value& failure) {
  if (channel == 1) return page.getHSYAlertMessage(failure);
  // Empty text and no value mean different things to the callers: for "" they put in their own
  // wording, for no value they show nothing.
  if (TradeEntrustGateway::lostAnswer(failure)) return std::string();
  return page.getJZYAlertMessage(failure);
}
}  // namespace qv_withdranals_view_controller

namespace qwv = qv_withdranals_view_controller;

void QVWithdranalsViewController::initExtendedData() {
  WTQuickJumpViewController::initExtendedData();
  // Must exist before the first list request or withdrawal on the trade protocol, as both use it
  // without a null check.
  queryModel_ = std::make_shared<TradeQueryModel>(tradeDataRequest());
}

void QVWithdranalsViewController::loadUIData() {
  WTQuickJumpViewController::loadUIData();
  setTitle(kTitle);
  if (segmentedControl()) segmentedControl()->setTitleColor(2);
  const gfx::Size screen = ui::Screen::main().bounds().size;
  // The view starts at 30 and takes the height left over: a screen 667 high with a status bar of
  // 20 gives 667 - 30 - 44 - 20 = 573.
  const gfx::Rect frame{0, 30, screen.width, screen.height - 30 - 44 - WTMenuBases::statusBarHeight()};
  // Decided once, when the page loads, and exactly one of the two views is created. Code that
  // touches either must check usesGrid_ or the pointer first, because the other one stays null.
  usesGrid_ = qwv::channel() != 1 && qwv::channel() != 2 && qwv::Trade::isTradeLoginWithTOP10Account() &&
              !qwv::Trade::isTradeLoginWithQVAccount() && !qwv::Trade::isTradeLoginWithHTAccount();
  if (usesGrid_) {
    stockTop10GridView_ = WTGridView::initWithFrame(frame, kHeaderKey);
    stockTop10GridView_->setDelegate(sharedAs<QVWithdranalsViewController>());
    stockTop10GridView_->setIdentifier("QVWithdrawGrid");
    view()->addSubview(stockTop10GridView_);
  } else {
    stockGridView_ = WTPositionListView::create(frame);
    stockGridView_->setIdentifier("QVWithdrawList");
    stockGridView_->setHeaderViewClass(
        [](const gfx::Rect& f) -> std::shared_ptr<WTPositionHeaderView> { return WTPositionHeaderView::make<WTWithdranalsHeadView>(f); });
    stockGridView_->setAccordionCellClass<WTWithdranalsCellView>();
    stockGridView_->setActionDelegate(sharedAs<QVWithdranalsViewController>());
    view()->addSubview(stockGridView_);
  }
  // The button's handler holds the page weakly: the page keeps the button, so a strong pointer in
  // the handler could keep both alive for good.
  std::weak_ptr<QVWithdranalsViewController> weak = sharedAs<QVWithdranalsViewController>();
  refreshButton_ = setRefreshBarButton(*this, "QVWithdrawRefresh", [weak] {
    if (auto page = weak.lock()) page->RefreshAction();
  });
}

void QVWithdranalsViewController::viewWillAppear(bool animated) {
  WTQuickJumpViewController::viewWillAppear(animated);
  // Runs on each appearance, not just the first, so orders placed or withdrawn on other pages show
  // up on return.
  requestPageData(0, kPageSize);
  qwv::data().setTradeType("");
  qwv::data().setTradeCode("");
}

void QVWithdranalsViewController::RefreshAction() { requestPageData(0, kPageSize); }

void QVWithdranalsViewController::reloadDataAfterAutoLogin() {
  WTQuickJumpViewController::reloadDataAfterAutoLogin();
  if (isviewupdate()) requestPageData(0, kPageSize);
}

void QVWithdranalsViewController::showRecords(const fnd::Value& records, bool collapse) {
  if (!stockGridView_) return;
  // Expansion is dropped before the new rows go in, so a row opened for one order does not stay
  // open over another that takes its place.
  if (collapse) stockGridView_->clearExpandCells();
  stockGridView_->setDatas(records);
  stockGridView_->reloadData();
}

// The start position matters on the trade protocol only; the HTTP requests carry none.
void QVWithdranalsViewController::requestPageData(int32_t start, int32_t) {
  std::weak_ptr<QVWithdranalsViewController> weak = sharedAs<QVWithdranalsViewController>();
  const int32_t channel = qwv::channel();
  if (channel == 1 || channel == 2) {
    const fnd::Value request = channel == 1 ? YRKHSYHTTPDataInterface::makeRequestHSYTodyEntrust("1")
                                            : YRKJZYHTTPDataInterface::makeRequestTodayEntrustList();
    httpTradeRequest()->sendTradeRequest(
        request,
        [weak](const fnd::Value&) {
          if (auto page = weak.lock()) qwv::HUD::hideHudDefault(*page);
        },
        [weak, channel](const fnd::Value& reply) {
          // The page may be gone by the time the reply arrives; the reply is then dropped.
          auto page = weak.lock();
          if (!page) return;
          const fnd::Value records = channel == 1 ? qwv::platformRecords(reply) : qwv::gatewayRecords(reply);
          if (records.isNil()) return;
          page->showRecords(records, true);
        },
        [weak, channel](const fnd::Value& failure) {
          auto page = weak.lock();
          if (!page) return;
          const auto text = qwv::refusalText(*page, channel, failure);
          if (text) page->showAlertMessage(text->empty() ? kListFailedText : *text);
        });
    qwv::HUD::showHudWithAnimation(*this, true);
    return;
  }
  // The record count is not sent: 0 asks every cancellable order from the position.
  const fnd::Value request = TradeQueryModel::listRequest(2, start, 0, "", "");
  if (request.isNil()) return;
  queryModel_->requestList(*this, request, [weak](const TradeRows& rows) {
    auto page = weak.lock();
    if (!page) return;
    // Both views take the same records, but only the grid is given the total count, and it must
    // have it before it reloads.
    if (page->usesGrid_) {
      page->stockTop10GridView_->setResponseData(rows.records);
      page->stockTop10GridView_->setTotalCount(rows.totalCount);
      page->stockTop10GridView_->reloadData();
    } else {
      // Opened rows are kept here, unlike on the HTTP channels.
      page->showRecords(rows.records, false);
    }
  });
}

// The same two facts go by different keys on each channel. On channel 2 a record with SECU_NAME
// 华晨科技 and SECU_CODE 732101 gives "股票名称：华晨科技", "股票代码：732101" and the question, each on its own
// line.
std::string QVWithdranalsViewController::confirmationText(const fnd::Value& record, int32_t channel) {
  const char* name = channel == 1 ? "stock_name" : channel == 2 ? "SECU_NAME" : "1037";
  const char* code = channel == 1 ? "stock_code" : channel == 2 ? "SECU_CODE" : "1036";
  return "股票名称：" + qwv::text(record, name) + "\n股票代码：" + qwv::text(record, code) + "\n是否确认撤单？\n";
}

std::string QVWithdranalsViewController::unknownOutcomeText(const std::string& reason) {
  return "撤单结果未知（" + reason + "），撤单可能已提交。请刷新“撤单”查看该笔委托。";
}

void QVWithdranalsViewController::positionAction(const fnd::Value& record) {
  // The dialog hands back only its tag and a button index, so the record has to wait in
  // selectInfo_ until the user answers.
  selectInfo_ = record;
  showDialog(this, kDetailTitle, confirmationText(record, qwv::channel()), kConfirmTag, "取消", {"撤单"});
}

void QVWithdranalsViewController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  const fnd::Value& rows = grid.responseData();
  // A row outside the current data opens no dialog and leaves the earlier selection as it was.
  if (row < 0 || static_cast<size_t>(row) >= rows.count()) return;
  selectInfo_ = rows[static_cast<size_t>(row)];
  showDialog(this, kDetailTitle, grid.getShowMessage(), kConfirmTag, "取消", {"撤单"});
}

void QVWithdranalsViewController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == kConfirmTag) {
    // Index 1 is "撤单"; "取消" sends nothing.
    if (index == 1) processStockWithdrawals();
  } else if (alert.tag() == kResultTag) {
    requestPageData(0, kPageSize);
  }
}

void QVWithdranalsViewController::showResult(const std::string& message) {
  showDialog(this, "提示信息", message, kResultTag, "确定");
}

void QVWithdranalsViewController::processStockWithdrawals() {
  if (selectInfo_.isNil()) return;
  const fnd::Value record = selectInfo_;
  std::weak_ptr<QVWithdranalsViewController> weak = sharedAs<QVWithdranalsViewController>();
  const int32_t channel = qwv::channel();
  if (channel == 1 || channel == 2) {
    // Each channel identifies an order by its own set of fields, taken from the listed record, so
    // these keys must match those of the list reply.
    const fnd::Value request =
        channel == 1
            ? YRKHSYHTTPDataInterface::makeRequestHSYwithdraw(qwv::text(record, "entrust_no"), qwv::text(record, "exchange_type"),
                                                              qwv::text(record, "stock_account"),
                                                              qwv::text(record, "entrust_date"))
            : YRKJZYHTTPDataInterface::makeRequestWithdrawalWithMarketType(
                  qwv::text(record, "MARKET"), qwv::text(record, "TRD_ID"), qwv::text(record, "ORDER_ID"));
    httpTradeRequest()->sendTradeRequest(
        request,
        [weak](const fnd::Value&) {
          if (auto page = weak.lock()) qwv::HUD::hideHudDefault(*page);
        },
        [weak, channel](const fnd::Value& reply) {
          auto page = weak.lock();
          if (!page) return;
          const fnd::Value records = channel == 1 ? qwv::platformRecords(reply) : qwv::gatewayRecords(reply);
          if (!records.isArray() || records.count() == 0) return;
          // The number comes from the reply's first record, not from the order the user selected.
          const std::string number = qwv::text(records[size_t(0)], channel == 1 ? "entrust_no" : "ORDER_ID");
          page->showResult("撤单成功，委托编号为" + number);
        },
        [weak, channel](const fnd::Value& failure) {
          auto page = weak.lock();
          if (!page) return;
          // Without the platform's or the gateway's verdict the order may have been withdrawn:
          // the user is told so, and nothing is sent again by itself.
          const auto text = qwv::refusalText(*page, channel, failure);
          // An empty text on channel 1 becomes "撤单结果未知（应答无法识别）…", on channel 2 the same sentence
          // with "未收到券商应答".
          if (text)
            page->showAlertMessage(text->empty() ? unknownOutcomeText(channel == 1 ? "应答无法识别" : "未收到券商应答")
                                                 : *text);
        });
    qwv::HUD::showHudWithAnimation(*this, true);
    return;
  }
  queryModel_->cancelOrder(
      *this, record,
      [weak](const std::string& message) {
        auto page = weak.lock();
        // An empty message opens no result dialog, and so brings no reload through it either.
        if (page && !message.empty()) page->showResult(message);
      },
      WTListPages::withdrawalFailure(sharedAs<WTViewBaseController>(), unknownOutcomeText));
}

}  // namespace yrk
