#pragma once
// A viewer room page for tests without a network: it does not log in, and it works with an
// account manager and an audio/video manager of its own. Included by tests only.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Foundation/Clock.h"
#include "OwnerMessageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAnchorViewController.h"
#include "YRKDodEdarViewController.h"

namespace yrk::test {

// The services of a room page without a network: an account manager that never logs in and an
// audio/video manager of its own.
struct OfflineServices {
  std::shared_ptr<YRKHpAccountManager> account = YRKHpAccountManager::create(
      {[](std::function<void(const fnd::Value&, const DLErrorPtr&)>) {}, nullptr, nullptr});
  std::unique_ptr<YRKAVManager> av = std::make_unique<YRKAVManager>();
};

class OfflineRoom : public YRKDodEdarViewController {
  FND_CLASS(OfflineRoom)

 public:
  void loginTX() override {}
  using YRKDodEdarViewController::setUserIsJoinedRoom;

 protected:
  YRKHpAccountManager& account() const override { return *services_.account; }
  YRKAVManager& av() const override { return *services_.av; }

 private:
  OfflineServices services_;
};

// The anchor's page of the same kind: it makes no room.
class OfflineAnchor : public YRKAnchorViewController {
  FND_CLASS(OfflineAnchor)

 public:
  void loginTX() override {}

 protected:
  YRKHpAccountManager& account() const override { return *services_.account; }
  YRKAVManager& av() const override { return *services_.av; }

 private:
  OfflineServices services_;
};

// A key window of 375 × 667 at scale 1 with a navigation controller, on a virtual clock; openRoom
// pushes an offline room page, openPage a viewer's or the anchor's. The screen's metrics, the notice queue and the room pages'
// environment are put back afterwards.
class OfflineRoomPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    ui::Screen::setMetrics({375, 667}, 1);
    ui::WindowRegistry::shared().reset();
    OwnerMessageView::cleanDataArray();
    YRKDodEdarViewController::archiveIntroduceShown();  // no first-run guide over the room
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    ui::setRootViewController(*window, nav);
  }
  void TearDown() override {
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    page.reset();
    anchor.reset();
    ui::WindowRegistry::shared().reset();
    OwnerMessageView::cleanDataArray();
    YRKDodEdarViewController::setEnvironment({});
    ui::Screen::setMetrics(savedSize, savedScale);
  }
  // The page of the room the jump arguments name, pushed and shown.
  void openRoom(const fnd::Value& arguments) {
    page = CMViewController::create<OfflineRoom>();
    page->applyJumpArguments(arguments);
    nav->pushViewController(page, false);
    driver.runUntilIdle();
  }
  std::shared_ptr<YRKDodEdarViewController> openPage(bool anchorPage, const fnd::Value& arguments) {
    if (!anchorPage) {
      openRoom(arguments);
      return page;
    }
    anchor = CMViewController::create<OfflineAnchor>();
    anchor->applyJumpArguments(arguments);
    nav->pushViewController(anchor, false);
    driver.runUntilIdle();
    return anchor;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  gfx::Size savedSize;
  double savedScale = 1;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<OfflineRoom> page;
  std::shared_ptr<OfflineAnchor> anchor;
};

}  // namespace yrk::test
