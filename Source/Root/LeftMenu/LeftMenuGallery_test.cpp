// Gallery pages of the left menu, open in the window's side-menu container: nobody logged in
// with the built-in entries, the same with the one-time guide to the theme switch over it, a
// VIP user with a downloaded configuration and a red point, and the account user management
// holds after a login.
#include <gtest/gtest.h>

#include <memory>

#include "DLUserManagementTestSupport.h"
#include "Graphics/Context.h"
#include "testing/LeftMenuTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LeftMenuGallery_test {

class OpenSideMenu : public SMSideMenuController {
 public:
  using SMSideMenuController::SMSideMenuController;
  void viewDidAppear(bool animated) override {
    SMSideMenuController::viewDidAppear(animated);
    showLeftController(false);
  }
};

ui::ViewControllerPtr openMenu(std::shared_ptr<YRKLeftMenuServices> services, bool guide = false) {
  YRKLeftMenuServices::setShared(services);
  if (guide)
    fnd::UserDefaults::standard().removeObjectForKey(YRKIntroduceWindow::maskDefaultsKey(LeftViewController::kIntroduceKey));
  else
    YRKIntroduceWindow::maskHasShowWithType(LeftViewController::kIntroduceKey);
  auto root = std::make_shared<ui::NavigationController>(CMViewController::create<leftmenu_test::RootStandIn>());
  return CMViewController::create<OpenSideMenu>(root, CMViewController::create<LeftViewController>());
}

gfx::Image drawnAvatar() {
  gfx::Context ctx({70, 70}, 2);
  ctx.setFillColor(gfx::Color::fromRGB(96, 148, 214));
  ctx.fillRect({0, 0, 70, 70});
  ctx.setFillColor(gfx::Color::fromRGB(250, 226, 196));
  ctx.fillEllipseInRect({22, 12, 26, 28});
  ctx.setFillColor(gfx::Color::fromRGB(52, 70, 110));
  ctx.fillEllipseInRect({10, 44, 50, 40});
  return ctx.makeImage();
}

ui::ViewControllerPtr loggedOut() { return openMenu(std::make_shared<leftmenu_test::RecordingServices>()); }

ui::ViewControllerPtr vipUser() {
  auto services = std::make_shared<leftmenu_test::RecordingServices>();
  services->loggedIn = true;
  services->profile = {"澄光投资", drawnAvatar(), 3.5, 1288.5, true};
  auto entry = [](const char* name, const char* image, int64_t countid) {
    return fnd::Value::dictionary({{"menuname", name}, {"imagepath", image}, {"callurl", "123"}, {"countid", countid}});
  };
  services->config = fnd::Value::array({entry("消息", "/wap/style/tn/images/menu/xxi.png", 20256),
                                        entry("新股", "/wap/style/tn/images/menu/ltian.png", 0),
                                        entry("我的收藏", "/wap/style/tn/images/menu/scang.png", 0)});
  YRKNoticeManager::sharedInstance().showRedPointWithType(YRKNoticeManager::kPushMessages);
  return openMenu(services);
}

// The one-time guide to the theme switch, over the menu that has just opened.
ui::ViewControllerPtr themeGuide() { return openMenu(std::make_shared<leftmenu_test::RecordingServices>(), true); }

// The menu's own services over the user management, with nothing from the network: no refresh
// requests, the menu as the application ships it, no downloaded icons (a loopback web site of a
// local run may be listening where the configuration points).
class AccountServices : public YRKLeftMenuServices {
 public:
  void refreshUserHVCoin() override {}
  void refreshUserLevelAndPoint() override {}
  fnd::Value leftConfig() const override { return fnd::Value(); }
  void loadImage(const std::string&, std::function<void(const gfx::Image&)>) override {}
};

TEST(Gallery_LeftMenu, LoggedInAccount) {
  test::ScopedUserManagement user;
  user.logIn("quill_demo", fnd::Value::dictionary({{kUikNickname, "澄光演示"},
                                                   {kUikHvCoin, 1288.5},
                                                   {kUikUserLevel, 3},
                                                   {kUikUserPoints, 560},
                                                   {kUikIsVip, true},
                                                   {kUikVipInfo, "黄金会员"}}));
  user.user->setUserAvator(drawnAvatar());
  quillon::gallery::showPage(__FILE__, "LeftMenu", "LoggedInAccount", quillon::gallery::kDefaultPageSize,
                             [] { return openMenu(std::make_shared<AccountServices>()); });
}

QUILLON_GALLERY_PAGE(LeftMenu, LoggedOut, loggedOut);
QUILLON_GALLERY_PAGE(LeftMenu, ThemeGuide, themeGuide);
QUILLON_GALLERY_PAGE(LeftMenu, VipUserWithRedPoint, vipUser);

}  // namespace LeftMenuGallery_test
}  // namespace yrk
