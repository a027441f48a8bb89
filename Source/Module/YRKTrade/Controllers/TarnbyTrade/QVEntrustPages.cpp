/*
 * Runs the buy and sell order pages below a shared order form. The common page builds the
 * positions area, picks the default price and composes the confirmation; the two subclasses ask
 * the available quantity and send the order. Control goes from submitEntrust to a dialog, then by
 * its tag to clickedButtonAtIndex and requestEntrust. Each request first branches on channel():
 * the two HTTP channels leave for their own methods, and the rest of the body serves the socket.
 * Socket answers return through callbacks that hold the page weakly.
 */
#include "QVEntrustPages.h"

#include <cstdlib>

#include "DLDataManagement.h"
#include "Foundation/Dispatch.h"
#include "OfflineDataUtil.h"
#include "TradeMarginModel.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTMenuBases.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext+TradeRedirectFunc.h"

namespace yrk {

namespace qv_entrust_pages {

// Text with no leading number, such as "" or "--", gives 0, so a test for a value above 0 also
// rejects missing prices.
float number(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

std::string successText(const std::string& number) { return "委托请求提交成功。合同号为：" + number; }

// A header that has not been stored counts as having no such column, which leaves the rows in
// server order.
bool hasMarketValueColumn() {
  const auto columns = WTDataHelper::getTradeTableHeader("11147");
  if (!columns) return false;
  for (const auto& column : *columns)
    if (column && column->columnFieldKey == "1065") return true;
  return false;
}

}  // namespace qv_entrust_pages

namespace qep = qv_entrust_pages;
namespace HUD = UIViewController_HUD;
namespace TRF = YRKProjectContext_TradeRedirectFunc;

// ---- what the two pages share ----

bool QVEntrustPositionsPage::wantsGrid() {
  // Evaluated from the current login at each call, while the grid itself is built once in
  // loadUIData; code that needs the grid therefore also checks that the widget exists.
  return TRF::isTradeLoginWithTOP10Account() && !TRF::isTradeLoginWithQVAccount() && !TRF::isTradeLoginWithHTAccount();
}

// Anything but an array becomes an empty array, so callers can count and index the result without
// checking its type.
fnd::Value QVEntrustPositionsPage::queueData(const fnd::Value& records) {
  if (!records.isArray()) return fnd::Value::array();
  return TradeMargin::orderByMarketValue(records, qep::hasMarketValueColumn());
}

void QVEntrustPositionsPage::loadUIData() {
  // The base goes first: the fields titled and measured below are used without a null check.
  QVEntrustBaseController::loadUIData();
  setTitle(sideTitle());
  amountField()->setPlaceholder(std::string(sideTitle()) + "量");
  submitBtn()->setTitle(sideTitle());
  if (auto bar = segmentedControl()) bar->setTitleColor(isBuySide() ? 0 : 1);
  const auto screen = ui::Screen::main().bounds();
  const double y = formBottom() + 10;
  // The area takes what the form and the bars leave. With a screen 667 high, a form ending at 265
  // and a status bar of 20, y is 275 and the height is 667 - 275 - 44 - 20 = 328.
  const gfx::Rect frame{0, y, screen.width(), screen.height() - y - 44 - WTMenuBases::statusBarHeight()};
  auto self = sharedAs<QVEntrustPositionsPage>();
  // The grid's columns name the trade protocol's fields: the platform's and the gateway's
  // records go to the list.
  if (wantsGrid() && channel() == Channel::Socket) {
    stockTop10GridView_ = WTGridView::initWithFrame(frame, "11147", true);
    stockTop10GridView_->setTop10buysell(true);
    stockTop10GridView_->setDelegate(std::static_pointer_cast<WTGridViewDelegate>(self));
    stockTop10GridView_->setIdentifier("QVPositionsGrid");
    view()->addSubview(stockTop10GridView_);
  }
  // The HTTP channels fill the list whatever the layout, so the list is always there.
  stockGridView_ = WTPositionListView::create(frame);
  stockGridView_->setAccordionCellClass<WTPositionAccordionCellView>();
  stockGridView_->setAccordionDelegate(std::static_pointer_cast<SportsLotteryAccordionViewDelegate>(self));
  stockGridView_->setActionDelegate(std::static_pointer_cast<WTPositionActionDelegate>(self));
  stockGridView_->setIdentifier("QVPositions");
  // Exactly one of the two views is visible: the list gives way only when the grid was really
  // built, so a login that wants the grid on an HTTP channel still sees the list.
  stockGridView_->setHidden(stockTop10GridView_ != nullptr);
  view()->addSubview(stockGridView_);
  // The account list opens over the positions.
  if (accountField()) view()->bringSubviewToFront(accountField().get());
}

void QVEntrustPositionsPage::viewWillAppear(bool animated) {
  QVEntrustBaseController::viewWillAppear(animated);
  requestPageDataNum(0, kPageSize);
  // The hand-overs are forgotten once the opener's turn is over: the main menu pushes this page
  // and then still reads "qvmc" to skip its own requests.
  fnd::DispatchQueue::mainQueue().async([] {
    // Only the type and code hand-overs are emptied here. The price hand-over has to outlive this
    // block, because setEntrustPrice reads it when the quote arrives. The block captures nothing,
    // so it runs even if the page has gone.
    auto& shared = DLDataManagement::sharedDLDataManagement();
    shared.setTradeType("");
    shared.setTradeCode("");
    shared.setWtfastCode("");
    shared.setWtfastType("");
  });
}

void QVEntrustPositionsPage::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  // The argument false keeps the typed code, which is quoted again after the re-login; the calls
  // with true, after an order or a row tap, empty the code too.
  clearView(false);
  QVEntrustBaseController::reloadDataAfterAutoLogin();
  HUD::hideHudDefault(*this);
  requestPageDataNum(0, kPageSize);
}

// Falls through the candidates until one is above 0, and copies its text unchanged. For a buy with
// ask 1 at "0.00" and a latest price of "10.20", the field gets "10.20"; with no usable candidate
// it is emptied.
void QVEntrustPositionsPage::setEntrustPrice(const TRDPackageData11102& data) {
  auto level = data.level(isBuySide() ? 5 : 0);
  std::string text;
  if (level && qep::number(level->price) > 0) {
    text = level->price;
  } else if (qep::number(data.latestPrice.value_or("")) > 0) {
    // A missing price counts as 0 in the test above, so the optional is read only when it holds a
    // value.
    text = *data.latestPrice;
  } else if (qep::number(data.lastClosePrice.value_or("")) > 0) {
    text = *data.lastClosePrice;
  }
  auto& shared = DLDataManagement::sharedDLDataManagement();
  // The hand-over replaces whatever the record gave, without the test for a value above 0. It is
  // emptied below, so it serves one price record and the next quote falls back to the record's own
  // price.
  if (!shared.wtfastPrice().empty()) text = shared.wtfastPrice();
  priceField()->setText(text);
  shared.setWtfastPrice("");
  shared.setTradePrice("");
}

// Guards the socket queries only; the HTTP branches return before calling it. The price has to be
// present but is not checked for being a number.
bool QVEntrustPositionsPage::readyForAvailable() const {
  return !accountField()->textField()->text().empty() && textLength(stockCodeField()->text()) == 6 &&
         !priceField()->text().empty() && !accountType().empty();
}

void QVEntrustPositionsPage::showAvailable(const char* prefix, const std::optional<std::string>& amount) {
  availableAmountField()->setText(std::string(prefix) + (amount ? *amount : "-") + "股");
  // The number kept here is the one confirmationText compares the typed quantity with. An amount
  // of "1200" shows as 1200 and is stored as 1200; without an amount the line shows "-" and 0 is
  // stored.
  setAvailableAmount(amount ? static_cast<int32_t>(std::atoi(amount->c_str())) : 0);
}

std::string QVEntrustPositionsPage::confirmationText() const {
  // The account is looked up by the selected row, as in orderOfForm, so the text and the order
  // name the same holder. If none is found, the line stays with an empty account.
  auto holder = WTDataHelper::getShareholderByIndex(accountField()->selectedRow());
  std::string text = "股东账号：" + (holder ? holder->shareholderAccount : std::string()) + "\n";
  text += "股票名称：" + stockNameField()->text() + "\n";
  text += "委托数量：" + amountField()->text() + "\n";
  text += "委托价格：" + priceField()->text() + "\n";
  text += WTEntrustPages::warningLine(isBuySide(), priceField()->text(), upLimitLabel()->text(), downLimitLabel()->text(),
                                      amountField()->text(), std::to_string(availableAmount()));
  text += "是否交易？";
  return text;
}

void QVEntrustPositionsPage::submitEntrust() {
  // Nothing is sent here. The order leaves only when clickedButtonAtIndex receives this tag with
  // index 1, the "确定" button; index 0 is "取消".
  showDialog(confirmTitle(), confirmationText(), kConfirmTag, "取消", {"确定"});
}

// Copies the form's texts at the moment of the call, so later edits do not change an order already
// taken. Without a price record the exchange code is empty.
WTEntrustOrder QVEntrustPositionsPage::orderOfForm() const {
  WTEntrustOrder order;
  if (auto holder = WTDataHelper::getShareholderByIndex(accountField()->selectedRow())) {
    order.accountType = holder->accountType;
    order.shareholder = holder->shareholderAccount;
  }
  order.exchangeCode = priceData() ? priceData()->exchangeCode.value_or("") : "";
  order.code = stockCodeField()->text();
  order.price = priceField()->text();
  order.amount = amountField()->text();
  return order;
}

void QVEntrustPositionsPage::showOrderFailure(const std::string& text) {
  // The failure arrives as text only, so the text itself decides between a refusal, shown as it
  // is, and an answer that never came, shown as an unknown outcome.
  showAlertMessage(WTEntrustPages::isLostAnswer(text) ? WTEntrustPages::unknownOutcomeText(text) : text);
}

void QVEntrustPositionsPage::requestPageDataNum(int32_t start, int32_t) {
  if (channel() == Channel::Platform) {
    requestPlatformPositions();
    return;
  }
  if (channel() == Channel::Gateway) return requestJZYPositions();
  if (channel() != Channel::Socket) return;
  const bool grid = wantsGrid() && stockTop10GridView_;
  // Only a load from the start resets the position; a later page must not.
  if (grid && start == 0) stockTop10GridView_->resetPosition();
  // A weak pointer keeps a pending request from holding the page alive. The layout and start
  // position are captured by value, so the answer is handled as it was asked.
  std::weak_ptr<QVEntrustPositionsPage> weak = sharedAs<QVEntrustPositionsPage>();
  // The count goes out as 0: every position the server holds from the start.
  entrustModel().requestHoldings(*this, start, 0, [weak, grid, start](const TradeRows& rows) {
    auto page = weak.lock();
    if (!page) return;
    // The offline book keeps the account's holdings in reply order; it takes only a reply that
    // holds them all (not a later page of the grid).
    OfflineDataUtil::sharedOfflineDataUtil().feedTradeAccountPositions(start, rows.records, rows.totalCount);
    // Sorted after the offline book was fed, since the book keeps reply order. Sorting covers only
    // the rows of this reply: with 20 positions and a start of 15, the 5 received are ordered
    // among themselves.
    const fnd::Value ordered = queueData(rows.records);
    if (grid) {
      page->stockTop10GridView_->showRows(ordered, rows.totalCount);
      return;
    }
    // Expanded rows belong to the old data, so they are dropped before the new rows go in.
    page->stockGridView_->clearExpandCells();
    page->stockGridView_->setDatas(ordered);
    page->stockGridView_->reloadData();
    page->requestMarket();
  });
}

void QVEntrustPositionsPage::accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(YRKLTSportsLotteryAccordionView&,
                                                                                      YRKLTSportsLotteryAccordionCell&,
                                                                                      const ui::IndexPath&,
                                                                                      const ui::IndexPath& mip) {
  // Clearing comes before the range check, so a tap on a row that no longer exists empties the
  // form and asks no quote. The model path is used because the cell path can also count expanded
  // rows.
  clearView(true);
  const fnd::Value& datas = stockGridView_->datas();
  if (mip.row < 0 || static_cast<size_t>(mip.row) >= datas.count()) return;
  const fnd::Value& record = datas.at(static_cast<size_t>(mip.row));
  // The records keep the field names of the channel that delivered them, so the key for the code
  // has to follow the channel.
  const char* key = channel() == Channel::Platform ? "stock_code" : channel() == Channel::Gateway ? "SECU_CODE" : "1036";
  setTextQuietly(*stockCodeField(), WTDataHelper::recordText(record[key]));
  requestMarket();
}

void QVEntrustPositionsPage::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  clearView(true);
  // The row counts within the rows the grid now holds, not within the whole holdings: after paging
  // to start 15, row 0 is the first row of that page.
  const fnd::Value& records = grid.responseData();
  if (row < 0 || static_cast<size_t>(row) >= records.count()) return;
  setTextQuietly(*stockCodeField(), TradeEntrustModel::holdingCode(records[static_cast<size_t>(row)]));
  requestMarket();
}

// ---- buy ----

void QVEntrustBuyController::requestAvailableAmount() {
  if (channel() == Channel::Platform) {
    requestPlatformAvailable();
    return;
  }
  if (channel() == Channel::Gateway) return requestJZYAvailableAmount();
  if (channel() != Channel::Socket || !readyForAvailable()) return;
  auto holder = WTDataHelper::getShareholderByIndex(accountField()->selectedRow());
  std::weak_ptr<QVEntrustBuyController> weak = sharedAs<QVEntrustBuyController>();
  // The price goes along because it decides how many shares the money buys. An empty answer is
  // turned into no value, so the line reads "可买-股" instead of lacking a number.
  entrustModel().requestBuyableAmount(*this, accountType(), holder ? holder->shareholderAccount : "",
                                      stockCodeField()->text(), priceField()->text(), [weak](const std::string& amount) {
                                        if (auto page = weak.lock())
                                          page->showAvailable("可买", amount.empty() ? std::nullopt
                                                                                     : std::optional<std::string>(amount));
                                      });
}

void QVEntrustBuyController::requestEntrust(bool first) {
  // A resend uses the stored order, not the form, so what the user confirms is what the broker
  // warned about even if a field changed since. The conditional yields a copy, so sendOrder can
  // assign lastOrder_ without aliasing its argument.
  sendOrder(first || !lastOrder_ ? orderOfForm() : *lastOrder_, first);
}

void QVEntrustBuyController::sendOrder(const WTEntrustOrder& order, bool first) {
  if (channel() == Channel::Platform) {
    sendPlatformOrder(kSuccessTag);
    return;
  }
  if (channel() == Channel::Gateway) return submitJZYOrder();
  if (channel() != Channel::Socket) return;
  // Stored before sending, so that a warning can be answered with the same order. It survives only
  // a warning; a contract number, a failure or a declined warning drops it.
  lastOrder_ = order;
  std::weak_ptr<QVEntrustBuyController> weak = sharedAs<QVEntrustBuyController>();
  entrustModel().submitOrder(
      *this, TradeEntrustModel::Direction::Buy, order, first ? "1" : "0", first ? "0" : "1",
      [weak](const std::shared_ptr<TRDPackageData11116>& result) {
        auto page = weak.lock();
        if (!page) return;
        // A message means the broker has not taken the order yet, so it is tested before any
        // contract number is shown. A second warning on the resent order would come through here
        // again.
        if (result->resultMessage() && !result->resultMessage()->empty()) {
          page->showDialog(WTViewBaseController::kTitle, *result->resultMessage(), kWarningTag, "返回", {"确定"});
          return;
        }
        page->lastOrder_.reset();
        page->clearView(true);
        page->showDialog(WTViewBaseController::kTitle, qep::successText(result->entrustNumber().value_or("")),
                         kSuccessTag, "确认");
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        page->lastOrder_.reset();
        page->showOrderFailure(text);
      });
}

void QVEntrustBuyController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  switch (alert.tag()) {
    case kConfirmTag:
      if (index == 1) requestEntrust(true);
      break;
    case kWarningTag:
      // Every other answer to the warning counts as declining it: the stored order and the form
      // are both emptied. Success notices fall to the default branch, as the form was cleared
      // before they were shown.
      if (index == 1 && lastOrder_) {
        requestEntrust(false);
      } else {
        lastOrder_.reset();
        clearView(true);
      }
      break;
    default:
      break;
  }
}

// ---- sell ----

void QVEntrustSellController::init() {
  // A repeated call must stop here, or it would put the side back to sell over an opener's choice.
  if (isInitialised()) return;
  // The sell side unless an opener says otherwise.
  setBusSellType(1);
  QVEntrustPositionsPage::init();
}

void QVEntrustSellController::requestAvailableAmount() {
  if (channel() == Channel::Platform) {
    requestPlatformAvailable();
    return;
  }
  if (channel() == Channel::Gateway) return requestJZYAvailableAmount();
  // The shared check asks for a price here too, although the sell query below does not send one.
  if (channel() != Channel::Socket || !readyForAvailable()) return;
  auto holder = WTDataHelper::getShareholderByIndex(accountField()->selectedRow());
  std::weak_ptr<QVEntrustSellController> weak = sharedAs<QVEntrustSellController>();
  entrustModel().requestSellableQuantity(*this, holder ? holder->shareholderAccount : "", stockCodeField()->text(),
                                         kAmountQueryCount, [weak](const std::optional<std::string>& amount) {
                                           if (auto page = weak.lock()) page->showAvailable("可卖", amount);
                                         });
}

void QVEntrustSellController::requestEntrust() {
  if (channel() == Channel::Platform) {
    sendPlatformOrder(kPlatformSuccessTag);
    return;
  }
  if (channel() == Channel::Gateway) return submitJZYOrder();
  if (channel() != Channel::Socket) return;
  std::weak_ptr<QVEntrustSellController> weak = sharedAs<QVEntrustSellController>();
  // No order is stored on this side: both flags are fixed, so there is no second sending to
  // prepare for.
  entrustModel().submitOrder(
      *this, TradeEntrustModel::Direction::Sell, orderOfForm(), "0", "1",
      [weak](const std::shared_ptr<TRDPackageData11116>& result) {
        auto page = weak.lock();
        if (!page) return;
        page->clearView(true);
        page->showDialog(WTViewBaseController::kTitle, qep::successText(result->entrustNumber().value_or("")),
                         kSuccessTag, "返回");
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->showOrderFailure(text);
      });
}

void QVEntrustSellController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Only the confirmation's "确定" acts; both success tags differ from kConfirmTag, so closing those
  // notices does nothing more.
  if (alert.tag() == kConfirmTag && index == 1) requestEntrust();
}

void registerQVEntrustPages(fnd::ClassRegistry& registry) {
  // Listed from base to derived, each class with its parent; a new order page needs its own entry.
  registerPageClass<QVEntrustBaseController, WTQuickJumpViewController>(registry);
  registerPageClass<QVEntrustPositionsPage, QVEntrustBaseController>(registry);
  registerPageClass<QVEntrustBuyController, QVEntrustPositionsPage>(registry);
  registerPageClass<QVEntrustSellController, QVEntrustPositionsPage>(registry);
}

}  // namespace yrk
