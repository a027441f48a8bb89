#pragma once
// SimExchangeProducts: answers the product class tree (2981), the product list (2938), the
// plate ranking (2984) and the option list (2987) of a MarketServer from a SimExchange, at the
// time a clock function gives.
//
// Products are the model's futures and options (kinds 7 and 5), in universe order; the
// product table numbers them from 1. The class tree (classTree) has a heading per product
// family and one leaf class under it:
//   "期货" (class 1, heading)  > "股指期货" (class 101, the futures)
//   "期权" (class 2, heading)  > "股票期权" (class 201, the options)
// It is led by the market of the FTSE A50 index futures, written as the client reads a tree (a
// market carries the number of its categories as its class id, a leaf its list id with the top
// bit set), so that the client finds "富时A50指数期货" and its list id before the families:
//   "新加坡交易所" (1 category) > "富时A50指数期货" (list kClassA50Futures, the A50 world quotes)
// A family without members is left out. Node fields: display kind 0 heading, 1 product quote
// list (2938 with list = class id), 2 option list (2987 of the underlying); kind id = the
// members' security kind (0 for a heading); first code id = the product-table number of the
// class's first member (0 for a heading); node kind 0 heading, 1 leaf.
//
// 2938: the members of the class `list` (a heading: of all its leaves; a leaf of the commodity
// catalogue: its world quotes; unknown: none) sorted by `typeId` (ProductSort: 1 rise, 2 price,
// 3 volume, 4 open interest, 5 its day's change; any other value: table order) and `direction`
// (0 descending, otherwise ascending), ties by code, cut
// to [beginPos, beginPos + num); total = members before the cut. Rows: code, name, price
// decimals, volume unit, last, previous close, volume, high, low, open, amount (currency units),
// settlement, previous settlement, open interest, previous open interest; with reqBuySell not
// 0 every row carries 10 levels (5 asks farthest first, then 5 bids best first, as 2940 does).
//
// 2984: the plates of the A shares (codes and numbers as SimExchangeLists::plateCodes gives
// them; plate types 0 and 1, the industries; any other type has no plate). A plate's price is
// the mean of its members' price ratios to their previous closes, 1000.00 at the previous close
// (2 decimals; the figure the plate list 2990 sends), its rise in hundredths of a percent. The
// leading member is the member first in `stockDirect` order of rise (0: the highest rise,
// otherwise the lowest; ties by universe order). Sorted by PlateSort and `plateDirect` (0
// descending), ties by code, then paged.
//
// 2987: options with the field groups of the request's mask (all 32 bits). Kind 0: the codes
// of the request in request order (codes that are no option are left out; total = rows).
// Other kinds: the options of the underlying named first, of `optionType` (0 calls, 1 puts,
// any other all), sorted by OptionSort (the column numbers of the option list page) and
// `sortType` (0 descending), ties by code, then paged.
// The model has no contract terms: optionTerms derives them from the option's name (see there).
// The valuation groups come from optionFigures (Black-Scholes on the underlying's last price,
// with the implied volatility that reprices the option's last price); a figure is sent with
// the decimals given in OptionDecimals. Groups with no figure in the model (risk interest,
// option step) are sent as zeros.
//
// Volumes and amounts beyond 32 bits are sent as the largest 32-bit value. A request that
// cannot be read is answered with an empty packet (header only). Thread-safe: the handlers
// keep no state.

#include "MarketServer.h"
#include "SimExchange.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::peers {

struct SimProductClass {
  std::string name;
  int8_t dspType = 0;
  int8_t kindId = 0;
  int8_t firstCodeId = 0;
  int8_t nodeType = 0;
  int16_t classId = 0;
};

// The contract terms of an option.
struct SimOptionTerms {
  std::string underlying;
  bool call = true;
  int32_t strike = 0;         // in units of 10^-strikeDecimal
  int8_t strikeDecimal = 0;   // the underlying's price decimals
  int32_t exerciseDay = 0;    // YYYYMMDD
};

// Valuation of an option at a time (plain numbers, not scaled).
struct SimOptionFigures {
  double underlyingPrice = 0, price = 0, strike = 0;
  double years = 0;        // to the exercise day (calendar days / 365, at least one day)
  int32_t days = 0;        // calendar days to the exercise day (at least 1)
  double riskFree = 0;     // yearly rate
  double historyVolatility = 0;  // of the underlying's last 20 day closes, yearly
  double theoretical = 0;  // value at the historical volatility
  double impliedVolatility = 0;  // 0 when the price is below the value at any volatility
  double delta = 0, gamma = 0;
  double theta = 0;  // per calendar day
  double vega = 0;   // per volatility point
  double rho = 0;    // per percent of interest
  double leverage = 0, effectiveLeverage = 0;
  double premiumRate = 0;
  double intrinsicValue = 0, timeValue = 0, timeValueCost = 0;  // cost per day
  int8_t valueType = 0;    // 1 in the money, 2 at the money, 3 out of the money
  double moneyness = 0;    // (S - K) / K for a call, (K - S) / K for a put
};

class SimExchangeProducts {
 public:
  using Now = std::function<int64_t()>;

  static constexpr int16_t kClassFutures = 1;
  static constexpr int16_t kClassIndexFutures = 101;
  static constexpr int16_t kClassOptions = 2;
  static constexpr int16_t kClassStockOptions = 201;
  // The A50 futures list: the id the client's request centre starts with.
  static constexpr int16_t kClassA50Futures = static_cast<int16_t>(0x8030);
  static constexpr char kA50Market[] = "新加坡交易所";
  static constexpr char kA50Category[] = "富时A50指数期货";
  static constexpr double kRiskFree = 0.02;

  // The sort fields the product list pages send (their column numbers of the list).
  enum ProductSort : int8_t {
    kProductSortNone = 0,  // product-table order
    kProductSortRise = 1,
    kProductSortPrice = 2,
    kProductSortVolume = 3,
    kProductSortPosition = 4,
    kProductSortDayDiff = 5,  // open interest less the previous day's
  };
  enum PlateSort : int8_t {
    kPlateSortNone = 0,  // plate-code order
    kPlateSortRise = 1,
    kPlateSortPrice = 2,
    kPlateSortAmount = 3,
  };
  enum OptionSort : int8_t {
    kOptionSortNone = 0,
    kOptionSortStrike = 1,
    kOptionSortPrice = 2,
    kOptionSortRise = 3,
    kOptionSortExerciseDay = 4,
    kOptionSortCode = 5,
    kOptionSortPosition = 7,
    kOptionSortVolume = 8,
  };

  // Decimals of the scaled option figures (the "...Bit" fields).
  struct OptionDecimals {
    static constexpr int8_t kRatio = 4;     // volatilities, sensitivities, rates, years, moneyness
    static constexpr int8_t kLeverage = 2;
    static constexpr int8_t kCostPerDay = 6;
    // prices (americaPrice, timeValue, internalValue): the option's decimals; strike: its own.
  };

  struct ProductQuery {
    int16_t list = 0;
    int8_t direction = 0, typeId = 0;
    int16_t beginPos = 0, num = 0;
    int8_t reqBuySell = 0;
  };
  struct PlateQuery {
    int8_t sortField = 0, plateDirect = 0, stockDirect = 0, plateType = 0;
    int16_t reqPos = 0, reqNum = 0;
  };
  struct OptionQuery {
    int8_t kind = 0;
    uint32_t mask = 0;
    std::vector<std::string> codes;  // kind 0: the codes; otherwise the underlying (one code)
    int8_t sortField = 0, sortType = 0, optionType = 0;
    int16_t reqPos = 0, reqNum = 0;
  };

  // Installs the handlers of 2981 (commodityCatalogue, then the model's tree), 2938, 2984 and 2987
  // (wall-clock time without `now`).
  static void install(MarketServer& server, std::shared_ptr<const SimExchange> exchange, Now now = {});
  // Answers 2981 with the `leading` classes sent before the model's own tree (for pages that list
  // markets the model has no members for; see commodityCatalogue).
  static void installClassTree(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                               std::vector<SimProductClass> leading);
  // The catalogue of commodity and global markets that leads the 2981 answer, written as the
  // client reads a tree: a market or category carries the number of its direct children as its
  // class id, a leaf its product class id with the top bit set (negative). Three markets:
  //   "商品期货" > "上海期货" (> "沪铜", "黄金"), "大连商品", "郑州商品"
  //   "全球市场" > "纽约NYMEX" (> "原油", "天然气"), "伦敦LME"
  //   "大宗电子" > "天津贵金属", "上海黄金"
  // A leaf's product list (2938) is made of world quotes of the model (continuous contracts).
  static std::vector<SimProductClass> commodityCatalogue();

  // ---- the model's products ----
  static std::vector<SimProductClass> classTree(const SimExchange& ex);
  // The members of a class (a heading: of all its leaves), product-table order; of the A50 list,
  // the A50 futures of the world quotes in their order.
  static std::vector<const SimSecurity*> classMembers(const SimExchange& ex, int16_t classId);
  // Terms of an option (none for another code): the underlying is the option's own
  // (SimSecurity::underlying), else the first listed fund of the universe; a put when the name holds "沽", else a call; the strike is the number at the end
  // of the name in the underlying's decimals; the exercise day is the fourth Wednesday of the
  // month named before "月" (January when none) in the year after SimExchange::kFirstDay's.
  static std::optional<SimOptionTerms> optionTerms(const SimExchange& ex, std::string_view code);
  // Valuation at `at`; none without the option's or the underlying's quote.
  static std::optional<SimOptionFigures> optionFigures(const SimExchange& ex, std::string_view code, int64_t at);
  // Black-Scholes value of a European option.
  static double blackScholes(bool call, double s, double k, double years, double rate, double volatility);

  // ---- requests (none when the body ends early) ----
  static std::optional<ProductQuery> readProductRequest(const fnd::Bytes& body);
  static std::optional<PlateQuery> readPlateRequest(const fnd::Bytes& body);
  static std::optional<OptionQuery> readOptionRequest(const fnd::Bytes& body);

  // ---- reply bodies ----
  static fnd::Bytes classTreeBody(const SimExchange& ex, const std::vector<SimProductClass>& leading = {});
  static fnd::Bytes productListBody(const SimExchange& ex, const ProductQuery& query, int64_t at);
  static fnd::Bytes plateRankBody(const SimExchange& ex, const PlateQuery& query, int64_t at);
  static fnd::Bytes optionListBody(const SimExchange& ex, const OptionQuery& query, int64_t at);
};

// Same as SimExchangeProducts::install.
void installProducts(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                     SimExchangeProducts::Now now = {});

}  // namespace quillon::peers
