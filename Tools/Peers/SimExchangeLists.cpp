#include "SimExchangeLists.h"

#include "DLCommonFunc.h"
#include "SimExchangeServer.h"

#include <algorithm>
#include <climits>
#include <ctime>

using yrk::DLCommonFunc;

namespace quillon::peers {

namespace {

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

double pow10(int8_t decimal) {
  double p = 1;
  for (int i = 0; i < decimal; ++i) p *= 10;
  return p;
}

// A plate row: an index of its members' prices (1000.00 at the previous close, the mean of the
// members' price ratios), their summed volumes and amounts, counts, market values and leaders.
std::optional<Row> plateRow(const SimExchange& ex, const std::string& code, int16_t board, int64_t at) {
  const std::string plate = SimExchangeLists::plateName(ex, code);
  if (plate.empty()) return std::nullopt;
  Row r;
  r.code = code;
  r.name = plate;
  r.board = board;
  r.prev = 100000;
  double open = 0, last = 0, high = 0, low = 0;
  int n = 0;
  for (const SimSecurity* sec : plateMembers(ex, plate)) {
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
    r.ltsz += static_cast<int64_t>(price * static_cast<double>(sec->circulatedCapital) / 10000);
    r.zsz += static_cast<int64_t>(price * static_cast<double>(sec->totalCapital) / 10000);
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
  return r;
}

int64_t sortKey(const Row& r, int8_t field) {
  switch (field) {
    case SimExchangeLists::kSortPrice: return r.last;
    case SimExchangeLists::kSortRise: return riseOf(r.last, r.prev);
    case SimExchangeLists::kSortVolume: return r.volume;
    case SimExchangeLists::kSortAmount: return r.amount;
    case SimExchangeLists::kSortTurnover: return r.turnover;
    default: return 0;
  }
}

// Sorts (unless a code list) and cuts the page; answers the total before the cut.
int16_t arrange(std::vector<Row>& rows, const SimExchangeLists::Query& q) {
  if (SimExchangeLists::isCodeListId(q.listId)) return clamp16(static_cast<int64_t>(rows.size()));
  const bool ascending = q.sortType != 0;
  if (q.sortField == SimExchangeLists::kSortCode) {
    std::stable_sort(rows.begin(), rows.end(), [ascending](const Row& a, const Row& b) {
      return ascending ? a.code < b.code : b.code < a.code;
    });
  } else if (q.sortField >= SimExchangeLists::kSortPrice && q.sortField <= SimExchangeLists::kSortTurnover) {
    std::stable_sort(rows.begin(), rows.end(), [&q, ascending](const Row& a, const Row& b) {
      const int64_t ka = sortKey(a, q.sortField), kb = sortKey(b, q.sortField);
      if (ka != kb) return ascending ? ka < kb : ka > kb;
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
  DLCommonFunc::writeString(b, x.code);
  DLCommonFunc::writeString(b, x.name);
  DLCommonFunc::writeByte(b, x.decimal);
  DLCommonFunc::writeIntNum(b, x.last);
  DLCommonFunc::writeIntNum(b, x.rise);
}

void writeRow(fnd::Bytes& b, const Row& r, uint32_t mask, bool board) {
  using F = DLCommonFunc;
  const auto has = [mask](int bit) { return ((mask >> bit) & 1u) != 0; };
  const auto zeros = [&b](size_t n) { b.insert(b.end(), n, 0); };
  F::writeString(b, r.code);
  F::writeString(b, r.name);
  F::writeByte(b, r.decimal);
  F::writeByte(b, r.kind);
  F::writeIntNum(b, r.prev);
  F::writeIntNum(b, r.open);
  F::writeIntNum(b, r.last);
  F::writeIntNum(b, r.high);
  F::writeIntNum(b, r.low);
  F::writeIntNum(b, static_cast<int32_t>(SimExchangeServer::expandWord(r.amount / 10000)));
  if (board) F::writeShort(b, r.board);
  if (has(0)) {
    F::writeShort(b, r.volumeUnit);
    F::writeIntNum(b, clamp32(r.volume));
  }
  if (has(1)) F::writeIntNum(b, clamp32(r.outer));
  if (has(2)) F::writeIntNum(b, clamp32(r.lastVolume));
  if (has(3)) F::writeShort(b, r.volumeRatio);
  if (has(4)) F::writeShort(b, r.turnover);
  if (has(5)) zeros(2);  // rise speed
  if (has(6)) F::writeShort(b, r.weibi);
  if (has(7)) zeros(1);  // notes
  if (has(8)) zeros(8);  // valuation ratios
  if (has(9)) {
    F::writeIntNum(b, r.ask1);
    F::writeIntNum(b, r.bid1);
  }
  if (has(10)) zeros(16);
  if (has(11)) zeros(18);
  if (has(12)) zeros(32);
  if (has(13)) {
    F::writeIntNum(b, r.yposition);
    F::writeIntNum(b, r.ysettlement);
    F::writeIntNum(b, r.position);
    F::writeIntNum(b, r.settlement);
  }
  if (has(14)) zeros(16);
  if (has(15)) zeros(1);
  if (has(16)) zeros(2);
  if (has(17)) zeros(2);
  if (has(18)) {
    F::writeShort(b, r.up);
    F::writeShort(b, r.down);
    F::writeShort(b, r.flat);
  }
  if (has(19)) {
    F::writeIntNum(b, clamp32(r.ltsz));
    F::writeIntNum(b, clamp32(r.zsz));
  }
  if (has(20)) writeLeader(b, r.upLeader);
  if (has(21)) writeLeader(b, r.downLeader);
}

int64_t wallClock() { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace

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
  q.listId = DLCommonFunc::readUnsignedShortNumPpos(body, pos);
  q.mask = extended ? static_cast<uint32_t>(DLCommonFunc::readInt(body, pos)) & 0x3FFFFFu
                    : static_cast<uint32_t>(DLCommonFunc::readUnsignedShortNumPpos(body, pos));
  const auto left = [&body, &pos](size_t n) { return static_cast<size_t>(pos) + n <= body.size(); };
  const auto readText = [&](std::string& out) {
    if (!left(2)) return false;
    const int16_t len = DLCommonFunc::readShort(body, pos);
    if (len < 0 || !left(static_cast<size_t>(len))) return false;
    out.assign(body.begin() + pos, body.begin() + pos + len);
    pos += len;
    return true;
  };
  if (isCodeListId(q.listId)) {
    if (!left(2)) return std::nullopt;
    const int16_t n = DLCommonFunc::readShort(body, pos);
    for (int16_t i = 0; i < n; ++i) {
      std::string code;
      if (!readText(code)) return std::nullopt;
      q.codes.push_back(std::move(code));
    }
    return q;
  }
  if (!left(6)) return std::nullopt;
  q.sortField = DLCommonFunc::readByte(body, pos);
  q.sortType = DLCommonFunc::readByte(body, pos);
  q.beginPos = DLCommonFunc::readShort(body, pos);
  q.reqCount = DLCommonFunc::readShort(body, pos);
  if (q.listId == 4095 && static_cast<size_t>(pos) < body.size()) {
    std::string code;
    if (!readText(code)) return std::nullopt;
    q.codes.push_back(std::move(code));
  }
  return q;
}

fnd::Bytes SimExchangeLists::stockListBody(const SimExchange& ex, const Query& query, int64_t at) {
  std::vector<const SimSecurity*> secs;
  if (isCodeListId(query.listId)) {
    for (const auto& code : query.codes)
      if (const SimSecurity* s = ex.security(code)) secs.push_back(s);
  } else if (query.listId == 4095 && !query.codes.empty()) {
    const std::string& code = query.codes.front();
    const SimSecurity* s = ex.security(code);
    if (s && s->kind == kSimIndex) secs = allShares(ex);
    else if (std::string plate = plateName(ex, code); !plate.empty()) secs = plateMembers(ex, plate);
  } else {
    secs = allShares(ex);
  }
  std::vector<Row> rows;
  for (const SimSecurity* s : secs)
    if (auto r = securityRow(ex, *s, at)) rows.push_back(std::move(*r));
  const int16_t total = arrange(rows, query);
  const uint32_t mask = query.mask & 0xFFFFu;
  fnd::Bytes b;
  DLCommonFunc::writeShort(b, static_cast<int16_t>(query.listId));
  DLCommonFunc::writeUnsignedShort(b, static_cast<uint16_t>(mask));
  DLCommonFunc::writeShort(b, total);
  DLCommonFunc::writeShort(b, static_cast<int16_t>(rows.size()));
  for (const Row& r : rows) writeRow(b, r, mask, query.listId == 105);
  return b;
}

fnd::Bytes SimExchangeLists::plateListBody(const SimExchange& ex, const Query& query, int64_t at) {
  const std::vector<std::string> all = plateCodes(ex);
  std::vector<std::string> codes = isCodeListId(query.listId) ? query.codes : all;
  std::vector<Row> rows;
  for (const auto& code : codes) {
    const auto it = std::find(all.begin(), all.end(), code);
    if (it == all.end()) continue;
    if (auto r = plateRow(ex, code, static_cast<int16_t>(it - all.begin() + 1), at)) rows.push_back(std::move(*r));
  }
  const int16_t total = arrange(rows, query);
  const uint32_t mask = query.mask & 0x3FFFFFu;
  const bool board = query.listId == 105 || query.listId == 113 || query.listId == 114;
  fnd::Bytes b;
  DLCommonFunc::writeShort(b, static_cast<int16_t>(query.listId));
  DLCommonFunc::writeIntNum(b, static_cast<int32_t>(mask));
  DLCommonFunc::writeShort(b, total);
  DLCommonFunc::writeShort(b, static_cast<int16_t>(rows.size()));
  for (const Row& r : rows) writeRow(b, r, mask, board);
  return b;
}

void SimExchangeLists::install(MarketServer& server, std::shared_ptr<const SimExchange> exchange, Now now) {
  if (!now) now = wallClock;
  // A request that cannot be read is answered with an empty packet.
  server.setHandler(2955, [exchange, now](const MarketPacket& request) {
    auto q = readRequest(request.body, false);
    return std::vector<MarketReply>{MarketReply(q ? stockListBody(*exchange, *q, now()) : fnd::Bytes())};
  });
  server.setHandler(2990, [exchange, now](const MarketPacket& request) {
    auto q = readRequest(request.body, true);
    return std::vector<MarketReply>{MarketReply(q ? plateListBody(*exchange, *q, now()) : fnd::Bytes())};
  });
}

}  // namespace quillon::peers
