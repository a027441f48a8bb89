#pragma once
// TradeMarginModel: the requests of the margin (credit account) pages and the rules they share.
// - the quote (11102), the quantity one may buy (11110) and the holdings of a code (11146), as
//   the stock order pages ask them (TradeEntrustModel), quietly;
// - the credit positions (12130, empty account and code), a page at a time, with the progress
//   display and the trade alert on failure;
// - the credit capital (12132, empty currency), with the progress display hidden on the answer
//   and failures ignored;
// - the quantity of a margin trade (12124 with the trade kind as buy/sell flag, currency "0"):
//   1462 of its record, none without one, asked quietly;
// - the margin trade (12026): the kind (1 financing buy, 2 short sale), the account, code,
//   price, currency "0", quantity, pay type "0", no serial number and no force flag, with the
//   progress display;
// - the collateral order (12134): direction "0" buy / "1" sell, trade unit "1", the suitability
//   flag (1396) and the force flag (1515) of the page, with the progress display; the result and
//   a failure text go to the page;
// - a list row's cancellation (the collateral transfer's 12182, the margin order's 12136), with
//   the progress display: the result's message, handed on when the result has one; the failure
//   text to the page.
//
// TradeMargin holds the tables of the margin task (quick type) and the entrust kind
// (busSellType) and the small rules the pages read from them. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "TRDOrderReplies.h"
#include "TradeEntrustModel.h"
#include "TradeRequestHelper.h"

namespace yrk {

namespace TradeMargin {

// The margin quick type's segments: which page a segment opens, the title by which an open page
// of that kind is known, and the one value set on the new page ("" none).
struct QuickJump {
  int32_t quickType;
  int32_t segment;
  const char* className;
  const char* title;
  const char* property;  // "busSellType", "listType" or ""
  int32_t value;
};
const std::vector<QuickJump>& quickJumps();
// The jump of a quick type's segment, or null (a quick type outside 1-6, a segment it lacks).
const QuickJump* quickJump(int32_t quickType, int64_t segment);
// The pages the quick-jump bar keeps one of at a time (by class name).
const std::vector<const char*>& familyClasses();

// The entrust kind of a margin order form.
struct EntrustKind {
  int32_t busSellType;
  const char* className;
  const char* title;  // page and submit title
  bool buy;           // side
  int32_t segment;    // the segment of its quick-jump bar it marks
};
// The kind of `busSellType` (0-5); an unknown number reads as collateral buy.
const EntrustKind& entrustKind(int32_t busSellType);

inline constexpr gfx::Color kBuyColor = gfx::Color::fromRGB(233, 48, 48);
inline constexpr gfx::Color kSellColor = gfx::Color::fromRGB(53, 114, 241);
inline gfx::Color sideColor(bool buy) { return buy ? kBuyColor : kSellColor; }

// The market prefix of an account type: 2, 4, 6, 8, 9, 10 "SZ"; 3, 5, 7 "SH"; else "".
std::string marketPrefix(const std::string& accountType);
// The quantity of a position key: `available` times `fraction`, cut to whole hundreds.
int64_t positionQuantity(int64_t available, double fraction);
// The order amount line: "￥" and quantity times price with three decimals, "" when zero.
std::string orderAmountText(const std::string& quantity, const std::string& price);
// The capital record to show: the first marked 1415 "1", else the first; nil without records.
fnd::Value mainCapitalRecord(const fnd::Value& records);
// The positions grid's order: by market value (1065) as a number, largest first, a record
// placed before the first placed one whose value is not above its own (so among equals the
// later comes first). A record without 1065 counts as 0 and is kept (the grid shows every
// position); without a 1065 column the records keep their order. `key` names the value in
// records of another channel ("MKT_VAL" of the broker HTTP gateway).
fnd::Value orderByMarketValue(const fnd::Value& records, bool hasMarketValueColumn, const char* key = "1065");
// The confirmation's warning line of a side, or "": the price above the limit-up first, then
// below the limit-down, then the quantity above the maximum. A limit that is no positive number
// ("--" before a quote, or with repayment quick types) warns of nothing.
std::string warningLine(bool buy, const std::string& price, const std::string& limitUp, const std::string& limitDown,
                        const std::string& quantity, int64_t maxQuantity);

// ---- collateral transfers, direct repayments, the balance sheet and the query lists ----
// The ordinary account's login (12234): the typed password, the customer number as account and
// shareholder code, the login's account type.
fnd::Value transferLoginRequest(const std::string& password, const std::string& customer, const std::string& accountType);
// The quantity one may move (12124, flag "7" in, "8" out; no price, currency "0").
fnd::Value transferQuantityRequest(bool in, const std::string& accountType, const std::string& shareholder,
                                   const std::string& code);
// The positions one may move (12350, trade type "0" in, "1" out): in, with the department,
// account and password of the first ordinary record when the separate login applies.
fnd::Value transferPositionsRequest(bool in, bool separateLogin, const fnd::Value& ordinaryRecords, int32_t start,
                                    int32_t count);
// The quantity the single transfer form may move: out, the credit account's position of the code
// (12130 with its shareholder account, one record); in, the ordinary account's (11146 with the
// password, account and department of the first ordinary record, empty without one, and the
// ordinary shareholder account, up to 20 records).
fnd::Value collateralAvailableRequest(bool in, const std::string& creditShareholder, const fnd::Value& ordinaryRecords,
                                      const std::string& ordinaryShareholder, const std::string& code);
// 1061 of the first record, "0" without a record.
std::string firstAvailable(const fnd::Value& records);
// The transfer (12150, direction "1" in, "2" out).
fnd::Value transferRequest(bool in, const std::string& accountType, const std::string& shareholder,
                           const std::string& code, const std::string& quantity, const std::string& ordinaryShareholder,
                           const std::string& systemCode);
// The quote of a code (11102), for a page that shows its own progress display over it.
fnd::Value quoteRequest(const std::string& code);
// The figures of a direct repayment (12124 kind "5" money, "6" securities).
fnd::Value repayFiguresRequest(const std::string& kind, const std::string& accountType, const std::string& shareholder,
                               const std::string& code, const std::string& price, const std::string& currency);
// A direct repayment (12026): kind "5" the amount as the price, kind "6" the quantity as the
// amount; pay type "0", no serial number, no force flag.
fnd::Value repaymentRequest(const std::string& kind, const std::string& accountType, const std::string& shareholder,
                            const std::string& code, const std::string& price, const std::string& currency,
                            const std::string& quantity);
// The balance sheet (12326: position 0, 10 rows, currency "0").
fnd::Value balanceSheetRequest();
// The request of a margin list type for `count` rows from `position` (`code` for the searched
// lists, the "yyyyMMdd" range for the dated ones, `segment` the target selector of 1111; list
// type 0 the cancellable orders); nil for another type.
fnd::Value listRequest(int32_t listType, int32_t position, int32_t count, const std::string& code,
                       const std::string& beginDate, const std::string& endDate, int64_t segment = 0);
// The cancellation of a listed collateral transfer (12182) and of a margin order (12136), from
// the row's 1036, 1037, 1026, 1042, (1021,) 1019, 1003 and 1800.
fnd::Value transferCancellation(const fnd::Value& record);
fnd::Value orderCancellation(const fnd::Value& record);
// The security code (1036) of a list row; "" for what is no record.
std::string rowCode(const fnd::Value& record);

}  // namespace TradeMargin

class YRKHTTPDataRequest;

class TradeMarginModel {
 public:
  static constexpr char kNewStockPath[] = "/wap/news/xgfx/ns/nstock_80.json";
  // The new-stock list on the news server (NewsWebServer): `onList` gets whether it lists an
  // issue; a failed download or document is dropped.
  static void requestNewStocks(YRKHTTPDataRequest& request, std::function<void(bool listed)> onList);

  TradeMarginModel() : TradeMarginModel(YRKTradeDataRequest::create()) {}
  explicit TradeMarginModel(std::shared_ptr<YRKTradeDataRequest> sender) : entrust_(sender), requests_(sender) {}

  const TradeEntrustModel& entrust() const { return entrust_; }
  const TradeRequestHelper& requests() const { return requests_; }

  // The quantity one may buy (11110: exchange empty, available money "0", margin type "0", side
  // empty), or none when the answer holds no record.
  void requestMaxBuy(ui::ViewController& page, const std::string& accountType, const std::string& shareholder,
                     const std::string& code, const std::string& price,
                     std::function<void(const std::optional<std::string>& amount)> onAmount) const;
  // The quantity one may sell: 1061 of the first holding of the code (11146, 0 and 20), or none
  // without holdings.
  void requestMaxSell(ui::ViewController& page, const std::string& shareholder, const std::string& code,
                      std::function<void(const std::optional<std::string>& amount)> onAmount) const;
  // `onAmount` gets the quantity (1462) and the debt it repays (1568), none without a record.
  void requestMarginAvailable(
      ui::ViewController& page, const std::string& kind, const std::string& accountType, const std::string& shareholder,
      const std::string& code, const std::string& price,
      std::function<void(const std::optional<std::string>& amount, const std::optional<std::string>& owed)> onAmount)
      const;
  void submitMarginTrade(ui::ViewController& page, const std::string& kind, const WTEntrustOrder& order,
                         TradeRequestHelper::TypedHandler<TRDPackageData12026> onResult,
                         TradeRequestHelper::FailureHandler onFailure) const;
  void requestCreditPositions(ui::ViewController& page, int32_t start, int32_t count,
                              TradeRequestHelper::RowsHandler onRows) const;
  void requestCreditCapital(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows,
                            TradeRequestHelper::FailureHandler onFailure = nullptr) const;
  void sendCancellation(ui::ViewController& page, const fnd::Value& request,
                        std::function<void(const std::string& message)> onMessage,
                        TradeRequestHelper::FailureHandler onFailure) const;
  void submitCollateralOrder(ui::ViewController& page, TradeEntrustModel::Direction direction,
                             const WTEntrustOrder& order, const char* suitable, const char* forced,
                             TradeRequestHelper::TypedHandler<TRDPackageData12134> onResult,
                             TradeRequestHelper::FailureHandler onFailure) const;

 private:
  TradeEntrustModel entrust_;
  TradeRequestHelper requests_;
};

}  // namespace yrk
