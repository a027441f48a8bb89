#pragma once
// Test support of the stock page's content blocks: the content block fixture (simulated exchange
// on the market channel, loopback news server, virtual clock, navigation shell, plain host) with
// the exchange's ticks, capital-flow, quote and analysis answers installed, and a host that also
// answers the page's static data as the stock page does.
//
// For test programs (header only; uses GoogleTest).

#include <memory>

#include "Foundation/UserDefaults.h"
#include "MRDPackageData2939.h"
#include "SimExchangeAnalysis.h"
#include "SimExchangeCapitalFlow.h"
#include "SimExchangeServer.h"
#include "SimExchangeTicks.h"
#include "StockContentServer.h"
#include "YRKExtendContentHostView.h"
#include "testing/ExtendBlockTestFixture.h"

namespace yrk::test {

// A user default for the test's life.
class ScopedSetting {
 public:
  ScopedSetting(std::string key, const fnd::Value& value) : key_(std::move(key)) {
    fnd::UserDefaults::standard().setObject(value, key_);
  }
  ~ScopedSetting() { fnd::UserDefaults::standard().removeObjectForKey(key_); }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  std::string key_;
};

// A host that answers getStaticData with the record it was given (or nothing).
class StaticDataHost : public YRKExtendContentHostView {
 public:
  explicit StaticDataHost(const gfx::Rect& frame) : YRKExtendContentHostView(frame) {}
  fnd::Value getStaticData() override {
    return staticData ? fnd::Value(std::static_pointer_cast<fnd::Object>(staticData)) : fnd::Value();
  }
  std::shared_ptr<MRDPackageData2939> staticData;
};

class StockExtendTest : public ExtendBlockTest {
 protected:
  StockExtendTest() : ExtendBlockTest(0) {}
  void SetUp() override {
    auto now = [this] { return at; };
    quillon::peers::SimExchangeServer::install(market, exchange, now);
    quillon::peers::SimExchangeTicks::install(market, exchange, now);
    quillon::peers::SimExchangeCapitalFlow::install(market, exchange, now);
    quillon::peers::SimExchangeAnalysis::install(market, exchange, now);
    ExtendBlockTest::SetUp();
    content = std::make_unique<quillon::peers::StockContentServer>(exchange, now);
    ASSERT_TRUE(content->start(0));
    pageHost = std::make_shared<StaticDataHost>(gfx::Rect{0, 0, 375, 600});
    pageHost->setChartRowHeight(120);
    root->view()->addSubview(pageHost);
  }
  void TearDown() override {
    pageHost.reset();
    if (content) content->stop();
    ExtendBlockTest::TearDown();
  }
  // Another page: a table of its own, without the cells the blocks shown before left in its pools.
  void openFreshPage() {
    const int64_t section = pageHost->blockSection();
    pageHost->removeFromSuperview();
    pageHost = std::make_shared<StaticDataHost>(gfx::Rect{0, 0, 375, 600});
    pageHost->setChartRowHeight(120);
    pageHost->setBlockSection(section);
    root->view()->addSubview(pageHost);
  }
  // The exchange's static data of `code`, read by the client's reply class.
  std::shared_ptr<MRDPackageData2939> staticDataOf(const std::string& code) {
    auto record = std::make_shared<MRDPackageData2939>();
    record->parseFromData(quillon::peers::SimExchangeServer::staticDataBody(*exchange, code, at), 0);
    return record;
  }
  // The packets of `type` the exchange received so far.
  std::vector<fnd::Bytes> received(int16_t type) const {
    std::vector<fnd::Bytes> out;
    for (const auto& p : market.receivedPackets())
      if (p.type == type) out.push_back(p.body);
    return out;
  }

  std::shared_ptr<StaticDataHost> pageHost;
  std::unique_ptr<quillon::peers::StockContentServer> content;
};

}  // namespace yrk::test
