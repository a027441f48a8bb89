#pragma once
// TradeHKConnectModel: the requests of the southbound connect pages (order form, lists, funds and
// holdings) of an A-share login, and what their replies say. Every request carries the request
// kind 2315 "3".
// - stock information (12670, 1021 "17"): the first record of the reply, or none when the reply
//   holds no record;
// - price bands (12678, band kind "2"): 6027 tick, 1175 lowest, 1174 highest, 6028 kind;
// - the available quantity (12124, currency "2", direction "54" buy / "55" sell);
// - the order (12650, order time "1") with the risk number of its confirmation round;
// - the lists by list type (1400 .. 1406) and the cancellation of a record (12652, its 1800);
// - the capital in renminbi (12666) and the holdings (12654, stock kind "1").
// The stock information, bands and quantity go quietly (their failures only end the progress
// display); the order, lists and cancellation hand their failures to the page.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HKTradeUtils.h"
#include "TradeRequestHelper.h"

namespace yrk {

class TRDSimplyResult;
class TRDPackageData12124;

// One connect order as it went out (sent again with the next risk number when the broker asks).
struct HKConnectOrder {
  std::string direction, accountType, shareholder, code, price, quantity, kind;
};

class TradeHKConnectModel {
 public:
  static constexpr char kRequestKind[] = "3";
  static constexpr char kConnectAccountType[] = "17";
  static constexpr int32_t kPageSize = 15;
  // The order kind preselected when the page opens ("增强限价").
  static constexpr int32_t kPreselectedKind = 1;

  TradeHKConnectModel() = default;
  explicit TradeHKConnectModel(std::shared_ptr<YRKTradeDataRequest> sender) : requests_(std::move(sender)) {}

  using RecordHandler = std::function<void(const std::optional<fnd::Value>& record)>;
  void requestStockInfo(ui::ViewController& page, const std::string& code, TradeProgress progress,
                        RecordHandler onRecord) const;
  void requestPriceList(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows) const;
  void requestAvailableAmount(ui::ViewController& page, const std::string& accountType, const std::string& shareholder,
                              const std::string& code, const std::string& price, bool buying,
                              TradeRequestHelper::TypedHandler<TRDPackageData12124> onReply) const;
  void submitOrder(ui::ViewController& page, const HKConnectOrder& order, int32_t riskNumber,
                   TradeRequestHelper::TypedHandler<TRDSimplyResult> onResult,
                   TradeRequestHelper::FailureHandler onFailure) const;
  void requestList(ui::ViewController& page, const fnd::Value& request, TradeRequestHelper::RowsHandler onRows) const;
  void cancel(ui::ViewController& page, const fnd::Value& record,
              TradeRequestHelper::TypedHandler<TRDSimplyResult> onResult,
              TradeRequestHelper::FailureHandler onFailure) const;
  void requestCapital(ui::ViewController& page, std::function<void(const TradeRows&)> onAnswer,
                      TradeRequestHelper::FailureHandler onFailure) const;

  // ---- what the pages show ----
  // The order kinds of a page, in list order (the code sent is the row + 1).
  static std::vector<std::string> orderKinds(bool buying);
  // The connect shareholder accounts among the login's (type, number, display text) lists: the
  // entries whose type, read as a number, is above 16.
  struct Accounts {
    std::vector<std::string> types, numbers, texts;
  };
  static Accounts connectAccounts(const std::vector<std::string>& types, const std::vector<std::string>& numbers,
                                  const std::vector<std::string>& texts);
  // The price offered to an empty price field: the ask (buy) or the bid (sell) when above 0, else
  // the latest price when above 0, else "".
  static std::string defaultPrice(const fnd::Value& record, bool buying);
  static std::vector<PriceIncrement> bands(const fnd::Value& records);
  // The tick of a price text ("" gives none): the first band holding it, both bounds inclusive.
  static std::optional<double> tickOf(const std::vector<PriceIncrement>& bands, const std::string& price);
  // The panel's tick text: "%.3f", or "--" when the tick is not above 0.
  static std::string tickText(double tick);
  // The renminbi estimate: "" when a value is missing or it formats to 0.00, else "￥：%.2f".
  static std::string renminbiEstimate(const std::string& quantity, const std::string& price, const std::string& rate);
  // The order form's check, in order; "" when the order may go.
  static std::string formProblem(const std::string& account, const std::string& code, const std::string& price,
                                 const std::string& quantity, bool buying);
  // The confirmation text of an order.
  static std::string confirmationText(const std::string& account, const std::string& code, const std::string& name,
                                      const std::string& kind, const std::string& price, const std::string& quantity);

  // ---- the lists ----
  struct ListKind {
    const char* title;
    const char* headerKey;
    bool dated;
  };
  static std::optional<ListKind> listKind(int32_t listType);
  // The request of a list type for `count` records from `position`; nil for a type no page shows.
  static fnd::Value listRequest(int32_t listType, int32_t position, int32_t count, const std::string& beginDate,
                                const std::string& endDate);
  static fnd::Value holdingsRequest(int32_t position, int32_t count);

 private:
  TradeRequestHelper requests_;
};

}  // namespace yrk
