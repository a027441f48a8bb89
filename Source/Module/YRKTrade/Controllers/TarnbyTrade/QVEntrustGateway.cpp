// The affiliated order pages on the broker HTTP gateway channel (YunLoginType 2).
//
// The quote is the market's: the static data of the bare code is answered with the list of the
// securities of those digits, and the first Shanghai or Shenzhen share (type 1 or 16) gives the
// market code (JZYStockCode) whose static data follows; that sets the decimals, the limits, the
// previous close and the name, then the levels come, and the first levels answer with the price
// field empty gives the default price. Mend: the limits, the previous close and the default
// price are the market's integers at the security's decimals (not always two), so a security of
// three decimals shows its own prices.
//
// The maximum quantity, the order and the positions go to the gateway (TradeEntrustGateway);
// its market type comes from the market code and the security type.

#include <cmath>
#include <optional>

#include "DLDataManagement.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2943.h"
#include "QVEntrustPages.h"
#include "TradeEntrustGateway.h"
#include "TradeMarginModel.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "YRKMarketDataInterface+Quote.h"
#include "YRKSocketDataRequest.h"

namespace yrk {

namespace qv_entrust_gateway {

// A market integer at `decimals` decimals as the form shows it.
std::string priceText(int64_t value, int32_t decimals) {
  return WTDataHelper::formatNumberWithDigit(static_cast<double>(value) / std::pow(10.0, decimals), decimals);
}

int32_t digitsOf(int32_t decimals) { return decimals < 0 ? 0 : decimals > 8 ? 8 : decimals; }

bool startsWithExchange(const std::string& code) { return code.rfind("SH", 0) == 0 || code.rfind("SZ", 0) == 0; }

}  // namespace qv_entrust_gateway

namespace qeg = qv_entrust_gateway;

void QVEntrustBaseController::requestJZYStaticData(const std::string& marketCode) {
  // The answer comes back through staticDataReplied, which hands the gateway's to
  // jzyStaticDataAnswered.
  WTMarketLevelsForm::sendStaticDataRequest(marketCode);
}

void QVEntrustBaseController::jzyStaticDataAnswered(const fnd::Value& reply) {
  if (auto list = reply.objectAs<MRDPackageData2943>()) {
    // Each hit visited names the form; the first share of the two exchanges is the security.
    for (const auto& hit : list->hits()) {
      if (!hit) continue;
      JZYStockCode_ = hit->code();
      nameField_->setText(hit->name());
      if ((hit->type() == 1 || hit->type() == 16) && qeg::startsWithExchange(hit->code()))
        return requestJZYStaticData(hit->code());
    }
    return;
  }
  auto data = reply.objectAs<MRDPackageData2939>();
  const std::string code = codeField_->text();
  // An answer for a code no longer in the field (typed over meanwhile) is left alone.
  if (!data || textLength(code) != 6 || data->code().size() < 6 || data->code().substr(data->code().size() - 6) != code)
    return;
  stkType_ = data->type();
  decimalPoint_ = data->decimal();
  const int32_t digits = qeg::digitsOf(decimalPoint_);
  setPriceDigits(digits);
  upLimitLabel()->setText(qeg::priceText(data->upStopPrice(), digits));
  downLimitLabel()->setText(qeg::priceText(data->downStopPrice(), digits));
  lastClosePrice_ = static_cast<float>(data->closeprice() / std::pow(10.0, digits));
  nameField_->setText(data->name());
  JZYStockCode_ = data->code();
  levelsAwaitDigits_ = false;
  if (availableAmountField_->text().empty()) requestAvailableAmount();
  requestMarketFormHQ();
  startRefreshInFront();
}

void QVEntrustBaseController::initJZYPriceData(const MRDPackageData2940& data) {
  const int32_t digits = priceField_->digit();
  // The side's best level: the bid 1 for a sale, the ask 1 (the last of the asks) for a buy.
  const auto& levels = isBuySide() ? data.sellData() : data.buyData();
  std::shared_ptr<YRKBuySellInfoItem> level;
  if (!levels.empty()) level = isBuySide() ? levels.back() : levels.front();
  std::string text;
  if (level && level->price() > 0) {
    text = qeg::priceText(level->price(), digits);
  } else if (data.newprice() > 0) {
    text = qeg::priceText(data.newprice(), digits);
  } else if (data.openprice() > 0) {
    text = qeg::priceText(data.openprice(), digits);
  }
  auto& shared = DLDataManagement::sharedDLDataManagement();
  if (!shared.wtfastPrice().empty()) text = shared.wtfastPrice();
  priceField_->setText(text);
  shared.setWtfastPrice("");
  shared.setTradePrice("");
  setRMBContent();
  if (availableAmountField_->text().empty()) requestAvailableAmount();
}

// ---- the order pages ----

void QVEntrustPositionsPage::requestJZYAvailableAmount() {
  const std::string code = stockCodeField()->text();
  if (textLength(code) != 6 || priceField()->text().empty() || JZYStockCode().empty()) return;
  const int32_t market = TradeEntrustGateway::gatewayMarketType(JZYStockCode(), stkType());
  std::weak_ptr<QVEntrustPositionsPage> weak = sharedAs<QVEntrustPositionsPage>();
  TradeEntrustGateway::requestMaximum(
      *httpTradeRequest(), *this, std::to_string(market), isBuySide() ? TradeEntrustGateway::kBuy : TradeEntrustGateway::kSell,
      code, priceField()->text(), [weak](const std::optional<std::string>& amount) {
        if (auto page = weak.lock()) page->showAvailable(page->isBuySide() ? "可买" : "可卖", amount);
      });
}

void QVEntrustPositionsPage::submitJZYOrder() {
  const int32_t market = TradeEntrustGateway::gatewayMarketType(JZYStockCode(), stkType());
  std::weak_ptr<QVEntrustPositionsPage> weak = sharedAs<QVEntrustPositionsPage>();
  TradeEntrustGateway::submitOrder(
      *httpTradeRequest(), *this, isBuySide() ? TradeEntrustGateway::kBuy : TradeEntrustGateway::kSell,
      std::to_string(market), stockCodeField()->text(), priceField()->text(), amountField()->text(),
      [weak](const std::string& orderId) {
        auto page = weak.lock();
        if (!page) return;
        page->clearView(true);
        if (!orderId.empty())
          page->showDialog(WTViewBaseController::kTitle, "委托请求提交成功。合同号为：" + orderId,
                           QVEntrustBuyController::kSuccessTag, "确认");
      },
      [weak](const fnd::Value& failure) {
        auto page = weak.lock();
        if (!page) return;
        // The form is kept, so nothing typed is lost; an order is never sent again by itself.
        if (TradeEntrustGateway::lostAnswer(failure)) {
          page->showAlertMessage(WTEntrustPages::unknownOutcomeText("未收到券商应答"));
          return;
        }
        if (auto text = page->getJZYAlertMessage(TradeEntrustGateway::messageOf(failure))) page->showAlertMessage(*text);
      });
}

void QVEntrustPositionsPage::requestJZYPositions() {
  std::weak_ptr<QVEntrustPositionsPage> weak = sharedAs<QVEntrustPositionsPage>();
  TradeEntrustGateway::requestPositions(
      *httpTradeRequest(), *this, TradeEntrustGateway::Progress::Shown,
      [weak](const fnd::Value& records) {
        auto page = weak.lock();
        if (!page) return;
        page->stockGridView_->clearExpandCells();
        page->stockGridView_->setDatas(TradeMargin::orderByMarketValue(records, true, "MKT_VAL"));
        page->stockGridView_->reloadData();
      },
      nullptr);
}

}  // namespace yrk
