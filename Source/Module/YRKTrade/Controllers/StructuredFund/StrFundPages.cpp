/*
 * Builds the buy, sell and cancel pages for structured funds, joined by a bar that switches
 * between them. On the two order pages a typed or tapped code leads to a quote, the quote fills
 * price, limits and account, and these allow the request for the tradable quantity, which the
 * confirmation text checks before the order is sent. The cancel page lists cancellable orders and
 * reloads after each acknowledged cancellation. Requests answer through weak pointers, so a page
 * may go away while one is running. Codes and prices handed over from other pages sit in the
 * shared DLDataManagement and are cleared once taken or when an order page is left.
 */
#include "StrFundPages.h"

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "StructuredFundViewController.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTMarketLevelsFormImpl.h"
#include "WTEntrustPages.h"
#include "WTOrderFormBaseImpl.h"
#include "YRKCommonRequestModule.h"
#include "WTStructuredFundCells.h"
#include "WTUIUtil.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace str_fund_pages {

constexpr char kTitle[] = "提示信息";

// Limits, prices and quantities are compared as floats read from the displayed text.
float floatOf(const std::string& text) { return static_cast<float>(fnd::text::doubleValue(text)); }

// Writes index only when it returns true; otherwise the caller's value is untouched.
bool isQuickJumpPage(const ui::ViewController& page, size_t* index) {
  for (size_t i = 0; i < 4; ++i)
    if (YRKTradePages::isPage(page, StrFundQuickJumpViewController::kPages[i])) {
      *index = i;
      return true;
    }
  return false;
}

}  // namespace str_fund_pages

namespace sfq = str_fund_pages;
namespace HUD = UIViewController_HUD;

// ---- the bar ----

void StrFundQuickJumpViewController::loadUIData() {
  WTViewBaseController::loadUIData();
  segmentedControl_ = segmentedView::initWithFrame({0, 0, ui::Screen::main().bounds().width(), 30}, 99);
  // sharedAs needs the page to be owned by a shared_ptr already, so the bar cannot be built from a
  // constructor.
  segmentedControl_->setDelegate(sharedAs<StrFundQuickJumpViewController>());
  segmentedControl_->setIdentifier("StrFundBar");
  view()->addSubview(segmentedControl_);
}

void StrFundQuickJumpViewController::viewDidAppear(bool animated) {
  WTViewBaseController::viewDidAppear(animated);
  // Runs after the page has appeared, so the page that toolbarAction pushed is already on the
  // stack when its predecessor is taken out.
  removeToRootView(sharedAs<ui::ViewController>());
}

// Takes the bar's other pages out of the navigation stack, so going back does not walk through
// every page switched to. With root, buy and sell on the stack and sell as keep, root and sell
// remain. Pages that do not belong to the bar stay, and so does another page of keep's own class.
void StrFundQuickJumpViewController::removeToRootView(const ui::ViewControllerPtr& keep) {
  auto nav = navigationController();
  if (!nav || !keep) return;
  std::vector<ui::ViewControllerPtr> kept;
  for (const auto& page : nav->viewControllers()) {
    size_t index = 0;
    if (page && page != keep && sfq::isQuickJumpPage(*page, &index) && page->className() != keep->className()) continue;
    kept.push_back(page);
  }
  // The stack is set again only if a page was dropped; otherwise the navigation controller is left
  // alone.
  if (kept.size() != nav->viewControllers().size()) nav->setViewControllers(kept, false);
}

void StrFundQuickJumpViewController::toolbarAction(ui::Button& button) {
  const int64_t index = button.tag();
  // The tag indexes kOperations, kItems and kPages, so it must lie in 0 to 3.
  if (index < 0 || index > 3) return;
  // Recorded before the check for the current page, so a tap on the item already shown counts as
  // well.
  if (kOperations[index] > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(kOperations[index]);
  // The page's title doubles as its identity here: a title that differs from its entry in kItems
  // would make a tap push a second copy of the page.
  if (title() == kItems[index]) return;
  auto page = YRKTradePages::make(kPages[index]);
  if (!page) return;
  fnd::Value args = fnd::Value::dictionary();
  // Only the first two items pass a side: 0 or 1, the same number as their position in the bar.
  if (index < 2) args.set("busSellType", index);
  if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page)) receiver->applyJumpArguments(args);
  if (auto nav = navigationController()) nav->pushViewController(page, false);
}

// ---- the order form ----

template class WTOrderFormBase<StrFundQuickJumpViewController>;
// Explicit instantiation emits the template's members for this base class here, which needs their
// definitions to be visible through the Impl headers included above.
template class WTQuotedOrderForm<StrFundQuickJumpViewController>;
template class WTMarketLevelsForm<StrFundQuickJumpViewController>;

void StrFundEntrustBaseController::init() {
  if (isInitialised()) return;
  WTMarketLevelsForm::init();
  fundModel_ = std::make_shared<TradeStructuredFundModel>();
}

// Adapts the standard frames to a form without an account row. For a screen 320 wide and a column
// w of 180, the name starts at 100 and is 85 wide, ending 5 short of the column's right edge at
// 190; the ladder starts at 200 and is 110 wide, leaving 10 at the right.
WTMarketLevelsFrames StrFundEntrustBaseController::levelsFrames(double screenWidth) const {
  WTMarketLevelsFrames f = WTMarketLevelsFrames::standard(screenWidth);
  // The shareholder account is chosen by the quote's market and not shown: the rows start at
  // the top of the form, beside a ladder 185 high.
  const double w = f.columnWidth;
  f.code = {10, 40, w, 30};
  f.name = {10 + w / 2, 40, w / 2 - 5, 30};
  f.price = {10, 78, w, 30};
  // Limits and buttons share one row, between the price, which ends at 108, and the amount, which
  // starts at 144.
  f.limitY = f.buttonY = 113;
  f.amount = {10, 144, w, 30};
  f.available = {10 + w / 2, 144, w / 2 - 5, 30};
  f.orderValue = {10, 175, w, 19};
  f.submit = {10, 195, w, 30};
  // The ladder runs from 40 to 225, level with the bottom of the submit button (195 + 30), so both
  // need changing together.
  f.levels = {w + 20, 40, screenWidth - w - 30, 185};
  f.codeKeyboard = ui::KeyboardType::Default;
  f.identifierPrefix = "StrFund";
  f.orderValueIdentifier = "StrFundMoney";
  return f;
}

void StrFundEntrustBaseController::loadUIData() {
  WTMarketLevelsForm::loadUIData();
  // Hidden but still in use: its selected row decides which shareholder the quantity requests and
  // the orders name.
  accountField()->setHidden(true);
  accountField()->setDelegate(sharedAs<StrFundEntrustBaseController>());
  priceField()->setPlaceholder("委托价格");
}

void StrFundEntrustBaseController::viewWillDisappear(bool animated) {
  WTMarketLevelsForm::viewWillDisappear(animated);
  auto& data = DLDataManagement::sharedDLDataManagement();
  // These values are shared by the whole program; left in place, the next order form could take
  // over this page's code or price.
  data.setWtfastCode("");
  data.setWtfastType("");
  data.setWtfastPrice("");
  data.setTradePrice("");
}

void StrFundEntrustBaseController::sendStaticDataRequest(const std::string&) {
  // Sends no request: the step is answered at once with the price unit of the quote, or with 2
  // when there is no quote yet.
  staticDataAnswered(priceData() ? priceData()->priceUnit : 2, 0);
}

void StrFundEntrustBaseController::comboxViewDidSelectRowAtIndex(ComboxView& box, int32_t) {
  // The quantity one may trade is the chosen account's.
  if (&box == accountField().get()) requestAvailableAmount();
}

// Clears the prices only; the handed-over code and type are left as they are.
void StrFundEntrustBaseController::clearHandOvers() {
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setWtfastPrice("");
  data.setTradePrice("");
}

// Brings the form in line with the latest quote. The order matters: requestAvailableAmount gives
// up without a price, an account or an account type, so the price is set first, then the account
// is selected, and only then is the quantity asked for.
void StrFundEntrustBaseController::setpriceSynchronousWithHQ() {
  const auto quote = priceData();
  if (!quote) return;
  // A price already in the field is kept. More than five levels are required because the buy page
  // reads the level at index 5.
  if (priceField()->text().empty() && quote->buysellItems.count() > 5) setEntrustPrice(*quote);
  const int32_t digits = wmlf::digitsOfUnit(quote->priceUnit);
  const std::string up = WTDataHelper::formatNumberWithDigit(sfq::floatOf(quote->highPrice.value_or("")), digits);
  if (upLimitLabel()->text() != up) {
    upLimitLabel()->setText(up);
    downLimitLabel()->setText(WTDataHelper::formatNumberWithDigit(sfq::floatOf(quote->lowPrice.value_or("")), digits));
  }
  // Asked only while the field is empty. The placeholder text of a failed request also counts as
  // filled, so a later quote does not repeat the request by itself.
  if (availableAmountField()->text().empty()) {
    setAccountType(quote->accountType.value_or(""));
    selectAccountOfType();
    requestAvailableAmount();
  }
}

std::string StrFundEntrustBaseController::formProblem() const {
  return quotedFormProblem(*amountField());
}

bool StrFundEntrustBaseController::isFormOfFamily(const ui::ViewController& page) const {
  // The cast matches the buy page and the sell page alike, as both derive from this class.
  return dynamic_cast<const StrFundEntrustBaseController*>(&page) != nullptr;
}

void StrFundEntrustBaseController::requestQuote(const std::string& code,
                                                TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) {
  fundModel_->requestQuote(*this, code, std::move(onQuote));
}

// Builds the text of the confirmation and adds at most one warning, the first that applies: price
// above the upper limit, price below the lower limit, quantity above the maximum. With limits
// 0.900 and 1.100, a price of 1.200 gives the first warning even if the quantity is too large as
// well. The warning is text only; the user can still confirm.
std::string StrFundEntrustBaseController::confirmationWith(const char* aboveLimitUp, const char* belowLimitDown,
                                                           const char* aboveMaximum) const {
  std::string text = fnd::format("股票名称：%@\n", stockNameField()->text());
  text += fnd::format("委托数量：%@\n", amountField()->text());
  text += fnd::format("委托价格：%@\n", priceField()->text());
  // A limit still showing "--" reads as 0.
  const float price = sfq::floatOf(priceField()->text());
  const float quantity = sfq::floatOf(amountField()->text());
  // The comparisons are strict, so a price equal to a limit or a quantity equal to the maximum
  // adds nothing.
  if (price > sfq::floatOf(upLimitLabel()->text())) text += aboveLimitUp;
  else if (price < sfq::floatOf(downLimitLabel()->text())) text += belowLimitDown;
  else if (quantity > static_cast<float>(availableAmount_)) text += aboveMaximum;
  text += "是否交易？";
  return text;
}

void StrFundEntrustBaseController::loadPositionList(const std::shared_ptr<SportsLotteryAccordionViewDelegate>& accordion,
                                                    const std::shared_ptr<WTPositionActionDelegate>& actions) {
  const double W = ui::Screen::main().bounds().width(), H = ui::Screen::main().bounds().height();
  const double y = formBottom() + 10;
  // The list takes what is left below the form, less 64: on a screen 568 high with y at 235 it is
  // 269 high.
  stockGridView_ = WTPositionListView::create({0, y, W, H - y - 44 - 20});
  stockGridView_->setAccordionCellClass<WTStrFundNoExpandCellView>();
  stockGridView_->setAccordionDelegate(accordion);
  stockGridView_->setActionDelegate(actions);
  stockGridView_->setIdentifier("StrFundPositions");
  view()->addSubview(stockGridView_);
}

void StrFundEntrustBaseController::requestPageData(int64_t start, int64_t) {
  std::weak_ptr<StrFundEntrustBaseController> weak = sharedAs<StrFundEntrustBaseController>();
  fundModel_->requestPositions(*this, static_cast<int32_t>(start),
                               [weak](const TradeStructuredFundModel::Positions& positions) {
                                 auto page = weak.lock();
                                 // stockGridView_ exists only after loadPositionList, so an answer
                                 // is dropped if the list has not been built.
                                 if (!page || !page->stockGridView_) return;
                                 page->stockGridView_->clearExpandCells();
                                 // The list holds the grouped rows, not the raw records, and
                                 // positionTapped indexes those grouped rows.
                                 page->stockGridView_->setDatas(StructuredFundViewController::groupRecords(positions.records));
                                 page->stockGridView_->reloadData();
                               });
}

void StrFundEntrustBaseController::positionTapped(const ui::IndexPath& mip) {
  // Clearing comes first, since it would otherwise wipe the code set below. A row out of range
  // therefore leaves an empty form.
  clearView(true);
  const fnd::Value& datas = stockGridView_->datas();
  if (mip.row < 0 || static_cast<size_t>(mip.row) >= datas.count()) return;
  setTextQuietly(*stockCodeField(), TradeStructuredFundModel::fundCode(datas.at(static_cast<size_t>(mip.row))));
  // The code was set quietly, so the market request is started explicitly.
  requestMarket();
}

// Chooses the price to propose: the preferred level, else the latest price, else the last close,
// else 0. With a preferred price of 0 and a latest price of 1.026, the result is 1.026. Missing
// texts count as 0 and so pass on to the next source.
void StrFundEntrustBaseController::setDefaultPrice(const TRDPackageData11102& data, float preferred) {
  float price = preferred;
  if (price <= 0) price = sfq::floatOf(data.latestPrice.value_or(""));
  if (price <= 0) price = sfq::floatOf(data.lastClosePrice.value_or(""));
  if (price <= 0) price = 0;
  auto& central = DLDataManagement::sharedDLDataManagement();
  // A price handed over by another page beats every price of the quote. It is cleared below, so it
  // applies to one quote only.
  if (!central.wtfastPrice().empty()) price = sfq::floatOf(central.wtfastPrice());
  priceField()->setText(WTDataHelper::formatNumberWithDigit(price, data.priceUnit));
  central.setWtfastPrice("");
  central.setTradePrice("");
  setRMBContent();
}

// ---- the buy page ----

void StrFundEntrustBuyController::loadUIData() {
  // The base creates the fields, the button and the bar that the following lines change.
  StrFundEntrustBaseController::loadUIData();
  setTitle("买入");
  amountField()->setPlaceholder("买入量");
  submitBtn()->setTitle("买入");
  segmentedControl()->setTitleColor(0);
  // Comes after the base has laid out the form, because the list is placed from formBottom().
  loadPositionList(sharedAs<StrFundEntrustBuyController>(), sharedAs<StrFundEntrustBuyController>());
}

void StrFundEntrustBuyController::viewWillAppear(bool animated) {
  // The hand-overs are cleared only after the base has had its turn. wtfastPrice is deliberately
  // not among them: setDefaultPrice still needs it when the quote arrives.
  StrFundEntrustBaseController::viewWillAppear(animated);
  requestPageData(0, 15);
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeType("");
  data.setTradeCode("");
  data.setWtfastCode("");
  data.setWtfastType("");
}

void StrFundEntrustBuyController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  clearView(false);
  requestMarket();
  HUD::hideHudDefault(*this);
}

void StrFundEntrustBuyController::requestHoldList() { requestPageData(0, 15); }

void StrFundEntrustBuyController::setEntrustPrice(const TRDPackageData11102& data) {
  // The buy page proposes the price at index 5, the sell page the one at index 0; without that
  // level, 0 makes setDefaultPrice fall back to the quote's other prices.
  auto item = data.level(5);
  setDefaultPrice(data, item ? sfq::floatOf(item->price) : 0.0f);
}

// How much can be bought depends on the price, so the price goes into the request. Nothing is sent
// until account, six-character code, price and account type are all there.
void StrFundEntrustBuyController::requestAvailableAmount() {
  const std::string code = stockCodeField()->text();
  if (accountField()->textField()->text().empty() || textLength(code) != 6 || priceField()->text().empty() ||
      accountType_.empty())
    return;
  auto holder = WTDataHelper::getShareholderByIndex(accountField()->selectedRow());
  // Without a selected shareholder the account is sent as an empty string.
  const std::string account = holder ? holder->shareholderAccount : "";
  std::weak_ptr<StrFundEntrustBuyController> weak = sharedAs<StrFundEntrustBuyController>();
  fundModel().requestBuyableAmount(*this, accountType_, account, code, priceField()->text(),
                                   [weak](const std::optional<std::string>& amount) {
                                     auto page = weak.lock();
                                     if (!page) return;
                                     if (amount) {
                                       page->availableAmountField()->setText(fnd::format("可买%@股", *amount));
                                       // The label and the number are kept in step: "1200" shows
                                       // 可买1200股 and stores 1200 for confirmationWith. Without an
                                       // amount the number becomes 0, so any positive quantity
                                       // within the price limits gets the maximum warning.
                                       page->availableAmount_ = fnd::text::intValue(*amount);
                                     } else {
                                       page->availableAmountField()->setText("可买-股");
                                       page->availableAmount_ = 0;
                                     }
                                   });
}

std::string StrFundEntrustBuyController::confirmationText() const {
  return confirmationWith(kAboveLimitUp, kBelowLimitDown, kAboveMaximum);
}

void StrFundEntrustBuyController::submitEntrust() {
  showDialog("买入确认", confirmationText(), 1, "取消", {"确定"});
}

// Tag 1 is the confirmation, tag 2 the refusal from orderAnswered: its 确定 sends the order again,
// its 返回 empties the form. The success notice has tag 3 and needs no action.
void StrFundEntrustBuyController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == 1 && index == 1) return requestEntrust();
  if (alert.tag() == 2) {
    if (index == 1) return requestEntrust();
    if (index == 0) clearView(true);
  }
}

// Reads the fields at the moment of sending. The retry after a refusal relies on this, which is
// why the form must not be cleared before an order is accepted.
void StrFundEntrustBuyController::requestEntrust() {
  auto holder = WTDataHelper::getShareholderByIndex(accountField()->selectedRow());
  std::weak_ptr<StrFundEntrustBuyController> weak = sharedAs<StrFundEntrustBuyController>();
  fundModel().submitBuy(
      *this,
      StructuredFundOrder{holder ? holder->accountType : "", holder ? holder->shareholderAccount : "",
                          stockCodeField()->text(), priceField()->text(), amountField()->text()},
      [weak](const std::shared_ptr<TRDPackageListData>& list) {
        if (auto page = weak.lock()) page->orderAnswered(*list);
      },
      [weak](const std::string& text) {
        // The form stays as typed: a refused order can be corrected and sent again, and an order
        // whose answer was lost may have been placed, so it is looked up before any new one.
        if (auto page = weak.lock())
          page->showAlertMessage(WTEntrustPages::isLostAnswer(text) ? WTEntrustPages::unknownOutcomeText(text, "撤单")
                                                                    : text);
      });
}

void StrFundEntrustBuyController::orderAnswered(const TRDPackageListData& reply) {
  const std::string error = reply.errorMessage().value_or("");
  if (!error.empty()) {
    // Returns with the form untouched, so that a retry finds the same values.
    showDialog(sfq::kTitle, error, 2, "返回", {"确定"});
    return;
  }
  const std::string number = TradeStructuredFundModel::contractNumber(reply);
  clearView(true);
  // A success without a record carries no number: the order is reported as submitted.
  showDialog(sfq::kTitle, number.empty() ? "委托请求已提交。" : fnd::format("委托请求提交成功。合同号为：%@", number), 3, "确认");
  // Reloads the positions, since an accepted order may have changed them.
  requestPageData(0, 15);
}

void StrFundEntrustBuyController::accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(
    YRKLTSportsLotteryAccordionView&, YRKLTSportsLotteryAccordionCell&, const ui::IndexPath&, const ui::IndexPath& mip) {
  // mip is the index into the list's data, which positionTapped expects; the other path is
  // ignored.
  positionTapped(mip);
}

// ---- the sell page ----

void StrFundEntrustSellController::loadUIData() {
  StrFundEntrustBaseController::loadUIData();
  setTitle("卖出");
  amountField()->setPlaceholder("卖出量");
  submitBtn()->setTitle("卖出");
  segmentedControl()->setTitleColor(1);
  loadPositionList(sharedAs<StrFundEntrustSellController>(), sharedAs<StrFundEntrustSellController>());
}

void StrFundEntrustSellController::viewWillAppear(bool animated) {
  StrFundEntrustBaseController::viewWillAppear(animated);
  requestPageData(0, 15);
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeType("");
  data.setTradeCode("");
  data.setWtfastCode("");
  data.setWtfastType("");
}

void StrFundEntrustSellController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  clearView(false);
  requestMarket();
  HUD::hideHudDefault(*this);
}

void StrFundEntrustSellController::requestHoldList() { requestPageData(0, 15); }

void StrFundEntrustSellController::setEntrustPrice(const TRDPackageData11102& data) {
  auto item = data.level(0);
  setDefaultPrice(data, item ? sfq::floatOf(item->price) : 0.0f);
}

// The request itself carries no price, yet the price must be filled in before it is sent, as on
// the buy page.
void StrFundEntrustSellController::requestAvailableAmount() {
  const std::string code = stockCodeField()->text();
  if (accountField()->textField()->text().empty() || textLength(code) != 6 || priceField()->text().empty() ||
      accountType_.empty())
    return;
  auto holder = WTDataHelper::getShareholderByIndex(accountField()->selectedRow());
  std::weak_ptr<StrFundEntrustSellController> weak = sharedAs<StrFundEntrustSellController>();
  fundModel().requestSellableAmount(*this, holder ? holder->shareholderAccount : "", code,
                                    [weak](const std::optional<std::string>& amount) {
                                      auto page = weak.lock();
                                      if (!page) return;
                                      page->availableAmountField()->setText(amount ? fnd::format("可卖%@股", *amount) : "可卖-股");
                                      // A missing amount counts as 0 in confirmationWith, while
                                      // the label shows a dash.
                                      page->availableAmount_ = amount ? static_cast<int32_t>(fnd::text::intValue(*amount)) : 0;
                                    });
}

std::string StrFundEntrustSellController::confirmationText() const {
  return confirmationWith(kAboveLimitUp, kBelowLimitDown, kAboveMaximum);
}

void StrFundEntrustSellController::submitEntrust() {
  showDialog("卖出确认", confirmationText(), 1, "取消", {"确定"});
}

void StrFundEntrustSellController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Tag 2 is the success notice on this page, not a refusal as on the buy page, so it must not
  // trigger another order.
  if (alert.tag() == 1 && index == 1) requestEntrust();
}

void StrFundEntrustSellController::requestEntrust() {
  auto holder = WTDataHelper::getShareholderByIndex(accountField()->selectedRow());
  // Copied out of the fields first, because clearing the form below would leave an empty order.
  const StructuredFundOrder order{holder ? holder->accountType : "", holder ? holder->shareholderAccount : "",
                                  stockCodeField()->text(), priceField()->text(), amountField()->text()};
  // The form empties as soon as the order is made.
  clearView(true);
  std::weak_ptr<StrFundEntrustSellController> weak = sharedAs<StrFundEntrustSellController>();
  fundModel().submitOrder(
      *this, 5, order,
      [weak](const std::shared_ptr<TRDPackageListData>& list) {
        auto page = weak.lock();
        if (!page) return;
        const std::string error = list->errorMessage().value_or("");
        if (!error.empty()) {
          page->clearView(true);
          page->showAlertMessage(error);
          return;
        }
        const std::string number = TradeStructuredFundModel::contractNumber(*list);
        // A success without a record carries no number: the order is reported as submitted.
        page->showDialog(sfq::kTitle, number.empty() ? "委托请求已提交。" : fnd::format("委托请求提交成功。合同号为：%@", number),
                         2, "确认");
        // Shows the holdings as they stand after the accepted order.
        page->requestPageData(0, 15);
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        page->clearView(true);
        page->showAlertMessage(text);
      });
}

void StrFundEntrustSellController::accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(
    YRKLTSportsLotteryAccordionView&, YRKLTSportsLotteryAccordionCell&, const ui::IndexPath&, const ui::IndexPath& mip) {
  positionTapped(mip);
}

// ---- the cancel page ----

StrFundWithdrawController::~StrFundWithdrawController() {
  // The alerts were given this page as a raw delegate pointer and can outlive it, so they are
  // detached before the page is gone.
  for (const auto& alert : dialogs_) alert->setDelegate(nullptr);
}

void StrFundWithdrawController::init() {
  if (isInitialised()) return;
  StrFundQuickJumpViewController::init();
  fundModel_ = std::make_shared<TradeStructuredFundModel>();
}

void StrFundWithdrawController::loadUIData() {
  StrFundQuickJumpViewController::loadUIData();
  setTitle("撤单");
  // Must be set before the grid is created, which receives it as an argument.
  headerKey_ = "12913";
  segmentedControl()->setTitleColor(2);
  const double W = ui::Screen::main().bounds().width(), H = ui::Screen::main().bounds().height();
  // Starts below the bar, which is 30 high; on a screen 568 high the grid gets 474.
  stockGridView_ = WTGridView::initWithFrame({0, 30, W, H - 30 - 44 - 20}, headerKey_);
  stockGridView_->setDelegate(sharedAs<StrFundWithdrawController>());
  stockGridView_->setIdentifier("StrFundOrders");
  view()->addSubview(stockGridView_);
}

void StrFundWithdrawController::viewWillAppear(bool animated) {
  StrFundQuickJumpViewController::viewWillAppear(animated);
  requestPageDataNum(0, 15);
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeType("");
  data.setTradeCode("");
}

void StrFundWithdrawController::requestPageDataNum(int32_t position, int32_t) {
  std::weak_ptr<StrFundWithdrawController> weak = sharedAs<StrFundWithdrawController>();
  fundModel_->requestCancellable(*this, position, [weak](const TradeRows& rows) {
    // The total is passed along with the records, as one answer may hold only part of the orders.
    if (auto page = weak.lock(); page && page->stockGridView_) page->stockGridView_->showRows(rows.records, rows.totalCount);
  });
}

// Shows the tapped order's details and offers to cancel it. The alert does not carry the order;
// processStockWithdrawals takes the grid's selected row once the user agrees.
void StrFundWithdrawController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  auto alert = std::make_shared<ui::AlertView>("详细信息", grid.getShowMessage(), this, "取消", std::vector<std::string>{"撤单"});
  alert->setTag(1);
  // Drops closed alerts so the list does not grow. The new one is added afterwards, because it is
  // not visible yet and would be removed too.
  std::erase_if(dialogs_, [](const std::shared_ptr<ui::AlertView>& a) { return !a->isVisible(); });
  dialogs_.push_back(alert);
  alert->show();
}

void StrFundWithdrawController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == 1 && index == 1) return processStockWithdrawals();
  // Acknowledging the result returns the grid to its start and reloads from position 0, so the
  // list reflects the cancellation.
  if (alert.tag() == 2 && index == 0) {
    stockGridView_->resetPosition();
    requestPageDataNum(0, 15);
  }
}

void StrFundWithdrawController::processStockWithdrawals() {
  const int32_t row = stockGridView_->selectedRow();
  const fnd::Value& records = stockGridView_->responseData();
  // Guards against no selection and against a row beyond the records now held.
  if (row < 0 || static_cast<size_t>(row) >= records.count()) return;
  const fnd::Value order = records.at(static_cast<size_t>(row));
  std::weak_ptr<StrFundWithdrawController> weak = sharedAs<StrFundWithdrawController>();
  fundModel_->cancelOrder(*this, order, [weak](const std::string& text) {
    auto page = weak.lock();
    if (!page) return;
    // An empty text is still a success and gets a general message. The alert joins dialogs_ so the
    // destructor can detach it.
    auto alert = std::make_shared<ui::AlertView>(sfq::kTitle, text.empty() ? "撤单请求已提交" : text, page.get(), "确认");
    alert->setTag(2);
    page->dialogs_.push_back(alert);
    alert->show();
  }, [weak](const std::string& text) {
    if (auto page = weak.lock())
      page->showAlertMessage(WTEntrustPages::isLostAnswer(text) ? unknownCancellationText(text) : text);
  });
}

// Used when the answer was lost: the cancellation may have gone through, so the user is sent to
// the list instead of being told it failed.
std::string StrFundWithdrawController::unknownCancellationText(const std::string& reason) {
  return "撤单结果未知（" + reason + "），撤单可能已提交。请刷新“撤单”查看该笔委托。";
}

// Registers the pages so that they can be created by class name, as toolbarAction does through
// YRKTradePages::make.
void registerStrFundTradePages(fnd::ClassRegistry& registry) {
  registerPageClass<StrFundEntrustBuyController, WTViewBaseController>(registry);
  registerPageClass<StrFundEntrustSellController, WTViewBaseController>(registry);
  registerPageClass<StrFundWithdrawController, WTViewBaseController>(registry);
}

}  // namespace yrk
