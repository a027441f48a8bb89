#pragma once
// Test fixture of the data centres: a data manager connected through a loopback dispatch server
// to a loopback market server, on a virtual clock, and a delegate that records the centre's calls.

#include "DLDataManagement.h"
#include "DLMsgCenterModuleBase.h"
#include "DLTestSupport.h"
#include "DLUserManagement.h"
#include "DispatchServer.h"
#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Reachability.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "MarketServer.h"
#include "YRKMarketDataCenter.h"
#include "YRKMarketRecordClasses.h"
#include "YRKMarketReplyClasses.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace yrk::test {

// Records didReceiveData as {"cache", "key"} and receiveDataError as {"error", "errorIsAbsent"}.
class RecordingCenterDelegate : public YRKMarketDataCenterDelegate {
 public:
  void didReceiveData(const fnd::Value& cache, const std::string& requestKey) override {
    calls.add(fnd::Value::dictionary({{"cache", cache}, {"key", requestKey}}));
    if (onData) onData();
  }
  void receiveDataError(const fnd::Value& error) override {
    calls.add(fnd::Value::dictionary({{"error", true}, {"errorIsAbsent", error.isAbsent()}}));
  }
  Recorder calls;
  std::function<void()> onData;  // runs inside didReceiveData
};

class MarketDataCenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnd::Reachability::resetForTesting();
    registerMarketReplyClasses();
    registerMarketRecordClasses();
    DLUserManagement::sharedDLUserManagement().setSessionId(0);
    clock = std::make_unique<fnd::ScopedVirtualClock>();
    ASSERT_TRUE(market.start());
    ASSERT_TRUE(dispatch.start());
    dispatch.setMarketServers({market.address()});

    folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "centre-" + fnd::uuidString());
    ASSERT_TRUE(fnd::fs::createDirectories(folder));
    options.msgCenter = DLMsgCenter::create();
    options.navServers = fnd::Value::array({dispatch.serverEntry()});
    options.cacheFolder = folder;
    options.transientProxied = [] { return false; };

    manager = DLDataManagement::create(options);
    std::weak_ptr<DLDataManagement> weak = manager;
    DLMsgCenterModuleBase::setDefaultMarketConnectionProbe([weak] {
      auto m = weak.lock();
      return m && m->isConnectedMarketServer();
    });
    ASSERT_TRUE(waitUntil([&] { return connected.count() >= 1; }, 10.0));
    ASSERT_TRUE(waitForConnection(clock->clock(), [&] { return manager->isConnectedMarketServer(); }));
  }

  void TearDown() override {
    manager.reset();
    DLMsgCenterModuleBase::setDefaultMarketConnectionProbe(nullptr);
    waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    market.stop();
    dispatch.stop();
    clock.reset();
  }

  // The one delegate call of a group's answer.
  fnd::Value onlyCall() {
    EXPECT_TRUE(delegate->calls.waitForCount(1));
    waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    EXPECT_EQ(delegate->calls.size(), 1u);
    fnd::Value call = delegate->calls.at(0);
    delegate->calls.clear();
    return call;
  }

  std::unique_ptr<fnd::ScopedVirtualClock> clock;
  quillon::peers::MarketServer market;
  quillon::peers::DispatchServer dispatch;
  std::string folder;
  DLDataManagementOptions options;
  std::shared_ptr<DLDataManagement> manager;
  NotificationCounter connected{kDLDataManagementDidConnectToMarketServer};
  std::shared_ptr<RecordingCenterDelegate> delegate = std::make_shared<RecordingCenterDelegate>();
};

}  // namespace yrk::test
