#pragma once
// Test support: a lottery page test on a shown window, with the lottery peer on a clock the test
// moves (the peer reads it from its own threads). It keeps the navigation stack the page is shown
// in, settles the main loop one virtual second a step, and lists the JSON requests the peer took.
// Included by tests only.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Dispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTPeerTestSupport.h"

namespace yrk::test {

class LotteryPagePeerTest : public LotteryPeerTest {
 protected:
  // The sub-interface the lottery's JSON requests travel on.
  static constexpr int16_t kLotteryRequests = 3004;

  explicit LotteryPagePeerTest(int64_t now)
      : LotteryPeerTest(quillon::peers::LotteryServer::Options{[this] { return clock.load(); }}), start(now), clock(now) {}
  void SetUp() override {
    clock = start;
    LotteryPeerTest::SetUp();
    if (HasFatalFailure()) return;
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    ui::ToastCenter::shared().clear();
    ui::setRootViewController(*window, nullptr);
    settle();
    nav.reset();
    LotteryPeerTest::TearDown();
  }
  // One virtual second, once the program has no request out and nothing queued (waiting up to a
  // second of real time for it): the pages' loading time-outs (7 s) run on this clock, and on a
  // loaded machine a few steps could otherwise overtake an answer on its way.
  void settle() {
    test::waitUntil([&] { return net.manager->runningRequestCount() == 0 && fnd::DispatchQueue::allIdle(); }, 1.0);
    driver.advance(1);
  }
  // Shows `root` as the window's navigation stack.
  void show(const std::shared_ptr<ui::ViewController>& root) {
    nav = std::make_shared<ui::NavigationController>(root);
    ui::setRootViewController(*window, nav);
    settle();
  }
  // The requests whose data "type" passes `wanted`, in the order the peer took them.
  std::vector<fnd::Value> requestsWhere(const std::function<bool(int64_t type)>& wanted) const {
    std::vector<fnd::Value> out;
    for (const auto& item : json.requestItems(kLotteryRequests))
      if (wanted(item["data"]["type"].intValue())) out.push_back(item);
    return out;
  }

  // What the peer took, for a wait that ran out: the lottery items, the newest requests (interface
  // and subtype) and the module the replies are read for.
  std::string traffic() const {
    std::string out = std::to_string(json.requestItems(kLotteryRequests).size()) + " lottery items taken; module " +
                      std::to_string(YRKProjectContext::sharedInstance().currentModuleType()) + "; requests:";
    const auto requests = net.peer.requests();
    for (size_t i = requests.size() > 12 ? requests.size() - 12 : 0; i < requests.size(); ++i)
      out += " " + std::to_string(requests[i].type) + "/" + std::to_string(requests[i].subType);
    return out;
  }

  const int64_t start;
  std::atomic<int64_t> clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<ui::NavigationController> nav;
};

}  // namespace yrk::test
