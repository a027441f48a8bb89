/*
 * Builds the page for logging in with a name and a password and carries out its presses.
 * loadUIData makes the controls and ties them to the page through weak pointers; the login handler
 * then reads the two fields and leaves the login itself to logInAndRunBlock. The two links lead to
 * web pages instead. The page is its own text-field and scroll-view delegate, so the Return key
 * and scrolling also end up in methods here.
 */
#include "YRKCommonLoginViewController.h"

#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Graphics/TextLayout.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIView+Util.h"
#include "YRKAccountDataModule.h"
#include "YRKAccountLinks.h"
#include "YRKAccountViews.h"
#include "YRKCommonWebViewController.h"
#include "YRKNewLoginViewController.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace V = YRKAccountViews;

void YRKCommonLoginViewController::initExtendedData() {
  YRKAccountBaseViewController::initExtendedData();
  setTitle("云澄登录");
}

void YRKCommonLoginViewController::loadUIData() {
  YRKAccountBaseViewController::loadUIData();
  const gfx::Rect bounds = view()->bounds();
  const double w = bounds.width();
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  // The page owns its controls and they own their callbacks, so a strong pointer in a callback
  // would form a cycle and the page would never be freed. shared_from_this works only when a
  // shared_ptr already owns the page, so it cannot live on the stack.
  std::weak_ptr<YRKCommonLoginViewController> weak = sharedAs<YRKCommonLoginViewController>();
  auto delegate = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());

  scroll_ = std::make_shared<ui::ScrollView>(bounds);
  // No content size is set here, so this bounce is what lets a drag move the page and, through
  // scrollViewDidScroll, dismiss the keyboard.
  scroll_->setAlwaysBounceVertical(true);
  scroll_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  scroll_->setDelegate(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(shared_from_this()));
  view()->addSubview(scroll_);
  // A tap beside the controls dismisses the keyboard; taps on controls stay theirs.
  ui::addGestureRecognizer(*scroll_, UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>(
                                         [weak](ui::GestureRecognizer&) {
                                           if (auto page = weak.lock()) page->_dismissKeyboard();
                                         }));

  scroll_->addSubview(V::picture("ComLoginIcon", {(w - 70) / 2, 15, 70, 70}));

  auto panel = std::make_shared<ui::View>(gfx::Rect{0, 100, w, 88});
  panel->setBackgroundColor(theme ? theme->colorForTableViewCell() : gfx::Color::white());
  const gfx::Color separatorColor = theme ? theme->colorForCellSperator() : gfx::Color::fromRGB(200, 200, 200);
  // Each row has its separator along its foot.
  for (double y : {43.5, 87.5}) {
    // 43.5 + 0.5 = 44 and 87.5 + 0.5 = 88, so each line ends exactly where its 44-point row ends.
    auto line = std::make_shared<ui::View>(gfx::Rect{0, y, w, 0.5});
    line->setBackgroundColor(separatorColor);
    panel->addSubview(line);
  }
  panel->addSubview(V::picture("tf_name", {20, 13, 15, 18}));
  // In the second row, which runs from 44 to 88: the icon spans 58 to 74 and has 14 points free
  // above and below.
  panel->addSubview(V::picture("tf_pwd", {20, 44 + 14, 13, 16}));
  DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  tfName_ = V::textField({40, 0, w - 60, 44}, {.placeholder = "请输入你的手机/邮箱/用户名",
                                               .textColor = gfx::Color::darkGray(),
                                               .returnKey = ui::ReturnKeyType::Next,
                                               .clearButton = ui::TextFieldViewMode::Always});
  tfPwd_ = V::textField({40, 44, w - 60, 44}, {.placeholder = "请输入密码",
                                              .textColor = gfx::Color::darkGray(),
                                              .secure = true,
                                              .returnKey = ui::ReturnKeyType::Done,
                                              .clearButton = ui::TextFieldViewMode::Always});
  // The fields are filled only while the page loads; a later change to the stored account does not
  // reach a page that is already open.
  if (const std::string name = user.userName(); !name.empty()) tfName_->setText(name);
  if (const std::string password = user.userPwd(); !password.empty()) tfPwd_->setText(password);
  tfName_->setIdentifier("CommonLoginName");
  tfPwd_->setIdentifier("CommonLoginPassword");
  for (const auto& field : {tfName_, tfPwd_}) {
    field->setDelegate(delegate);
    panel->addSubview(field);
  }
  scroll_->addSubview(panel);

  auto links = std::make_shared<ui::View>(gfx::Rect{0, 188, w, 44});
  // Widths are measured from the captions, with 4 points to spare, so the touch areas follow the
  // text. The second width also places the right-hand link: x = w - 20 - registerWidth puts its
  // right edge 20 points from the page's edge.
  const double forgetWidth = gfx::measureText("忘记密码", gfx::Font::systemFont(12)).width + 4;
  const double registerWidth = gfx::measureText("用户名注册", gfx::Font::systemFont(12)).width + 4;
  auto forget = V::textButton({20, 0, forgetWidth, 44}, "忘记密码", 12, V::kLinkBlue, [weak] {
    if (auto page = weak.lock()) page->handleForgetPwdTapped();
  });
  forget->setTitleColor(gfx::Color::fromRGB(209, 227, 245), ui::ControlState::Highlighted);
  auto registration = V::textButton({w - 20 - registerWidth, 0, registerWidth, 44}, "用户名注册", 12, V::kLinkBlue, [] {
    YRKAccountBaseViewController::addOperationItem(YRKNewLoginViewController::kRegisterOperation);
    YRKCommonWebViewController::redirectWithUrl(YRKNewLoginViewController::registrationUrl());
  });
  registration->setTitleColor(gfx::Color::fromRGB(209, 227, 245), ui::ControlState::Highlighted);
  links->addSubview(forget);
  links->addSubview(registration);
  scroll_->addSubview(links);

  loginButton_ = V::groundButton({10, 242, w - 20, 44}, "登录", 17, "loginButton1", [weak] {
    if (auto page = weak.lock()) page->handleLoginBtnPressed();
  });
  loginButton_->setIdentifier("CommonLoginButton");
  scroll_->addSubview(loginButton_);

  auto foot = std::make_shared<ui::View>(gfx::Rect{0, bounds.height() - 120, w, 120});
  foot->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleWidth);
  foot->addSubview(V::label({0, 120 - 30 - 10, w, 20}, "客服热线：" + YRKAccountLinks::serviceTelephone(), 12,
                            gfx::Color::gray(), gfx::TextAlignment::Center));
  // Added to the page's view and not to the scroll view, so the service number stays at the foot
  // while the rest scrolls.
  view()->addSubview(foot);
}

// The checks matter because the scroll view gets its delegate before the fields are made; a scroll
// reported in between finds both pointers null.
void YRKCommonLoginViewController::_dismissKeyboard() {
  if (tfName_) tfName_->resignFirstResponder();
  if (tfPwd_) tfPwd_->resignFirstResponder();
}

void YRKCommonLoginViewController::scrollViewDidScroll(ui::ScrollView&) { _dismissKeyboard(); }

// Fields are told apart by address, so whichever field is not the name field just gives up the
// keyboard. Return does not start the login, not even in the password field.
bool YRKCommonLoginViewController::textFieldShouldReturn(ui::TextField& field) {
  if (&field == tfName_.get())
    tfPwd_->becomeFirstResponder();
  else
    field.resignFirstResponder();
  return true;
}

void YRKCommonLoginViewController::handleRefreshBtnPressed(const Sender&) { UIView_Util::highlightSubviews(*view()); }

void YRKCommonLoginViewController::handleLoginBtnPressed() {
  const std::string name = tfName_->text();
  const std::string password = tfPwd_->text();
  if (name.empty() || password.empty()) {
    showToast("用户名和密码不能为空！");
    return;
  }
  _dismissKeyboard();
  // Stops a second press while the login runs. The block passed below is the only thing here that
  // gives touches back, so logInAndRunBlock has to run it after a failure as well as after a
  // success. The early return above comes before this line and leaves the button as it was.
  loginButton_->setUserInteractionEnabled(false);
  std::weak_ptr<ui::Button> button = loginButton_;
  logInAndRunBlock(name, password, [button] {
    if (auto b = button.lock()) b->setUserInteractionEnabled(true);
  });
}

// The "/UserCenter/" part of the path decides which page class the in-app browser uses, the
// personal centre, so it must survive any change to this address.
std::string YRKCommonLoginViewController::forgetPasswordUrl() {
  return YRKAccountLinks::userCenterServer() + "/UserCenter/page/account/forgetPass?source=5";
}

void YRKCommonLoginViewController::handleForgetPwdTapped() { YRKCommonWebViewController::redirectWithUrl(forgetPasswordUrl()); }

}  // namespace yrk
