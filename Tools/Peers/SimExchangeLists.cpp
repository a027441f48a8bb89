#include "SimExchangeLists.h"

#include "PeerWire.h"
#include "SimExchangeAnalysis.h"
#include "SimExchangeCapitalFlow.h"
#include "SimExchangeServer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <map>
#include <mutex>
#include <utility>


namespace quillon::peers {

namespace sim_exchange_lists_detail {

int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
int16_t clamp16(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); }

// Rise in millionths of the previous close (0 without one).
int64_t riseOf(int64_t last, int64_t prev) { return prev > 0 ? (last - prev) * 1000000 / prev : 0; }

struct Leader {
  std::string code, name;
  int8_t decimal = 0;
  int32_t last = 0;
  int32_t rise = 0;  // hundredths of a percent
};

// One row before it is written.
struct Row {
  std::string code, name;
  int8_t decimal = 2, kind = 0;
  int32_t prev = 0, open = 0, last = 0, high = 0, low = 0;
  int64_t volume = 0, amount = 0, outer = 0, lastVolume = 0;
  int16_t volumeUnit = 100, volumeRatio = 0, turnover = 0, weibi = 0;
  int32_t ask1 = 0, bid1 = 0;
  int32_t yposition = 0, ysettlement = 0, position = 0, settlement = 0;
  int16_t board = 0;
  int16_t speedUp = 0;
  int32_t syRatio = 0, sjRatio = 0;
  int32_t rise7 = 0, turnover7 = 0, rise30 = 0, turnover30 = 0;
  int16_t ddx = 0, ddy = 0;
  int32_t ddz = 0, ddx60 = 0, ddy60 = 0;
  int8_t ddxRise10 = 0, ddxRun = 0;
  // Currency units; [0] the day, [1] 5 days, [2] 30 days.
  int64_t fundIn[3] = {}, fundOut[3] = {}, fundAmount[3] = {};
  int16_t mainBuyOrder = 0, mainSellOrder = 0, mainBuyDeal = 0, mainSellDeal = 0;
  int64_t mainBuyAmount = 0, mainSellAmount = 0;
  int16_t up = 0, down = 0, flat = 0;
  int64_t ltsz = 0, zsz = 0;
  std::optional<Leader> upLeader, downLeader;
};

int16_t boardOf(const SimExchange& ex, const SimSecurity& sec) {
  if (sec.plate.empty()) return 0;
  const std::vector<std::string> codes = SimExchangeLists::plateCodes(ex);
  for (size_t i = 0; i < codes.size(); ++i)
    if (SimExchangeLists::plateName(ex, codes[i]) == sec.plate) return static_cast<int16_t>(i + 1);
  return 0;
}

std::optional<Row> securityRow(const SimExchange& ex, const SimSecurity& sec, int64_t at) {
  std::optional<SimQuote> q = ex.quote(sec.code, at);
  if (!q) return std::nullopt;
  Row r;
  r.code = sec.code;
  r.name = sec.name;
  r.decimal = sec.decimal;
  r.kind = sec.kind;
  r.prev = q->prevClose;
  r.open = q->open;
  r.last = q->last;
  r.high = q->high;
  r.low = q->low;
  r.volume = q->volume;
  r.amount = q->amount;
  r.outer = q->outerVolume;
  r.lastVolume = q->lastVolume;
  r.volumeUnit = sec.volumeUnit;
  r.volumeRatio = clamp16(q->volumeRatio);
  r.turnover = sec.circulatedCapital > 0 ? clamp16(q->volume * 10000 / sec.circulatedCapital) : 0;
  const SimOrderBook book = ex.orderBook(sec.code, at, 5);
  int64_t bidVol = 0, askVol = 0;
  for (const auto& l : book.bids) bidVol += l.volume;
  for (const auto& l : book.asks) askVol += l.volume;
  r.weibi = bidVol + askVol > 0 ? clamp16((bidVol - askVol) * 10000 / (bidVol + askVol)) : 0;
  r.ask1 = book.asks.empty() ? 0 : book.asks.front().price;
  r.bid1 = book.bids.empty() ? 0 : book.bids.front().price;
  r.yposition = q->prevPosition;
  r.ysettlement = q->prevSettlement;
  r.position = q->position;
  r.settlement = q->settlement;
  r.board = boardOf(ex, sec);
  return r;
}

// Groups whose figures take more than the quote: computed only when the mask or the sort asks.
enum Extra : uint32_t {
  kExtraSpeed = 1u << 5,
  kExtraValuation = 1u << 8,
  kExtraStage = 1u << 10,
  kExtraDDX = 1u << 11,
  kExtraFlow = 1u << 12,
  kExtraMain = 1u << 14,
};

uint32_t extrasOfColumn(int8_t column) {
  if (column >= 5 && column <= 8) return kExtraStage;
  if (column >= 10 && column <= 16) return kExtraDDX;
  if (column >= 17 && column <= 19) return kExtraFlow;
  if (column == 23 || column == 24) return kExtraValuation;
  if (column == 25) return kExtraSpeed;
  return 0;
}

// Fills the order-flow groups from the flows of the days up to the one shown, oldest first.
void fillFlows(Row& r, const std::vector<SimCapitalFlow>& days) {
  if (days.empty()) return;
  const SimCapitalFlow& today = days.back();
  r.ddx = clamp16(today.ddx());
  r.ddy = clamp16(today.ddy());
  r.ddz = today.ddz();
  int64_t ddx60 = 0, ddy60 = 0;
  for (const auto& d : days) {
    ddx60 += d.ddx();
    ddy60 += d.ddy();
  }
  r.ddx60 = clamp32(ddx60);
  r.ddy60 = clamp32(ddy60);
  for (size_t i = days.size() > 10 ? days.size() - 10 : 0; i < days.size(); ++i) r.ddxRise10 += days[i].ddx() > 0;
  for (size_t i = days.size(); i > 0 && days[i - 1].ddx() > 0; --i) ++r.ddxRun;
  const auto big = [](const SimCapitalFlow& f, int side) {
    return f.amount[kSimBigOrder][static_cast<size_t>(side)] + f.amount[kSimSuperBigOrder][static_cast<size_t>(side)];
  };
  const size_t spans[3] = {1, 5, 30};
  for (size_t k = 0; k < 3; ++k)
    for (size_t i = days.size() > spans[k] ? days.size() - spans[k] : 0; i < days.size(); ++i) {
      r.fundIn[k] += big(days[i], 0);
      r.fundOut[k] += big(days[i], 1);
      r.fundAmount[k] += days[i].totalAmount();
    }
  r.mainBuyOrder = clamp16(today.count[kSimSuperBigOrder][0]);
  r.mainSellOrder = clamp16(today.count[kSimSuperBigOrder][1]);
  r.mainBuyDeal = clamp16(today.count[kSimBigOrder][0]);
  r.mainSellDeal = clamp16(today.count[kSimBigOrder][1]);
  r.mainBuyAmount = big(today, 0);
  r.mainSellAmount = big(today, 1);
}

// The daily flows of `days` trading days up to the one shown (fewer at the start of the model).
std::vector<SimCapitalFlow> dailyFlows(const SimExchange& ex, const SimSecurity& sec, int64_t at, int32_t days) {
  std::vector<SimCapitalFlow> out;
  for (const auto& d : SimExchangeCapitalFlow::days(ex, sec.code, 0, days, at)) out.push_back(d.flow);
  return out;
}

int32_t flowDaysFor(uint32_t extras) {
  if (extras & kExtraDDX) return 60;
  if (extras & kExtraFlow) return 30;
  return (extras & kExtraMain) ? 1 : 0;
}

// Ratio of a price to a per-share figure in ten-thousandths, in hundredths.
int32_t ratioOf(int32_t price, int8_t decimal, int32_t perShare) {
  if (perShare <= 0 || price <= 0) return 0;
  int64_t scale = 1;
  for (int i = 0; i < decimal; ++i) scale *= 10;
  return clamp32(int64_t{price} * 1000000 / (int64_t{perShare} * scale));
}

void fillExtras(const SimExchange& ex, const SimSecurity& sec, Row& r, int64_t at, uint32_t extras) {
  if (extras & kExtraSpeed) {
    const std::vector<SimMinute> line = ex.minuteLine(sec.code, at);
    if (line.size() > 1) {
      const int64_t before = line[line.size() > 5 ? line.size() - 6 : 0].price;
      r.speedUp = before > 0 ? clamp16((line.back().price - before) * 10000 / before) : 0;
    }
  }
  if (extras & kExtraValuation) {
    if (const auto f = SimExchangeAnalysis::financials(ex, sec.code, at)) {
      r.syRatio = ratioOf(r.last, r.decimal, f->EPS);
      r.sjRatio = ratioOf(r.last, r.decimal, f->BVPS);
    }
  }
  if (extras & kExtraStage) {
    if (const auto st = SimExchangeAnalysis::stage(ex, sec.code, at)) {
      r.rise7 = st->zf7Days;
      r.turnover7 = st->hs7Days;
      r.rise30 = st->zf30Days;
      r.turnover30 = st->hs30Days;
    }
  }
  if (const int32_t days = flowDaysFor(extras)) fillFlows(r, dailyFlows(ex, sec, at, days));
}

std::vector<const SimSecurity*> plateMembers(const SimExchange& ex, const std::string& plate) {
  std::vector<const SimSecurity*> out;
  for (const auto& s : ex.securities())
    if (s.kind == kSimStock && s.plate == plate) out.push_back(&s);
  return out;
}

std::vector<const SimSecurity*> allShares(const SimExchange& ex) {
  std::vector<const SimSecurity*> out;
  for (const auto& s : ex.securities())
    if (s.kind == kSimStock) out.push_back(&s);
  return out;
}

// The securities of a ranked list: the Hong Kong lists hold the Hong Kong stocks, the US lists
// the US stocks, every other list the A shares.
std::vector<const SimSecurity*> rankedMembers(const SimExchange& ex, uint16_t listId) {
  const int8_t kind = SimExchangeLists::isHongKongListId(listId) ? kSimHKStock
                      : SimExchangeLists::isUSListId(listId)     ? kSimUSStock
                                                                 : kSimStock;
  if (kind == kSimStock) return allShares(ex);
  std::vector<const SimSecurity*> out;
  for (const auto& s : ex.securities())
    if (s.kind == kind) out.push_back(&s);
  return out;
}

double pow10(int8_t decimal) {
  double p = 1;
  for (int i = 0; i < decimal; ++i) p *= 10;
  return p;
}

// A plate row: an index of its members' prices (1000.00 at the previous close, the mean of the
// members' price ratios), their summed volumes and amounts, counts, market values and leaders.
std::optional<Row> plateRow(const SimExchange& ex, const std::string& code, int16_t board, int64_t at,
                            uint32_t extras) {
  const std::string plate = SimExchangeLists::plateName(ex, code);
  if (plate.empty()) return std::nullopt;
  Row r;
  r.code = code;
  r.name = plate;
  r.board = board;
  r.prev = 100000;
  double open = 0, last = 0, high = 0, low = 0;
  int n = 0;
  std::vector<SimCapitalFlow> flows;  // the members' orders summed day by day
  const int32_t flowDays = flowDaysFor(extras);
  for (const SimSecurity* sec : plateMembers(ex, plate)) {
    if (flowDays > 0) {
      const std::vector<SimCapitalFlow> own = dailyFlows(ex, *sec, at, flowDays);
      if (flows.size() < own.size()) flows.insert(flows.begin(), own.size() - flows.size(), SimCapitalFlow{});
      const size_t offset = flows.size() - own.size();
      for (size_t i = 0; i < own.size(); ++i) {
        SimCapitalFlow& into = flows[offset + i];
        for (size_t c = 0; c < 4; ++c)
          for (size_t side = 0; side < 2; ++side) {
            into.count[c][side] += own[i].count[c][side];
            into.volume[c][side] += own[i].volume[c][side];
            into.amount[c][side] += own[i].amount[c][side];
          }
        into.circulatedCapital += own[i].circulatedCapital;
      }
    }
    std::optional<Row> m = securityRow(ex, *sec, at);
    if (!m || m->prev <= 0) continue;
    ++n;
    open += double(m->open) / m->prev;
    last += double(m->last) / m->prev;
    high += double(m->high) / m->prev;
    low += double(m->low) / m->prev;
    r.volume += m->volume;
    r.amount += m->amount;
    r.outer += m->outer;
    r.lastVolume += m->lastVolume;
    if (m->last > m->prev) ++r.up;
    else if (m->last < m->prev) ++r.down;
    else ++r.flat;
    const double price = m->last / pow10(m->decimal);
    r.ltsz += static_cast<int64_t>(price * static_cast<double>(sec->circulatedShares()) / 10000);
    r.zsz += static_cast<int64_t>(price * static_cast<double>(sec->totalShares()) / 10000);
    Leader l{m->code, m->name, m->decimal, m->last, static_cast<int32_t>(riseOf(m->last, m->prev) / 100)};
    const int64_t rise = riseOf(m->last, m->prev);
    if (!r.upLeader || rise > int64_t(r.upLeader->rise) * 100) r.upLeader = l;
    if (!r.downLeader || rise < int64_t(r.downLeader->rise) * 100) r.downLeader = l;
  }
  if (n > 0) {
    r.open = static_cast<int32_t>(100000 * open / n);
    r.last = static_cast<int32_t>(100000 * last / n);
    r.high = static_cast<int32_t>(100000 * high / n);
    r.low = static_cast<int32_t>(100000 * low / n);
  }
  fillFlows(r, flows);
  return r;
}

// The figure a list column sorts by; none for a column the rows have no figure for.
std::optional<double> sortKey(const Row& r, int8_t column) {
  const auto ratio = [](double a, double b) { return b != 0 ? a / b : 0.0; };
  switch (column) {
    case 1: return r.last > 0 && r.prev > 0 ? ratio(r.last - r.prev, r.prev) : 0.0;
    case 2: case 31: return double(r.volume);
    case 3: return double(r.amount);
    case 4: {
      double p = r.last != 0 ? r.last : r.prev;
      for (int i = 0; i < r.decimal; ++i) p /= 10;
      return p;
    }
    case 5: return r.rise7;
    case 6: return r.turnover7;
    case 7: return r.rise30;
    case 8: return r.turnover30;
    case 10: return r.ddx;
    case 11: return r.ddy;
    case 12: return r.ddz;
    case 13: return r.ddx60;
    case 14: return r.ddy60;
    case 15: return r.ddxRise10;
    case 16: return r.ddxRun;
    case 17: return double(r.fundIn[0] - r.fundOut[0]);
    case 18: return double(r.fundIn[1] - r.fundOut[1]);
    case 19: return double(r.fundIn[2] - r.fundOut[2]);
    case 20: return r.volumeRatio;
    case 21: return r.turnover;
    case 22: return r.high > 0 && r.prev != 0 ? std::abs(ratio(r.low - r.high, r.prev)) : 0.0;
    case 23: return r.syRatio;
    case 24: return r.sjRatio;
    case 25: return r.speedUp;
    case 26: return r.weibi;
    case 27: return r.last > 0 ? double(r.last - r.prev) : 0.0;
    case 28: return r.high;
    case 29: return r.low;
    case 30: return double(r.position - r.yposition);
    case 32: return r.position;
    case 33: return r.settlement;
    case 34: return r.ysettlement;
    case 35: return r.open;
    case 36: return r.prev;
    case 46: return r.bid1;
    case 47: return r.ask1;
    default: return std::nullopt;
  }
}

// Sorts (unless a code list) and cuts the page; answers the total before the cut.
int16_t arrange(std::vector<Row>& rows, const SimExchangeLists::Query& q) {
  if (SimExchangeLists::isCodeListId(q.listId)) return clamp16(static_cast<int64_t>(rows.size()));
  const bool largestFirst = q.sortType == 0;
  if (q.sortField == SimExchangeLists::kSortCode) {
    std::stable_sort(rows.begin(), rows.end(), [largestFirst](const Row& a, const Row& b) {
      return largestFirst ? a.code > b.code : a.code < b.code;
    });
  } else if (!rows.empty() && sortKey(rows.front(), q.sortField)) {
    std::stable_sort(rows.begin(), rows.end(), [&q, largestFirst](const Row& a, const Row& b) {
      const double ka = *sortKey(a, q.sortField), kb = *sortKey(b, q.sortField);
      if (ka != kb) return largestFirst ? ka > kb : ka < kb;
      return a.code < b.code;
    });
  }
  const int16_t total = clamp16(static_cast<int64_t>(rows.size()));
  const size_t from = static_cast<size_t>(std::clamp<int64_t>(q.beginPos, 0, static_cast<int64_t>(rows.size())));
  const size_t count = static_cast<size_t>(std::max<int64_t>(q.reqCount, 0));
  const size_t to = std::min(rows.size(), from + count);
  rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(to), rows.end());
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(from));
  return total;
}

void writeLeader(fnd::Bytes& b, const std::optional<Leader>& l) {
  const Leader none;
  const Leader& x = l ? *l : none;
  wire::putText(b, x.code);
  wire::putText(b, x.name);
  wire::put8(b, x.decimal);
  wire::put32(b, x.last);
  wire::put32(b, x.rise);
}

void writeRow(fnd::Bytes& b, const Row& r, uint32_t mask, bool board) {
  namespace F = wire;
  const auto has = [mask](int bit) { return ((mask >> bit) & 1u) != 0; };
  const auto zeros = [&b](size_t n) { b.insert(b.end(), n, 0); };
  F::putText(b, r.code);
  F::putText(b, r.name);
  F::put8(b, r.decimal);
  F::put8(b, wireTypeOf(r.kind));
  F::put32(b, r.prev);
  F::put32(b, r.open);
  F::put32(b, r.last);
  F::put32(b, r.high);
  F::put32(b, r.low);
  const auto tenThousands = [&b](int64_t amount) {
    F::put32(b, static_cast<int32_t>(SimExchangeServer::expandWord(amount / 10000)));
  };
  tenThousands(r.amount);
  if (board) F::put16(b, r.board);
  if (has(0)) {
    F::put16(b, r.volumeUnit);
    F::put32(b, clamp32(r.volume));
  }
  if (has(1)) F::put32(b, clamp32(r.outer));
  if (has(2)) F::put32(b, clamp32(r.lastVolume));
  if (has(3)) F::put16(b, r.volumeRatio);
  if (has(4)) F::put16(b, r.turnover);
  if (has(5)) F::put16(b, r.speedUp);
  if (has(6)) F::put16(b, r.weibi);
  if (has(7)) zeros(1);  // notes
  if (has(8)) {
    F::put32(b, r.syRatio);
    F::put32(b, r.sjRatio);
  }
  if (has(9)) {
    F::put32(b, r.ask1);
    F::put32(b, r.bid1);
  }
  if (has(10))
    for (int32_t v : {r.rise7, r.turnover7, r.rise30, r.turnover30}) F::put32(b, v);
  if (has(11)) {
    F::put16(b, r.ddx);
    F::put16(b, r.ddy);
    for (int32_t v : {r.ddz, r.ddx60, r.ddy60}) F::put32(b, v);
    F::put8(b, r.ddxRise10);
    F::put8(b, r.ddxRun);
  }
  if (has(12)) {
    tenThousands(r.fundIn[0]);
    tenThousands(r.fundOut[0]);
    for (size_t k = 1; k < 3; ++k) {
      tenThousands(r.fundIn[k]);
      tenThousands(r.fundOut[k]);
      tenThousands(r.fundAmount[k]);
    }
  }
  if (has(13)) {
    F::put32(b, r.yposition);
    F::put32(b, r.ysettlement);
    F::put32(b, r.position);
    F::put32(b, r.settlement);
  }
  if (has(14)) {
    for (int16_t v : {r.mainBuyOrder, r.mainSellOrder, r.mainBuyDeal, r.mainSellDeal}) F::put16(b, v);
    F::put32(b, SimExchangeServer::tenThousands(r.mainBuyAmount));
    F::put32(b, SimExchangeServer::tenThousands(r.mainSellAmount));
  }
  if (has(15)) zeros(1);
  if (has(16)) zeros(2);
  if (has(17)) zeros(2);
  if (has(18)) {
    F::put16(b, r.up);
    F::put16(b, r.down);
    F::put16(b, r.flat);
  }
  if (has(19)) {
    F::put32(b, clamp32(r.ltsz));
    F::put32(b, clamp32(r.zsz));
  }
  if (has(20)) writeLeader(b, r.upLeader);
  if (has(21)) writeLeader(b, r.downLeader);
}

int64_t wallClock() { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace sim_exchange_lists_detail

std::vector<std::string> SimExchangeLists::plateCodes(const SimExchange& ex) {
  std::vector<std::string> names;
  for (const auto& s : ex.securities())
    if (!s.plate.empty() && std::find(names.begin(), names.end(), s.plate) == names.end()) names.push_back(s.plate);
  std::vector<std::string> codes;
  for (size_t i = 0; i < names.size(); ++i) {
    std::string n = std::to_string(i + 1);
    codes.push_back("BK" + std::string(4 - std::min<size_t>(4, n.size()), '0') + n);
  }
  return codes;
}

std::string SimExchangeLists::plateName(const SimExchange& ex, std::string_view plateCode) {
  std::vector<std::string> names;
  for (const auto& s : ex.securities())
    if (!s.plate.empty() && std::find(names.begin(), names.end(), s.plate) == names.end()) names.push_back(s.plate);
  const std::vector<std::string> codes = plateCodes(ex);
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == plateCode) return names[i];
  return {};
}

std::optional<SimExchangeLists::Query> SimExchangeLists::readRequest(const fnd::Bytes& body, bool extended) {
  Query q;
  const size_t head = extended ? 6 : 4;
  if (body.size() < head) return std::nullopt;
  int32_t pos = 0;
  q.listId = wire::getU16(body, pos);
  q.mask = extended ? static_cast<uint32_t>(wire::get32(body, pos)) & 0x3FFFFFu
                    : static_cast<uint32_t>(wire::getU16(body, pos));
  const auto left = [&body, &pos](size_t n) { return static_cast<size_t>(pos) + n <= body.size(); };
  const auto readText = [&](std::string& out) {
    if (!left(2)) return false;
    const int16_t len = wire::get16(body, pos);
    if (len < 0 || !left(static_cast<size_t>(len))) return false;
    out.assign(body.begin() + pos, body.begin() + pos + len);
    pos += len;
    return true;
  };
  if (isCodeListId(q.listId)) {
    if (!left(2)) return std::nullopt;
    const int16_t n = wire::get16(body, pos);
    for (int16_t i = 0; i < n; ++i) {
      std::string code;
      if (!readText(code)) return std::nullopt;
      q.codes.push_back(std::move(code));
    }
    return q;
  }
  if (!left(6)) return std::nullopt;
  q.sortField = wire::get8(body, pos);
  q.sortType = wire::get8(body, pos);
  q.beginPos = wire::get16(body, pos);
  q.reqCount = wire::get16(body, pos);
  if (q.listId == 4095 && static_cast<size_t>(pos) < body.size()) {
    std::string code;
    if (!readText(code)) return std::nullopt;
    q.codes.push_back(std::move(code));
  }
  return q;
}

namespace sim_exchange_lists_detail {

// The security rows one server has computed for the instant it last answered, by figure groups
// and code. A row depends only on the security, the instant and the groups, and the 60-day order
// flows behind some groups are costly, so a client paging or re-sorting a list at one instant
// has them computed once. Computed outside the lock; a row computed twice is the same row.
class RowMemo {
 public:
  std::optional<Row> row(const SimExchange& ex, const SimSecurity& sec, int64_t at, uint32_t extras) {
    const auto key = std::make_pair(extras, sec.code);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (at != at_) {
        rows_.clear();
        at_ = at;
      }
      if (const auto it = rows_.find(key); it != rows_.end()) return it->second;
    }
    std::optional<Row> r = securityRow(ex, sec, at);
    if (r) fillExtras(ex, sec, *r, at, extras);
    std::lock_guard<std::mutex> lock(mutex_);
    if (at == at_) rows_.emplace(key, r);
    return r;
  }

 private:
  std::mutex mutex_;
  int64_t at_ = INT64_MIN;
  std::map<std::pair<uint32_t, std::string>, std::optional<Row>> rows_;
};

// The rows of a 2955 list as sent: selected, with the figures of the mask (and the sort), sorted
// and cut; `total` gets the length before the cut. Rows come from `memo` when one is given.
std::vector<Row> stockRows(const SimExchange& ex, const SimExchangeLists::Query& query, int64_t at, int16_t& total,
                           RowMemo* memo = nullptr) {
  const uint32_t mask = query.mask & 0xFFFFu;
  const uint32_t extras =
      (mask | (SimExchangeLists::isCodeListId(query.listId) ? 0u : extrasOfColumn(query.sortField))) &
      (kExtraSpeed | kExtraValuation | kExtraStage | kExtraDDX | kExtraFlow | kExtraMain);
  const std::vector<std::string> plates = SimExchangeLists::plateCodes(ex);
  const auto plateRowOf = [&](const std::string& code) -> std::optional<Row> {
    const auto it = std::find(plates.begin(), plates.end(), code);
    if (it == plates.end()) return std::nullopt;
    return plateRow(ex, code, static_cast<int16_t>(it - plates.begin() + 1), at,
                    extras & (kExtraDDX | kExtraFlow | kExtraMain));
  };
  const auto securityRowOf = [&](const SimSecurity& sec) -> std::optional<Row> {
    if (memo) return memo->row(ex, sec, at, extras);
    std::optional<Row> r = securityRow(ex, sec, at);
    if (r) fillExtras(ex, sec, *r, at, extras);
    return r;
  };
  // The board list and the plate codes of a code list give plate rows (a plate's own quote row).
  if (query.listId == SimExchangeLists::kBoardListId) {
    std::vector<Row> rows;
    for (const auto& code : plates)
      if (auto r = plateRowOf(code)) rows.push_back(std::move(*r));
    total = arrange(rows, query);
    return rows;
  }
  std::vector<const SimSecurity*> secs;
  if (SimExchangeLists::isCodeListId(query.listId)) {
    std::vector<Row> rows;
    for (const auto& code : query.codes) {
      if (const SimSecurity* s = ex.security(code)) {
        if (auto r = securityRowOf(*s)) rows.push_back(std::move(*r));
      } else if (auto r = plateRowOf(code)) {
        rows.push_back(std::move(*r));
      }
    }
    total = arrange(rows, query);
    return rows;
  } else if (query.listId == 4095 && !query.codes.empty()) {
    const std::string& code = query.codes.front();
    const SimSecurity* s = ex.security(code);
    if (s && s->kind == kSimIndex) secs = allShares(ex);
    else if (std::string plate = SimExchangeLists::plateName(ex, code); !plate.empty()) secs = plateMembers(ex, plate);
  } else {
    secs = rankedMembers(ex, query.listId);
  }
  std::vector<Row> rows;
  for (const SimSecurity* s : secs)
    if (auto r = securityRowOf(*s)) rows.push_back(std::move(*r));
  total = arrange(rows, query);
  return rows;
}

fnd::Bytes stockListBody(const SimExchange& ex, const SimExchangeLists::Query& query, int64_t at, RowMemo* memo) {
  int16_t total = 0;
  const std::vector<Row> rows = stockRows(ex, query, at, total, memo);
  const uint32_t mask = query.mask & 0xFFFFu;
  fnd::Bytes b;
  wire::put16(b, static_cast<int16_t>(query.listId));
  wire::putU16(b, static_cast<uint16_t>(mask));
  wire::put16(b, total);
  wire::put16(b, static_cast<int16_t>(rows.size()));
  for (const Row& r : rows) writeRow(b, r, mask, query.listId == SimExchangeLists::kBoardListId);
  return b;
}

}  // namespace sim_exchange_lists_detail

std::vector<std::string> SimExchangeLists::pageCodes(const SimExchange& ex, const Query& query, int64_t at) {
  using namespace sim_exchange_lists_detail;
  int16_t total = 0;
  std::vector<std::string> codes;
  for (const Row& r : stockRows(ex, query, at, total)) codes.push_back(r.code);
  return codes;
}

fnd::Bytes SimExchangeLists::stockListBody(const SimExchange& ex, const Query& query, int64_t at) {
  return sim_exchange_lists_detail::stockListBody(ex, query, at, nullptr);
}

fnd::Bytes SimExchangeLists::plateListBody(const SimExchange& ex, const Query& query, int64_t at) {
  using namespace sim_exchange_lists_detail;
  const std::vector<std::string> all = plateCodes(ex);
  std::vector<std::string> codes = isCodeListId(query.listId) ? query.codes : all;
  const uint32_t mask = query.mask & 0x3FFFFFu;
  const uint32_t extras = (mask | (isCodeListId(query.listId) ? 0u : extrasOfColumn(query.sortField))) &
                          (kExtraDDX | kExtraFlow | kExtraMain);
  std::vector<Row> rows;
  for (const auto& code : codes) {
    const auto it = std::find(all.begin(), all.end(), code);
    if (it == all.end()) continue;
    if (auto r = plateRow(ex, code, static_cast<int16_t>(it - all.begin() + 1), at, extras))
      rows.push_back(std::move(*r));
  }
  const int16_t total = arrange(rows, query);
  const bool board = query.listId == 105 || query.listId == 113 || query.listId == 114;
  fnd::Bytes b;
  wire::put16(b, static_cast<int16_t>(query.listId));
  wire::put32(b, static_cast<int32_t>(mask));
  wire::put16(b, total);
  wire::put16(b, static_cast<int16_t>(rows.size()));
  for (const Row& r : rows) writeRow(b, r, mask, board);
  return b;
}

void SimExchangeLists::install(MarketServer& server, std::shared_ptr<const SimExchange> exchange, Now now) {
  using namespace sim_exchange_lists_detail;
  if (!now) now = wallClock;
  // A request that cannot be read is answered with an empty packet.
  auto memo = std::make_shared<RowMemo>();
  server.setHandler(2955, [exchange, now, memo](const MarketPacket& request) {
    auto q = readRequest(request.body, false);
    return std::vector<MarketReply>{
        MarketReply(q ? sim_exchange_lists_detail::stockListBody(*exchange, *q, now(), memo.get()) : fnd::Bytes())};
  });
  server.setHandler(2990, [exchange, now](const MarketPacket& request) {
    auto q = readRequest(request.body, true);
    return std::vector<MarketReply>{MarketReply(q ? plateListBody(*exchange, *q, now()) : fnd::Bytes())};
  });
}

}  // namespace quillon::peers
