#include "SimExchangeAnalysis.h"

#include "SimExchangeHash.h"

#include "PeerCalendar.h"
#include "PeerWire.h"
#include "Foundation/Clock.h"
#include "SimExchangeIndicators.h"
#include "SimExchangeLists.h"

#include <algorithm>
#include <cmath>

namespace quillon::peers {

namespace sim_exchange_analysis_detail {


int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
int32_t clamp32(double v) {
  if (!(v == v)) return 0;
  const auto rounded = static_cast<int64_t>(std::llround(std::clamp(v, -9.0e18, 9.0e18)));
  return clamp32(rounded);
}
int16_t clamp16(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); }

uint64_t mix(uint64_t x) { return sim::mix(x + 0x9e3779b97f4a7c15ULL); }

// A number in [lo, hi) fixed by the seed, the code and a salt.
double draw(const SimExchange& ex, std::string_view code, uint64_t salt, double lo, double hi) {
  const uint64_t h = mix(ex.seed() ^ mix(sim::codeHash(code) ^ mix(salt)));
  return lo + (hi - lo) * static_cast<double>(h >> 11) / 9007199254740992.0;
}

bool hasReports(const SimSecurity& sec) {
  return sec.kind == kSimStock || sec.kind == kSimHKStock || sec.kind == kSimUSStock;
}

// ---- civil dates ----

int32_t civilDate(int64_t at) {
  // Beijing clock (UTC+8).
  return calendar::dateFromDays(calendar::dayOfTime(at, 8 * 3600));
}

struct Report {
  int32_t financeDate = 0;
  int32_t publishDate = 0;
  int32_t fiscalYear = 0;
  double fraction = 0;  // share of the year's income the report covers
};

// The latest report published by `today` (YYYYMMDD).
Report latestReport(const SimExchange& ex, std::string_view code, int32_t today) {
  Report best;
  const int32_t year = today / 10000;
  for (int32_t y = year - 1; y <= year; ++y) {
    const auto day = [&](int quarter) {
      return static_cast<int32_t>(draw(ex, code, static_cast<uint64_t>(y) * 8 + static_cast<uint64_t>(quarter), 10, 29));
    };
    const Report reports[] = {
        {(y - 1) * 10000 + 1231, y * 10000 + 300 + day(0), y - 1, 1.0},
        {y * 10000 + 331, y * 10000 + 400 + day(1), y, 0.24},
        {y * 10000 + 630, y * 10000 + 800 + day(2), y, 0.49},
        {y * 10000 + 930, y * 10000 + 1000 + day(3), y, 0.75},
    };
    for (const Report& r : reports)
      if (r.publishDate <= today && r.publishDate > best.publishDate) best = r;
  }
  return best;
}

// A part of `total` split by `weights`; the last part takes the rounding.
std::vector<int32_t> apportion(int32_t total, const std::vector<double>& weights) {
  double sum = 0;
  for (double w : weights) sum += w;
  std::vector<int32_t> out;
  int64_t given = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    const int32_t part = i + 1 == weights.size() ? static_cast<int32_t>(total - given)
                                                 : static_cast<int32_t>(std::floor(total * weights[i] / sum));
    out.push_back(part);
    given += part;
  }
  return out;
}

void writeFinancials(fnd::Bytes& b, const SimFinancials& f) {
  for (int32_t v : f.values()) wire::put32(b, v);
}

}  // namespace sim_exchange_analysis_detail

std::array<int32_t, 51> SimFinancials::values() const {
  using namespace sim_exchange_analysis_detail;
  return {publishDate, financeDate, listingDate, EPS, BVPS, ROE, cashPerShare, shareFund, profitPerShare,
          equityRatio, netProfit, mainBusinessRevenue, salesMargin, adjustedBVPS, totalAssets, circulatingAssets,
          fixedAssets, intangibleAssets, currentLiability, longTermLiability, grossLiabilities, shareholderEquity,
          capitalFund, operatingCashFlow, CFROI, financingCashFlow, increaseAmountCcash, mainBusinessIncome,
          mainProfit, operatingProfit, equityEarnings, operatingIncome, totalProfit, netIncome,
          undistributedProfit, generalCapital, unlimitedSale, AShares, BShares, foreignShares,
          otherCirculationShares, limitShares, stateOwnership, stateOwnedLegalPersonShares,
          domesticLegalPersonShares, domesticNaturePerson, otherPromotersShares, raiseCorporateShares,
          foreignLegalPersonShares, foreignNaturalPersionShares, preferredStock};
}

// ---- expanded integers ----

int32_t SimExchangeAnalysis::expandSigned(int64_t value) {
  constexpr int64_t kLimit = (int64_t{1} << 29) - 1;  // largest mantissa magnitude
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  uint32_t scale = 0;
  uint64_t m = magnitude;
  while (m > static_cast<uint64_t>(kLimit) && scale < 2) {
    ++scale;
    m = magnitude >> (4 * scale);
  }
  m = std::min<uint64_t>(m, static_cast<uint64_t>(kLimit));
  const int64_t mantissa = value < 0 ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
  const uint32_t word = (scale << 30) | (static_cast<uint32_t>(mantissa) & 0x3FFFFFFFu);
  return static_cast<int32_t>(word);
}

// ---- the model ----

std::vector<SimDayFlow> SimExchangeAnalysis::dayFlows(const SimExchange& ex, std::string_view code, int days,
                                                      int64_t at) {
  std::vector<SimDayFlow> out;
  if (!ex.security(code) || days <= 0) return out;
  const std::vector<SimBar> bars = ex.klines(code, kSimDay, days, at);
  const auto line = SimExchangeIndicators::capitalLine(ex, code, 0, days, at);
  for (const SimBar& bar : bars) {
    SimDayFlow f;
    f.date = bar.time;
    for (const auto& v : line)
      if (v.date == bar.time) f.ratio = v.value;
    f.amount = bar.amount * f.ratio / 10000;
    f.volume = bar.volume * f.ratio / 10000;
    out.push_back(f);
  }
  return out;
}

std::optional<SimAnalysisBasis> SimExchangeAnalysis::basis(const SimExchange& ex, std::string_view code,
                                                           int64_t at) {
  if (!ex.security(code)) return std::nullopt;
  const auto points = SimExchangeIndicators::bsPoints(ex, code, 0, 1, at);
  SimAnalysisBasis b;
  if (points.empty()) return b;
  const auto& p = points.back();
  b.tag = p.tag;
  b.udd = p.udd;
  b.upp = p.upp;
  b.ls = p.ls;
  b.hs = p.hs;
  b.d3 = p.d3;
  return b;
}

std::vector<SimAnalysisPlate> SimExchangeAnalysis::plates(const SimExchange& ex, std::string_view code,
                                                          int64_t at) {
  using namespace sim_exchange_analysis_detail;
  std::vector<SimAnalysisPlate> out;
  const SimSecurity* sec = ex.security(code);
  if (!sec || sec->kind != kSimStock || sec->plate.empty()) return out;
  const std::vector<std::string> codes = SimExchangeLists::plateCodes(ex);
  for (size_t i = 0; i < codes.size(); ++i) {
    if (SimExchangeLists::plateName(ex, codes[i]) != sec->plate) continue;
    SimAnalysisPlate p;
    p.code = codes[i];
    p.name = sec->plate;
    p.plateId = static_cast<int16_t>(i + 1);
    // The plate index as the plate lists compute it: the mean of the members' price ratios.
    double last = 0;
    int n = 0;
    int64_t flow = 0;
    for (const SimSecurity& m : ex.securities()) {
      if (m.kind != kSimStock || m.plate != sec->plate) continue;
      const std::optional<SimQuote> q = ex.quote(m.code, at);
      if (q && q->prevClose > 0) {
        ++n;
        last += double(q->last) / q->prevClose;
      }
      const std::vector<SimDayFlow> f = dayFlows(ex, m.code, 1, at);
      if (!f.empty()) flow += f.back().amount;
    }
    p.price = n > 0 ? static_cast<int32_t>(100000 * last / n) : 0;
    p.zfVal = p.price > 0 ? (p.price - 100000) / 10 : 0;
    p.flowIn = clamp32(flow / 10000);
    out.push_back(std::move(p));
  }
  return out;
}

std::optional<SimAnalysisFundFlow> SimExchangeAnalysis::fundFlow(const SimExchange& ex, std::string_view code,
                                                                 int64_t at) {
  using namespace sim_exchange_analysis_detail;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return std::nullopt;
  const std::vector<SimDayFlow> flows = dayFlows(ex, code, kFlowDays, at);
  SimAnalysisFundFlow f;
  const auto sumLast = [&](size_t n, int64_t SimDayFlow::*field) {
    int64_t s = 0;
    for (size_t i = flows.size() > n ? flows.size() - n : 0; i < flows.size(); ++i) s += flows[i].*field;
    return s;
  };
  f.flowIn1Day = sumLast(1, &SimDayFlow::amount);
  f.flowIn5Days = sumLast(5, &SimDayFlow::amount);
  f.flowIn30Days = sumLast(30, &SimDayFlow::amount);
  const auto minutes = SimExchangeIndicators::level2Minutes(ex, code, at);
  const int64_t today = minutes.empty() ? 0 : minutes.back().ddx;
  f.ddx = clamp16(today);
  if (sec->circulatedCapital > 0) {
    int64_t sum = today;
    for (size_t i = 0; i + 1 < flows.size(); ++i) sum += flows[i].volume * 100000 / sec->circulatedCapital;
    f.ddx60Days = clamp16(sum);
  }
  const auto runEndingAt = [&](size_t end) {  // days with inflow in [.., end)
    int n = 0;
    while (end > 0 && flows[end - 1].amount > 0) {
      ++n;
      --end;
    }
    return static_cast<int8_t>(std::min(n, 127));
  };
  f.flowInDays = runEndingAt(flows.size());
  f.lastFlowInDays = flows.empty() ? 0 : runEndingAt(flows.size() - 1);
  return f;
}

std::optional<SimAnalysisStage> SimExchangeAnalysis::stage(const SimExchange& ex, std::string_view code,
                                                           int64_t at) {
  using namespace sim_exchange_analysis_detail;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return std::nullopt;
  const std::vector<SimBar> bars = ex.klines(code, kSimDay, 31, at);
  SimAnalysisStage s;
  if (bars.empty()) return s;
  const auto over = [&](size_t days, int32_t& rise, int32_t& turnover) {
    const int64_t last = bars.back().close;
    const int64_t ref = bars.size() > days ? bars[bars.size() - 1 - days].close : bars.front().open;
    rise = ref > 0 ? clamp32((last - ref) * 10000 / ref) : 0;
    int64_t volume = 0;
    for (size_t i = bars.size() > days ? bars.size() - days : 0; i < bars.size(); ++i) volume += bars[i].volume;
    turnover = sec->circulatedCapital > 0 ? clamp32(volume * 10000 / sec->circulatedCapital) : 0;
  };
  over(7, s.zf7Days, s.hs7Days);
  over(30, s.zf30Days, s.hs30Days);
  return s;
}

std::optional<SimFinancials> SimExchangeAnalysis::financials(const SimExchange& ex, std::string_view code,
                                                             int64_t at) {
  using namespace sim_exchange_analysis_detail;
  const SimSecurity* sec = ex.security(code);
  if (!sec || !hasReports(*sec)) return std::nullopt;
  const auto d = [&](uint64_t salt, double lo, double hi) { return draw(ex, code, salt, lo, hi); };
  SimFinancials f;
  const Report report = latestReport(ex, code, civilDate(at));
  f.publishDate = report.publishDate;
  f.financeDate = report.financeDate;
  f.listingDate = static_cast<int32_t>(d(1, 1993, 2016)) * 10000 + static_cast<int32_t>(d(2, 1, 13)) * 100 +
                  static_cast<int32_t>(d(3, 1, 29));

  // Shares, in 10,000 shares.
  f.generalCapital = clamp32(sec->totalShares() / 10000);
  f.unlimitedSale = clamp32(sec->circulatedShares() / 10000);
  if (sec->kind == kSimStock) f.AShares = f.unlimitedSale;
  else f.foreignShares = f.unlimitedSale;
  f.limitShares = f.generalCapital - f.unlimitedSale;
  std::vector<double> weights;
  for (uint64_t k = 0; k < 8; ++k) weights.push_back(d(10 + k, 0.0, 1.0));
  const std::vector<int32_t> parts = apportion(f.limitShares, weights);
  f.stateOwnership = parts[0];
  f.stateOwnedLegalPersonShares = parts[1];
  f.domesticLegalPersonShares = parts[2];
  f.domesticNaturePerson = parts[3];
  f.otherPromotersShares = parts[4];
  f.raiseCorporateShares = parts[5];
  f.foreignLegalPersonShares = parts[6];
  f.foreignNaturalPersionShares = parts[7];

  // The year's net profit: the market value (10,000s) over a price-earnings ratio, grown yearly.
  double scale = 1;
  for (int i = 0; i < sec->decimal; ++i) scale *= 10;
  const double marketValue = sec->basePrice / scale * static_cast<double>(sec->totalShares()) / 10000;
  double yearProfit = marketValue / d(20, 8, 40);
  for (int32_t y = 2024; y <= report.fiscalYear; ++y) yearProfit *= 1 + d(100 + static_cast<uint64_t>(y), -0.1, 0.25);
  for (int32_t y = report.fiscalYear; y < 2023; ++y) yearProfit /= 1 + d(100 + static_cast<uint64_t>(y + 1), -0.1, 0.25);
  const bool bank = sec->plate == "银行";
  const double profit = yearProfit * report.fraction;
  const double revenue = profit / d(21, 0.05, 0.30);

  // Income statement.
  f.netProfit = clamp32(profit);
  f.netIncome = f.netProfit;
  f.mainBusinessRevenue = clamp32(revenue);
  f.mainBusinessIncome = f.mainBusinessRevenue;
  f.mainProfit = clamp32(revenue * d(22, 0.2, 0.6));
  f.totalProfit = clamp32(profit * 4 / 3);
  f.equityEarnings = clamp32(profit * d(23, 0.0, 0.08));
  f.operatingIncome = clamp32(profit * d(24, 0.0, 0.02));
  f.operatingProfit = f.totalProfit - f.equityEarnings - f.operatingIncome;
  f.salesMargin = f.mainBusinessRevenue > 0 ? clamp32(int64_t{f.mainProfit} * 10000 / f.mainBusinessRevenue) : 0;

  // Balance sheet: equity from the year's return on it, assets from the debt ratio.
  const double equity = yearProfit / d(25, 0.06, 0.20) * (0.9 + 0.1 * report.fraction);
  const double debtRatio = bank ? d(26, 0.90, 0.93) : d(26, 0.30, 0.65);
  f.shareholderEquity = clamp32(equity);
  f.totalAssets = clamp32(equity / (1 - debtRatio));
  f.grossLiabilities = f.totalAssets - f.shareholderEquity;
  f.currentLiability = clamp32(f.grossLiabilities * d(27, 0.5, 0.9));
  f.longTermLiability = f.grossLiabilities - f.currentLiability;
  f.circulatingAssets = clamp32(f.totalAssets * d(28, 0.30, 0.55));
  f.fixedAssets = clamp32(f.totalAssets * d(29, 0.15, 0.35));
  f.intangibleAssets = clamp32(f.totalAssets * d(30, 0.01, 0.05));
  f.capitalFund = clamp32(equity * d(31, 0.10, 0.30));
  f.undistributedProfit = clamp32(equity * d(32, 0.20, 0.40));

  // Cash flow.
  f.operatingCashFlow = clamp32(profit * d(33, 0.6, 1.4));
  f.financingCashFlow = clamp32(profit * d(34, -0.5, 0.5));
  const int32_t investing = clamp32(-profit * d(35, 0.2, 0.9));
  f.increaseAmountCcash = clamp32(int64_t{f.operatingCashFlow} + f.financingCashFlow + investing);
  f.CFROI = f.totalAssets > 0 ? clamp32(int64_t{f.operatingCashFlow} * 10000 / f.totalAssets) : 0;

  // Per share (ten-thousandths) and ratios (hundredths of a percent).
  const auto perShare = [&](int64_t amount) {
    return f.generalCapital > 0 ? clamp32(amount * 10000 / f.generalCapital) : 0;
  };
  f.EPS = perShare(f.netProfit);
  f.BVPS = perShare(f.shareholderEquity);
  f.cashPerShare = perShare(f.operatingCashFlow);
  f.shareFund = perShare(f.capitalFund);
  f.profitPerShare = perShare(f.undistributedProfit);
  f.adjustedBVPS = perShare(int64_t{f.shareholderEquity} - f.intangibleAssets);
  f.ROE = f.shareholderEquity > 0 ? clamp32(int64_t{f.netProfit} * 10000 / f.shareholderEquity) : 0;
  f.equityRatio = f.totalAssets > 0 ? clamp32(int64_t{f.shareholderEquity} * 10000 / f.totalAssets) : 0;
  return f;
}

// ---- bodies ----

fnd::Bytes SimExchangeAnalysis::analysisBody(const SimExchange& ex, int16_t fieldMask, std::string_view code,
                                             int64_t at) {
  using namespace sim_exchange_analysis_detail;
  if (!ex.security(code)) return {};
  const int16_t mask = static_cast<int16_t>(fieldMask & 0x0F);
  fnd::Bytes b;
  wire::put16(b, mask);
  if (mask & 0x01) {
    const SimAnalysisBasis s = basis(ex, code, at).value_or(SimAnalysisBasis{});
    wire::put8(b, s.tag);
    wire::put32(b, s.udd);
    wire::put32(b, s.upp);
    wire::put32(b, s.ls);
    wire::put32(b, s.hs);
    wire::put16(b, s.d3);
  }
  if (mask & 0x02) {
    const std::vector<SimAnalysisPlate> rows = plates(ex, code, at);
    wire::putU16(b, static_cast<uint16_t>(rows.size()));
    for (const SimAnalysisPlate& p : rows) {
      wire::putText(b, p.code);
      wire::putText(b, p.name);
      wire::put8(b, p.bit);
      wire::put32(b, p.price);
      wire::put32(b, p.zfVal);
      wire::put16(b, p.plateId);
      wire::put32(b, p.flowIn);
    }
  }
  if (mask & 0x04) {
    const SimAnalysisFundFlow f = fundFlow(ex, code, at).value_or(SimAnalysisFundFlow{});
    wire::put32(b, expandSigned(f.flowIn1Day));
    wire::put32(b, expandSigned(f.flowIn5Days));
    wire::put32(b, expandSigned(f.flowIn30Days));
    wire::put16(b, f.ddx);
    wire::put16(b, f.ddx60Days);
    wire::put8(b, f.lastFlowInDays);
    wire::put8(b, f.flowInDays);
  }
  if (mask & 0x08) {
    const SimAnalysisStage s = stage(ex, code, at).value_or(SimAnalysisStage{});
    wire::put32(b, s.zf7Days);
    wire::put32(b, s.hs7Days);
    wire::put32(b, s.zf30Days);
    wire::put32(b, s.hs30Days);
  }
  return b;
}

fnd::Bytes SimExchangeAnalysis::financialBody(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_analysis_detail;
  if (!ex.security(code)) return {};
  fnd::Bytes b;
  writeFinancials(b, financials(ex, code, at).value_or(SimFinancials{}));
  return b;
}

fnd::Bytes SimExchangeAnalysis::marketFinancialBody(const SimExchange& ex, int16_t market, int32_t crc,
                                                    int64_t at) {
  using namespace sim_exchange_analysis_detail;
  const std::string_view prefix = market == 1 ? "SH" : market == 2 ? "SZ" : "";
  fnd::Bytes rows;
  int16_t count = 0;
  if (!prefix.empty()) {
    for (const SimSecurity& sec : ex.securities()) {
      if (!std::string_view(sec.code).starts_with(prefix)) continue;
      const std::optional<SimFinancials> f = financials(ex, sec.code, at);
      if (!f) continue;
      wire::putText(rows, sec.code);
      for (int32_t v : {f->publishDate, f->financeDate, f->EPS, f->BVPS, f->generalCapital, f->unlimitedSale})
        wire::put32(rows, v);
      ++count;
    }
  }
  const auto current = static_cast<int32_t>(wire::crc32(rows.data(), rows.size()));
  fnd::Bytes b;
  wire::put32(b, current);
  if (current == crc) {
    wire::put16(b, 0);
    return b;
  }
  wire::put16(b, count);
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}

void SimExchangeAnalysis::install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                                  SimExchangeServer::Now now) {
  using namespace sim_exchange_analysis_detail;
  if (!now) now = [] { return static_cast<int64_t>(std::floor(fnd::Clock::wall())); };
  server.setHandler(2973, [ex = exchange, now](const MarketPacket& request) {
    int32_t pos = 0;
    const int16_t mask = wire::get16(request.body, pos);
    const std::string code = wire::getText(request.body, pos);
    return std::vector<MarketReply>{MarketReply(analysisBody(*ex, mask, code, now()))};
  });
  server.setHandler(2974, [ex = exchange, now](const MarketPacket& request) {
    int32_t pos = 0;
    const std::string code = wire::getText(request.body, pos);
    return std::vector<MarketReply>{MarketReply(financialBody(*ex, code, now()))};
  });
  server.setHandler(2975, [ex = exchange, now](const MarketPacket& request) {
    int32_t pos = 0;
    const int16_t market = wire::get16(request.body, pos);
    const int32_t crc = wire::get32(request.body, pos);
    return std::vector<MarketReply>{MarketReply(marketFinancialBody(*ex, market, crc, now()))};
  });
}

}  // namespace quillon::peers
