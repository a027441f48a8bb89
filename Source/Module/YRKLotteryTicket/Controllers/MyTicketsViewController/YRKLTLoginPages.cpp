/*
 * Builds the login, registration, password-setting and password-reset pages and joins them through
 * numeric result codes. A page creates its controls in loadUIData, routes taps to an action
 * method, calls the account module or the inherited login helpers, and reports with
 * processAccountResult; the page that opened it gets the code in handAccountResultDelegate and
 * pops, goes on or translates it for its own opener. The pages share the user store
 * DLUserManagement: registration and reset leave a name and password there, and the completion
 * pages log in with that pair. Server replies arrive later, so the handlers that need the page
 * hold it weakly and give up when it has gone.
 */
#include "YRKLTLoginPages.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "AdDataItem.h"
#include "CMLogMessage.h"
#include "CommonFileFunc.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Foundation/Url.h"
#include "MRDCommonInterface2972Subtype.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UIImageView+YRKURLCache.h"
#include "UIViewController+HUD.h"
#include "YRKAccountDataModule.h"
#include "WMDAdvertiseInfo.h"
#include "YRKAdvertiseItem.h"
#include "YRKAppContext.h"
#include "YRKHTTPDataRequest.h"
#include "YRKLTImproveAccountViewController.h"
#include "YRKLTMyLotteryViewController.h"
#include "YRKLTRechargeViewController.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTSharedState.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTLoginPages_detail {

constexpr gfx::Color kLabelGrey = gfx::Color::fromRGB(117, 117, 117);
constexpr gfx::Color kLinkOrange = gfx::Color::fromRGB(237, 140, 0);
constexpr gfx::Color kButtonRed = gfx::Color::fromRGB(229, 67, 31);
constexpr gfx::Color kButtonGrey = gfx::Color::fromRGB(230, 230, 230);
constexpr gfx::Color kLightGrey = gfx::Color::fromRGB(237, 237, 237);
constexpr gfx::Color kFieldBack = gfx::Color::fromRGB(248, 248, 248);
constexpr gfx::Color kFieldBorder = gfx::Color::fromRGB(214, 214, 214);
constexpr char kKeyTypeUnknown[] = "{\"keytp\":\"unknown\"}";
// The account pages' advertisements: the group of the news web server's list, the pictures' tags.
constexpr char kAdsDocumentPath[] = "/wap/data/mobile/advImg.json";
constexpr int64_t kAdsGroup = 14;
// Base of the picture tags: picture i carries 10 + i, and asyncImageViewClicked subtracts the base
// again to find the advertisement.
constexpr int64_t kAdsPictureTag = 10;

// A form field in the lottery's drawn look (a light box with a thin border), with a caption on
// its left when one is given.
std::shared_ptr<ui::TextField> field(const gfx::Rect& frame, const std::string& placeholder, const std::string& caption,
                                     double fontSize = 15) {
  auto f = std::make_shared<ui::TextField>(frame);
  f->setPlaceholder(placeholder);
  f->setFont(gfx::Font::systemFont(fontSize));
  f->setTextColor(gfx::Color::black());
  f->setBackgroundColor(kFieldBack);
  f->layer()->setBorderWidth(0.5);
  f->layer()->setBorderColor(kFieldBorder);
  f->layer()->setCornerRadius(3);
  f->setClearButtonMode(ui::TextFieldViewMode::WhileEditing);
  // The default suits a field in the middle of a form; the callers change it to Done for a last
  // field.
  f->setReturnKeyType(ui::ReturnKeyType::Next);
  // The left view is installed in both cases. Without a caption it is an empty label 10 wide that
  // merely keeps the text off the border; with one it is 62 wide, so that the texts of captioned
  // fields line up under each other.
  auto left = std::make_shared<ui::Label>(gfx::Rect{0, 0, caption.empty() ? 10.0 : 62.0, frame.height()});
  if (!caption.empty()) {
    left->setText(caption);
    left->setFont(gfx::Font::systemFont(16));
    left->setTextColor(kLabelGrey);
    left->setTextAlignment(gfx::TextAlignment::Center);
  }
  f->setLeftView(left);
  f->setLeftViewMode(ui::TextFieldViewMode::Always);
  return f;
}

// The primary look is white on red, the other grey on light grey. Callers that need different
// colours set them on the returned button, and they also add the tag and the handler.
std::shared_ptr<ui::Button> button(const gfx::Rect& frame, const std::string& title, bool primary, double fontSize = 18) {
  auto b = std::make_shared<ui::Button>(frame);
  b->setTitle(title);
  b->titleLabel()->setFont(gfx::Font::systemFont(fontSize));
  b->setTitleColor(primary ? gfx::Color::white() : gfx::Color::fromRGB(109, 109, 109));
  b->setBackgroundColor(primary ? kButtonRed : kButtonGrey);
  b->layer()->setCornerRadius(4);
  return b;
}

// An underlined link.
std::shared_ptr<ui::Button> link(const gfx::Rect& frame, const std::string& title, gfx::Color colour, double fontSize) {
  auto b = std::make_shared<ui::Button>(frame);
  b->setTitle(title);
  b->titleLabel()->setFont(gfx::Font::systemFont(fontSize));
  b->setTitleColor(colour);
  // The line is inset by 4 on both sides and lies 6 above the bottom edge: a link of 80 by 30 gets
  // a line from x 4 to 76 at y 24.
  auto line = std::make_shared<ui::View>(gfx::Rect{4, frame.height() - 6, frame.width() - 8, 1});
  line->setBackgroundColor(colour);
  // The line lies on top of the button, so it must not take touches itself, or a tap on it would
  // miss the link.
  line->setUserInteractionEnabled(false);
  b->addSubview(line);
  return b;
}

// The "Abc" / "●●●" switch that shows (on) or hides (off) a password field's text.
std::shared_ptr<ui::Switch> passwordSwitch(const std::shared_ptr<ui::TextField>& field) {
  auto sw = std::make_shared<ui::Switch>(gfx::Rect{0, 0, 60, 26.5});
  sw->setOn(true);
  sw->setOnTintColor(gfx::Color::fromRGB(76, 200, 100));
  // The field owns the switch as its right view and the switch owns this handler, so a strong
  // pointer to the field would close a cycle and neither would be freed.
  std::weak_ptr<ui::TextField> weak = field;
  sw->addTarget([weak](ui::Control& control, const ui::Event*) {
    auto f = weak.lock();
    auto* s = dynamic_cast<ui::Switch*>(&control);
    // On means readable, hence the negation: secure entry is the opposite of the switch's state.
    if (f && s) f->setSecureTextEntry(!s->isOn());
  }, ui::ControlEvents::ValueChanged);
  field->setRightView(sw);
  field->setRightViewMode(ui::TextFieldViewMode::Always);
  // The switch was turned on before its handler was attached, so the field's matching state is set
  // by hand here.
  field->setSecureTextEntry(false);
  return sw;
}

// The agreement check box: a small square, ticked when selected, with its title beside it.
constexpr int64_t kTickTag = 7701;
std::shared_ptr<ui::Button> checkBox(const gfx::Rect& frame, const std::string& title) {
  auto b = std::make_shared<ui::Button>(frame);
  // Centred vertically: in a box 30 high the 16-point square starts at y 7.
  auto square = std::make_shared<ui::Label>(gfx::Rect{2, (frame.height() - 16) / 2, 16, 16});
  // The tag is how toggle finds the square again when it is given nothing but the button.
  square->setTag(kTickTag);
  square->setText("✓");
  square->setFont(gfx::Font::boldSystemFont(12));
  square->setTextAlignment(gfx::TextAlignment::Center);
  square->setTextColor(gfx::Color::white());
  square->setBackgroundColor(kLinkOrange);
  square->layer()->setBorderWidth(1);
  square->layer()->setBorderColor(kLinkOrange);
  square->layer()->setCornerRadius(2);
  square->setUserInteractionEnabled(false);
  b->addSubview(square);
  if (!title.empty()) {
    auto text = std::make_shared<ui::Label>(gfx::Rect{22, 0, frame.width() - 22, frame.height()});
    text->setText(title);
    text->setFont(gfx::Font::systemFont(13));
    text->setTextColor(gfx::Color::fromRGB(150, 150, 150));
    text->setUserInteractionEnabled(false);
    b->addSubview(text);
  }
  // The square above is drawn ticked, so the button has to start selected; toggle flips this state
  // and the submit handlers read it as the user's consent.
  b->setSelected(true);
  return b;
}

// Flips the state first and then draws the square from the new state, so the tick and isSelected()
// cannot drift apart. A button that has no label tagged kTickTag still changes its state and
// simply has nothing to redraw.
void toggle(ui::Button& box, const std::string&) {
  box.setSelected(!box.isSelected());
  if (auto square = std::dynamic_pointer_cast<ui::Label>(box.viewWithTag(kTickTag))) {
    square->setText(box.isSelected() ? "✓" : "");
    square->setBackgroundColor(box.isSelected() ? kLinkOrange : gfx::Color::white());
    square->layer()->setBorderColor(box.isSelected() ? kLinkOrange : gfx::Color::fromRGB(180, 180, 180));
  }
}

// Zero or a negative duration leaves the length to the toast centre's own default.
void toast(const std::string& text, double seconds = 0) {
  if (seconds > 0) ui::ToastCenter::shared().show(text, seconds);
  else ui::ToastCenter::shared().show(text);
  
}

// Returns before it touches view() when the page is not loaded. The responder is looked up through
// the window, so the caller need not know which field has the focus; without a window or a
// responder nothing happens.
void closeKeyboard(ui::ViewController& page) {
  if (!page.isViewLoaded()) return;
  auto window = page.view()->window();
  if (auto responder = window ? window->firstResponder() : nullptr) responder->resignFirstResponder();
}

// The lottery browser on this page's navigation with `url` (titled when given).
std::shared_ptr<YRKLTBrowserViewController> pushBrowser(ui::ViewController& page, const std::string& url,
                                                        const std::string& title = std::string()) {
  // Without a navigation controller there is nowhere to push, and the result is null. A caller
  // that goes on to configure the browser has to test for that, as gotoFunction does.
  auto nav = page.navigationController();
  if (!nav) return nullptr;
  auto browser = CMViewController::create<YRKLTBrowserViewController>();
  if (!title.empty()) browser->setTitle(title);
  nav->pushViewController(browser, true);
  browser->loadUrl(url);
  return browser;
}

void pushRules(ui::ViewController& page) { pushBrowser(page, YRKConfiguredServer("LotteryPayServer") + "/rulesregister.jsp"); }

// The action is kept by the bar button, which the page's navigation item holds. Callers therefore
// pass lambdas that capture the page weakly.
void backButton(YRKLTAccountBaseViewController& page, std::function<void()> action) {
  page.navigationItem().setLeftBarButtonItem(
      YRKLTUIUtil::createNavBackButtonWithTarget([action](ui::Control&, const ui::Event*) { action(); }));
}

// shared_from_this() yields a pointer to a base type, which the static cast turns back into the
// page's own type. It needs a page that is already owned by a shared_ptr, so it cannot be used
// from a constructor.
template <class Page>
std::weak_ptr<Page> weakOf(Page& page) {
  return std::static_pointer_cast<Page>(page.shared_from_this());
}

// Connects a control to a page without the control keeping the page alive. The locked pointer
// lasts until the action returns, so an action that closes its own page still runs to its end on a
// live object; once the page has gone the event is dropped. Other events than a tap can be named,
// as the login page does for EditingChanged.
template <class Page, class Action>
void onTap(const std::shared_ptr<ui::Control>& control, Page& page, Action action,
           ui::ControlEvents events = ui::ControlEvents::TouchUpInside) {
  std::weak_ptr<Page> weak = weakOf(page);
  control->addTarget([weak, action](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) action(*self);
  }, events);
}

// Moves the focus on from `from` when its return key is pressed (to nothing: the keyboard closes).
void returnMovesTo(const std::shared_ptr<ui::TextField>& from, const std::shared_ptr<ui::TextField>& to) {
  // A null `to` makes an empty weak pointer whose lock() fails, which sends the handler into the
  // branch that gives up the focus. The same happens when the next field no longer exists.
  std::weak_ptr<ui::TextField> next = to;
  from->addTarget([next](ui::Control& control, const ui::Event*) {
    if (auto n = next.lock()) n->becomeFirstResponder();
    else control.resignFirstResponder();
  }, ui::ControlEvents::EditingDidEndOnExit);
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, const gfx::Font& font, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(font);
  l->setTextColor(colour);
  l->setTextAlignment(alignment);
  return l;
}

// The indicator stays until hideHud is called, so an added reply path has to reach it on its
// failure exits as well as on success, either directly or through a later step such as tokenReply.
void showHud(ui::ViewController& page) { UIViewController_HUD::showHudWithAnimationDimBackground(page, true, true); }
void hideHud(ui::ViewController& page) { UIViewController_HUD::hideHudWithAnimation(page, true); }

// The password pages' white panel at the top of `area` on the light grey ground, with the
// prompt over the password field (280 wide, centred, `fieldHeight` high); the field goes to `field`.
std::shared_ptr<ui::View> passwordPanel(ui::ViewController& page, const gfx::Rect& area, double fieldHeight,
                                        std::shared_ptr<ui::TextField>& field) {
  // Only the panel's prompt is attached here. The caller still has to add the field and its own
  // buttons to the panel, and the panel to the view, after it has finished configuring them.
  const double w = area.width();
  page.view()->setBackgroundColor(kLightGrey);
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, area.y(), w, 230});
  panel->setBackgroundColor(gfx::Color::white());
  panel->addSubview(label({0, 0, w, 30}, "为方便您下次登录，请先设置密码", gfx::Font::systemFont(12),
                          gfx::Color::fromRGB(0, 116, 227), gfx::TextAlignment::Center));
  // The out parameter is also called `field` and hides the function of that name, so the call has
  // to be qualified.
  field = YRKLTLoginPages_detail::field({(w - 280) / 2, 30, 280, fieldHeight}, "请输入密码", "");
  field->setTextColor(gfx::Color::fromRGB(152, 152, 152));
  return panel;
}

}  // namespace YRKLTLoginPages_detail

namespace LTLP = YRKLTLoginPages_detail;

// A setting that is absent, not a string or empty falls back to the fixed number, so callers get a
// non-empty text both for the reset box's row and for the call itself.
std::string lotteryServicePhone() {
  const fnd::Value v = YRKConfiguredSetting("LotteryServiceTelephone");
  return v.isString() && !v.str().empty() ? v.str() : std::string("400-000-0000");
}

// Reads a typed code as a decimal integer: leading blanks and one sign are accepted, and reading
// stops at the first character that is not a digit. " 0123x" gives 123, and text without leading
// digits gives 0, as does an empty string. Values outside the 32-bit range are held at its ends
// instead of wrapping.
int32_t lotteryVerifyCodeValue(const std::string& code) {
  int64_t value = 0;
  size_t i = 0;
  while (i < code.size() && (code[i] == ' ' || code[i] == '\t')) ++i;
  bool negative = false;
  // The index moves past either sign, but only a minus makes the result negative.
  if (i < code.size() && (code[i] == '-' || code[i] == '+')) negative = code[i++] == '-';
  for (; i < code.size() && code[i] >= '0' && code[i] <= '9'; ++i) {
    value = value * 10 + (code[i] - '0');
    // Stopping here keeps the 64-bit sum from overflowing on a long row of digits: the value
    // before another digit is at most 2147483648, and ten times that still fits. The extra 1 lets
    // "-2147483648" be read in full, since that magnitude is one more than INT32_MAX.
    if (value > int64_t(INT32_MAX) + 1) break;
  }
  if (negative) value = -value;
  // Both clamps are reachable: "99999999999" leaves the loop early and becomes INT32_MAX, and the
  // same digits after a minus become INT32_MIN.
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// ================================================================ login

void YRKLTLoginViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("登录");
}

void YRKLTLoginViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(gfx::Color::white());
  userName_ = LTLP::field({20, area.y() + 30, w - 40, 40}, "云澄账号/手机号/邮箱", "用户名");
  // setUserName may have been called before the views existed; it then left its values in these
  // members, and they reach the fields here.
  userName_->setText(usernameStr_);
  userName_->setIdentifier("LotteryLoginName");
  password_ = LTLP::field({20, userName_->frame().maxY() + 25, w - 40, 40}, "请输入密码", "密  码");
  password_->setText(passwordStr_);
  password_->setSecureTextEntry(true);
  password_->setIdentifier("LotteryLoginPassword");
  password_->setReturnKeyType(ui::ReturnKeyType::Done);
  LTLP::returnMovesTo(userName_, password_);
  LTLP::returnMovesTo(password_, nullptr);
  for (const auto& f : {userName_, password_}) {
    // An edit in either field means the user is entering fresh credentials, so the next login must
    // send the typed password and not the stored one that a refused login had made the default.
    LTLP::onTap(f, *this, [](YRKLTLoginViewController& self) { self.reLoginAfterfailure_ = false; },
                ui::ControlEvents::EditingChanged);
    view()->addSubview(f);
  }
  forget_ = LTLP::link({20, password_->frame().maxY() + 20, 80, 30}, "忘记密码？", LTLP::kLinkOrange, 15);
  auto login = LTLP::button({20, forget_->frame().maxY() + 7, w - 40, 35}, "登  录", true);
  login->setIdentifier("LotteryLoginButton");
  auto reg = LTLP::button({20, login->frame().maxY() + 10, w - 40, 35}, "注  册", false);
  // The tags are the contract with loginButtonAction: 1 forgotten password, 2 log in, 4 register.
  // Changing one here means changing it there.
  const std::pair<std::shared_ptr<ui::Button>, int64_t> buttons[] = {{forget_, 1}, {login, 2}, {reg, 4}};
  for (const auto& [b, tag] : buttons) {
    b->setTag(tag);
    // A structured binding cannot be captured by a lambda before C++20, so the tag is copied into
    // an ordinary variable first. The other button loops below do the same.
    const int64_t t = tag;
    LTLP::onTap(b, *this, [t](YRKLTLoginViewController& self) { self.loginButtonAction(t); });
    view()->addSubview(b);
  }
  LTLP::backButton(*this, [weak = LTLP::weakOf(*this)] {
    if (auto self = weak.lock()) self->backAction();
  });
}

void YRKLTLoginViewController::viewWillAppear(bool animated) {
  YRKLTAccountBaseViewController::viewWillAppear(animated);
  const std::string saved = DLUserManagement::sharedPointer()->userName();
  // A stored name replaces the field's content whenever the page appears, also on the way back
  // from a pushed page. With no stored name the field keeps what it has.
  if (!saved.empty() && userName_) userName_->setText(saved);
}

// An empty argument leaves the earlier value in place, so a name can be given without wiping the
// password. The members serve a page that is not loaded yet, the fields one that is.
void YRKLTLoginViewController::setUserName(const std::string& name, const std::string& password) {
  if (!name.empty()) {
    usernameStr_ = name;
    if (userName_) userName_->setText(name);
  }
  if (!password.empty()) {
    passwordStr_ = password;
    if (password_) password_->setText(password);
  }
}

void YRKLTLoginViewController::loginButtonAction(int64_t tag) {
  if (tag == 1) {
    // Resetting a forgotten password goes to a web page that the project's shell supplies. Without
    // a shell, a web page or a navigation controller the tap has no effect.
    const std::string url = YRKConfiguredServer("UserCenterServer") + "/UserCenter/page/account/forgetPass?source=5";
    auto shell = YRKProjectContext::sharedInstance().shell();
    auto web = shell ? shell->newWebViewController(url) : nullptr;
    if (web && navigationController()) navigationController()->pushViewController(web, true);
    return;
  }
  if (tag == 4) {
    auto page = CMViewController::create<YRKLTRegisterViewController>();
    // The registration page reports to this page, so the delegate has to be in place before it is
    // shown; its codes are handled in handAccountResultDelegate.
    page->setAccountDelegate(sharedAs<YRKLTLoginViewController>());
    if (navigationController()) navigationController()->pushViewController(page, true);
    return;
  }
  if (tag != 2) return;
  LTLP::closeKeyboard(*this);
  // The name is checked before the password and the first failure ends the attempt, so one message
  // is shown at a time and no request or indicator has been started yet.
  const std::string name = userName_->text();
  if (name.empty()) {
    LTLP::toast("登录名不能为空");
    return;
  }
  if (password_->text().empty()) {
    LTLP::toast("登录密码不能为空");
    return;
  }
  oprationType_ = 0;
  const auto user = DLUserManagement::sharedPointer();
  std::string password;
  // After a refused login the field shows "******", which is not the password, so the stored one
  // is sent and the stored user is left alone. In the other case an earlier user who is still
  // logged in is cleared before the new login begins.
  if (reLoginAfterfailure_) {
    password = user->userPwd();
  } else {
    if (user->isLogin()) user->clearUserInfo();
    password = password_->text();
  }
  // The typed password lives only in the field and the request; the account module keeps it in
  // the keychain once the server has taken it.
  passwordStr_.clear();
  LTLP::showHud(*this);
  std::weak_ptr<YRKLTLoginViewController> weak = sharedAs<YRKLTLoginViewController>();
  logInLottery(name, password, [weak](int status, int64_t lotteryId) {
    if (auto self = weak.lock()) self->loginReply(status, lotteryId);
  });
}

// Sorts the login status: success goes on, 1 is a wrong name or password, a negative value is a
// failed operation, and what is left gets the general message. In the failing cases the page stays
// open with its fields as they are.
void YRKLTLoginViewController::loginReply(int status, int64_t lotteryId) {
  LTLP::hideHud(*this);
  if (isLoginSuccess(status)) {
    // The login does not wait for the token; the call is made without a callback and the next step
    // follows at once.
    requestServerToken();
    // A lottery id of 0 or less means the login brought no lottery account, so it is queried
    // first. The outcome is picked up in handAccountResultDelegate under kAccountQueried or
    // kAccountQueryFailed, and both finish the login.
    if (lotteryId <= 0) queryLotteryAccount();
    else loginedAndReturn();
  } else if (status == 1) {
    LTLP::toast("用户名密码错误");
  } else if (status < 0) {
    LTLP::toast("操作失败，请重试");
  } else {
    LTLP::toast("其它原因");
  }
}

void YRKLTLoginViewController::dismissLogin() {
  // Presented inside a navigation controller of its own: that is what goes.
  auto nav = navigationController();
  if (nav && nav->presentingViewController()) nav->dismissViewController(true);
  else dismissViewController(true);
}

// Ends a successful login in a fixed order: announce it, close the page, then report to the
// opener. The notification is posted only when a lottery account is bound, so its listeners can
// count on one; the opener is told in either case.
void YRKLTLoginViewController::loginedAndReturn() {
  if (DLUserManagement::sharedPointer()->isLoginWithLotteryBinded())
    fnd::NotificationCenter::defaultCenter().post(
        kUserLoginSuccessNotification, nullptr,
        fnd::Value::dictionary({{"class", std::string(className())}, {"method", "loginedAndReturn"}}));
  // Dismissing may release the last reference to this page while the method is still running. The
  // local pointer keeps it alive until the result has been reported.
  auto self = sharedAs<YRKLTLoginViewController>();
  dismissLogin();
  // The status is read from the account and is not a fixed code, so the opener can tell a complete
  // login from one without a lottery id.
  processAccountResult(checkAccounStatus());
}

void YRKLTLoginViewController::backAction() {
  // Held for the same reason as in loginedAndReturn: the report comes after the dismissal.
  auto self = sharedAs<YRKLTLoginViewController>();
  dismissLogin();
  processAccountResult(YRKLTAccountResult::kLoginAbandoned);
}

// Pops whatever lies above the login page, however many pages a flow has pushed, whereas
// kRegisterLeft below takes off one page only.
void YRKLTLoginViewController::popHere(bool animated) {
  if (auto nav = navigationController()) nav->popToViewController(sharedAs<YRKLTLoginViewController>(), animated);
}

// Receives the codes of the pages opened from here and of this page's own account query. Codes
// without a case are ignored, so a new result code has no effect until it is added.
void YRKLTLoginViewController::handAccountResultDelegate(int code) {
  const auto user = DLUserManagement::sharedPointer();
  switch (code) {
    case YRKLTAccountResult::kLoginAbandoned:
      popHere(true);
      // The refused attempt used the stored pair. The flag lets the user repeat it with a tap on
      // login, the stars only stand for the stored password, and the first edit of a field clears
      // the flag again.
      reLoginAfterfailure_ = true;
      userName_->setText(user->userName());
      password_->setText("******");
      break;
    case YRKLTAccountResult::kAccountQueried:
    // A failed query still finishes the login, because the user is logged in by then;
    // loginedAndReturn passes on whatever status the account has.
    case YRKLTAccountResult::kAccountQueryFailed: loginedAndReturn(); break;
    case YRKLTAccountResult::kRegistered:
      // Popped without animation, since loginedAndReturn dismisses the login right afterwards.
      popHere(false);
      loginedAndReturn();
      break;
    case YRKLTAccountResult::kRegisterLeft:
      if (auto nav = navigationController()) nav->popViewController(true);
      break;
    case YRKLTAccountResult::kPasswordReset:
      // The reset may have been made for another account, so the field takes the name that the
      // reset has stored. The page stays open for the user to log in.
      userName_->setText(user->userName());
      forget_->setHidden(true);
      popHere(true);
      break;
    case YRKLTAccountResult::kPasswordResetLeft:
    case YRKLTAccountResult::kSetPasswordLeft: popHere(true); break;
    case YRKLTAccountResult::kPasswordSet: {
      // Setting a password does not by itself prove a login. Only when the account counts as
      // logged in, with or without a lottery id, does the flow finish; otherwise the user comes
      // back to the login form.
      const int status = checkAccounStatus();
      if (status == YRKLTAccountResult::kLoggedIn || status == YRKLTAccountResult::kNoLotteryId) loginedAndReturn();
      else popHere(true);
      break;
    }
    default: break;
  }
}

// Takes the method numbers of YRKLTFindPasswordView: 1 resets by phone and 2 by e-mail, while 3
// calls the service number and leaves `page` null. Cancel arrives as 0 and ends at the null test
// too.
void YRKLTLoginViewController::findPasswordByMethod(int method) {
  std::shared_ptr<YRKLTAccountBaseViewController> page;
  if (method == 1) page = CMViewController::create<YRKLTFindPasswordByPhoneViewController>();
  else if (method == 2) page = CMViewController::create<YRKLTFindPasswordByEmailViewController>();
  else if (method == 3) CallPhone(lotteryServicePhone());
  if (!page) return;
  page->setAccountDelegate(sharedAs<YRKLTLoginViewController>());
  if (navigationController()) navigationController()->pushViewController(page, true);
}

void YRKLTLoginViewController::goToSetPassword(int improveType) {
  auto page = CMViewController::create<YRKLTSetPwdAfterAutoRegisterViewController>();
  page->setImproveType(improveType);
  // Type 4 brings up the agreement controls and is also the type for which the page's submit
  // button creates an account. Both values are set before the push, so loadUIData finds them.
  page->setIsNeedProtocal(improveType == 4);
  page->setAccountDelegate(sharedAs<YRKLTLoginViewController>());
  if (navigationController()) navigationController()->pushViewController(page, true);
}

// ================================================================ registration

void YRKLTRegisterViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("用户注册");
}

void YRKLTRegisterViewController::applyJumpArguments(const fnd::Value& arguments) {
  // The cast yields null when the argument is missing or of another type, and a delegate that was
  // set earlier then stays in force.
  if (auto opener = std::dynamic_pointer_cast<YRKLotteryBaseViewController>(arguments.get("accountDelegate").object()))
    setAccountDelegate(opener);
}

void YRKLTRegisterViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  const double top = area.y();
  view()->setBackgroundColor(gfx::Color::white());
  userName_ = LTLP::field({20, top + 30, w - 40, 40}, "4-15个中英文、数字字符", "用户名");
  userName_->setIdentifier("LotteryRegisterName");
  // The notice uses the gap between the two fields: the name ends at top + 70, the notice fills
  // the next 20, and the password starts at top + 95. Showing it therefore moves nothing.
  remind_ = LTLP::label({20, userName_->frame().maxY(), w - 40, 20}, "该用户名已被注册", gfx::Font::systemFont(12),
                        gfx::Color::fromRGB(230, 30, 30), gfx::TextAlignment::Right);
  remind_->setHidden(true);
  password_ = LTLP::field({20, userName_->frame().maxY() + 25, w - 40, 40}, "6-15个英文或数字", "密  码");
  password_->setIdentifier("LotteryRegisterPassword");
  password_->setReturnKeyType(ui::ReturnKeyType::Done);
  show_ = LTLP::passwordSwitch(password_);
  LTLP::returnMovesTo(userName_, password_);
  LTLP::returnMovesTo(password_, nullptr);
  // The name is checked when its field loses the focus, not at each keystroke, which keeps it to
  // one request per finished edit.
  LTLP::onTap(userName_, *this, [](YRKLTRegisterViewController& self) { self.userNameEnded(); },
              ui::ControlEvents::EditingDidEnd);
  agree_ = LTLP::checkBox({w / 2 - 75, top + 190, 22, 30}, "");
  auto rules = LTLP::link({agree_->frame().maxX(), top + 190, 128, 30}, "《同意用户协议》", gfx::Color::fromRGB(249, 182, 86), 13);
  auto submit = LTLP::button({20, top + 225, w - 40, 40}, "提交注册", true, 20);
  submit->setIdentifier("LotteryRegisterSubmit");
  // The tags match the cases of registerButtonAction: 2 the agreement box, 3 the rules, 4 submit.
  const std::pair<std::shared_ptr<ui::Button>, int64_t> buttons[] = {{agree_, 2}, {rules, 3}, {submit, 4}};
  for (const auto& [b, tag] : buttons) {
    b->setTag(tag);
    const int64_t t = tag;
    LTLP::onTap(b, *this, [t](YRKLTRegisterViewController& self) { self.registerButtonAction(t); });
  }
  for (const auto& v : std::vector<std::shared_ptr<ui::View>>{userName_, remind_, password_, agree_, rules, submit})
    view()->addSubview(v);
  LTLP::backButton(*this, [weak = LTLP::weakOf(*this)] {
    if (auto self = weak.lock()) self->backAction();
  });
}

// Asks the server whether the name is taken, purely as an early hint: submitting does not look at
// the notice, and the registration's own status 1 is what finally refuses a name. An empty field
// sends nothing.
void YRKLTRegisterViewController::userNameEnded() {
  const std::string name = userName_->text();
  if (name.empty()) return;
  std::weak_ptr<YRKLTRegisterViewController> weak = sharedAs<YRKLTRegisterViewController>();
  YRKAccountDataModule::sharedInstance().doFetcHUSerNameIsExisted(name, [weak, name](const fnd::Value& reply,
                                                                                     const DLErrorPtr&) {
    auto check = reply.objectAs<MRDCommonInterface2972Subtype143>();
    // A reply of another type or none at all counts as not taken, so a failed check shows no
    // warning.
    const bool taken = check && check->status() == 1;
    // The label may be touched only on the main thread, so the result is carried there; the name
    // goes along to be compared with the field.
    fnd::DispatchQueue::mainQueue().async([weak, taken, name] {
      auto self = weak.lock();
      // An answer about a name the field no longer holds says nothing about the field.
      if (self && self->userName_->text() == name) self->remind_->setHidden(!taken);
    });
  });
}

void YRKLTRegisterViewController::registerButtonAction(int64_t tag) {
  switch (tag) {
    case 0: password_->setSecureTextEntry(!show_->isOn()); return;
    case 2: LTLP::toggle(*agree_, ""); return;
    case 3: LTLP::pushRules(*this); return;
    case 4: break;
    default: return;
  }
  LTLP::closeKeyboard(*this);
  const std::string name = userName_->text();
  const std::string password = password_->text();
  // Name, password and consent are tested in this order, and the first one missing ends the
  // attempt before the indicator appears.
  if (name.empty()) return LTLP::toast("请输入用户名");
  if (password.empty()) return LTLP::toast("请输入密码");
  if (!agree_->isSelected()) return LTLP::toast("请阅读并同意用户协议！");
  LTLP::showHud(*this);
  std::weak_ptr<YRKLTRegisterViewController> weak = sharedAs<YRKLTRegisterViewController>();
  YRKAccountDataModule::sharedInstance().doUserRegistrationWithUserName(
      name, password, [weak](const fnd::Value& reply, const DLErrorPtr& error) {
        auto answer = reply.objectAs<MRDCommonInterface2972Subtype126>();
        // The status is taken out of the reply here, so that only plain values cross to the main
        // queue. A missing answer becomes -1, which matches neither message below; the indicator
        // is then closed and the form stays.
        const int status = answer ? answer->status() : -1;
        const bool ok = answer && !error;
        fnd::DispatchQueue::mainQueue().async([weak, status, ok] {
          auto self = weak.lock();
          if (!self) return;
          LTLP::hideHud(*self);
          if (ok) {
            // The account module has logged the earlier user out and keeps the new name and
            // password (keychain) for the completion page's login.
            auto done = CMViewController::create<YRKLTRegisterCompletedViewController>();
            done->setAccountDelegate(self);
            if (self->navigationController()) self->navigationController()->pushViewController(done, false);
          } else if (status == 1) {
            LTLP::toast("该用户名已经存在");
          } else if (status >= 0) {
            LTLP::toast("其它错误");
          }
        });
      });
}

// Translates for the login page: a finished completion page becomes kRegistered, and a refused
// login is passed on unchanged. Other codes stop here.
void YRKLTRegisterViewController::handAccountResultDelegate(int code) {
  if (code == YRKLTAccountResult::kCompleted) processAccountResult(YRKLTAccountResult::kRegistered);
  else if (code == YRKLTAccountResult::kLoginAbandoned) processAccountResult(YRKLTAccountResult::kLoginAbandoned);
}

void YRKLTRegisterViewController::backAction() { processAccountResult(YRKLTAccountResult::kRegisterLeft); }

// ================================================================ registration completed

void YRKLTRegisterCompletedViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("用户注册");
}

void YRKLTRegisterCompletedViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(gfx::Color::white());
  view()->addSubview(LTLP::label({0, area.y() + 20, w, 30}, "注册成功！", gfx::Font::boldSystemFont(24),
                                 gfx::Color::fromRGB(249, 182, 86), gfx::TextAlignment::Center));
  const char* titles[] = {"完善个人身份信息", "充值购彩", "购彩大厅"};
  double y = area.y() + 70;
  for (int i = 0; i < 3; ++i) {
    // The first row is the highlighted one, with a smaller font for its longer title. With
    // 40-point buttons and a step of 60 the rows start 70, 130 and 190 below the visible top.
    auto b = LTLP::button({20, y, w - 40, 40}, titles[i], i == 0, i == 0 ? 14 : 18);
    if (i > 0) b->setTitleColor(gfx::Color::fromRGB(68, 68, 68));
    // The tag less 8000 is the step number for gotoFunction, so the order of the titles has to
    // match its cases.
    b->setTag(8000 + i);
    const int64_t tag = 8000 + i;
    LTLP::onTap(b, *this, [tag](YRKLTRegisterCompletedViewController& self) { self.buttonAction(tag); });
    view()->addSubview(b);
    y += 60;
  }
  LTLP::backButton(*this, [weak = LTLP::weakOf(*this)] {
    if (auto self = weak.lock()) self->backAction();
  });
}

// A step needs all of this: a logged-in user, a stored name and password, and a bound lottery
// account. If one is missing, requestToken is asked to supply it.
bool YRKLTRegisterCompletedViewController::checkLoginStatus() {
  const auto user = DLUserManagement::sharedPointer();
  return user->isLogin() && !user->userName().empty() && !user->userPwd().empty() && user->isLoginWithLotteryBinded();
}

void YRKLTRegisterCompletedViewController::buttonAction(int64_t tag) {
  // The step is remembered because login, account query and token are asynchronous; tokenReply
  // reads it to carry on with what the user chose. A later tap overwrites it, and the last choice
  // is the one carried out.
  curFunctionIndex_ = tag - 8000;
  if (checkLoginStatus()) gotoFunction(curFunctionIndex_);
  else requestToken();
}

void YRKLTRegisterCompletedViewController::backAction() {
  // Going back is treated as a fourth step, number 3, so that it too can wait for the login and
  // end in gotoFunction.
  curFunctionIndex_ = 3;
  if (checkLoginStatus()) processAccountResult(YRKLTAccountResult::kCompleted);
  else requestToken();
}

// Picks up the chain at the stage that is missing: a login with the stored pair, then the lottery
// account, then the server token. Whichever stage it starts from, success leads to tokenReply,
// which resumes the remembered step.
void YRKLTRegisterCompletedViewController::requestToken() {
  const auto user = DLUserManagement::sharedPointer();
  const bool stored = !user->userName().empty() && !user->userPwd().empty();
  std::weak_ptr<YRKLTRegisterCompletedViewController> weak = sharedAs<YRKLTRegisterCompletedViewController>();
  if (!user->isLogin() && stored) {
    LTLP::showHud(*this);
    logInLotteryWithStoredUser([weak](int status, int64_t lotteryId) {
      auto self = weak.lock();
      if (!self) return;
      if (isLoginSuccess(status)) {
        // No lottery account came with the login, so the query runs first and
        // handAccountResultDelegate asks for the token after it. The indicator is left up on
        // purpose, as the work is still going on.
        if (lotteryId <= 0) {
          self->queryLotteryAccount();
        } else {
          requestServerToken([weak](bool ok) {
            if (auto page = weak.lock()) page->tokenReply(ok);
          });
        }
        return;
      }
      // Reached only after an unsuccessful login; the successful paths leave the indicator to
      // tokenReply or to the failed query's code.
      LTLP::hideHud(*self);
      if (status == 1) LTLP::toast("用户名密码错误");
      else if (status >= 0) LTLP::toast("其它原因");
    });
  } else if (!user->isLoginWithLotteryBinded()) {
    LTLP::showHud(*this);
    queryLotteryAccount();
  } else if (stored) {
    // Logged in and bound: only the token is missing for the step.
    LTLP::showHud(*this);
    requestServerToken([weak](bool ok) {
      if (auto page = weak.lock()) page->tokenReply(ok);
    });
  }
}

void YRKLTRegisterCompletedViewController::handAccountResultDelegate(int code) {
  // The chain ends here when the query fails: the step is not carried out, and the buttons can be
  // tapped again to start over.
  if (code == YRKLTAccountResult::kAccountQueryFailed) {
    LTLP::hideHud(*this);
  } else if (code == YRKLTAccountResult::kAccountQueried) {
    // The query asked for the token already; the step waits for a token of its own.
    std::weak_ptr<YRKLTRegisterCompletedViewController> weak = sharedAs<YRKLTRegisterCompletedViewController>();
    requestServerToken([weak](bool ok) {
      if (auto page = weak.lock()) page->tokenReply(ok);
    });
  }
}

// The common end of the token requests made by this page. The indicator goes in both cases, but
// the remembered step is taken only with a token.
void YRKLTRegisterCompletedViewController::tokenReply(bool ok) {
  LTLP::hideHud(*this);
  if (ok) gotoFunction(curFunctionIndex_);
}

// Steps 0 to 2 belong to the buttons tagged 8000 to 8002 and step 3 to the back button. Steps 2
// and 3 both report kCompleted; 2 then also switches to the first tab.
void YRKLTRegisterCompletedViewController::gotoFunction(int64_t step) {
  switch (step) {
    case 0: {
      const std::string token = YRKAppContext::sharedInstance().deviceToken();
      // The page's address carries the token, so without one it is not opened. The token is
      // percent-encoded, because characters such as & or + would otherwise change the query.
      if (token.empty()) return;
      auto browser = LTLP::pushBrowser(*this,
                                       YRKConfiguredServer("LotteryWebServer") + "/lottery/index.php?r=user.bind&token=" +
                                           fnd::percentEncode(token),
                                       "身份信息认证");
      // pushBrowser returns null without a navigation controller. The delegate is what brings the
      // final address back to browserFinished.
      if (browser) browser->setBrowserDelegate(sharedAs<YRKLTRegisterCompletedViewController>());
      return;
    }
    case 1: {
      auto recharge = CMViewController::create<YRKLTRechargeViewController>();
      recharge->setGoBackTargetControllerName(std::string(className()));
      if (navigationController()) navigationController()->pushViewController(recharge, true);
      return;
    }
    case 2:
      processAccountResult(YRKLTAccountResult::kCompleted);
      YRKLTRedirectHandler::sharedInstance().redirectTabBarVCWithIndex(0, fnd::Value());
      return;
    case 3: processAccountResult(YRKLTAccountResult::kCompleted); return;
    default: return;
  }
}

// Reads the result of the identity page from the address it ends on: for an address ending in
// "?mobile=123&x=1" the part after the question mark is parsed and "123" is taken. An address
// without a question mark is parsed as an empty query.
void YRKLTRegisterCompletedViewController::browserFinished(const std::string& url) {
  const auto question = url.find('?');
  const fnd::Value query = YRKLTBrowserViewController::parseQueryString(question == std::string::npos ? "" : url.substr(question + 1));
  // The parsed value is asked for a key only when it is a dictionary; anything else leads to the
  // same branch as a missing number.
  const fnd::Value mobile = query.isDictionary() ? query.get("mobile") : fnd::Value();
  if (!mobile.isString() || mobile.str().empty()) {
    // No number came back, so the browser is taken off and the user returns to the three choices;
    // nothing is saved.
    if (auto nav = navigationController()) nav->popViewController(true);
    return;
  }
  DLUserManagement::sharedPointer()->saveUserInfo(fnd::Value::dictionary({{"uik_mobile", mobile.str()}}));
  // The account page may be showing the old data, so it is told to reload. The cast gives null
  // when that tab holds another page, and the step is skipped.
  if (auto mine = std::dynamic_pointer_cast<YRKLTMyLotteryViewController>(YRKLTRedirectHandler::lotteryTabPage(3)))
    mine->setForceRefresh(true);
}

// ================================================================ account completed

void YRKLTAccountCompletedViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("");
}

// Stores the texts and then calls apply, so the page can be filled before it is pushed as well as
// after. An empty text leaves its label blank.
void YRKLTAccountCompletedViewController::setTitle(const std::string& title, const std::string& completedText,
                                                   const std::string& operationText, const std::string& passwordText,
                                                   const std::string& attachText, const std::string& userName) {
  YRKLTAccountBaseViewController::setTitle(title);
  completedText_ = completedText;
  operationText_ = operationText;
  passwordText_ = passwordText;
  attachText_ = attachText;
  userName_ = userName;
  apply();
}

void YRKLTAccountCompletedViewController::setIsNeedChangeNickName(bool on) {
  needNickName_ = on;
  apply();
}

void YRKLTAccountCompletedViewController::setIsNeedAds(bool on) {
  // Passing false neither cancels a running request nor removes advertisements already shown.
  if (!on) return;
  // The request object belongs to the page and is used again on a second call, so it outlives this
  // method while the download runs.
  if (!adsRequest_) adsRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
  const std::string url = YRKConfiguredServer("NewsWebServer") + LTLP::kAdsDocumentPath;
  std::weak_ptr<YRKLTAccountCompletedViewController> weak = sharedAs<YRKLTAccountCompletedViewController>();
  adsRequest_->sendRequestCompletionSuccessFailure(
      YRKHTTPDataRequest::mappingDownloadJson(fnd::Value(), url, "WMDAdvertiseInfo"), nullptr,
      [weak](const fnd::Value& reply) {
        auto info = reply.objectAs<WMDAdvertiseInfo>();
        if (auto self = weak.lock(); self && info) self->getedAdvertiseData(info);
      },
      [](const fnd::Value&) { CMLOG(CMLogLevelInfo, "the account page's advertisements could not be had"); });
}

// The loop does not stop at a match, so the last group with the wanted id wins. If none matches,
// imageInfo_ keeps its earlier content, and with nothing in it showAds draws nothing.
void YRKLTAccountCompletedViewController::getedAdvertiseData(const std::shared_ptr<WMDAdvertiseInfo>& info) {
  const fnd::Value& groups = info->advertiseArray();
  for (size_t i = 0; i < groups.count(); ++i) {
    auto group = groups.at(i).objectAs<YRKAdvertiseItem>();
    if (group && group->itemId() == LTLP::kAdsGroup) imageInfo_ = group->imagesArray();
  }
  showAds();
}

// Called both when the views are loaded and when the data arrives. The first of the two calls
// finds the panel or the pictures missing and returns; the second builds the strip.
void YRKLTAccountCompletedViewController::showAds() {
  if (!panel_ || imageInfo_.count() == 0) return;
  // A repeated call replaces the strip instead of laying a second one over it.
  if (adsImageView_) adsImageView_->removeFromSuperview();
  const double w = panel_->bounds().width();
  const size_t count = imageInfo_.count();
  // The strip covers y 185 to 237 in the panel, between the attached text, which ends at 160, and
  // the button at 300.
  adsImageView_ = std::make_shared<ui::View>(gfx::Rect{0, 185, w, 52});
  adsImageView_->setIdentifier("account-completed-ads");
  headlineScrollV_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, w, 52});
  headlineScrollV_->setPagingEnabled(true);
  headlineScrollV_->setBounces(false);
  headlineScrollV_->setShowsHorizontalScrollIndicator(false);
  headlineScrollV_->setDelegate(std::static_pointer_cast<ui::ScrollViewDelegate>(sharedAs<YRKLTAccountCompletedViewController>()));
  // One panel width per picture: with three pictures on a 320-point panel the content is 960 wide,
  // and the last picture starts at x 640 with tag 12.
  headlineScrollV_->setContentSize({w * static_cast<double>(count), 52});
  std::weak_ptr<YRKLTAccountCompletedViewController> weak = sharedAs<YRKLTAccountCompletedViewController>();
  for (size_t i = 0; i < count; ++i) {
    const gfx::Rect frame{w * static_cast<double>(i), 0, w, 52};
    auto picture = std::make_shared<ui::ImageView>(frame);
    picture->setContentMode(ui::ContentMode::ScaleAspectFill);
    picture->setClipsToBounds(true);
    picture->setTag(LTLP::kAdsPictureTag + static_cast<int64_t>(i));
    // An entry of another type still gets its empty picture and its tap area, so that positions,
    // tags and page dots keep matching the indices of imageInfo_.
    auto ad = imageInfo_.at(i).objectAs<AdDataItem>();
    if (ad) UIImageView_YRKURLCache::yrk_setImageWithURL(picture, ad->adinfo().stringValue());
    headlineScrollV_->addSubview(picture);
    // The picture takes the tap through a clear button over it.
    auto tap = ui::Button::buttonWithType(ui::ButtonType::Custom);
    tap->setFrame(frame);
    tap->setIdentifier("account-completed-ad-" + std::to_string(i));
    const int64_t tag = picture->tag();
    tap->addTarget([weak, tag](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->asyncImageViewClicked(tag);
    }, ui::ControlEvents::TouchUpInside);
    headlineScrollV_->addSubview(tap);
  }
  adsImageView_->addSubview(headlineScrollV_);
  pageControl_ = std::make_shared<ui::PageControl>(gfx::Rect{w - 70, 28, 50, 30});
  pageControl_->setBackgroundColor(gfx::Color::clear());
  pageControl_->setNumberOfPages(static_cast<int64_t>(count));
  pageControl_->setCurrentPage(0);
  adsImageView_->addSubview(pageControl_);
  panel_->addSubview(adsImageView_);
}

// Paging lets the strip come to rest on whole pages, so offset over width gives the page: 640 /
// 320 is 2. Other scroll views are ignored, and the width test prevents a division by zero before
// layout.
void YRKLTAccountCompletedViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  if (&scrollView != headlineScrollV_.get() || !pageControl_) return;
  const double width = scrollView.bounds().width();
  if (width <= 0) return;
  const auto page = static_cast<int64_t>(std::floor(scrollView.contentOffset().x / width));
  if (page >= 0 && page < pageControl_->numberOfPages()) pageControl_->setCurrentPage(page);
}

void YRKLTAccountCompletedViewController::asyncImageViewClicked(int64_t tag) {
  // Undoes the tag offset: 12 becomes index 2. The range is tested against the present list, since
  // a newer reply may have replaced the one the buttons were built from.
  const int64_t index = tag - LTLP::kAdsPictureTag;
  if (index < 0 || index >= static_cast<int64_t>(imageInfo_.count())) return;
  auto ad = imageInfo_.at(static_cast<size_t>(index)).objectAs<AdDataItem>();
  if (ad) YRKLTBrowserViewController::followAdvertisementLink(navigationController(), ad->adlink().stringValue());
}

void YRKLTAccountCompletedViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(LTLP::kLightGrey);
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, area.y(), w, 400});
  // A set panel_ is the sign for showAds that there is something to draw on.
  panel_ = panel;
  panel->setBackgroundColor(gfx::Color::white());
  completed_ = LTLP::label({0, 0, w, 50}, "", gfx::Font::boldSystemFont(25), gfx::Color::fromRGB(252, 83, 31),
                           gfx::TextAlignment::Center);
  // The box is only a background: it spans y 55 to 95, and the operation label at 62 appears
  // inside it because it is added to the panel afterwards.
  auto box = std::make_shared<ui::View>(gfx::Rect{15, 55, w - 30, 40});
  box->setBackgroundColor(gfx::Color::fromRGB(245, 245, 245));
  box->layer()->setBorderWidth(0.5);
  box->layer()->setBorderColor(LTLP::kFieldBorder);
  box->layer()->setCornerRadius(3);
  operation_ = LTLP::label({25, 62, w - 50, 25}, "", gfx::Font::systemFont(15), gfx::Color::fromRGB(80, 80, 80),
                           gfx::TextAlignment::Center);
  password_ = LTLP::label({25, 90, w - 50, 25}, "", gfx::Font::systemFont(15), gfx::Color::fromRGB(80, 80, 80));
  reminder_ = LTLP::label({15, 100, w - 30, 30}, "您还未设置昵称，赶紧去个人中心取个响亮的名字吧", gfx::Font::systemFont(12),
                          gfx::Color::fromRGB(140, 140, 140), gfx::TextAlignment::Center);
  attach_ = LTLP::label({25, 120, w - 50, 40}, "", gfx::Font::systemFont(13), gfx::Color::fromRGB(80, 80, 80));
  attach_->setNumberOfLines(0);
  auto done = LTLP::button({20, 300, w - 40, 40}, "完成", true);
  done->setTag(1);
  LTLP::onTap(done, *this, [](YRKLTAccountCompletedViewController& self) { self.btnAction(); });
  for (const auto& v : std::vector<std::shared_ptr<ui::View>>{completed_, box, operation_, password_, reminder_, attach_, done})
    panel->addSubview(v);
  view()->addSubview(panel);
  LTLP::backButton(*this, [weak = LTLP::weakOf(*this)] {
    if (auto self = weak.lock()) self->backAction();
  });
  // Texts, the nickname reminder and advertisements may all have been supplied before the page was
  // loaded, so both calls catch up on them here.
  apply();
  showAds();
}

void YRKLTAccountCompletedViewController::apply() {
  // Before loading there are no labels to fill. They are all made in loadUIData, so testing the
  // first is enough.
  if (!completed_) return;
  completed_->setText(completedText_);
  completed_->setBackgroundColor(completedText_.empty() ? gfx::Color::clear() : LTLP::kLightGrey);
  operation_->setText(operationText_);
  password_->setText(passwordText_);
  attach_->setText(attachText_);
  reminder_->setHidden(!needNickName_);
}

// Logs the new account in before the page is left. When somebody is logged in already, or no name
// and password are stored, there is nothing to send and the page completes straight away.
void YRKLTAccountCompletedViewController::btnAction() {
  const auto user = DLUserManagement::sharedPointer();
  if (user->isLogin() || user->userName().empty() || user->userPwd().empty()) {
    completedLogin();
    return;
  }
  LTLP::showHud(*this);
  std::weak_ptr<YRKLTAccountCompletedViewController> weak = sharedAs<YRKLTAccountCompletedViewController>();
  logInLotteryWithStoredUser([weak](int status, int64_t lotteryId) {
    auto self = weak.lock();
    if (!self) return;
    LTLP::hideHud(*self);
    // A negative status keeps the page open, so the button can be tapped again. A refusal by the
    // server is reported as kLoginAbandoned, and a login without a lottery account waits for the
    // query.
    if (status < 0) {
      LTLP::toast("操作失败，请重试");
    } else if (!isLoginSuccess(status)) {
      self->processAccountResult(YRKLTAccountResult::kLoginAbandoned);
    } else if (lotteryId <= 0) {
      self->queryLotteryAccount();
    } else {
      self->completedLogin();
    }
  });
}

// The back button completes the flow without trying to log in, unlike "完成".
void YRKLTAccountCompletedViewController::backAction() { completedLogin(); }

void YRKLTAccountCompletedViewController::completedLogin() { processAccountResult(YRKLTAccountResult::kCompleted); }

void YRKLTAccountCompletedViewController::handAccountResultDelegate(int code) {
  // A failed account query completes the page as well: the login itself has succeeded by then.
  if (code == YRKLTAccountResult::kAccountQueried || code == YRKLTAccountResult::kAccountQueryFailed) completedLogin();
}

// ================================================================ password after automatic registration

void YRKLTSetPwdAfterAutoRegisterViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("密码设置");
}

// The flag is stored even when the controls do not exist yet; loadUIData calls this method again
// once they do.
void YRKLTSetPwdAfterAutoRegisterViewController::setIsNeedProtocal(bool on) {
  needProtocol_ = on;
  if (agree_) agree_->setHidden(!on);
  if (link_) link_->setHidden(!on);
}

void YRKLTSetPwdAfterAutoRegisterViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double x = (area.width() - 280) / 2;
  auto panel = LTLP::passwordPanel(*this, area, 38, password_);
  password_->setReturnKeyType(ui::ReturnKeyType::Done);
  LTLP::returnMovesTo(password_, nullptr);
  show_ = LTLP::passwordSwitch(password_);
  // The box and the link join up: on a 320-point screen x is 20, the box covers 85 to 145 and the
  // link goes on from 145 to 235.
  agree_ = LTLP::checkBox({x + 65, 80, 60, 30}, "同意");
  link_ = LTLP::link({x + 125, 80, 90, 30}, "《用户协议》", gfx::Color::fromRGB(0, 139, 218), 13);
  auto submit = LTLP::button({x, 120, 280, 40}, "提交", true, 15);
  // The tags are those of buttonAction: 2 the agreement box, 3 the rules, 10 submit; the back
  // button below sends 0.
  const std::pair<std::shared_ptr<ui::Button>, int64_t> buttons[] = {{agree_, 2}, {link_, 3}, {submit, 10}};
  for (const auto& [b, tag] : buttons) {
    b->setTag(tag);
    const int64_t t = tag;
    LTLP::onTap(b, *this, [t](YRKLTSetPwdAfterAutoRegisterViewController& self) { self.buttonAction(t); });
  }
  for (const auto& v : std::vector<std::shared_ptr<ui::View>>{password_, agree_, link_, submit}) panel->addSubview(v);
  view()->addSubview(panel);
  // Applies a setting made before loading, now that the box and the link can be hidden or shown.
  setIsNeedProtocal(needProtocol_);
  LTLP::backButton(*this, [weak = LTLP::weakOf(*this)] {
    if (auto self = weak.lock()) self->buttonAction(0);
  });
}

void YRKLTSetPwdAfterAutoRegisterViewController::buttonAction(int64_t tag) {
  switch (tag) {
    case 0: processAccountResult(YRKLTAccountResult::kSetPasswordLeft); return;
    case 1: password_->setSecureTextEntry(!show_->isOn()); return;
    case 2: LTLP::toggle(*agree_, "同意"); return;
    case 3: LTLP::pushRules(*this); return;
    case 10: break;
    default: return;
  }
  const std::string password = password_->text();
  if (password.empty()) return LTLP::toast("请输入密码");
  // Without the agreement controls there is nothing to agree to.
  if (needProtocol_ && !agree_->isSelected()) return LTLP::toast("请阅读并同意用户协议！");
  if (improveType_ != 4) return;
  LTLP::showHud(*this);
  std::weak_ptr<YRKLTSetPwdAfterAutoRegisterViewController> weak = sharedAs<YRKLTSetPwdAfterAutoRegisterViewController>();
  YRKAccountDataModule::sharedInstance().doCreateHVAccountAndPWdWithBindValue(
      "", password, [weak, password](const fnd::Value& reply, const DLErrorPtr&) {
        auto self = weak.lock();
        if (!self) return;
        LTLP::hideHud(*self);
        auto answer = reply.objectAs<MRDCommonInterface2972Subtype149>();
        // The name in the answer becomes the user's login name, so a status of 0 without a name is
        // treated as a failure too.
        if (!answer || answer->status() != 0 || answer->userName().empty()) {
          LTLP::toast("一键注册失败，请重新再试", 3.0);
          return;
        }
        const std::string name = answer->userName();
        const auto user = DLUserManagement::sharedPointer();
        // Clearing has to come first: done after the save, it would wipe out the pair just stored,
        // which the completion page needs for its login.
        user->clearUserInfo();
        user->saveUserInfo(fnd::Value::dictionary({{kUikUsername, name}, {kUikPwd, password}}));
        // An earlier version kept the automatic registration (with its password) in a plain file.
        CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(kAutoRegisterFile));
        auto done = CMViewController::create<YRKLTAccountCompletedViewController>();
        // The page is not loaded yet; its texts wait in its members until loadUIData applies them.
        // The generated name is shown because the user has not chosen it and will need it to log
        // in again.
        done->setTitle("登录", "恭喜，注册成功！", fnd::format("您的用户名：%@", name), "", "", name);
        done->setIsNeedAds(true);
        done->setIsNeedChangeNickName(true);
        done->setAccountDelegate(self);
        if (self->navigationController()) self->navigationController()->pushViewController(done, true);
      });
}

// The login page knows this flow by kPasswordSet, so completion is translated into that code; a
// refused login goes up unchanged, and other codes are dropped.
void YRKLTSetPwdAfterAutoRegisterViewController::handAccountResultDelegate(int code) {
  if (code == YRKLTAccountResult::kCompleted) processAccountResult(YRKLTAccountResult::kPasswordSet);
  else if (code == YRKLTAccountResult::kLoginAbandoned) processAccountResult(YRKLTAccountResult::kLoginAbandoned);
}

// ================================================================ login password setting

void YRKLTSetPassWordViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("密码设置");
}

void YRKLTSetPassWordViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double x = (area.width() - 280) / 2;
  auto panel = LTLP::passwordPanel(*this, area, 35, password_);
  password_->setFont(gfx::Font::systemFont(13));
  password_->setReturnKeyType(ui::ReturnKeyType::Next);
  password_->setIdentifier("set-login-password");
  LTLP::returnMovesTo(password_, nullptr);
  show_ = LTLP::passwordSwitch(password_);
  show_->setTag(1);
  auto submit = LTLP::button({x, 170, 280, 40}, "提交", true, 15);
  submit->setTag(2);
  LTLP::onTap(submit, *this, [](YRKLTSetPassWordViewController& self) { self.buttonAction(2); });
  panel->addSubview(password_);
  panel->addSubview(submit);
  view()->addSubview(panel);
  LTLP::backButton(*this, [weak = LTLP::weakOf(*this)] {
    if (auto self = weak.lock()) self->buttonAction(0);
  });
}

void YRKLTSetPassWordViewController::buttonAction(int64_t tag) {
  if (tag == 0) {
    // The keyboard is closed while the page is still on screen, since closeKeyboard finds the
    // field through the page's window.
    LTLP::closeKeyboard(*this);
    processAccountResult(YRKLTAccountResult::kSetPasswordLeft);
    return;
  }
  if (tag == 1) {
    password_->setSecureTextEntry(!show_->isOn());
    return;
  }
  if (tag != 2) return;
  const std::string password = password_->text();
  if (password.empty()) return LTLP::toast("请输入密码");
  LTLP::closeKeyboard(*this);
  LTLP::showHud(*this);
  std::weak_ptr<YRKLTSetPassWordViewController> weak = sharedAs<YRKLTSetPassWordViewController>();
  YRKAccountDataModule::sharedInstance().doChangeUserPwdWithNewPassword(
      password, [weak, password](const fnd::Value& reply, const DLErrorPtr&) {
        // The views and the push that follows belong on the main thread. The weak pointer is
        // locked only there, so a page closed in the meantime is left alone.
        fnd::DispatchQueue::mainQueue().async([weak, reply, password] {
          auto self = weak.lock();
          if (!self) return;
          LTLP::hideHud(*self);
          auto answer = reply.objectAs<MRDCommonInterface2972Subtype127>();
          // A missing answer becomes -1, which passwordSet reports with its general message.
          self->passwordSet(answer ? answer->status() : -1, password);
        });
      });
}

// Continues after the server has answered: 1 is a wrong old password, any other value but 0 is a
// general error, and 0 leads on to binding a phone number. On an error the field keeps its text
// for another try.
void YRKLTSetPassWordViewController::passwordSet(int64_t status, const std::string& password) {
  if (status == 1) return LTLP::toast("原密码错误");
  if (status != 0) return LTLP::toast("其它错误");
  // The module has stored the new password with the name; an automatic registration's file goes.
  CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(YRKLTSetPwdAfterAutoRegisterViewController::kAutoRegisterFile));
  const auto user = DLUserManagement::sharedPointer();
  // Writes the password only if the store does not hold it already; the later logins with the
  // stored user depend on it being the new one.
  if (user->userPwd() != password) user->saveUserInfo(fnd::Value::dictionary({{kUikPwd, password}}));
  // This page stays in the navigation stack beneath the next one, so the password is removed from
  // its field.
  password_->setText("");
  auto improve = CMViewController::create<YRKLTImproveAccountViewController>();
  improve->setAccountDelegate(sharedAs<YRKLTSetPassWordViewController>());
  // With this flag a verified number leads to a confirmation page, which reports to the delegate
  // set above. The result therefore reaches this page directly from the confirmation.
  improve->setIsNeedComplete(true);
  const double w = view()->bounds().width();
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 60});
  header->addSubview(LTLP::label({20, 0, w - 40, 40}, "密码设置成功", gfx::Font::boldSystemFont(20),
                                 gfx::Color::fromRGB(252, 83, 31)));
  header->addSubview(LTLP::label({20, 40, w - 40, 20}, fnd::format("用户名：%@", user->userName()),
                                 gfx::Font::systemFont(13), gfx::Color::fromRGB(252, 83, 31)));
  // Asking for the view comes before moveBackView() and attachTip(), since in UIKit that request
  // is what loads a page's controls. Both results are tested for null all the same.
  const auto& page = improve->view();
  if (auto panel = improve->moveBackView()) {
    gfx::Rect f = panel->frame();
    header->setFrame({0, f.y(), 320, 60});
    // Makes room for the header: a panel at y 10 gives its place to the header and moves to 70,
    // directly below the header's 60 points.
    f.origin.y += 60;
    panel->setFrame(f);
  }
  page->addSubview(header);
  if (auto tip = improve->attachTip()) tip->setText("为了方便中大奖时第一时间联系您，请补充手机号信息。");
  if (navigationController()) navigationController()->pushViewController(improve, true);
}

void YRKLTSetPassWordViewController::handAccountResultDelegate(int code) {
  // The password has been changed before the phone page opens, so skipping the number counts as
  // success just as verifying it does.
  if (code == YRKLTAccountResult::kPhoneVerified || code == YRKLTAccountResult::kPhoneSkipped)
    processAccountResult(YRKLTAccountResult::kPasswordSet);
}

// ================================================================ password reset

YRKLTFindPasswordView::YRKLTFindPasswordView(const gfx::Rect& frame, std::weak_ptr<FindPasswordDelegate> delegate)
    : ui::View(frame), delegate_(std::move(delegate)) {
  setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.5));
  // The height used for centring is 250 although the panel is 160 high, which places it above the
  // middle: in a view 568 high it covers y 159 to 319.
  auto panel = std::make_shared<ui::View>(gfx::Rect{30, (frame.height() - 250) / 2, frame.width() - 60, 160});
  panel->setBackgroundColor(gfx::Color::fromRGB(191, 191, 191));
  panel->addSubview(LTLP::label({0, 0, panel->frame().width(), 30}, "找回密码", gfx::Font::systemFont(15),
                                gfx::Color::black(), gfx::TextAlignment::Center));
  auto area = std::make_shared<ui::View>(gfx::Rect{0, 30, panel->frame().width(), 130});
  area->setBackgroundColor(gfx::Color::fromRGB(220, 220, 220));
  panel->addSubview(area);
  // The number in each row is what findPasswordByMethod receives, and the flag selects the strong
  // colours. Cancel is a row like the others, with the method 0.
  const std::tuple<std::string, int, bool> rows[] = {
      {"手机号重置密码", 1, true}, {"联系客服：" + lotteryServicePhone(), 3, true}, {"取消", 0, false}};
  double y = 10;
  const double bx = (panel->frame().width() - 200) / 2;
  for (const auto& [title, method, strong] : rows) {
    auto b = std::make_shared<ui::Button>(gfx::Rect{bx, y, 200, 30});
    b->setTitle(title);
    b->titleLabel()->setFont(gfx::Font::systemFont(13));
    b->setTitleColor(strong ? gfx::Color::black() : gfx::Color::fromRGB(178, 178, 178));
    b->setBackgroundColor(strong ? gfx::Color::fromRGB(255, 183, 0) : gfx::Color::fromRGB(60, 60, 60));
    b->setTag(method);
    const int m = method;
    // No shared pointer to this view exists while its constructor runs, so the handler captures
    // `this`. The buttons belong to the view's own tree, and buttonAction takes a shared pointer
    // as its first step.
    b->addTarget([this, m](ui::Control&, const ui::Event*) { buttonAction(m); }, ui::ControlEvents::TouchUpInside);
    area->addSubview(b);
    // The rows start at 10, 50 and 90 and are 30 high, so the last one ends 10 above the bottom of
    // the 130-point area.
    y += 40;
  }
  addSubview(panel);
}

void YRKLTFindPasswordView::buttonAction(int method) {
  // Taking the view off its parent may release the last reference to it, so it is held until the
  // method has returned.
  auto keep = shared_from_this();
  if (auto d = delegate_.lock()) d->findPasswordByMethod(method);
  removeFromSuperview();
}

void YRKLTFindPasswordByPhoneViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("密码重置");
}

void YRKLTFindPasswordByPhoneViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  const double x = (w - 280) / 2;
  view()->setBackgroundColor(LTLP::kLightGrey);
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, area.y(), w, 300});
  panel->setBackgroundColor(gfx::Color::white());
  phone_ = LTLP::field({x, 15, 280, 38}, "请输入您的手机号", "");
  phone_->setKeyboardType(ui::KeyboardType::PhonePad);
  phone_->setIdentifier("LotteryResetPhone");
  code_ = LTLP::field({x, 65, 170, 38}, "请输入验证码", "");
  code_->setKeyboardType(ui::KeyboardType::NumberPad);
  code_->setIdentifier("LotteryResetCode");
  auto getCode = LTLP::button({x + 180, 65, 100, 38}, "获取验证码", false, 15);
  getCode->setTitleColor(gfx::Color::fromRGB(89, 2, 0));
  getCode->setBackgroundColor(gfx::Color::fromRGB(160, 205, 250));
  // The fields follow each other at y 15, 65 and 115, and their return keys lead through them in
  // the same order before the last one closes the keyboard.
  password_ = LTLP::field({x, 115, 280, 38}, "请输入密码", "", 13);
  password_->setIdentifier("LotteryResetPassword");
  password_->setReturnKeyType(ui::ReturnKeyType::Done);
  show_ = LTLP::passwordSwitch(password_);
  for (const auto& f : {phone_, code_, password_}) f->setTextColor(gfx::Color::fromRGB(152, 152, 152));
  LTLP::returnMovesTo(phone_, code_);
  LTLP::returnMovesTo(code_, password_);
  LTLP::returnMovesTo(password_, nullptr);
  auto submit = LTLP::button({x, 220, 280, 40}, "提  交", true, 20);
  // Tag 1 asks for the code and tag 3 submits; buttonAction tells them apart by these numbers.
  const std::pair<std::shared_ptr<ui::Button>, int64_t> buttons[] = {{getCode, 1}, {submit, 3}};
  for (const auto& [b, tag] : buttons) {
    b->setTag(tag);
    const int64_t t = tag;
    LTLP::onTap(b, *this, [t](YRKLTFindPasswordByPhoneViewController& self) { self.buttonAction(t); });
  }
  for (const auto& v : std::vector<std::shared_ptr<ui::View>>{phone_, code_, getCode, password_, submit}) panel->addSubview(v);
  view()->addSubview(panel);
  LTLP::backButton(*this, [weak = LTLP::weakOf(*this)] {
    if (auto self = weak.lock()) self->processAccountResult(YRKLTAccountResult::kPasswordResetLeft);
  });
}

void YRKLTFindPasswordByPhoneViewController::buttonAction(int64_t tag) {
  std::weak_ptr<YRKLTFindPasswordByPhoneViewController> weak = sharedAs<YRKLTFindPasswordByPhoneViewController>();
  if (tag == 1) {
    const std::string number = phone_->text();
    // The format of the number is checked before a message is requested. The submit path only asks
    // that number, code and password are filled in.
    if (!YRKLotteryContext::CheckPhoneNumInput(number)) return LTLP::toast("请输入正确的手机号");
    YRKAccountDataModule::sharedInstance().doGetSMSVaildCodeWithClientType(
        0, number, [](const fnd::Value& reply, const DLErrorPtr& error) {
          auto sms = reply.objectAs<MRDCommonInterface2972Subtype111>();
          if (!sms) {
            if (error) LTLP::toast("操作失败，请重试");
            return;
          }
          // The cast keeps the low eight bits, so a status of -1 reads as 255 and gets the general
          // message.
          const int status = static_cast<uint8_t>(sms->status());
          LTLP::toast(status == 0 ? "验证码发送成功" : status == 1 ? "手机号码错误" : "其它错误");
        });
    return;
  }
  if (tag == 2) {
    password_->setSecureTextEntry(!show_->isOn());
    return;
  }
  if (tag != 3) return;
  const std::string number = phone_->text();
  const std::string code = code_->text();
  const std::string password = password_->text();
  if (number.empty()) return LTLP::toast("请先获取验证码");
  if (code.empty()) return LTLP::toast("请输入验证码");
  if (password.empty()) return LTLP::toast("请输入密码");
  LTLP::showHud(*this);
  // The code travels as a number, so leading zeros drop out: "0123" is sent as 123.
  YRKAccountDataModule::sharedInstance().doResetPasswordWithUserName(
      userName_, password, number, lotteryVerifyCodeValue(code),
      [weak, password](const fnd::Value& reply, const DLErrorPtr& error) {
        auto self = weak.lock();
        if (!self) return;
        LTLP::hideHud(*self);
        auto answer = reply.objectAs<MRDCommonInterface2972Subtype139>();
        if (!answer) {
          if (error) LTLP::toast("操作失败，请重试");
          return;
        }
        if (answer->status() == 0) {
          // The new password is kept with the account's name (the keychain's pair), so that the
          // completed page logs in with it and not with a password the reset has replaced.
          const auto user = DLUserManagement::sharedPointer();
          // Another user's session must not remain beside the new name and password, so it is
          // cleared before the pair is saved. If the same user is logged in, the session stays,
          // and the completion page then skips its login.
          if (user->isLogin() && user->userName() != answer->userName()) user->clearUserInfo();
          user->saveUserInfo(fnd::Value::dictionary({{kUikUsername, answer->userName()}, {kUikPwd, password}}));
          auto done = CMViewController::create<YRKLTFindPasswordCompletedViewController>();
          done->setAccountDelegate(self);
          if (self->navigationController()) self->navigationController()->pushViewController(done, true);
        } else {
          LTLP::toast(answer->status() == 1 ? "验证码错误" : "其它问题");
        }
      });
}

// Turns the completion page's code into the one by which the login page recognises a reset; it
// then shows the stored name and returns to its form.
void YRKLTFindPasswordByPhoneViewController::handAccountResultDelegate(int code) {
  if (code == YRKLTAccountResult::kCompleted) processAccountResult(YRKLTAccountResult::kPasswordReset);
}

void YRKLTFindPasswordCompletedViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("密码重置");
}

void YRKLTFindPasswordCompletedViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(gfx::Color::white());
  // The reset cannot be undone by going back, so both the standard back button and a custom one
  // are removed and the button below is the way out.
  navigationItem().setHidesBackButton(true);
  navigationItem().setLeftBarButtonItem(nullptr);
  auto box = std::make_shared<ui::View>(gfx::Rect{20, area.y() + 25, w - 40, 40});
  box->setBackgroundColor(LTLP::kButtonGrey);
  box->layer()->setCornerRadius(4);
  box->addSubview(LTLP::label({0, 0, 62, 40}, "用户名: ", gfx::Font::systemFont(14), LTLP::kLabelGrey, gfx::TextAlignment::Center));
  // The name comes from the user store, so it has to be saved there before this page is pushed, as
  // the phone page does.
  operation_ = LTLP::label({62, 0, w - 102, 40}, DLUserManagement::sharedPointer()->userName(), gfx::Font::systemFont(16),
                           gfx::Color::fromRGB(80, 80, 80));
  box->addSubview(operation_);
  view()->addSubview(box);
  view()->addSubview(LTLP::label({20, area.y() + 95, w - 40, 50}, "密码重置成功！", gfx::Font::boldSystemFont(25),
                                 gfx::Color::fromRGB(250, 172, 44), gfx::TextAlignment::Center));
  auto done = LTLP::button({20, area.y() + 175, w - 40, 40}, "完  成", true, 20);
  done->setTag(1);
  LTLP::onTap(done, *this, [](YRKLTFindPasswordCompletedViewController& self) { self.btnAction(); });
  view()->addSubview(done);
}

// Logs in with the stored new password unless a user is logged in already or the pair is
// incomplete. A negative status leaves the page open for another try, a refusal is reported as
// kLoginAbandoned, and a missing lottery account is queried before the page reports completion.
void YRKLTFindPasswordCompletedViewController::btnAction() {
  const auto user = DLUserManagement::sharedPointer();
  if (user->isLogin() || user->userName().empty() || user->userPwd().empty()) {
    processAccountResult(YRKLTAccountResult::kCompleted);
    return;
  }
  LTLP::showHud(*this);
  std::weak_ptr<YRKLTFindPasswordCompletedViewController> weak = sharedAs<YRKLTFindPasswordCompletedViewController>();
  logInLotteryWithStoredUser([weak](int status, int64_t lotteryId) {
    auto self = weak.lock();
    if (!self) return;
    LTLP::hideHud(*self);
    if (status < 0) LTLP::toast("操作失败，请重试");
    else if (!isLoginSuccess(status)) self->processAccountResult(YRKLTAccountResult::kLoginAbandoned);
    else if (lotteryId <= 0) self->queryLotteryAccount();
    else self->processAccountResult(YRKLTAccountResult::kCompleted);
  });
}

void YRKLTFindPasswordCompletedViewController::handAccountResultDelegate(int code) {
  // The codes 3, 4 and 11 to 14 all end the page with kCompleted; others, such as 5 or 10, leave
  // it open.
  if (code == 3 || code == 4 || (code >= 11 && code <= 14)) processAccountResult(YRKLTAccountResult::kCompleted);
}

void YRKLTFindPasswordByEmailViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("密码重置");
}

void YRKLTFindPasswordByEmailViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  view()->setBackgroundColor(gfx::Color::white());
  // This page pops itself and reports no code, so the login page's result handler is not involved
  // when the user goes back.
  LTLP::backButton(*this, [weak = LTLP::weakOf(*this)] {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  });
}

}  // namespace yrk
