#pragma once
// Test support of the live messaging: the account loopback (the user service on a market channel,
// virtual clock) with the `im` service and the room server beside it, a client kit of the test's
// own, and a live account manager and IM session manager made for the test (the session made on
// the first IM login, as the shared one is). Included by tests only.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccountServiceTestSupport.h"
#include "ImService.h"
#include "LiveWorld.h"
#include "MRDCommonInterface2972Subtype.h"
#include "MultiIMManager.h"
#include "RoomServer.h"
#include "SDK/IMKit.h"
#include "YRKHpAccountManager.h"

namespace yrk::test {

// What one live login reported.
struct LiveLogin {
  fnd::Value result;
  DLErrorPtr error;
  int calls = 0;
};

class LiveIMLoopbackTest : public AccountLoopbackTest {
 protected:
  void SetUp() override {
    AccountLoopbackTest::SetUp();
    if (HasFatalFailure()) return;
    world = std::make_shared<quillon::peers::LiveWorld>();
    quillon::peers::ImService::Options options;
    options.signer = service->imSigner();
    auto* w = world.get();
    options.groupExists = [w](const std::string& group) {
      for (const auto& room : w->rooms())
        if (room.roomId == group) return true;
      return false;
    };
    im = std::make_unique<quillon::peers::ImService>(std::move(options));
    ASSERT_TRUE(im->start());
    rooms = std::make_unique<quillon::peers::RoomServer>(*im, *world, service.get());
    client = std::make_unique<sdk::IMManager>();
    account = makeAccountManager();
    page = std::make_shared<fnd::Object>();
    account->attachObserver(page);
  }

  void TearDown() override {
    if (account) account->detachObserver(page);
    imManager.reset();
    client.reset();
    account.reset();
    if (im) im->stop();
    AccountLoopbackTest::TearDown();
  }

  std::string imServer() const { return "127.0.0.1:" + std::to_string(im->port()); }

  std::shared_ptr<YRKHpAccountManager> makeAccountManager(YRKHpAccountManagerOptions options = {}) {
    options.user = [this]() -> DLUserManagement& { return *user->user; };
    // A live login has settled once the account manager reported (or dropped) its result: after
    // a refused signature request or after the IM login's answer.
    auto fetch = options.fetchSignature;
    options.fetchSignature = [this, fetch](std::function<void(const fnd::Value&, const DLErrorPtr&)> done) {
      auto counted = [this, done](const fnd::Value& reply, const DLErrorPtr& error) {
        done(reply, error);
        auto signature = reply.objectAs<MRDCommonInterface2972Subtype168>();
        if (!signature || signature->identifier().empty() || signature->sig().empty())
          fnd::DispatchQueue::mainQueue().async([this] { ++liveLoginsSettled; });
      };
      if (fetch)
        fetch(counted);
      else
        YRKAccountDataModule::sharedInstance().doGetUserQQCloudSignWithBlock(counted);
    };
    options.imLogin = [this](const std::string& id, const std::string& sig, std::function<void(const std::string&)> succ,
                             std::function<void(const std::string&)> fail) {
      std::shared_ptr<MultiIMManager> session;
      {
        // The signature replies may come on two threads at once.
        std::lock_guard lock(sessionMutex);
        if (!imManager) imManager = MultiIMManager::create(*client, *account, imServer());
        session = imManager;
      }
      session->loginIdentifier(
          id, sig,
          [this, succ](const std::string& t) {
            succ(t);
            ++liveLoginsSettled;
          },
          [this, fail](const std::string& t) {
            fail(t);
            ++liveLoginsSettled;
          });
    };
    return YRKHpAccountManager::create(std::move(options));
  }

  // One live login through `manager` (the test's own by default), waited for.
  LiveLogin liveLogin(YRKHpAccountManager* manager = nullptr) {
    auto seen = std::make_shared<LiveLogin>();
    (manager ? manager : account.get())->doDodEdarWithCallbak([seen](const fnd::Value& result, const DLErrorPtr& error) {
      seen->result = result;
      seen->error = error;
      ++seen->calls;
    });
    waitUntil([&] { return seen->calls > 0; }, 10);
    return *seen;
  }

  // Joins `room` through the session manager; the text its callback got ("ok:" or "fail:").
  std::string join(const std::string& room) {
    std::string answer;
    imManager->joinVirud(
        room, [&](const std::string& t) { answer = "ok:" + t; }, [&](const std::string& t) { answer = "fail:" + t; });
    waitUntil([&] { return !answer.empty(); }, 10);
    return answer;
  }

  void loginDemoUser() { ASSERT_FALSE(login(kDemoName, kDemoPassword).error); }

  std::shared_ptr<quillon::peers::LiveWorld> world;
  std::unique_ptr<quillon::peers::ImService> im;
  std::unique_ptr<quillon::peers::RoomServer> rooms;
  std::unique_ptr<sdk::IMManager> client;
  std::shared_ptr<YRKHpAccountManager> account;
  std::shared_ptr<MultiIMManager> imManager;
  std::shared_ptr<fnd::Object> page;
  std::mutex sessionMutex;
  int liveLoginsSettled = 0;  // main thread
};

}  // namespace yrk::test
