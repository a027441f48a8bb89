/*
 * Turns the state of a simulated exchange into the binary reply bodies of a market server and
 * registers a handler for each request type it answers. The body builders are static and keep
 * nothing between calls: exchange, code and time come in as arguments, and bytes go out. A handler
 * reads its request fields in order, takes the current time, calls a builder and wraps the bytes
 * in a reply. Minute lines and bars have a plain and a bit-compressed form, chosen by a request
 * attribute. In the compressed form each value is coded against an earlier one, so the order of
 * the encode calls is part of the format.
 */
#include "SimExchangeServer.h"

#include "SimExchangeSearch.h"

#include "MarketBitEncoder.h"

#include "PeerWire.h"
#include "Foundation/Clock.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace quillon::peers {

namespace sim_exchange_server_detail {


// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647, where a bare cast would turn
// it negative.
int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Wider than isFuturesKind: kinds 5 and 17 pass only here, so their static data pairs the
// circulated capital with the previous settlement.
bool hasSettlement(int8_t kind) { return kind == 5 || kind == 7 || kind == 8 || kind == 17; }
bool isFuturesKind(int8_t kind) { return kind == 7 || kind == 8; }
bool carriesPosition(int8_t kind) { return kind == kSimFutures || kind == kSimOption; }

// Low byte first, and just the lowest `width` bytes of v: 0x1234 with width 2 is written as 34 12.
void putLE(fnd::Bytes& out, uint64_t v, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// ---- bit-compressed bodies ----

using bits::BitWriter;
using bits::encodeDelta;
using bits::encodeValue;
// Which table codes which field is part of the format, since the reader must decode with the same
// one. This table serves the price, the average and the position of a minute.
const bits::EncTable& kMinPrice = bits::minPriceTable();
const bits::EncTable& kMinVolume = bits::minVolumeTable();
const bits::EncTable& kOpen = bits::kOpenTable();
const bits::EncTable& kRange = bits::kRangeTable();
const bits::EncTable& kVolume = bits::kVolumeTable();
const bits::EncTable& kAmount = bits::kAmountTable();

// The step by which a bar's time is expected to move on: minutes for kinds 1 to 5, and from kind 6
// up a plain number added to a yyyymmdd date, so 100 is one month. A kind outside the table gives
// 0, which predicts an unchanged time.
int32_t kindStep(int kind) {
  static const int32_t steps[] = {0, 1, 5, 15, 30, 60, 0, 1, 7, 100};
  return kind >= 0 && kind <= 9 ? steps[kind] : 0;
}

// The packed minute time one step after `prev` (the minute field carries into the hour field).
int32_t nextPackedMinute(int32_t prev, int32_t step) {
  // Bits 0 to 5 hold the minute and bits 6 to 10 the hour; the higher bits pass through untouched.
  // 10:58 is 698, and a step of 5 gives minute 63, hence 11:03, which is 707.
  const uint32_t u = static_cast<uint32_t>(prev);
  const uint32_t m = (u & 0x3F) + static_cast<uint32_t>(step);
  if (m < 60) return static_cast<int32_t>((u & ~0x3Fu) | m);
  // One carry is enough, because the largest step is 60 and the sum stays below 120. The date is
  // not advanced, so a bar on the next day misses the prediction and encodeTime writes its time in
  // full.
  const uint32_t h = ((u >> 6) + 1) & 0x1F;
  return static_cast<int32_t>((u & ~0x7FFu) | (h << 6) | ((m - 60) & 0x3F));
}

// Writes the shortest of three forms: "0" when the time is the predicted one, "10" with five bits
// for a day in the month after prev, "11" with all 32 bits otherwise. Minute kinds use just the
// first and the last.
void encodeTime(BitWriter& w, int kind, int32_t prev, int32_t time) {
  const int32_t step = kindStep(kind);
  if (kind <= 5) {
    if (time == nextPackedMinute(prev, step)) return w.putCode("0");
  } else {
    if (int64_t(time) == int64_t(prev) + step) return w.putCode("0");
    // The base is day 0 of the next month. After 20240329 it is 20240400, so 20240401 is sent as 1
    // in five bits. December leads to a month 13, so a January date falls through to the full
    // form, as does the first bar, whose prev is 0.
    const int64_t base = int64_t(prev) - prev % 100 + 100;
    if (time - base >= 0 && time - base < 32) {
      w.putCode("10");
      w.put(static_cast<uint64_t>(time - base), 5);
      return;
    }
  }
  w.putCode("11");
  w.put(static_cast<uint32_t>(time), 32);
}

// The builders that take a code return this when the exchange has no such security or quote; the
// handler still answers, with a body of no bytes.
fnd::Bytes empty() { return {}; }

std::string readCode(const fnd::Bytes& body, int32_t& pos) { return wire::getText(body, pos); }

}  // namespace sim_exchange_server_detail

// The division drops the remainder toward zero, so 19,999 becomes 1; results outside 32 bits are
// held at the limits.
int32_t SimExchangeServer::tenThousands(int64_t amount) {
  return static_cast<int32_t>(std::clamp<int64_t>(amount / 10000, INT32_MIN, INT32_MAX));
}

// The top two bits hold n and the lower 30 the value divided by 16 to the power n, using the
// smallest n that fits. 1,073,741,829 needs n = 1 and mantissa 67,108,864, which reads back as
// 1,073,741,824: large values lose their low digits. Negative values become 0.
uint32_t SimExchangeServer::expandWord(int64_t value) {
  value = std::max<int64_t>(value, 0);
  for (uint32_t n = 0; n < 4; ++n) {
    const int64_t mantissa = value >> (4 * n);
    if (mantissa < (int64_t(1) << 30)) return (n << 30) | static_cast<uint32_t>(mantissa);
  }
  return 0xFFFFFFFFu;  // beyond the largest word: the largest value
}

fnd::Bytes SimExchangeServer::staticDataBody(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_server_detail;
  const SimSecurity* sec = ex.security(code);
  std::optional<SimQuote> q = ex.quote(code, at);
  if (!sec || !q) return empty();
  fnd::Bytes b;
  wire::putText(b, sec->code);
  wire::putText(b, sec->name);
  wire::put8(b, wireTypeOf(sec->kind));
  wire::put8(b, sec->decimal);
  wire::put16(b, sec->volumeUnit);
  wire::put32(b, q->prevClose);
  wire::put32(b, q->limitUp);
  wire::put32(b, q->limitDown);
  // This slot and the next keep their place and width for every kind; only the meaning changes, so
  // later fields stay at the same offsets. Capital goes through expandWord because it can exceed
  // 32 bits: 2,000,000,000 is stored as n = 1 with 125,000,000.
  if (isFuturesKind(sec->kind))
    wire::put32(b, q->prevPosition);
  else
    putLE(b, expandWord(sec->circulatedCapital), 4);
  if (hasSettlement(sec->kind))
    wire::put32(b, q->prevSettlement);
  else
    putLE(b, expandWord(sec->totalCapital), 4);
  wire::put8(b, 0);  // margin-trading mark
  wire::put32(b, sec->lotSize);
  wire::put8(b, 0);  // extension kind
  return b;
}

fnd::Bytes SimExchangeServer::dynamicDataBody(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_server_detail;
  const SimSecurity* sec = ex.security(code);
  std::optional<SimQuote> q = ex.quote(code, at);
  if (!sec || !q) return empty();
  // Written as the first byte, this tells the reader whether the three settlement and position
  // fields are present. It covers options as well, unlike isFuturesKind.
  const bool futures = carriesPosition(sec->kind);
  fnd::Bytes b;
  wire::put8(b, futures ? 1 : 0);
  // The order of this list is the order on the wire.
  for (int64_t v : {int64_t{q->last}, int64_t{q->open}, int64_t{q->high}, int64_t{q->low}, q->volume,
                    int64_t{tenThousands(q->amount)}, q->outerVolume, q->lastVolume, int64_t{q->average}})
    wire::put32(b, clamp32(v));
  if (futures) {
    wire::put32(b, q->settlement);
    wire::put32(b, q->position);
    wire::put32(b, q->incPosition);
  }
  // Clamped before the cast, as -1 would otherwise be sent as 65,535.
  wire::putU16(b, static_cast<uint16_t>(std::clamp(q->volumeRatio, 0, 0xFFFF)));
  SimOrderBook book = ex.orderBook(code, at, 5);
  // One count for both sides together, asks first.
  wire::put16(b, static_cast<int16_t>(book.asks.size() + book.bids.size()));
  // Asks go from last to first and bids from first to last, so the fronts of the two sides meet in
  // the middle of the list.
  for (auto it = book.asks.rbegin(); it != book.asks.rend(); ++it) {
    wire::put32(b, it->price);
    wire::put32(b, clamp32(it->volume));
  }
  for (const auto& level : book.bids) {
    wire::put32(b, level.price);
    wire::put32(b, clamp32(level.volume));
  }
  return b;
}

fnd::Bytes SimExchangeServer::buySellBody(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_server_detail;
  std::optional<SimQuote> q = ex.quote(code, at);
  if (!q) return empty();
  // The same level order as in dynamicDataBody, but asking for ten levels a side and led by the
  // previous close alone.
  SimOrderBook book = ex.orderBook(code, at, 10);
  fnd::Bytes b;
  wire::put32(b, q->prevClose);
  wire::put16(b, static_cast<int16_t>(book.asks.size() + book.bids.size()));
  for (auto it = book.asks.rbegin(); it != book.asks.rend(); ++it) {
    wire::put32(b, it->price);
    wire::put32(b, clamp32(it->volume));
  }
  for (const auto& level : book.bids) {
    wire::put32(b, level.price);
    wire::put32(b, clamp32(level.volume));
  }
  return b;
}

fnd::Bytes SimExchangeServer::riseFallBody(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_server_detail;
  if (!ex.security(code)) return empty();
  SimRiseFall r = ex.riseFall(code, at);
  fnd::Bytes b;
  wire::put16(b, static_cast<int16_t>(r.rise));
  wire::put16(b, static_cast<int16_t>(r.unchanged));
  wire::put16(b, static_cast<int16_t>(r.fall));
  wire::put32(b, r.averagePrice);
  wire::put32(b, r.weightedAveragePrice);
  wire::put32(b, r.circulation);
  wire::put32(b, r.totalCirculation);
  return b;
}

fnd::Bytes SimExchangeServer::indexListBody(const SimExchange& ex, int64_t at) {
  using namespace sim_exchange_server_detail;
  // Rows are collected first because their count precedes them, and an index without a quote is
  // left out of both.
  std::vector<std::pair<const SimSecurity*, SimQuote>> rows;
  for (const auto& code : ex.indexCodes())
    if (auto q = ex.quote(code, at)) rows.emplace_back(ex.security(code), *q);
  fnd::Bytes b;
  wire::put16(b, static_cast<int16_t>(rows.size()));
  for (const auto& [sec, q] : rows) {
    wire::putText(b, sec->name);
    wire::put8(b, sec->decimal);
    wire::put32(b, q.last);
    wire::put32(b, q.prevClose);
    // Read into a list row, whose amount is an expandable integer.
    wire::put32(b, static_cast<int32_t>(expandWord(q.amount / 10000)));
  }
  return b;
}

fnd::Bytes SimExchangeServer::minuteLineBody(const SimExchange& ex, std::string_view code, int32_t beginPos,
                                             int64_t at) {
  using namespace sim_exchange_server_detail;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return empty();
  const bool hold = carriesPosition(sec->kind);
  std::vector<SimMinute> line = ex.minuteLine(code, at);
  // A negative start becomes 0 and one past the end becomes the line's size, which yields a valid
  // header with zero records. The clamped value is what the header reports.
  const size_t from = static_cast<size_t>(std::clamp<int64_t>(beginPos, 0, static_cast<int64_t>(line.size())));
  fnd::Bytes b;
  wire::put8(b, hold ? 1 : 0);
  wire::put8(b, 0);  // info-mine count
  wire::put8(b, 0);  // star value
  wire::put16(b, static_cast<int16_t>(from));
  wire::put16(b, static_cast<int16_t>(line.size() - from));
  for (size_t i = from; i < line.size(); ++i) {
    wire::put32(b, line[i].time);
    wire::put32(b, line[i].price);
    wire::put32(b, clamp32(line[i].totalVolume));
    wire::put32(b, line[i].average);
    if (hold) wire::put32(b, line[i].position);
  }
  return b;
}

fnd::Bytes SimExchangeServer::compressedMinuteLineBody(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_server_detail;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return empty();
  const bool hold = carriesPosition(sec->kind);
  std::vector<SimMinute> line = ex.minuteLine(code, at);
  std::vector<SimSession> sessions = ex.sessions(code);
  // While the day trades, its latest minute is still forming: it goes as a plain record behind
  // the bits, as the server sends a minute it has not closed yet.
  const size_t plain = !line.empty() && static_cast<int32_t>(line.size()) < ex.minutePoints(code) ? 1 : 0;
  // With 100 minutes so far of a longer day, 99 are packed and one is plain; once the day is
  // complete, or when the line is empty, all of it counts as packed.
  const size_t packed = line.size() - plain;
  fnd::Bytes b;
  b.push_back(hold ? 1 : 0);
  b.push_back(0);                  // info-mine count
  b.push_back(0);                  // star value
  putLE(b, 0, 2);                  // position: the compressed form starts at the first minute
  putLE(b, line.size(), 2);        // the record count of the expanded body
  putLE(b, packed, 2);             // compressed records
  putLE(b, plain, 2);              // plain records after them
  b.push_back(1);                  // one minute per record
  // Built apart because its length byte goes in front of it; two sessions make 12 bytes.
  fnd::Bytes block;
  putLE(block, 0, 2);
  putLE(block, sessions.size(), 2);
  for (const auto& s : sessions) {
    putLE(block, static_cast<uint16_t>(s.open), 2);
    putLE(block, static_cast<uint16_t>(s.close), 2);
  }
  b.push_back(static_cast<uint8_t>(block.size()));
  b.insert(b.end(), block.begin(), block.end());
  BitWriter w;
  // The reader must start from the same zeros, as the first minute is coded against them.
  int32_t price = 0, volume = 0, average = 0, position = 0;
  for (size_t i = 0; i < packed; ++i) {
    const SimMinute& m = line[i];
    const int32_t v = clamp32(m.totalVolume);
    encodeDelta(w, kMinPrice, price, m.price);
    encodeDelta(w, kMinVolume, volume, v);
    encodeDelta(w, kMinPrice, average, m.average);
    if (hold) encodeDelta(w, kMinPrice, position, m.position);
    price = m.price;
    // The baseline is the clamped volume, the value the reader recovers, so both sides stay in
    // step even after saturation.
    volume = v;
    average = m.average;
    position = m.position;
  }
  b.insert(b.end(), w.bytes().begin(), w.bytes().end());
  fnd::Bytes tail;
  for (size_t i = packed; i < line.size(); ++i) {
    putLE(tail, static_cast<uint32_t>(line[i].price), 4);
    putLE(tail, static_cast<uint32_t>(clamp32(line[i].totalVolume)), 4);
    putLE(tail, static_cast<uint32_t>(line[i].average), 4);
    if (hold) putLE(tail, static_cast<uint32_t>(line[i].position), 4);
  }
  // The shortest body of the compressed form; the padding goes between bits and plain records,
  // which the reader takes from the end.
  while (b.size() + tail.size() < 22) b.push_back(0);
  b.insert(b.end(), tail.begin(), tail.end());
  return b;
}

fnd::Bytes SimExchangeServer::klineBody(const SimExchange& ex, std::string_view code, int period, int32_t endDate,
                                        int32_t count, int64_t at, bool compressed) {
  using namespace sim_exchange_server_detail;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return empty();
  const bool hold = carriesPosition(sec->kind);
  std::vector<SimBar> bars = ex.klines(code, period, count, at, endDate);
  fnd::Bytes b;
  if (!compressed) {
    wire::put8(b, hold ? 1 : 0);
    wire::put16(b, static_cast<int16_t>(bars.size()));
    for (const auto& bar : bars) {
      for (int32_t v : {bar.time, bar.open, bar.high, bar.low, bar.close}) wire::put32(b, v);
      putLE(b, expandWord(bar.volume), 4);
      wire::put32(b, tenThousands(bar.amount));
      if (hold) wire::put32(b, bar.position);
    }
    return b;
  }
  b.push_back(hold ? 1 : 0);
  putLE(b, 0, 2);
  putLE(b, bars.size(), 2);
  // The reader needs the period to repeat the time prediction made in encodeTime.
  b.push_back(static_cast<uint8_t>(period));
  BitWriter w;
  int32_t prevTime = 0, prevClose = 0, prevVolume = 0, prevAmount = 0, prevPosition = 0;
  for (const auto& bar : bars) {
    // Differences are taken between expanded words, not raw volumes, so the reader regains the
    // very word the plain form carries.
    const auto volume = static_cast<int32_t>(expandWord(bar.volume));
    const int32_t amount = tenThousands(bar.amount);
    encodeTime(w, period, prevTime, bar.time);
    // Each price leans on one already sent: open on the previous close, high and low on the open,
    // close on the low. With previous close 1000 and a bar of 1005, 1020, 998, 1010 the
    // differences are 5, 15, 7 and 12. Reordering these calls would leave the reader without its
    // base.
    encodeDelta(w, kOpen, prevClose, bar.open);
    encodeDelta(w, kRange, bar.open, bar.high);
    // The low is the open minus a range value, or the plain value when the open is 0.
    encodeValue(w, kRange, bar.open == 0 ? int64_t(bar.low) : int64_t(bar.open) - bar.low, bar.low);
    encodeDelta(w, kRange, bar.low, bar.close);
    encodeDelta(w, kVolume, prevVolume, volume);
    encodeDelta(w, kAmount, prevAmount, amount);
    if (hold) encodeDelta(w, kAmount, prevPosition, bar.position);
    prevTime = bar.time;
    prevClose = bar.close;
    prevVolume = volume;
    prevAmount = amount;
    prevPosition = bar.position;
  }
  // Six header bytes come before these, so the padding below matters only when the writer holds no
  // bits.
  b.insert(b.end(), w.bytes().begin(), w.bytes().end());
  while (b.size() < 7) b.push_back(0);
  return b;
}

// Each handler keeps its own copy of the shared pointer and of the clock, so the exchange lives as
// long as the handlers do. The exchange must not be null, since handlers dereference it unchecked.
void SimExchangeServer::install(MarketServer& server, std::shared_ptr<const SimExchange> exchange, Now now) {
  using namespace sim_exchange_server_detail;
  // Without a given clock, wall time is cut to whole seconds. Handlers call it per request, so
  // answers move on with time.
  if (!now) now = [] { return static_cast<int64_t>(std::floor(fnd::Clock::wall())); };
  auto ex = std::move(exchange);
  using Body = fnd::Bytes (*)(const SimExchange&, std::string_view, int64_t);
  // Captures by reference because it is used just during install; the handler it registers
  // outlives this call and therefore copies what it needs.
  auto byCode = [&](int16_t type, Body body) {
    server.setHandler(type, [ex, now, body](const MarketPacket& request) {
      int32_t pos = 0;
      std::string code = readCode(request.body, pos);
      return std::vector<MarketReply>{MarketReply(body(*ex, code, now()))};
    });
  };
  // Static data of a market code; a code without its market prefix (the six digits alone) is
  // answered with the list of the securities it names (data type 2943, the search's layout).
  server.setHandler(2939, [ex, now](const MarketPacket& request) {
    int32_t pos = 0;
    std::string code = readCode(request.body, pos);
    // The empty check is needed because all_of is true for an empty range. "600100" is bare and
    // gets the list, "SH600100" gets static data.
    const bool bare = !code.empty() && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!bare) return std::vector<MarketReply>{MarketReply(staticDataBody(*ex, code, now()))};
    MarketReply reply(SimExchangeSearch::searchBody(*ex, code, false, now()));
    reply.type = 2943;
    return std::vector<MarketReply>{reply};
  });
  byCode(2940, &SimExchangeServer::dynamicDataBody);
  byCode(2204, &SimExchangeServer::buySellBody);
  byCode(2206, &SimExchangeServer::riseFallBody);
  server.setHandler(2207, [ex, now](const MarketPacket&) {
    return std::vector<MarketReply>{MarketReply(indexListBody(*ex, now()))};
  });
  server.setHandler(2942, [ex, now](const MarketPacket& request) {
    int32_t pos = 0;
    std::string code = readCode(request.body, pos);
    int16_t beginPos = wire::get16(request.body, pos);
    // The compressed body starts at the first minute, so a request from a later position must take
    // the plain form. An unknown code does too, and its empty body is then not marked as
    // compressed.
    const bool compress = (request.attrs & 0x02) != 0 && beginPos == 0 && ex->security(code);
    if (compress) return std::vector<MarketReply>{MarketReply(compressedMinuteLineBody(*ex, code, now()), 0x02)};
    return std::vector<MarketReply>{MarketReply(minuteLineBody(*ex, code, beginPos, now()))};
  });
  server.setHandler(2944, [ex, now](const MarketPacket& request) {
    int32_t pos = 0;
    std::string code = readCode(request.body, pos);
    int8_t period = wire::get8(request.body, pos);
    // The reads must follow the request's layout, as each one moves pos on: code, one-byte period,
    // four-byte end date, two-byte count.
    int32_t endDate = wire::get32(request.body, pos);
    int16_t count = wire::get16(request.body, pos);
    const bool compress = (request.attrs & 0x02) != 0 && ex->security(code);
    MarketReply reply(klineBody(*ex, code, period, endDate, count, now(), compress), compress ? 0x02 : 0);
    // Set once the body outgrows what 16 bits can count. A plain body without positions takes 3
    // bytes plus 28 a bar, so 2,341 bars (65,551 bytes) are the first to need it.
    reply.longHeader = reply.body.size() > 0xFFFF;
    return std::vector<MarketReply>{reply};
  });
}

}  // namespace quillon::peers
