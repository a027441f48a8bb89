#pragma once
// Test support: a fixture of lottery pages talking to the lottery peer over the sub-interface
// loopback, with a user of the test's own, in lottery mode while the test runs. Fixtures derive
// from it and call its SetUp first and its TearDown last. Included by tests only.

#include <gtest/gtest.h>

#include <utility>

#include "DLUserManagementTestSupport.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTReplyClasses.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"

namespace yrk::test {

class LotteryPeerTest : public ::testing::Test {
 protected:
  explicit LotteryPeerTest(quillon::peers::LotteryServer::Options options = {}) : lottery(std::move(options)) {}
  void SetUp() override {
    registerLotteryReplyClasses();
    ASSERT_TRUE(net.start());
    net.setResponseTimeOut(SubInterfaceLoopback::kPageResponseTimeOut);
    lottery.install(json);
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
