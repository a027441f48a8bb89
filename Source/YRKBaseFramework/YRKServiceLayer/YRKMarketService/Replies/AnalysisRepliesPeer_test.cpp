// Stock analysis and financial requests through the real market channel to the simulated
// exchange on loopback: the parsed replies agree with the exchange's model.
#include "ReplyTestSupport.h"
#include "MRDPackageData2973.h"
#include "MRDPackageData2974.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeAnalysis.h"
#include "YRKAnalysisReplyClasses.h"
#include "YRKMarketCommonUtil.h"
#include "YRKMarketDataInterface+Analysis.h"
#include "YRKMarketDataManagement.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace AnalysisRepliesPeer_test {

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeAnalysis;
using namespace yrk;
namespace A = yrk::YRKMarketDataInterfaceAnalysis;

// Runs each test over its own connection. `at`, a morning trading moment on 13 March 2024, is
// passed to the model calls in the tests, so expected values and replies must refer to that same
// instant.
class AnalysisRepliesPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  void SetUp() override {
    // The shared registry outlives a single test, so this runs again for each one; registering the
    // same classes twice is harmless.
    registerAnalysisReplyClasses(fnd::ClassRegistry::shared());
    at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
    quillon::peers::installAnalysis(server, exchange, clock());
    // A failed connect skips the test body, but TearDown still runs, so disconnect() is also
    // called without a working connection.
    ASSERT_TRUE(connect("analysis-peer-test"));
  }
  void TearDown() override { disconnect(); }

  // The "RspData" of the answer to `request`.
  Value ask(const Value& request) { return send(request); }
};

// The expanded flow words decode (YRKMarketCommonUtil::convertVal) to the model's flows, exact
// below 2^29 and within the dropped low bits above.
void expectFlow(int32_t word, int64_t want) {
  // Going by magnitude treats outflows like inflows: a flow of -1000 must decode exactly, while
  // one of 2^29 (536870912) or more may be off by up to 255 either way.
  const int64_t got = YRKMarketCommonUtil::convertVal(word);
  if (std::llabs(want) < (int64_t{1} << 29)) {
    EXPECT_EQ(got, want);
  } else {
    EXPECT_LT(std::llabs(got - want), 256) << got << " vs " << want;
  }
}

TEST_F(AnalysisRepliesPeer, StockAnalysisOfAnAShareMatchesTheModel) {
  const std::string code = "SH600300";
  // Mask 15 sets bits 0 to 3 and so asks for all four sections: basic info (1), plates (2), fund
  // flow (4) and statistics (8). The 4 is the request tag, which the reply must hand back as
  // reqTag.
  const Value rsp = ask(A::makeRequestStockAnalysisData(15, code, 4, true));
  EXPECT_EQ(rsp["responseFlag"].intValue(), 1);
  auto r = rsp["RspMetaData"].objectAs<MRDPackageData2973>();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->reqTag(), 4);
  EXPECT_EQ(r->fieldVal(), 15);

  const auto basis = SimExchangeAnalysis::basis(*exchange, code, at);
  // Both sides can be missing, so they are asserted before the dereferences below; the other
  // sections follow the same pattern.
  ASSERT_TRUE(basis && r->basicInfo());
  EXPECT_EQ(r->basicInfo()->tag(), basis->tag);
  EXPECT_EQ(r->basicInfo()->udd(), basis->udd);
  EXPECT_EQ(r->basicInfo()->upp(), basis->upp);
  EXPECT_EQ(r->basicInfo()->ls(), basis->ls);
  EXPECT_EQ(r->basicInfo()->hs(), basis->hs);
  EXPECT_EQ(r->basicInfo()->d3(), basis->d3);

  const auto plates = SimExchangeAnalysis::plates(*exchange, code, at);
  ASSERT_EQ(plates.size(), 1u);
  ASSERT_EQ(r->plates().size(), 1u);
  const auto& plate = *r->plates()[0];
  EXPECT_EQ(plate.code(), plates[0].code);
  // The name is compared with the security's own record instead of the model's plate row, which
  // also ties the plate to the share asked for.
  EXPECT_EQ(plate.name(), exchange->security(code)->plate);
  EXPECT_EQ(plate.bit(), 2);
  EXPECT_EQ(plate.price(), plates[0].price);
  EXPECT_EQ(plate.zfVal(), plates[0].zfVal);
  EXPECT_EQ(plate.plateId(), plates[0].plateId);
  EXPECT_EQ(plate.flowIn(), plates[0].flowIn);

  const auto flow = SimExchangeAnalysis::fundFlow(*exchange, code, at);
  ASSERT_TRUE(flow && r->fundInfo());
  // The three flows travel as packed words and need decoding first; the remaining fund fields are
  // plain numbers and are compared directly.
  expectFlow(r->fundInfo()->flowIn1Day(), flow->flowIn1Day);
  expectFlow(r->fundInfo()->flowIn5Days(), flow->flowIn5Days);
  expectFlow(r->fundInfo()->flowIn30Days(), flow->flowIn30Days);
  EXPECT_EQ(r->fundInfo()->ddx(), flow->ddx);
  EXPECT_EQ(r->fundInfo()->ddx60Days(), flow->ddx60Days);
  EXPECT_EQ(r->fundInfo()->lastFlowInDays(), flow->lastFlowInDays);
  EXPECT_EQ(r->fundInfo()->flowInDays(), flow->flowInDays);

  const auto stage = SimExchangeAnalysis::stage(*exchange, code, at);
  ASSERT_TRUE(stage && r->statisticInfo());
  EXPECT_EQ(r->statisticInfo()->zf7Days(), stage->zf7Days);
  EXPECT_EQ(r->statisticInfo()->hs7Days(), stage->hs7Days);
  EXPECT_EQ(r->statisticInfo()->zf30Days(), stage->zf30Days);
  EXPECT_EQ(r->statisticInfo()->hs30Days(), stage->hs30Days);
  // The 7-day rise agrees with the day bars the K-line reply carries.
  const auto bars = exchange->klines(code, quillon::peers::kSimDay, 8, at);
  // Seven daily changes need eight closes: bars[0] is the base and bars[7] the latest bar.
  ASSERT_EQ(bars.size(), 8u);
  // The rise is in hundredths of a percent, truncated toward zero: closes of 1000 and then 1050
  // give 50 * 10000 / 1000 = 500, or 5.00%. Widening to 64 bits comes first because a difference
  // above 214748 times 10000 would overflow 32 bits.
  EXPECT_EQ(r->statisticInfo()->zf7Days(),
            static_cast<int32_t>((int64_t{bars[7].close} - bars[0].close) * 10000 / bars[0].close));
}

// Mask 0x0A is 2 + 8, plates and statistics, so the basic and fund sections must stay null
// although they lie before and between the requested ones.
TEST_F(AnalysisRepliesPeer, SectionsFollowTheRequestedMask) {
  // An index has no related plate: the plate section is there but empty, so no list.
  const Value rsp = ask(A::makeRequestStockAnalysisData(0x0A, "SH000001", 1, true));
  auto r = rsp["RspMetaData"].objectAs<MRDPackageData2973>();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->fieldVal(), 0x0A);
  EXPECT_FALSE(r->basicInfo());
  EXPECT_TRUE(r->plateArrInfo().isAbsent());
  EXPECT_FALSE(r->fundInfo());
  ASSERT_TRUE(r->statisticInfo());
  EXPECT_EQ(r->statisticInfo()->zf30Days(), SimExchangeAnalysis::stage(*exchange, "SH000001", at)->zf30Days);

  // An unknown code is answered with an empty packet.
  EXPECT_TRUE(ask(A::makeRequestStockAnalysisData(15, "SH999999", 2, true))["isEmptyData"].boolValue());
}

TEST_F(AnalysisRepliesPeer, FinancialSummaryMatchesTheModel) {
  const std::string code = "SZ300500";
  const Value rsp = ask(A::makeRequestStockFinancialData(code, 5, true));
  EXPECT_EQ(rsp["responseFlag"].intValue(), 1);
  auto r = rsp["RspMetaData"].objectAs<MRDPackageData2974>();
  ASSERT_TRUE(r);
  const auto want = SimExchangeAnalysis::financials(*exchange, code, at);
  ASSERT_TRUE(want);
  const auto values = want->values();
  // values() and figures() must list the figures in the same order. The message counts from 1,
  // like the row numbers in the hand-made 2974 test.
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(r->figures()[i], values[i]) << "figure " << i + 1;
  EXPECT_EQ(r->generalCapital(), exchange->security(code)->totalShares() / 10000);  // in 10,000 shares
  // The loop above compares positions only; reading through named getters also checks that a name
  // leads to the right figure.
  EXPECT_EQ(r->increaseAmountCcash(), want->increaseAmountCcash);
}

// 2975 has no reply class: asked raw the packet arrives whole; asked parsed it fails.
TEST_F(AnalysisRepliesPeer, MarketFinancialDataOnlyRaw) {
  // The last argument turns parsing off, so RspMetaData holds the packet bytes, header included. A
  // crc of 0 requests the rows without claiming an earlier copy.
  const Value raw = ask(A::makeRequestMarketFinancialData(1, 0, 6, false));
  EXPECT_EQ(raw["responseFlag"].intValue(), 1);
  const fnd::Bytes packet = raw["RspMetaData"].bytes();
  const fnd::Bytes body = SimExchangeAnalysis::marketFinancialBody(*exchange, 1, 0, at);
  ASSERT_GT(packet.size(), body.size());
  // Comparing the tail of the packet avoids depending on the header length; the size check above
  // keeps the start iterator inside the buffer.
  EXPECT_EQ(fnd::Bytes(packet.end() - static_cast<std::ptrdiff_t>(body.size()), packet.end()), body);
  int32_t pos = static_cast<int32_t>(packet.size() - body.size());
  // readInt moves pos past the four crc bytes, so the readShort below lands on the row count.
  // Swapping the two reads would break both.
  const int32_t crc = DLCommonFunc::readInt(packet, pos);
  EXPECT_GT(DLCommonFunc::readShort(packet, pos), 0);

  // The same crc again: nothing changed, no rows.
  const Value again = ask(A::makeRequestMarketFinancialData(1, crc, 7, false));
  // A 7-byte header is followed by only the 4-byte crc and a 2-byte row count.
  EXPECT_EQ(again["RspMetaData"].bytes().size(), 7u + 6u);

  const Value parsed = ask(A::makeRequestMarketFinancialData(1, 0, 8, true));
  // The same request succeeded raw, so the 0 here comes from asking for a parsed reply of a type
  // without a class, not from the exchange.
  EXPECT_EQ(parsed["responseFlag"].intValue(), 0);
  EXPECT_FALSE(parsed.hasKey("RspMetaData"));
}

}  // namespace AnalysisRepliesPeer_test
