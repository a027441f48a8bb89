#pragma once
// SimExchangeSearch: answers the search (2943, 2968, 2969), code table (2956), ex-rights (2958,
// 2966) and attention (2959, 2982, 2960, 2962) requests of a MarketServer from a SimExchange.
//
// Search: the text (ASCII letters compared without case) matches a security whose full code
// ("SH600100") or code without its market prefix ("600100") starts with it, whose name holds it,
// or whose name's initials (see initials; "JYYH" for 江岳银行) start with it. Hits come exact codes first, then code prefixes, then names, each in the universe's order;
// at most kMaxHits; a text longer than kMaxSearchText bytes matches nothing. Boards (2969) are the plates of SimExchangeLists: a plate code starting with
// the text or a plate name holding it; their price, rise and board id are those of the plate list
// (2990), so the two always agree; they match by plate code prefix, name or name initials. An empty text matches nothing. Prices are the last price of
// the quote at the time asked; the rise ("range") is in hundredths of a percent of the previous
// close (0 without one).
//
// Ex-rights: the model has none, so every A share gets a deterministic event history from the
// seed and its code: a first event 20 to 59 days after the first day, then one every 70 to 160
// days, each moved to a trading day, with a cash dividend of 0.5% to 3% of the close before it,
// in a third of them bonus shares and in a sixth rights shares at 80% of that close. Amounts are per share in ten-thousandths
// (currency or shares). Events up to the trading day shown are known. The factors (2958) are
// those the client's own calculation makes of the events: ERType 1 forward (every event: the
// multiplier and addend, ten-thousandths, that bring prices before its date to the latest
// level), 2 backward (every event: those that bring prices from its date on to the level before
// the first event), any other kind none.
//
// Attention: a figure per security and trading day, the day's volume in hundreds of volume units
// plus a seeded 100 to 999. The ranking (2959/2982, any list type) is every A share with a quote,
// by the attention of the day shown, highest first, ties by code; zfVal is the rise in whole
// percent (truncated), bit the price decimals. The history (2960/2962) is the last `num` trading
// days, oldest first, each with the day's attention and close (today: the figures so far);
// sortAttention is the security's 1-based place in the ranking (0 when not ranked).
//
// Code table (2956, short market number, int crc of the client's list): the exchange's own
// securities of that market (1 SH, 2 SZ, 3 HK, 7 OF, 9 SF; the market numbers of the client's
// codec), in the universe's order, as full code ("SH600100", the form every request takes),
// name and initials. The version is a hash of the rows, so it changes with the universe; a
// request whose crc is the current version gets the header with no rows. Zlib-packed when the
// request sets attrs 0x04.
//
// Requests that cannot be read are read as far as they go (missing fields are 0 or empty). An
// unknown code gets an empty packet (header only) from 2958, 2966, 2960 and 2962.
// Thread-safe: SimExchange is; nothing here keeps state.

#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::peers {

// One ex-rights event; per share, in ten-thousandths.
struct SimExright {
  int32_t date = 0;  // YYYYMMDD, a trading day
  int32_t give = 0;         // bonus shares
  int32_t ration = 0;       // rights shares
  int32_t rationPrice = 0;  // price of a rights share
  int32_t dividend = 0;     // cash
  bool operator==(const SimExright&) const = default;
};

// One ex-rights factor: a price p is adjusted to p x multiplier / 10000 + addend / 10000 (in
// currency units, ten-thousandths).
struct SimExrightFactor {
  int32_t date = 0;
  int32_t multiplier = 10000;
  int32_t addend = 0;
};

struct SimAttentionRow {
  const SimSecurity* security = nullptr;
  int32_t attention = 0;
  int32_t last = 0;
  int32_t risePercent = 0;  // whole percent, truncated
};

struct SimAttentionDay {
  int32_t date = 0;
  int32_t attention = 0;
  int32_t price = 0;  // the day's close (so far)
};

class SimExchangeSearch {
 public:
  static constexpr size_t kMaxHits = 50;
  // A longer search text (bytes) matches nothing.
  static constexpr size_t kMaxSearchText = 32;
  static constexpr int8_t kExrightForward = 1;
  static constexpr int8_t kExrightBackward = 2;

  // Installs the handlers of the ten data types on `server` (wall-clock time without `now`).
  static void install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                      SimExchangeServer::Now now = {});

  // ---- model ----
  // The initials of a name: the first letter of the reading of each of its characters (from a
  // table of the characters the universe's names use; others are left out), ASCII letters and
  // digits upper-cased as they stand.
  static std::string initials(std::string_view name);
  static std::vector<const SimSecurity*> search(const SimExchange& ex, std::string_view text);
  // Plate codes ("BK0001", ...) of the boards that match.
  static std::vector<std::string> searchBoards(const SimExchange& ex, std::string_view text);
  // Events up to the trading day shown at `at`, oldest first (none for an unknown code or
  // anything but an A share).
  static std::vector<SimExright> exrights(const SimExchange& ex, std::string_view code, int64_t at);
  // Factors of those events by kind, oldest first.
  static std::vector<SimExrightFactor> exrightFactors(const SimExchange& ex, std::string_view code, int8_t erType,
                                                      int64_t at);
  // The attention of a security on a day with the day's volume (so far).
  static int32_t attention(const SimExchange& ex, const SimSecurity& sec, int32_t day, int64_t volume);
  static std::vector<SimAttentionRow> ranking(const SimExchange& ex, int64_t at);
  // The last `num` days (none for num 0 or below, or an unknown code).
  static std::vector<SimAttentionDay> attentionHistory(const SimExchange& ex, std::string_view code, int16_t num,
                                                       int64_t at);

  // ---- reply bodies ----
  // 2943 (withPrice false) or 2968 (true).
  static fnd::Bytes searchBody(const SimExchange& ex, std::string_view text, bool withPrice, int64_t at);
  static fnd::Bytes boardBody(const SimExchange& ex, std::string_view text, int64_t at);
  static fnd::Bytes exrightFactorBody(const SimExchange& ex, std::string_view code, int8_t erType, int64_t at);
  static fnd::Bytes exrightEventBody(const SimExchange& ex, std::string_view code, int64_t at);
  // 2959 (withPrice false) or 2982 (true): rows [beginPos, beginPos + reqNum) of the ranking.
  static fnd::Bytes rankingBody(const SimExchange& ex, int16_t beginPos, int16_t reqNum, bool withPrice, int64_t at);
  // The code table of a market: rows of code, name, initials.
  static std::vector<std::vector<std::string>> codeTable(const SimExchange& ex, int16_t market);
  static int32_t codeTableVersion(const std::vector<std::vector<std::string>>& rows);
  static fnd::Bytes codeTableBody(const SimExchange& ex, int16_t market, int32_t crc, bool compressed);
  // 2960 (named false) or 2962 (true).
  static fnd::Bytes historyBody(const SimExchange& ex, std::string_view code, int16_t num, bool named, int64_t at);
};

}  // namespace quillon::peers
