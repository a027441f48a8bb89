/*
 * Fits the market-levels order form to the three login channels. Each override asks channel()
 * afresh and either serves the channel itself or falls back to WTMarketLevelsForm. A quote request
 * goes to the entrust model, the platform or the market's static data, and the replies come back
 * through staticDataReplied and levelsReplied. On the socket channel, shown levels also bring
 * price, limits, account and available amount into line with priceData_.
 */
#include "QVEntrustBaseController.h"

#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"

#include <algorithm>
#include <cstdlib>

#include "DLDataManagement.h"
#include "WTDataHelper.h"

namespace yrk {

QVEntrustBaseController::Channel QVEntrustBaseController::channel() {
  // Any value but 1 and 2, such as 0, counts as the trade protocol.
  switch (DLDataManagement::sharedDLDataManagement().YunLoginType()) {
    case 1: return Channel::Platform;
    case 2: return Channel::Gateway;
    default: return Channel::Socket;
  }
}

void QVEntrustBaseController::init() {
  // A second call would replace entrustModel_, so it returns early.
  if (isInitialised()) return;
  WTMarketLevelsForm::init();
  entrustModel_ = std::make_shared<TradeEntrustModel>();
}

WTMarketLevelsFrames QVEntrustBaseController::levelsFrames(double screenWidth) const {
  WTMarketLevelsFrames f = WTMarketLevelsFrames::standard(screenWidth);
  const double a = f.columnWidth;
  f.codeKeyboard = ui::KeyboardType::Default;
  // The name starts at a / 2 - 20 and is a / 2 + 20 wide, so it ends exactly at the column's edge:
  // with a = 180 it runs from 70 to 180.
  f.name = {a / 2 - 20, 80, a / 2 + 20, 30};
  f.captionWidth = 40;
  f.valueWidth = 50;
  f.valueFitsWidth = true;
  f.buttonY = 161;
  f.buttonWidth = 85;
  f.buttonHeight = 20;
  f.limitUpColor = gfx::Color::red();
  f.levels.size.height = 225;
  f.identifierPrefix = "QV";
  f.orderValueIdentifier = "QVOrderValue";
  return f;
}

// The hand-over values are shared by the whole application; left in place, they would still be
// there for the next page that reads them.
void QVEntrustBaseController::viewWillDisappear(bool animated) {
  WTMarketLevelsForm::viewWillDisappear(animated);
  auto& shared = DLDataManagement::sharedDLDataManagement();
  shared.setWtfastCode("");
  shared.setWtfastType("");
  shared.setWtfastPrice("");
  shared.setTradePrice("");
}

// Drops only the prices; the handed-over code and type stay until the page disappears.
void QVEntrustBaseController::clearHandOvers() {
  auto& shared = DLDataManagement::sharedDLDataManagement();
  shared.setWtfastPrice("");
  shared.setTradePrice("");
}

std::string QVEntrustBaseController::formProblem() const {
  // The shareholder account is the trade protocol's: the HTTP channels name none.
  const std::string account = channel() == Channel::Socket ? accountField_->textField()->text() : std::string("-");
  return orderFormProblem(account, codeField_->text(), priceField_->text(), amountField()->text());
}

bool QVEntrustBaseController::isFormOfFamily(const ui::ViewController& page) const {
  return dynamic_cast<const QVEntrustBaseController*>(&page) != nullptr;
}

void QVEntrustBaseController::viewWillAppear(bool animated) {
  // A handed-over code is quoted again from the start on the HTTP channels.
  if (textLength(stockCode()) == 6) {
    HSYStockCode_.clear();
    JZYStockCode_.clear();
  }
  WTMarketLevelsForm::viewWillAppear(animated);
}

void QVEntrustBaseController::clearView(bool clearCode) {
  // Forgotten even when clearCode is false and the typed code stays.
  HSYStockCode_.clear();
  WTMarketLevelsForm::clearView(clearCode);
}

std::string QVEntrustBaseController::marketPrefix() const {
  return channel() == Channel::Platform ? getExchange(HSYStockCode_) : WTMarketLevelsForm::marketPrefix();
}

std::string QVEntrustBaseController::levelsMarketCode() const {
  return channel() == Channel::Gateway ? JZYStockCode_ : WTMarketLevelsForm::levelsMarketCode();
}

// Only the socket channel uses onQuote; on the other two the handler is dropped and the answer
// arrives by their own reply methods.
void QVEntrustBaseController::requestQuote(const std::string& code,
                                           TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) {
  if (channel() == Channel::Platform) return requestPlatformQuote(code);
  // The gateway's quote is the market's: static data (or the code's list first), then levels.
  if (channel() == Channel::Gateway) return requestStaticData();
  if (channel() != Channel::Socket) return;
  entrustModel_->requestQuote(*this, code, std::move(onQuote));
}

// Every channel reads the market's data from the market socket; a channel with a quote service of
// its own answers staticDataAnswered / levelsAnswered from it here.
void QVEntrustBaseController::sendStaticDataRequest(const std::string& marketCode) {
  // There is no default, so a new channel needs its own case here; without one nothing is sent.
  switch (channel()) {
    case Channel::Socket:
    case Channel::Platform:
    case Channel::Gateway:
      WTMarketLevelsForm::sendStaticDataRequest(marketCode);
      return;
  }
}

void QVEntrustBaseController::sendLevelsRequest(const std::string& marketCode) {
  switch (channel()) {
    case Channel::Socket:
    case Channel::Platform:
    case Channel::Gateway:
      WTMarketLevelsForm::sendLevelsRequest(marketCode);
      return;
  }
}

void QVEntrustBaseController::staticDataReplied(const fnd::Value& reply) {
  // The gateway's answer bypasses the base class entirely. The platform's passes through it first,
  // and prices follow only if the reply really is an MRDPackageData2939.
  if (channel() == Channel::Gateway) return jzyStaticDataAnswered(reply);
  WTMarketLevelsForm::staticDataReplied(reply);
  if (channel() == Channel::Platform && reply.objectAs<MRDPackageData2939>()) showPlatformPrices();
}

void QVEntrustBaseController::levelsReplied(const MRDPackageData2940& data) {
  // levelsAnswered stands first so that it runs on every channel. The price is filled in only
  // while its field is empty, which keeps a price the user typed.
  if (levelsAnswered(data.sellData(), data.buyData()) && channel() == Channel::Gateway && priceField_->text().empty())
    initJZYPriceData(data);
}

void QVEntrustBaseController::levelsShown() {
  if (channel() == Channel::Socket) setpriceSynchronousWithHQ();
}

void QVEntrustBaseController::setpriceSynchronousWithHQ() {
  if (!priceData_) return;
  offerDefaultPrice(*priceData_);
  // Keeps the number of decimals between 0 and 8: -1 becomes 0 and 12 becomes 8.
  const int32_t digits = std::clamp(priceData_->priceUnit, 0, 8);
  const std::string high = priceData_->highPrice.value_or("");
  // The label is compared with the formatted limit: at 2 digits "11" is compared as "11.00", and a
  // missing limit counts as 0. The labels themselves get the quote's own text, or kNoLimit when it
  // has none.
  const std::string shown = WTDataHelper::formatNumberWithDigit(std::strtod(high.c_str(), nullptr), digits);
  if (upLimitLabel()->text() != shown) {
    upLimitLabel()->setText(priceData_->highPrice.value_or(kNoLimit));
    downLimitLabel()->setText(priceData_->lowPrice.value_or(kNoLimit));
  }
  // Once an amount is shown, later level updates stop here instead of asking for it again.
  if (!availableAmountField_->text().empty()) return;
  accountType_ = priceData_->accountType.value_or("");
  // The account is chosen before the amount is requested, so the request follows the quote's
  // account type.
  selectAccountOfType();
  requestAvailableAmount();
}

}  // namespace yrk
