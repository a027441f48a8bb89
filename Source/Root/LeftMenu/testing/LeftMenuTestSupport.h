#pragma once
// Test support of the left menu: services that record what the menu asks for and answer with a
// chosen user and configuration (no network, no statistics), a shell whose navigation
// controller is the root stand-in's, and a fixture with the window's side-menu container over a
// root stand-in and a LeftViewController on a 375 × 667 screen with a virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMViewController.h"
#include "Foundation/Clock.h"
#include "Foundation/ClassRegistry.h"
#include "ShellStandInPages.h"
#include "Foundation/UserDefaults.h"
#include "LeftViewController.h"
#include "SMSideMenuController.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKIntroduceWindow.h"
#include "YRKLeftMenuServices.h"
#include "YRKProjectContext.h"
#include "NoticeTestSupport.h"
#include "YRKUIThemeManger.h"
#include "testing/YRKLoginCallbackPageTestSupport.h"

namespace yrk::leftmenu_test {

class RecordingServices : public YRKLeftMenuServices {
 public:
  // Everything asked, in order: "op <code>", "redirect <url>", "push history", "rpc count",
  // "gbrp reset", "refresh coin", "refresh level", "picker <0|1>", "upload". Icon loads are
  // kept apart, in imageLoads.
  mutable std::vector<std::string> calls;
  bool loggedIn = false;
  YRKLeftMenuUser profile;
  fnd::Value config;
  bool camera = false;
  std::optional<std::string> uploadError;
  // An upload answered later, through pendingUpload.
  bool holdUpload = false;
  UploadDone pendingUpload;

  void addOperationItem(int64_t code) override { calls.push_back("op " + std::to_string(code)); }
  bool isLogin() const override { return loggedIn; }
  YRKLeftMenuUser user() const override { return loggedIn ? profile : YRKLeftMenuUser{}; }
  void refreshUserHVCoin() override { calls.push_back("refresh coin"); }
  void refreshUserLevelAndPoint() override { calls.push_back("refresh level"); }
  fnd::Value leftConfig() const override { return config; }
  void redirectWithUrl(const std::string& url) override { calls.push_back("redirect " + url); }
  void savePushNotifyMd() override { calls.push_back("push history"); }
  void rpcSaveRpcCount() override { calls.push_back("rpc count"); }
  void gbrpReset() override { calls.push_back("gbrp reset"); }
  bool isCameraAvailable() const override { return camera; }
  void presentImagePicker(PickerSource source, ui::ViewController&, ImagePicked picked) override {
    calls.push_back(source == PickerSource::Camera ? "picker 0" : "picker 1");
    lastPicked = std::move(picked);
  }
  void uploadUserAvatar(const gfx::Image& image, UploadDone done) override {
    calls.push_back("upload");
    uploadedSize = image.size();
    if (holdUpload) {
      pendingUpload = std::move(done);
      return;
    }
    if (done) done(uploadError);
  }
  void loadImage(const std::string& url, std::function<void(const gfx::Image&)>) override {
    imageLoads.push_back(url);
  }

  std::vector<std::string> imageLoads;
  ImagePicked lastPicked;
  gfx::Size uploadedSize;

  bool called(const std::string& call) const {
    for (const auto& c : calls)
      if (c == call) return true;
    return false;
  }
  std::vector<std::string> callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
};

using test::TestLoginPage;

// The root stand-in: a plain page in a navigation controller, which is the shell's current
// navigation controller; the shell's login page is TestLoginPage.
class ShellStandIn : public YRKProjectShell {
 public:
  std::shared_ptr<ui::ViewController> newLoginViewController() const override {
    return CMViewController::create<TestLoginPage>();
  }
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const override {
    return nav ? nav->topViewController() : nullptr;
  }
};

class RootStandIn : public CMViewController {
  FND_CLASS(RootStandIn)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("行情");
    view()->setBackgroundColor(gfx::Color::fromRGB(40, 90, 160));
  }
};

// A fresh menu in a fresh container for every test.
class LeftMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    startTheme = YRKUIThemeManger::sharedYRKUIThemeManger().themeIndex();
    YRKLeftMenuServices::setShared(services);
    registerLeftMenuClasses(fnd::ClassRegistry::shared());
    // The personal centre belongs to the account pages, which these tests do not link: a page
    // titled as it is stands for it.
    if (!fnd::ClassRegistry::shared().contains("YRKPersonalCenterViewController")) {
      fnd::ClassInfo info;
      info.name = "YRKPersonalCenterViewController";
      info.superclass = std::string(ShellStandInPage::staticClassName());
      info.factory = [] {
        return std::static_pointer_cast<fnd::Object>(
            CMViewController::create<ShellStandInPage>("YRKPersonalCenterViewController", "个人中心", ""));
      };
      fnd::ClassRegistry::shared().add(std::move(info));
    }
    // The one-time guide would cover the menu; its own test brings it back.
    YRKIntroduceWindow::maskHasShowWithType(LeftViewController::kIntroduceKey);
    shell->nav = std::make_shared<ui::NavigationController>(CMViewController::create<RootStandIn>());
    YRKProjectContext::sharedInstance().setShell(shell);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    YRKIntroduceWindow::endInroduce();
    if (window) ui::setRootViewController(*window, nullptr);
    window.reset();
    driver.runUntilIdle();
    ui::ToastCenter::shared().clear();
    YRKProjectContext::sharedInstance().setShell(nullptr);
    YRKLeftMenuServices::setShared(nullptr);
    YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(startTheme);
    for (const char* key : {"NewsWebServer", "CustomerServiceServer", "TokenHosts"})
      fnd::UserDefaults::standard().removeObjectForKey(key);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }

  // Builds the menu and its container (after the test has set the services and settings).
  void build() {
    menu = CMViewController::create<LeftViewController>();
    container = SMSideMenuController::initWithRootVC(shell->nav, menu);
    ui::setRootViewController(*window, container);
    driver.runUntilIdle();
  }
  void open() {
    if (!container) build();
    container->showLeftController(false);
    driver.advance(0.5);
    ASSERT_TRUE(container->isShowLeftView());
  }
  std::vector<std::string> rowTitles() const {
    std::vector<std::string> out;
    for (int64_t row = 0; row < menu->tableView()->numberOfRowsInSection(0); ++row) {
      auto cell = menu->tableView()->cellForRowAtIndexPath({0, row});
      auto label = cell ? std::dynamic_pointer_cast<ui::Label>(cell->viewWithTag(LeftViewController::kTitleTag)) : nullptr;
      out.push_back(label ? label->text() : "<no cell>");
    }
    return out;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  uint64_t startTheme = 1;
  std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
  std::shared_ptr<ShellStandIn> shell = std::make_shared<ShellStandIn>();
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<LeftViewController> menu;
  std::shared_ptr<SMSideMenuController> container;
};

}  // namespace yrk::leftmenu_test
