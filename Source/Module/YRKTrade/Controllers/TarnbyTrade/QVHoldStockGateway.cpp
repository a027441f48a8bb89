// The positions page on the broker HTTP gateway channel (YunLoginType 2).

#include "QVHoldStockViewController.h"
#include "TradeEntrustGateway.h"
#include "TradeMarginModel.h"
#include "WTDataHelper.h"

namespace yrk {

// The record's MARKET decides the prefix, not the digits of the code: 600100 with MARKET "2" gives
// SZ600100, with "1" SH600100. Another market, or none, leaves the code bare.
std::string QVHoldStockViewController::gatewayQuoteCode(const fnd::Value& record) {
  const std::string code = WTDataHelper::recordText(record["SECU_CODE"]);
  const std::string market = WTDataHelper::recordText(record["MARKET"]);
  if (market == "0" || market == "2") return "SZ" + code;
  if (market == "1" || market == "3") return "SH" + code;
  return code;
}

void QVHoldStockViewController::openGatewayQuote(const fnd::Value& record) {
  openQuoteOf(WTDataHelper::recordText(record["SECU_NAME"]), gatewayQuoteCode(record));
}

// Success and failure both go on to the positions, so a refused capital query still fills the list
// and leaves the earlier capital standing. The handlers hold the page weakly, and an answer that
// comes after the page is gone does nothing.
void QVHoldStockViewController::requestJZYCapital() {
  std::weak_ptr<QVHoldStockViewController> weak = sharedAs<QVHoldStockViewController>();
  TradeEntrustGateway::requestCapital(
      *httpTradeRequest(), *this,
      [weak](const fnd::Value& records) {
        auto page = weak.lock();
        if (!page) return;
        fnd::Value byCurrency = fnd::Value::dictionary();
        for (const fnd::Value& record : records.items())
          if (record.isDictionary()) byCurrency.set("0", record);
        page->capitalDict_ = byCurrency;
        page->loadCapitalData();
        page->requestPageDataNum(0, kPageSize);
      },
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) page->requestPageDataNum(0, kPageSize);
      });
}

// Rows are sorted by MKT_VAL before they are shown. The total goes in as 0 because the list view
// ignores it. There is no failure handler here, so a failed query leaves the present rows.
void QVHoldStockViewController::requestJZYPositions() {
  std::weak_ptr<QVHoldStockViewController> weak = sharedAs<QVHoldStockViewController>();
  TradeEntrustGateway::requestPositions(
      *httpTradeRequest(), *this, TradeEntrustGateway::Progress::Shown,
      [weak](const fnd::Value& records) {
        if (auto page = weak.lock()) page->showPositions(TradeMargin::orderByMarketValue(records, true, "MKT_VAL"), 0);
      },
      nullptr);
}

}  // namespace yrk
