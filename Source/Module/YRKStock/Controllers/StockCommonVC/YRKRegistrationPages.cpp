#include "YRKRegistrationPages.h"

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "DLUserManagement.h"
#include "Foundation/Text.h"
#include "MRDCommonInterface2972Subtype.h"
#include "NSObject+Trace.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/Screen.h"
#include "UINavigationController+CustomNaviAnimation.h"
#include "UIView+Util.h"
#include "UIViewController+Util.h"
#include "YRKAccountDataModule.h"
#include "YRKAccountLinks.h"
#include "YRKAccountViews.h"
#include "YRKCommonLoginViewController.h"
#include "YRKCommonWebViewController.h"
#include "YRKGetHVCoinsView.h"
#include "YRKLTAttributedViews.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace YRKRegistrationPages_detail {

namespace V = YRKAccountViews;

std::shared_ptr<ui::NavigationController> currentNavigation(ui::ViewController& page) {
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) return nav;
  return page.navigationController();
}

void pushOnCurrent(ui::ViewController& from, const ui::ViewControllerPtr& page) {
  if (auto nav = currentNavigation(from)) nav->pushViewController(page, true);
}

void backToRoot(ui::ViewController& from) {
  if (auto nav = currentNavigation(from)) nav->popToRootViewController(true);
}

// The agreement box with "同意" and the "<<用户协议>>" link: the box (top at `y`) centred 50 points
// left of `midX`, the caption's top 2 points and the link's (a 30-point tap target) 8 points
// above the box's, so that all three share one middle line.
void addAgreement(ui::View& parent, double midX, double y, const std::shared_ptr<ui::Button>& submit,
                  std::shared_ptr<ui::Button>* box) {
  *box = V::agreementBox({midX - 50 - 7, y, 14, 14}, submit);
  parent.addSubview(*box);
  auto caption = V::label({midX - 50 + 10, y - 2, 30, 18}, "同意", 14, gfx::Color::fromRGB(203, 203, 203));
  caption->setIdentifier("AgreementCaption");
  parent.addSubview(caption);
  auto rules = V::textButton({midX - 50 + 40, y - 8, 80, 30}, "<<用户协议>>", 11, gfx::Color::fromRGB(5, 141, 218), [] {
    auto page = CMViewController::create<YRKCommonWebViewController>(YRKAccountLinks::paymentServer() + "/rulesregister.jsp");
    if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
  });
  rules->setIdentifier("AgreementLink");
  parent.addSubview(rules);
}

// The default password notice of a first vendor login: 200 x 60 on white, the text centred
// both ways, the password itself in red.
std::shared_ptr<YRKLTAttributedStringView> defaultPasswordNotice(double width) {
  auto notice = std::make_shared<YRKLTAttributedStringView>(gfx::Rect{(width - 200) / 2, 20, 200, 60});
  notice->setIdentifier("DefaultPasswordNotice");
  gfx::TextAttributes plain, red;
  plain.font = red.font = gfx::Font::systemFont(13);
  plain.foregroundColor = gfx::Color::darkGray();
  red.foregroundColor = gfx::Color::red();
  gfx::AttributedString text("恭喜您注册成功\n您的默认密码为\n ", plain);
  text.append(gfx::AttributedString(YRKOneKeyRegistrationViewController::kDefaultPassword, red));
  notice->setAttributedString(text);
  return notice;
}

}  // namespace YRKRegistrationPages_detail

namespace YRKRPD = YRKRegistrationPages_detail;
namespace V = YRKAccountViews;

// ---------------------------------------------------------------- YRKUserRegistrationViewController

void YRKUserRegistrationViewController::initExtendedData() {
  YRKAccountBaseViewController::initExtendedData();
  setTitle("用户注册");
  addOperationItem(1314);
}

void YRKUserRegistrationViewController::loadUIData() {
  YRKAccountBaseViewController::loadUIData();
  const double w = ui::Screen::main().bounds().width();
  const double h = view()->bounds().height();
  std::weak_ptr<YRKUserRegistrationViewController> weak = sharedAs<YRKUserRegistrationViewController>();
  auto delegate = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());
  ui::addGestureRecognizer(*view(), std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto page = weak.lock()) page->_dismissKeyBoard();
                           }));
  auto container = std::make_shared<ui::View>(gfx::Rect{0, 0, w, h - 150});
  view()->addSubview(container);

  auto nameRow = std::make_shared<ui::View>(gfx::Rect{0, 20, w, 40});
  nameRow->setBackgroundColor(gfx::Color::white());
  nameRow->addSubview(V::picture("tf_name", {20, 11, 15, 18}));
  nameTf_ = V::textField({40, 0, w - 95, 40}, {.placeholder = "请输入您的用户名",
                                               .fontSize = 13,
                                               .textColor = gfx::Color::darkGray(),
                                               .returnKey = ui::ReturnKeyType::Next,
                                               .clearButton = ui::TextFieldViewMode::WhileEditing});
  nameTf_->setIdentifier("RegistrationName");
  nameRow->addSubview(nameTf_);
  container->addSubview(nameRow);

  auto pwdRow = std::make_shared<ui::View>(gfx::Rect{0, 61, w, 40});
  pwdRow->setBackgroundColor(gfx::Color::white());
  pwdRow->addSubview(V::picture("tf_pwd", {20, 12, 13, 16}));
  pwdTf_ = V::textField({40, 0, w - 95, 40}, {.placeholder = "请输入密码",
                                              .fontSize = 13,
                                              .textColor = gfx::Color::darkGray(),
                                              .secure = true,
                                              .returnKey = ui::ReturnKeyType::Done});
  pwdTf_->setIdentifier("RegistrationPassword");
  pwdRow->addSubview(pwdTf_);
  pwdRow->addSubview(V::showPasswordButton({40 + w - 95 - 25, 12.5, 25, 15}, pwdTf_));
  container->addSubview(pwdRow);
  for (const auto& field : {nameTf_, pwdTf_}) field->setDelegate(delegate);

  submit_ = V::groundButton({15, 150, w - 30, 40}, "提交", 17, "loginButton1", [weak] {
    if (auto page = weak.lock()) page->_handleSubmitBtnPressed();
  });
  submit_->setIdentifier("RegistrationSubmit");
  container->addSubview(submit_);
  YRKRPD::addAgreement(*container, w / 2, 150 - 30, submit_, &agreement_);

  const std::string phone = YRKAccountLinks::serviceTelephone();
  auto hotline = V::textButton({0, h - 50, w, 30}, "客服热线：" + phone, 13, gfx::Color::fromRGB(170, 170, 170),
                               [phone] { NSObject_Trace::makeTellPhone(phone); });
  hotline->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleWidth);
  view()->addSubview(hotline);
}

void YRKUserRegistrationViewController::_dismissKeyBoard() {
  if (nameTf_) nameTf_->resignFirstResponder();
  if (pwdTf_) pwdTf_->resignFirstResponder();
}

bool YRKUserRegistrationViewController::textFieldShouldReturn(ui::TextField& field) {
  if (&field == nameTf_.get())
    pwdTf_->becomeFirstResponder();
  else
    field.resignFirstResponder();
  return true;
}

void YRKUserRegistrationViewController::handleRefreshBtnPressed(const Sender&) { UIView_Util::highlightSubviews(*view()); }

void YRKUserRegistrationViewController::_handleSubmitBtnPressed() {
  const std::string name = nameTf_->text();
  const std::string password = pwdTf_->text();
  if (name.empty() || password.empty()) return;
  addOperationItem(kSubmitOperation);
  UIViewController_Util::showBusyIndicatorHud(*this);
  // A failed registration may answer off the main queue.
  accountService().doUserRegistrationWithUserName(
      name, password,
      onMainQueue(whenAnswered<YRKUserRegistrationViewController>(Busy::Panel, [](YRKUserRegistrationViewController& page,
                                                                                        const fnd::Value& reply) {
        auto answer = reply.objectAs<MRDCommonInterface2972Subtype126>();
        if (!answer || answer->status() != 0) return;
        auto success = CMViewController::create<YRKOneKeyRegistSuccessViewController>();
        success->setHvCoin(answer->hvCoins());
        YRKRPD::pushOnCurrent(page, success);
      })));
}

// ---------------------------------------------------------------- YRKOneKeyRegistrationViewController

void YRKOneKeyRegistrationViewController::initExtendedData() {
  YRKAccountBaseViewController::initExtendedData();
  setTitle("密码设置");
}

std::string YRKOneKeyRegistrationViewController::bindValue() const {
  DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  const fnd::Value record = user.userInfoDic();
  if (registType_ == 2) return fnd::format("keytp=%@&key=%@", "qqid", record.stringFor(kUikQQOpenId));
  return fnd::format("keytp=%@&key=%@", "wxid", record.stringFor(kUikWeixinUnionId));
}

void YRKOneKeyRegistrationViewController::loadUIData() {
  YRKAccountBaseViewController::loadUIData();
  const double w = ui::Screen::main().bounds().width();
  std::weak_ptr<YRKOneKeyRegistrationViewController> weak = sharedAs<YRKOneKeyRegistrationViewController>();
  ui::addGestureRecognizer(*view(), std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto page = weak.lock()) page->_dismissKeyboard();
                           }));
  auto container = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 220});
  container->setBackgroundColor(gfx::Color::clear());
  view()->addSubview(container);
  double rowY = 20;
  if (isThirdPartyLoginResetPassword()) {
    container->addSubview(YRKRPD::defaultPasswordNotice(w));
    rowY = 80;
  }
  auto row = std::make_shared<ui::View>(gfx::Rect{0, rowY, w, 40});
  row->setBackgroundColor(gfx::Color::white());
  row->addSubview(V::picture("tf_pwd", {20, 12, 13, 16}));
  pwdTf_ = V::textField({40, 0, w - 95, 40}, {.placeholder = "请输入密码",
                                              .fontSize = 13,
                                              .textColor = gfx::Color::darkGray(),
                                              .secure = true,
                                              .returnKey = ui::ReturnKeyType::Done,
                                              .clearButton = ui::TextFieldViewMode::Always});
  pwdTf_->setIdentifier("OneKeyPassword");
  pwdTf_->setDelegate(std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this()));
  row->addSubview(pwdTf_);
  row->addSubview(V::showPasswordButton({40 + w - 95 - 25, 12.5, 25, 15}, pwdTf_));
  container->addSubview(row);

  submit_ = V::groundButton({15, 220 - 60, w - 30, 40}, "提交", 17, "loginButton1", [weak] {
    if (auto page = weak.lock()) page->_handleSubmitBtnPressed();
  });
  submit_->setIdentifier("OneKeySubmit");
  container->addSubview(submit_);
  std::shared_ptr<ui::Button> box;
  YRKRPD::addAgreement(*container, w / 2, rowY + 40 + 12, submit_, &box);
}

void YRKOneKeyRegistrationViewController::_dismissKeyboard() {
  if (pwdTf_) pwdTf_->resignFirstResponder();
}

bool YRKOneKeyRegistrationViewController::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

void YRKOneKeyRegistrationViewController::handleRefreshBtnPressed(const Sender&) { UIView_Util::highlightSubviews(*view()); }

void YRKOneKeyRegistrationViewController::_handleSubmitBtnPressed() {
  _dismissKeyboard();
  const std::string password = pwdTf_->text();
  if (password.empty()) {
    showToast("还没输入密码哦~");
    return;
  }
  addOperationItem(kSubmitOperation);
  UIViewController_Util::showBusyIndicatorHud(*this);
  if (registType_ == 0) {
    accountService().doCreateHVAccountAndPWdWithBindValue(
        "", password,
        whenAnswered<YRKOneKeyRegistrationViewController>(Busy::Panel, [password](YRKOneKeyRegistrationViewController& page,
                                                                                   const fnd::Value& reply) {
          auto answer = reply.objectAs<MRDCommonInterface2972Subtype149>();
          const int status = answer ? answer->status() : -1;
          if (status == 0) {
            DLUserManagement::sharedDLUserManagement().saveUserInfo(
                fnd::Value::dictionary({{kUikUsername, answer->userName()}, {kUikPwd, password}, {kUikIsLogin, true}}));
            YRKRPD::pushOnCurrent(page, CMViewController::create<YRKOneKeyRegistSuccessViewController>());
          } else if (status == 2) {
            showToast("用户名不合法");
          } else {
            showToast("服务器异常");
          }
        }));
    return;
  }
  accountService().doResetPasswordWithBindValue(
      bindValue(), password,
      whenAnswered<YRKOneKeyRegistrationViewController>(Busy::Panel, [password](YRKOneKeyRegistrationViewController& page,
                                                                                   const fnd::Value& reply) {
        auto answer = reply.objectAs<MRDCommonInterface2972Subtype148>();
        const int status = answer ? answer->status() : -1;
        if (status != 0) {
          showToast(fnd::format("修改密码出错,错误码:%d", status));
          return;
        }
        DLUserManagement::sharedDLUserManagement().saveUserInfo(
            fnd::Value::dictionary({{kUikPwd, password}, {kUikIsLogin, true}}));
        if (page.hvCoin() < 1) {
          showToast("注册成功");
          page._handleRegistFinish();
          return;
        }
        std::weak_ptr<YRKOneKeyRegistrationViewController> weak = page.sharedAs<YRKOneKeyRegistrationViewController>();
        auto coins = YRKGetHVCoinsView::coinViewWithCoins(page.hvCoin());
        coins->bindOverlayTapped([weak] {
          if (auto p = weak.lock()) p->_handleRegistFinish();
        });
        coins->show();
      }));
}

void YRKOneKeyRegistrationViewController::_handleRegistFinish() {
  if (auto hud = ui::ProgressHUD::showHUDAddedTo(*view(), true)) hud->setLabelText("正在登录");
  DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  std::weak_ptr<YRKOneKeyRegistrationViewController> weak = sharedAs<YRKOneKeyRegistrationViewController>();
  accountService().doUserLoginWithUserName(user.userName(), user.userPwd(), [weak](const fnd::Value&, const DLErrorPtr&) {
    auto page = weak.lock();
    if (!page) return;
    ui::ProgressHUD::hideHUDForView(*page->view(), true);
    YRKRPD::backToRoot(*page);
  });
}

// ---------------------------------------------------------------- YRKOneKeyRegistSuccessViewController

void YRKOneKeyRegistSuccessViewController::initExtendedData() {
  YRKAccountBaseViewController::initExtendedData();
  setTitle("注册成功");
}

void YRKOneKeyRegistSuccessViewController::loadUIData() {
  YRKAccountBaseViewController::loadUIData();
  const double w = ui::Screen::main().bounds().width();
  std::weak_ptr<YRKOneKeyRegistSuccessViewController> weak = sharedAs<YRKOneKeyRegistSuccessViewController>();
  V::addSuccessParts(*view(), w, "恭喜，注册成功！", DLUserManagement::sharedDLUserManagement().userName(), w - 20,
                     {15, 200, w - 30, 40}, "RegistSuccessDone", [weak] {
                       if (auto page = weak.lock()) page->handleNaviBack(nullptr);
                     });
  view()->addSubview(V::label({0, 140, w, 16}, "您还没设置昵称呢，赶紧去个人中心取个响亮的名字吧！", 10,
                              gfx::Color::lightGray(), gfx::TextAlignment::Center));

  auto slot = AdvertisementConfig::initWithPcode(kAdvertisementSlot);
  if (slot && slot->isAdvertismentViewShow()) {
    const double screenH = ui::Screen::main().bounds().height();
    const double height = slot->getFitHeightWithWidth(w);
    view()->addSubview(AdvertisementView::viewWithFrame({0, screenH - 64 - height - 64, w, height}, slot));
  }
}

void YRKOneKeyRegistSuccessViewController::finish() {
  if (!runLoginSuccessCallback()) YRKRPD::backToRoot(*this);
}

bool YRKOneKeyRegistSuccessViewController::loginThen(std::function<void()> after) {
  DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  const std::string name = user.userName();
  const std::string password = user.userPwd();
  if (name.empty() || password.empty()) return false;
  addOperationItem(kLoginOperation);
  if (auto hud = ui::ProgressHUD::showHUDAddedTo(*view(), true)) hud->setLabelText("正在登录");
  std::weak_ptr<YRKOneKeyRegistSuccessViewController> weak = sharedAs<YRKOneKeyRegistSuccessViewController>();
  accountService().doUserLoginWithUserName(name, password, [weak, after](const fnd::Value&, const DLErrorPtr& error) {
    auto page = weak.lock();
    if (!page) return;
    ui::ProgressHUD::hideHUDForView(*page->view(), true);
    if (!error) {
      after();
      return;
    }
    // The common login page slides up; its success goes on the same way.
    auto login = CMViewController::create<YRKCommonLoginViewController>();
    login->bindBackNaviPressedCallback([](const ui::ViewControllerPtr& loginPage) {
      if (auto nav = loginPage ? loginPage->navigationController() : nullptr)
        UINavigationController_CustomNaviAnimation::popViewControllerAnimation(*nav, 7);
    });
    login->bindLoginSucessCallback([after](const ui::ViewControllerPtr&) { after(); });
    if (auto nav = YRKRPD::currentNavigation(*page)) UINavigationController_CustomNaviAnimation::pushViewController(*nav, login, 6);
  });
  return true;
}

void YRKOneKeyRegistSuccessViewController::handleNaviBack(const Sender&) {
  if (hvCoin_ < 1) {
    _goToLogin();
    return;
  }
  std::weak_ptr<YRKOneKeyRegistSuccessViewController> weak = sharedAs<YRKOneKeyRegistSuccessViewController>();
  loginThen([weak] {
    if (auto page = weak.lock()) page->_handleGetCoinsLogin();
  });
}

void YRKOneKeyRegistSuccessViewController::_goToLogin() {
  std::weak_ptr<YRKOneKeyRegistSuccessViewController> weak = sharedAs<YRKOneKeyRegistSuccessViewController>();
  loginThen([weak] {
    if (auto page = weak.lock()) page->finish();
  });
}

void YRKOneKeyRegistSuccessViewController::_handleGetCoinsLogin() {
  auto coins = YRKGetHVCoinsView::coinViewWithCoins(hvCoin_);
  std::weak_ptr<YRKOneKeyRegistSuccessViewController> weak = sharedAs<YRKOneKeyRegistSuccessViewController>();
  coins->bindOverlayTapped([weak] {
    if (auto page = weak.lock()) page->finish();
  });
  coins->show();
}

}  // namespace yrk
