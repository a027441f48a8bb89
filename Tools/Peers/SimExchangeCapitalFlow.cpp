/*
 * Turns the deals of a simulated exchange into buy and sell orders graded by amount, sums them
 * into capital-flow figures and encodes these as market server replies. A request runs from its
 * handler through a body function to orders(), whose result flow() adds up for one day and days()
 * gathers over many. Index 0 of each side pair is buying and 1 is selling, in the sums as well as
 * on the wire. Nothing is kept here; flows of finished days are memoised in the exchange. A code
 * the exchange does not know gives an empty body.
 */
#include "SimExchangeCapitalFlow.h"

#include "PeerCalendar.h"
#include "PeerWire.h"
#include "Foundation/Clock.h"
#include "SimExchangeTicks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quillon::peers {

namespace sim_exchange_capital_flow_detail {


// Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would turn it into -25536
// and flip the sign of a flow.
int16_t clamp16(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); }
int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

int64_t daysFromCivil(int32_t yyyymmdd) { return calendar::daysFromDate(yyyymmdd); }
int32_t civilFromDays(int64_t days) { return calendar::dateFromDays(days); }

// Adding 7 keeps the remainder non-negative for days before 1970: day -1 gives (-1 + 7 + 4) % 7 =
// 3, a Wednesday. Only weekends are ruled out; holidays are not looked at.
bool isWeekday(int64_t days) {
  const int64_t wd = ((days % 7) + 7 + 4) % 7;  // 1970-01-01 was a Thursday; 0 Sunday
  return wd != 0 && wd != 6;
}

// Gives 0 for a big buy, 1 for a big sell, 2 for a very big buy and 3 for a very big sell. Smaller
// orders would also come out as 0 or 1, so callers filter with isBig first.
int8_t kindOf(const SimCapitalOrder& o) {
  return static_cast<int8_t>((o.size == kSimSuperBigOrder ? 2 : 0) + (o.buy ? 0 : 1));
}

// Relies on the size codes rising with the order size.
bool isBig(const SimCapitalOrder& o) { return o.size >= kSimBigOrder; }

// Writes the shares of the day's amount for buys, then for sells, each from medium to very big,
// followed by the order counts. Readers go by position, so the order of the writes is the format.
void writeOrderStat(fnd::Bytes& b, const SimCapitalFlow& f, bool extended) {
  for (int side : {0, 1})
    for (int8_t size : {kSimMidOrder, kSimBigOrder, kSimSuperBigOrder})
      wire::put16(b, clamp16(f.share(size, side)));
  auto count = [&](int8_t size, int side) { wire::put16(b, clamp16(f.count[size][side])); };
  if (extended) {
    // The extended form sends all four sizes from very big down to small, 8 counts in all. The
    // short form below sends 4 and puts big before very big, so the two cannot share a prefix.
    count(kSimSuperBigOrder, 0), count(kSimSuperBigOrder, 1), count(kSimBigOrder, 0), count(kSimBigOrder, 1);
    count(kSimMidOrder, 0), count(kSimMidOrder, 1), count(kSimSmallOrder, 0), count(kSimSmallOrder, 1);
  } else {
    count(kSimBigOrder, 0), count(kSimBigOrder, 1), count(kSimSuperBigOrder, 0), count(kSimSuperBigOrder, 1);
  }
}

}  // namespace sim_exchange_capital_flow_detail

// ---- SimCapitalFlow ----

int64_t SimCapitalFlow::orders(int side) const {
  using namespace sim_exchange_capital_flow_detail;
  int64_t n = 0;
  for (const auto& c : count) n += c[static_cast<size_t>(side)];
  return n;
}

int64_t SimCapitalFlow::totalAmount(int side) const {
  int64_t n = 0;
  for (const auto& a : amount) n += a[static_cast<size_t>(side)];
  return n;
}

int32_t SimCapitalFlow::ddx() const {
  using namespace sim_exchange_capital_flow_detail;
  // Without circulating capital there is nothing to divide by, and the figure is 0.
  if (circulatedCapital <= 0) return 0;
  // Net volume of the two largest sizes, buys less sells, in thousandths of a percent of the
  // capital: 50,000 net over 100,000,000 gives 50, or 0.050%.
  const int64_t net = volume[kSimBigOrder][0] + volume[kSimSuperBigOrder][0] - volume[kSimBigOrder][1] -
                      volume[kSimSuperBigOrder][1];
  return clamp16(net * 100000 / circulatedCapital);
}

int32_t SimCapitalFlow::ddy() const {
  const int64_t all = orders(0) + orders(1);
  // Sells less buys, the opposite sign to ddx and ddz, in thousandths of all orders: 400 buys and
  // 600 sells give 200. Small and medium orders count here as well.
  return all > 0 ? static_cast<int32_t>((orders(1) - orders(0)) * 1000 / all) : 0;
}

int32_t SimCapitalFlow::ddz() const {
  const int64_t all = totalAmount();
  if (all <= 0) return 0;
  // As in ddx, only the two largest sizes count, but measured by amount against the day's total: 3
  // million net of 100 million gives 3000, or 3%.
  const int64_t net = amount[kSimBigOrder][0] + amount[kSimSuperBigOrder][0] - amount[kSimBigOrder][1] -
                      amount[kSimSuperBigOrder][1];
  return static_cast<int32_t>(net * 100000 / all);
}

int32_t SimCapitalFlow::ddzWidth() const {
  const int64_t all = totalAmount();
  if (all <= 0) return 0;
  // Buys and sells are added here, not netted, so this is how much of the trading was big at all,
  // in whole percent rounded down.
  const int64_t big = amount[kSimBigOrder][0] + amount[kSimSuperBigOrder][0] + amount[kSimBigOrder][1] +
                      amount[kSimSuperBigOrder][1];
  return static_cast<int32_t>(big * 100 / all);
}

int32_t SimCapitalFlow::share(int8_t size, int side) const {
  // Ten-thousandths of the amount of both sides, so the shares of all sizes and sides together
  // come to at most 10000; rounding can leave them slightly below.
  const int64_t all = totalAmount();
  return all > 0 ? static_cast<int32_t>(amount[static_cast<size_t>(size)][static_cast<size_t>(side)] * 10000 / all)
                 : 0;
}

// ---- model ----

bool SimExchangeCapitalFlow::hasOrders(const SimSecurity& sec) {
  // Other kinds yield no orders, so their flow stays at zero and their day series is empty.
  return sec.kind == kSimStock || sec.kind == kSimListedFund || sec.kind == kSimGradedFund;
}

int8_t SimExchangeCapitalFlow::sizeOf(int64_t amount) {
  // Tested from the largest threshold down, each bound inclusive, so an amount exactly on a
  // threshold gets the larger size.
  if (amount >= kSuperBigOrderAmount) return kSimSuperBigOrder;
  if (amount >= kBigOrderAmount) return kSimBigOrder;
  if (amount >= kMidOrderAmount) return kSimMidOrder;
  return kSimSmallOrder;
}

std::vector<SimCapitalOrder> SimExchangeCapitalFlow::orders(const SimExchange& ex, std::string_view code, int64_t at) {
  std::vector<SimCapitalOrder> out;
  const SimSecurity* sec = ex.security(code);
  if (!sec || !hasOrders(*sec)) return out;
  const std::vector<SimMinute> line = ex.minuteLine(code, at);
  const std::vector<SimTick> ticks = SimExchangeTicks::ticks(ex, code, at);
  out.reserve(ticks.size());
  // t moves once through the ticks while the minutes go by, so both lists must be in the same
  // order and use the same minute keys. A tick that matched no minute would hold t back for all
  // later ones.
  size_t t = 0;
  for (const SimMinute& m : line) {
    // A minute without deals leaves begin equal to t, and its amount goes to no order.
    const size_t begin = t;
    while (t < ticks.size() && ticks[t].point == m.time) ++t;
    // The minute's amount shared by volume; the last deal takes what rounding left.
    int64_t given = 0;
    for (size_t k = begin; k < t; ++k) {
      SimCapitalOrder o;
      o.time = ticks[k].time;
      o.buy = ticks[k].outer;
      o.volume = ticks[k].volume;
      // A minute amount of 1000 over three deals of equal volume gives 333, 333 and 334, so the
      // orders add up to the minute line exactly. A zero minute volume would otherwise divide by
      // zero.
      o.amount = k + 1 == t ? m.amount - given : (m.volume > 0 ? m.amount * ticks[k].volume / m.volume : 0);
      given += o.amount;
      // Graded by the amount just assigned, so the size always matches the amount that is summed.
      o.size = sizeOf(o.amount);
      out.push_back(o);
    }
  }
  return out;
}

SimCapitalFlow SimExchangeCapitalFlow::flow(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_capital_flow_detail;
  SimCapitalFlow f;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return f;
  // Set before any order is added, so a security without orders still carries its capital.
  f.circulatedCapital = sec->circulatedCapital;
  for (const SimCapitalOrder& o : orders(ex, code, at)) {
    const size_t size = static_cast<size_t>(o.size), side = o.buy ? 0 : 1;
    ++f.count[size][side];
    f.volume[size][side] += o.volume;
    f.amount[size][side] += o.amount;
  }
  return f;
}

std::vector<SimLevel2Day> SimExchangeCapitalFlow::days(const SimExchange& ex, std::string_view code, int32_t date,
                                                       int32_t num, int64_t at) {
  using namespace sim_exchange_capital_flow_detail;
  std::vector<SimLevel2Day> out;
  const SimSecurity* sec = ex.security(code);
  const int32_t current = ex.tradingDay(code, at);
  if (!sec || !hasOrders(*sec) || current == 0 || num <= 0) return out;
  // A missing date or one after the current trading day means the current day; the series never
  // reaches past it.
  const int32_t end = date <= 0 || date > current ? current : date;
  const int64_t first = daysFromCivil(SimExchange::kFirstDay);
  // Walks back from the end day and counts only weekdays towards the limit, so weekends do not
  // shorten the result. It stops at the first day of the model, which may leave fewer days than
  // asked for.
  for (int64_t d = daysFromCivil(end); d >= first && static_cast<int32_t>(out.size()) < std::min(num, kMaxDays); --d) {
    if (!isWeekday(d)) continue;
    SimLevel2Day day;
    day.date = civilFromDays(d);
    // The current day is cut off at the requested time; earlier days are taken at 23:59, so that
    // the whole session is included.
    const int64_t when = day.date == current ? at
                                             : SimExchange::beijingTime(day.date / 10000, day.date / 100 % 100,
                                                                        day.date % 100, 23, 59);
    if (day.date == current) {
      day.flow = flow(ex, code, when);
    } else {
      // A finished day's flow never changes; lists ask for dozens of days of every share.
      auto kept = std::static_pointer_cast<const SimCapitalFlow>(ex.finishedDayMemo(*sec, day.date, "capital flow", [&] {
        return std::make_shared<const SimCapitalFlow>(flow(ex, code, when));
      }));
      day.flow = *kept;
      // ddx divides by this, so it is taken from the security at hand and not from the kept flow.
      day.flow.circulatedCapital = sec->circulatedCapital;
    }
    out.push_back(day);
  }
  // Collected newest first so that the limit keeps the latest days, then turned round to oldest
  // first.
  std::reverse(out.begin(), out.end());
  return out;
}

std::vector<SimBigOrder> SimExchangeCapitalFlow::bigOrders(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_capital_flow_detail;
  std::vector<SimBigOrder> out;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return out;
  std::vector<const SimSecurity*> members;
  // An index has no orders of its own; it shows those of the shares that follow it.
  if (sec->kind == kSimIndex) {
    for (const SimSecurity& s : ex.securities())
      if (SimExchange::followsIndex(code, s)) members.push_back(&s);
  } else {
    members.push_back(sec);
  }
  for (const SimSecurity* m : members)
    for (const SimCapitalOrder& o : orders(ex, m->code, at))
      if (isBig(o)) out.push_back({m->code, m->name, kindOf(o), o.time, o.volume});
  // Orders were gathered member by member, so they need merging by time. The stable sort keeps
  // equal times in member order, and one member's deals in their own sequence, so replies are
  // repeatable.
  std::stable_sort(out.begin(), out.end(), [](const SimBigOrder& a, const SimBigOrder& b) { return a.time < b.time; });
  return out;
}

// pos counts back from the newest record. With 100 records, pos 10 and num 20, end is 90 and the
// range is 70 to 89. A pos beyond the list gives an empty range at 0, and negative arguments count
// as 0.
SimExchangeCapitalFlow::Range SimExchangeCapitalFlow::select(int32_t total, int32_t pos, int32_t num) {
  using namespace sim_exchange_capital_flow_detail;
  Range r;
  const int32_t end = std::max(0, total - std::max(pos, 0));
  r.count = std::clamp(num, 0, std::min(end, kMaxRecords));
  r.first = end - r.count;
  return r;
}

// ---- bodies ----

fnd::Bytes SimExchangeCapitalFlow::seriesBody(const SimExchange& ex, int16_t type, std::string_view code, int32_t date,
                                              int16_t num, int64_t at) {
  using namespace sim_exchange_capital_flow_detail;
  if (!ex.security(code)) return {};
  const std::vector<SimLevel2Day> list = days(ex, code, date, num, at);
  fnd::Bytes b;
  // The list never exceeds num, itself a 16-bit value, so the cast loses nothing.
  wire::put16(b, static_cast<int16_t>(list.size()));
  for (const SimLevel2Day& d : list) {
    wire::put32(b, d.date);
    if (type == 2920) {
      // ddz goes out as three little-endian bytes with the width in the fourth, so it is clamped
      // to the signed 24-bit range first: -3000 is sent as 48 F4 FF.
      const int32_t v = std::clamp(d.flow.ddz(), -0x800000, 0x7FFFFF);
      b.push_back(static_cast<uint8_t>(v & 0xFF));
      b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
      b.push_back(static_cast<uint8_t>((v >> 16) & 0xFF));
      wire::put8(b, static_cast<int8_t>(std::clamp(d.flow.ddzWidth(), -128, 127)));
    } else {
      // Both are 16-bit here: 2919 takes ddy, and the remaining type 2918 takes ddx.
      wire::put16(b, clamp16(type == 2919 ? d.flow.ddy() : d.flow.ddx()));
    }
  }
  return b;
}

fnd::Bytes SimExchangeCapitalFlow::capitalBody(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_capital_flow_detail;
  if (!ex.security(code)) return {};
  const SimCapitalFlow f = flow(ex, code, at);
  const int64_t buys = f.orders(0), sells = f.orders(1);
  fnd::Bytes b;
  wire::put32(b, clamp32(sells));
  // Average amount per sell order; a side without orders sends 0 instead of dividing by zero.
  // Sells come before buys in this part of the body.
  wire::put32(b, clamp32(sells > 0 ? f.totalAmount(1) / sells : 0));
  wire::put32(b, clamp32(buys));
  wire::put32(b, clamp32(buys > 0 ? f.totalAmount(0) / buys : 0));
  wire::put16(b, clamp16(f.ddx()));
  // A difference in the number of orders, unlike ddx above, which nets their volume.
  const int64_t netBig = f.count[kSimBigOrder][0] + f.count[kSimSuperBigOrder][0] - f.count[kSimBigOrder][1] -
                         f.count[kSimSuperBigOrder][1];
  wire::put32(b, clamp32(netBig));
  // Here buys come before sells within each size, the reverse of the averages above.
  for (int8_t size : {kSimSuperBigOrder, kSimBigOrder, kSimMidOrder, kSimSmallOrder})
    for (int side : {0, 1}) wire::put32(b, clamp32(f.count[static_cast<size_t>(size)][side]));
  return b;
}

fnd::Bytes SimExchangeCapitalFlow::orderStatBody(const SimExchange& ex, int16_t type, std::string_view code,
                                                 int16_t pos, int16_t num, int64_t at) {
  using namespace sim_exchange_capital_flow_detail;
  if (!ex.security(code)) return {};
  const SimCapitalFlow f = flow(ex, code, at);
  std::vector<SimCapitalOrder> big = orders(ex, code, at);
  // The statistics in f cover every order, while the list that follows holds only big and very big
  // ones, so the filter must run before the range is chosen.
  std::erase_if(big, [](const SimCapitalOrder& o) { return !isBig(o); });
  const Range r = select(static_cast<int32_t>(big.size()), pos, num);
  fnd::Bytes b;
  writeOrderStat(b, f, type == 2976);
  // Tells the client where the range starts among the big orders, which run oldest first.
  wire::put16(b, clamp16(r.first));
  wire::put16(b, static_cast<int16_t>(r.count));
  for (int32_t i = r.first; i < r.first + r.count; ++i) {
    const SimCapitalOrder& o = big[static_cast<size_t>(i)];
    wire::put8(b, kindOf(o));
    // Drops the last two digits of the time: 145930 is sent as 1459.
    wire::put16(b, static_cast<int16_t>(o.time / 100));
    wire::put32(b, o.volume);
  }
  return b;
}

fnd::Bytes SimExchangeCapitalFlow::indexBigOrderBody(const SimExchange& ex, std::string_view code, int16_t pos,
                                                     int32_t num, int64_t at) {
  using namespace sim_exchange_capital_flow_detail;
  if (!ex.security(code)) return {};
  const std::vector<SimBigOrder> list = bigOrders(ex, code, at);
  const Range r = select(static_cast<int32_t>(list.size()), pos, num);
  fnd::Bytes b;
  // Newest first: the first order sent is the last of the range.
  wire::put16(b, clamp16(r.count > 0 ? r.first + r.count - 1 : r.first));
  wire::put16(b, static_cast<int16_t>(r.count));
  // Runs backwards to match the position sent above. With an empty range i starts below r.first,
  // so nothing is written.
  for (int32_t i = r.first + r.count - 1; i >= r.first; --i) {
    const SimBigOrder& o = list[static_cast<size_t>(i)];
    wire::putText(b, o.code);
    wire::putText(b, o.name);
    wire::put8(b, o.kind);
    wire::put16(b, static_cast<int16_t>(o.time / 100));
    wire::put32(b, o.volume);
  }
  return b;
}

// ---- server ----

void SimExchangeCapitalFlow::install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                                     SimExchangeServer::Now now) {
  using namespace sim_exchange_capital_flow_detail;
  // Whole seconds, rounded down, are the unit in which the model takes its time.
  if (!now) now = [] { return static_cast<int64_t>(std::floor(fnd::Clock::wall())); };
  using Handler = std::function<fnd::Bytes(const SimExchange&, int16_t, const fnd::Bytes&, int64_t)>;
  auto add = [&](int16_t type, Handler body) {
    // Everything is captured by value because the handler outlives this call; the shared pointer
    // keeps the exchange alive as long as the handler exists. The clock is read anew for each
    // request.
    server.setHandler(type, [ex = exchange, now, type, body](const MarketPacket& request) {
      return std::vector<MarketReply>{MarketReply(body(*ex, type, request.body, now()))};
    });
  };
  const Handler series = [](const SimExchange& ex, int16_t type, const fnd::Bytes& req, int64_t at) {
    // Each read moves p on, so the fields must be read in the order they have in the request.
    // Separate statements fix that order, which function arguments would not.
    int32_t p = 0;
    const std::string code = wire::getText(req, p);
    const int32_t date = wire::get32(req, p);
    const int16_t num = wire::get16(req, p);
    return seriesBody(ex, type, code, date, num, at);
  };
  const Handler capital = [](const SimExchange& ex, int16_t, const fnd::Bytes& req, int64_t at) {
    int32_t p = 0;
    return capitalBody(ex, wire::getText(req, p), at);
  };
  const Handler stat = [](const SimExchange& ex, int16_t type, const fnd::Bytes& req, int64_t at) {
    int32_t p = 0;
    const std::string code = wire::getText(req, p);
    const int16_t pos = wire::get16(req, p);
    const int16_t num = wire::get16(req, p);
    return orderStatBody(ex, type, code, pos, num, at);
  };
  const Handler index = [](const SimExchange& ex, int16_t, const fnd::Bytes& req, int64_t at) {
    int32_t p = 0;
    const std::string code = wire::getText(req, p);
    const int16_t pos = wire::get16(req, p);
    // The count is 32-bit in this request but 16-bit in the order statistics; reading the wrong
    // width would misread the field.
    const int32_t num = wire::get32(req, p);
    return indexBigOrderBody(ex, code, pos, num, at);
  };
  // One handler serves several types; the type passed along decides which figure or layout is
  // sent.
  for (int16_t type : {2918, 2919, 2920}) add(type, series);
  add(2930, capital);
  add(2931, stat);
  add(2976, stat);
  add(2932, index);
  add(2977, index);
}

void installCapitalFlow(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                        SimExchangeServer::Now now) {
  SimExchangeCapitalFlow::install(server, std::move(exchange), std::move(now));
}

}  // namespace quillon::peers
