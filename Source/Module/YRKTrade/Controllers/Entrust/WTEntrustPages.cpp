/*
 * Fills in the buy and sell order pages on top of the shared order form: each supplies its labels,
 * default price, maximum quantity, confirmation text and order request. A submit shows the
 * confirmation dialog; the tapped button comes back through clickedButtonAtIndex, which tells
 * dialogs apart by their tag and sends the order from there. Answers arrive in callbacks that hold
 * the page weakly, so one that comes after the page is gone is dropped. The rules in
 * WTEntrustPages work on plain values and need no page. The buy page also keeps its last order to
 * answer a broker's warning, while the sell page's positions grid takes turns with the quote
 * panel.
 */
#include "WTEntrustPages.h"

#include <cstdlib>

#include "DLDataManagement.h"
#include "Foundation/Dispatch.h"
#include "NLRawNetWorkManagement.h"
#include "OfflineDataUtil.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"
#include "YRKPageRegistration.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace wt_entrust_pages {

// strtof reads a leading number and gives 0 for empty or non-numeric text, so an absent value and
// a blank one both count as 0 in the comparisons below.
float number(const std::optional<std::string>& text) { return text ? std::strtof(text->c_str(), nullptr) : 0.0f; }
float number(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

std::string successText(const std::optional<std::string>& number) {
  return "委托请求提交成功。合同号为：" + number.value_or("");
}

// The confirmation's lines for the form as it stands.
std::string confirmation(const WTEntrustBaseController& page, bool buy) {
  // The picker gives only a row; the account behind it is looked up here, and a row without one
  // leaves the line's value empty.
  auto holder = WTDataHelper::getShareholderByIndex(page.accountField()->selectedRow());
  std::string text = "股东账号：" + (holder ? holder->shareholderAccount : std::string()) + "\n";
  text += "股票名称：" + page.stockNameField()->text() + "\n";
  text += "委托数量：" + page.amountField()->text() + "\n";
  text += "委托价格：" + page.priceField()->text() + "\n";
  const auto& quote = page.priceData();
  text += WTEntrustPages::warningLine(buy, page.priceField()->text(), quote ? quote->highPrice.value_or("") : "",
                                      quote ? quote->lowPrice.value_or("") : "", page.amountField()->text(),
                                      page.availableAmountField()->text());
  text += "是否交易？";
  return text;
}

// Copies the form into strings of its own, so an order on its way no longer changes with the
// fields. Without a quote the exchange code is empty; without a shareholder the account type and
// number keep their defaults.
WTEntrustOrder orderOf(const WTEntrustBaseController& page) {
  WTEntrustOrder order;
  if (auto holder = WTDataHelper::getShareholderByIndex(page.accountField()->selectedRow())) {
    order.accountType = holder->accountType;
    order.shareholder = holder->shareholderAccount;
  }
  order.exchangeCode = page.priceData() ? page.priceData()->exchangeCode.value_or("") : "";
  order.code = page.stockCodeField()->text();
  order.price = page.priceField()->text();
  order.amount = page.amountField()->text();
  return order;
}

void writeDefaultPrice(WTEntrustBaseController& page, bool buy, const TRDPackageData11102& data) {
  auto& shared = DLDataManagement::sharedDLDataManagement();
  // priceUnit serves as the number of decimals to print, for the level price and a handed-over one
  // alike: "10.6" with two decimals becomes "10.60".
  std::string text = WTDataHelper::formatNumberWithDigit(WTEntrustPages::defaultPrice(buy, data), data.priceUnit);
  const std::string handed = shared.wtfastPrice();
  if (!handed.empty())
    text = WTDataHelper::formatNumberWithDigit(std::strtof(handed.c_str(), nullptr), data.priceUnit);
  page.priceField()->setText(text);
  // Emptying the price is what makes it count once: the next call finds nothing handed over and
  // prints the level price again.
  shared.setWtfastPrice("");
  shared.setTradePrice("");
}

// Guards the quantity queries of both pages. An empty price field therefore holds back the sell
// page's query as well, though the price is not among that query's arguments.
bool readyForAmount(const WTEntrustBaseController& page) {
  return !page.accountField()->textField()->text().empty() &&
         WTEntrustBaseController::textLength(page.stockCodeField()->text()) == 6 && !page.priceField()->text().empty();
}

}  // namespace wt_entrust_pages

namespace wep = wt_entrust_pages;

// ---- shared rules ----

namespace WTEntrustPages {

std::string unknownOutcomeText(const std::string& reason, const std::string& listName) {
  return "委托结果未知（" + reason + "），委托可能已提交。请到“" + listName + "”中查询该笔委托，确认前请勿重复下单。";
}

// Failures are told apart by their exact text, so a message reworded where it is raised must be
// changed here too. Text that matches none of these, such as a broker's refusal or the
// not-logged-in message, counts as an order that was not taken and is shown as it stands.
bool isLostAnswer(const std::string& text) {
  return text == "请求超时" || text == "网络中断" || text == "CRC校验失败" || text == "数据解析失败" ||
         text == YRKTradeDataManagement::kBadInnerLengthMsg || text == NLRawNetWorkManagement::kSocketErrorMsg ||
         text == NLRawNetWorkManagement::kTimeOutMsg;
}

std::string warningLine(bool buy, const std::string& price, const std::string& highPrice, const std::string& lowPrice,
                        const std::string& amount, const std::string& maxAmount) {
  // The first match returns: a buy at "11.01" against limits "11.00" and "9.00" gets the limit-up
  // line even when its 1000 shares are also over a maximum of 900. The comparisons are strict, so
  // a price exactly on a limit passes.
  const float p = wep::number(price);
  const std::string side = buy ? "买入" : "卖出";
  if (p > wep::number(highPrice)) return side + "的价格高于涨停价,交易可能不会成功!\n";
  if (p < wep::number(lowPrice)) return side + "的价格低于跌停价,交易可能不会成功!\n";
  if (wep::number(amount) > wep::number(maxAmount))
    return buy ? "买入数量大于最大可买,交易可能不会成功!\n" : "卖出数量大于最大可卖,交易可能不会成功!\n";
  return "";
}

float defaultPrice(bool buy, const TRDPackageData11102& data) {
  // Levels 0 to 4 are the buy side and 5 to 9 the sell side, best price first. A missing level, an
  // empty price and "0" all fall through: with ask "0", latest "0" and close "10.00" a buy gets
  // 10.00, never the bid.
  auto best = data.level(buy ? 5 : 0);
  float price = best ? wep::number(best->price) : 0.0f;
  if (price > 0) return price;
  if (const float latest = wep::number(data.latestPrice); latest > 0) return latest;
  if (const float close = wep::number(data.lastClosePrice); close > 0) return close;
  return 0;
}

}  // namespace WTEntrustPages

// ---- buy ----

void WTEntrustBuyController::loadUIData() {
  WTEntrustBaseController::loadUIData();
  setTitle(kTitle);
  availableAmountLabel()->setText("可买数量");
  entrustAmountLabel()->setText("买入数量");
  submitBtn()->setTitle("买入");
}

void WTEntrustBuyController::viewWillAppear(bool animated) {
  WTEntrustBaseController::viewWillAppear(animated);
  auto& shared = DLDataManagement::sharedDLDataManagement();
  shared.setTradeCode("");
  shared.setTradeType("");
}

void WTEntrustBuyController::setEntrustPrice(const TRDPackageData11102& data) { wep::writeDefaultPrice(*this, true, data); }

void WTEntrustBuyController::requestAvailableAmount() {
  // The buy query also carries the market's account type, so while that is empty nothing is asked
  // and the quantity field keeps its text.
  if (!wep::readyForAmount(*this) || accountType().empty()) return;
  auto holder = WTDataHelper::getShareholderByIndex(accountField()->selectedRow());
  std::weak_ptr<WTEntrustBuyController> weak = sharedAs<WTEntrustBuyController>();
  entrustModel().requestBuyableAmount(*this, accountType(), holder ? holder->shareholderAccount : "",
                                      stockCodeField()->text(), priceField()->text(), [weak](const std::string& amount) {
                                        if (auto page = weak.lock()) page->availableAmountField()->setText(amount);
                                      });
}

std::string WTEntrustBuyController::confirmationText() const { return wep::confirmation(*this, true); }

void WTEntrustBuyController::submitEntrust() { showBuyConfirmDialog(confirmationText()); }

void WTEntrustBuyController::showBuyConfirmDialog(const std::string& text) {
  showDialog("买入确认", text, kConfirmTag, "取消", {"确定"});
}

// True reads the form afresh; false repeats the kept order and turns to the form only when none is
// kept.
void WTEntrustBuyController::requestEntrust(bool suitable) {
  WTEntrustOrder order = suitable || !lastOrder_ ? wep::orderOf(*this) : *lastOrder_;
  sendOrder(order, suitable);
}

void WTEntrustBuyController::sendOrder(const WTEntrustOrder& order, bool suitable) {
  // Kept before the request goes out, because confirming a warning must repeat this very order and
  // not whatever the form reads by then. Success, failure and "返回" on the warning each drop it;
  // the warning itself leaves it in place.
  lastOrder_ = order;
  std::weak_ptr<WTEntrustBuyController> weak = sharedAs<WTEntrustBuyController>();
  entrustModel().submitOrder(
      *this, TradeEntrustModel::Direction::Buy, order, suitable ? "1" : "0", suitable ? "0" : "1",
      [weak](const std::shared_ptr<TRDPackageData11116>& result) {
        auto page = weak.lock();
        if (!page) return;
        // Tested before the contract number is used, so an answer that carries a message is not
        // reported as placed. The form and the kept order both stay until the user chooses.
        if (result->resultMessage() && !result->resultMessage()->empty()) {
          page->showDialog(WTViewBaseController::kTitle, *result->resultMessage(), kWarningTag, "返回", {"确定"});
          return;
        }
        page->lastOrder_.reset();
        page->clearView(true);
        page->showDialog(WTViewBaseController::kTitle, wep::successText(result->entrustNumber()), kSuccessTag, "返回");
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        // After a failure there is nothing to repeat by button, so the order is dropped, but the
        // form stays as typed for another try.
        page->lastOrder_.reset();
        page->showAlertMessage(WTEntrustPages::isLostAnswer(text) ? WTEntrustPages::unknownOutcomeText(text) : text);
      });
}

// Index 0 is the dialog's cancel title and 1 the one title after it. "取消" on the confirmation does
// nothing, so the form is kept.
void WTEntrustBuyController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  switch (alert.tag()) {
    case kConfirmTag:
      if (index == 1) requestEntrust(true);
      break;
    case kWarningTag:
      if (index == 1 && lastOrder_) {
        // The argument refers to lastOrder_'s own value, which sendOrder assigns back to itself;
        // resetting lastOrder_ before this call would leave that reference dangling.
        sendOrder(*lastOrder_, false);
      } else {
        lastOrder_.reset();
        clearView(true);
      }
      break;
    case kSuccessTag:
      if (auto nav = navigationController()) nav->popViewController(true);
      break;
    default:
      break;
  }
}

// ---- sell ----

void WTEntrustSellController::loadUIData() {
  WTEntrustBaseController::loadUIData();
  setTitle(kTitle);
  availableAmountLabel()->setText("可卖数量");
  entrustAmountLabel()->setText("卖出数量");
  submitBtn()->setTitle("卖出");
  const double W = ui::Screen::main().bounds().width();
  const double H = ui::Screen::main().bounds().height();
  constexpr double kStatusBar = 20;
  // The grid starts at the quote panel's top offset and runs down the rest of the screen, so it is
  // laid out from the screen's size and not from the form.
  stockGridView_ = WTGridView::initWithFrame({0, kPanelTop, W, H - kPanelTop - 44 - kStatusBar}, "11147");
  stockGridView_->setDelegate(sharedAs<WTEntrustSellController>());
  // The page opens on the positions. From here on requestAvailableAmount swaps the quote panel in
  // and clearView swaps the grid back; the two are kept opposite, one hidden while the other
  // shows.
  entrustPriceView()->setHidden(true);
  view()->insertSubviewAboveSubview(stockGridView_, entrustPriceView().get());
  // After the page base has made its progress display (viewDidLoad), which this request shows.
  std::weak_ptr<WTEntrustSellController> weak = sharedAs<WTEntrustSellController>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto page = weak.lock()) page->requestPageDataNum(0, WTGridView::kPageSize);
  });
}

void WTEntrustSellController::viewWillAppear(bool animated) {
  WTEntrustBaseController::viewWillAppear(animated);
  auto& shared = DLDataManagement::sharedDLDataManagement();
  shared.setTradeCode("");
  shared.setTradeType("");
}

void WTEntrustSellController::reloadDataAfterAutoLogin() {
  WTEntrustBaseController::reloadDataAfterAutoLogin();
  if (isviewupdate()) requestPageDataNum(0, WTGridView::kPageSize);
}

void WTEntrustSellController::setEntrustPrice(const TRDPackageData11102& data) {
  wep::writeDefaultPrice(*this, false, data);
}

void WTEntrustSellController::clearView(bool clearCode) {
  WTEntrustBaseController::clearView(clearCode);
  // The grid is made in loadUIData, so a clear that comes earlier does only the base's part.
  if (!stockGridView_) return;
  entrustPriceView()->setHidden(true);
  stockGridView_->setHidden(false);
}

void WTEntrustSellController::requestAvailableAmount() {
  // The swap comes before the form check, so the quote panel also shows when the price is still
  // empty and no query goes out.
  entrustPriceView()->setHidden(false);
  if (stockGridView_) stockGridView_->setHidden(true);
  if (!wep::readyForAmount(*this)) return;
  auto holder = WTDataHelper::getShareholderByIndex(accountField()->selectedRow());
  std::weak_ptr<WTEntrustSellController> weak = sharedAs<WTEntrustSellController>();
  entrustModel().requestSellableAmount(*this, holder ? holder->shareholderAccount : "", stockCodeField()->text(),
                                       kAmountQueryCount, [weak](const std::string& amount) {
                                         if (auto page = weak.lock()) page->availableAmountField()->setText(amount);
                                       });
}

std::string WTEntrustSellController::confirmationText() const { return wep::confirmation(*this, false); }

void WTEntrustSellController::submitEntrust() { showSellConfirmDialog(confirmationText()); }

void WTEntrustSellController::showSellConfirmDialog(const std::string& text) {
  showDialog("卖出确认", text, kConfirmTag, "取消", {"确定"});
}

void WTEntrustSellController::requestEntrust() {
  std::weak_ptr<WTEntrustSellController> weak = sharedAs<WTEntrustSellController>();
  entrustModel().submitOrder(
      *this, TradeEntrustModel::Direction::Sell, wep::orderOf(*this), "0", "1",
      [weak](const std::shared_ptr<TRDPackageData11116>& result) {
        auto page = weak.lock();
        if (!page) return;
        // Clearing the form also brings the grid back, so the first page asked below has a visible
        // place to land. The positions are asked again because the sale may change them.
        page->clearView(true);
        page->showDialog(WTViewBaseController::kTitle, wep::successText(result->entrustNumber()), kSuccessTag, "返回");
        page->requestPageDataNum(0, WTGridView::kPageSize);
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock())
          page->showAlertMessage(WTEntrustPages::isLostAnswer(text) ? WTEntrustPages::unknownOutcomeText(text) : text);
      });
}

void WTEntrustSellController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == kConfirmTag && index == 1) {
    requestEntrust();
  } else if (alert.tag() == kSuccessTag) {
    if (auto nav = navigationController()) nav->popViewController(true);
  }
}

void WTEntrustSellController::requestPageDataNum(int32_t start, int32_t count) {
  // Asking the first page again (a reload, after an order) starts the grid's paging over.
  if (start == 0 && stockGridView_) stockGridView_->resetPosition();
  std::weak_ptr<WTEntrustSellController> weak = sharedAs<WTEntrustSellController>();
  entrustModel().requestHoldings(*this, start, count, [weak, start](const TradeRows& rows) {
    auto page = weak.lock();
    if (!page) return;
    // The start and the total go along with the rows so that the book can tell a whole list from a
    // part: 15 rows of 20, or the last 5 starting at 15, leave its holdings as they were.
    OfflineDataUtil::sharedOfflineDataUtil().feedTradeAccountPositions(start, rows.records, rows.totalCount);
    if (page->stockGridView_) page->stockGridView_->showRows(rows.records, rows.totalCount);
  });
}

void WTEntrustSellController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  const fnd::Value& records = grid.responseData();
  // The row counts within the page of records the grid holds now; one outside it is ignored.
  if (row < 0 || static_cast<size_t>(row) >= records.count()) return;
  // requestMarket takes no code, so the field must hold the picked one before the quote is asked.
  stockCodeField()->setText(TradeEntrustModel::holdingCode(records[static_cast<size_t>(row)]));
  requestMarket();
}

void registerEntrustPages(fnd::ClassRegistry& registry) {
  // Openers make these pages by class name, which works through this registration; the parent is
  // named beside each page.
  registerPageClass<WTEntrustBaseController, WTViewBaseController>(registry);
  registerPageClass<WTEntrustBuyController, WTEntrustBaseController>(registry);
  registerPageClass<WTEntrustSellController, WTEntrustBaseController>(registry);
}

}  // namespace yrk
