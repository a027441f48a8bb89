#pragma once
// SimExchangeFunds: answers the fund requests of a MarketServer from a SimExchange, at the time a
// clock function gives:
//   2310 basic information, 2311 net-value trend, 2312 shareholdings, 2313 fund shares,
//   2314 holder structure, 2315 description, 2316 money-fund income trend (body: string code);
//   2331 open-fund list (list argument, pos, num, sort field, sort type, fund kind);
//   2991 B shares, 2992 A shares, 2993 base funds of the graded funds (sort field, sort type,
//   begin, count); 2994 the extended figures of one graded fund (string code).
//
// The funds are the model's listed, graded, open and money funds, plus one base fund (kBaseCode)
// that the model's A and B shares split: it tracks kTrackingIndex and has no quote of its own.
// What the model has is used as it stands; what it lacks is derived from the seed and the code.
//
// Net values (ten-thousandths), one a trading day, oldest first:
//   - open and money funds: the day's value of the model (the day bar's close; the model
//     publishes it from the day's first minute on);
//   - listed funds: the day's close, for the days that have closed;
//   - the base fund: 1.0000 times the tracking index's close over its starting level, for the
//     days that have closed; during a day its estimate follows the index's last price;
//   - A shares: 1.0000 plus the agreed yearly income (kAgreedIncome) accrued by calendar day
//     since 1 January; B shares: twice the base's value less the A share's (not below 0).
//   The accumulated net value adds a fixed payout of the fund (from the seed; 0 for money funds).
// Money funds: the income per ten thousand units of a day is the day's value change (1/10000
// currency units) and the seven-day annualised yield the change over the 5 trading days (one
// calendar week) before it, in ten-thousandths of a percent; the value before the first day is
// the fund's starting value.
// Fund shares (10,000 units) are reported at the last 8 quarter ends before the trading day,
// holder structures at the half-year ends among them (institutional plus individual shares equal
// the reported shares), holdings at the last quarter end: 10 A shares, fundper the weight in the
// fund's net assets and fundstock the part of the stock's circulating capital, both in
// hundredths of a percent, valued at the stock's close of that date (its starting price before
// the first day).
//
// The open-fund list (2331) of fund kind 1 holds the listed funds, 3 the open funds, 5 the money
// funds, 0 all listed and open funds; other kinds are empty. The reply's tag is the request's
// kind. Sort fields: 1 value (money: income per 10,000), 2 day change (money: 7-day yield),
// 3 week, 4 month and 5 year change (hundredths of a percent; against the value 5, 21 or 250
// points earlier, or the starting value when the trend is shorter); any other field keeps the
// table order. Graded lists sort by 1 price, 2 change, 3 amount, 4 premium, then A: 5 field
// shares, 6 implied and 7 agreed income; B: 5 base value, 6 rise to the upward conversion,
// 7 fall to the downward one, 8 price leverage, 9 field shares; base: 5 base value, 6 index
// change. Sort type 1 is descending, any other ascending (the fund pages' convention); ties go
// by code; then the page [begin, begin + count) is cut and total is the length before the cut.
//
// Graded figures: premium (thousandths of a percent) of the A and B shares' mean price over the
// base's estimated value; price leverage 2 x base value / B price (thousandths; initial
// leverage 2.000); conversions when the base reaches 1.5000 (up) or when the B share's value
// falls to 0.2500 (down), as the base's change to get there (hundredths of a percent); implied
// income of the A share agreed income / (price - accrued income) (thousandths of a percent).
// The base fund's prices are the mean of the A and B shares' (minute by minute for high and
// low), its amount and volume their sums. Amounts are sent as expandable words.
//
// A request that cannot be read, or for a code that is not a fund, is answered with an empty
// packet (header only); a known fund without such data gets an empty list.
// Thread-safe: SimExchange is; nothing here keeps state.

#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::peers {

struct SimFundValue {
  int32_t date = 0;   // YYYYMMDD
  int32_t value = 0;  // unit net value, ten-thousandths
  int32_t total = 0;  // accumulated net value, ten-thousandths
};

struct SimMoneyIncome {
  int32_t date = 0;
  int32_t income10000 = 0;  // 1/10000 currency units per 10,000 units
  int32_t yield7 = 0;       // ten-thousandths of a percent
};

struct SimFundHolding {
  std::string code, name;
  int32_t prevShares = 0, shares = 0;  // shares held at the report before and at this one
  int32_t fundper = 0;    // hundredths of a percent of the fund's net assets
  int32_t fundstock = 0;  // hundredths of a percent of the stock's circulating capital
};

struct SimFundShares {
  int32_t date = 0;
  int32_t shares = 0, purchase = 0, redemption = 0;  // 10,000 units
};

struct SimFundHolders {
  int32_t date = 0;
  int32_t holders = 0;
  int32_t averageShares = 0;              // units per holder
  int32_t organShares = 0, userShares = 0;  // 10,000 units
};

// One row of the open-fund list.
struct SimFundListRow {
  std::string code, name;
  int32_t date = 0, value = 0, total = 0;
  int32_t prevDate = 0, prevValue = 0, prevTotal = 0;
  int32_t dayRate = 0, weekRate = 0, monthRate = 0, yearRate = 0;  // hundredths of a percent
  int32_t income10000 = 0, yield7 = 0, prevIncome10000 = 0, prevYield7 = 0;
};

// One row of a graded-fund list, with the figures of all three layouts.
struct SimGradedFund {
  enum Share : int8_t { kA = 0, kB = 1, kBase = 2 };
  Share share = kA;
  std::string code, name, trackingIndex, baseCode;
  int8_t decimal = 3;
  int32_t lastclose = 0, open = 0, newprice = 0, high = 0, low = 0;
  int64_t amount = 0, volume = 0;
  int32_t priceLever = 0, premium = 0, fieldShare = 0, beginLever = 0;
  int16_t indexChange = 0;
  int32_t baseNet = 0, lastBaseNet = 0, discount = 0, foldDown = 0;
  int32_t turnover = 0, volumeRatio = 0;
  int32_t impliedIncome = 0, agreedIncome = 0, purchaseFee = 0, redemptionIncome = 0;
};

class SimExchangeFunds {
 public:
  static constexpr std::string_view kBaseCode = "SZ161100";
  static constexpr std::string_view kBaseName = "稳进进取分级";
  static constexpr std::string_view kTrackingIndex = "SZ399001";
  static constexpr int32_t kAgreedIncome = 6000;  // 6.000 % a year, thousandths of a percent
  static constexpr int32_t kUpConversion = 15000;   // base value of the upward conversion
  static constexpr int32_t kDownConversion = 2500;  // B share value of the downward conversion
  static constexpr int32_t kPurchaseFee = 120;      // hundredths of a percent
  static constexpr int32_t kRedemptionFee = 50;
  static constexpr size_t kMaxPoints = 250;  // trend points in one reply

  // Installs the handlers of the thirteen data types (wall-clock time without `now`).
  static void install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                      SimExchangeServer::Now now = {});

  // True for the model's listed, graded, open and money funds and for kBaseCode.
  static bool isFund(const SimExchange& ex, std::string_view code);
  // The 2331 fund kind a fund is listed under (1 listed, 3 open, 5 money; 0 for none).
  static int8_t listKind(const SimExchange& ex, std::string_view code);
  // The graded share a code is (none for other codes).
  static std::optional<SimGradedFund::Share> gradedShare(const SimExchange& ex, std::string_view code);
  static std::string gradedCode(const SimExchange& ex, SimGradedFund::Share share);

  // ---- figures (empty for a code that is not a fund) ----
  static std::vector<SimFundValue> netValues(const SimExchange& ex, std::string_view code, int64_t at);
  static std::vector<SimMoneyIncome> moneyIncomes(const SimExchange& ex, std::string_view code, int64_t at);
  static std::vector<SimFundHolding> holdings(const SimExchange& ex, std::string_view code, int64_t at);
  static std::vector<SimFundShares> shares(const SimExchange& ex, std::string_view code, int64_t at);
  static std::vector<SimFundHolders> holders(const SimExchange& ex, std::string_view code, int64_t at);
  static std::string description(const SimExchange& ex, std::string_view code);
  // The rows of one fund kind in table order (unsorted, uncut).
  static std::vector<SimFundListRow> fundList(const SimExchange& ex, int8_t fundKind, int64_t at);
  // None when a quote it needs is missing.
  static std::optional<SimGradedFund> gradedFund(const SimExchange& ex, SimGradedFund::Share share, int64_t at);

  // ---- requests and reply bodies ----
  struct ListQuery {
    int16_t listArgument = 0, pos = 0, num = 0;
    int8_t sortField = 0, sortType = 0, fundKind = 0;
  };
  struct GradedQuery {
    int8_t sortField = 0, sortType = 0;
    int16_t begin = 0, count = 0;
  };
  static std::optional<ListQuery> readListRequest(const fnd::Bytes& body);
  static std::optional<GradedQuery> readGradedRequest(const fnd::Bytes& body);
  // The code of a by-code request; none when the body is not one.
  static std::optional<std::string> readCodeRequest(const fnd::Bytes& body);

  // Bodies of 2310-2316 and 2994 by type; empty for a code that is not a fund (2994: not graded).
  static fnd::Bytes codeBody(const SimExchange& ex, int16_t type, std::string_view code, int64_t at);
  static fnd::Bytes fundListBody(const SimExchange& ex, const ListQuery& query, int64_t at);
  // 2991, 2992 or 2993.
  static fnd::Bytes gradedListBody(const SimExchange& ex, int16_t type, const GradedQuery& query, int64_t at);
};

// The install function the market server and the exchange server call.
void installFunds(MarketServer& server, std::shared_ptr<const SimExchange> exchange, SimExchangeServer::Now now = {});

}  // namespace quillon::peers
