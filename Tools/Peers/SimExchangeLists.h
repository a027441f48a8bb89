#pragma once
// SimExchangeLists: answers the sorted quote-list requests 2955 (securities) and 2990 (plates)
// of a MarketServer from a SimExchange, at the time a clock function gives.
//
// Which rows a list holds (the list id and codes of the request):
//   - list id above 60000, 106 or 107: the codes of the request, in request order (unknown
//     codes are left out); no sort and no paging, total = rows sent;
//   - list id 4095 with a code: the members of that plate (a plate code, see plateCodes) or,
//     for an index code, every A share; any other code gives an empty list;
//   - every other list id: every A share (2955) or every plate (2990).
// A sorted list is ordered by `sortField` (SortField; unknown fields keep the table order) and
// `sortType` (0 descending, otherwise ascending), ties by code, then cut to
// [beginPos, beginPos + reqCount); `total` is the length before the cut.
//
// Rows hold the fixed part and the field groups of the request's mask (bits 0-15 for 2955,
// 0-21 for 2990; the reply's mask is the request's with other bits cleared). Figures the model
// has: the quote (prices; amount in 10,000s as an expandable word; volumes in shares), the
// turnover rate in ten-thousandths, the order ratio and best prices of a 5-level book, the
// futures figures; plates add member counts, market values (10,000s) and the leading rising
// and falling member (rise in hundredths of a percent). Groups the model has no figures for are
// sent as zeros of their widths. Board ids (list types 105; 2990 also 113, 114) are the 1-based
// plate number. Volumes and amounts beyond 32 bits are sent as the largest 32-bit value.
// Thread-safe: the handlers keep no state.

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

  enum SortField : int8_t {
    kSortNone = 0,
    kSortCode = 1,
    kSortPrice = 2,
    kSortRise = 3,  // (last - previous close) / previous close
    kSortVolume = 4,
    kSortAmount = 5,
    kSortTurnover = 6,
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

  static bool isCodeListId(uint16_t listId) { return listId > 60000 || listId == 106 || listId == 107; }
  // None when the body ends early.
  static std::optional<Query> readRequest(const fnd::Bytes& body, bool extended);

  // Reply bodies.
  static fnd::Bytes stockListBody(const SimExchange& ex, const Query& query, int64_t at);
  static fnd::Bytes plateListBody(const SimExchange& ex, const Query& query, int64_t at);

  // "BK0001", "BK0002", ... for the plates in the order they first appear in the universe.
  static std::vector<std::string> plateCodes(const SimExchange& ex);
  // The plate name of a plate code (empty when there is none).
  static std::string plateName(const SimExchange& ex, std::string_view plateCode);
};

}  // namespace quillon::peers
