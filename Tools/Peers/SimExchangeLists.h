#pragma once
// SimExchangeLists: answers the sorted quote-list requests 2955 (securities) and 2990 (plates)
// of a MarketServer from a SimExchange, at the time a clock function gives.
//
// Which rows a list holds (the list id and codes of the request):
//   - list id above 60000, 106 or 107: the codes of the request, in request order (unknown
//     codes are left out); no sort and no paging, total = rows sent;
//   - list id 4095 with a code: the members of that plate (a plate code, see plateCodes) or,
//     for an index code, every A share; any other code gives an empty list;
//   - 2955 list id 105 (the board list): every plate, as the plate rows of 2990;
//   - a plate code in a code list (60101 names a plate's own row) gives that plate's row;
//   - the Hong Kong lists (30-39): every Hong Kong stock; the US lists (208-211, 320-322): every
//     US stock;
//   - every other list id: every A share (2955) or every plate (2990).
// A sorted list is ordered by `sortField`, a list column number (the same numbers name the
// columns of the quote-list pages and their local sort; SortField names the common ones), and
// `sortType` (0: largest first, otherwise smallest first), ties by code, then cut to
// [beginPos, beginPos + reqCount); `total` is the length before the cut. Column 9 sorts by
// code; the name column (0), columns without a figure and unknown numbers keep the table order.
//
// Rows hold the fixed part and the field groups of the request's mask (bits 0-15 for 2955,
// 0-21 for 2990; the reply's mask is the request's with other bits cleared). Every figure comes
// from the model or from the handlers of the family that serves it, so a list agrees with the
// pages those feed:
//   fixed   the quote; amount in units of 10,000 as an expandable word
//   0-4, 6  volumes in volume units, volume ratio, turnover rate in ten-thousandths, the order ratio of
//           a 5-level book in ten-thousandths
//   5       rise speed: the rise over the last five minute points, in ten-thousandths
//   8       price/earnings and price/book ratio in hundredths, against the latest report's EPS
//           and BVPS (SimExchangeAnalysis, 2974); 0 without a report or with a loss
//   9       best ask and bid of the 5-level book
//   10      7- and 30-day rise and turnover in ten-thousandths, as the stage statistics (2973)
//   11      DDX, DDY, DDZ of the day as the daily series (2918-2920) give them, DDX and DDY
//           summed over the last 60 trading days, the days of the last 10 with a positive DDX,
//           and the run of positive-DDX days up to the day shown
//   12      capital in- and outflow: the amounts of the big and very big buy (sell) orders of
//           the capital-flow handlers (2930), of the day, of 5 and of 30 trading days, with the
//           whole amount of 5 and 30 days; units of 10,000 as expandable words
//   13      futures figures
//   14      main-force orders: the very big (mainBuyOrder, mainSellOrder) and big
//           (mainBuyDeal, mainSellDeal) order counts by side, and the amounts of both by side in
//           units of 10,000
//   7, 15-17 notes, margin mark and the two plate flags: 0 (the model has none)
//   18-21   plates: member counts, market values (10,000s), leading rising and falling member
//           (rise in hundredths of a percent)
// Plate rows add up their members: volumes, amounts, and the order flows (groups 11, 12 and 14
// computed on the members' summed orders); their valuation and stage groups are 0. Board ids
// (list types 105; 2990 also 113, 114) are the 1-based plate number. Volumes and amounts beyond
// 32 bits are sent as the largest 32-bit value.
// Thread-safe. The 2955 handler keeps the security rows of the last instant it answered (a row
// depends only on the security, the instant and the figure groups), so paging and re-sorting one
// instant's list computes each row once.

#include "MarketServer.h"
#include "SimExchange.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillon::peers {

class SimExchangeLists {
 public:
  using Now = std::function<int64_t()>;

  // Column numbers of the common sort fields.
  enum SortField : int8_t {
    kSortName = 0,  // keeps the table order
    kSortRise = 1,  // (last - previous close) / previous close
    kSortVolume = 2,
    kSortAmount = 3,
    kSortPrice = 4,
    kSortRise7 = 5,
    kSortCode = 9,
    kSortDDX = 10,
    kSortNetFlow = 17,
    kSortVolumeRatio = 20,
    kSortTurnover = 21,
    kSortAmplitude = 22,
    kSortPE = 23,
    kSortSpeed = 25,
    kSortWeibi = 26,
  };

  // A decoded request.
  struct Query {
    uint16_t listId = 0;
    uint32_t mask = 0;
    int8_t sortField = 0;
    int8_t sortType = 0;
    int16_t beginPos = 0;
    int16_t reqCount = 0;
    std::vector<std::string> codes;
  };

  // Installs the 2955 and 2990 handlers. Without `now` the answers show the wall clock's time.
  static void install(MarketServer& server, std::shared_ptr<const SimExchange> exchange, Now now = {});

  // The board list: its rows carry the board id (the 1-based plate number).
  static constexpr uint16_t kBoardListId = 105;

  static bool isCodeListId(uint16_t listId) { return listId > 60000 || listId == 106 || listId == 107; }
  static bool isHongKongListId(uint16_t listId) { return listId >= 30 && listId <= 39; }
  static bool isUSListId(uint16_t listId) { return (listId >= 208 && listId <= 211) || (listId >= 320 && listId <= 322); }
  // None when the body ends early.
  static std::optional<Query> readRequest(const fnd::Bytes& body, bool extended);

  // The codes of the rows a 2955 request gets, in order.
  static std::vector<std::string> pageCodes(const SimExchange& ex, const Query& query, int64_t at);

  // Reply bodies.
  static fnd::Bytes stockListBody(const SimExchange& ex, const Query& query, int64_t at);
  static fnd::Bytes plateListBody(const SimExchange& ex, const Query& query, int64_t at);

  // "BK0001", "BK0002", ... for the plates in the order they first appear in the universe.
  static std::vector<std::string> plateCodes(const SimExchange& ex);
  // The plate name of a plate code (empty when there is none).
  static std::string plateName(const SimExchange& ex, std::string_view plateCode);
};

}  // namespace quillon::peers
