/*
 * Builds the trade login forms and turns their input into login calls on a delegate. One base
 * class lays out the rows by form kind and broker type, checks the input and routes the button;
 * the subclasses add what differs, above all the Hong Kong form with its texted code. Construction
 * has two steps, layout in the constructor and wiring afterwards, so forms must come from the
 * create functions. User defaults carry the keep-online time and the last trade type between
 * forms, and DLDataManagement carries the login type that decides which login runs.
 */
#include "WTLoginViews.h"

#include <random>

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "TradeArtwork.h"
#include "TradeLoginModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "UIViewController+KeyboardButton.h"
#include "WTUIUtil.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebView.h"
#include "YRKLTUIUtil.h"
#include "YRKPlaceholderPage.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"
#include "YRKTradeRootViewController.h"
#include "WTBrokerServerFetch.h"
#include "WTSecurityCompanyListController.h"
#include "Foundation/NotificationCenter.h"
#include "UIViewController+HUD.h"
#include "TRDLoginReplies.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace wt_login_views_detail {

// Labels start at 15 and are 72 wide, so the fields of the general forms start at x = 87. The Hong
// Kong form has its own numbers.
constexpr double kMargin = 15;
constexpr double kLabelWidth = 72;
constexpr gfx::Color kOnlineColor = gfx::Color::fromRGB(64, 74, 125);

// The application's own window is preferred; the key window is the fallback and can be missing
// too, which is why the callers check for null.
std::shared_ptr<ui::Window> window() {
  if (auto w = YRKProjectContext::sharedInstance().appWindow()) return w;
  return ui::WindowRegistry::shared().keyWindow();
}

void alert(const std::string& message) {
  auto a = std::make_shared<ui::AlertView>("提示信息", message, nullptr, "确定");
  a->show();
}

void resign(ui::View& root) { UIViewController_KeyboardButton::endEditing(root); }

// The time is kept as text in minutes. Up to 180 it is shown as stored, "180" giving "180分钟";
// above that it is divided by 1440 and shown in days. For 2520 minutes, 1.75 days, the rounded
// form gives "2天" and the other "1天".
std::string protectTimeTitle(bool rounded) {
  const std::string stored = fnd::UserDefaults::standard().stringForKey(kTradeProtectTimeKey).value_or("180");
  const double minutes = fnd::text::doubleValue(stored);
  if (minutes <= 180) return stored + "分钟";
  const double days = minutes / 1440;
  // A refresh rounds as the panel prints its values ("%.f"); a new control counts whole days.
  if (rounded) return fnd::format("%.f天", days);
  return std::to_string(static_cast<int64_t>(days)) + "天";
}

}  // namespace wt_login_views_detail

namespace lv = wt_login_views_detail;

// ---- WTHoldOnLineView ----

WTHoldOnLineView::WTHoldOnLineView(const gfx::Rect& frame) : ui::View(frame) {
  auto& defaults = fnd::UserDefaults::standard();
  // A missing time is written as 180 minutes before the controls are built, so the selected image
  // drawn below agrees with what is stored.
  if (defaults.objectForKey(kTradeProtectTimeKey).isNil()) {
    defaults.setString("180", kTradeProtectTimeKey);
    defaults.synchronize();
  }
  auto toggle = std::make_shared<ui::Button>(gfx::Rect{0, 0, 70, frame.height()});
  toggle->setTag(1);
  // The closures hold a plain this because the buttons are children of this view. A button kept
  // beyond the life of the view must not be pressed.
  toggle->addTarget([this](ui::Control&, const ui::Event*) { buttonAction(1); }, ui::ControlEvents::TouchUpInside);
  chooseImageView_ = std::make_shared<ui::ImageView>(TradeArtwork::image("holdOnLineSelect.png"));
  chooseImageView_->setFrame({0, (frame.height() - 15) / 2, 15, 15});
  toggle->addSubview(chooseImageView_);
  auto caption = std::make_shared<ui::Label>(gfx::Rect{19, 0, 51, frame.height()});
  caption->setText("保持在线");
  caption->setTextColor(lv::kOnlineColor);
  caption->setFont(gfx::Font::systemFont(12));
  toggle->addSubview(caption);
  addSubview(toggle);
  timeOutSettingButton_ = std::make_shared<ui::Button>(gfx::Rect{75, (frame.height() - 18) / 2, 57, 18});
  timeOutSettingButton_->setTag(2);
  timeOutSettingButton_->setBackgroundImage(TradeArtwork::image("180minite.png"));
  timeOutSettingButton_->setBackgroundImage(TradeArtwork::image("180miniteSelected.png"), ui::ControlState::Selected);
  timeOutSettingButton_->setTitleColor(lv::kOnlineColor);
  timeOutSettingButton_->titleLabel()->setFont(gfx::Font::systemFont(12));
  timeOutSettingButton_->setTitle(lv::protectTimeTitle(false));
  timeOutSettingButton_->addTarget([this](ui::Control&, const ui::Event*) { buttonAction(2); },
                                   ui::ControlEvents::TouchUpInside);
  addSubview(timeOutSettingButton_);
}

// Tag 2 only asks the delegate to open the time panel. Tag 1 switches keep-online: off means that
// the stored key is absent, not zero, and on starts again at 180 minutes whatever was chosen
// before. The time button is hidden while the switch is off, so the panel cannot be opened from it
// then.
void WTHoldOnLineView::buttonAction(int64_t tag) {
  if (tag == 2) {
    if (auto d = delegate()) d->settingProtectTime();
    return;
  }
  auto& defaults = fnd::UserDefaults::standard();
  if (isSettingTimeOut_) {
    defaults.removeObjectForKey(kTradeProtectTimeKey);
    defaults.synchronize();
    isSettingTimeOut_ = false;
    timeOutSettingButton_->setHidden(true);
    chooseImageView_->setImage(TradeArtwork::image("holdOnLine.png"));
  } else {
    defaults.setString("180", kTradeProtectTimeKey);
    defaults.synchronize();
    isSettingTimeOut_ = true;
    timeOutSettingButton_->setHidden(false);
    chooseImageView_->setImage(TradeArtwork::image("holdOnLineSelect.png"));
    updateData();
  }
}

void WTHoldOnLineView::updateData() { timeOutSettingButton_->setTitle(lv::protectTimeTitle(true)); }

// ---- WTFinaceView ----

std::shared_ptr<WTFinaceView> WTFinaceView::create(const gfx::Rect& frame) {
  // The web view's delegate is set here and not in the constructor, because a shared pointer to
  // the view exists only once make_shared has returned.
  auto view = std::make_shared<WTFinaceView>(frame);
  view->webView_->setDelegate(view);
  return view;
}

WTFinaceView::WTFinaceView(const gfx::Rect& frame) : ui::ScrollView(frame) {
  webView_ = YRKCommonWebView::create({0, 0, frame.width(), frame.height()});
  webView_->setBackgroundColor(gfx::Color::clear());
  webView_->setScalesPageToFit(true);
  webView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  addSubview(webView_);
}

void WTFinaceView::reload(const std::string& url) { webView_->loadRequest(url); }

// ---- WTLoginBaseView ----

std::shared_ptr<WTLoginBaseView> WTLoginBaseView::create(Kind kind, const gfx::Rect& frame,
                                                         const std::string& brokerName, int32_t builtInInternalType,
                                                         bool isLockedSecurity) {
  // wire needs shared_from_this, which does not work inside a constructor, so it runs after the
  // form is made. The Hong Kong case returns early because its own create already wires; a second
  // wire would add the button targets twice, and one tap would log in twice.
  std::shared_ptr<WTLoginBaseView> view;
  switch (kind) {
    case Kind::Normal:
      view = std::make_shared<WTNormalLoginView>(frame, brokerName, builtInInternalType, isLockedSecurity);
      break;
    case Kind::SingleVerify:
      view = std::make_shared<WTSingleVerifyLoginView>(frame, brokerName, isLockedSecurity);
      break;
    case Kind::MultipleVerify:
      view = std::make_shared<WTMultipleVerifyLoginView>(frame, brokerName, isLockedSecurity);
      break;
    case Kind::HSY:
      view = std::make_shared<WTHSYLoginView>(frame, brokerName, isLockedSecurity);
      break;
    case Kind::HongKong:
      return WTHKTradeLoginView::create(frame, brokerName);
  }
  view->wire();
  return view;
}

// layOut runs while only the base part of the object exists, so a virtual call from it would not
// reach a subclass. That is why the rows are chosen by kind_, and why the Hong Kong form adds its
// own row later in its own constructor.
WTLoginBaseView::WTLoginBaseView(Kind kind, const gfx::Rect& frame, const std::string& brokerName,
                                 int32_t builtInInternalType, bool isLockedSecurity)
    : ui::View(frame),
      kind_(kind),
      securityCompanyName_(brokerName),
      builtInInternalType_(builtInInternalType),
      isLockedSecurity_(isLockedSecurity) {
  setBackgroundColor(gfx::Color::clear());
  layOut();
}

bool WTLoginBaseView::marginBroker() const {
  return YRKProjectContext_TradeRedirectFunc::isTradeSupportForMargin(securityCompanyName_);
}

void WTLoginBaseView::addLabel(double y, const std::string& text) {
  addSubview(WTUIUtil::createLabelWithFrameText({lv::kMargin, y, lv::kLabelWidth, kRowHeight}, text));
}

std::shared_ptr<ComboxView> WTLoginBaseView::addCombox(double y, double width, bool deletable) {
  auto box = ComboxView::create({lv::kMargin + lv::kLabelWidth, y, width, kRowHeight}, deletable);
  box->textField()->layer()->setBorderWidth(0.7);
  box->textField()->layer()->setBorderColor(WTUIUtil::kFieldBorderColor);
  addSubview(box);
  return box;
}

// The label is first made with no height to measure its wrapped text, at most 1000 high, and is
// then placed in a box with 20 points above and below. With top = 50 and a text height of 54 the
// box runs from 50 to 144 and the button starts at 184, 40 points lower. No account or password
// field is made for such a form, so those members stay null.
void WTLoginBaseView::layOutNotice(double top, const std::string& text, const std::string& buttonTitle) {
  const double w = bounds().width();
  auto label = std::make_shared<ui::Label>(gfx::Rect{lv::kMargin, 0, w - 2 * lv::kMargin, 0});
  label->setText(text);
  label->setNumberOfLines(0);
  label->setFont(gfx::Font::systemFont(15));
  label->setTextColor(gfx::Color::fromWhite(0.4));
  const double textHeight = label->sizeThatFits({w - 2 * lv::kMargin, 1000}).height;
  auto box = std::make_shared<ui::View>(gfx::Rect{0, top, w, textHeight + 40});
  box->setBackgroundColor(gfx::Color::fromWhite(0.96));
  box->layer()->setBorderWidth(1);
  box->layer()->setBorderColor(gfx::Color::fromWhite(0.84));
  label->setFrame({lv::kMargin, 20, w - 2 * lv::kMargin, textHeight});
  box->addSubview(label);
  addSubview(box);
  loginButton_ = WTUIUtil::createButtonText({lv::kMargin, top + 20 + textHeight + 60, w - 2 * lv::kMargin, 35}, buttonTitle);
  addSubview(loginButton_);
}

void WTLoginBaseView::layOutHongKong() {
  const double w = bounds().width();
  // Fields start at 90 and leave 15 at the right: a width of 320 gives 215.
  const double c = w - 105;
  auto label = [&](double y, const char* text) {
    addSubview(WTUIUtil::createLabelWithFrameText({15, y, 70, kRowHeight}, text));
  };
  auto box = [&](double y, bool deletable) {
    auto b = ComboxView::create({90, y, c, kRowHeight}, deletable);
    b->textField()->layer()->setBorderWidth(0.7);
    b->textField()->layer()->setBorderColor(WTUIUtil::kFieldBorderColor);
    addSubview(b);
    return b;
  };
  label(15, "券       商");
  securityCompanyField_ = box(15, false);
  securityCompanyField_->textField()->setText(securityCompanyName_);
  // Never shown: the Hong Kong accounts have the one account type.
  accountTypeField_ = ComboxView::create({90, 15, c, kRowHeight}, false);
  // The hidden box still gets its one entry and a selection, so code that reads the account type
  // finds a value. It is also why checkIsVaild can leave out the type check for this kind.
  accountTypeField_->setListData({"客户号"});
  accountTypeField_->setSelectedRow(0);
  accountTypeField_->setHidden(true);
  label(55, "账       号");
  tradeAccountField_ = box(55, true);
  tradeAccountField_->textField()->setKeyboardType(ui::KeyboardType::ASCIICapable);
  label(95, "密       码");
  passwordField_ = WTUIUtil::createTextFieldKeyboardType({90, 95, c, kRowHeight}, ui::KeyboardType::NumbersAndPunctuation);
  passwordField_->setSecureTextEntry(true);
  passwordField_->setIdentifier("TradeLoginPassword");
  addSubview(passwordField_);
  // The check box is not put on screen. It stays selected, so the trade type choice comes out as
  // common trade.
  chkCommonTrade_ = std::make_shared<CheckBoxView>(gfx::Rect{});
  chkCommonTrade_->setSelected(true);
  // The rows are 40 apart, and this one at 135 and the button at 165 are the resting places
  // without a code row. updateCodeRow uses the same two numbers, so a change here must be made
  // there too.
  holdOnLineView_ = std::make_shared<WTHoldOnLineView>(gfx::Rect{15, 135, 135, 20});
  addSubview(holdOnLineView_);
  loginButton_ = WTUIUtil::createButtonText({15, 165, w - 30, 35}, "登  录");
  loginButton_->setIdentifier("TradeLoginButton");
  addSubview(loginButton_);
  // The view raised last lies on top. The broker box comes last because its opened list falls over
  // the account row; the other way round, the account box would cover that list.
  bringSubviewToFront(tradeAccountField_.get());
  bringSubviewToFront(securityCompanyField_.get());
}

// Rows are placed from the top with y as the running position; a row that is left out does not
// move y, so the rest close up. The notice forms return early after the broker row.
void WTLoginBaseView::layOut() {
  if (kind_ == Kind::HongKong) {
    layOutHongKong();
    return;
  }
  const double w = bounds().width();
  // The width left for a field after both margins and the label: 320 - 15 - 72 - 15 = 218.
  const double control = w - lv::kMargin - lv::kLabelWidth - lv::kMargin;
  double y = 10;
  addLabel(y, "券       商");
  if (isLockedSecurity_) {
    securityCompanyField_ = addCombox(y, control, false);
    securityCompanyField_->setEnabled(false);
  } else {
    // The 75 points given up hold a 70-point button and a gap of 5. At width 320 the box ends at
    // 230 and the button starts at 235.
    securityCompanyField_ = addCombox(y, control - 75, false);
    securityCompanySetting_ = WTUIUtil::createBoardButton({w - lv::kMargin - 70, y, 70, kRowHeight}, "券商设置");
    addSubview(securityCompanySetting_);
  }
  securityCompanyField_->textField()->setText(securityCompanyName_);
  y += kRowPitch;

  if (builtInInternalType_ == 1 || builtInInternalType_ == 2) {
    std::string text = fnd::format(
        "尊敬的用户：\n       即日起，您可以点击下方按钮直接打开%@进行委托交易，给您带来不便深表歉意，敬请谅解！ ",
        securityCompanyName_);
    // The built-in sentence is the fallback. A non-empty "content" from the broker's entry
    // replaces it; a broker without an id or with empty content keeps it.
    if (auto id = WTUserManagement::securityCompanyId(securityCompanyName_)) {
      const fnd::Value entry = WTUserManagement::independentAPPInfo(*id);
      if (!entry.stringFor("content").empty()) text = entry.stringFor("content");
    }
    layOutNotice(y, text, "打开委托");
    return;
  }
  if (builtInInternalType_ == 3) {
    layOutNotice(y,
                 fnd::format("        即日起，“%@”调用模式由外挂模式调整为内嵌模式，之前给您带来的不便敬请谅解！"
                             "亲们仍然可以从平台中选择“%@”进行委托交易。",
                             securityCompanyName_, securityCompanyName_),
                 "进入券商");
    return;
  }

  // Both boxes are made even when the trade type row is not shown, since tradeTypeChoice,
  // submitLogin and the check box handlers read them. Only showsTradeType_ decides whether they
  // become subviews.
  chkCommonTrade_ = std::make_shared<CheckBoxView>(gfx::Rect{lv::kMargin + lv::kLabelWidth, y, control / 2, kRowHeight});
  chkCommonTrade_->setCheckBoxText("普通交易");
  chkMarginTrade_ =
      std::make_shared<CheckBoxView>(gfx::Rect{lv::kMargin + lv::kLabelWidth + control / 2, y, control / 2, kRowHeight});
  chkMarginTrade_->setCheckBoxText("融资融券");
  showsTradeType_ = kind_ != Kind::HSY && kind_ != Kind::HongKong && marginBroker() && !isLockedSecurity_;
  if (showsTradeType_) {
    addLabel(y, "交易类型");
    addSubview(chkCommonTrade_);
    addSubview(chkMarginTrade_);
    // A stored 1 preselects margin trade; another value or none gives common trade.
    // addTradeAccountButtonAction writes this key, so the choice survives the change to a new
    // form.
    const bool margin = fnd::UserDefaults::standard().integerForKey("LastLoginType") == 1;
    chkMarginTrade_->setSelected(margin);
    chkCommonTrade_->setSelected(!margin);
    y += kRowPitch;
  } else {
    chkCommonTrade_->setSelected(true);
  }

  if (kind_ != Kind::HongKong) {
    addLabel(y, "账号类型");
    accountTypeField_ = addCombox(y, control, false);
    y += kRowPitch;
  }

  addLabel(y, "账       号");
  // With the concentrated flag at 1, or with a locked broker, there is no button for adding an
  // account, and the account box takes the 45 points that button and its gap would need.
  const bool fullAccount = WTVerifyCellPhone::sharedInstance().concentratedTradeFlag() == 1 || isLockedSecurity_ ||
                           kind_ == Kind::HongKong;
  tradeAccountField_ = addCombox(y, fullAccount ? control : control - 45, true);
  tradeAccountField_->textField()->setKeyboardType(ui::KeyboardType::ASCIICapable);
  if (!fullAccount) {
    addTradeAccountButton_ = WTUIUtil::createBoardButton({w - lv::kMargin - 40, y, 40, kRowHeight}, "添加");
    addSubview(addTradeAccountButton_);
  }
  y += kRowPitch;

  addLabel(y, "密       码");
  passwordField_ = WTUIUtil::createTextFieldKeyboardType(
      {lv::kMargin + lv::kLabelWidth, y, control, kRowHeight},
      kind_ == Kind::HSY ? ui::KeyboardType::NumbersAndPunctuation : ui::KeyboardType::Default);
  passwordField_->setSecureTextEntry(true);
  passwordField_->setIdentifier("TradeLoginPassword");
  addSubview(passwordField_);
  y += kRowPitch;

  if (kind_ == Kind::SingleVerify) {
    addLabel(y, "通讯密码");
    verifyInputField_ = WTUIUtil::createTextFieldKeyboardType({lv::kMargin + lv::kLabelWidth, y, control, kRowHeight},
                                                              ui::KeyboardType::NumbersAndPunctuation);
    verifyInputField_->setSecureTextEntry(true);
    addSubview(verifyInputField_);
    y += kRowPitch;
  } else if (kind_ == Kind::MultipleVerify) {
    addLabel(y, "验证方式");
    verifyTypeField_ = addCombox(y, control - 45, false);
    // The label takes the 40 points left beside the kind box and shows the number made by
    // setVerifyCodeStatus, which the user has to copy. It starts empty because the kinds arrive
    // later through setVerifyTypeData.
    randVerifyCodeLabel_ = WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
        {w - lv::kMargin - 40, y, 40, kRowHeight}, "", gfx::Color::fromRGB(248, 127, 80), gfx::Font::boldSystemFont(15),
        gfx::TextAlignment::Center);
    addSubview(randVerifyCodeLabel_);
    y += kRowPitch;
    addLabel(y, "验证输入");
    verifyInputField_ = WTUIUtil::createTextFieldKeyboardType({lv::kMargin + lv::kLabelWidth, y, control, kRowHeight},
                                                              ui::KeyboardType::NumbersAndPunctuation);
    addSubview(verifyInputField_);
    y += kRowPitch;
  }

  holdOnLineView_ = std::make_shared<WTHoldOnLineView>(gfx::Rect{lv::kMargin, y, 135, 20});
  addSubview(holdOnLineView_);
  loginButton_ = WTUIUtil::createButtonText({lv::kMargin, y + 30, w - 2 * lv::kMargin, 35}, "登  录");
  loginButton_->setIdentifier("TradeLoginButton");
  addSubview(loginButton_);
  // A box opened later lies over the rows under it.
  for (const auto& box : {verifyTypeField_, tradeAccountField_, accountTypeField_, securityCompanyField_})
    if (box) bringSubviewToFront(box.get());
}

// Connects the finished rows to this form and must run exactly once. Rows that a kind or notice
// form lacks are null and skipped; the broker box exists in all forms. The account type box
// reports picks only in the normal form, and the HSY password field gets no delegate here, so its
// return key does not submit through textFieldShouldReturn.
void WTLoginBaseView::wire() {
  auto self = std::static_pointer_cast<WTLoginBaseView>(shared_from_this());
  std::weak_ptr<WTLoginBaseView> weak = self;
  securityCompanyField_->setDelegate(self);
  if (tradeAccountField_) tradeAccountField_->setDelegate(self);
  if (accountTypeField_ && kind_ == Kind::Normal) accountTypeField_->setDelegate(self);
  if (verifyTypeField_) verifyTypeField_->setDelegate(self);
  if (chkCommonTrade_) chkCommonTrade_->setDelegate(self);
  if (chkMarginTrade_) chkMarginTrade_->setDelegate(self);
  if (holdOnLineView_) holdOnLineView_->setDelegate(self);
  if (passwordField_ && kind_ != Kind::HSY) passwordField_->setDelegate(self);
  // The outer lambda may take weak by reference because it is used only within this call. The
  // stored inner one copies it, since it runs long after wire has returned, and does nothing once
  // the form is gone.
  auto on = [&weak](const std::shared_ptr<ui::Button>& button, void (WTLoginBaseView::*action)()) {
    if (!button) return;
    button->addTarget([weak, action](ui::Control&, const ui::Event*) {
      if (auto v = weak.lock()) ((*v).*action)();
    }, ui::ControlEvents::TouchUpInside);
  };
  on(securityCompanySetting_, &WTLoginBaseView::securityCompanySettingButtonAction);
  on(addTradeAccountButton_, &WTLoginBaseView::addTradeAccountButtonAction);
  on(loginButton_, &WTLoginBaseView::submitLogin);
}

// Gives 0 for common and 1 for margin trade. A notice form, which has no boxes, and a broker
// without margin trade give 0 whatever the boxes say.
int32_t WTLoginBaseView::tradeTypeChoice() const {
  if (!chkCommonTrade_ || !marginBroker()) return 0;
  return chkCommonTrade_->selected() ? 0 : 1;
}

void WTNormalLoginView::clearView() {
  // The notice forms (a broker trading in its own application) have no password.
  if (passwordField()) passwordField()->setText("");
}

void WTNormalLoginView::openAccount() { YRKTradeRootViewController::OpenAccount(); }

std::string WTSingleVerifyLoginView::getExtendPwd() const { return verifyInputField()->text(); }

void WTSingleVerifyLoginView::clearView() {
  passwordField()->setText("");
  verifyInputField()->setText("");
}

// The selected row is an index into the codes that setVerifyTypeData stored beside the names. With
// the codes "2" and "5", row 1 gives "5"; no selection or a row past the end gives an empty
// string.
std::string WTMultipleVerifyLoginView::getExtendPwdFlag() const {
  const int32_t row = verifyTypeField()->selectedRow();
  if (row >= 0 && static_cast<size_t>(row) < verifyTypeKeys().size()) return verifyTypeKeys()[static_cast<size_t>(row)];
  return "";
}

std::string WTMultipleVerifyLoginView::getExtendPwd() const { return verifyInputField()->text(); }

void WTMultipleVerifyLoginView::clearView() {
  passwordField()->setText("");
  verifyInputField()->setText("");
}

void WTHSYLoginView::clearView() { passwordField()->setText(""); }

void WTLoginBaseView::securityCompanySettingButtonAction() {
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    nav->pushViewController(YRKTradePages::make(YRKTradePages::kBrokerSettings), true);
}

void WTLoginBaseView::addTradeAccountButtonAction() {
  // The trade type is saved before the phone check, so it is kept even when no account can be
  // added. Only the normal form saves it.
  if (kind_ == Kind::Normal) {
    fnd::UserDefaults::standard().setInteger(getTradeLoginType(), "LastLoginType");
    fnd::UserDefaults::standard().synchronize();
  }
  auto phone = WTUserManagement::getMobileAccountInfo(securityCompanyName_);
  // Adding an account reuses the broker's stored phone and its code. Without a record, or with
  // either part empty, the tap has no effect beyond the saved trade type.
  if (!phone || phone->cellPhone().empty() || phone->verifyCode().empty()) return;
  auto& verifier = WTVerifyCellPhone::sharedInstance();
  verifier.firstSendD(phone);
  verifier.setIsSameSecurityAddNewAccount(true);
}

bool WTLoginBaseView::textFieldShouldReturn(ui::TextField& field) {
  // Return in the password field submits, also in the forms with a second input under it. If that
  // input is still empty, checkIsVaild stops the login and asks for it.
  const bool submit = passwordField_ && &field == passwordField_.get();
  for (const auto& f : {passwordField_, verifyInputField_})
    if (f) f->resignFirstResponder();
  if (submit) submitLogin();
  return true;
}

// Checks the rows from top to bottom and stops at the first failure, so the user sees one alert at
// a time. It reads the account and password fields without null checks; submitLogin therefore
// handles the notice forms, which lack them, before calling it.
bool WTLoginBaseView::checkIsVaild() {
  lv::resign(*this);
  if (kind_ != Kind::HongKong && (!accountTypeField_ || accountTypeField_->textField()->text().empty())) {
    lv::alert("未获取到账号类型");
    return false;
  }
  if (tradeAccountField_->textField()->text().empty()) {
    lv::alert("请输入交易账号");
    return false;
  }
  if (passwordField_->text().empty()) {
    lv::alert("请输入交易密码");
    return false;
  }
  if (kind_ == Kind::SingleVerify && verifyInputField_->text().empty()) {
    lv::alert("请输入通讯密码");
    return false;
  }
  if (kind_ == Kind::MultipleVerify) {
    const std::string kindName = verifyTypeField_->textField()->text();
    if (verifyInputField_->text().empty()) {
      lv::alert("请输入" + kindName);
      return false;
    }
    // For this kind the input must equal the number on the label beside it. For the other kinds it
    // only has to be non-empty here, and its value is passed on through getExtendPwd.
    if (kindName == "验证码" && verifyInputField_->text() != randVerifyCodeLabel_->text()) {
      lv::alert("您输入的验证码错误");
      return false;
    }
  }
  return true;
}

// Handles the button in a fixed order. Broker types 1 and 2 open another application, type 3 opens
// the broker list, and none of these has input to check. Other forms are checked first and then
// routed by kind; the HSY and Hong Kong forms start their own login and return, while the rest
// reach sendLoginDProtocol.
void WTLoginBaseView::submitLogin() {
  auto& data = DLDataManagement::sharedDLDataManagement();
  if (builtInInternalType_ == 1 || builtInInternalType_ == 2) {
    auto broker = WTUserManagement::securityCompany(securityCompanyName_);
    auto& app = ui::Application::sharedApplication();
    if (broker) {
      if (!broker->hqAddressList().empty()) {
        // For these brokers the first market address is used as a URL scheme, so "abc" becomes
        // "abc:". The one broker named below gets a longer address with the pending trade, in
        // which an unknown trade type gives "&id=0".
        std::string url = broker->hqAddressList().front()->address() + ":";
        if (kind_ == Kind::Normal && securityCompanyName_ == "海通证券") {
          const std::string type = data.tradeType();
          const char* id = type == "unloginmr"   ? "&id=21001"
                           : type == "unloginmc" ? "&id=21002"
                           : type == "unlogincd" ? "&id=21003"
                           : type == "unlogincc" ? "&id=21004"
                                                 : "&id=0";
          url = broker->hqAddressList().front()->address() + "://api=ht&type=trade" + id + "&code=" + data.tradeCode() +
                "&callback=yrkurl&app=yrk";
          // The pending code and type are cleared as soon as they are in the address, so the next
          // tap does not carry the same trade again.
          data.setTradeCode("");
          data.setTradeType("");
        }
        // If the application cannot be opened, the first trade address is tried as its download
        // page. If that cannot be opened either, nothing happens.
        if (app.canOpenURL(url)) {
          app.openURL(url);
        } else if (!broker->wtAddressList().empty()) {
          const std::string download = broker->wtAddressList().front()->address();
          if (app.canOpenURL(download)) app.openURL(download);
        }
      } else if (!broker->wtAddressList().empty()) {
        const std::string download = broker->wtAddressList().front()->address();
        if (app.canOpenURL(download)) app.openURL(download);
      }
    }
    // The user may have picked another name in the box; it goes back to the broker this form was
    // made for.
    securityCompanyField_->textField()->setText(securityCompanyName_);
    return;
  }
  if (builtInInternalType_ == 3) {
    // The flag is cleared before the broker list opens, and the list page gets the broker name so
    // that it knows which one the user came from.
    WTVerifyCellPhone::sharedInstance().setIsSavedDepartmentInfo(false);
    auto page = YRKTradePages::make(YRKTradePages::kBrokerList);
    if (auto list = std::dynamic_pointer_cast<WTSecurityCompanyListController>(page)) list->setThirdregist(securityCompanyName_);
    if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, false);
    return;
  }
  if (!checkIsVaild()) return;
  switch (kind_) {
    case Kind::Normal:
      // The normal form goes on only when the login type is already 0 and otherwise stops without
      // a message. The two verify forms set it to 0 themselves.
      if (data.YunLoginType() != 0) return;
      break;
    case Kind::SingleVerify:
    case Kind::MultipleVerify:
      data.setYunLoginType(0);
      break;
    case Kind::HSY:
      // The broker name decides the login type: 2 when it contains the text sought here, otherwise
      // 1. The type is stored before the delegate is called, and each type has its own delegate
      // method.
      data.setYunLoginType(securityCompanyName_.find("金证云") != std::string::npos ? 2 : 1);
      if (data.YunLoginType() == 1)
        if (auto d = delegate()) d->requestOpenPlatformLogin();
      if (data.YunLoginType() == 2)
        if (auto d = delegate()) d->requestJZYUserLogin();
      return;
    case Kind::HongKong:
      if (auto hk = dynamic_cast<WTHKTradeLoginView*>(this)) hk->submitHongKong();
      return;
  }
  auto d = delegate();
  if (!d) return;
  // The chosen trade type is noted as an operation item only for brokers with margin trade, and
  // before the login is sent. It does not influence the login itself.
  if (marginBroker()) {
    if (chkCommonTrade_->selected())
      YRKCommonRequestModule::sharedInstance().addOperationItem(1348);
    else if (chkMarginTrade_->selected())
      YRKCommonRequestModule::sharedInstance().addOperationItem(1344);
  }
  d->sendLoginDProtocol();
}

// Finds the account type row that belongs to an account row, and remembers the account in
// tradeLoginAccount_ on the way. No match gives the number of types, one past the last row: with
// types "0" and "1", an account of type "1" gives 1 and one of type "7" gives 2. The caller's
// range check then leaves the type box as it is. No types at all gives 0.
int32_t WTLoginBaseView::loadTradeAccountTypeDidSelectRowAtIndex(const std::string& brokerName, int32_t row) {
  std::string sought;
  const auto accounts = WTUserManagement::tradeLoginAccounts(brokerName);
  if (!brokerName.empty() && row >= 0 && static_cast<size_t>(row) < accounts.size()) {
    tradeLoginAccount_ = accounts[static_cast<size_t>(row)];
    sought = tradeLoginAccount_->accountType();
  }
  const bool byGivenName = kind_ == Kind::SingleVerify || kind_ == Kind::MultipleVerify;
  const auto types = WTUserManagement::supportLoginAccountTypes(byGivenName ? brokerName : securityCompanyName_);
  if (types.empty()) return 0;
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i]->accountType() == sought) return static_cast<int32_t>(i);
  return static_cast<int32_t>(types.size());
}

// The way back, from a type row to the first account of that type; -1 stands for no such account.
// Types are compared as numbers here, so "01" and "1" match, whereas the method above compares
// them as text.
int32_t WTLoginBaseView::loadTradeAccountDidSelectRowAtIndex(const std::string& brokerName, int32_t row) {
  if (brokerName.empty()) return -1;
  const auto types = WTUserManagement::supportLoginAccountTypes(brokerName);
  if (row < 0 || static_cast<size_t>(row) >= types.size()) return -1;
  const auto accounts = WTUserManagement::tradeLoginAccounts(brokerName);
  if (accounts.empty()) return -1;
  const int64_t wanted = fnd::text::longLongValue(types[static_cast<size_t>(row)]->accountType());
  for (size_t i = 0; i < accounts.size(); ++i)
    if (fnd::text::longLongValue(accounts[i]->accountType()) == wanted) return static_cast<int32_t>(i);
  return -1;
}

void WTLoginBaseView::comboxViewDidSelectRowAtIndex(ComboxView& box, int32_t row) {
  // In this form a pick in whichever box refreshes the verification row, so a shown number is
  // replaced by a new one.
  if (kind_ == Kind::MultipleVerify) setVerifyCodeStatus();
  const std::string broker = securityCompanyField_->textField()->text();
  auto d = delegate();
  if (&box == securityCompanyField_.get()) {
    if (d) d->changeSecurityCompany(broker);
  } else if (&box == tradeAccountField_.get()) {
    // Picking an account pulls the type box along. The row is checked against the box's own list,
    // because the lookup can return a row past its end.
    const int32_t typeRow = loadTradeAccountTypeDidSelectRowAtIndex(broker, row);
    if (accountTypeField_ && typeRow >= 0 && static_cast<size_t>(typeRow) < accountTypeField_->listData().size())
      accountTypeField_->setSelectedRow(typeRow);
    if (kind_ != Kind::HSY && d) d->changeTradeAccount(tradeAccountField_->textField()->text());
  } else if (&box == accountTypeField_.get()) {
    const int32_t accountRow = loadTradeAccountDidSelectRowAtIndex(broker, row);
    // A type without a saved account empties the account field, so an account of the former type
    // is not sent with the new one. The password is cleared in either case, since it belonged to
    // the account shown before.
    if (accountRow < 0) {
      tradeAccountField_->textField()->setText("");
    } else if (static_cast<size_t>(accountRow) < tradeAccountField_->listData().size()) {
      tradeAccountField_->setSelectedRow(accountRow);
    }
    passwordField_->setText("");
  }
}

void WTLoginBaseView::comboxViewDeleteRowAtIndexText(ComboxView& box, int32_t row, const std::string& text) {
  // Only saved accounts can be deleted. The form changes nothing itself; the delegate gets the
  // broker, the row and the text.
  if (&box != tradeAccountField_.get()) return;
  if (auto d = delegate())
    d->deleteSecurityCompanyDeleteRowAtIndexTradeAccount(securityCompanyField_->textField()->text(), row, text);
}

void WTLoginBaseView::checkBoxViewClickCheckBox(CheckBoxView& box, bool selected) {
  // The two boxes work as a pair: selecting margin clears common, and clearing margin selects
  // common. The other box is set before the delegate is called, so a delegate that asks for the
  // trade type while loading the accounts gets the new one.
  CheckBoxView& other = &box == chkCommonTrade_.get() ? *chkMarginTrade_ : *chkCommonTrade_;
  other.setSelected(!selected);
  if (auto d = delegate()) d->loadSavedTradeAccount(securityCompanyField_->textField()->text());
  if (passwordField_) passwordField_->setText("");
}

void WTLoginBaseView::setMarginClicked(bool margin) {
  if (!chkCommonTrade_) return;
  chkMarginTrade_->setSelected(margin);
  chkCommonTrade_->setSelected(!margin);
  if (auto d = delegate()) d->loadSavedTradeAccount(securityCompanyField_->textField()->text());
  if (passwordField_) passwordField_->setText("");
}

// The codes and the names are filled in the same order, because getExtendPwdFlag uses the row of
// the name as the index of the code. The status is refreshed last, when the box has its new list.
void WTLoginBaseView::setVerifyTypeData(const std::vector<std::pair<std::string, std::string>>& kinds) {
  if (!verifyTypeField_) return;
  std::vector<std::string> names;
  verifyTypeKeys_.clear();
  for (const auto& [code, name] : kinds) {
    verifyTypeKeys_.push_back(code);
    names.push_back(name);
  }
  verifyTypeField_->setListData(names);
  setVerifyCodeStatus();
}

void WTLoginBaseView::setVerifyCodeStatus() {
  if (!verifyTypeField_ || !randVerifyCodeLabel_ || !verifyInputField_) return;
  if (verifyTypeField_->textField()->text() == "验证码") {
    static std::mt19937 generator{std::random_device{}()};
    // The remainder plus 1000 keeps the number between 1000 and 9999, so it has four digits and no
    // leading zero: 12345 % 9000 = 3345 gives 4345. The generator is static and seeded once for
    // all forms.
    randVerifyCodeLabel_->setText(std::to_string(generator() % 9000 + 1000));
    verifyInputField_->setSecureTextEntry(false);
  } else {
    randVerifyCodeLabel_->setText("");
    // Other kinds ask for something secret, so the input is masked and the label emptied. The
    // number above stands on screen anyway and is typed in plain sight.
    verifyInputField_->setSecureTextEntry(true);
  }
}

void WTLoginBaseView::settingProtectTime() {
  auto w = lv::window();
  if (!w) return;
  if (!protectView_) {
    protectView_ = std::make_shared<WTTimeOutProtectView>(ui::Screen::main().bounds());
    // The panel is made hidden because the toggle below turns the state round; the first call
    // therefore shows it. It is made once and kept for later calls.
    protectView_->setHidden(true);
    protectView_->setDelegate(std::static_pointer_cast<WTLoginBaseView>(shared_from_this()));
  }
  if (!protectView_->superview()) w->addSubview(protectView_);
  protectView_->setHidden(!protectView_->isHidden());
  protectView_->initData();
  if (protectView_->isHidden()) {
    if (auto cover = w->viewWithTag(YRKLTUIUtil::kCoverViewTag)) cover->removeFromSuperview();
  } else {
    w->addSubview(YRKLTUIUtil::coverViewWithFrame(w->bounds()));
    // The cover was added after the panel and would lie over it, so the panel is raised again.
    // Without this the cover would be on top of the panel.
    w->bringSubviewToFront(protectView_.get());
  }
}

void WTLoginBaseView::dismissProtectView() {
  if (!protectView_ || protectView_->isHidden()) return;
  // The panel may have changed the stored time, so the title is read again before the panel goes.
  // The cover is found by its tag, as in settingProtectTime, because no pointer to it is kept.
  if (holdOnLineView_) holdOnLineView_->updateData();
  protectView_->setHidden(true);
  if (auto w = lv::window())
    if (auto cover = w->viewWithTag(YRKLTUIUtil::kCoverViewTag)) cover->removeFromSuperview();
}

// ---- WTHKTradeLoginView ----

namespace wt_hk_login_view {

constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";

std::shared_ptr<MobileAccountInfo> phoneRecord(const std::string& broker) {
  return WTUserManagement::getMobileAccountInfo(broker);
}

bool needsTypedCode(const std::string& broker) {
  auto record = phoneRecord(broker);
  return record && record->verifyCode().empty();
}

// Changes only the bytes from a to z, so digits and the bytes of multi-byte characters stay as
// they are: "ab12" becomes "AB12".
std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

}  // namespace wt_hk_login_view

namespace hlv = wt_hk_login_view;

std::shared_ptr<WTHKTradeLoginView> WTHKTradeLoginView::create(const gfx::Rect& frame, const std::string& brokerName) {
  auto view = std::make_shared<WTHKTradeLoginView>(frame, brokerName);
  // Wiring and the observer both need the finished shared pointer. The observer holds the view
  // weakly, so the registration does not keep the form alive, and the destructor takes it out
  // again.
  view->wire();
  std::weak_ptr<WTHKTradeLoginView> weak = view;
  fnd::NotificationCenter::defaultCenter().addObserver(view, hlv::kTextDidChange, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto v = weak.lock()) v->tradeAccountFieldTextChanged(n);
                                                       });
  return view;
}

// The base constructor has already laid out the Hong Kong rows when this body runs. The code row
// is made here, and updateCodeRow must follow because it hides or shows these views and moves the
// rows under them. The account and broker boxes are raised once more, since the new views were
// added above them and would cover their opened lists.
WTHKTradeLoginView::WTHKTradeLoginView(const gfx::Rect& frame, const std::string& brokerName)
    : WTLoginBaseView(Kind::HongKong, frame, brokerName, 0, false), tradeRequest_(YRKTradeDataRequest::create()) {
  const double c = frame.width() - 105;
  verifyCodeLabel_ = WTUIUtil::createLabelWithFrameText({15, 135, 70, kRowHeight}, "验 证 码");
  verifyCodeField_ = WTUIUtil::createTextFieldKeyboardType({90, 135, c, kRowHeight}, ui::KeyboardType::NumberPad);
  verifyCodeField_->setPlaceholder("短信验证码");
  verifyCodeField_->setIdentifier("HKTradeLoginVerifyCode");
  verifyCodeHint_ = std::make_shared<ui::Label>(gfx::Rect{90, 165, c, 16});
  verifyCodeHint_->setFont(gfx::Font::systemFont(12));
  verifyCodeHint_->setTextColor(gfx::Color::fromWhite(0.45));
  for (const ui::ViewPtr& v : {std::static_pointer_cast<ui::View>(verifyCodeLabel_),
                               std::static_pointer_cast<ui::View>(verifyCodeField_),
                               std::static_pointer_cast<ui::View>(verifyCodeHint_)})
    addSubview(v);
  updateCodeRow();
  bringSubviewToFront(tradeAccountField().get());
  bringSubviewToFront(securityCompanyField().get());
}

WTHKTradeLoginView::~WTHKTradeLoginView() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  // A running fetch ends with the form. Its callbacks also check a weak pointer before they touch
  // the form.
  if (serverFetch_) serverFetch_->cancel();
}

void WTHKTradeLoginView::clearView() { passwordField()->setText(""); }

// The row shows only when the broker has a phone record whose code is still empty; without a
// record no phone has been assigned, and with a code none has to be typed. Shown, it moves the
// keep-online control from 135 to 185 and the button from 165 to 215. The positions are set from
// fixed numbers, so repeated calls do not add up.
void WTHKTradeLoginView::updateCodeRow() {
  auto record = hlv::phoneRecord(securityCompanyField()->textField()->text());
  const bool shown = record && record->verifyCode().empty();
  for (const ui::ViewPtr& v : {std::static_pointer_cast<ui::View>(verifyCodeLabel_),
                               std::static_pointer_cast<ui::View>(verifyCodeField_),
                               std::static_pointer_cast<ui::View>(verifyCodeHint_)})
    v->setHidden(!shown);
  verifyCodeHint_->setText(shown ? "验证码已发送至" + record->cellPhone() : std::string());
  // The keep-online control and the button move under the code row while it shows.
  const double shift = shown ? 50 : 0;
  holdOnLineView()->setFrame({15, 135 + shift, 135, 20});
  const gfx::Rect button = loginButton()->frame();
  loginButton()->setFrame({button.x(), 165 + shift, button.width(), button.height()});
}

void WTHKTradeLoginView::tradeAccountFieldTextChanged(const fnd::Notification& notification) {
  auto field = tradeAccountField()->textField();
  // The notification comes for other text fields too, so the sender is compared with the account
  // field. The text is written back only when it changes, which leaves upper-case input untouched.
  if (notification.object.get() != field.get()) return;
  const std::string text = field->text();
  const std::string upper = hlv::upper(text);
  if (upper != text) field->setText(upper);
}

// Login can take two presses. Without a phone record the first press fetches servers and a phone,
// and the answer brings up the code row; the next press takes the typed code and logs in. A record
// that already has its code goes straight to the login.
void WTHKTradeLoginView::submitHongKong() {
  auto& data = DLDataManagement::sharedDLDataManagement();
  const std::string broker = securityCompanyField()->textField()->text();
  // The name in the box is taken over first, because the server lookup and the phone request read
  // it from the form and not from the box.
  setSecurityCompanyName(broker);
  if (auto record = hlv::phoneRecord(broker)) {
    if (record->verifyCode().empty()) {
      const std::string code = verifyCodeField_->text();
      if (code.empty()) {
        lv::alert(kNoCodeText);
        return;
      }
      // The typed code is handed over before the login is sent, and the field is then emptied so
      // that a used code does not stay on screen.
      WTVerifyCellPhone::setTypedVerifyCode(broker, code);
      verifyCodeField_->setText("");
    }
    data.setYunLoginType(0);
    sendDProtocol();
    return;
  }
  getHKSecurityAddressList();
}

void WTHKTradeLoginView::sendDProtocol() {
  if (auto d = delegate()) d->sendLoginDProtocol();
}

void WTHKTradeLoginView::getHKSecurityAddressList() {
  for (const auto& broker : WTUserManagement::securityCompanyList()) {
    // Empty entries are skipped and the first broker with this name is used. A name that is not in
    // the list ends the login without a request.
    if (!broker || broker->name() != securityCompanyName()) continue;
    DLDataManagement::sharedDLDataManagement().setYunLoginType(0);
    getSecurityAddressList(broker);
    return;
  }
}

void WTHKTradeLoginView::getSecurityAddressList(const std::shared_ptr<YRKSecurityListItem>& broker) {
  if (!broker) return;
  if (!broker->hqAddressList().empty()) {
    // Its trade servers are not in the list: its dispatch servers hand them out first.
    fetchTradeServers(broker);
    return;
  }
  // Without market addresses the trade addresses in the list are used directly. Copies are saved
  // as the login servers before the phone request starts.
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType(
      WTUserManagement::copyAddresses(broker->wtAddressList()), broker->name(), 0);
  WTVerifyCellPhone::sharedInstance().setConcentratedTradeFlag(1);
  getRandomPhoneAndVerifyCode();
}

// Gets the trade servers first and asks for the phone only in the success callback. Both end
// callbacks hide the progress before they look at the form, so it goes away even if the form no
// longer exists.
void WTHKTradeLoginView::fetchTradeServers(const std::shared_ptr<YRKSecurityListItem>& broker) {
  std::weak_ptr<WTHKTradeLoginView> weak = std::static_pointer_cast<WTHKTradeLoginView>(shared_from_this());
  // The progress shows on the page visible when the fetch began, and goes from that page.
  auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  std::weak_ptr<ui::ViewController> shownOn = visible;
  // The page's own time-out comes back for its later requests.
  const double pageTimeOut = visible ? UIViewController_HUD::timeOutVal(*visible) : 0;
  // Page and old time-out are captured by value, as the callbacks run later. A page that has gone
  // is skipped, and 0, meaning that no page was visible, is not written back.
  auto hide = [shownOn, pageTimeOut] {
    auto page = shownOn.lock();
    if (!page) return;
    UIViewController_HUD::hideHudWithAnimation(*page, true);
    if (pageTimeOut > 0) UIViewController_HUD::setTimeOutVal(*page, pageTimeOut);
  };
  // An earlier fetch is stopped before its pointer is replaced, so that two presses do not lead to
  // two phone requests.
  if (serverFetch_) serverFetch_->cancel();
  // The fetch saves the servers it gets as the broker's login servers.
  serverFetch_ = WTBrokerServerFetch::create(
      {[weak, hide](const std::shared_ptr<YRKSecurityListItem>&) {
         hide();
         auto view = weak.lock();
         if (!view) return;
         WTVerifyCellPhone::sharedInstance().setConcentratedTradeFlag(1);
         view->getRandomPhoneAndVerifyCode();
       },
       {},
       [weak, hide] {
         hide();
         if (weak.lock()) lv::alert(WTVerifyCellPhone::kNoServersText);
       }});
  // The fetch reports its own limit in seconds; with 10 the progress would be given 11.
  const int64_t seconds = serverFetch_->start(broker->name(), broker->hqAddressList(), broker->extendPropertyData());
  if (auto page = shownOn.lock()) {
    // A second past the fetch's own limit, so that its message, not the progress's, tells the end.
    UIViewController_HUD::setTimeOutVal(*page, static_cast<double>(seconds) + 1);
    UIViewController_HUD::showHudWithAnimation(*page, true);
  }
}

void WTHKTradeLoginView::getRandomPhoneAndVerifyCode() {
  // The name is copied because the answer comes later, when the form may already stand on another
  // broker. The record is saved under the broker that was asked for.
  const std::string broker = securityCompanyName();
  WTVerifyCellPhone::sharedInstance().initTradeServerInfoRspTimeOut(broker, 7);
  std::weak_ptr<WTHKTradeLoginView> weak = std::static_pointer_cast<WTHKTradeLoginView>(shared_from_this());
  TradeLoginModel(tradeRequest_).requestRandomPhone(
      YRKProjectContext::sharedInstance().currentVisibleViewControler(),
      [weak, broker](const std::shared_ptr<TRDPackageData13064>& answer) {
        auto view = weak.lock();
        if (!view) return;
        // The phone alone is kept: its code is texted to it and typed by the user, so a code
        // that came in the reply is neither used nor stored.
        auto record = std::make_shared<MobileAccountInfo>();
        record->setQsName(broker);
        record->setCellPhone(answer->cellphone.value_or(""));
        record->setLoginViewType(7);
        if (auto id = WTUserManagement::securityCompanyId(broker)) record->setSecurityCompanyId(std::to_string(*id));
        // The old record goes before the new one is saved, so an earlier phone or code of this
        // broker does not stay beside it. The new record has no code, which is what makes
        // updateCodeRow show the input, so that call must come after the save.
        WTUserManagement::deleteMobileAccountInfo(broker);
        WTUserManagement::saveMobileAccountInfo(record);
        view->updateCodeRow();
      },
      [weak](const std::string& text) {
        if (weak.lock()) lv::alert(text);
      });
}

}  // namespace yrk
