#pragma once
// TradeQueryModel: the requests of the query and list pages of an ordinary account and what their
// replies say.
// - the order and deal lists by list type: 2 cancellable orders (11132), 3 today's orders
//   (11134), 5 today's deals (11140), and for a date range "yyyyMMdd".."yyyyMMdd" 4 orders
//   (11136), 6 deals (11142), 7 new-share allotment numbers (11148); another type has no request.
//   The affiliated broker's dated lists (dateListRequest) add, by the account's kind (0 ordinary,
//   1 margin), 8 winning subscriptions (12024, margin 12522), 7 from a margin account (12510)
//   and 9 delivery orders (11152 in a currency: "9" every one, "0" renminbi, "1" US and "2" Hong
//   Kong dollars); 7 and 8 of another kind of account have no request;
//   A list page is asked with the progress display and the trade alert on failure;
// - the cancellation (11114) of a cancellable-order record, from its 1036, 1037, 1026, 1042,
//   1019, 1003 and 1800 (a missing one empty), with the progress display; the broker's answer
//   text goes to the page, and so does a failure text (the page words it);
// - the capital (11104) of every currency, asked quietly, its records (none for another reply),
//   by currency (tag 1028; of several records of a currency the one marked current, 1415 "1");
//   the figures of a capital record: 1087 total assets, 1065 market value, 1078 available,
//   1064 profit or loss;
// - a page of positions (11146) as rows; progress and failure as the page chooses.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "TradeRequestHelper.h"

namespace yrk {

class TradeQueryModel {
 public:
  // The currency of a capital record (and the capital table's currency column).
  static constexpr char kCurrencyTag[] = "1028";

  struct CapitalFigures {
    std::string totalAssets, marketValue, available, profit;
  };

  TradeQueryModel() = default;
  explicit TradeQueryModel(std::shared_ptr<YRKTradeDataRequest> sender) : requests_(std::move(sender)) {}

  const TradeRequestHelper& requests() const { return requests_; }

  // The list request of `listType` for `count` records from `position`; nil for another type.
  static fnd::Value listRequest(int32_t listType, int32_t position, int32_t count, const std::string& beginDate,
                                const std::string& endDate);
  static fnd::Value dateListRequest(int32_t listType, int32_t accountKind, int32_t position, int32_t count,
                                    const std::string& beginDate, const std::string& endDate,
                                    const std::string& currency);
  static fnd::Value cancellationRequest(const fnd::Value& record);
  // The positions of every account, or of one shareholder account and code.
  static fnd::Value positionsRequest(int32_t position, int32_t count, const std::string& shareholder = "",
                                     const std::string& code = "");

  // A list page (a request of listRequest); nothing for a nil request.
  void requestList(ui::ViewController& page, const fnd::Value& request, TradeRequestHelper::RowsHandler onRows) const;
  void cancelOrder(ui::ViewController& page, const fnd::Value& record,
                   std::function<void(const std::string& message)> onMessage,
                   TradeRequestHelper::FailureHandler onFailure) const;
  void requestCapital(ui::ViewController& page, std::function<void(const fnd::Value& records)> onRecords,
                      TradeRequestHelper::FailureHandler onFailure, TradeProgress progress = TradeProgress::None) const;
  void requestPositions(ui::ViewController& page, int32_t position, int32_t count, TradeProgress progress,
                        TradeRequestHelper::RowsHandler onRows,
                        TradeRequestHelper::FailureHandler onFailure = TradeRequestHelper::alertOnFailure()) const;

  // Currency ("0" renminbi, "1", "2") -> its capital record.
  static fnd::Value capitalByCurrency(const fnd::Value& records);
  static CapitalFigures capitalFigures(const fnd::Value& record);

 private:
  TradeRequestHelper requests_;
};

}  // namespace yrk
