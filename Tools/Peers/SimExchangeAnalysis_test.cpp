// Stock analysis and financial figures of the simulated exchange: derived from the model's
// minute lines, day bars, quotes and plates, consistent among themselves and fixed by the seed.
#include "SimExchangeAnalysis.h"

#include "DLCommonFunc.h"
#include "SimExchangeIndicators.h"
#include "SimExchangeLists.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace SimExchangeAnalysis_test {

using namespace quillon::peers;
using yrk::DLCommonFunc;

// Each test gets its own default-seeded exchange and one fixed instant, so expected values are
// worked out again from the same model instead of being written down as constants.
class SimExchangeAnalysisTest : public ::testing::Test {
 protected:
  SimExchange ex;
  // The instant lies inside a session, so the last day bar and the last day's flow are partial. It
  // also falls within the March publication window, which is why the reports test accepts two
  // finance dates.
  int64_t at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
};

TEST_F(SimExchangeAnalysisTest, FlowsAgreeWithTheCapitalLineAndTheDaysAmount) {
  for (const char* code : {"SH600100", "SZ300500", "SH000001"}) {
    SCOPED_TRACE(code);
    const auto flows = SimExchangeAnalysis::dayFlows(ex, code, 30, at);
    const auto bars = ex.klines(code, kSimDay, 30, at);
    const auto line = SimExchangeIndicators::capitalLine(ex, code, 0, 30, at);
    ASSERT_EQ(flows.size(), 30u);
    ASSERT_EQ(bars.size(), 30u);
    ASSERT_EQ(line.size(), 30u);
    // sum5 and sum30 rebuild the multi-day flows independently; moving counts the days whose flow
    // is not zero.
    int64_t sum5 = 0, sum30 = 0, moving = 0;
    for (size_t i = 0; i < flows.size(); ++i) {
      EXPECT_EQ(flows[i].date, bars[i].time);
      EXPECT_EQ(flows[i].ratio, line[i].value);
      // Equality is exact, so the product must be formed before the division: a ratio of -250 on
      // an amount of 1,000,000 gives -25,000. Dividing first would lose the ratio altogether.
      EXPECT_EQ(flows[i].amount, bars[i].amount * line[i].value / 10000);
      EXPECT_LE(std::llabs(flows[i].amount), bars[i].amount) << flows[i].date;
      EXPECT_LE(std::llabs(flows[i].volume), bars[i].volume) << flows[i].date;
      // With 30 flows this takes indices 25 to 29. Adding to i instead of subtracting from the
      // unsigned size keeps the test valid for short lists too.
      if (i + 5 >= flows.size()) sum5 += flows[i].amount;
      sum30 += flows[i].amount;
      moving += flows[i].amount != 0;
    }
    // Without this bound the checks above would also pass for a model whose flows were all zero.
    EXPECT_GT(moving, 20);

    const auto f = SimExchangeAnalysis::fundFlow(ex, code, at);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->flowIn1Day, flows.back().amount);
    EXPECT_EQ(f->flowIn5Days, sum5);
    EXPECT_EQ(f->flowIn30Days, sum30);
    // The day's DDX is where the minute DDX line ends.
    const auto minutes = SimExchangeIndicators::level2Minutes(ex, code, at);
    ASSERT_FALSE(minutes.empty());
    EXPECT_EQ(f->ddx, minutes.back().ddx);
    // The inflow run ends at the shown day; the day before's run is one shorter when both are.
    if (flows.back().amount > 0) {
      // Today extends yesterday's run by one. When today is not positive, the run is 0 whatever
      // yesterday's was, so lastFlowInDays is left unchecked in that branch.
      EXPECT_EQ(f->flowInDays, f->lastFlowInDays + 1);
    } else {
      EXPECT_EQ(f->flowInDays, 0);
    }
  }
  // Today's flow only counts the minutes shown so far.
  const int64_t early = SimExchange::beijingTime(2024, 3, 13, 9, 35);
  // Asking for one day returns the shown day itself, not the last finished one.
  const auto flow = SimExchangeAnalysis::dayFlows(ex, "SH600100", 1, early);
  ASSERT_EQ(flow.size(), 1u);
  EXPECT_EQ(flow[0].date, 20240313);
  int64_t shown = 0;
  for (const auto& m : ex.minuteLine("SH600100", early)) shown += m.amount;
  EXPECT_LE(std::llabs(flow[0].amount), shown);
  // The same day seen at 9:35 and at 10:15 must differ, which shows that the flow follows the
  // clock and is not a whole-day figure.
  EXPECT_NE(flow[0].amount, SimExchangeAnalysis::dayFlows(ex, "SH600100", 1, at)[0].amount);
  // No minute line, no flow.
  for (const auto& sec : ex.securities())
    if (sec.dailyOnly) {
      const auto f = SimExchangeAnalysis::fundFlow(ex, sec.code, at);
      // A daily-only security is still known, so it gets a value filled with zeros; no value at
      // all is kept for unknown codes.
      ASSERT_TRUE(f);
      EXPECT_EQ(f->flowIn30Days, 0) << sec.code;
      EXPECT_EQ(f->flowInDays, 0) << sec.code;
    }
}

TEST_F(SimExchangeAnalysisTest, BasisIsTheDaysBSPoint) {
  for (const char* code : {"SH600200", "SZ159100"}) {
    SCOPED_TRACE(code);
    const auto b = SimExchangeAnalysis::basis(ex, code, at);
    // Date 0 with a count of 1 asks for the latest point, which the date check below pins to the
    // shown day.
    const auto points = SimExchangeIndicators::bsPoints(ex, code, 0, 1, at);
    ASSERT_TRUE(b);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].date, 20240313);
    EXPECT_EQ(b->tag, points[0].tag);
    EXPECT_EQ(b->udd, points[0].udd);
    EXPECT_EQ(b->upp, points[0].upp);
    EXPECT_EQ(b->ls, points[0].ls);
    EXPECT_EQ(b->hs, points[0].hs);
    EXPECT_EQ(b->d3, points[0].d3);
    // Both pairs must be strictly ordered; equal bounds would fail.
    EXPECT_LT(b->udd, b->upp);
    EXPECT_LT(b->ls, b->hs);
  }
}

TEST_F(SimExchangeAnalysisTest, PlateAgreesWithThePlateList) {
  const std::string code = "SZ002600";
  const auto plates = SimExchangeAnalysis::plates(ex, code, at);
  ASSERT_EQ(plates.size(), 1u);
  const SimAnalysisPlate& p = plates[0];
  EXPECT_EQ(p.name, ex.security(code)->plate);
  EXPECT_EQ(SimExchangeLists::plateName(ex, p.code), p.name);
  // plateId is 1-based while the code list is 0-based, hence the subtraction.
  EXPECT_EQ(SimExchangeLists::plateCodes(ex)[static_cast<size_t>(p.plateId - 1)], p.code);

  // The plate list's row of the same plate (a code list, mask 0): prev, open, last.
  SimExchangeLists::Query q;
  q.listId = 60001;
  q.codes = {p.code};
  const fnd::Bytes body = SimExchangeLists::plateListBody(ex, q, at);
  int32_t pos = 10;  // list type, mask, total, count
  EXPECT_EQ(DLCommonFunc::readString(body, pos), p.code);
  DLCommonFunc::readString(body, pos);
  pos += 2;
  const int32_t prev = DLCommonFunc::readInt(body, pos);
  // The open is read only to move pos on to the last price.
  DLCommonFunc::readInt(body, pos);
  EXPECT_EQ(DLCommonFunc::readInt(body, pos), p.price);
  // Hundredths of a percent: from 100000 to 101250 the rise is 1250 * 10000 / 100000 = 125, or
  // 1.25%.
  EXPECT_EQ(p.zfVal, (p.price - prev) * 10000 / prev);

  int64_t flow = 0;
  for (const auto& s : ex.securities())
    if (s.kind == kSimStock && s.plate == p.name) flow += SimExchangeAnalysis::dayFlows(ex, s.code, 1, at)[0].amount;
  // The members are summed in full units and divided once. Two flows of 15,000 give 3 this way,
  // but 1 + 1 = 2 if each were divided first.
  EXPECT_EQ(p.flowIn, flow / 10000);

  EXPECT_TRUE(SimExchangeAnalysis::plates(ex, "SH000001", at).empty());
  EXPECT_TRUE(SimExchangeAnalysis::plates(ex, "SH510100", at).empty());
}

TEST_F(SimExchangeAnalysisTest, StageFromTheDayBars) {
  const std::string code = "SH600400";
  const auto s = SimExchangeAnalysis::stage(ex, code, at);
  ASSERT_TRUE(s);
  // Thirty days of change need 31 bars, because the oldest one supplies only the close that the
  // rise is measured from.
  const auto bars = ex.klines(code, kSimDay, 31, at);
  ASSERT_EQ(bars.size(), 31u);
  const int64_t cap = ex.security(code)->circulatedCapital;
  int64_t v7 = 0, v30 = 0;
  // Bars 24 to 30 are the last seven days and go to v7; bars 1 to 23 go to v30. The next line adds
  // v7, so that v30 covers all 30 days.
  for (size_t i = 1; i < 31; ++i) (i >= 24 ? v7 : v30) += bars[i].volume;
  v30 += v7;
  // bars[23] is seven trading days before bars[30]. The widening comes before the multiplication,
  // which could overflow 32 bits.
  EXPECT_EQ(s->zf7Days, (int64_t{bars[30].close} - bars[23].close) * 10000 / bars[23].close);
  EXPECT_EQ(s->zf30Days, (int64_t{bars[30].close} - bars[0].close) * 10000 / bars[0].close);
  EXPECT_EQ(s->hs7Days, v7 * 10000 / cap);
  EXPECT_EQ(s->hs30Days, v30 * 10000 / cap);
  // Before 30 days of history exist, the oldest open serves.
  const auto young = SimExchangeAnalysis::stage(ex, code, SimExchange::beijingTime(2024, 1, 3, 15, 0));
  const auto first = ex.klines(code, kSimDay, 31, SimExchange::beijingTime(2024, 1, 3, 15, 0));
  ASSERT_EQ(first.size(), 3u);
  // Only three bars exist here, so no earlier close is available and the rise starts from the open
  // of the first one.
  EXPECT_EQ(young->zf30Days, (int64_t{first[2].close} - first[0].open) * 10000 / first[0].open);
}

TEST_F(SimExchangeAnalysisTest, FinancialsHoldTogether) {
  for (const auto& sec : ex.securities()) {
    const auto f = SimExchangeAnalysis::financials(ex, sec.code, at);
    const bool company = sec.kind == kSimStock || sec.kind == kSimHKStock || sec.kind == kSimUSStock;
    // Reports must exist for exactly the three company kinds, so a missing report and an
    // unexpected one both fail.
    ASSERT_EQ(f.has_value(), company) << sec.code;
    if (!company) {
      // 51 figures of 4 bytes make 204 zero bytes. This differs from the empty body checked at the
      // end of the test, which means that the code is unknown.
      EXPECT_EQ(SimExchangeAnalysis::financialBody(ex, sec.code, at), fnd::Bytes(204, 0)) << sec.code;
      continue;
    }
    SCOPED_TRACE(sec.code);
    EXPECT_LE(f->publishDate, 20240313);
    // The annual report appears on a day in March that depends on the code, so by the 13th some
    // companies show it and others still show the third quarter.
    EXPECT_TRUE(f->financeDate == 20231231 || f->financeDate == 20230930) << f->financeDate;
    EXPECT_LT(f->listingDate, 20170000);
    EXPECT_GT(f->netProfit, 0);
    EXPECT_EQ(f->totalAssets, f->grossLiabilities + f->shareholderEquity);
    EXPECT_EQ(f->grossLiabilities, f->currentLiability + f->longTermLiability);
    // An inequality, since the three kinds need not make up all assets; the sum is widened because
    // it is formed from three 32-bit figures.
    EXPECT_LE(int64_t{f->circulatingAssets} + f->fixedAssets + f->intangibleAssets, f->totalAssets);
    EXPECT_EQ(f->totalProfit, f->operatingProfit + f->equityEarnings + f->operatingIncome);
    EXPECT_EQ(f->netIncome, f->netProfit);
    // Profit and capital are both in units of 10,000, so the units cancel: 50,000 over 100,000
    // gives 5000, or 0.5 per share. The check uses the figures as sent, so EPS must be derived
    // from the rounded values.
    EXPECT_EQ(f->EPS, int64_t{f->netProfit} * 10000 / f->generalCapital);
    EXPECT_EQ(f->BVPS, int64_t{f->shareholderEquity} * 10000 / f->generalCapital);
    EXPECT_EQ(f->generalCapital, sec.totalShares() / 10000);
    EXPECT_EQ(f->unlimitedSale, sec.circulatedShares() / 10000);
    EXPECT_EQ(f->generalCapital, f->unlimitedSale + f->limitShares);
    // Widening the first operand makes the whole sum 64-bit. The eight kinds must match exactly,
    // so a remainder left by splitting has to land in one of them.
    EXPECT_EQ(int64_t{f->stateOwnership} + f->stateOwnedLegalPersonShares + f->domesticLegalPersonShares +
                  f->domesticNaturePerson + f->otherPromotersShares + f->raiseCorporateShares +
                  f->foreignLegalPersonShares + f->foreignNaturalPersionShares,
              f->limitShares);
    // Circulating shares are reported as A shares for mainland stocks and as foreign shares for
    // Hong Kong and US ones.
    EXPECT_EQ(sec.kind == kSimStock ? f->AShares : f->foreignShares, f->unlimitedSale);
    // The body carries the figures in order.
    const fnd::Bytes body = SimExchangeAnalysis::financialBody(ex, sec.code, at);
    ASSERT_EQ(body.size(), 204u);
    // increaseAmountCcash has 26 figures before it, so a figure dropped or added earlier in the
    // body would shift it and fail here.
    int32_t pos = 4 * 26;
    EXPECT_EQ(DLCommonFunc::readInt(body, pos), f->increaseAmountCcash);
  }
  EXPECT_TRUE(SimExchangeAnalysis::financialBody(ex, "SH999999", at).empty());
}

TEST_F(SimExchangeAnalysisTest, ReportsFollowThePublicationCalendar) {
  struct Case {
    int month, day;
    int32_t financeDate;
  };
  // The first-quarter report still stands on 1 July, since the half year is not published before
  // August. The other dates lie just after a publication month has ended.
  const Case cases[] = {{5, 10, 20240331}, {7, 1, 20240331}, {9, 2, 20240630}, {11, 5, 20240930}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.financeDate);
    const auto f = SimExchangeAnalysis::financials(ex, "SH600100", SimExchange::beijingTime(2024, c.month, c.day, 10, 0));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->financeDate, c.financeDate);
    EXPECT_GT(f->publishDate, c.financeDate);
  }
  // Cumulative within the year: the half year's profit is above the first quarter's.
  const auto q1 = SimExchangeAnalysis::financials(ex, "SH600100", SimExchange::beijingTime(2024, 5, 10, 10, 0));
  const auto h1 = SimExchangeAnalysis::financials(ex, "SH600100", SimExchange::beijingTime(2024, 9, 2, 10, 0));
  // Both reports belong to the same year; figures that covered single quarters could fail this.
  EXPECT_GT(h1->netProfit, q1->netProfit);
}

TEST_F(SimExchangeAnalysisTest, SameSeedSameFiguresOtherSeedOtherFigures) {
  // A separate instance with the same seed shows that equality comes from the seed and not from
  // results kept inside one exchange.
  SimExchange same, other(7);
  const std::string code = "SZ000200";
  EXPECT_EQ(SimExchangeAnalysis::analysisBody(same, 15, code, at), SimExchangeAnalysis::analysisBody(ex, 15, code, at));
  EXPECT_EQ(SimExchangeAnalysis::financialBody(same, code, at), SimExchangeAnalysis::financialBody(ex, code, at));
  EXPECT_NE(SimExchangeAnalysis::analysisBody(other, 15, code, at), SimExchangeAnalysis::analysisBody(ex, 15, code, at));
  EXPECT_NE(SimExchangeAnalysis::financialBody(other, code, at), SimExchangeAnalysis::financialBody(ex, code, at));
}

TEST_F(SimExchangeAnalysisTest, AnalysisBodyCarriesTheMaskedSections) {
  const std::string code = "SH600100";
  struct Case {
    int16_t mask;
    int16_t sent;
    size_t size;
  };
  // Strings carry a 2-byte length. The code has 6 characters and the two-character name takes 6
  // bytes in UTF-8, so with bit, price, zfVal, plateId and flowIn a row is 31 bytes.
  const size_t plateRow = (2 + 6) + (2 + 6) + 1 + 4 + 4 + 2 + 4;  // "BK0001", "银行"
  const Case cases[] = {
      {0, 0, 2}, {1, 1, 2 + 19}, {2, 2, 2 + 2 + plateRow}, {4, 4, 2 + 18}, {8, 8, 2 + 16},
      {15, 15, 2 + 19 + 2 + plateRow + 18 + 16}, {0x70, 0, 2}, {-1, 15, 2 + 19 + 2 + plateRow + 18 + 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    const fnd::Bytes body = SimExchangeAnalysis::analysisBody(ex, c.mask, code, at);
    int32_t pos = 0;
    // The reply carries the mask after unknown bits are removed: 0x70 leaves 0, and -1 leaves 15.
    EXPECT_EQ(DLCommonFunc::readShort(body, pos), c.sent);
    EXPECT_EQ(body.size(), c.size);
  }
  // The flow section alone starts right after the mask.
  const fnd::Bytes flow = SimExchangeAnalysis::analysisBody(ex, 4, code, at);
  const auto f = SimExchangeAnalysis::fundFlow(ex, code, at);
  int32_t pos = 2;
  EXPECT_EQ(DLCommonFunc::readInt(flow, pos), SimExchangeAnalysis::expandSigned(f->flowIn1Day));
  // The mask takes 2 bytes and the three flows 4 bytes each, so ddx starts at 14.
  pos = 14;
  EXPECT_EQ(DLCommonFunc::readShort(flow, pos), f->ddx);
  EXPECT_TRUE(SimExchangeAnalysis::analysisBody(ex, 15, "XX000000", at).empty());
}

TEST(SimExchangeAnalysisExpand, SignedExpandedWords) {
  // The mantissa limit is 2^29 - 1 either way. 2^29 is one too large, so it becomes 2^25 with
  // scale code 1: 0x02000000 + 0x40000000. INT64_MIN is included because it has no positive
  // counterpart to negate into.
  const std::pair<int64_t, uint32_t> cases[] = {
      {0, 0},
      {1, 1},
      {-1, 0x3FFFFFFF},
      {(1 << 29) - 1, 0x1FFFFFFF},
      {-((1 << 29) - 1), 0x20000001},
      {1 << 29, 0x42000000},                     // needs a shift of 4
      {-(1 << 29), 0x7E000000},
      {int64_t{1} << 33, 0x82000000},            // a shift of 8
      {(int64_t{1} << 33) + 255, 0x82000000},    // low bits dropped
      {int64_t{1} << 40, 0x9FFFFFFF},            // clamped to the largest
      {-(int64_t{1} << 40), 0xA0000001},
      {INT64_MIN, 0xA0000001},
  };
  for (const auto& [value, word] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(static_cast<uint32_t>(SimExchangeAnalysis::expandSigned(value)), word);
  }
}

TEST_F(SimExchangeAnalysisTest, MarketFinancialDataByMarketAndCrc) {
  // A crc of 0 stands for a caller that holds no data, so the rows come with the reply.
  const fnd::Bytes sh = SimExchangeAnalysis::marketFinancialBody(ex, 1, 0, at);
  int32_t pos = 0;
  const int32_t crc = DLCommonFunc::readInt(sh, pos);
  const int16_t count = DLCommonFunc::readShort(sh, pos);
  int shares = 0;
  for (const auto& s : ex.securities()) shares += s.kind == kSimStock && s.code.starts_with("SH");
  EXPECT_EQ(count, shares);
  for (int16_t i = 0; i < count; ++i) {
    const std::string code = DLCommonFunc::readString(sh, pos);
    EXPECT_TRUE(code.starts_with("SH")) << code;
    const auto f = SimExchangeAnalysis::financials(ex, code, at);
    ASSERT_TRUE(f) << code;
    for (int32_t v : {f->publishDate, f->financeDate, f->EPS, f->BVPS, f->generalCapital, f->unlimitedSale})
      EXPECT_EQ(DLCommonFunc::readInt(sh, pos), v) << code;
  }
  // The rows must use up the body exactly, with no bytes left over.
  EXPECT_EQ(static_cast<size_t>(pos), sh.size());

  // The caller holds the current data: crc only. Another market differs; an unknown one is empty.
  fnd::Bytes same;
  DLCommonFunc::writeIntNum(same, crc);
  DLCommonFunc::writeShort(same, 0);
  EXPECT_EQ(SimExchangeAnalysis::marketFinancialBody(ex, 1, crc, at), same);
  pos = 0;
  EXPECT_NE(DLCommonFunc::readInt(SimExchangeAnalysis::marketFinancialBody(ex, 2, 0, at), pos), crc);
  // Skips the crc, to read the count.
  pos = 4;
  EXPECT_EQ(DLCommonFunc::readShort(SimExchangeAnalysis::marketFinancialBody(ex, 9, 1, at), pos), 0);
}

}  // namespace SimExchangeAnalysis_test
