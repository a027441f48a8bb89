#pragma once
// Test fixture of the self-stock cache: a market channel on loopback (virtual clock) whose server
// answers the quote lists from the simulated exchange and keeps a self-stock cloud, a fresh
// documents folder and widget defaults per test, a user that tests log in and out, and a recorder
// of callbacks and toasts. Included by tests only.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Uuid.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerSelfStock.h"
#include "YRKAppContext.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKStockCachManager.h"

namespace yrk::test {

class FakeSelfStockUser : public YRKSelfStockUser {
 public:
  bool isLogin() const override { return login; }
  std::string userName() const override { return name; }
  bool isAutoLogin() const override { return autoLogin; }
  std::string sessionToken() const override { return token; }
  bool login = false;
  bool autoLogin = false;
  std::string name;
  std::string token;
};

struct SelfStockCall {
  int32_t status = -1;
  fnd::Value object;
};

class SelfStockCacheTest : public MarketDataCenterTest {
 protected:
  static constexpr const char* kDeviceToken = "dev-token-1";

  void SetUp() override {
    at = quillon::peers::SimExchange::beijingTime(2024, 3, 13, 10, 15);
    quillon::peers::SimExchangeLists::install(market, exchange, [this] { return at; });
    MarketDataCenterTest::SetUp();
    installSubInterfaceParser();
    cloud.install(peer);
    const std::string id = fnd::uuidString();
    docs = fnd::fs::joinPath(fnd::Sandbox::tmp(), "selfstock-" + id);
    ASSERT_TRUE(fnd::fs::createDirectories(docs));
    widgetSuite = "group.selfstock-" + id;
    widget = std::make_unique<fnd::UserDefaults>(widgetSuite);
    standard = std::make_unique<fnd::UserDefaults>("selfstock-standard-" + id);
    YRKAppContext& ctx = YRKAppContext::sharedInstance();
    ctx.setAutoSyncSelfStockList(false);
    ctx.setLastUserName("nobody-yet");
  }

  void TearDown() override {
    cache.reset();
    MarketDataCenterTest::TearDown();
  }

  YRKStockCachManager::Options options(bool observe = false) {
    YRKStockCachManager::Options o;
    o.documentsDirectory = docs;
    o.widgetDefaults = widget.get();
    o.standardDefaults = standard.get();
    o.user = user;
    o.defaultThirdCode = "SH600000";
    o.defaultThirdName = "浦发银行";
    o.deviceToken = [] { return std::string(kDeviceToken); };
    o.showToast = [this](const std::string& text) { toasts.push_back(text); };
    o.observeNotifications = observe;
    return o;
  }

  std::shared_ptr<YRKStockCachManager> make(bool observe = false) {
    cache = YRKStockCachManager::create(options(observe));
    return cache;
  }

  YRKSelfStockCallback recorder() {
    return [this](int32_t status, const fnd::Value& object) { calls.push_back({status, object}); };
  }

  // Runs the main loop until `n` callbacks arrived and every queue is idle.
  bool waitForCalls(size_t n) {
    bool ok = waitUntil([&] { return calls.size() >= n; });
    waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
    return ok;
  }

  // Waits until the peer saw `count` requests of 3003/`subType` and their answers were handled.
  bool waitForCloud(int16_t subType, size_t count) {
    bool ok = waitUntil([&] { return peer.requests(3003, subType).size() >= count; });
    waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
    return ok;
  }

  static std::shared_ptr<YRKStockListItem> stock(const std::string& code, const std::string& name = "",
                                                 int8_t type = 1) {
    auto item = std::make_shared<YRKStockListItem>();
    item->setCode(code);
    item->setName(name);
    item->setType(type);
    return item;
  }

  // Replaces the self list with `codes` (top to bottom) and pins the first `pinned`.
  void setSelfList(const std::vector<std::string>& codes, int64_t pinned = 0) {
    cache->deleteAllSelfStockComplete();
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) cache->addSelfStock(stock(*it, "N" + *it));
    for (int64_t i = 0; i < pinned; ++i) cache->addTopStockWithCode(codes[static_cast<size_t>(i)]);
    ASSERT_EQ(cache->selfStockCodeArray(), codes);
    ASSERT_EQ(cache->topStockNum(), pinned);
  }

  std::vector<std::string> aShares(size_t count) const {
    std::vector<std::string> codes;
    for (const auto& sec : exchange->securities())
      if (sec.kind == quillon::peers::kSimStock && !sec.dailyOnly && codes.size() < count) codes.push_back(sec.code);
    return codes;
  }

  std::string fileText(const std::string& name) const {
    auto bytes = fnd::fs::readFile(fnd::fs::joinPath(docs, name));
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }

  // What the peer received as change uploads (105) and synchronisations (110), codes in list
  // order.
  struct CloudRequest {
    std::string name;
    std::string credential;  // 105: the credential; 110: the token after the codes
    std::string mac;
    int8_t operation = -1;   // 105: the operation; 110: the mode
    std::vector<std::string> codes;
  };
  std::vector<CloudRequest> cloudRequests(int16_t subType) const {
    std::vector<CloudRequest> out;
    for (const auto& request : peer.requests(3003, subType)) {
      quillon::peers::SubInterfaceFieldReader r(request.data);
      CloudRequest c;
      c.name = r.str();
      if (subType == 105) c.credential = r.str();
      c.mac = r.str();
      if (subType == 105) r.str();  // push id
      r.i8();                       // platform
      r.str();                      // terminal id
      if (subType == 105) {
        r.str();  // telephone
        r.i8(), r.i8(), r.i8();
        c.operation = r.i8();
      } else {
        c.operation = r.i8();
        r.i8(), r.i8(), r.i8();
      }
      const uint16_t n = r.u16();
      for (uint16_t i = 0; i < n; ++i) c.codes.insert(c.codes.begin(), r.str());
      if (subType == 110 && !r.atEnd()) c.credential = r.str();
      out.push_back(c);
    }
    return out;
  }

  std::shared_ptr<quillon::peers::SimExchange> exchange =
      std::make_shared<quillon::peers::SimExchange>(quillon::peers::SimExchange::kDefaultSeed, 60);
  int64_t at = 0;
  quillon::peers::SubInterfacePeer peer{market};
  quillon::peers::SelfStockCloudPeer cloud;
  std::string docs;
  std::string widgetSuite;
  std::unique_ptr<fnd::UserDefaults> widget;
  std::unique_ptr<fnd::UserDefaults> standard;
  std::shared_ptr<FakeSelfStockUser> user = std::make_shared<FakeSelfStockUser>();
  std::shared_ptr<YRKStockCachManager> cache;
  std::vector<SelfStockCall> calls;
  std::vector<std::string> toasts;
};

}  // namespace yrk::test
