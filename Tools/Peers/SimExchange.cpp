/*
 * Invents quotes, minute lines, bars and order books from a seed, the built-in tables and a
 * moment, so that the same question gets the same answer each time. A query looks up the security,
 * turns the moment into a trading-day ordinal and a count of minute points already passed, and
 * reads that day's price walk up to there. Days form a chain: a walk starts from the close before
 * it, so a day's summary first extends the chain from ordinal 0. Summaries and the latest walk are
 * kept per security behind a lock, and are shared by exchanges built alike. Securities are added
 * before queries begin, since lookups hand out pointers into the table.
 */
#include "SimExchange.h"

#include "SimExchangeSearch.h"

#include "PeerCalendar.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <tuple>

namespace quillon::peers {

namespace sim_exchange_detail {

// ---- calendar (day numbers: days since 1970-01-01) ----

int32_t dateOf(int64_t dn) { return calendar::dateFromDays(dn); }
int64_t dayNumberOf(int32_t date) { return calendar::daysFromDate(date); }

// Trading day 0. The ordinal arithmetic below counts whole weeks from here and takes the first
// five days of each as trading days, so it holds only while kFirstDay is a Monday.
const int64_t kBaseDn = dayNumberOf(SimExchange::kFirstDay);
// Moments come in as UTC seconds; adding this gives Beijing wall-clock seconds, the scale on which
// all sessions are written, the overnight ones included.
constexpr int64_t kBeijingOffset = 8 * 3600;

// Monday to Friday from the first day on. The model has no holidays, which is what lets ordinals
// be plain arithmetic instead of a table.
bool isTradingDn(int64_t dn) { return dn >= kBaseDn && calendar::weekdayFromMonday(dn) < 5; }
// Defined for trading days alone: a Saturday would get the ordinal of the Monday after it. The
// Tuesday of the second week is 8 days after the base, giving 8 / 7 * 5 + 8 % 7 = 6.
int32_t ordinalOfDn(int64_t dn) {
  int64_t d = dn - kBaseDn;
  return static_cast<int32_t>(d / 7 * 5 + d % 7);
}
// The inverse of ordinalOfDn() on trading days: ordinal 6 gives 6 / 5 * 7 + 6 % 5 = 8 days after
// the base.
int64_t dnOfOrdinal(int32_t k) { return kBaseDn + k / 5 * 7 + k % 5; }

// ---- deterministic numbers ----

uint64_t splitmix(uint64_t x) {
  // Each step here can be undone, so different inputs never collide, and neighbouring inputs such
  // as consecutive ordinals come out unrelated. A change to any constant changes every generated
  // price and volume.
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// Bytes are taken as unsigned so that non-ASCII text hashes alike whether or not plain char is
// signed. The multiplication wraps modulo 2^64 and makes the order of the bytes count. The value
// is the same in every run, as seeds made from codes need.
uint64_t hashText(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

// A stream in which each output is the state for the next, so the sequence depends on the starting
// state alone. An extra or reordered draw shifts everything drawn after it. normal() takes four
// draws and cannot leave about -3.46 to 3.46, so no single step is extreme.
class Rng {
 public:
  explicit Rng(uint64_t state) : state_(state) {}
  uint64_t next() { return state_ = splitmix(state_); }
  // The top 53 bits, as many as a double holds exactly, divided by 2^53: at least 0 and always
  // below 1.
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  // About normal: the sum of four uniforms, centred and scaled to unit variance.
  double normal() { return (uniform() + uniform() + uniform() + uniform() - 2.0) * 1.7320508075688772; }

 private:
  uint64_t state_;
};

// ---- markets ----

struct MinutePoint {
  // Hour times 100 plus minute, Beijing time: 2130 is 21:30. Plain addition does not step it over
  // an hour: 1059 plus 1 has to become 1100.
  int32_t hhmm;
  int32_t dayOffset;  // 1 for points past midnight
};

// Sessions of a market, by the first two letters of its codes.
std::vector<SimSession> sessionsOfMarket(std::string_view market) {
  // Each pair is an opening and a closing time. A close smaller than its open, as in 2130 to 400,
  // means that the session runs past midnight. A market not named here gets the two sessions of
  // the last line.
  if (market == "HK") return {{930, 1200}, {1330, 1600}};
  if (market == "NS" || market == "NY") return {{2130, 400}};
  if (market == "SF") return {{915, 1130}, {1300, 1515}};
  return {{930, 1130}, {1300, 1500}};
}

std::vector<SimSession> marketSessions(const SimSecurity& sec) {
  return sessionsOfMarket(std::string_view(sec.code).substr(0, 2));
}

// Minute points of a day in time order; `sessionStarts` gets the index of each session's first point.
std::vector<MinutePoint> minutePointsOf(const std::vector<SimSession>& sessions,
                                        std::vector<size_t>* sessionStarts = nullptr) {
  // Steps through each session minute by minute. 2130 to 400 gives 391 points: 150 up to 23:59,
  // then 241 from 00:00 to 04:00 with dayOffset 1. The offset never goes back to 0 within a day,
  // which keeps the points in time order.
  std::vector<MinutePoint> points;
  int32_t offset = 0;
  int32_t lastTime = -1;
  for (const auto& session : sessions) {
    if (sessionStarts) sessionStarts->push_back(points.size());
    int32_t t = session.open;
    // A session that opens earlier on the clock than the one before it closed belongs to the next
    // calendar day. The starting value of -1 keeps this from firing on the first session.
    if (t < lastTime) offset = 1;
    // Only the day's first session counts its opening minute: a later session's first point is
    // the minute after its open (09:30-11:30 and 13:00-15:00 give 121 + 120 points).
    if (!points.empty()) {
      t += 1;
      // Carries the minute into the hour: 1159 becomes 1160, then 1200. The wrap at 2400 has to
      // come after this, since 2359 reaches 2400 only through the carry.
      if (t % 100 == 60) t += 40;
      if (t >= 2400) {
        t = 0;
        offset = 1;
      }
    }
    while (true) {
      points.push_back({t, offset});
      // The loop ends only on an exact match, so a close must be a time the stepping can reach:
      // midnight is written 0, as 2400 would never be met.
      if (t == session.close) break;
      t += 1;
      if (t % 100 == 60) t += 40;
      if (t >= 2400) {
        t = 0;
        offset = 1;
      }
    }
    lastTime = session.close;
  }
  return points;
}

// The minute points of the security's market, computed once per market.
const std::vector<MinutePoint>& pointsOf(const SimSecurity& sec) {
  // Built on first use and kept for the life of the program, so the returned reference never
  // expires. The branches below must pick the same sessions as sessionsOfMarket(): klines() builds
  // its points from that function and uses them to index lines made from these.
  static const std::vector<MinutePoint> hk = minutePointsOf(sessionsOfMarket("HK"));
  static const std::vector<MinutePoint> us = minutePointsOf(sessionsOfMarket("NS"));
  static const std::vector<MinutePoint> sf = minutePointsOf(sessionsOfMarket("SF"));
  static const std::vector<MinutePoint> other = minutePointsOf(sessionsOfMarket("SH"));
  std::string_view market = std::string_view(sec.code).substr(0, 2);
  if (market == "HK") return hk;
  if (market == "NS" || market == "NY") return us;
  if (market == "SF") return sf;
  return other;
}

// Beijing wall-clock seconds, to be compared with a moment that already has kBeijingOffset added.
// 09:30 adds 34200 to the day's start; a point past midnight counts from the next day's start.
int64_t pointSeconds(int64_t dn, const MinutePoint& p) {
  return (dn + p.dayOffset) * 86400 + (p.hhmm / 100) * 3600 + (p.hhmm % 100) * 60;
}

// An upper limit of 0 means none. The floor is applied last and is at least 1, so a price is never
// 0, and other code relies on that to read an open of 0 as "nothing yet". With limits 945 and
// 1155, 1200 becomes 1155. The price arrives as 64 bits so that the limit cuts it before it is
// narrowed.
int32_t clampPrice(int64_t price, int32_t low, int32_t high) {
  if (high > 0) price = std::min<int64_t>(price, high);
  price = std::max<int64_t>(price, std::max(low, 1));
  return static_cast<int32_t>(price);
}

// Gives 1 for n of 0 or less. Up to 18 the result fits; 19 would overflow.
int64_t pow10(int n) {
  int64_t v = 1;
  while (n-- > 0) v *= 10;
  return v;
}

// A share's usual turnover of a day, fixed by its code: 0.4% to 2.5% of its circulating capital.
int64_t usualDayVolume(const SimSecurity& sec) {
  // One hash of the code, turned into a fraction from 0 to below 1 as in Rng::uniform(). The seed
  // has no part in it, so a share's usual turnover is the same in every exchange. A fraction of
  // 0.5 gives 1.45% of the capital.
  const double u = static_cast<double>(splitmix(hashText(sec.code)) >> 11) * (1.0 / 9007199254740992.0);
  return static_cast<int64_t>(static_cast<double>(sec.circulatedCapital) * (0.004 + 0.021 * u));
}

// Capital given in shares, kept in volume units; the usual day's volume from it.
void setCapital(SimSecurity& s, int64_t circulatedShares, int64_t totalShares) {
  // The code and a volumeUnit other than 0 must be set before this call: the unit divides the
  // capital here, and the code picks the turnover. Shares short of a whole unit are dropped.
  s.circulatedCapital = circulatedShares / s.volumeUnit;
  s.totalCapital = totalShares / s.volumeUnit;
  s.dayVolume = usualDayVolume(s);
}

// A security of the tables with the fields every kind gives.
SimSecurity tableEntry(const char* code, const char* name, SimKind kind, int8_t decimal, int32_t price) {
  // The price is a whole number scaled by the decimals: 2650 with decimal 3 means 2.650. Fields
  // not set here keep the defaults of SimSecurity until the caller fills them.
  SimSecurity s;
  s.code = code;
  s.name = name;
  s.kind = kind;
  s.decimal = decimal;
  s.basePrice = price;
  return s;
}

// The securities that lists, index members and rise and fall counts are drawn from. Their order
// here is the order in which indexCodes() and other walks over the table meet them.
std::vector<SimSecurity> makeUniverse() {
  std::vector<SimSecurity> u;
  // An index stands for its whole market: the market's capital (手), a day's volume (手) and the
  // average price of its shares, so that its amount, turnover and market value are a market's.
  auto index = [&](const char* code, const char* name, int32_t price, int64_t circulated, int64_t total,
                   int64_t dayVolume, int32_t sharePrice) {
    SimSecurity s = tableEntry(code, name, kSimIndex, 2, price);
    s.circulatedCapital = circulated;
    s.totalCapital = total;
    // Given outright, because setCapital() would take it from the code's hash instead.
    s.dayVolume = dayVolume;
    s.sharePrice = sharePrice;
    u.push_back(s);
  };
  index("SH000001", "上证综合指数", 300000, 40000000000, 46000000000, 350000000, 1200);
  index("SZ399001", "深证成份指数", 1000000, 26000000000, 30000000000, 450000000, 1300);
  index("SZ399006", "创业板指数", 200000, 9000000000, 11000000000, 130000000, 2200);
  index("SH000300", "沪深三百指数", 350000, 35000000000, 45000000000, 120000000, 1500);
  index("SZ399005", "中小企业指数", 650000, 8000000000, 10000000000, 100000000, 1400);

  struct StockRow {
    const char* code;
    const char* name;
    const char* plate;
    int32_t price;
    int64_t circulated;  // shares
  };
  static const StockRow stocks[] = {
      {"SH600100", "江岳银行", "银行", 1050, 2900000000},   {"SH600101", "华澄银行", "银行", 732, 14000000000},
      {"SH600102", "北川银行", "银行", 461, 21000000000},   {"SZ000100", "南屿银行", "银行", 1288, 19000000000},
      {"SZ000101", "嘉禾银行", "银行", 915, 3100000000},    {"SH600200", "云岭酒业", "白酒", 16520, 1250000000},
      {"SH600201", "清泉酒业", "白酒", 4380, 1500000000},   {"SZ000200", "古渡酒业", "白酒", 13560, 3880000000},
      {"SZ002200", "青梅酒业", "白酒", 2210, 820000000},    {"SH600300", "远航证券", "证券", 2012, 8600000000},
      {"SH600301", "恒泰证券", "证券", 1375, 7500000000},   {"SZ000300", "鼎信证券", "证券", 1860, 9000000000},
      {"SZ002300", "朗星证券", "证券", 812, 4500000000},    {"SH600400", "康宁医药", "医药", 4425, 6300000000},
      {"SH600401", "仁和制药", "医药", 2630, 1200000000},   {"SZ300400", "瑞博生物", "医药", 8810, 1600000000},
      {"SZ300401", "安泽医疗", "医药", 3190, 950000000},    {"SZ002400", "华岐药业", "医药", 1568, 1100000000},
      {"SH600500", "光合能源", "新能源", 2245, 7200000000}, {"SZ300500", "锂源科技", "新能源", 18650, 2300000000},
      {"SZ300501", "风驰电气", "新能源", 2755, 1800000000}, {"SZ002500", "晶辉光伏", "新能源", 1932, 3400000000},
      {"SH600501", "海岚电力", "新能源", 685, 18000000000}, {"SH600600", "星河通信", "科技", 3340, 4100000000},
      {"SH600601", "启明软件", "科技", 5612, 900000000},    {"SZ300600", "芯驰半导体", "科技", 10240, 1300000000},
      {"SZ300601", "云图信息", "科技", 2478, 700000000},    {"SZ002600", "金桥电子", "科技", 3105, 2100000000},
      {"SZ002601", "智联安防", "科技", 2890, 9300000000},   {"SH600602", "天衡数据", "科技", 1745, 1600000000},
  };
  for (const auto& row : stocks) {
    SimSecurity s;
    s.code = row.code;
    s.name = row.name;
    s.plate = row.plate;
    s.kind = kSimStock;
    s.basePrice = row.price;
    // The total is a quarter more than what circulates: 2,900,000,000 gives 3,625,000,000. This
    // call needs the code, so it follows the assignments above.
    setCapital(s, row.circulated, row.circulated / 4 * 5);
    // The daily price band in percent: 20 for codes beginning with SZ300, 10 for the rest. At
    // 18650 with 20 percent, the band of the first day is 14920 to 22380.
    s.limitPercent = std::string_view(row.code).starts_with("SZ300") ? 20 : 10;
    u.push_back(s);
  }

  auto fund = [&](const char* code, const char* name, SimKind kind, int8_t decimal, int32_t price) {
    SimSecurity s = tableEntry(code, name, kind, decimal, price);
    // Of the funds, those traded on the exchange have a price band; 0 leaves the others without
    // one.
    s.limitPercent = (kind == kSimListedFund || kind == kSimGradedFund) ? 10 : 0;
    // These funds are priced once a day. Their walk still runs to give a close, but volumes are
    // stored as 0 and there is no minute line, so no capital is set for them either.
    s.dailyOnly = kind == kSimOpenFund || kind == kSimMoneyFund;
    if (!s.dailyOnly) setCapital(s, 5000000000, 5000000000);
    u.push_back(s);
  };
  fund("SH510100", "上证龙头交易基金", kSimListedFund, 3, 2650);
  fund("SZ159100", "深市成长交易基金", kSimListedFund, 3, 1120);
  fund("SZ150100", "稳进分级A", kSimGradedFund, 3, 1015);
  fund("SZ150101", "进取分级B", kSimGradedFund, 3, 862);
  fund("OF000100", "长青混合基金", kSimOpenFund, 4, 15320);
  fund("OF000200", "安盈货币基金", kSimMoneyFund, 4, 10000);

  auto foreign = [&](const char* code, const char* name, SimKind kind, int8_t decimal, int32_t price, int32_t lot) {
    SimSecurity s = tableEntry(code, name, kind, decimal, price);
    s.lotSize = lot;
    setCapital(s, 3000000000, 3000000000);
    u.push_back(s);
  };
  foreign("HK00100", "港湾控股", kSimHKStock, 3, 325400, 100);
  foreign("HK00200", "维港地产", kSimHKStock, 3, 41250, 500);
  foreign("HK00300", "东方航运", kSimHKStock, 3, 8760, 2000);
  foreign("NSQNTR", "Quanter Systems", kSimUSStock, 2, 18735, 1);
  foreign("NYBLMF", "Bluemoor Foods", kSimUSStock, 2, 6420, 1);

  // Futures have no capital, so the day's volume is set directly, in contracts. A contract at
  // 3500.0 is worth 3500 * 300 = 1,050,000, the factor unitValue() applies.
  SimSecurity futures;
  futures.code = "SFIF2501";
  futures.name = "股指期货2501";
  futures.kind = kSimFutures;
  futures.decimal = 1;
  futures.basePrice = 35000;
  futures.lotSize = 1;
  futures.volumeUnit = 1;
  futures.contractSize = 300;
  futures.dayVolume = 80000;
  futures.limitPercent = 10;
  u.push_back(futures);

  // The price has four decimals: 1250 is 0.1250, and one contract over 10000 units costs 1250.
  SimSecurity option;
  option.code = "SH10000100";
  option.name = "龙头购1月2650";
  option.kind = kSimOption;
  option.decimal = 4;
  option.basePrice = 1250;
  option.lotSize = 1;
  option.volumeUnit = 1;
  option.contractSize = 10000;
  option.dayVolume = 200000;
  u.push_back(option);
  return u;
}

// The world board's quotes: three of each region's indices, exchange rates, precious metals,
// crude oil and the index futures of the index page, with prices of their usual size.
std::vector<SimSecurity> makeWorldQuotes() {
  // The first two letters of each code also choose its trading hours: HKHSI follows the Hong Kong
  // sessions, NYCL00 and NYNG00 the overnight one, SFIF0001 those of SF, and the others the
  // default pair. Currencies, metals and oil are entered as kSimFutures, so they too carry a
  // position and a settlement.
  struct World {
    const char* code;
    const char* name;
    SimKind kind;
    int8_t decimal;
    int32_t price;
  };
  static const World kWorld[] = {
      {"HKHSI", "恒生指数", kSimIndex, 2, 1686520},   {"JPN225", "日经225", kSimIndex, 2, 3869840},
      {"KRKS11", "韩国综合", kSimIndex, 2, 265680},  {"GBFTSE", "英国富时100", kSimIndex, 2, 774320},
      {"DEDAX", "德国DAX", kSimIndex, 2, 1772840},   {"FRCAC", "法国CAC40", kSimIndex, 2, 815690},
      {"USDJI", "道琼斯", kSimIndex, 2, 3904360},    {"USIXIC", "纳斯达克", kSimIndex, 2, 1626580},
      {"USSPX", "标普500", kSimIndex, 2, 516810},    {"FXUSDCNY", "美元人民币", kSimFutures, 4, 71932},
      {"FXEURUSD", "欧元美元", kSimFutures, 4, 10891}, {"FXUSDJPY", "美元日元", kSimFutures, 2, 14852},
      {"SGAU9999", "黄金9999", kSimFutures, 2, 50218}, {"SGAG9999", "白银9999", kSimFutures, 0, 6012},
      {"CMGC00", "COMEX黄金", kSimFutures, 1, 21645},  {"NYCL00", "NYMEX原油", kSimFutures, 2, 7812},
      {"NYNG00", "NYMEX天然气", kSimFutures, 3, 1742}, {"IPBRN00", "布伦特原油", kSimFutures, 2, 8236},
      // Commodity futures of the product lists (SimExchangeProducts::commodityCatalogue).
      {"SCCU00", "沪铜连续", kSimFutures, 0, 73850},    {"SCCU2502", "沪铜2502", kSimFutures, 0, 73910},
      {"SCCU2503", "沪铜2503", kSimFutures, 0, 73980},  {"SCAU00", "沪金连续", kSimFutures, 2, 61268},
      {"DCM00", "豆粕连续", kSimFutures, 0, 3012},      {"DCI00", "铁矿石连续", kSimFutures, 1, 8125},
      {"ZCSR00", "白糖连续", kSimFutures, 0, 6180},     {"ZCCF00", "棉花连续", kSimFutures, 0, 14520},
      {"LMCA00", "LME铜", kSimFutures, 1, 94215},       {"LMAH00", "LME铝", kSimFutures, 1, 23870},
      {"TJAG00", "天津白银", kSimFutures, 0, 5862},     {"TJCU00", "天津铜", kSimFutures, 0, 73620},
      {"CFIF00", "沪深300期指", kSimFutures, 1, 35420},  {"CFIH00", "上证50期指", kSimFutures, 1, 24160},
      {"CFIC00", "中证500期指", kSimFutures, 1, 53280},
      // The current month's continuous index futures as the home list and the market page's top
      // boards ask them.
      {"SFIF0001", "IF当月连续", kSimFutures, 1, 35120}, {"IF0001", "沪深300", kSimFutures, 1, 35420},
      {"IC0001", "中证500", kSimFutures, 1, 52790},       {"IH0001", "上证50", kSimFutures, 1, 24150},
      // The FTSE A50 index futures: the A50 product list (SimExchangeProducts::kClassA50Futures).
      {"SGCN00", "A50期指连续", kSimFutures, 0, 13254}, {"SGCN01", "A50期指当月", kSimFutures, 0, 13241},
      {"SGCN02", "A50期指次月", kSimFutures, 0, 13218},
  };
  std::vector<SimSecurity> out;
  for (const auto& w : kWorld) {
    SimSecurity s = tableEntry(w.code, w.name, w.kind, w.decimal, w.price);
    s.lotSize = 1;
    s.volumeUnit = 1;
    out.push_back(s);
  }
  // The shares the program starts with or names as examples (the home list's third default, the
  // examples of its codes): quoted as listed shares are, but in no list, so that the lists,
  // rankings and plates stay those of the table above.
  auto share = [&](const char* code, const char* name, SimKind kind, int8_t decimal, int32_t price, int64_t circulated) {
    SimSecurity s = tableEntry(code, name, kind, decimal, price);
    setCapital(s, circulated, circulated / 4 * 5);
    s.limitPercent = kind == kSimStock ? 10 : 0;
    out.push_back(s);
  };
  share("SH600000", "浦发银行", kSimStock, 2, 1025, 29300000000);
  share("SZ000001", "平安银行", kSimStock, 2, 1208, 19400000000);
  share("HK00700", "腾讯控股", kSimHKStock, 3, 368200, 3000000000);
  // A Shanghai graded family (parent, class A, class B), quoted by code only: its prices hold
  // steady all day.
  for (const auto& [code, name, price] : {std::tuple{"SH502010", "沪环分级", 1050}, std::tuple{"SH502011", "沪环A", 1012},
                                          std::tuple{"SH502012", "沪环B", 1088}}) {
    SimSecurity s = tableEntry(code, name, kSimGradedFund, 3, price);
    setCapital(s, 5000000000, 5000000000);
    s.limitPercent = 10;
    // A steady security has a step size of 0, and the opening gap, the drift and every minute's
    // move are multiples of it. SH502010 therefore stands at 1050 on every day, while its volume
    // still varies.
    s.steady = true;
    out.push_back(s);
  }
  return out;
}

// The relative size of one minute's random move, as a standard deviation. Moves add up with the
// square root of the number of points: 0.0012 over 241 points is a spread of about 1.9% a day.
double stepSigma(const SimSecurity& sec) {
  if (sec.steady) return 0;
  switch (sec.kind) {
    case kSimIndex: return 0.0007;
    case kSimOption: return 0.004;
    case kSimMoneyFund: return 0.00002;
    case kSimOpenFund: return 0.0006;
    default: return 0.0012;
  }
}

// Volume units a minute on average: the usual day's volume over the day's points, less the
// weight of the busier opening and closing quarter-hours (together about 1.11 times a plain day).
int64_t baseVolume(const SimSecurity& sec, size_t points) {
  // The factor 1.112 undoes what walk() adds to the first and last 15 points: 15 * 1.2 + 15 * 0.6
  // = 27 extra parts, over 241 points about 0.112. For 80000 contracts over 271 points the result
  // is 265 a minute. The lower bound of one trading unit keeps thin securities trading.
  const double perMinute = static_cast<double>(sec.dayVolume) / (1.112 * static_cast<double>(std::max<size_t>(points, 1)));
  return std::max(sec.tradingUnit(), static_cast<int64_t>(perMinute));
}

// The currency value of one volume unit at `price`.
double unitValue(const SimSecurity& sec, int32_t price) {
  const double p = static_cast<double>(price) / static_cast<double>(pow10(sec.decimal));
  switch (sec.kind) {
    case kSimIndex:  // 100 shares at the market's average share price (2 decimals), moving with the index
      // At the base price a unit is worth sharePrice itself. With sharePrice 1200 and a base of
      // 300000, an index at 330000 gives 1320. A base of 0 would divide by zero, hence the test.
      return sec.basePrice > 0 ? static_cast<double>(sec.sharePrice) * price / sec.basePrice : 0.0;
    case kSimFutures:
    case kSimOption: return p * sec.contractSize;
    default: return p * sec.volumeUnit;
  }
}

// How busy a day is against a usual one, from a stream of its own (the price walk keeps its
// draws): about 0.4 to 2.5, a median a little below 1.
double dayActivity(uint64_t seed, const SimSecurity& sec, int32_t ordinal) {
  // The two extra constants keep this stream apart from the one walk() starts from the same seed,
  // code and ordinal. The exponential makes the factor positive whatever is drawn.
  Rng rng(splitmix(seed ^ hashText(sec.code) ^ 0xac7e11u) ^ splitmix(static_cast<uint64_t>(ordinal) + 0x5eed));
  return std::exp(0.45 * rng.normal() - 0.1);
}

}  // namespace sim_exchange_detail

// ---- caches ----

struct SimExchange::DaySummary {
  // Prices are in the security's own scale. Both limits are 0 for a security without a price band,
  // and readers test for that before applying them.
  int32_t prevClose = 0, limitUp = 0, limitDown = 0;
  int32_t open = 0, high = 0, low = 0, close = 0;
  int64_t volume = 0, amount = 0;
  // Open interest at the end of the day before and of this day; 0 for anything but futures and
  // options, as are the settlements below.
  int32_t prevPosition = 0, position = 0;
  int32_t prevSettlement = 0, settlement = 0;
};

// What has been worked out for one security. The mutex guards all other fields and is held just to
// read or store: walking a day asks for the day before, which takes the same mutex, so holding it
// across a walk would deadlock.
struct SimExchange::Series {
  std::mutex mutex;
  // days[k] is trading day k. Days are appended in order and never changed, so the size is also
  // the next ordinal to compute.
  std::vector<DaySummary> days;
  // The walk stored most recently, whose ordinal is beside it (-1 for none). It is shared, so a
  // reader keeps its walk alive after another one takes this place.
  std::shared_ptr<const DayWalk> lastWalk;
  int32_t lastWalkOrdinal = -1;
  // finishedDayMemo's entries, and their keys oldest first.
  std::map<std::pair<int32_t, std::string>, std::shared_ptr<const void>, std::less<>> memo;
  std::deque<std::pair<int32_t, std::string>> memoOrder;
};

// One day minute by minute: the vectors run in parallel, one entry for each point. walkDay() sets
// just the limits and the previous day's values in the summary here; summary() adds up open, high,
// low, close and totals in a copy of it.
struct SimExchange::DayWalk {
  DaySummary summary;  // of the whole day
  std::vector<sim_exchange_detail::MinutePoint> points;
  std::vector<int32_t> price;
  std::vector<int64_t> volume, amount;
  std::vector<int32_t> position;
};

namespace sim_exchange_detail {

// One day of the walk from the day before's close and open interest.
void walk(uint64_t seed, const SimSecurity& sec, int32_t ordinal, int32_t prevClose, int32_t prevPosition,
          const std::vector<MinutePoint>& points, std::vector<int32_t>& price,
          std::vector<int64_t>& volume, std::vector<int64_t>& amount, std::vector<int32_t>& position,
          int32_t& limitUp, int32_t& limitDown) {
  // The stream depends on seed, code and ordinal, so earlier days act on this one only through
  // prevClose and prevPosition. The draws come in a fixed order: drift, opening gap, then for each
  // point its move, its volume and, for futures and options, its open interest. Moving one changes
  // the history of every security.
  Rng rng(splitmix(seed ^ hashText(sec.code)) ^ splitmix(static_cast<uint64_t>(ordinal) + 0x51ed27));
  limitUp = limitDown = 0;
  if (sec.limitPercent > 0) {
    // Adding 50 before dividing rounds to the nearest unit. A close of 732 at 10 percent gives 805
    // and 659, from 805.2 and 658.8. The product is taken in 64 bits so that a high price cannot
    // overflow.
    limitUp = static_cast<int32_t>((int64_t{prevClose} * (100 + sec.limitPercent) + 50) / 100);
    limitDown = static_cast<int32_t>((int64_t{prevClose} * (100 - sec.limitPercent) + 50) / 100);
  }
  const double sigma = stepSigma(sec);
  const int64_t lot = sec.tradingUnit();
  const size_t n = points.size();
  // The day's mood: a drift worth about a fifth of the day's random spread.
  const double drift = rng.normal() * sigma * 0.2 / std::sqrt(static_cast<double>(std::max<size_t>(n, 1)));
  price.resize(n);
  volume.resize(n);
  amount.resize(n);
  // Zeros stay in place for kinds without open interest, so readers can copy the entry without
  // asking the kind.
  position.assign(n, 0);
  const double base = static_cast<double>(baseVolume(sec, n)) * dayActivity(seed, sec, ordinal);
  // The overnight gap is as large as three minute moves at once, about 0.36% for a share. The
  // first point takes this price as it is; moves start with the second.
  double p = prevClose * (1.0 + rng.normal() * sigma * 3.0);  // opening gap
  int32_t hold = prevPosition;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) p = p * (1.0 + drift + rng.normal() * sigma);
    int32_t clamped = clampPrice(std::llround(p), limitDown, limitUp);
    // The walk goes on from the rounded, limited price. A security at its limit can therefore
    // leave it with the next move, instead of first making up an excess nobody saw. It also means
    // that moves below half a unit vanish: a money fund at 10000 has steps of about 0.2 and rarely
    // changes.
    p = clamped;
    price[i] = clamped;
    // The first 15 points are 2.2 times as busy as a plain one and the last 15 are 1.6 times.
    // Written as i + 15 >= n because n - 15 would wrap around for a day of fewer than 15 points.
    double shape = 1.0 + (i < 15 ? 1.2 : 0.0) + (i + 15 >= n ? 0.6 : 0.0);
    int64_t v = static_cast<int64_t>(base * shape * (0.3 + 1.4 * rng.uniform()));
    // Rounded down to whole trading units, but never below one: with a unit of 100, 257 becomes
    // 200 and 40 becomes 100. Every minute of a traded security thus has volume.
    v = std::max(lot, v / lot * lot);
    volume[i] = sec.dailyOnly ? 0 : v;
    amount[i] = sec.dailyOnly ? 0 : static_cast<int64_t>(static_cast<double>(v) * unitValue(sec, clamped) + 0.5);
    if (sec.kind == kSimFutures || sec.kind == kSimOption) {
      // Open interest wanders by about 20 contracts a minute and stops at 0.
      hold = std::max<int32_t>(0, hold + static_cast<int32_t>(std::llround(rng.normal() * 20)));
      position[i] = hold;
    }
  }
}

}  // namespace sim_exchange_detail

SimExchange::SimExchange(uint64_t seed)
    : seed_(seed), securities_(sim_exchange_detail::makeUniverse()), worldQuotes_(sim_exchange_detail::makeWorldQuotes()) {
  buildCodeIndex();
}

SimExchange::SimExchange(uint64_t seed, int32_t extraShares) : SimExchange(seed) {
  static const char* const kFirst[] = {"华", "新", "东", "恒", "中", "金", "长", "天", "海", "宏",
                                       "国", "永", "盛", "安", "瑞", "鸿"};
  static const char* const kSecond[] = {"科技", "电子", "化工", "材料", "机械", "物流", "传媒", "食品",
                                        "环保", "地产", "能源", "医疗", "纺织", "汽车", "通信", "建设"};
  // The bound keeps the numbering below within four digits, so each share has a code of its own.
  const int32_t n = std::clamp(extraShares, 0, 9999);
  for (int32_t i = 0; i < n; ++i) {
    // Every field of the share is cut from different bits of this one value, so the same seed and
    // number give the same share whatever count is asked for.
    const uint64_t h = sim_exchange_detail::splitmix(seed ^ (static_cast<uint64_t>(i) * 7919u + 0x5eed));
    SimSecurity s;
    // Adding 10000 and dropping the leading 1 pads with zeros: number 7 becomes 10007, then
    // "0007", and the code SH610007.
    const std::string digits = std::to_string(10000 + i).substr(1);
    s.code = "SH61" + digits;
    s.name = std::string(kFirst[h % 16]) + kFirst[(h >> 4) % 16] + kSecond[(h >> 8) % 16];
    s.kind = kSimStock;
    // From 300 to 9999 in price units.
    s.basePrice = static_cast<int32_t>(300 + (h >> 12) % 9700);
    const auto circulated = static_cast<int64_t>(200000000 + (h >> 24) % 8000000000);
    sim_exchange_detail::setCapital(s, circulated, circulated / 4 * 5);
    s.limitPercent = 10;
    securities_.push_back(std::move(s));
  }
  // The constructor delegated to has indexed the built-in table alone; the shares added here are
  // not found by code until the index is built again.
  buildCodeIndex();
}
SimExchange::~SimExchange() = default;

void SimExchange::addOptionChain(const std::string& underlying, const std::string& name, const std::string& shortName,
                                 int32_t price, const std::vector<int32_t>& strikes,
                                 const std::vector<int32_t>& months) {
  // An underlying already known keeps its own name and price, and the ones passed in are not used.
  if (!security(underlying)) {
    SimSecurity fund;
    fund.code = underlying;
    fund.name = name;
    fund.kind = kSimListedFund;
    fund.decimal = 3;
    fund.basePrice = price;
    sim_exchange_detail::setCapital(fund, 5000000000, 5000000000);
    fund.limitPercent = 10;
    securities_.push_back(std::move(fund));
  }
  int32_t serial = 0;
  for (int32_t month : months)
    for (int32_t strike : strikes)
      for (const char* side : {"购", "沽"}) {
        // Taken before the serial is raised, so the first option hashes 0. The premium comes from
        // this value alone, 200 to 2999 in units of 0.0001, and does not follow the strike or the
        // month.
        const uint64_t h = sim_exchange_detail::splitmix(seed_ ^ (static_cast<uint64_t>(serial) * 104729u + 0x0971));
        SimSecurity option;
        // The serial is raised first and padded to seven digits: the first option is SH20000001.
        // Months are the outer loop and the two sides the inner one, so a call and its put have
        // neighbouring codes.
        option.code = "SH2" + std::to_string(10000000 + ++serial).substr(1);
        option.name = shortName + side + std::to_string(month) + "月" + std::to_string(strike);
        option.kind = kSimOption;
        option.decimal = 4;
        option.basePrice = static_cast<int32_t>(200 + h % 2800);
        option.lotSize = 1;
        option.volumeUnit = 1;
        option.contractSize = 10000;
        option.dayVolume = 20000;
        option.underlying = underlying;
        securities_.push_back(std::move(option));
      }
  // The table has grown, so pointers handed out by security() before this call must no longer be
  // used.
  buildCodeIndex();
}

// Maps codes to positions rather than pointers, as positions survive the table's growth. When a
// code occurs twice, emplace keeps the first. Initials are worked out once and skipped on later
// rebuilds.
void SimExchange::buildCodeIndex() {
  byCode_.clear();
  for (size_t i = 0; i < securities_.size(); ++i) {
    byCode_.emplace(securities_[i].code, i);
    if (securities_[i].initials.empty()) securities_[i].initials = SimExchangeSearch::initials(securities_[i].name);
  }
}

int64_t SimExchange::beijingTime(int year, int month, int day, int hour, int minute, int second) {
  using namespace sim_exchange_detail;
  // Treats the fields as Beijing time and returns UTC seconds, the scale that the `at` parameters
  // expect: 1970-01-01 08:00:00 gives 0.
  return calendar::daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - kBeijingOffset;
}

int32_t SimExchange::packTime(int32_t date, int32_t hhmm) {
  // From the top: the year's last two digits, then 4 bits of month, 5 of day, 5 of hour and 6 of
  // minute. Larger fields sit higher, so packed times within a century compare in time order.
  // 20250106 at 930 packs to 26292830.
  return (date / 10000 % 100) << 20 | (date / 100 % 100) << 16 | (date % 100) << 11 | (hhmm / 100) << 6 | hhmm % 100;
}

// The table comes first, then a search through the world quotes, so a code in both means the
// table's entry. The result is null for an unknown code, which the public queries test before
// going on.
const SimSecurity* SimExchange::security(std::string_view code) const {
  const auto it = byCode_.find(code);
  if (it != byCode_.end()) return &securities_[it->second];
  for (const auto& world : worldQuotes_)
    if (world.code == code) return &world;
  return nullptr;
}

std::vector<std::string> SimExchange::indexCodes() const {
  std::vector<std::string> codes;
  for (const auto& sec : securities_)
    if (sec.kind == kSimIndex) codes.push_back(sec.code);
  return codes;
}

std::vector<SimSession> SimExchange::sessions(std::string_view code) const {
  using namespace sim_exchange_detail;
  const SimSecurity* sec = security(code);
  return sec ? marketSessions(*sec) : std::vector<SimSession>{};
}

int32_t SimExchange::minutePoints(std::string_view code) const {
  using namespace sim_exchange_detail;
  const SimSecurity* sec = security(code);
  return sec ? static_cast<int32_t>(pointsOf(*sec).size()) : 0;
}

// Must be called without the series lock, since the request for the day before takes it. summary()
// calls this when that day is already stored, so the two do not recurse day by day down the chain.
SimExchange::DayWalk SimExchange::walkDay(const SimSecurity& sec, int32_t ordinal) const {
  using namespace sim_exchange_detail;
  DaySummary prev;
  if (ordinal > 0) {
    prev = summary(sec, ordinal - 1);
  } else {
    // Day 0 has nothing before it: the base price stands in for the last close, and futures and
    // options start with an open interest of 100000.
    prev.close = sec.basePrice;
    prev.position = (sec.kind == kSimFutures || sec.kind == kSimOption) ? 100000 : 0;
    prev.settlement = (sec.kind == kSimFutures || sec.kind == kSimOption) ? sec.basePrice : 0;
  }
  DayWalk day;
  day.points = pointsOf(sec);
  DaySummary& s = day.summary;
  s.prevClose = prev.close;
  s.prevPosition = prev.position;
  s.prevSettlement = prev.settlement;
  walk(seed_, sec, ordinal, prev.close, prev.position, day.points, day.price, day.volume, day.amount, day.position,
       s.limitUp, s.limitDown);
  return day;
}

// The ordinal must be 0 or more. The summary is returned by value because another thread may
// append to the vector, and so move it, as soon as the lock is released.
SimExchange::DaySummary SimExchange::summary(const SimSecurity& sec, int32_t ordinal) const {
  using namespace sim_exchange_detail;
  Series& ser = seriesOf(sec);
  // Extend the chain day by day; each day needs only the one before (cached by then).
  while (true) {
    int32_t next;
    {
      std::lock_guard lock(ser.mutex);
      next = static_cast<int32_t>(ser.days.size());
      if (next > ordinal) return ser.days[static_cast<size_t>(ordinal)];
    }
    // Walked without the lock. Two threads may do the same day at once, which costs time but does
    // no harm, as both get equal results.
    auto walked = std::make_shared<DayWalk>(walkDay(sec, next));
    const DayWalk& day = *walked;
    DaySummary s = day.summary;
    int64_t weighted = 0;
    for (size_t i = 0; i < day.price.size(); ++i) {
      if (i == 0) s.open = s.high = s.low = day.price[i];
      s.high = std::max(s.high, day.price[i]);
      s.low = std::min(s.low, day.price[i]);
      s.close = day.price[i];
      s.volume += day.volume[i];
      s.amount += day.amount[i];
      // A minute without volume weighs 1, so the division for the settlement has something to
      // divide by. Prices 100 and 110 with volumes 1 and 3 settle at 430 / 4 = 107, the fraction
      // dropped.
      weighted += int64_t{day.price[i]} * std::max<int64_t>(day.volume[i], 1);
      s.position = day.position[i];
    }
    int64_t weights = 0;
    for (int64_t v : day.volume) weights += std::max<int64_t>(v, 1);
    if (sec.kind == kSimFutures || sec.kind == kSimOption) s.settlement = static_cast<int32_t>(weighted / weights);
    std::lock_guard lock(ser.mutex);
    // If another thread stored this day meanwhile, the size has moved on and this copy is dropped,
    // so no day is entered twice.
    if (static_cast<int32_t>(ser.days.size()) == next) ser.days.push_back(s);
    // Extending the chain replaces the kept walk only with a later one, which leaves the newest
    // day ready for the dayWalk() call that usually follows.
    if (next > ser.lastWalkOrdinal) {
      ser.lastWalk = std::move(walked);
      ser.lastWalkOrdinal = next;
    }
  }
}

std::shared_ptr<const SimExchange::DayWalk> SimExchange::dayWalk(const SimSecurity& sec, int32_t ordinal) const {
  Series& ser = seriesOf(sec);
  {
    std::lock_guard lock(ser.mutex);
    if (ser.lastWalkOrdinal == ordinal) return ser.lastWalk;
  }
  // A day other than the kept one is walked again from the stored summary of the day before, so
  // just that single day is redone. The new walk takes the place even of a later one.
  auto walked = std::make_shared<const DayWalk>(walkDay(sec, ordinal));
  std::lock_guard lock(ser.mutex);
  ser.lastWalk = walked;
  ser.lastWalkOrdinal = ordinal;
  return walked;
}

std::shared_ptr<const void> SimExchange::finishedDayMemo(const SimSecurity& sec, int32_t date, std::string_view what,
                                                         const std::function<std::shared_ptr<const void>()>& make) const {
  // The bound for each security. The entry stored first goes first, even if it was read a moment
  // ago.
  constexpr size_t kKept = 128;
  Series& ser = seriesOf(sec);
  // `what` has to name both the kind of result and its type: the value comes back as a void
  // pointer, and the caller casts it to whatever is stored under that name. It must also not
  // depend on the moment of asking, because the first result is handed to all later callers.
  std::pair<int32_t, std::string> key(date, std::string(what));
  {
    std::lock_guard lock(ser.mutex);
    if (auto found = ser.memo.find(key); found != ser.memo.end()) return found->second;
  }
  // Made outside the lock: making it may ask the series again.
  std::shared_ptr<const void> made = make();
  std::lock_guard lock(ser.mutex);
  // When two threads made the same entry, the first one stored wins and both callers get it. The
  // key goes into the order list only if it was added, so list and map hold the same keys.
  auto [at, added] = ser.memo.emplace(key, made);
  if (added) {
    ser.memoOrder.push_back(std::move(key));
    if (ser.memoOrder.size() > kKept) {
      ser.memo.erase(ser.memoOrder.front());
      ser.memoOrder.pop_front();
    }
  }
  // Still valid after the removal above: what was removed is the oldest entry, never the new one,
  // and a map's other iterators survive an erase.
  return at->second;
}

// Looks first in this exchange's own map, and builds the long key just once for each code. The
// slot shares ownership, so the reference stays good as long as the exchange lives.
SimExchange::Series& SimExchange::seriesOf(const SimSecurity& sec) const {
  std::lock_guard lock(mutex_);
  auto& slot = series_[sec.code];
  if (!slot) {
    // Everything the walk reads of the security, with the seed.
    std::string key = sec.code + '|' + std::to_string(seed_) + '|' + std::to_string(sec.kind) + '|' +
                      std::to_string(sec.decimal) + '|' + std::to_string(sec.lotSize) + '|' +
                      std::to_string(sec.basePrice) + '|' + std::to_string(sec.limitPercent) + '|' +
                      (sec.dailyOnly ? "1" : "0") + '|' + std::to_string(sec.volumeUnit) + '|' +
                      std::to_string(sec.dayVolume) + '|' + std::to_string(sec.contractSize) + '|' +
                      std::to_string(sec.sharePrice);
    static std::mutex registryMutex;
    // One registry for the whole process: exchanges with an equal key get the same Series, so days
    // walked by one need not be walked by the next. Entries are never removed. Its lock is taken
    // inside mutex_, and no other order may be used.
    static std::map<std::string, std::shared_ptr<Series>, std::less<>> registry;
    std::lock_guard registryLock(registryMutex);
    auto& shared = registry[key];
    if (!shared) shared = std::make_shared<Series>();
    slot = shared;
  }
  return *slot;
}

// Finds the latest trading day whose first point has been reached. On a Saturday, or a Monday
// before the opening, that is Friday with all its points. At 02:00 on a Tuesday an overnight
// market is still in Monday's session, 150 + 121 = 271 points in. A result of true means that
// passed is at least 1; on false, before the first opening, both outputs are left alone.
bool SimExchange::position(const SimSecurity& sec, int64_t at, int32_t& ordinal, int32_t& passed) const {
  using namespace sim_exchange_detail;
  const std::vector<MinutePoint>& points = pointsOf(sec);
  const int64_t local = at + kBeijingOffset;
  int64_t dn = calendar::dayOfTime(local);
  // Without holidays the longest gap is a weekend, so ten days back are more than enough.
  for (int tries = 0; tries < 10 && dn >= kBaseDn; ++tries, --dn) {
    if (!isTradingDn(dn) || pointSeconds(dn, points.front()) > local) continue;
    ordinal = ordinalOfDn(dn);
    passed = 0;
    for (const auto& p : points)
      if (pointSeconds(dn, p) <= local) ++passed;
    return true;
  }
  return false;
}

// Gives 0 for an unknown code or a moment before the first opening.
int32_t SimExchange::tradingDay(std::string_view code, int64_t at) const {
  using namespace sim_exchange_detail;
  const SimSecurity* sec = security(code);
  int32_t ordinal = 0, passed = 0;
  if (!sec || !position(*sec, at, ordinal, passed)) return 0;
  return dateOf(dnOfOrdinal(ordinal));
}

std::vector<SimMinute> SimExchange::minutes(const SimSecurity& sec, int32_t ordinal, int32_t passed) const {
  using namespace sim_exchange_detail;
  std::vector<SimMinute> out;
  if (sec.dailyOnly) return out;
  const std::shared_ptr<const DayWalk> walked = dayWalk(sec, ordinal);
  const DayWalk& day = *walked;
  int64_t weighted = 0, weights = 0;
  // Bounded on both sides, so a caller may pass more points than the day has to get all of it.
  for (int32_t i = 0; i < passed && i < static_cast<int32_t>(day.points.size()); ++i) {
    SimMinute m;
    m.time = day.points[static_cast<size_t>(i)].hhmm;
    m.price = day.price[static_cast<size_t>(i)];
    m.volume = day.volume[static_cast<size_t>(i)];
    m.amount = day.amount[static_cast<size_t>(i)];
    m.position = day.position[static_cast<size_t>(i)];
    weighted += int64_t{m.price} * m.volume;
    weights += m.volume;
    m.totalVolume = weights;
    // The average price of everything traded so far today, weighted by volume and cut to a whole
    // unit.
    m.average = weights > 0 ? static_cast<int32_t>(weighted / weights) : m.price;
    out.push_back(m);
  }
  return out;
}

std::optional<SimQuote> SimExchange::quote(std::string_view code, int64_t at) const {
  using namespace sim_exchange_detail;
  const SimSecurity* sec = security(code);
  int32_t ordinal = 0, passed = 0;
  if (!sec || !position(*sec, at, ordinal, passed)) return std::nullopt;
  // This covers the whole day, including minutes still to come. For a traded security only the
  // limits and the previous day's values may be taken from it; the rest is added up from the
  // minutes passed.
  DaySummary today = summary(*sec, ordinal);
  SimQuote q;
  q.tradingDay = dateOf(dnOfOrdinal(ordinal));
  q.prevClose = today.prevClose;
  q.limitUp = today.limitUp;
  q.limitDown = today.limitDown;
  q.prevPosition = today.prevPosition;
  q.prevSettlement = today.prevSettlement;
  // A fund priced once a day shows the day's final price from the first minute on, stamped with
  // the last point's time, and has no volume.
  if (sec->dailyOnly) {
    q.last = q.open = q.high = q.low = q.average = today.close;
    q.time = pointsOf(*sec).back().hhmm;
    return q;
  }
  std::vector<SimMinute> line = minutes(*sec, ordinal, passed);
  int32_t previous = today.prevClose;
  for (const auto& m : line) {
    if (q.volume == 0 && q.open == 0) q.open = q.high = q.low = m.price;
    q.high = std::max(q.high, m.price);
    q.low = std::min(q.low, m.price);
    q.volume += m.volume;
    q.amount += m.amount;
    // A minute that did not fall counts as bought at the ask. The first minute is measured against
    // yesterday's close, the later ones against the minute before.
    if (m.price >= previous) q.outerVolume += m.volume;
    previous = m.price;
  }
  // The line has at least one entry, because position() returned true and so passed is 1 or more.
  const SimMinute& last = line.back();
  q.time = last.time;
  q.last = last.price;
  q.lastVolume = last.volume;
  q.average = last.average;
  if (sec->kind == kSimFutures || sec->kind == kSimOption) {
    q.position = last.position;
    q.incPosition = last.position - today.prevPosition;
    q.settlement = q.average;
  }
  // Today's volume per minute against that of up to five days before, times 100. 6000 in 60 of 241
  // points, against 100000 over five days, gives 6000 * 100 * 5 * 241 / (100000 * 60) = 120, or
  // 1.20 times. On day 0 there is nothing to compare with and the ratio is left unset.
  int64_t pastVolume = 0;
  int32_t pastDays = 0;
  for (int32_t k = std::max(0, ordinal - 5); k < ordinal; ++k, ++pastDays) pastVolume += summary(*sec, k).volume;
  const int64_t points = minutePoints(code);
  if (pastDays > 0 && pastVolume > 0)
    q.volumeRatio = static_cast<int32_t>(q.volume * 100 * pastDays * points / (pastVolume * passed));
  return q;
}

std::vector<SimMinute> SimExchange::minuteLine(std::string_view code, int64_t at) const {
  using namespace sim_exchange_detail;
  const SimSecurity* sec = security(code);
  int32_t ordinal = 0, passed = 0;
  if (!sec || !position(*sec, at, ordinal, passed)) return {};
  return minutes(*sec, ordinal, passed);
}

std::vector<SimMinute> SimExchange::minuteLineOfDay(std::string_view code, int32_t day) const {
  using namespace sim_exchange_detail;
  const SimSecurity* sec = security(code);
  const int64_t dn = dayNumberOf(day);
  // Converting the day number back exposes dates that do not exist, such as 30 February, which
  // would otherwise land on another day. The day is not compared with any current time: a future
  // one gives its full line too.
  if (!sec || !isTradingDn(dn) || dateOf(dn) != day) return {};
  return minutes(*sec, ordinalOfDn(dn), minutePoints(code));
}

SimBar SimExchange::dayBar(const SimSecurity& sec, int32_t ordinal, int32_t passed) const {
  using namespace sim_exchange_detail;
  SimBar bar;
  bar.time = dateOf(dnOfOrdinal(ordinal));
  const int32_t all = static_cast<int32_t>(pointsOf(sec).size());
  // A finished day comes straight from its stored summary. A day still running is added up from
  // the minutes passed, so that its bar does not show what is yet to happen.
  if (passed >= all || sec.dailyOnly) {
    DaySummary s = summary(sec, ordinal);
    if (sec.dailyOnly) {
      bar.open = bar.high = bar.low = bar.close = s.close;
    } else {
      std::tie(bar.open, bar.high, bar.low, bar.close) = std::tuple(s.open, s.high, s.low, s.close);
      bar.volume = s.volume;
      bar.amount = s.amount;
      bar.position = s.position;
    }
    return bar;
  }
  for (const auto& m : minutes(sec, ordinal, passed)) {
    if (bar.open == 0) bar.open = bar.high = bar.low = m.price;
    bar.high = std::max(bar.high, m.price);
    bar.low = std::min(bar.low, m.price);
    bar.close = m.price;
    bar.volume += m.volume;
    bar.amount += m.amount;
    bar.position = m.position;
  }
  return bar;
}

namespace sim_exchange_detail {

// Adds a later bar to an earlier one, so the order of calls matters. An open of 0 marks an empty
// bar, which prices of at least 1 make possible. The merged bar has the later time, and takes over
// the later open interest instead of adding it, as that is a level and not a flow.
void merge(SimBar& into, const SimBar& bar) {
  if (into.open == 0) {
    into = bar;
    return;
  }
  into.time = bar.time;
  into.high = std::max(into.high, bar.high);
  into.low = std::min(into.low, bar.low);
  into.close = bar.close;
  into.volume += bar.volume;
  into.amount += bar.amount;
  into.position = bar.position;
}

// Days with equal keys fall into one bar. 20250815 gives 202508 for its month, 20252 for its
// quarter and 20251 for its half-year. Weeks go by their Monday's day number, so a week across New
// Year stays whole.
int64_t groupKey(int period, int32_t date) {
  const int32_t y = date / 10000, m = date / 100 % 100;
  switch (period) {
    case kSimWeek: {
      int64_t dn = dayNumberOf(date);
      return dn - calendar::weekdayFromMonday(dn);  // the Monday of its week
    }
    case kSimMonth: return y * 100 + m;
    case kSimQuarter: return y * 10 + (m - 1) / 3;
    case kSimHalfYear: return y * 10 + (m - 1) / 6;
    case kSimYear: return y;
    default: return date;
  }
}

int32_t minutesOfPeriod(int period) {
  switch (period) {
    case kSimMin1: return 1;
    case kSimMin5: return 5;
    case kSimMin15: return 15;
    case kSimMin30: return 30;
    case kSimMin60: return 60;
    default: return 100000;  // 240 minutes: the whole day in one bar
  }
}

}  // namespace sim_exchange_detail

// Returns at most `count` bars, oldest first, the last one ending at `at`. A nonzero endDate is
// exclusive and is compared with the bars' own times: a date such as 20250106 for days and longer,
// a packTime() value for minute periods.
std::vector<SimBar> SimExchange::klines(std::string_view code, int period, int count, int64_t at,
                                        int32_t endDate) const {
  using namespace sim_exchange_detail;
  const SimSecurity* sec = security(code);
  int32_t ordinal = 0, passed = 0;
  if (!sec || count <= 0 || period < kSimMin1 || period > kSimYear || !position(*sec, at, ordinal, passed)) return {};
  count = std::min(count, 10000);
  std::vector<SimBar> bars;

  if (period >= kSimDay) {
    // Starts at day 0 whatever the count, so that the oldest week or month returned is complete
    // and not cut where the count happens to begin.
    for (int32_t k = 0; k <= ordinal; ++k) {
      SimBar day = dayBar(*sec, k, k == ordinal ? passed : INT32_MAX);
      if (!bars.empty() && groupKey(period, bars.back().time) == groupKey(period, day.time))
        merge(bars.back(), day);
      else
        bars.push_back(day);
    }
    // A bar has the date of its last day, so a week that reaches endDate is dropped whole.
    if (endDate != 0) std::erase_if(bars, [&](const SimBar& b) { return b.time >= endDate; });
  } else {
    if (sec->dailyOnly) return {};
    const int32_t span = minutesOfPeriod(period);
    std::vector<size_t> starts;
    const std::vector<MinutePoint> points = minutePointsOf(marketSessions(*sec), &starts);
    // Goes back day by day and stops once there are enough bars, so a short request walks few
    // days.
    for (int32_t k = ordinal; k >= 0 && static_cast<int>(bars.size()) < count; --k) {
      const int64_t dn = dnOfOrdinal(k);
      std::vector<SimMinute> line = minutes(*sec, k, k == ordinal ? passed : static_cast<int32_t>(points.size()));
      std::vector<SimBar> dayBars;
      int64_t lastBucket = -1;
      for (size_t i = 0; i < line.size(); ++i) {
        // The last session starting at or before this point. With starts 0 and 121, point 120 is
        // in session 0 and point 121 is the first of session 1.
        size_t session = static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), i) - starts.begin()) - 1;
        size_t j = i - starts[session];
        // The opening minute joins the first bar: with a span of 5, 09:30 to 09:35 make one and
        // 09:36 to 09:40 the next. The session number, multiplied far beyond any minute count,
        // keeps a bar from reaching across the midday break.
        int64_t bucket = span >= 100000 ? 0 : static_cast<int64_t>(session) * 100000 + (j == 0 ? 0 : (j - 1) / span);
        SimBar one;
        // Points past midnight carry the next calendar date, which keeps the packed times of an
        // overnight session rising.
        one.time = packTime(dateOf(dn + points[i].dayOffset), points[i].hhmm);
        one.open = one.high = one.low = one.close = line[i].price;
        one.volume = line[i].volume;
        one.amount = line[i].amount;
        one.position = line[i].position;
        if (bucket == lastBucket)
          merge(dayBars.back(), one);
        else
          dayBars.push_back(one);
        lastBucket = bucket;
      }
      // Done for each day inside the loop, so that the bars dropped do not count towards the
      // number wanted.
      if (endDate != 0) std::erase_if(dayBars, [&](const SimBar& b) { return b.time >= endDate; });
      bars.insert(bars.begin(), dayBars.begin(), dayBars.end());
    }
  }
  // Whole days were added, so the surplus is cut from the old end.
  if (static_cast<int>(bars.size()) > count) bars.erase(bars.begin(), bars.end() - count);
  return bars;
}

SimOrderBook SimExchange::orderBook(std::string_view code, int64_t at, int levels) const {
  using namespace sim_exchange_detail;
  SimOrderBook book;
  const SimSecurity* sec = security(code);
  if (!sec || levels <= 0 || sec->kind == kSimIndex || sec->dailyOnly) return book;
  std::optional<SimQuote> q = quote(code, at);
  if (!q) return book;
  const int32_t ordinal = ordinalOfDn(dayNumberOf(q->tradingDay));
  // Seeded from code, day and minute: within one minute the book stands still however often it is
  // asked for, and it changes with the next.
  Rng rng(splitmix(seed_ ^ hashText(sec->code) ^ (static_cast<uint64_t>(ordinal) << 20) ^
                   static_cast<uint64_t>(q->time)));
  const int64_t lot = sec->tradingUnit();
  for (int i = 0; i < levels; ++i) {
    // The best bid is the last price and the best ask one unit above it: at 1050, asks run 1051,
    // 1052 and bids 1050, 1049. Each level holds 1 to 200 trading units.
    SimLevel ask{q->last + 1 + i, lot * static_cast<int64_t>(1 + rng.next() % 200)};
    SimLevel bid{q->last - i, lot * static_cast<int64_t>(1 + rng.next() % 200)};
    // Levels beyond the day's limits are blanked, not left out, so both sides keep `levels`
    // entries. At the upper limit the whole ask side is blank.
    if (q->limitUp > 0 && ask.price > q->limitUp) ask = {};
    if (bid.price < std::max(q->limitDown, 1)) bid = {};
    book.asks.push_back(ask);
    book.bids.push_back(bid);
  }
  return book;
}

SimRiseFall SimExchange::riseFall(std::string_view code, int64_t at) const {
  using namespace sim_exchange_detail;
  SimRiseFall out;
  int64_t sum = 0, weighted = 0, weights = 0, n = 0;
  double circulated = 0, total = 0;  // market values, currency units
  for (const auto& sec : securities_) {
    // Members are chosen by code, and one without a quote at this moment is left out of all
    // counts.
    if (!followsIndex(code, sec)) continue;
    std::optional<SimQuote> q = quote(sec.code, at);
    if (!q) continue;
    if (q->last > q->prevClose)
      ++out.rise;
    else if (q->last < q->prevClose)
      ++out.fall;
    else
      ++out.unchanged;
    ++n;
    sum += q->last;
    weighted += int64_t{q->last} * sec.circulatedCapital;
    weights += sec.circulatedCapital;
    circulated += static_cast<double>(sec.circulatedCapital) * unitValue(sec, q->last);
    total += static_cast<double>(sec.totalCapital) * unitValue(sec, q->last);
  }
  if (n > 0) out.averagePrice = static_cast<int32_t>(sum / n);
  if (weights > 0) out.weightedAveragePrice = static_cast<int32_t>(weighted / weights);
  // An index's own market rather than the few members the model has.
  if (const SimSecurity* index = security(code); index && index->kind == kSimIndex) {
    if (std::optional<SimQuote> q = quote(code, at)) {
      // These replace the sums over the members. For SH000001 at its base price, 40,000,000,000
      // units at 1200 each come to 48 trillion, returned as 480000.
      circulated = static_cast<double>(index->circulatedCapital) * unitValue(*index, q->last);
      total = static_cast<double>(index->totalCapital) * unitValue(*index, q->last);
    }
  }
  // Given in units of 100 million. The cap comes before the cast, because converting a double too
  // large for the integer type is undefined.
  out.circulation = static_cast<int32_t>(std::min<double>(circulated / 1e8, INT32_MAX));
  out.totalCirculation = static_cast<int32_t>(std::min<double>(total / 1e8, INT32_MAX));
  return out;
}

bool SimExchange::followsIndex(std::string_view index, const SimSecurity& sec) {
  using namespace sim_exchange_detail;
  if (sec.kind != kSimStock) return false;
  std::string_view code = sec.code;
  if (index == "SH000001") return code.starts_with("SH");
  if (index == "SZ399001") return code.starts_with("SZ");
  if (index == "SZ399006") return code.starts_with("SZ300");
  if (index == "SZ399005") return code.starts_with("SZ002");
  // This index takes every stock, of both markets.
  if (index == "SH000300") return true;
  // Any other code stands for its market: the stocks sharing its first two letters. The named
  // indices must be tested first, or SZ399006 would take all SZ stocks.
  return code.starts_with(index.substr(0, 2));
}

}  // namespace quillon::peers
