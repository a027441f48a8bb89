// The self-stock cache's log-out against the program's shared data manager: clearing the login
// info disconnects both of its trade channels and keeps the lists. A program of its own, since a
// shared data manager hears every request of its program, the other cache tests' ones too.

#include <gtest/gtest.h>

#include "DLDataManagement.h"
#include "YRKStockCachManager.h"
#include "YRKStockCachManagerTestSupport.h"

namespace yrk {
namespace YRKStockCachManagerLogout_test {

using Codes = std::vector<std::string>;

class SelfStockLogoutTest : public test::SelfStockCacheTest {};

TEST_F(SelfStockLogoutTest, ClearingTheLoginInfoDisconnectsBothTradeChannelsAndKeepsTheLists) {
  auto& data = DLDataManagement::sharedDLDataManagement();
  auto& trade = data.yrkTradeDataManagement();
  auto& analysis = data.yrkWTAccountAnalysisDataManagement();
  const bool keptTrade = trade.isConnectedTradeServer(), keptAnalysis = analysis.isConnectedTradeServer();
  trade.setIsConnectedTradeServer(true);
  analysis.setIsConnectedTradeServer(true);
  auto c = make();
  const Codes before = c->selfStockCodeArray();
  c->clearLoginInfo();
  EXPECT_FALSE(trade.isConnectedTradeServer());
  EXPECT_FALSE(analysis.isConnectedTradeServer());
  EXPECT_EQ(c->selfStockCodeArray(), before);
  trade.setIsConnectedTradeServer(keptTrade);
  analysis.setIsConnectedTradeServer(keptAnalysis);
}

}  // namespace YRKStockCachManagerLogout_test
}  // namespace yrk
