/*
 * Draws the first login page and starts the login behind each of its buttons. WeChat and QQ share
 * one path: the vendor manager gets a code or token, sendVendorLogin passes it to the account
 * service, and processThirdpartyLoginResponse either logs in or opens the password page. The
 * device login sends its own request and branches on the status in the reply, while the other
 * entries open further pages or the trade login. Callbacks that may come late hold the page weakly
 * and do nothing once it is gone.
 */
#include "YRKNewLoginViewController.h"

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Foundation/Uuid.h"
#include "MRDCommonInterface2972Subtype.h"
#include "MRDCommonInterface3008Subtype.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIView+FrameSperator.h"
#include "UIView+Util.h"
#include "UIViewController+Util.h"
#include "YRKAccountArtwork.h"
#include "YRKAccountDataModule.h"
#include "YRKAccountLinks.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"
#include "YRKCommonLoginViewController.h"
#include "YRKCommonWebViewController.h"
#include "YRKMarketDataSubInterNo2972.h"
#include "YRKRegistrationPages.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "YRKVenderLoginManager.h"
#include "YRKVerificationPages.h"

namespace yrk {

namespace YRKNewLoginViewController_detail {

using gfx::Color;
constexpr double kButtonHeight = 44;

struct StripEntry {
  const char* caption;
  const char* icon;
};
// The position in this table is the column in the strip, the button's tag and the case number in
// handleOtherLoginBtnPressed, so a change of order has to be made in both places. layoutStrip asks
// for exactly four columns and indexes the table without a check.
constexpr StripEntry kStrip[] = {{"账号", "dl_zh"}, {"衡远", "dl_hy"}, {"光登录", "dl_sj"}, {"注册", "dl_zc"}};

// The caller sets the frame. The icon's place fits a button of kButtonHeight: 10 points above, 24
// for the icon and 10 below make 44.
std::shared_ptr<ui::Button> loginButton(const std::string& title, Color fill, const std::string& icon) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setBackgroundColor(fill);
  b->layer()->setCornerRadius(3);
  b->setTitle(title);
  b->setTitleColor(Color::white());
  b->titleLabel()->setFont(gfx::Font::systemFont(17));
  if (!icon.empty()) {
    auto mark = std::make_shared<ui::ImageView>(YRKAccountArtwork::image(icon));
    mark->setFrame({20, 10, 24, 24});
    b->addSubview(mark);
  }
  return b;
}

std::shared_ptr<ui::View> separator(Color color) {
  auto v = std::make_shared<ui::View>();
  v->setBackgroundColor(color);
  return v;
}

std::string lastDeviceToken() { return YRKApnsPushModule::sharedInstance().deviceToken(); }

}  // namespace YRKNewLoginViewController_detail

namespace YRKNLVCD = YRKNewLoginViewController_detail;

void YRKNewLoginViewController::initExtendedData() {
  YRKAccountBaseViewController::initExtendedData();
  setTitle("登录");
  // The WeChat and QQ handlers use the manager without a null check, so it has to exist before
  // either button can be pressed.
  vendorManager_ = YRKVenderLoginManager::create();
}

void YRKNewLoginViewController::loadUIData() {
  YRKAccountBaseViewController::loadUIData();
  const double w = view()->bounds().width();
  const double h = view()->bounds().height();
  std::weak_ptr<YRKNewLoginViewController> weak = sharedAs<YRKNewLoginViewController>();

  imvLogo_ = std::make_shared<ui::ImageView>(YRKAccountArtwork::image("NewLoginIcon"));
  imvLogo_->setFrame({(w - 100) / 2, 40, 100, 100});
  view()->addSubview(imvLogo_);

  labelYzh_ = std::make_shared<ui::Label>(gfx::Rect{20, 150, w - 40, 20});
  labelYzh_->setText("使用微信账号，一键登录云澄");
  labelYzh_->setFont(gfx::Font::systemFont(14));
  labelYzh_->setTextColor(gfx::Color::fromRGB(140, 140, 140));
  labelYzh_->setTextAlignment(gfx::TextAlignment::Center);
  view()->addSubview(labelYzh_);

  btnWx_ = YRKNLVCD::loginButton("微信登录", gfx::Color::fromRGB(24, 175, 12), "dl_wxlogin");
  btnWx_->setFrame({30, 190, w - 60, YRKNLVCD::kButtonHeight});
  spWhite_ = YRKNLVCD::separator(gfx::Color::fromWhite(1, 0.5));
  // 20 + 24 = 44 is the icon's right edge, so the line at 65 stands clear of it; 8 points are left
  // free above and below.
  spWhite_->setFrame({65, 8, 0.5, YRKNLVCD::kButtonHeight - 16});
  btnWx_->addSubview(spWhite_);
  imvYqhy_ = std::make_shared<ui::ImageView>(YRKAccountArtwork::image("dl_yqhy"));
  // The badge overhangs the button's right edge by 5 points.
  imvYqhy_->setFrame({btnWx_->frame().width() - 44 + 5, -6, 44, 18});
  btnWx_->addSubview(imvYqhy_);
  // The badge reaches past the button at the top and on the right, so clipping would cut it. On a
  // 375-point page the button is 315 wide and the badge runs from 276 to 320.
  btnWx_->setClipsToBounds(false);
  UIButton_Util::bindTouchUpInsideEventCallback(*btnWx_, [weak](ui::Control&) {
    if (auto page = weak.lock()) page->handleWechatLogin();
  });
  view()->addSubview(btnWx_);

  btnQq_ = YRKNLVCD::loginButton("QQ登录", gfx::Color::fromRGB(121, 163, 222), "dl_qqlogin");
  btnQq_->setFrame({30, 190 + YRKNLVCD::kButtonHeight + 16, w - 60, YRKNLVCD::kButtonHeight});
  spBlue_ = YRKNLVCD::separator(gfx::Color::fromWhite(1, 0.5));
  spBlue_->setFrame({65, 8, 0.5, YRKNLVCD::kButtonHeight - 16});
  btnQq_->addSubview(spBlue_);
  UIButton_Util::bindTouchUpInsideEventCallback(*btnQq_, [weak](ui::Control&) {
    if (auto page = weak.lock()) page->handleQQLogin();
  });
  view()->addSubview(btnQq_);

  btnHdl_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  // The same frame as the QQ button, 190 + 44 + 16 = 250 from the top. Only one of the two can be
  // shown at a time; showing QQ again means moving this one.
  btnHdl_->setFrame({30, 190 + YRKNLVCD::kButtonHeight + 16, w - 60, YRKNLVCD::kButtonHeight});
  btnHdl_->setTitle("本机一键登录");
  btnHdl_->setTitleColor(gfx::Color::fromRGB(25, 117, 204));
  btnHdl_->titleLabel()->setFont(gfx::Font::systemFont(17));
  btnHdl_->layer()->setCornerRadius(3);
  btnHdl_->layer()->setBorderWidth(1);
  btnHdl_->layer()->setBorderColor(gfx::Color::fromRGB(25, 117, 204));
  UIButton_Util::bindTouchUpInsideEventCallback(*btnHdl_, [weak](ui::Control&) {
    if (auto page = weak.lock()) page->handleDeviceLogin();
  });
  view()->addSubview(btnHdl_);

  // The strip runs from h - 150 to h - 40, and its caption ends at h - 160, 10 points above it.
  // Both have a flexible top margin, so they keep their distance from the foot of the page when
  // its height changes.
  otherLoginWraper_ = std::make_shared<ui::View>(gfx::Rect{0, h - 150, w, 110});
  otherLoginWraper_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleWidth);
  view()->addSubview(otherLoginWraper_);
  auto caption = std::make_shared<ui::Label>(gfx::Rect{0, h - 180, w, 20});
  caption->setText("其他登录方式");
  caption->setFont(gfx::Font::systemFont(12));
  caption->setTextColor(gfx::Color::fromRGB(170, 170, 170));
  caption->setTextAlignment(gfx::TextAlignment::Center);
  caption->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleWidth);
  view()->addSubview(caption);
  // Must come after otherLoginWraper_ has been made and framed, because the cells are cut from its
  // bounds.
  layoutStrip();
  // The QQ entry is built but not offered.
  btnQq_->setHidden(true);
}

// Fills the strip with four columns, each split 3:1 into an icon button and a caption. On a
// 375-point page the 375 by 110 strip shrinks to 335 by 90, which gives columns 83.75 wide with
// 67.5 for the icon and 22.5 for the caption.
void YRKNewLoginViewController::layoutStrip() {
  const gfx::Rect area = otherLoginWraper_->bounds().insetBy(20, 10);
  std::weak_ptr<YRKNewLoginViewController> weak = sharedAs<YRKNewLoginViewController>();
  // Both callbacks capture locals by reference, so this works only as long as the dividers call
  // them before returning.
  UIView_FrameSperator::divideRectColCountRowCountRenderCallback(
      area, 4, 1, [&](int64_t column, int64_t, const gfx::Rect& cell) {
        UIView_FrameSperator::divideRectByVertical(cell, "3:1", [&](int64_t, int64_t row, const gfx::Rect& part) {
          const auto& entry = YRKNLVCD::kStrip[column];
          if (row == 0) {
            auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
            button->setFrame(part);
            button->setImage(YRKAccountArtwork::image(entry.icon));
            // The tag carries the column to the press handler, and the identifier built from it is
            // how the tests find the button, "LoginStrip0" for the first.
            button->setTag(column);
            button->setIdentifier(std::string("LoginStrip") + std::to_string(column));
            UIButton_Util::bindTouchUpInsideEventCallback(*button, [weak](ui::Control& sender) {
              if (auto page = weak.lock()) page->handleOtherLoginBtnPressed(sender.tag());
            });
            otherLoginWraper_->addSubview(button);
          } else {
            auto label = std::make_shared<ui::Label>(part);
            label->setText(entry.caption);
            label->setFont(gfx::Font::systemFont(14));
            label->setTextColor(gfx::Color::fromRGB(128, 128, 128));
            label->setTextAlignment(gfx::TextAlignment::Center);
            otherLoginWraper_->addSubview(label);
          }
        });
      });
}

// An unknown tag does nothing. The third entry starts the same device login as the large button
// above.
void YRKNewLoginViewController::handleOtherLoginBtnPressed(int64_t tag) {
  switch (tag) {
    case 0: handleYRKAccountLogin(); break;
    case 1: handleTarnbyAccountLogin(); break;
    case 2: handleDeviceLogin(); break;
    case 3: handleRegsitBtnPressed(); break;
    default: break;
  }
}

void YRKNewLoginViewController::handleRefreshBtnPressed(const Sender&) {
  if (auto nav = navigationController()) nav->pushViewController(CMViewController::create<YRKVerifyMobileViewController>(), true);
}

// ---------------------------------------------------------------- vendor logins

std::string YRKNewLoginViewController::randomPwd() { return fnd::uuidString().substr(0, 6); }

// One request shape for both vendors, with two keys that change their names. WeChat sends type
// "wxid", the app id under "appid" and codeOrToken under "code", and ignores openId; QQ sends
// "qqid", codeOrToken under "access_token" and openId under "openid". A device without a bound
// mobile sends an empty "mobile_md5".
fnd::Value YRKNewLoginViewController::vendorLoginParameters(int loginType, const std::string& codeOrToken,
                                                            const std::string& openId) {
  YRKAppContext& app = YRKAppContext::sharedInstance();
  const bool weChat = loginType == kLoginTypeWeChat;
  return fnd::Value::dictionary({{"type", weChat ? "wxid" : "qqid"},
                                 {weChat ? "appid" : "access_token", weChat ? YRKAccountLinks::weChatAppId() : codeOrToken},
                                 {"upass", randomPwd()},
                                 {weChat ? "code" : "openid", weChat ? codeOrToken : openId},
                                 {"token", YRKNLVCD::lastDeviceToken()},
                                 {"ad_id", app.deviceUnionId()},
                                 {"mobile_md5", app.bindMobile().value_or("")}});
}

void YRKNewLoginViewController::sendVendorLogin(const fnd::Value& parameters, int loginType) {
  ui::ProgressHUD::showHUDAddedTo(*view(), true);
  std::weak_ptr<YRKNewLoginViewController> weak = sharedAs<YRKNewLoginViewController>();
  // "upass" is the key under which vendorLoginParameters stores the password, so the two names
  // must change together.
  accountService().doVendorLoginWithParam(parameters, "upass", [weak, loginType](const fnd::Value& reply,
                                                                                 const DLErrorPtr& error) {
    auto page = weak.lock();
    if (!page) return;
    // Hidden before the error check, so the indicator goes away on both outcomes.
    ui::ProgressHUD::hideHUDForView(*page->view(), true);
    if (error) {
      showToast("网络异常，请稍后再试！");
      return;
    }
    page->processThirdpartyLoginResponse(reply, loginType);
  });
}

// Hands over to WeChat and continues when the kit answers. A message, such as the one for a
// cancelled login, is shown and ends the attempt; an answer without a code or state ends it
// without a word. Only a complete answer goes on to sendVendorLogin.
void YRKNewLoginViewController::handleWechatLogin() {
  addOperationItem(kWeChatLoginOperation);
  auto self = sharedAs<YRKNewLoginViewController>();
  std::weak_ptr<YRKNewLoginViewController> weak = self;
  vendorManager_->doWechatLoginWithCtrl(
      self, [weak](const std::shared_ptr<sdk::SendAuthResp>& response, const std::optional<std::string>& message) {
        auto page = weak.lock();  // the page stays alive while this runs
        if (!page) return;
        CMLOG(CMLogLevelInfo, "Come back from wechat");
        if (message && !message->empty()) {
          showToast(*message);
          return;
        }
        const std::string code = response ? response->code : std::string();
        const std::string state = response ? response->state : std::string();
        DLUserManagement::sharedDLUserManagement().saveUserInfo(fnd::Value::dictionary({{kUikWeixinCode, code}}));
        if (code.empty() || state.empty()) return;
        page->sendVendorLogin(vendorLoginParameters(kLoginTypeWeChat, code, ""), kLoginTypeWeChat);
      });
}

void YRKNewLoginViewController::handleQQLogin() {
  addOperationItem(kQQLoginOperation);
  std::weak_ptr<YRKNewLoginViewController> weak = sharedAs<YRKNewLoginViewController>();
  vendorManager_->doTencentLoginWithCompetition(
      [weak](const std::shared_ptr<sdk::TencentOAuth>& oauth, const std::optional<std::string>& message) {
        auto page = weak.lock();
        if (!page) return;
        if (message && !message->empty()) {
          showToast(*message);
          return;
        }
        const std::string token = oauth ? oauth->accessToken() : std::string();
        if (token.empty()) {
          showToast("登录不成功 没有获取accesstoken");
          return;
        }
        // No null check is needed: a missing oauth gives an empty token, and that case has already
        // returned.
        const std::string openId = oauth->openId();
        DLUserManagement::sharedDLUserManagement().saveUserInfo(
            fnd::Value::dictionary({{kUikQQOpenId, openId}, {kUikQQAccessToken, token}}));
        page->sendVendorLogin(vendorLoginParameters(kLoginTypeQQ, token, openId), kLoginTypeQQ);
      });
}

// Decides how a vendor login goes on. A reply of another kind or a non-zero status ends it before
// anything is stored. An existing account with a password logs in at once; a new account, or an
// existing one without a password, goes to the password page.
void YRKNewLoginViewController::processThirdpartyLoginResponse(const fnd::Value& reply, int loginType) {
  auto vendor = reply.objectAs<MRDCommonInterface3009Subtype101>();
  if (!vendor) {
    showToast("网络异常，请稍后再试！");
    return;
  }
  if ((static_cast<uint8_t>(vendor->status()) & 0xff) != 0) {
    showToast(fnd::format("登陆出错，错误码:%d, 请稍后再试！", static_cast<int>(vendor->status())));
    return;
  }
  DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  fnd::Value saved = fnd::Value::dictionary({{kUikPwd, vendor->passwdMd5()}, {kUikUsername, vendor->realUserName()}});
  if (loginType == kLoginTypeWeChat) saved.set(kUikWeixinUnionId, vendor->unionId());
  saved.set(kUikNickname, vendor->vNickName());
  // Stored before the branch, so on the password page the account's name is already known although
  // nobody is logged in yet. The union id is added for WeChat only.
  user.saveUserInfo(saved);
  // Only a new account takes over the vendor's picture; an existing one skips this, so a login
  // does not replace its picture here.
  if (vendor->isNew() && !vendor->vAvatorPath().empty()) user.loadAvatorImageWithPath(vendor->vAvatorPath());
  if (!vendor->isNew() && !vendor->passwdMd5().empty()) {
    logInAndRunBlock(vendor->realUserName(), vendor->passwdMd5());
    return;
  }
  auto password = CMViewController::create<YRKOneKeyRegistrationViewController>();
  // The page has to know which vendor it serves and how many coins were granted, so both are set
  // before it is pushed.
  password->setRegistType(loginType);
  password->setHvCoin(vendor->hvCoins());
  // The project's current navigation controller comes first and the page's own is the fallback;
  // with neither, the password page is not shown.
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    nav->pushViewController(password, true);
  else if (auto own = navigationController())
    own->pushViewController(password, true);
}

// ---------------------------------------------------------------- device login

void YRKNewLoginViewController::handleDeviceLogin() {
  if (auto hud = UIViewController_Util::showIndicateHud(*this)) hud->setLabelText("正在注册...");
  YRKAppContext& app = YRKAppContext::sharedInstance();
  // The verification code is empty at this stage; the reply says whether the device needs one.
  const fnd::Value request = YRKMarketDataSubInterNo2972::makeRequestSubType163WithApnsTokenAdvertiseIdVerifyCodeMobile(
      YRKNLVCD::lastDeviceToken(), app.deviceUnionId(), "", app.bindMobile().value_or(""));
  std::weak_ptr<YRKNewLoginViewController> weak = sharedAs<YRKNewLoginViewController>();
  // The work moves to the main queue because it touches views, whichever queue the reply arrives
  // on. Reply and error are captured by value, since the references end with the outer call.
  auto answer = [weak](const fnd::Value& reply, const DLErrorPtr& error) {
    fnd::DispatchQueue::mainQueue().async([weak, reply, error] {
      auto page = weak.lock();
      if (!page) return;
      // Comes before the branches, so the indicator shown at the start goes away whatever the
      // status is.
      UIViewController_Util::hideIndicateHud(*page);
      auto device = reply.objectAs<MRDCommonInterface2972Subtype163>();
      if (error || !device) {
        showToast("服务器异常");
        return;
      }
      // Statuses 0 to 2 bring a name and a password and finish the login; 3 shows the service's
      // own message; 4 asks for a verified mobile; 5 points to the account login. Other values end
      // without a message.
      switch (device->status()) {
        case 0: case 1: case 2:
          page->handleDeviceLoginSuccessWithName(device->userName(), device->userPwd(), device->hvCoins());
          break;
        case 3:
          showToast(device->errorMsg());
          break;
        case 4: {
          auto verify = CMViewController::create<YRKVerifyMobileViewController>();
          std::weak_ptr<YRKNewLoginViewController> login = page;
          // After the verification, its page is popped without animation and then this page's own
          // success block runs. The login page is held weakly, so the pushed page does not keep it
          // alive.
          verify->bindLoginSucessCallback([login](const ui::ViewControllerPtr& verifyPage) {
            if (auto nav = verifyPage ? verifyPage->navigationController() : nullptr) nav->popViewController(false);
            if (auto p = login.lock()) p->runLoginSuccessCallback();
          });
          if (auto nav = page->navigationController()) nav->pushViewController(verify, true);
          break;
        }
        case 5:
          showToast("服务器异常，请使用用户名密码注册");
          break;
        default:
          break;
      }
    });
  };
  if (request.isNil()) {
    // Uses the same path as a real reply, so a request that could not be built also hides the
    // indicator and shows the error.
    answer(fnd::Value(), YRKAccountError("handleDeviceLogin:", 0, "服务器异常"));
    return;
  }
  accountService().sendRequest(request, answer);
}

// ---------------------------------------------------------------- other entries

void YRKNewLoginViewController::handleYRKAccountLogin() {
  addOperationItem(kAccountLoginOperation);
  auto common = CMViewController::create<YRKCommonLoginViewController>();
  std::weak_ptr<YRKNewLoginViewController> weak = sharedAs<YRKNewLoginViewController>();
  common->bindLoginSucessCallback([weak](const ui::ViewControllerPtr& commonPage) {
    // Read before the pop, while the account page is still in the stack; it is needed once more
    // for the return to the root.
    auto nav = commonPage ? commonPage->navigationController() : nullptr;
    if (nav) nav->popViewController(false);
    auto page = weak.lock();
    if (!page) return;
    if (!page->loginSuccessCallback()) {
      if (nav) nav->popToRootViewController(true);
      return;
    }
    // The pause lets the pop finish before the block changes the stack again. The page is looked
    // up afresh afterwards, as it may have gone in the meantime.
    fnd::DispatchQueue::mainQueue().after(0.1, [weak] {
      if (auto p = weak.lock()) p->runLoginSuccessCallback();
    });
  });
  if (auto nav = navigationController()) nav->pushViewController(common, true);
}

void YRKNewLoginViewController::handleTarnbyAccountLogin() {
  // Set before the trade login starts, so code run by that login already finds the step marked.
  DLUserManagement::sharedDLUserManagement().setFQVLoginStep(true);
  YRKProjectContext_TradeRedirectFunc::doTradeLoginForTarnbyAccount();
}

// The account login page's registration link uses this address too, so a change here affects both
// entries.
std::string YRKNewLoginViewController::registrationUrl() {
  return YRKAccountLinks::userCenterServer() + "/UserCenter/page/account/register?q=r&source=5";
}

void YRKNewLoginViewController::handleRegsitBtnPressed() {
  addOperationItem(kRegisterOperation);
  YRKCommonWebViewController::redirectWithUrl(registrationUrl());
}

}  // namespace yrk
