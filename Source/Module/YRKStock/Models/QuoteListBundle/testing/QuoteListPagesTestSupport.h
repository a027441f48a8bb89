#pragma once
// Test support of the quote list pages: rows of the simulated exchange's sorted list asked
// through the real market channel on loopback, for pages that are filled without a data
// manager (gallery pages, benchmarks).
//
// For test and benchmark programs: the library yrk_quotelistpages_testsupport (links quillon_peers).
// Kept apart from the pages' headers: the market channel's header and the page bases both name
// the network notifications.

#include <memory>
#include <vector>

#include "SimExchange.h"
#include "YRKQuoteDataModule.h"

namespace yrk::test {

// `count` rows from position `begin` of list `listType` (field mask `mask`) sorted by `sortField`,
// descending, as the exchange answers at `at`, with the list's total; empty when the exchange
// did not answer.
struct ExchangeListPage {
  YRKQuoteListItemCache rows;
  int64_t total = 0;
};

ExchangeListPage fetchExchangeListPage(const std::shared_ptr<const quillon::peers::SimExchange>& exchange, int64_t at,
                                       uint16_t listType, uint16_t mask, int8_t sortField, int16_t count, int16_t begin = 0);

}  // namespace yrk::test
