#pragma once
// The widget's test fixture: the quote service of the simulated exchange on a free port, the
// widget's page over defaults domains of its own, and its host's window. Tests only.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "SimExchange.h"
#include "UIKit/Register.h"
#include "UIKit/Screen.h"
#include "WidgetHost.h"
#include "WidgetQuoteServer.h"

namespace yrk::widget_testing {

// A Tuesday at 10:30 in Beijing, while the markets trade.
inline const int64_t kAt = quillon::peers::SimExchange::beijingTime(2024, 3, 5, 10, 30);

// A fresh domain name for every fixture, so tests share no stored values.
inline std::string freshDomain(const std::string& what) {
  static std::atomic<int> counter{0};
  return "widget-test-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

class WidgetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::registerUIKitClasses();
    savedScreen_ = ui::Screen::main().bounds().size;
    savedScale_ = ui::Screen::main().scale();
    ui::Screen::setMetrics({375, 667}, 2);
    ASSERT_TRUE(server.start(0));
  }
  void TearDown() override {
    host.reset();
    page.reset();
    server.stop();
    ui::Screen::setMetrics(savedScreen_, savedScale_);
  }

  // The first `count` stocks the exchange lists.
  std::vector<std::string> stockCodes(size_t count) const {
    std::vector<std::string> codes;
    for (const auto& sec : exchange->securities())
      if (sec.kind == quillon::peers::kSimStock && codes.size() < count) codes.push_back(sec.code);
    return codes;
  }
  // Stores the shared self list as the application writes it.
  void storeList(const fnd::Value& list) {
    shared.setObject(list, TodayViewController::kSelfStockKey);
    shared.synchronize();
  }
  static fnd::Value listOf(const std::vector<std::string>& codes, const std::string& type = "1") {
    fnd::Value list = fnd::Value::array();
    for (const auto& code : codes)
      list.append(fnd::Value::dictionary({{"code", code}, {"name", code}, {"type", type}}));
    return list;
  }

  TodayViewController::Options options() {
    TodayViewController::Options o;
    o.sharedDefaults = &shared;
    o.localDefaults = &local;
    o.quoteServer = server.baseUrl();
    o.openURL = [this](const std::string& url, std::function<void(bool)> done) {
      opened.push_back(url);
      done(true);
    };
    o.log = [this](const std::string& line) { logged.push_back(line); };
    return o;
  }

  // Makes the page and its host (no timed updates) and shows it; the first update's answer
  // comes later (waitForResult).
  void startPage(TodayViewController::Options o) {
    host.reset();
    page = TodayViewController::create(std::move(o));
    WidgetHost::Options hostOptions;
    hostOptions.updateInterval = 0;
    hostOptions.updated = [this](WidgetUpdateResult r) { results.push_back(r); };
    host = std::make_unique<WidgetHost>(page, hostOptions);
    host->start();
  }
  // The same, waiting for the first update's answer.
  std::optional<WidgetUpdateResult> show(TodayViewController::Options o) {
    const size_t before = results.size();
    startPage(std::move(o));
    return waitForResult(before);
  }
  std::optional<WidgetUpdateResult> show() { return show(options()); }
  std::optional<WidgetUpdateResult> update() {
    const size_t before = results.size();
    host->update();
    return waitForResult(before);
  }
  std::optional<WidgetUpdateResult> waitForResult(size_t before) {
    // Real time bounds only a broken test: the answer comes from a loopback peer.
    fnd::RunLoop::main().runUntil([&] { return results.size() > before; }, 30);
    if (results.size() <= before) return std::nullopt;
    host->window()->layoutIfNeeded();
    return results.back();
  }

  std::shared_ptr<quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  quillon::peers::WidgetQuoteServer server{exchange, [] { return kAt; }};
  fnd::UserDefaults shared{freshDomain("shared")};
  fnd::UserDefaults local{freshDomain("local")};
  std::shared_ptr<TodayViewController> page;
  std::unique_ptr<WidgetHost> host;
  std::vector<WidgetUpdateResult> results;
  std::vector<std::string> opened;
  std::vector<std::string> logged;

 private:
  gfx::Size savedScreen_;
  double savedScale_ = 2;
};

}  // namespace yrk::widget_testing
