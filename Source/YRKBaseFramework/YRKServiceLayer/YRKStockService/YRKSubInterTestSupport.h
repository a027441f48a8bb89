#pragma once
// Test support for the sub-interfaces: a loopback market server with the sub-interface peer, a
// data manager connected to it on a virtual clock, and a data module that sends request records
// and hands back what its callback received. Included by tests only.
//
//   SubInterfaceLoopback net;                 // in a TEST or a fixture
//   ASSERT_TRUE(net.start());
//   net.peer.setSubtypeAnswer(2972, 143, {.data = SubInterfaceFieldWriter().i8(0).take()});
//   auto reply = net.send(YRKMarketDataSubInterNo2972::makeRequestSubType143("u", 2, 0, true));
//   auto obj = reply.objectAs<MRDCommonInterface2972Subtype143>();

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "DLDataManagement.h"
#include "DLMsgCenterModuleBase.h"
#include "DLTestSupport.h"
#include "DLUserManagement.h"
#include "DispatchServer.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Reachability.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "MarketServer.h"
#include "NLRawNetWorkManagement.h"
#include "SubInterfacePeer.h"
#include "YRKMarketDataManagement.h"
#include "YRKMarketSubInterfaceDataParser.h"

namespace yrk::test {

// What a data module's callback received.
struct SubInterfaceCall {
  fnd::Value data;
  DLErrorPtr error;
  bool called = false;
  template <class T>
  std::shared_ptr<T> objectAs() const {
    return data.objectAs<T>();
  }
};

class SubInterfaceLoopback {
 public:
  SubInterfaceLoopback() : peer(market) {}
  ~SubInterfaceLoopback() { stop(); }

  // Starts the peers and a data manager and waits until the market channel is connected.
  bool start() {
    fnd::Reachability::resetForTesting();
    installSubInterfaceParser();
    DLUserManagement::sharedDLUserManagement().setSessionId(0);
    clock = std::make_unique<fnd::ScopedVirtualClock>();
    if (!market.start() || !dispatch.start()) return false;
    dispatch.setMarketServers({market.address()});
    folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "subint-" + fnd::uuidString());
    if (!fnd::fs::createDirectories(folder)) return false;
    DLDataManagementOptions options;
    options.msgCenter = DLMsgCenter::create();
    options.navServers = fnd::Value::array({dispatch.serverEntry()});
    options.cacheFolder = folder;
    options.transientProxied = [] { return false; };
    module = std::make_shared<DLMsgCenterModuleBase>();
    manager = DLDataManagement::create(options);
    std::weak_ptr<DLDataManagement> weak = manager;
    DLMsgCenterModuleBase::setDefaultMarketConnectionProbe([weak] {
      auto m = weak.lock();
      return m && m->isConnectedMarketServer();
    });
    if (!waitUntil([&] { return connected.count() >= 1; }, 10.0)) return false;
    return waitForConnection(clock->clock(), [&] { return manager->isConnectedMarketServer(); });
  }

  // The market channel's response time-out, on the virtual clock. Page tests that move the
  // clock a second each time they look for an answer set a long one: on a loaded machine the
  // loopback answer may take longer than the few looks the channel's own 7 s allow.
  static constexpr double kPageResponseTimeOut = 3600;
  void setResponseTimeOut(double seconds) {
    if (auto market = manager ? manager->yrkMarketDataManagement() : nullptr)
      market->rawNetworkManagement()->setRspTimeOut(seconds);
  }

  void stop() {
    if (!clock) return;
    module.reset();
    manager.reset();
    DLMsgCenterModuleBase::setDefaultMarketConnectionProbe(nullptr);
    waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    market.stop();
    dispatch.stop();
    clock.reset();
  }

  // Sends one request record through the data module and waits for its callback.
  SubInterfaceCall send(const fnd::Value& request, double seconds = 5.0) {
    auto call = std::make_shared<SubInterfaceCall>();
    auto done = std::make_shared<std::atomic<bool>>(false);
    module->requestMarketCommonRequestWithReqData(request, [call, done](const fnd::Value& d, const DLErrorPtr& e) {
      call->data = d;
      call->error = e;
      call->called = true;
      done->store(true);
    });
    // The response time-out runs on the virtual clock, so a missing answer never fires it:
    // wait in real time only.
    waitUntil([&] { return done->load(); }, seconds);
    waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.3);
    return *call;
  }

  // Declared in this order: the peer removes its handlers from the server before it stops.
  quillon::peers::MarketServer market;
  quillon::peers::SubInterfacePeer peer;
  quillon::peers::DispatchServer dispatch;
  std::unique_ptr<fnd::ScopedVirtualClock> clock;
  std::string folder;
  std::shared_ptr<DLDataManagement> manager;
  std::shared_ptr<DLMsgCenterModuleBase> module;
  NotificationCounter connected{kDLDataManagementDidConnectToMarketServer};
};

}  // namespace yrk::test
