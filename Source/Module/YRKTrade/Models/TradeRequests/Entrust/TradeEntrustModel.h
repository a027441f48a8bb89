#pragma once
// TradeEntrustModel: the requests of the order pages (buy, sell) and what their replies say.
// - the quote of a code (11102), asked quietly: no progress display, failures ignored;
// - the amount one may buy at a price (11110, its available amount), asked quietly;
// - the amount one may sell of a code: the holdings of that code (11146) asked quietly, the
//   available amount (tag 1061) of the first holding, or "0" without holdings (or none, with
//   requestSellableQuantity);
// - a page of holdings (11146) as rows, with the progress display and the trade alert on failure;
// - the order (11116): a buy (direction 0) or sell (1) of one account, with the progress
//   display; the result goes to the page, and so does a failure text (the page words it).
// A holding's code is its tag 1036.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TRDOrderReplies.h"
#include "TradeRequestHelper.h"

namespace yrk {

// The order as it went out (sent again as it was on a broker's warning).
struct WTEntrustOrder {
  std::string accountType, shareholder, exchangeCode, code, price, amount;
};

class TradeEntrustModel {
 public:
  enum class Direction { Buy = 0, Sell = 1 };

  TradeEntrustModel() = default;
  explicit TradeEntrustModel(std::shared_ptr<YRKTradeDataRequest> sender) : requests_(std::move(sender)) {}

  const TradeRequestHelper& requests() const { return requests_; }

  void requestQuote(ui::ViewController& page, const std::string& code,
                    TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) const;
  void requestBuyableAmount(ui::ViewController& page, const std::string& accountType, const std::string& shareholder,
                            const std::string& code, const std::string& price,
                            std::function<void(const std::string& amount)> onAmount) const;
  void requestSellableAmount(ui::ViewController& page, const std::string& shareholder, const std::string& code,
                             int32_t count, std::function<void(const std::string& amount)> onAmount) const;
  // The same holdings query: the first holding's 1061, none without holdings or value.
  void requestSellableQuantity(ui::ViewController& page, const std::string& shareholder, const std::string& code,
                               int32_t count, std::function<void(const std::optional<std::string>& amount)> onAmount) const;
  void requestHoldings(ui::ViewController& page, int32_t start, int32_t count,
                       TradeRequestHelper::RowsHandler onRows) const;
  // `suitable` and `forced` are the order's suitability flags ("1" / "0").
  void submitOrder(ui::ViewController& page, Direction direction, const WTEntrustOrder& order, const char* suitable,
                   const char* forced, TradeRequestHelper::TypedHandler<TRDPackageData11116> onResult,
                   TradeRequestHelper::FailureHandler onFailure) const;

  static std::string holdingCode(const fnd::Value& record);

 private:
  TradeRequestHelper requests_;
};

}  // namespace yrk
