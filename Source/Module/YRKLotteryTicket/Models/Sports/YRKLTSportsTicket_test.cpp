/*
 * Checks the cost line's exact text, including amounts past 32 bits: 5,000,000,000 notes at 50
 * times and 2 yuan each must print 500,000,000,000 in full.
 */
#include "YRKLTSportsTicket.h"

#include <gtest/gtest.h>

namespace yrk {
namespace YRKLTSportsTicket_test {

TEST(SportsTicketTexts, TheCostLineCountsPast32Bits) {
  struct Case {
    uint64_t notes;
    int64_t times;
    const char* text;
  } cases[] = {
      {0, 1, "0注 1倍 共0元"},
      {17, 3, "17注 3倍 共102元"},
      {1'200'000'000, 1, "1200000000注 1倍 共2400000000元"},
      {5'000'000'000, 50, "5000000000注 50倍 共500000000000元"},
  };
  for (const Case& c : cases) EXPECT_EQ(YRKLTSportsTicket::costText(c.notes, c.times), c.text) << c.notes;
}

}  // namespace YRKLTSportsTicket_test
}  // namespace yrk
