#pragma once
// YRKNewLoginViewController ("登录"): the default login page, which pages push when an action
// needs a logged-in user (the project context's defaultLoginViewController).
//
// What it shows: the product mark, the caption `label_yzh`, the WeChat button `btn_wx` (green,
// with the "送币" badge overhanging its right end by 5 points and a separator at x 65), the QQ
// button `btn_qq` (blue; hidden), the device-login button `btn_hdl`, and the bottom strip
// `otherLoginWraper` of four entries, each an icon button (tag = index) over its caption:
// 0 "账号" (account login), 1 "衡远" (the affiliated broker's trade login), 2 "光登录" (device
// login), 3 "注册" (the user-centre registration page).
//
// What a tap does:
//   WeChat   operation 1378; the vendor manager's authorisation; a message is a toast; the code
//            is saved ("uik_weixinCode"); with code and state the vendor login (type "wxid",
//            "appid", "upass" = six random characters sent encrypted, "code", "token",
//            "ad_id", "mobile_md5") behind a HUD; a failed request toasts "网络异常，请稍后再试！"
//   QQ       operation 1316; the same with the QQ authorisation ("qqid", "access_token",
//            "openid"); no token: "登录不成功 没有获取accesstoken"
//   device   "正在注册..."; the device login (2972/163) with the push token, the device id, no
//            code and the bound mobile; statuses 0-2 log in with the account handed out, 3 toasts
//            the reply's message, 4 opens the mobile verification page (its success pops it and
//            runs this page's block with this page), 5 "服务器异常，请使用用户名密码注册"; a failed
//            or malformed answer "服务器异常"
//   account  operation 1315; pushes the common login page, whose success pops it and runs this
//            page's block 0.1 s later (without a block: back to the navigation root)
//   broker   marks the affiliated broker's login step and starts its trade login
//   register operation 1314; the user-centre registration page in the in-app browser
// The vendor-login reply: a refused status toasts "登陆出错，错误码:%d, 请稍后再试！"; the
// account's name, password digest, union id (WeChat) and nickname are saved; a new account with
// an avatar hands it to user management; an old account with a digest logs in ("登录成功！", the
// block 0.5 s later); a new account (or one without a password) opens the password page with
// the login type and the coin grant.
//
// The page never pops itself. Tests reach the controls through the accessors. Main thread.

#include <memory>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "YRKAccountBaseViewController.h"

namespace yrk {

class YRKVenderLoginManager;

class YRKNewLoginViewController : public YRKAccountBaseViewController {
  FND_CLASS(YRKNewLoginViewController)

 public:
  static constexpr int64_t kRegisterOperation = 1314;
  static constexpr int64_t kAccountLoginOperation = 1315;
  static constexpr int64_t kQQLoginOperation = 1316;
  static constexpr int64_t kWeChatLoginOperation = 1378;
  static constexpr int kLoginTypeQQ = 2;
  static constexpr int kLoginTypeWeChat = 3;

  void initExtendedData() override;
  void loadUIData() override;

  void handleWechatLogin();
  void handleQQLogin();
  void handleDeviceLogin();
  void handleYRKAccountLogin();
  void handleTarnbyAccountLogin();
  void handleRegsitBtnPressed();
  void handleOtherLoginBtnPressed(int64_t tag);
  void handleRefreshBtnPressed(const Sender& sender) override;
  void processThirdpartyLoginResponse(const fnd::Value& reply, int loginType);

  // The parameters of the vendor-login request (see above).
  static fnd::Value vendorLoginParameters(int loginType, const std::string& codeOrToken, const std::string& openId);
  // Six upper-case hexadecimal characters of a new UUID.
  static std::string randomPwd();
  // The registration page's address on the user-centre site.
  static std::string registrationUrl();

  const std::shared_ptr<ui::ImageView>& imv_logo() const { return imvLogo_; }
  const std::shared_ptr<ui::Label>& label_yzh() const { return labelYzh_; }
  const std::shared_ptr<ui::Button>& btn_wx() const { return btnWx_; }
  const std::shared_ptr<ui::Button>& btn_qq() const { return btnQq_; }
  const std::shared_ptr<ui::Button>& btn_hdl() const { return btnHdl_; }
  const std::shared_ptr<ui::View>& otherLoginWraper() const { return otherLoginWraper_; }
  const std::shared_ptr<YRKVenderLoginManager>& vendorManager() const { return vendorManager_; }

 private:
  void layoutStrip();
  void sendVendorLogin(const fnd::Value& parameters, int loginType);

  std::shared_ptr<YRKVenderLoginManager> vendorManager_;
  std::shared_ptr<ui::ImageView> imvLogo_;
  std::shared_ptr<ui::Label> labelYzh_;
  std::shared_ptr<ui::Button> btnWx_;
  std::shared_ptr<ui::Button> btnQq_;
  std::shared_ptr<ui::Button> btnHdl_;
  std::shared_ptr<ui::ImageView> imvYqhy_;
  std::shared_ptr<ui::View> spWhite_;
  std::shared_ptr<ui::View> spBlue_;
  std::shared_ptr<ui::View> otherLoginWraper_;
};

}  // namespace yrk
