// Ticks of the simulated exchange: derived from the minute line, selected by position, framed in
// the tick-list and trade-detail layouts.
#include "SimExchangeTicks.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace SimExchangeTicks_test {

using namespace quillon::peers;
using yrk::DLCommonFunc;

class SimExchangeTicksTest : public ::testing::Test {
 protected:
  // The first security of the kind, or an empty string if there is none.
  std::string codeOfKind(int8_t kind) const {
    for (const auto& sec : ex.securities())
      if (sec.kind == kind) return sec.code;
    return {};
  }
  SimExchange ex;
  int64_t at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
};

TEST_F(SimExchangeTicksTest, TicksAddUpToTheMinuteLine) {
  for (int8_t kind : {kSimStock, kSimFutures, kSimIndex}) {
    const std::string code = codeOfKind(kind);
    SCOPED_TRACE(code);
    ASSERT_FALSE(code.empty());
    const auto line = ex.minuteLine(code, at);
    const auto ticks = SimExchangeTicks::ticks(ex, code, at);
    ASSERT_GT(line.size(), 30u);
    // The minute point a deal belongs to: the opening auction's own, else the point that ends
    // the deal's minute.
    const auto pointOf = [&](const SimTick& t) {
      // Finds the minute point from the time alone. Only the opening deal sits exactly on its
      // point; the others lie at least some seconds into the minute before theirs, so they cannot
      // be mistaken for it.
      if (t.time == line.front().time * 100) return line.front().time;
      const int32_t hhmm = t.time / 100 + 1;
      // A deal at 10:07:30 belongs to 1008. One at 10:59:30 first gives 1060, which is carried
      // over to 1100, and the hour wraps at 24.
      return hhmm % 100 == 60 ? (hhmm / 100 + 1) % 24 * 100 : hhmm;
    };
    std::map<int32_t, int64_t> volume;
    std::map<int32_t, const SimTick*> last;
    // The point stored in the deal must match the one worked out from its time.
    for (const SimTick& t : ticks) EXPECT_EQ(t.point, pointOf(t)) << t.time;
    for (size_t i = 0; i < ticks.size(); ++i) {
      if (i > 0) {
        // Strictly later, so no two deals share a second, even across minutes.
        EXPECT_GT(ticks[i].time, ticks[i - 1].time) << i;
        // An unchanged price leaves the side to the hash, so there is nothing to compare it with.
        if (ticks[i].price != ticks[i - 1].price) {
          EXPECT_EQ(ticks[i].outer, ticks[i].price > ticks[i - 1].price) << i;
        }
      }
      EXPECT_GT(ticks[i].volume, 0) << i;
      volume[pointOf(ticks[i])] += ticks[i].volume;
      // Later deals overwrite earlier ones, which leaves the minute's last deal, the one that must
      // end on the minute's price.
      last[pointOf(ticks[i])] = &ticks[i];
    }
    for (const SimMinute& m : line) {
      // A minute without deals reads as 0 from the map, so this also checks that a minute without
      // volume produced none.
      EXPECT_EQ(volume[m.time], m.volume) << m.time;
      if (m.volume > 0) {
        ASSERT_TRUE(last[m.time]) << m.time;
        EXPECT_EQ(last[m.time]->price, m.price) << m.time;
        EXPECT_EQ(last[m.time]->position, kind == kSimFutures ? m.position : 0) << m.time;
      }
    }
    // Same exchange, same time: same ticks.
    const auto again = SimExchangeTicks::ticks(SimExchange(), code, at);
    ASSERT_EQ(again.size(), ticks.size());
    EXPECT_EQ(again.back().time, ticks.back().time);
  }
}

TEST(SimExchangeTicksSelect, RequestPicksTheRecords) {
  struct Case {
    int32_t total, beginPos;
    int16_t reqNum;
    int32_t first, count;
  };
  // The last two rows show that the cap keeps opposite ends: going back from the end of 5000 it
  // keeps 3000 to 4999, going forward from 0 it keeps 0 to 1999.
  const Case cases[] = {
      {100, -1, -20, 80, 20},    // the latest 20
      {10, -1, -20, 0, 10},      // fewer than asked
      {100, 50, -20, 30, 20},    // the 20 before position 50
      {100, 5, -20, 0, 5},
      {100, 500, -20, 80, 20},   // past the end: the latest
      {100, 90, 20, 90, 10},     // forward from 90
      {100, -3, 5, 0, 5},
      {100, 200, 5, 100, 0},
      {0, -1, -20, 0, 0},
      {5000, -1, -32768, 3000, SimExchangeTicks::kMaxRecords},
      {5000, 0, 32767, 0, SimExchangeTicks::kMaxRecords},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " " << c.beginPos << " " << c.reqNum);
    const auto r = SimExchangeTicks::select(c.total, c.beginPos, c.reqNum);
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.count, c.count);
  }
}

TEST_F(SimExchangeTicksTest, EveryDealLiesInsideASession) {
  // A whole day, so every session's closing point is there.
  const int64_t evening = SimExchange::beijingTime(2024, 3, 13, 20, 0);
  for (const char* code : {"SH000001", "SH600100", "SZ300500", "HK00200", "SFIF2501"}) {
    SCOPED_TRACE(code);
    const auto sessions = ex.sessions(code);
    const auto ticks = SimExchangeTicks::ticks(ex, code, evening);
    // A complete line is the precondition for the checks below: without the closing points they
    // would pass without testing the end of a session.
    ASSERT_EQ(ex.minuteLine(code, evening).size(), static_cast<size_t>(ex.minutePoints(code)));
    ASSERT_FALSE(ticks.empty());
    for (const SimTick& t : ticks) {
      bool inside = false;
      // Both bounds are inclusive because the opening deal may sit exactly on the session's open.
      for (const auto& s : sessions) inside = inside || (t.time >= s.open * 100 && t.time <= s.close * 100);
      EXPECT_TRUE(inside) << t.time;
    }
    // Strictly before the close, since the deals of the closing point belong to the minute that
    // ends there.
    EXPECT_LT(ticks.back().time, sessions.back().close * 100);
  }
}

TEST_F(SimExchangeTicksTest, BodiesCarryTheSelectedTicks) {
  const std::string futures = codeOfKind(kSimFutures);
  const auto ticks = SimExchangeTicks::ticks(ex, futures, at);
  // More than 21 deals are needed so that the window starts past position 0 and the reply's first
  // field is not trivially zero.
  ASSERT_GT(ticks.size(), 21u);
  const size_t first = ticks.size() - 21;

  // Tick list: kind 1 with open interest.
  fnd::Bytes b = SimExchangeTicks::tickBody(ex, futures, -1, -21, at);
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readByte(b, pos), 1);
  EXPECT_EQ(DLCommonFunc::readInt(b, pos), static_cast<int32_t>(first));
  ASSERT_EQ(DLCommonFunc::readShort(b, pos), 21);
  for (size_t i = first; i < ticks.size(); ++i) {
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), ticks[i].time);
    // Read as unsigned so that the shift by 31 gives 0 or 1 for the side, with no sign carried
    // along.
    const auto word = static_cast<uint32_t>(DLCommonFunc::readInt(b, pos));
    EXPECT_EQ(static_cast<int32_t>(word & 0x7FFFFFFF), ticks[i].price);
    EXPECT_EQ((word >> 31) != 0, ticks[i].outer);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), ticks[i].volume);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), ticks[i].position);
  }
  EXPECT_EQ(static_cast<size_t>(pos), b.size());

  // Order detail: no kind, no open interest.
  b = SimExchangeTicks::orderDetailBody(ex, futures, 3, 2, at);
  pos = 0;
  EXPECT_EQ(DLCommonFunc::readInt(b, pos), 3);
  ASSERT_EQ(DLCommonFunc::readShort(b, pos), 2);
  EXPECT_EQ(DLCommonFunc::readInt(b, pos), ticks[3].time);
  // The header is 4 + 2 bytes and each record three 32-bit fields. The code is a future, so the
  // size also shows that open interest is left out.
  EXPECT_EQ(b.size(), 6u + 2 * 12);

  // Minute detail of a stock: one record per minute, kind 0.
  const std::string stock = codeOfKind(kSimStock);
  const auto line = ex.minuteLine(stock, at);
  b = SimExchangeTicks::minuteDetailBody(ex, stock, 0, 3, at);
  pos = 0;
  EXPECT_EQ(DLCommonFunc::readByte(b, pos), 0);
  EXPECT_EQ(DLCommonFunc::readInt(b, pos), 0);
  ASSERT_EQ(DLCommonFunc::readShort(b, pos), 3);
  EXPECT_EQ(DLCommonFunc::readInt(b, pos), line[0].time * 100);
  // The side bit is masked off because only the price is compared here.
  EXPECT_EQ(DLCommonFunc::readInt(b, pos) & 0x7FFFFFFF, line[0].price);
  EXPECT_EQ(DLCommonFunc::readInt(b, pos), line[0].volume);
  // One byte more of header than the order detail, for the kind, and no open interest for a stock.
  EXPECT_EQ(b.size(), 7u + 3 * 12);

  // The three builders share one signature, so one loop can check that an unknown code gives no
  // bytes, not even a header.
  for (auto body : {&SimExchangeTicks::tickBody, &SimExchangeTicks::minuteDetailBody,
                    &SimExchangeTicks::orderDetailBody})
    EXPECT_TRUE(body(ex, "XX000000", -1, -21, at).empty());
}

}  // namespace SimExchangeTicks_test
