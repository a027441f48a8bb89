#pragma once
// Test support: a fixture of lottery pages talking to the lottery peer over the sub-interface
// loopback, with a user of the test's own (whom every connection counts as logged in), in lottery
// mode while the test runs. Fixtures derive from it and call its SetUp first and its TearDown
// last. Included by tests only.

#include <gtest/gtest.h>

#include <utility>

#include "DLUserManagementTestSupport.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTReplyClasses.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"

namespace yrk::test {

// The lottery server answers a connection for the user logged in on it, which a full run learns
// from the user service's login. These tests log the client in by hand, so every connection counts
// as logged in as the lottery user the client holds at the time.
inline void everyConnectionLoggedInAs(quillon::peers::LotteryServer& lottery, const ScopedUserManagement& user) {
  lottery.setLogins([held = user.user](uint64_t) { return held->userId(); });
}

class LotteryPeerTest : public ::testing::Test {
 protected:
  explicit LotteryPeerTest(quillon::peers::LotteryServer::Options options = {}) : lottery(std::move(options)) {}
  void SetUp() override {
    registerLotteryReplyClasses();
    ASSERT_TRUE(net.start());
    net.setResponseTimeOut(SubInterfaceLoopback::kPageResponseTimeOut);
    lottery.install(json);
    everyConnectionLoggedInAs(lottery, user);
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
  }
  void TearDown() override {
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    // The servers stop before the lottery server they call goes away.
    net.stop();
  }

  ScopedUserManagement user;
  SubInterfaceLoopback net;
  quillon::peers::SubInterfacePeerJson json{net.peer};
  quillon::peers::LotteryServer lottery;
};

}  // namespace yrk::test
