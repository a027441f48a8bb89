// The simulated exchange's bit-compressed minute lines and K-lines, expanded by the client's own
// decompression step, give exactly the plain answers of the same request.
#include "YRKMarketDataDecompression.h"

#include "MarketServer.h"
#include "SimExchangeServer.h"

#include <gtest/gtest.h>

namespace yrk {
namespace SimExchangeCompressed_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeServer;

// The minute test runs at both instants so that a day still trading and a finished one can each be
// met; the K-line test uses only the later one.
const int64_t kMidMorning = SimExchange::beijingTime(2024, 3, 13, 10, 15);
const int64_t kAfterClose = SimExchange::beijingTime(2024, 3, 14, 5, 0);

// Needs headerLen <= packet.size(); a larger value would start the copy past the end.
fnd::Bytes bodyOf(const fnd::Bytes& packet, size_t headerLen) { return {packet.begin() + headerLen, packet.end()}; }

TEST(SimExchangeCompressed, MinuteLineExpandsToThePlainAnswer) {
  SimExchange ex(3);
  for (const char* code : {"SH600100", "SH000001", "SFIF2501", "HK00200", "NSQNTR", "SH10000100"}) {
    for (int64_t at : {kMidMorning, kAfterClose}) {
      SCOPED_TRACE(std::string(code) + " at " + std::to_string(at));
      const fnd::Bytes body = SimExchangeServer::compressedMinuteLineBody(ex, code, at);
      const fnd::Bytes packet = quillon::peers::frameMarketPacket(5, 2942, 0x02, body);
      // A day still trading sends its forming minute as a plain record behind the bits.
      const size_t minutes = ex.minuteLine(code, at).size();
      const size_t tail = minutes < static_cast<size_t>(ex.minutePoints(code)) ? 1 : 0;
      // The two counts below read up to body[10]. They are little-endian: with 46 minutes so far
      // of a longer day, bytes 7-8 hold 45 and bytes 9-10 hold 1.
      ASSERT_GE(body.size(), 11u);
      EXPECT_EQ(size_t(body[7] | body[8] << 8), minutes - tail);
      EXPECT_EQ(size_t(body[9] | body[10] << 8), tail);
      std::vector<MarketTimeInfo> times;
      int32_t total = 0;
      // The 7 must equal the length of the packet's own header, or the expander rejects the
      // packet. It leaves times untouched and sets total only on success.
      auto plain = YRKMarketDataDecompression::expandMinLineData(packet, times, total, 7);
      ASSERT_TRUE(plain);
      EXPECT_EQ(bodyOf(*plain, 7), SimExchangeServer::minuteLineBody(ex, code, 0, at));
      // The total covers the whole day even in mid-morning: periods 0930-1130 and 1300-1500 with
      // group 1 give 120 + 120 + 1 = 241.
      EXPECT_EQ(total, ex.minutePoints(code));
    }
  }
}

TEST(SimExchangeCompressed, KLinesExpandToThePlainAnswer) {
  SimExchange ex(3);
  for (const char* code : {"SH600100", "SFIF2501", "SZ399006"}) {
    for (int period = 1; period <= 12; ++period) {
      SCOPED_TRACE(std::string(code) + " period " + std::to_string(period));
      const fnd::Bytes compressed = SimExchangeServer::klineBody(ex, code, period, 0, 300, kAfterClose, true);
      // A body above 65535 bytes does not fit the 16-bit length field, so framing and expansion
      // must both switch to the 9-byte header.
      const bool longHeader = compressed.size() > 0xFFFF;
      const fnd::Bytes packet = quillon::peers::frameMarketPacket(5, 2944, 0x02, compressed, longHeader);
      auto plain = YRKMarketDataDecompression::expandKLineData(packet, longHeader ? 9 : 7);
      ASSERT_TRUE(plain);
      const fnd::Bytes expected = SimExchangeServer::klineBody(ex, code, period, 0, 300, kAfterClose, false);
      // Keeps the unsigned subtraction below from wrapping. The body is located from the packet's
      // end because the plain header may take 7 or 9 bytes: 300 bars of 28 bytes make a body of
      // 8403, which starts at 7 in a packet of 8410.
      ASSERT_GE(plain->size(), expected.size() + 7);
      EXPECT_EQ(bodyOf(*plain, plain->size() - expected.size()), expected);
    }
  }
}

}  // namespace SimExchangeCompressed_test
}  // namespace yrk
