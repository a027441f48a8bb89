/*
 * Stands in for the bet records while nobody is logged in: it offers login, registration and
 * password recovery, then steers the navigation stack by their outcome. A tap reaches
 * welcomeButtonAction with the button's tag, which presents the login, pushes the registration or
 * lays the recovery overlay over the window. The overlay's choice arrives in findPasswordByMethod.
 * The page makes itself account delegate of the account pages it opens, so
 * handAccountResultDelegate is where their result codes turn into pops or a new login.
 */
#include "YRKLTMyTicketsWelcomeViewController.h"

#include "DLUserManagement.h"
#include "UIKit/Label.h"
#include "UIKit/Window.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTMyTicketsWelcomeViewController_detail {

constexpr gfx::Color kLinkOrange = gfx::Color::fromRGB(237, 140, 0);


}  // namespace YRKLTMyTicketsWelcomeViewController_detail

namespace LTMW = YRKLTMyTicketsWelcomeViewController_detail;

void YRKLTMyTicketsWelcomeViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("我的彩票");
  setShowTabBar(true);
}

void YRKLTMyTicketsWelcomeViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  // This page is pushed over the records page, so a back control would uncover lists that were
  // emptied for want of a user.
  navigationItem().setHidesBackButton(true);
  navigationItem().setLeftBarButtonItem(nullptr);
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(gfx::Color::fromRGB(255, 248, 237));
  auto banner = std::make_shared<ui::View>(gfx::Rect{7.75, area.y() + 10, w - 15.5, 167});
  banner->setBackgroundColor(gfx::Color::fromRGB(214, 52, 46));
  banner->layer()->setCornerRadius(6);
  auto slogan = std::make_shared<ui::Label>(gfx::Rect{0, 44, w - 15.5, 34});
  slogan->setText("登录后查看我的彩票");
  slogan->setFont(gfx::Font::boldSystemFont(24));
  slogan->setTextColor(gfx::Color::white());
  slogan->setTextAlignment(gfx::TextAlignment::Center);
  auto sub = std::make_shared<ui::Label>(gfx::Rect{0, 88, w - 15.5, 20});
  sub->setText("投注记录、中奖记录、账户余额一目了然");
  sub->setFont(gfx::Font::systemFont(14));
  sub->setTextColor(gfx::Color::fromRGB(255, 220, 210));
  sub->setTextAlignment(gfx::TextAlignment::Center);
  banner->addSubview(slogan);
  banner->addSubview(sub);
  view()->addSubview(banner);

  const double linkY = banner->frame().maxY() + 30;
  // The button handlers hold the page weakly: the page's view keeps the buttons, and a strong
  // capture would close a cycle and keep the page alive.
  std::weak_ptr<YRKLTMyTicketsWelcomeViewController> weak = sharedAs<YRKLTMyTicketsWelcomeViewController>();
  // The tag picks both the look and the action: 2 is the filled login button without an underline,
  // 3 and 4 are underlined links.
  auto link = [&](const gfx::Rect& frame, const std::string& title, int64_t tag) {
    auto b = std::make_shared<ui::Button>(frame);
    b->setTitle(title);
    b->titleLabel()->setFont(gfx::Font::systemFont(14));
    if (tag != 2) {
      auto line = std::make_shared<ui::View>(gfx::Rect{4, frame.height() - 6, frame.width() - 8, 1});
      line->setBackgroundColor(LTMW::kLinkOrange);
      // Without this the underline could take touches meant for the button beneath it.
      line->setUserInteractionEnabled(false);
      b->addSubview(line);
    }
    b->setTitleColor(LTMW::kLinkOrange);
    b->setTag(tag);
    b->addTarget([weak, tag](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->welcomeButtonAction(tag);
    }, ui::ControlEvents::TouchUpInside);
    view()->addSubview(b);
    return b;
  };
  link({20, linkY, 80, 30}, "忘记密码？", 3);
  link({w - 55, linkY, 35, 30}, "注册", 4);
  // The colours set below replace the link style, so they must follow the call.
  login_ = link({20, linkY + 37.5, w - 40, 35}, "登 录", 2);
  login_->titleLabel()->setFont(gfx::Font::systemFont(20));
  login_->setTitleColor(gfx::Color::white());
  login_->setBackgroundColor(gfx::Color::fromRGB(229, 67, 31));
  login_->layer()->setCornerRadius(4);
}

void YRKLTMyTicketsWelcomeViewController::welcomeButtonAction(int64_t tag) {
  if (tag == 2) {
    presentLogin();
  } else if (tag == 3) {
    auto window = view()->window();
    // A page that is not in a window has nowhere to put the overlay, and the tap does nothing.
    if (!window) return;
    auto overlay = std::make_shared<YRKLTFindPasswordView>(window->bounds(),
                                                           std::static_pointer_cast<FindPasswordDelegate>(
                                                               sharedAs<YRKLTMyTicketsWelcomeViewController>()));
    window->addSubview(overlay);
  } else if (tag == 4) {
    YRKCommonRequestModule::sharedInstance().addOperationItem(1314);
    auto page = CMViewController::create<YRKLTRegisterViewController>();
    page->setAccountDelegate(sharedAs<YRKLTMyTicketsWelcomeViewController>());
    if (navigationController()) navigationController()->pushViewController(page, true);
  }
}

// Wraps the login in a navigation controller of its own, so it can push pages without touching
// this stack. A non-empty name is filled in with an empty password.
std::shared_ptr<YRKLTLoginViewController> YRKLTMyTicketsWelcomeViewController::presentLogin(const std::string& name) {
  auto login = CMViewController::create<YRKLTLoginViewController>();
  login->setAccountDelegate(sharedAs<YRKLTMyTicketsWelcomeViewController>());
  if (!name.empty()) login->setUserName(name, "");
  auto nav = std::make_shared<ui::NavigationController>(login);
  ui::ViewControllerPtr host = navigationController();
  if (!host) host = sharedAs<YRKLTMyTicketsWelcomeViewController>();
  host->presentViewController(nav, true);
  return login;
}

// Method 3 dials the service number, 1 and 2 push the phone and email pages, and other values do
// nothing.
void YRKLTMyTicketsWelcomeViewController::findPasswordByMethod(int method) {
  if (method == 3) {
    CallPhone(lotteryServicePhone());
    return;
  }
  std::shared_ptr<YRKLTAccountBaseViewController> page;
  if (method == 1) page = CMViewController::create<YRKLTFindPasswordByPhoneViewController>();
  else if (method == 2) page = CMViewController::create<YRKLTFindPasswordByEmailViewController>();
  if (!page) return;
  page->setAccountDelegate(sharedAs<YRKLTMyTicketsWelcomeViewController>());
  if (navigationController()) navigationController()->pushViewController(page, true);
}

void YRKLTMyTicketsWelcomeViewController::handAccountResultDelegate(int code) {
  auto nav = navigationController();
  // Popping to the root drops this page from the stack; the strong reference keeps it alive until
  // the call returns.
  auto self = sharedAs<YRKLTMyTicketsWelcomeViewController>();
  const bool bound = checkAccounStatus() == YRKLTAccountResult::kLoggedIn;
  switch (code) {
    case YRKLTAccountResult::kLoggedIn:
    case YRKLTAccountResult::kRegistered:
    case YRKLTAccountResult::kPasswordReset:
      // The code alone does not decide: a registration or reset that left no usable login returns
      // here, while a confirmed one is passed on as kLoggedIn, whichever of the three codes came
      // in.
      if (bound) {
        processAccountResult(YRKLTAccountResult::kLoggedIn);
        if (nav) nav->popToRootViewController(true);
      } else if (nav) {
        nav->popToViewController(self, true);
      }
      break;
    case YRKLTAccountResult::kLoginAbandoned:
      // A login page of its own reports 2 when it is closed: nothing more to do. A completion
      // page whose automatic login failed leaves the user to log in by hand.
      if (nav && nav->topViewController() != self) {
        // Popped without animation, so that the login is not presented in the middle of a
        // transition.
        nav->popToViewController(self, false);
        presentLogin(DLUserManagement::sharedPointer()->userName());
      }
      break;
    case YRKLTAccountResult::kRegisterLeft:
    case YRKLTAccountResult::kPasswordResetLeft:
      if (nav) nav->popToViewController(self, true);
      break;
    default: break;
  }
}

}  // namespace yrk
