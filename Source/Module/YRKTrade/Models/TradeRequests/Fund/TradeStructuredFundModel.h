#pragma once
// TradeStructuredFundModel: the requests of the structured fund pages and what their replies say.
// - the capital of the fund account (11104 with 6098 "1"), asked quietly: the first record's
//   withdrawable (1079) and available (1078) money, each none when missing, empty or "null";
// - the positions (12902, all at once): their records, with the summed market value (1065) and
//   profit or loss (1064); with the progress display and the trade alert on failure. groupRecords
//   orders them by family (6111; three members at most, parent first by 6116, families by their
//   summed market value 1065, largest first);
// - the kind of a position (6116 "2"/"3" a child, "1" a parent; of the Shenzhen (1021 "2") or
//   Shanghai ("3") market) and its code (1090);
// - the quote (11102) and the amount one may buy (11110), asked quietly;
// - the order (12906, business type 4 buy, 5 sell, 2 subscription, 3 redemption), with the
//   progress display: the reply as it comes (its 21009 text is the
//   broker's warning), its contract number the first record's 1042; the failure text to the page;
// - the orders of today that can be cancelled (12912) as rows, with the progress display and the
//   trade alert; the cancellation (12910) by the order's 1042 and 1800, with the progress display:
//   the first record's 1208 (empty without one), and the failure to its handler (the trade alert by default);
// - a position's figures as its row shows them: name 1091, market value 1065, profit or loss
//   1064, holding 1060, usable 1061, cost 1062, price 1181, and the yield (price − cost) / cost
//   as "0.00%" (empty for a zero cost, or without a price or a cost);
// - the sellable quantity of a shareholder account and code (11146, 1061), asked quietly;
// - a family's names and net values (18010) for a code: the parent's (6111: 1091, 6119), the
//   first class's (6112: 6122, 6120) or the second's (6113: 6123, 6121); none for no match;
// - what a split or merge may move (12922): 6127, 6126, 1462 of the first record; the split or
//   merge order (12908), its contract number the first record's 1042;
// - the four query lists of the family (types 3-6: 12912, 12914, 12918, 12920);
// - the split page's available amount after its market: Shenzhen ("2") none below 100, else
//   down to a multiple of the ratio's sum (0 for a sum of 0); Shanghai ("3") down to hundreds
//   from 50,000, none below; any other market as it is. The merge: min(A / a, B / b) x (a + b).
// - the ratio a:b in lowest terms (greatest common divisor counting down; 1 for 0 or less).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "TRDOrderReplies.h"
#include "TradeRequestHelper.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

// One structured-fund buy as it goes out: the shareholder account and its type, the fund's code,
// the price and the quantity as typed.
struct StructuredFundOrder {
  std::string accountType, shareholder, code, price, amount;
};

class TradeStructuredFundModel {
 public:
  struct Capital {
    std::optional<std::string> withdrawable, available;
  };
  struct Positions {
    fnd::Value records = fnd::Value::array();
    float marketValue = 0, profit = 0;
  };
  enum class FundKind { None, Child, ShenzhenParent, ShanghaiParent };
  struct PositionFigures {
    std::string name, marketValue, profit, holding, usable, cost, price, yield;
  };

  TradeStructuredFundModel() = default;
  explicit TradeStructuredFundModel(std::shared_ptr<YRKTradeDataRequest> sender) : requests_(std::move(sender)) {}

  const TradeRequestHelper& requests() const { return requests_; }

  // `onCapital` gets none for a reply without a record.
  void requestCapital(ui::ViewController& page, std::function<void(const std::optional<Capital>& capital)> onCapital,
                      TradeRequestHelper::FailureHandler onFailure) const;
  void requestPositions(ui::ViewController& page, int32_t start,
                        std::function<void(const Positions& positions)> onPositions) const;
  void requestQuote(ui::ViewController& page, const std::string& code,
                    TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) const;
  // The amount, none when the reply carries none.
  void requestBuyableAmount(ui::ViewController& page, const std::string& accountType, const std::string& shareholder,
                            const std::string& code, const std::string& price,
                            std::function<void(const std::optional<std::string>& amount)> onAmount) const;
  void submitBuy(ui::ViewController& page, const StructuredFundOrder& order,
                 TradeRequestHelper::TypedHandler<TRDPackageListData> onAnswer,
                 TradeRequestHelper::FailureHandler onFailure) const;
  // The business type (4 buy, 5 sell, 2 subscription, 3 redemption) of `order`.
  void submitOrder(ui::ViewController& page, int32_t kind, const StructuredFundOrder& order,
                   TradeRequestHelper::TypedHandler<TRDPackageListData> onAnswer,
                   TradeRequestHelper::FailureHandler onFailure) const;
  void requestSellableAmount(ui::ViewController& page, const std::string& shareholder, const std::string& code,
                             std::function<void(const std::optional<std::string>& amount)> onAmount) const;
  struct FundInfo {
    std::string name, netValue;
  };
  // `onInfo` with none when the first record names another code; failures are ignored.
  void requestFundInfo(ui::ViewController& page, const std::string& code,
                       std::function<void(const std::optional<FundInfo>& info)> onInfo) const;
  static std::optional<FundInfo> fundInfoOf(const fnd::Value& record, const std::string& code);
  struct SplitAmount {
    std::string subscription, estimated, available;
  };
  // The first record of a list reply; none otherwise. Failures go to `onFailure`.
  void requestSplitAmount(ui::ViewController& page, const fnd::Value& record, const std::string& fundCode, bool split,
                          std::function<void(const std::optional<SplitAmount>& amount)> onAmount,
                          TradeRequestHelper::FailureHandler onFailure) const;
  void submitSplit(ui::ViewController& page, const fnd::Value& record, const std::string& fundCode, bool split,
                   const std::string& amount, TradeRequestHelper::TypedHandler<TRDPackageListData> onAnswer,
                   TradeRequestHelper::FailureHandler onFailure) const;
  // The query list of type 3-6 from `position`; none for another type.
  static fnd::Value listRequest(int32_t listType, int32_t position, int32_t count, const std::string& beginDate,
                                const std::string& endDate);
  static int32_t splitAvailable(const std::string& market, int32_t available, int32_t ratioSum);
  static int32_t mergeAvailable(int32_t a, int32_t b, int32_t ratioA, int32_t ratioB);
  static int32_t greatestDivisor(int32_t a, int32_t b);
  void requestCancellable(ui::ViewController& page, int32_t position, TradeRequestHelper::RowsHandler onRows) const;
  void cancelOrder(ui::ViewController& page, const fnd::Value& order,
                   std::function<void(const std::string& message)> onMessage,
                   TradeRequestHelper::FailureHandler onFailure = TradeRequestHelper::alertOnFailure()) const;

  static fnd::Value groupRecords(const fnd::Value& records);
  static bool isParent(const fnd::Value& record);
  static FundKind kindOf(const fnd::Value& record);
  // A position's code (1090), name (1091), account type (1021) and family (6111).
  static std::string fundCode(const fnd::Value& record);
  static std::string fundName(const fnd::Value& record);
  static std::string accountType(const fnd::Value& record);
  static std::string family(const fnd::Value& record);
  static std::string contractNumber(const TRDPackageListData& reply);
  static PositionFigures figuresOf(const fnd::Value& record);
  static std::string yieldOf(const fnd::Value& record);

 private:
  TradeRequestHelper requests_;
};

}  // namespace yrk
