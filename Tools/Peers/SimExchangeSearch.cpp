/*
 * Computes replies to search, board, ex-rights, attention and code table requests from a
 * SimExchange. install() registers one handler per data type; a handler reads the request fields
 * in order, takes the time where the answer depends on it, and passes both to a body function.
 * That function calls a model function (search, exrights, ranking, codeTable and the like) and
 * writes the result field by field, so the order of the put calls is the wire layout. No result is
 * kept between requests: events and attention figures are drawn again from the exchange's seed,
 * the code and the day, which is why repeated requests agree.
 */
#include "SimExchangeSearch.h"

#include "SimExchangeHash.h"

#include "PeerWire.h"
#include "Foundation/Clock.h"
#include "SimExchangeLists.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace quillon::peers {

namespace sim_exchange_search_detail {

using sim::mix;
using sim::codeHash;


// Saturates at the int32_t limits instead of wrapping, so an oversized product keeps its sign when
// it goes into a 32-bit wire field.
int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Changes only the bytes a to z. The bytes of a multi-byte UTF-8 character are all 0x80 or above,
// so Chinese text passes through unchanged.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// substr clips to the length of `s`, so a text shorter than the prefix compares unequal. An empty
// prefix matches everything, which is why callers reject an empty key first.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Rise in hundredths of a percent of the previous close (0 without one).
int32_t riseOf(int64_t last, int64_t prev) { return prev > 0 ? clamp32((last - prev) * 10000 / prev) : 0; }

// A zero or negative `decimal` gives 1, so the result can be used as a divisor.
int64_t pow10(int8_t decimal) {
  int64_t p = 1;
  for (int i = 0; i < decimal; ++i) p *= 10;
  return p;
}

// ---- calendar ----

std::chrono::sys_days toDays(int32_t yyyymmdd) {
  using namespace std::chrono;
  // Splits the number by decimal places: 20240315 gives year 2024, month 3 (202403 % 100) and day
  // 15.
  return sys_days(year(yyyymmdd / 10000) / month(static_cast<unsigned>(yyyymmdd / 100 % 100)) /
                  day(static_cast<unsigned>(yyyymmdd % 100)));
}

int32_t toDate(std::chrono::sys_days d) {
  using namespace std::chrono;
  const year_month_day ymd(d);
  return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(ymd.day()));
}

// The day itself when a weekday, else the Monday after it.
std::chrono::sys_days nextWeekday(std::chrono::sys_days d) {
  using namespace std::chrono;
  const weekday w(d);
  if (w == Saturday) return d + days(2);
  if (w == Sunday) return d + days(1);
  return d;
}

// ---- plate figures, as the plate list (2990) shows them ----

struct PlateFigures {
  std::string code, name;
  int8_t decimal = 0;
  int32_t prev = 0, last = 0;
};

// Builds a plate list body and parses it back rather than computing the figures a second time,
// which keeps board search and plate list in agreement. The reads below must follow the field
// order that plateListBody writes for this list; a field added there without a matching read here
// shifts every later value.
std::vector<PlateFigures> plateFigures(const SimExchange& ex, const std::vector<std::string>& codes, int64_t at) {
  SimExchangeLists::Query q;
  q.listId = 106;  // the plates named, in the order named, with no optional field
  q.codes = codes;
  const fnd::Bytes body = SimExchangeLists::plateListBody(ex, q, at);
  int32_t pos = 0;
  // Results that are dropped here and in the loop are still read, because each read moves `pos` on
  // to the next field.
  wire::get16(body, pos);  // list id
  wire::get32(body, pos);    // mask
  wire::get16(body, pos);  // total
  const int16_t count = wire::get16(body, pos);
  std::vector<PlateFigures> out;
  // The size check ends the loop when the body runs out before `count` rows have been read.
  for (int16_t i = 0; i < count && static_cast<size_t>(pos) < body.size(); ++i) {
    PlateFigures p;
    p.code = wire::getText(body, pos);
    p.name = wire::getText(body, pos);
    p.decimal = wire::get8(body, pos);
    wire::get8(body, pos);  // kind
    p.prev = wire::get32(body, pos);
    wire::get32(body, pos);  // open
    p.last = wire::get32(body, pos);
    wire::get32(body, pos);  // high
    wire::get32(body, pos);  // low
    wire::get32(body, pos);  // amount
    out.push_back(std::move(p));
  }
  return out;
}

int64_t wallClock() { return static_cast<int64_t>(std::floor(fnd::Clock::wall())); }

// ---- initials ----

// The first letter of the reading of every character the universe's names use (in 银行 行 reads
// hang, in 长青 长 reads chang), sorted by code point.
struct Initial {
  char32_t ch;
  char letter;
};
// initials() does a binary search on this table, so a new character must go in at its code point's
// place; one out of order can make lookups miss. Each character has a single letter whatever the
// word around it.
constexpr Initial kInitials[] = {
    {0x4E09, 'S'}, {0x4E0A, 'S'}, {0x4E1A, 'Y'}, {0x4E1C, 'D'}, {0x4E2D, 'Z'}, {0x4E91, 'Y'}, {0x4EA4, 'J'},
    {0x4EA7, 'C'}, {0x4EC1, 'R'}, {0x4EF6, 'J'}, {0x4EFD, 'F'}, {0x4F01, 'Q'}, {0x4F0F, 'F'}, {0x4F53, 'T'},
    {0x4FE1, 'X'}, {0x5149, 'G'}, {0x5206, 'F'}, {0x521B, 'C'}, {0x5236, 'Z'}, {0x5238, 'Q'}, {0x529B, 'L'},
    {0x5317, 'B'}, {0x533B, 'Y'}, {0x534A, 'B'}, {0x534E, 'H'}, {0x5357, 'N'}, {0x535A, 'B'}, {0x53D6, 'Q'},
    {0x53E4, 'G'}, {0x5408, 'H'}, {0x542F, 'Q'}, {0x548C, 'H'}, {0x5609, 'J'}, {0x56FE, 'T'}, {0x5730, 'D'},
    {0x57FA, 'J'}, {0x5929, 'T'}, {0x5934, 'T'}, {0x5B50, 'Z'}, {0x5B81, 'N'}, {0x5B89, 'A'}, {0x5BFC, 'D'},
    {0x5C0F, 'X'}, {0x5C7F, 'Y'}, {0x5C90, 'Q'}, {0x5C9A, 'L'}, {0x5CAD, 'L'}, {0x5CB3, 'Y'}, {0x5DDD, 'C'},
    {0x5E01, 'B'}, {0x5E02, 'S'}, {0x5EB7, 'K'}, {0x6052, 'H'}, {0x606F, 'X'}, {0x6210, 'C'}, {0x6280, 'J'},
    {0x6307, 'Z'}, {0x636E, 'J'}, {0x63A7, 'K'}, {0x6570, 'S'}, {0x65B0, 'X'}, {0x65B9, 'F'}, {0x660E, 'M'},
    {0x6613, 'Y'}, {0x661F, 'X'}, {0x6676, 'J'}, {0x667A, 'Z'}, {0x6708, 'Y'}, {0x6717, 'L'}, {0x671F, 'Q'},
    {0x677F, 'B'}, {0x6865, 'Q'}, {0x6885, 'M'}, {0x6C14, 'Q'}, {0x6C5F, 'J'}, {0x6CAA, 'H'}, {0x6CB3, 'H'},
    {0x6CC9, 'Q'}, {0x6CF0, 'T'}, {0x6CFD, 'Z'}, {0x6D77, 'H'}, {0x6DF1, 'S'}, {0x6DF7, 'H'}, {0x6E05, 'Q'},
    {0x6E21, 'D'}, {0x6E2F, 'G'}, {0x6E7E, 'W'}, {0x6E90, 'Y'}, {0x6F84, 'C'}, {0x7269, 'W'}, {0x745E, 'R'},
    {0x751F, 'S'}, {0x7535, 'D'}, {0x7597, 'L'}, {0x767D, 'B'}, {0x767E, 'B'}, {0x76C8, 'Y'}, {0x79BE, 'H'},
    {0x79D1, 'K'}, {0x7A33, 'W'}, {0x7EA7, 'J'}, {0x7EF4, 'W'}, {0x7EFC, 'Z'}, {0x8054, 'L'}, {0x80A1, 'G'},
    {0x80FD, 'N'}, {0x822A, 'H'}, {0x82AF, 'X'}, {0x836F, 'Y'}, {0x884C, 'H'}, {0x8861, 'H'}, {0x8BC1, 'Z'},
    {0x8D27, 'H'}, {0x8D2D, 'G'}, {0x8F6F, 'R'}, {0x8F89, 'H'}, {0x8FD0, 'Y'}, {0x8FDB, 'J'}, {0x8FDC, 'Y'},
    {0x901A, 'T'}, {0x9152, 'J'}, {0x91D1, 'J'}, {0x94F6, 'Y'}, {0x9502, 'L'}, {0x957F, 'C'}, {0x9632, 'F'},
    {0x9752, 'Q'}, {0x98CE, 'F'}, {0x9A70, 'C'}, {0x9F0E, 'D'}, {0x9F99, 'L'},
};

// The next code point of UTF-8 text (0xFFFD for a malformed sequence); advances `i`.
char32_t nextCodePoint(std::string_view s, size_t& i) {
  // Needs i < s.size(). The index moves past this byte before any check, so a malformed sequence
  // also makes progress and the caller's loop ends.
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  // The lead byte tells how many bytes follow; 0x80 to 0xBF can't start a character and gives -1.
  const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) > s.size()) return 0xFFFD;
  // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
  // following bytes. For E9 95 BF, E9 gives 9, adding 0x15 gives 0x255, and adding 0x3F gives
  // 0x957F.
  char32_t c = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return c;
}

}  // namespace sim_exchange_search_detail

std::string SimExchangeSearch::initials(std::string_view name) {
  using namespace sim_exchange_search_detail;
  std::string out;
  for (size_t i = 0; i < name.size();) {
    const char32_t c = nextCodePoint(name, i);
    if (c < 0x80) {
      // ASCII spaces and punctuation are dropped. With c below 0x80 the value is in the range that
      // isalnum and toupper accept.
      if (std::isalnum(static_cast<int>(c))) out.push_back(static_cast<char>(std::toupper(static_cast<int>(c))));
      continue;
    }
    const auto it = std::lower_bound(std::begin(kInitials), std::end(kInitials), c,
                                     [](const Initial& a, char32_t b) { return a.ch < b; });
    // lower_bound returns the first entry not below `c`, which may be a different character, hence
    // the equality test. Characters missing from the table add nothing, and neither does 0xFFFD.
    if (it != std::end(kInitials) && it->ch == c) out.push_back(it->letter);
  }
  return out;
}

// ---- search ----

namespace sim_exchange_search_detail {

// Inline: called for every security of a search (10,000 and more), they must not go through the
// shared library's call table.
inline char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `s` starts with `key` (key upper case), ASCII letters compared without case.
inline bool startsWithNoCase(std::string_view s, std::string_view key) {
  // This check also keeps s[i] within bounds in the loop.
  if (s.size() < key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (upperAscii(s[i]) != key[i]) return false;
  return true;
}

// Equal length plus a matching prefix means equal text, so `key` must be upper case here too.
inline bool equalsNoCase(std::string_view s, std::string_view key) {
  return s.size() == key.size() && startsWithNoCase(s, key);
}

inline bool containsNoCase(std::string_view s, std::string_view key) {
  if (key.empty()) return true;
  // Without this check the unsigned subtraction below would wrap to a huge value and the loop
  // would run past the end of `s`.
  if (s.size() < key.size()) return false;
  for (size_t i = 0, last = s.size() - key.size(); i <= last; ++i)
    if (upperAscii(s[i]) == key[0] && startsWithNoCase(s.substr(i), key)) return true;
  return false;
}

}  // namespace sim_exchange_search_detail

// Sorts matches into three ranks in one pass and then joins them up to kMaxHits. The result holds
// pointers to the exchange's securities, not copies.
std::vector<const SimSecurity*> SimExchangeSearch::search(const SimExchange& ex, std::string_view text) {
  using namespace sim_exchange_search_detail;
  std::vector<const SimSecurity*> out;
  const std::string key = upper(text);
  if (key.empty() || key.size() > kMaxSearchText) return out;
  // Exact codes, then code prefixes, then names, each in the universe's order, stopping once the
  // first kMaxHits are known.
  std::vector<const SimSecurity*> byRank[3];
  for (const SimSecurity& s : ex.securities()) {
    // Only a full exact rank may end the scan, since an exact match found later still has to come
    // before every prefix or name match.
    if (byRank[0].size() >= kMaxHits) break;
    const std::string_view code = s.code;
    // Drops the two-letter market prefix, "SH600100" to "600100". The min is needed because substr
    // throws when its start lies past the end.
    const std::string_view brief = code.substr(std::min<size_t>(2, code.size()));
    if (equalsNoCase(code, key) || equalsNoCase(brief, key)) byRank[0].push_back(&s);
    else if (startsWithNoCase(code, key) || startsWithNoCase(brief, key)) {
      // A match is stored only while its own rank and the better ones hold fewer than kMaxHits
      // together; beyond that it could not reach the result. With 10 exact and 40 prefix matches,
      // further prefix matches are dropped and names are no longer compared. Exact matches found
      // later are still added and push the last entries out in the final loop.
      if (byRank[0].size() + byRank[1].size() < kMaxHits) byRank[1].push_back(&s);
    } else if (byRank[0].size() + byRank[1].size() + byRank[2].size() < kMaxHits &&
               (startsWith(s.initials, key) || containsNoCase(s.name, key)))
      byRank[2].push_back(&s);
  }
  for (const auto& rank : byRank)
    for (const SimSecurity* s : rank)
      if (out.size() < kMaxHits) out.push_back(s);
  return out;
}

// Unlike search(), this does not rank: matches stay in plate code order and the scan stops at
// kMaxHits. Initials are worked out from the name for each plate tested that far.
std::vector<std::string> SimExchangeSearch::searchBoards(const SimExchange& ex, std::string_view text) {
  using namespace sim_exchange_search_detail;
  std::vector<std::string> out;
  const std::string key = upper(text);
  if (key.empty()) return out;
  for (const std::string& code : SimExchangeLists::plateCodes(ex)) {
    if (out.size() >= kMaxHits) break;
    const std::string name = SimExchangeLists::plateName(ex, code);
    if (startsWith(code, key) || upper(name).find(key) != std::string::npos || startsWith(initials(name), key))
      out.push_back(code);
  }
  return out;
}

fnd::Bytes SimExchangeSearch::searchBody(const SimExchange& ex, std::string_view text, bool withPrice, int64_t at) {
  using namespace sim_exchange_search_detail;
  const std::vector<const SimSecurity*> hits = search(ex, text);
  fnd::Bytes b;
  // The count fits in 16 bits because search() returns at most kMaxHits.
  wire::put16(b, static_cast<int16_t>(hits.size()));
  for (const SimSecurity* s : hits) {
    wire::putText(b, s->code);
    wire::putText(b, s->name);
    wire::put8(b, wireTypeOf(s->kind));
    if (withPrice) {
      const std::optional<SimQuote> q = ex.quote(s->code, at);
      wire::put8(b, s->decimal);
      // A security without a quote still gets its price fields, as zeros, so every row of the
      // extended layout has the same fields.
      wire::put32(b, q ? q->last : 0);
      // For a last price of 1050 and a previous close of 1000 the rise is 50 * 10000 / 1000 = 500,
      // which is 5.00%.
      wire::put32(b, q ? riseOf(q->last, q->prevClose) : 0);
    }
  }
  return b;
}

fnd::Bytes SimExchangeSearch::boardBody(const SimExchange& ex, std::string_view text, int64_t at) {
  using namespace sim_exchange_search_detail;
  // The full plate list is needed besides the matches because the board id below is a position in
  // it.
  const std::vector<std::string> all = SimExchangeLists::plateCodes(ex);
  const std::vector<PlateFigures> plates = plateFigures(ex, searchBoards(ex, text), at);
  fnd::Bytes b;
  wire::put16(b, static_cast<int16_t>(plates.size()));
  for (const PlateFigures& p : plates) {
    // The id is the 1-based position among all plates, not among the hits: the third plate gets 3
    // even when it is the only match.
    const auto board = std::find(all.begin(), all.end(), p.code) - all.begin() + 1;
    wire::putText(b, p.code);
    wire::putText(b, p.name);
    wire::put8(b, p.decimal);
    wire::put32(b, p.last);
    wire::put32(b, riseOf(p.last, p.prev));
    wire::put16(b, static_cast<int16_t>(board));
  }
  return b;
}

// ---- ex-rights ----

std::vector<SimExright> SimExchangeSearch::exrights(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_search_detail;
  std::vector<SimExright> out;
  const SimSecurity* sec = ex.security(code);
  if (!sec || sec->kind != kSimStock) return out;
  // A trading day of 0 means there is no day to show, so there are no events either.
  const int32_t today = ex.tradingDay(code, at);
  if (today == 0) return out;
  // The seed depends on the exchange and the code but not on `at`, so event dates stay put as time
  // moves on and a later time only adds events.
  const uint64_t seed = mix(ex.seed() ^ codeHash(code));
  // seed % 40 is 0 to 39, which puts the first event 20 to 59 days after the first day.
  std::chrono::sys_days day = toDays(SimExchange::kFirstDay) + std::chrono::days(20 + seed % 40);
  // The break on a date after `today` is the only way out, and it is reached because `day` grows
  // by at least 70 each round.
  for (uint64_t i = 0;; ++i) {
    // One draw per event; the shifts below take different parts of it for the gap, dividend, bonus
    // and rights.
    const uint64_t h = mix(seed + i + 1);
    // Only the reported date moves off a weekend. `day` itself stays where it was, so the next gap
    // counts from the unmoved day.
    const int32_t date = toDate(nextWeekday(day));
    if (date > today) break;
    // This must come before the `continue` below: if a round without bars left `day` unchanged,
    // the same date would come up again and the loop would never end. h % 91 is 0 to 90, so the
    // gap is 70 to 160 days.
    day += std::chrono::days(70 + h % 91);
    const std::vector<SimBar> before = ex.klines(code, kSimDay, 1, at, date);
    // Without an earlier close there is nothing to take a dividend or rights price from, so the
    // event is left out.
    if (before.empty()) continue;
    // The close before the event, per share in ten-thousandths of the currency.
    const int64_t close = static_cast<int64_t>(before.back().close) * 10000 / pow10(sec->decimal);
    SimExright e;
    e.date = date;
    // The rate is 50 to 300 ten-thousandths of the close. With 2 decimals a close of 1250 becomes
    // 125000; at a rate of 200 the dividend is 125000 * 200 / 10000 = 2500, or 0.25 per share.
    e.dividend = clamp32(close * static_cast<int64_t>(50 + (h >> 8) % 251) / 10000);
    // One draw in three gives 1000 to 5000, that is 0.1 to 0.5 bonus shares for each share held.
    if ((h >> 20) % 3 == 0) e.give = static_cast<int32_t>(1 + (h >> 24) % 5) * 1000;
    if ((h >> 28) % 6 == 0) {
      // 1000 to 3000, that is 0.1 to 0.3 rights shares for each share held.
      e.ration = static_cast<int32_t>(1 + (h >> 32) % 3) * 1000;
      e.rationPrice = clamp32(close * 80 / 100);
    }
    out.push_back(e);
  }
  return out;
}

std::vector<SimExrightFactor> SimExchangeSearch::exrightFactors(const SimExchange& ex, std::string_view code,
                                                                int8_t erType, int64_t at) {
  using namespace sim_exchange_search_detail;
  std::vector<SimExrightFactor> out;
  const std::vector<SimExright> events = exrights(ex, code, at);
  // `c` and `p` are the running adjustment, price * c + p, over the events walked so far. They
  // stay unrounded doubles, so the rounding in `entry` does not build up from event to event.
  double c = 1.0;
  double p = 0.0;
  // Captures by reference and therefore records `c` and `p` as they are at the call; it must be
  // called after both have been updated for the event.
  auto entry = [&](int32_t date) {
    return SimExrightFactor{date, clamp32(std::llround(c * 10000.0)), clamp32(std::llround(p * 10000.0))};
  };
  // Shares held after the event for each one before it: 2000 bonus and 1000 rights give 1.3.
  auto shares = [](const SimExright& e) { return 1.0 + e.give / 10000.0 + e.ration / 10000.0; };
  if (erType == kExrightForward) {
    // Runs from the newest event back, so each entry combines its own event with all later ones.
    // One event turns a price x into (x + rationPrice * ration - dividend) / shares.
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      const double m = 1.0 / shares(*it);
      // Uses `c` from before this event, so it has to precede the line that changes `c`. For a
      // latest event with dividend 2500 and 2000 bonus shares, m is 1 / 1.2 and the entry is 8333
      // and -2083; a price of 12.50 becomes about 10.21.
      p += c * m * (it->rationPrice / 10000.0 * (it->ration / 10000.0) - it->dividend / 10000.0);
      c *= m;
      // Inserting at the front turns the newest-first walk into an oldest-first result.
      out.insert(out.begin(), entry(it->date));
    }
  } else if (erType == kExrightBackward) {
    // The inverse of the forward step, run from the oldest event on: a price y after an event was
    // y * shares + dividend - rationPrice * ration before it.
    for (const SimExright& e : events) {
      // `p` again needs the old `c`, as the event's cash is at the price level just before this
      // event. A first event with dividend 2500 and 2000 bonus shares gives 12000 and 2500, which
      // takes 10.2083 back to 12.50.
      p += c * (e.dividend / 10000.0 - e.rationPrice / 10000.0 * (e.ration / 10000.0));
      c *= shares(e);
      out.push_back(entry(e.date));
    }
  }
  return out;
}

fnd::Bytes SimExchangeSearch::exrightFactorBody(const SimExchange& ex, std::string_view code, int8_t erType,
                                                int64_t at) {
  using namespace sim_exchange_search_detail;
  // An unknown code gives a body of no bytes, while a known code without events gives a count of
  // 0; the two replies differ.
  if (!ex.security(code)) return {};
  const std::vector<SimExrightFactor> factors = exrightFactors(ex, code, erType, at);
  fnd::Bytes b;
  wire::put16(b, static_cast<int16_t>(factors.size()));
  for (const SimExrightFactor& f : factors) {
    wire::put32(b, f.date);
    wire::put32(b, f.multiplier);
    wire::put32(b, f.addend);
  }
  return b;
}

fnd::Bytes SimExchangeSearch::exrightEventBody(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_search_detail;
  // Same distinction as in exrightFactorBody: no bytes for an unknown code, a zero count for a
  // known one without events.
  if (!ex.security(code)) return {};
  const std::vector<SimExright> events = exrights(ex, code, at);
  fnd::Bytes b;
  wire::put16(b, static_cast<int16_t>(events.size()));
  for (const SimExright& e : events) {
    wire::put32(b, e.date);
    wire::put32(b, e.give);
    wire::put32(b, e.ration);
    wire::put32(b, e.rationPrice);
    wire::put32(b, e.dividend);
  }
  return b;
}

// ---- attention ----

int32_t SimExchangeSearch::attention(const SimExchange& ex, const SimSecurity& sec, int32_t day, int64_t volume) {
  using namespace sim_exchange_search_detail;
  // The day is part of the hash, so the seeded share changes from day to day but stays fixed
  // within one; during a day only the volume moves the figure.
  const uint64_t h = mix(ex.seed() ^ codeHash(sec.code) ^ (static_cast<uint64_t>(day) << 24));
  // A volume of 250000 gives 2500 + 100 + (0 to 899), so 2600 to 3499. A negative volume counts as
  // 0, which makes 100 the lowest result.
  return clamp32(std::max<int64_t>(volume, 0) / 100 + 100 + static_cast<int64_t>(h % 900));
}

// Asks for a quote for every stock on each call, and rankingBody and the unnamed form of
// historyBody both run it for a single request.
std::vector<SimAttentionRow> SimExchangeSearch::ranking(const SimExchange& ex, int64_t at) {
  using namespace sim_exchange_search_detail;
  std::vector<SimAttentionRow> rows;
  for (const SimSecurity& s : ex.securities()) {
    if (s.kind != kSimStock) continue;
    const std::optional<SimQuote> q = ex.quote(s.code, at);
    if (!q) continue;
    SimAttentionRow r;
    r.security = &s;
    r.attention = attention(ex, s, q->tradingDay, q->volume);
    r.last = q->last;
    // Integer division truncates toward zero: 567 becomes 5 and -567 becomes -5.
    r.risePercent = riseOf(q->last, q->prevClose) / 100;
    rows.push_back(r);
  }
  // The tie on code gives a fixed order. std::sort does not keep equal elements in place, so
  // without it rows could change position between two page requests.
  std::sort(rows.begin(), rows.end(), [](const SimAttentionRow& a, const SimAttentionRow& b) {
    if (a.attention != b.attention) return a.attention > b.attention;
    return a.security->code < b.security->code;
  });
  return rows;
}

// Uses the same attention() as ranking(), with the bar's time as the day and the bar's volume, so
// each past day gets the figure its own volume and seed produce.
std::vector<SimAttentionDay> SimExchangeSearch::attentionHistory(const SimExchange& ex, std::string_view code,
                                                                 int16_t num, int64_t at) {
  using namespace sim_exchange_search_detail;
  std::vector<SimAttentionDay> out;
  const SimSecurity* sec = ex.security(code);
  if (!sec || num <= 0) return out;
  for (const SimBar& bar : ex.klines(code, kSimDay, num, at))
    out.push_back({bar.time, attention(ex, *sec, bar.time, bar.volume), bar.close});
  return out;
}

fnd::Bytes SimExchangeSearch::rankingBody(const SimExchange& ex, int16_t beginPos, int16_t reqNum, bool withPrice,
                                          int64_t at) {
  using namespace sim_exchange_search_detail;
  const std::vector<SimAttentionRow> rows = ranking(ex, at);
  // The total travels as an unsigned 16-bit number, so rows past 65535 are neither counted nor
  // reachable.
  const int32_t total = static_cast<int32_t>(std::min<size_t>(rows.size(), UINT16_MAX));
  const int32_t first = std::clamp<int32_t>(beginPos, 0, total);
  // `first` is at most `total`, so the upper bound is never negative. With 30 rows, beginPos 25
  // and reqNum 10 give first 25 and count 5; a start past the end gives the total and no rows.
  const int32_t count = std::clamp<int32_t>(reqNum, 0, total - first);
  fnd::Bytes b;
  wire::putU16(b, static_cast<uint16_t>(total));
  // Sends the start after clamping, which can differ from the one requested. It comes from an
  // int16_t and so fits in one.
  wire::put16(b, static_cast<int16_t>(first));
  wire::putU16(b, static_cast<uint16_t>(count));
  for (int32_t i = first; i < first + count; ++i) {
    const SimAttentionRow& r = rows[static_cast<size_t>(i)];
    wire::putText(b, r.security->code);
    wire::putText(b, r.security->name);
    wire::put32(b, r.attention);
    // The rise has a single signed byte on the wire, so 150 percent is sent as 127 instead of
    // wrapping to a negative value.
    wire::put8(b, static_cast<int8_t>(std::clamp(r.risePercent, -128, 127)));
    if (withPrice) {
      wire::put8(b, r.security->decimal);
      wire::put32(b, r.last);
    }
  }
  return b;
}

// The two layouts differ ahead of the day rows: the named one has code, name and decimals, the
// other has decimals and the rank.
fnd::Bytes SimExchangeSearch::historyBody(const SimExchange& ex, std::string_view code, int16_t num, bool named,
                                          int64_t at) {
  using namespace sim_exchange_search_detail;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return {};
  const std::vector<SimAttentionDay> days = attentionHistory(ex, code, num, at);
  fnd::Bytes b;
  if (named) {
    wire::putText(b, sec->code);
    wire::putText(b, sec->name);
  }
  wire::put8(b, sec->decimal);
  if (!named) {
    // Stays 0 when the security is not in the ranking, for instance because it is not a stock or
    // has no quote.
    int16_t rank = 0;
    // The rank needs the whole ranking, so it is built only for the layout that carries it. The
    // loop compares addresses and relies on security() and securities() handing out the same
    // objects.
    const std::vector<SimAttentionRow> rows = ranking(ex, at);
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].security == sec) rank = static_cast<int16_t>(std::min<size_t>(i + 1, INT16_MAX));
    wire::put16(b, rank);
  }
  wire::putU16(b, static_cast<uint16_t>(days.size()));
  for (const SimAttentionDay& d : days) {
    wire::put32(b, d.date);
    wire::put32(b, d.attention);
    wire::put32(b, d.price);
  }
  return b;
}

// ---- code table ----

std::vector<std::vector<std::string>> SimExchangeSearch::codeTable(const SimExchange& ex, int16_t market) {
  using namespace sim_exchange_search_detail;
  std::vector<std::vector<std::string>> rows;
  // A market field missing from the request reads as 0 and ends here with an empty table.
  if (market < 1) return rows;
  for (const SimSecurity& sec : ex.securities())
    if (wire::marketNumber(std::string_view(sec.code).substr(0, 2)) == market)
      rows.push_back({sec.code, sec.name, initials(sec.name)});
  return rows;
}

int32_t SimExchangeSearch::codeTableVersion(const std::vector<std::vector<std::string>>& rows) {
  using namespace sim_exchange_search_detail;
  // Each step mixes the previous value with the next field, so a changed text or a changed row
  // order both alter the result. An empty table gets a fixed version of its own.
  uint64_t h = sim::codeHash("code table");
  for (const auto& row : rows)
    for (const std::string& field : row) h = sim::mix(h ^ sim::codeHash(field));
  return static_cast<int32_t>(h & 0x7FFFFFFF) | 1;  // positive and never 0 (0 means "no list")
}

fnd::Bytes SimExchangeSearch::codeTableBody(const SimExchange& ex, int16_t market, int32_t crc, bool compressed) {
  const auto rows = codeTable(ex, market);
  // The version is taken from the full rows even when none are sent, so a client that is up to
  // date gets its own version number back.
  const int32_t version = codeTableVersion(rows);
  return MarketFixtures::codeListBody(crc == version ? std::vector<std::vector<std::string>>{} : rows, version,
                                      compressed);
}

// ---- handlers ----

void SimExchangeSearch::install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                                SimExchangeServer::Now now) {
  using namespace sim_exchange_search_detail;
  // The default must be set before the handlers below copy `now`.
  if (!now) now = wallClock;
  auto reply = [](fnd::Bytes body) { return std::vector<MarketReply>{MarketReply(std::move(body))}; };
  // Each pair shares a handler: the second type of a pair is the extended layout.
  for (const bool extended : {false, true}) {
    // Captures by value because the handler runs after install() has returned. Each copy of the
    // shared_ptr keeps the exchange alive as long as its handler exists.
    server.setHandler(extended ? 2968 : 2943, [exchange, now, reply, extended](const MarketPacket& request) {
      int32_t pos = 0;
      const std::string text = wire::getText(request.body, pos);
      return reply(searchBody(*exchange, text, extended, now()));
    });
    server.setHandler(extended ? 2982 : 2959, [exchange, now, reply, extended](const MarketPacket& request) {
      int32_t pos = 0;
      // Fields are read into locals one statement at a time, since each read moves `pos` and the
      // order in which function arguments are evaluated is not fixed.
      const int16_t beginPos = wire::get16(request.body, pos);
      const int16_t reqNum = wire::get16(request.body, pos);
      // The list type byte follows: one ranking serves every list type.
      return reply(rankingBody(*exchange, beginPos, reqNum, extended, now()));
    });
    server.setHandler(extended ? 2962 : 2960, [exchange, now, reply, extended](const MarketPacket& request) {
      int32_t pos = 0;
      const std::string code = wire::getText(request.body, pos);
      const int16_t num = wire::get16(request.body, pos);
      // `extended` is passed as `named` here: 2962 carries code and name, 2960 the rank.
      return reply(historyBody(*exchange, code, num, extended, now()));
    });
  }
  server.setHandler(2969, [exchange, now, reply](const MarketPacket& request) {
    int32_t pos = 0;
    const std::string text = wire::getText(request.body, pos);
    return reply(boardBody(*exchange, text, now()));
  });
  server.setHandler(2958, [exchange, now, reply](const MarketPacket& request) {
    int32_t pos = 0;
    const std::string code = wire::getText(request.body, pos);
    const int8_t erType = wire::get8(request.body, pos);
    return reply(exrightFactorBody(*exchange, code, erType, now()));
  });
  // Takes no time, as the code table depends only on the exchange's securities. It does not use
  // `reply` because the answer also needs attributes.
  server.setHandler(2956, [exchange](const MarketPacket& request) {
    int32_t pos = 0;
    const int16_t market = wire::get16(request.body, pos);
    const int32_t crc = wire::get32(request.body, pos);
    // The same bit is set on the answer, which tells the client that the body is packed.
    const bool compressed = (request.attrs & 0x04) != 0;
    return std::vector<MarketReply>{
        MarketReply(codeTableBody(*exchange, market, crc, compressed), compressed ? 0x04 : 0)};
  });
  server.setHandler(2966, [exchange, now, reply](const MarketPacket& request) {
    int32_t pos = 0;
    const std::string code = wire::getText(request.body, pos);
    return reply(exrightEventBody(*exchange, code, now()));
  });
}

}  // namespace quillon::peers
