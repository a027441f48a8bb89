#include "WTMarginEntrustPages.h"

#include <cstdlib>

#include "DLDataManagement.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTMenuBases.h"
#include "YRKPageRegistration.h"

namespace yrk {

namespace wt_margin_entrust_pages {

std::string successText(const std::optional<std::string>& number) {
  return "委托请求提交成功。合同号为：" + number.value_or("");
}

bool readyForAmount(const WTMarginEntrustBaseController& page) {
  return !page.accountField()->textField()->text().empty() &&
         WTMarginEntrustBaseController::textLength(page.stockCodeField()->text()) == 6 &&
         !page.priceField()->text().empty() && !page.accountType().empty();
}

std::string selectedShareholder(const WTMarginEntrustBaseController& page) {
  auto holder = WTDataHelper::getShareholderByIndex(page.accountField()->selectedRow());
  return holder ? holder->shareholderAccount : std::string();
}

}  // namespace wt_margin_entrust_pages

namespace wmep = wt_margin_entrust_pages;

// ---- the positions under the form ----

void WTMarginPositionEntrustController::loadUIData() {
  WTMarginEntrustBaseController::loadUIData();
  const auto& kind = entrustKind();
  // The repayments keep the name the margin menu gave them.
  if (title().empty() || busSellType() < 4) setTitle(kind.title);
  amountField()->setPlaceholder(amountPlaceholder());
  submitBtn()->setTitle(kind.title);
  const auto screen = ui::Screen::main().bounds();
  const double top = formBottom() + 10;
  stockTop10GridView_ = WTGridView::initWithFrame(
      {0, top, screen.width(), screen.height() - 44 - WTMenuBases::statusBarHeight() - top}, kHeaderKey, true);
  stockTop10GridView_->setTop10buysell(true);
  stockTop10GridView_->setDelegate(sharedAs<WTMarginPositionEntrustController>());
  stockTop10GridView_->setIdentifier("MarginPositions");
  view()->insertSubviewBelowSubview(stockTop10GridView_, accountField().get());
  if (auto bar = segmentedControl()) bar->setTitleColor(kind.segment);
}

void WTMarginPositionEntrustController::viewWillAppear(bool animated) {
  WTMarginEntrustBaseController::viewWillAppear(animated);
  requestPageDataNum(0, WTGridView::kPageSize);
}

void WTMarginPositionEntrustController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  clearView(false);
  WTMarginEntrustBaseController::reloadDataAfterAutoLogin();
  UIViewController_HUD::hideHudDefault(*this);
  requestPageDataNum(0, WTGridView::kPageSize);
}

fnd::Value WTMarginPositionEntrustController::queueData(const fnd::Value& records) const {
  bool hasMarketValue = false;
  if (stockTop10GridView_)
    for (const auto& column : stockTop10GridView_->columnHeaderItems())
      if (column && column->columnFieldKey == "1065") hasMarketValue = true;
  return TradeMargin::orderByMarketValue(records, hasMarketValue);
}

void WTMarginPositionEntrustController::requestPageDataNum(int32_t start, int32_t count) {
  if (start == 0 && stockTop10GridView_) stockTop10GridView_->resetPosition();
  std::weak_ptr<WTMarginPositionEntrustController> weak = sharedAs<WTMarginPositionEntrustController>();
  marginModel().requestCreditPositions(*this, start, count, [weak](const TradeRows& rows) {
    auto page = weak.lock();
    if (page && page->stockTop10GridView_)
      page->stockTop10GridView_->showRows(page->queueData(rows.records), rows.totalCount);
  });
}

void WTMarginPositionEntrustController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  const fnd::Value& records = grid.responseData();
  if (row < 0 || static_cast<size_t>(row) >= records.count()) return;
  const fnd::Value record = records[static_cast<size_t>(row)];
  clearView(true);
  stockCodeField()->setText(WTDataHelper::recordText(record["1036"]));
  if (busSellType() == 1) setSellShareholderAccount(WTDataHelper::recordText(record["1019"]));
  requestMarket();
}

void WTMarginPositionEntrustController::setEntrustPrice(const TRDPackageData11102& data) {
  auto& shared = DLDataManagement::sharedDLDataManagement();
  const float price = WTEntrustPages::defaultPrice(pricesFromOffer(), data);
  std::string text = price > 0 ? WTDataHelper::formatNumberWithDigit(price, data.priceUnit) : std::string();
  if (!shared.tradePrice().empty()) text = shared.tradePrice();
  shared.setTradePrice("");
  priceField()->setText(text);
  setRMBContent();
}

void WTMarginPositionEntrustController::showAvailable(const std::optional<std::string>& amount) {
  const bool known = amount.has_value();
  availableAmountField()->setText(std::string(availablePrefix()) + (known ? *amount : "-") + "股");
  setAvailableAmount(known ? static_cast<int32_t>(std::strtol(amount->c_str(), nullptr, 10)) : 0);
}

std::string WTMarginPositionEntrustController::confirmationText() const {
  std::string text = "股东账号：" + wmep::selectedShareholder(*this) + "\n";
  text += "股票名称：" + stockNameField()->text() + "\n";
  text += "委托数量：" + amountField()->text() + "\n";
  text += "委托价格：" + priceField()->text() + "\n";
  // The repayments warn of nothing (their limit row shows the debt).
  if (busSellType() < 4)
    text += TradeMargin::warningLine(entrustKind().buy, priceField()->text(), upLimitLabel()->text(),
                                     downLimitLabel()->text(), amountField()->text(), availableAmount());
  return text + "是否交易？";
}

WTEntrustOrder WTMarginPositionEntrustController::orderOfForm() const {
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

void WTMarginPositionEntrustController::showOrderResult(const std::optional<std::string>& entrustNumber,
                                                        const std::string& button, int64_t tag) {
  clearView(true);
  showDialog(WTViewBaseController::kTitle, wmep::successText(entrustNumber), tag, button);
}

void WTMarginPositionEntrustController::showOrderFailure(const std::string& text) {
  showAlertMessage(WTEntrustPages::isLostAnswer(text)
                       ? WTEntrustPages::unknownOutcomeText(text, WTMarginEntrustPages::kCancelListName)
                       : text);
}

void WTMarginPositionEntrustController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == kConfirmTag) {
    if (index != 1) return;
    if (auto* buy = dynamic_cast<WTMarginEntrustBuyController*>(this)) buy->requestEntrust(true);
    else if (auto* sell = dynamic_cast<WTMarginEntrustSellController*>(this)) sell->requestEntrust();
    else if (auto* leveraged = dynamic_cast<WTLeveragedEntrustController*>(this)) leveraged->requestEntrust();
  } else if (alert.tag() == kSuccessTag || alert.tag() == kSellSuccessTag) {
    requestPageDataNum(0, WTGridView::kPageSize);
  }
}

// ---- buy ----

void WTMarginEntrustBuyController::requestAvailableAmount() {
  if (!wmep::readyForAmount(*this)) return;
  std::weak_ptr<WTMarginEntrustBuyController> weak = sharedAs<WTMarginEntrustBuyController>();
  marginModel().requestMaxBuy(*this, accountType(), wmep::selectedShareholder(*this), stockCodeField()->text(),
                              priceField()->text(), [weak](const std::optional<std::string>& amount) {
                                if (auto page = weak.lock()) page->showAvailable(amount);
                              });
}

void WTMarginEntrustBuyController::submitEntrust() {
  showDialog("买入确认", confirmationText(), kConfirmTag, "取消", {"确定"});
}

void WTMarginEntrustBuyController::requestEntrust(bool) {
  std::weak_ptr<WTMarginEntrustBuyController> weak = sharedAs<WTMarginEntrustBuyController>();
  marginModel().submitCollateralOrder(
      *this, TradeEntrustModel::Direction::Buy, orderOfForm(), "1", "0",
      [weak](const std::shared_ptr<TRDPackageData12134>& result) {
        if (auto page = weak.lock()) page->showOrderResult(result->entrustNumber(), "确认");
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->showOrderFailure(text);
      });
}

// ---- sell ----

void WTMarginEntrustSellController::requestAvailableAmount() {
  if (!wmep::readyForAmount(*this)) return;
  std::weak_ptr<WTMarginEntrustSellController> weak = sharedAs<WTMarginEntrustSellController>();
  marginModel().requestMaxSell(*this, wmep::selectedShareholder(*this), stockCodeField()->text(),
                               [weak](const std::optional<std::string>& amount) {
                                 if (auto page = weak.lock()) page->showAvailable(amount);
                               });
}

void WTMarginEntrustSellController::submitEntrust() {
  showDialog("卖出确认", confirmationText(), kConfirmTag, "取消", {"确定"});
}

void WTMarginEntrustSellController::requestEntrust() {
  std::weak_ptr<WTMarginEntrustSellController> weak = sharedAs<WTMarginEntrustSellController>();
  marginModel().submitCollateralOrder(
      *this, TradeEntrustModel::Direction::Sell, orderOfForm(), "0", "1",
      [weak](const std::shared_ptr<TRDPackageData12134>& result) {
        if (auto page = weak.lock()) page->showOrderResult(result->entrustNumber(), "返回", kSellSuccessTag);
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->showOrderFailure(text);
      });
}

// ---- financing buy and short sale ----

void WTLeveragedEntrustController::applyJumpArguments(const fnd::Value& arguments) {
  WTMarginPositionEntrustController::applyJumpArguments(arguments);
  if (arguments.hasKey(fnd::Value("externalStockCode"))) externalStockCode_ = arguments.stringFor("externalStockCode");
}

void WTLeveragedEntrustController::loadUIData() {
  WTMarginPositionEntrustController::loadUIData();
  submitBtn()->setTitle(entrustKind().buy ? "买入" : "卖出");
  if (!repays()) return;
  downLimitTitle()->setText("需还");
  for (const auto& v : {upLimitTitle(), upLimitLabel()}) v->setHidden(true);
  for (const auto& b : {upLimitButton(), downLimitButton()}) b->setHidden(true);
}

void WTLeveragedEntrustController::viewWillAppear(bool animated) {
  WTMarginPositionEntrustController::viewWillAppear(animated);
  if (externalStockCode_.empty() || !stockCodeField()) return;
  stockCodeField()->setText(externalStockCode_);
  requestMarket();
  externalStockCode_.clear();
}

void WTLeveragedEntrustController::requestAvailableAmount() {
  if (!wmep::readyForAmount(*this)) return;
  std::weak_ptr<WTLeveragedEntrustController> weak = sharedAs<WTLeveragedEntrustController>();
  marginModel().requestMarginAvailable(*this, marginTradeKind(), accountType(), wmep::selectedShareholder(*this),
                                       stockCodeField()->text(), priceField()->text(),
                                       [weak](const std::optional<std::string>& amount,
                                              const std::optional<std::string>& owed) {
                                         auto page = weak.lock();
                                         if (!page) return;
                                         page->showAvailable(amount);
                                         if (page->repays()) page->downLimitLabel()->setText(owed.value_or(""));
                                       });
}

void WTLeveragedEntrustController::submitEntrust() {
  if (busSellType() == 2) showBuyConfirmDialog(confirmationText());
  else showSellConfirmDialog(confirmationText());
}

void WTLeveragedEntrustController::showBuyConfirmDialog(const std::string& text) {
  showDialog("买入确认", text, kConfirmTag, "取消", {"确定"});
}

void WTLeveragedEntrustController::showSellConfirmDialog(const std::string& text) {
  showDialog(entrustKind().buy ? "买入确认" : "卖出确认", text, kConfirmTag, "取消", {"确定"});
}

void WTLeveragedEntrustController::requestEntrust() {
  std::weak_ptr<WTLeveragedEntrustController> weak = sharedAs<WTLeveragedEntrustController>();
  const std::string button = entrustKind().buy && !repays() ? "确认" : "返回";
  marginModel().submitMarginTrade(
      *this, marginTradeKind(), orderOfForm(),
      [weak, button](const std::shared_ptr<TRDPackageData12026>& result) {
        if (auto page = weak.lock()) page->showOrderResult(result->entrustNumber(), button);
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->showOrderFailure(text);
      });
}

void registerMarginEntrustPages(fnd::ClassRegistry& registry) {
  {
    // The quote pages' quick trades set the form's values by property name.
    fnd::ClassInfo info;
    info.name = std::string(WTMarginEntrustBaseController::staticClassName());
    info.superclass = std::string(WTCommonQuickJumpViewController::staticClassName());
    info.factory = [] {
      return std::static_pointer_cast<fnd::Object>(CMViewController::create<WTMarginEntrustBaseController>());
    };
    for (const char* name : {"busSellType", "stockCode", "sellShareholderAccount"}) {
      fnd::PropertyInfo property;
      property.name = name;
      property.setter = [key = std::string(name)](fnd::Object& page, const fnd::Value& value) {
        if (auto* form = dynamic_cast<WTMarginEntrustBaseController*>(&page))
          form->applyJumpArguments(fnd::Value::dictionary({{key, value}}));
      };
      info.properties.push_back(std::move(property));
    }
    registry.add(std::move(info));
  }
  registerPageClass<WTMarginPositionEntrustController, WTMarginEntrustBaseController>(registry);
  registerPageClass<WTMarginEntrustBuyController, WTMarginPositionEntrustController>(registry);
  registerPageClass<WTMarginEntrustSellController, WTMarginPositionEntrustController>(registry);
  registerPageClass<WTLeveragedEntrustController, WTMarginPositionEntrustController>(registry);
  registerPageClass<WTLeveragedBuyController, WTLeveragedEntrustController>(registry);
  registerPageClass<WTLeveragedSellController, WTLeveragedEntrustController>(registry);
  registerPageClass<WTSellStockPayMoneyController, WTLeveragedEntrustController>(registry);
  registerPageClass<WTBuyStockPayStockController, WTLeveragedEntrustController>(registry);
}

}  // namespace yrk
