#pragma once
// Test support of the sports results pages: a window with a navigation controller over the
// lottery peer on a fixed server clock (the window tour's, 2024-03-13 02:15 UTC), the
// application's clock virtual (time-outs are tested by advancing it; replies are waited for
// without moving it), the peer's answers of one service held back on request, and a scoped
// device time zone. Included by tests only.

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"
#include "JSONFormatFunc.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "YRKAppContext.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTSportsResultBaseViewController.h"

namespace yrk::test {

// The device's time zone for a scope.
class ScopedLocalTimeZone {
 public:
  explicit ScopedLocalTimeZone(const fnd::TimeZone& zone) { fnd::TimeZone::setLocal(zone); }
  ~ScopedLocalTimeZone() { fnd::TimeZone::setLocal(std::nullopt); }
  ScopedLocalTimeZone(const ScopedLocalTimeZone&) = delete;
  ScopedLocalTimeZone& operator=(const ScopedLocalTimeZone&) = delete;
};

class SportsResultPageTest : public LotteryPeerTest {
 protected:
  static constexpr int64_t kServerNow = 1710296100;  // 2024-03-13 02:15 UTC

  SportsResultPageTest() : LotteryPeerTest(quillon::peers::LotteryServer::Options{[] { return kServerNow; }}) {}
  void SetUp() override {
    LotteryPeerTest::SetUp();
    if (HasFatalFailure()) return;
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    nav = std::make_shared<ui::NavigationController>(CMViewController::create<CMViewController>());
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
  }
  void TearDown() override {
    releaseAnswers();
    if (window) ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::WindowRegistry::shared().reset();
    LotteryPeerTest::TearDown();
  }

  void push(const std::shared_ptr<ui::ViewController>& page) {
    nav->pushViewController(page, false);
    driver.runUntilIdle();
  }
  static bool indicatorShown(const ui::ViewController& page) {
    auto hud = UIViewController_HUD::hud(page);
    return hud && hud->superview() && hud->isShowing();
  }
  static int answersHandled(const YRKLTSportsResultBaseViewController& page) { return page.repliesHandled(); }
  // The header the football results page sends.
  static fnd::Value footballHeader() {
    auto text = [](const std::string& s) { return JSONFormatFunc::formatJsonStrData(s); };
    return fnd::Value::dictionary({{"service", text("200")},
                                   {"channelNum", text(YRKAppContext::sharedInstance().channelNo())},
                                   {"isSecret", text("0")}});
  }
  // The result requests (operation 118) the peer saw, in order.
  std::vector<fnd::Value> resultRequests() const {
    std::vector<fnd::Value> out;
    for (const auto& item : json.requestItems(3004))
      if (item["data"]["type"].intValue() % 1000 == 118) out.push_back(item);
    return out;
  }

  // From now on the peer answers `service` only after releaseAnswers.
  void holdAnswers(uint32_t service) {
    auto answer = json.itemHandler(3004, service, 0);
    auto gate = gate_;
    json.setItemHandler(3004, service, 0, [gate, answer](const fnd::Value& header, const fnd::Value& data) {
      {
        std::unique_lock lock(gate->mutex);
        ++gate->held;
        gate->changed.notify_all();
        gate->changed.wait(lock, [&] { return gate->open; });
      }
      return answer ? answer(header, data) : fnd::Value();
    });
  }
  void releaseAnswers() {
    std::lock_guard lock(gate_->mutex);
    gate_->open = true;
    gate_->changed.notify_all();
  }
  int heldRequests() const {
    std::lock_guard lock(gate_->mutex);
    return gate_->held;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;

 private:
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int held = 0;
  };
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

}  // namespace yrk::test
