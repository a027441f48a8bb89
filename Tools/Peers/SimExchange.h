#pragma once
// SimExchange: a seeded, deterministic model of a small market universe, for tests and local runs.
//
// The universe is a fixed table: the main indices, a few dozen A shares over a handful of plates,
// listed, graded, open and money funds, a few Hong Kong and US stocks, one futures contract and
// one option. Prices move as a seeded random walk, one step per minute point of the trading
// sessions of the security's market (clock times on the Beijing clock). The day's first session
// counts both its ends, later ones start the minute after their open, as the minute line's time
// axis does: 09:30-11:30 and 13:00-15:00 give 121 + 120 = 241 points. Every number comes from the seed, the
// code and the trading day, so the same seed always gives the same market, and nothing depends
// on the wall clock: every query takes the time (seconds since 1970) it is asked at.
//
// - Trading days are the weekdays from kFirstDay on (no holidays). A time shows the latest
//   trading day whose first minute point has passed; before the open of a day it shows the day
//   before, complete. Outside the sessions nothing trades.
// - Minute lines and day bars come from the same walk: a day bar is the day's minute points
//   (open the first price, close the last, volume and amount their sums). Minute-period bars
//   group the points of one session (the opening point joins the first bar); week, month,
//   quarter, half-year and year bars group day bars.
// - A shares and funds move inside their limit prices (10% around the previous close, 20% for
//   the growth board); other markets only stay above zero.
// - Open and money funds publish one value a day (a day bar, no minute line, no order book).
//
// Units (the packets carry them as they are, unless their handler says otherwise):
// - prices: integers in units of 10^-decimal;
// - volumes and share capital: in volume units (SimSecurity::volumeUnit shares each): one 手 of
//   100 shares for shares and funds of every market, one contract for futures and options; an
//   index counts the shares of its whole market, in 手;
// - amounts: currency units (the packets carry units of 10,000, see SimExchangeServer.h).
// These are the units under which the client's figures come out as a market's: market value =
// capital × price × 0.01 in units of 10,000 (a bank of 17.5 billion shares, 175 million 手, at
// 6.90 is worth 1,207亿), turnover rate = volume × 100 / circulating capital in percent, average
// price = amount / (volume × volumeUnit), volume ratio = today's volume per minute against the
// last five days' (hundredths), volume × volumeUnit = shares.
// Activity: a share trades a day's usual volume of SimSecurity::dayVolume (a turnover of 0.4% to
// 2.5% of its circulating capital, fixed by its code), spread over the day's minutes with more at
// the open and the close, and scaled day by day by the day's own activity (a seeded factor of
// roughly 0.4 to 2.5), so that day bars differ as a market's do.
//
// Thread-safe: the day summaries are cached under a lock.

#include <cstdint>
#include <map>
#include <memory>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::peers {

// Security kinds, as sent in the static data (2939) type byte.
enum SimKind : int8_t {
  kSimIndex = 0,
  kSimStock = 1,
  kSimListedFund = 2,
  kSimGradedFund = 3,
  kSimOpenFund = 4,
  kSimOption = 5,  // carries a previous settlement
  kSimMoneyFund = 6,
  kSimFutures = 7,  // carries previous open interest and settlement
  kSimHKStock = 9,
  kSimUSStock = 10,
};

// The type byte a security goes on the wire with. Hong Kong and US shares are kept apart from
// the home market's shares here (lists and analyses pick by kind) but are stocks to the client,
// whose page configuration tells them apart by market.
constexpr int8_t wireTypeOf(int8_t kind) {
  return kind == kSimHKStock || kind == kSimUSStock ? static_cast<int8_t>(kSimStock) : kind;
}

struct SimSession {
  int16_t open = 0;   // hour * 100 + minute
  int16_t close = 0;  // below open: past midnight
};

struct SimSecurity {
  std::string code;   // market code and symbol, "SH600000"
  std::string name;
  std::string plate;  // plate name of A shares; empty otherwise
  int8_t kind = kSimStock;
  int8_t decimal = 2;
  int16_t volumeUnit = 100;  // shares (or contracts) of one volume unit
  int32_t lotSize = 100;     // shares per trading unit
  int32_t basePrice = 0;     // price on kFirstDay before the first step
  int64_t circulatedCapital = 0;  // in volume units
  int64_t totalCapital = 0;       // in volume units
  int64_t dayVolume = 0;          // a usual day's volume, in volume units
  int32_t contractSize = 1;       // futures and options: units of the underlying in one contract
  int32_t sharePrice = 0;         // indices: their market's average share price at basePrice (2 decimals)
  int32_t limitPercent = 0;  // 0: no limit prices
  bool dailyOnly = false;    // one value a day (open and money funds)
  bool steady = false;       // the price stays at basePrice (volumes still move)
  std::string underlying;    // options: the underlying's code (empty: the first listed fund)
  std::string initials;      // SimExchangeSearch::initials of the name, kept for the search

  int64_t circulatedShares() const { return circulatedCapital * volumeUnit; }
  int64_t totalShares() const { return totalCapital * volumeUnit; }
  // A trading unit in volume units (at least one).
  int64_t tradingUnit() const { return volumeUnit > 0 && lotSize > volumeUnit ? lotSize / volumeUnit : 1; }
};

// Quote of one security at a time.
struct SimQuote {
  int32_t tradingDay = 0;  // YYYYMMDD
  int32_t time = 0;        // HHMM of the last minute point shown
  int32_t prevClose = 0;
  int32_t limitUp = 0, limitDown = 0;
  int32_t last = 0, open = 0, high = 0, low = 0;
  int64_t volume = 0, amount = 0;
  int64_t outerVolume = 0;  // volume of the minutes that traded up
  int64_t lastVolume = 0;   // volume of the last minute point
  int32_t average = 0;      // volume-weighted average price so far
  int32_t settlement = 0, position = 0, incPosition = 0;  // futures and option
  int32_t prevSettlement = 0, prevPosition = 0;
  int32_t volumeRatio = 0;  // today's volume per minute against the last five days', times 100
};

struct SimMinute {
  int32_t time = 0;  // HHMM
  int32_t price = 0;
  int64_t volume = 0;       // of this minute
  int64_t totalVolume = 0;  // of the day up to and including this minute
  int64_t amount = 0;       // of this minute
  int32_t average = 0;  // volume-weighted average up to this minute
  int32_t position = 0;  // open interest (futures and option), else 0
};

// Bar periods, as in the K-line request.
enum SimPeriod : int8_t {
  kSimMin1 = 1, kSimMin5 = 2, kSimMin15 = 3, kSimMin30 = 4, kSimMin60 = 5, kSimMin240 = 6,
  kSimDay = 7, kSimWeek = 8, kSimMonth = 9, kSimQuarter = 10, kSimHalfYear = 11, kSimYear = 12,
};

struct SimBar {
  int32_t time = 0;  // day and longer: YYYYMMDD of the last day; minute periods: packed date-time
  int32_t open = 0, high = 0, low = 0, close = 0;
  int64_t volume = 0, amount = 0;
  int32_t position = 0;
};

struct SimLevel {
  int32_t price = 0;
  int64_t volume = 0;
  bool operator==(const SimLevel&) const = default;
};

// Order book; both sides best level first. A level beyond the limit prices is 0/0.
struct SimOrderBook {
  std::vector<SimLevel> asks;
  std::vector<SimLevel> bids;
};

// Rise, unchanged and fall counts over the A shares an index follows.
struct SimRiseFall {
  int32_t rise = 0, unchanged = 0, fall = 0;
  int32_t averagePrice = 0;          // plain mean of the last prices (2 decimals)
  int32_t weightedAveragePrice = 0;  // weighted by circulating capital
  // Market values of the circulating and of all shares, in 亿 (10^8 currency units): of an
  // index's whole market (its capital at its market's share price, moving with the index), else
  // of the members.
  int32_t circulation = 0;
  int32_t totalCirculation = 0;
};

class SimExchange {
 public:
  static constexpr int32_t kFirstDay = 20240101;  // a Monday
  static constexpr uint64_t kDefaultSeed = 20240101;

  explicit SimExchange(uint64_t seed = kDefaultSeed);
  // The same universe with `extraShares` more A shares after the table's own (long lists for
  // paging and scrolling): codes "SH610000" on, names made of two seeded syllable pairs, no plate,
  // prices and capital from the seed. Up to 9999.
  SimExchange(uint64_t seed, int32_t extraShares);
  // Adds an option chain on a listed fund (for option list pages): the fund `underlying` with
  // `name` and price `price` (3 decimals) when the universe has no such code, then for every
  // month of `months` and strike of `strikes` (3 decimals) a call "<short>购<m>月<strike>" and a
  // put "<short>沽<m>月<strike>", coded "SH2" followed by 7 digits, price from the seed (4
  // decimals). Call before the exchange answers anything.
  void addOptionChain(const std::string& underlying, const std::string& name, const std::string& shortName,
                      int32_t price, const std::vector<int32_t>& strikes, const std::vector<int32_t>& months);
  ~SimExchange();
  SimExchange(const SimExchange&) = delete;
  SimExchange& operator=(const SimExchange&) = delete;

  uint64_t seed() const { return seed_; }

  // Seconds since 1970 of a Beijing clock time (UTC+8).
  static int64_t beijingTime(int year, int month, int day, int hour, int minute, int second = 0);
  // Packed minute-bar time: bits 0-5 minute, 6-10 hour, 11-15 day, 16-19 month, 20+ year % 100.
  static int32_t packTime(int32_t date, int32_t hhmm);

  // ---- universe ----
  // The listed securities: every list, table and ranking of the exchange is made of them.
  const std::vector<SimSecurity>& securities() const { return securities_; }
  // World quotes (foreign indices, exchange rates, precious metals, crude oil, the continuous index
  // futures, the A50 index futures), the program's default and example shares and a Shanghai
  // graded family at steady prices (SH502010, SH502011, SH502012): quoted by code only, in no list
  // of the exchange but the A50 product list; the market pages' fixed boards, the home list's
  // defaults and the order forms of those funds ask them.
  const std::vector<SimSecurity>& worldQuotes() const { return worldQuotes_; }
  // A listed security or a world quote.
  const SimSecurity* security(std::string_view code) const;
  // The indices in the order of the index list (2207).
  std::vector<std::string> indexCodes() const;
  // Sessions of the security's market and the minute points of its day (0 for an unknown code).
  std::vector<SimSession> sessions(std::string_view code) const;
  int32_t minutePoints(std::string_view code) const;

  // ---- market at a time ----
  // The trading day (YYYYMMDD) a time shows; 0 for an unknown code or a time before kFirstDay opens.
  int32_t tradingDay(std::string_view code, int64_t at) const;
  std::optional<SimQuote> quote(std::string_view code, int64_t at) const;
  // The minute points of the day shown at `at`, up to `at` (empty for daily-only securities).
  std::vector<SimMinute> minuteLine(std::string_view code, int64_t at) const;
  // The whole minute line of a trading day (empty for a day that is not one).
  std::vector<SimMinute> minuteLineOfDay(std::string_view code, int32_t day) const;
  // The last `count` bars of a period up to `at` (the current day's bar holds the minutes so
  // far), oldest first. With `endDate` not 0, only bars whose time is before it.
  std::vector<SimBar> klines(std::string_view code, int period, int count, int64_t at, int32_t endDate = 0) const;
  // `levels` levels a side around the last price at `at` (empty sides for indices and daily-only
  // securities).
  SimOrderBook orderBook(std::string_view code, int64_t at, int levels) const;
  // Counts over the A shares an index follows (the whole market of a market code otherwise).
  SimRiseFall riseFall(std::string_view code, int64_t at) const;
  // Whether the A share `sec` is among the members of index `indexCode` (the rule behind
  // riseFall and every index figure derived from members).
  static bool followsIndex(std::string_view indexCode, const SimSecurity& sec);

  // Something derived from the finished trading day `date` of `sec` alone (its capital flow, say):
  // `make` runs on the first ask, and the result is shared with every later ask, of this exchange
  // or any other of the process with the same security and seed. The newest 128 of a security are
  // kept. Never for the day still trading: its figures change with the time asked.
  std::shared_ptr<const void> finishedDayMemo(const SimSecurity& sec, int32_t date, std::string_view what,
                                              const std::function<std::shared_ptr<const void>()>& make) const;

 private:
  struct DaySummary;
  struct Series;
  struct DayWalk;

  // Summaries of the days 0..ordinal (trading-day ordinals from kFirstDay), computed as needed.
  DaySummary summary(const SimSecurity& sec, int32_t ordinal) const;
  DayWalk walkDay(const SimSecurity& sec, int32_t ordinal) const;
  // The walk of one day, kept for the latest day asked (the current day's quotes ask it often).
  std::shared_ptr<const DayWalk> dayWalk(const SimSecurity& sec, int32_t ordinal) const;
  // The cached series of a security; shared by every exchange of the process with the same seed
  // and the same security, since the walk depends on nothing else.
  Series& seriesOf(const SimSecurity& sec) const;
  // Ordinal of the day a time shows and the minute points passed on it; false before the first day.
  bool position(const SimSecurity& sec, int64_t at, int32_t& ordinal, int32_t& passed) const;
  std::vector<SimMinute> minutes(const SimSecurity& sec, int32_t ordinal, int32_t passed) const;
  SimBar dayBar(const SimSecurity& sec, int32_t ordinal, int32_t passed) const;

  // Builds byCode_ once the universe is complete.
  void buildCodeIndex();

  uint64_t seed_;
  std::vector<SimSecurity> securities_;
  std::vector<SimSecurity> worldQuotes_;
  // Position in securities_ of each code (the first, should one repeat).
  std::map<std::string, size_t, std::less<>> byCode_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, std::shared_ptr<Series>, std::less<>> series_;
};

}  // namespace quillon::peers
