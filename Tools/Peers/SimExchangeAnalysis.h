#pragma once
// SimExchangeAnalysis: answers the stock analysis (2973), the financial summary (2974) and the
// market financial data (2975) of a MarketServer from a SimExchange, at the time a clock
// function gives.
//
// Every figure comes from the model (day bars, quotes, plates) or from the indicator handlers
// built on it (SimExchangeIndicators), so the analysis agrees with the panes those answer; the
// financial reports, which the model does not have, are derived from the seed, the code and the
// security's capital and price, so they too are the same for the same seed.
//
// Capital flow is the main-force flow of the indicator handlers. A day's net inflow is its
// capital-line value (2928: the net big and very big order amount in ten-thousandths of the day's
// amount) times the day's amount / 10000, so it never exceeds the day's amount and agrees with the
// capital line; its net volume likewise uses the day's volume. The flows of 1, 5 and 30 days are
// the sums over that many trading days up to the shown one (its minutes so far), in currency
// units. ddx is the day's DDX as the minute DDX line (2922) stands at its last point; ddx60Days
// adds the DDX of the 59 days before, each the day's net volume in thousandths of a percent of
// the circulating capital. flowInDays counts the trading days up to the shown one with a positive
// net inflow, lastFlowInDays the same run as it stood the day before (at most 60 days are looked
// at). Daily-only securities have no minute line and no flow.
//
// Buy/sell-point basis: the BS point of the shown day as the BS-point handler (2933) gives it.
//
// Related plates: the plate of an A share (none for other securities): code "BK000n" and name as
// the plate lists (SimExchangeLists) give them, bit 2, price the plate index as the plate lists
// compute it (100000 = 1000.00 at the previous close), zfVal its rise in hundredths of a percent,
// plateId the 1-based plate number, flowIn the members' net inflow of the day in 10,000s.
//
// Stage statistics: rise of the last close against the close 7 (30) trading days before, and
// the volume of the last 7 (30) days against the circulating capital, both in hundredths of a
// percent (the oldest bar's open serves when fewer days exist; turnover 0 without capital).
//
// Financial summary: the latest quarterly report published by the shown date (Q1 in April, the
// half year in August, Q3 in October, the year in March of the next year, on a day between the
// 10th and the 28th fixed by the seed and the code); income figures add up over the year.
// Amounts in 10,000s of currency, shares in 10,000 shares, per-share figures in ten-thousandths,
// ratios in hundredths of a percent, dates YYYYMMDD. The figures hold together: assets =
// liabilities + equity, liabilities = current + long-term, EPS = net profit / capital, total
// capital = circulating + restricted, and the restricted kinds add up. Only A shares and Hong
// Kong and US stocks have reports; other known securities are answered with 51 zeros.
//
// Requests and replies:
//   2973 16-bit section mask, string code -> mask & 0x0F, then the sections of its bits
//   2974 string code                       -> 51 32-bit figures
//   2975 16-bit market, 32-bit crc         -> 32-bit crc of the rows, 16-bit count, rows of
//        string code and publishDate, financeDate, EPS, BVPS, generalCapital, unlimitedSale for
//        the companies of the market (1 Shanghai, 2 Shenzhen); count 0 and no rows when the
//        request's crc is already the current one.
// A request for an unknown code is answered with an empty packet (header only).
// Thread-safe: SimExchange is; nothing here keeps state.

#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::peers {

struct SimAnalysisBasis {
  int8_t tag = 0;
  int32_t udd = 0, upp = 0, ls = 0, hs = 0;
  int16_t d3 = 0;
};

struct SimAnalysisPlate {
  std::string code, name;
  int8_t bit = 2;
  int32_t price = 0;
  int32_t zfVal = 0;
  int16_t plateId = 0;
  int32_t flowIn = 0;
};

struct SimAnalysisFundFlow {
  int64_t flowIn1Day = 0, flowIn5Days = 0, flowIn30Days = 0;  // exact; sent as expanded integers
  int16_t ddx = 0, ddx60Days = 0;
  int8_t lastFlowInDays = 0, flowInDays = 0;
};

struct SimAnalysisStage {
  int32_t zf7Days = 0, hs7Days = 0, zf30Days = 0, hs30Days = 0;
};

// Net main-force flow of one trading day.
struct SimDayFlow {
  int32_t date = 0;      // YYYYMMDD
  int32_t ratio = 0;     // the capital-line value: ten-thousandths of the day's amount
  int64_t amount = 0;    // ratio x the day's amount / 10000
  int64_t volume = 0;    // ratio x the day's volume / 10000
};

// The 51 figures of a financial summary, in body order.
struct SimFinancials {
  int32_t publishDate = 0, financeDate = 0, listingDate = 0;
  int32_t EPS = 0, BVPS = 0, ROE = 0, cashPerShare = 0, shareFund = 0, profitPerShare = 0, equityRatio = 0;
  int32_t netProfit = 0, mainBusinessRevenue = 0, salesMargin = 0, adjustedBVPS = 0;
  int32_t totalAssets = 0, circulatingAssets = 0, fixedAssets = 0, intangibleAssets = 0;
  int32_t currentLiability = 0, longTermLiability = 0, grossLiabilities = 0, shareholderEquity = 0, capitalFund = 0;
  int32_t operatingCashFlow = 0, CFROI = 0, financingCashFlow = 0, increaseAmountCcash = 0;
  int32_t mainBusinessIncome = 0, mainProfit = 0, operatingProfit = 0, equityEarnings = 0, operatingIncome = 0;
  int32_t totalProfit = 0, netIncome = 0, undistributedProfit = 0;
  int32_t generalCapital = 0, unlimitedSale = 0, AShares = 0, BShares = 0, foreignShares = 0;
  int32_t otherCirculationShares = 0, limitShares = 0, stateOwnership = 0, stateOwnedLegalPersonShares = 0;
  int32_t domesticLegalPersonShares = 0, domesticNaturePerson = 0, otherPromotersShares = 0;
  int32_t raiseCorporateShares = 0, foreignLegalPersonShares = 0, foreignNaturalPersionShares = 0;
  int32_t preferredStock = 0;

  std::array<int32_t, 51> values() const;
};

class SimExchangeAnalysis {
 public:
  static constexpr int kFlowDays = 60;  // days looked at for DDX and the inflow runs

  // Installs the handlers of 2973, 2974 and 2975 on `server` (wall-clock time without `now`).
  static void install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                      SimExchangeServer::Now now = {});

  // ---- the model (none / empty for an unknown code) ----
  // Net flows of the last `days` trading days up to the one shown at `at`, oldest first.
  static std::vector<SimDayFlow> dayFlows(const SimExchange& ex, std::string_view code, int days, int64_t at);
  static std::optional<SimAnalysisBasis> basis(const SimExchange& ex, std::string_view code, int64_t at);
  static std::vector<SimAnalysisPlate> plates(const SimExchange& ex, std::string_view code, int64_t at);
  static std::optional<SimAnalysisFundFlow> fundFlow(const SimExchange& ex, std::string_view code, int64_t at);
  static std::optional<SimAnalysisStage> stage(const SimExchange& ex, std::string_view code, int64_t at);
  // None for an unknown code or a security without reports.
  static std::optional<SimFinancials> financials(const SimExchange& ex, std::string_view code, int64_t at);

  // ---- reply bodies (empty for an unknown code) ----
  static fnd::Bytes analysisBody(const SimExchange& ex, int16_t fieldMask, std::string_view code, int64_t at);
  static fnd::Bytes financialBody(const SimExchange& ex, std::string_view code, int64_t at);
  static fnd::Bytes marketFinancialBody(const SimExchange& ex, int16_t market, int32_t crc, int64_t at);

  // The signed expanded-integer word of a value: a 30-bit two's-complement mantissa and a scale
  // code in the top two bits (0, 1, 2: shifted left by 0, 4, 8 bits). Low bits are dropped when
  // the value needs a shift; beyond the largest form the value is clamped.
  static int32_t expandSigned(int64_t value);
};

// The install function under the name the market server program calls.
inline void installAnalysis(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                            SimExchangeServer::Now now = {}) {
  SimExchangeAnalysis::install(server, std::move(exchange), std::move(now));
}

}  // namespace quillon::peers
