/*
 * Turns registration requests of type 2978 into stored subscriptions and builds the packets sent
 * for them. The handler parses a request, keeps it under its connection and tag, and may answer
 * with rows at once. A push pass copies that table, builds a body per registration from the
 * exchange and sends it under the same tag. The handler, the push passes and the timer thread
 * share the table and the stop flag under one mutex, and two condition variables signal their
 * changes. The static body builders touch no shared state, so they can be called directly.
 */
#include "SimExchangePush.h"

#include "PeerWire.h"
#include "SimExchangeServer.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>

namespace quillon::peers {

namespace sim_exchange_push_detail {


// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647, and a value below the 32-bit
// range becomes its minimum.
int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

int8_t marketOf(const std::string& code) {
  if (code.rfind("SH", 0) == 0) return 1;
  if (code.rfind("SZ", 0) == 0) return 2;
  return 0;
}

// Reads a 16-bit byte length and that many bytes; false when the body ends first.
bool readCode(const fnd::Bytes& body, size_t& pos, std::string& out) {
  if (pos + 2 > body.size()) return false;
  const int16_t length = static_cast<int16_t>(body[pos] | (body[pos + 1] << 8));
  pos += 2;
  if (length < 0 || pos + static_cast<size_t>(length) > body.size()) return false;
  out.assign(body.begin() + static_cast<std::ptrdiff_t>(pos),
             body.begin() + static_cast<std::ptrdiff_t>(pos + static_cast<size_t>(length)));
  pos += static_cast<size_t>(length);
  return true;
}

// Little-endian, built from the highest byte down: 00 10 00 00 gives 0x1000. There is no bounds
// check, so the caller must know that four bytes exist at `pos`; handle() does so with its 11-byte
// minimum.
int32_t readInt(const fnd::Bytes& body, size_t pos) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | body[pos + static_cast<size_t>(i)];
  return static_cast<int32_t>(v);
}

// Fields carry no marker of their own: a reader finds them only by the mask and this order, so a
// new or moved field shifts everything after it.
void writeRow(fnd::Bytes& b, const SimExchange& ex, const SimSecurity& sec, const SimQuote& q, uint32_t mask,
              int64_t at) {
  const auto has = [mask](int bit) { return ((mask >> bit) & 1u) != 0; };
  const auto i32 = [&b](int64_t v) { wire::put32(b, clamp32(v)); };
  wire::putText(b, sec.code);
  if (has(0)) wire::putText(b, sec.name);
  if (has(1)) {
    wire::put8(b, marketOf(sec.code));
    wire::put8(b, sec.decimal);  // the price decimals, as the product lists carry them
  }
  if (has(2)) wire::put16(b, sec.volumeUnit);
  // Integer division drops the rest: 19,999 shares are sent as 1.
  if (has(3)) i32(sec.circulatedShares() / 10000);
  if (has(4)) i32(sec.totalShares() / 10000);
  if (has(5)) i32(q.prevClose);
  if (has(6)) {
    i32(q.limitUp);
    i32(q.limitDown);
  }
  if (has(7)) i32(q.prevSettlement);
  if (has(8)) i32(q.prevPosition);
  // The model's time is HHMM, so 1015 goes out as 101500.
  if (has(9)) i32(q.time * 100);
  if (has(10)) i32(q.open);
  if (has(11)) {
    i32(q.high);
    i32(q.low);
  }
  if (has(12)) i32(q.last);
  if (has(13)) i32(q.average);
  // An expanded word is a bit pattern, not a number, so it is cast and not clamped; clamping could
  // change its bits.
  if (has(14)) wire::put32(b, static_cast<int32_t>(SimExchangeServer::expandWord(q.volume)));
  if (has(15)) i32(q.lastVolume);
  if (has(16)) wire::put32(b, static_cast<int32_t>(SimExchangeServer::expandWord(q.amount / 10000)));
  if (has(17)) i32(q.volume - q.outerVolume);
  if (has(18)) i32(q.position);
  if (has(19)) i32(q.settlement);
  if (has(20)) {
    const SimOrderBook book = ex.orderBook(sec.code, at, 5);
    const auto level = [](const std::vector<SimLevel>& side, size_t i) {
      return i < side.size() ? side[i] : SimLevel{};
    };
    // With bits 20, 21 and 22 set this writes the prices and volumes of level 1, then the prices
    // of level 2, and stops there because bit 24 is clear. The test for n == 5 must stay, since 20
    // + 2 * 5 is bit 30, which belongs to the byte written after the levels.
    for (int n = 1; n <= 5; ++n) {
      const SimLevel ask = level(book.asks, static_cast<size_t>(n - 1));
      const SimLevel bid = level(book.bids, static_cast<size_t>(n - 1));
      i32(ask.price);
      i32(bid.price);
      if (has(19 + 2 * n)) {
        i32(ask.volume);
        i32(bid.volume);
      }
      if (n == 5 || !has(20 + 2 * n)) break;
    }
  }
  if (has(30)) wire::put8(b, 0);
  if (has(31)) i32(0);
}

}  // namespace sim_exchange_push_detail

std::shared_ptr<SimExchangePush> SimExchangePush::install(MarketServer& server,
                                                          std::shared_ptr<const SimExchange> exchange, Now now) {
  auto pusher = std::make_shared<SimExchangePush>(server, std::move(exchange), std::move(now));
  // The server keeps the handler, so a shared pointer in it would keep the pusher alive after the
  // caller lets go. The lock inside the handler holds the pusher for the length of one request.
  std::weak_ptr<SimExchangePush> weak = pusher;
  server.setHandler(2978, [weak](const MarketPacket& request) {
    auto self = weak.lock();
    return self ? self->handle(request) : std::vector<MarketReply>{};
  });
  return pusher;
}

SimExchangePush::SimExchangePush(MarketServer& server, std::shared_ptr<const SimExchange> exchange, Now now)
    : server_(server), exchange_(std::move(exchange)), now_(std::move(now)) {}

// The timer thread uses the members, and destroying a std::thread that is still joinable ends the
// program, so it is joined first.
SimExchangePush::~SimExchangePush() { stopPushing(); }

int64_t SimExchangePush::now() const { return now_ ? now_() : static_cast<int64_t>(std::time(nullptr)); }

std::vector<MarketReply> SimExchangePush::handle(const MarketPacket& request) {
  using namespace sim_exchange_push_detail;
  const fnd::Bytes& body = request.body;
  if (body.empty()) return {};
  const int8_t pushType = static_cast<int8_t>(body[0]);
  // The request's tag plays no part here: a cancel clears the whole connection.
  if (body.size() == 1 || pushType == 0) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      registrations_.erase(request.connection);
    }
    registered_.notify_all();
    return {};
  }
  // One type byte, two 4-byte masks and a 2-byte count or class id make 11.
  if (body.size() < 11) return {};
  Registration reg;
  reg.pushType = pushType;
  reg.fieldMask1 = static_cast<uint32_t>(readInt(body, 1));
  reg.fieldMask2 = static_cast<uint32_t>(readInt(body, 5));
  reg.fieldMask = reg.fieldMask1 | reg.fieldMask2;
  const bool answer = reg.fieldMask2 == 0;
  const int16_t count = static_cast<int16_t>(body[9] | (body[10] << 8));
  size_t pos = 11;
  bool codeList = count >= 0;
  for (int16_t i = 0; codeList && i < count; ++i) {
    std::string code;
    codeList = readCode(body, pos, code);
    reg.codes.push_back(std::move(code));
  }
  // The code form is tried first and must end exactly at the body's end. A count of 1 with a
  // four-character code is also 17 bytes long, yet is taken as codes.
  if (!codeList || pos != body.size()) {
    // Not a code list: a list registration (class id, sort column, direction, begin, count).
    if (body.size() != 17) return {};  // neither form: nothing registered
    // Drops what the failed code parse collected.
    reg.codes.clear();
    reg.list = SimExchangeLists::Query{};
    reg.list->listId = static_cast<uint16_t>(body[9] | (body[10] << 8));
    reg.list->sortField = static_cast<int8_t>(body[11]);
    reg.list->sortType = static_cast<int8_t>(body[12]);
    reg.list->beginPos = static_cast<int16_t>(body[13] | (body[14] << 8));
    reg.list->reqCount = static_cast<int16_t>(body[15] | (body[16] << 8));
    if (SimExchangeLists::isCodeListId(reg.list->listId)) return {};  // a list of codes comes as codes
  }
  const int64_t at = now();
  const std::vector<std::string> codes = reg.list ? SimExchangeLists::pageCodes(*exchange_, *reg.list, at) : reg.codes;
  // Built before `reg` is moved into the table, and outside the lock.
  fnd::Bytes rows = quoteRowsBody(*exchange_, codes, reg.fieldMask, at);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    registrations_[request.connection][request.tag] = std::move(reg);
  }
  registered_.notify_all();
  if (!answer) return {};
  return {MarketReply(std::move(rows))};
}

size_t SimExchangePush::pushOnce() {
  std::map<uint64_t, ByTag> all;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Sending from a copy lets requests be handled during the pass; a registration cancelled
    // meanwhile may still get this one push.
    all = registrations_;
  }
  const int64_t at = now();
  size_t written = 0;
  for (const auto& [connection, regs] : all) {
    const auto send = [&, connection = connection](int16_t type, const fnd::Bytes& body, uint8_t tag) -> size_t {
      return connection == 0 ? server_.push(type, body, true, tag) : server_.pushTo(connection, type, body, true, tag);
    };
    size_t reached = 0;
    for (const auto& [tag, reg] : regs) {
      // Checked before the push type, so a list registration gets 2980 whatever its type.
      if (reg.list) {
        reached += send(2980, listPushBody(*exchange_, *reg.list, at), tag);
      } else if (reg.pushType == kPushDynamicQuote) {
        for (const std::string& code : reg.codes) {
          fnd::Bytes quote = dynamicQuotePushBody(*exchange_, code, at);
          if (!quote.empty()) reached += send(2979, quote, tag);
        }
      } else {
        reached += send(2978, quoteRowsBody(*exchange_, reg.codes, reg.fieldMask, at), tag);
      }
    }
    written += reached;
    // A connection that has ended takes its registrations with it.
    if (connection != 0 && reached == 0 && !server_.hasTcpConnection(connection)) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        registrations_.erase(connection);
      }
      registered_.notify_all();
    }
  }
  return written;
}

void SimExchangePush::startPushing(double intervalSeconds) {
  // Assigning to a running std::thread would end the program. The old thread must also be joined
  // before the flag is cleared, or it could miss the stop.
  stopPushing();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
  }
  const auto interval = std::chrono::duration<double>(std::max(intervalSeconds, 0.001));
  thread_ = std::thread([this, interval] {
    std::unique_lock<std::mutex> lock(mutex_);
    // The first push comes after one full interval, and a stop request ends the wait early.
    while (!wake_.wait_for(lock, interval, [this] { return stopping_; })) {
      // pushOnce() takes the same non-recursive mutex.
      lock.unlock();
      pushOnce();
      lock.lock();
    }
  });
}

void SimExchangePush::stopPushing() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex so the thread cannot miss it between its check and its sleep. The lock
    // is released before the join because the thread needs it to finish.
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

SimExchangePush::ByTag SimExchangePush::merged(const std::map<uint64_t, ByTag>& byConnection) {
  ByTag out;
  // Connections come in ascending order, so with tag 254 on both 3 and 7, that of 7 remains.
  for (const auto& [connection, regs] : byConnection)
    for (const auto& [tag, reg] : regs) out[tag] = reg;
  return out;
}

std::map<uint8_t, SimExchangePush::Registration> SimExchangePush::registrations() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return merged(registrations_);
}

// `condition` runs with the mutex held, so it must not call registrations() or anything else that
// locks it.
bool SimExchangePush::waitForRegistrations(
    const std::function<bool(const std::map<uint8_t, Registration>&)>& condition, double timeoutSeconds) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return registered_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                              [&] { return condition(merged(registrations_)); });
}

fnd::Bytes SimExchangePush::dynamicQuotePushBody(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_push_detail;
  fnd::Bytes quote = SimExchangeServer::dynamicDataBody(ex, code, at);
  // Without this an unknown code would yield a body holding just the code.
  if (quote.empty()) return quote;
  fnd::Bytes b;
  wire::putText(b, std::string(code));
  b.insert(b.end(), quote.begin(), quote.end());
  return b;
}

fnd::Bytes SimExchangePush::listPushBody(const SimExchange& ex, const SimExchangeLists::Query& list, int64_t at) {
  using namespace sim_exchange_push_detail;
  const std::vector<std::string> codes = SimExchangeLists::pageCodes(ex, list, at);
  // Settled over the whole page before any row is written, because one futures or option row adds
  // three values to every row: 132 bytes each instead of 120.
  bool futures = false;
  for (const std::string& code : codes) {
    const SimSecurity* sec = ex.security(code);
    futures = futures || (sec && (sec->kind == kSimFutures || sec->kind == kSimOption));
  }
  constexpr int kLevels = 5;  // a side
  fnd::Bytes rows;
  int16_t count = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    const auto q = ex.quote(codes[i], at);
    if (!q) continue;
    // Uses the place in the page, not the number of rows written: with begin position 20, the
    // third code is 22 even if the second had no quote.
    wire::put16(rows, static_cast<int16_t>(list.beginPos + static_cast<int16_t>(i)));
    for (int64_t v : {int64_t{q->last}, int64_t{q->open}, int64_t{q->high}, int64_t{q->low}, q->volume,
                      int64_t{SimExchangeServer::tenThousands(q->amount)}, q->outerVolume, q->lastVolume,
                      int64_t{q->average}})
      wire::put32(rows, clamp32(v));
    wire::put16(rows, static_cast<int16_t>(std::clamp(q->volumeRatio, 0, INT16_MAX)));
    if (futures)
      for (int32_t v : {q->settlement, q->position, q->incPosition}) wire::put32(rows, v);
    // Asks farthest first, then bids best first, empty levels where the book has none.
    const SimOrderBook book = ex.orderBook(codes[i], at, kLevels);
    for (int n = kLevels - 1; n >= 0; --n) {
      const SimLevel l = static_cast<size_t>(n) < book.asks.size() ? book.asks[static_cast<size_t>(n)] : SimLevel{};
      wire::put32(rows, l.price);
      wire::put32(rows, clamp32(l.volume));
    }
    for (int n = 0; n < kLevels; ++n) {
      const SimLevel l = static_cast<size_t>(n) < book.bids.size() ? book.bids[static_cast<size_t>(n)] : SimLevel{};
      wire::put32(rows, l.price);
      wire::put32(rows, clamp32(l.volume));
    }
    ++count;
  }
  fnd::Bytes b;
  wire::put16(b, static_cast<int16_t>(list.listId));
  wire::put8(b, futures ? 1 : 0);
  wire::put8(b, 2 * kLevels);
  wire::put16(b, count);
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}

fnd::Bytes SimExchangePush::quoteRowsBody(const SimExchange& ex, const std::vector<std::string>& codes,
                                          uint32_t fieldMask, int64_t at) {
  using namespace sim_exchange_push_detail;
  fnd::Bytes rows;
  int16_t count = 0;
  for (const std::string& code : codes) {
    const SimSecurity* sec = ex.security(code);
    const auto quote = sec ? ex.quote(code, at) : std::nullopt;
    if (!quote) continue;
    writeRow(rows, ex, *sec, *quote, fieldMask, at);
    ++count;
  }
  // The header needs the final count, so rows are collected first. With no known code the body is
  // still sent, as 8 bytes with a count of 0.
  fnd::Bytes b;
  wire::put32(b, static_cast<int32_t>(fieldMask));
  wire::put16(b, 0);
  wire::put16(b, count);
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}

}  // namespace quillon::peers
