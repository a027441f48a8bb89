#pragma once
// The user-centre web pages shown in the in-app browser.
//
// YRKPersonalCenterViewController ("个人中心"): the account management site of the logged-in
// user, first at "<UserCenterServer>/UserCenter/page/account/accoutManage?accessToken=<browser
// token>&source=5&YRKSPECIAL=573" (its home page: any address containing
// "/page/account/accoutManage"); the in-app browser opens every "/UserCenter/" address in it too.
// Its right item ("cloud_More_N") offers "返回首页" (away from the home page: reloads the start
// address), "刷新" (reloads the current address) and "取消".
//
// The site reports account changes by navigating to special addresses: once percent-decoded they
// contain "91?type"; the part from there is read as a query ("type", "nick", "mobile", "user";
// each pair decoded again, kept only with a name and a value; later pairs win). They are acted on only when they come from the user-centre site itself (its
// scheme, host and port) over HTTPS (or on a loopback host, see YRKAccountLinks::isTrustedUrl);
// any other address carrying the marker changes nothing. By type:
//   100  the password was changed on the site: the stored password is removed (the record and
//        the keychain), so the next start asks for the new one; nothing of the address is stored
//   200  "nick" non-empty -> uik_nickname
//   300  "mobile" non-empty -> uik_mobile
//   400  the bound mobile of the application context := "mobile"
//   500  the site wants a login: the common login page opens with "user" filled in; its success
//        returns to the root page. The address's password is never read.
// Other types, or none, do nothing. The web view loads the address as the in-app browser decides.
//
// YRKMyLumenCoinViewController: the coin record, "<AdvertisementWebServer>/adsFrontv/adsMoney.php
// ?service=coinrecord&token=<browser token or NoToken>" (home: "/adsFrontv/adsMoney"); titled
// "我的澄光币" while the home page shows.
//
// Main thread.

#include <memory>
#include <string>

#include "YRKCommonWebViewController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class YRKPersonalCenterViewController : public YRKCommonWebViewController, public YRKJumpArgumentsReceiver {
  FND_CLASS(YRKPersonalCenterViewController)

 public:
  static constexpr int kTypePassword = 100, kTypeNick = 200, kTypeMobile = 300, kTypeBindMobile = 400, kTypeLogin = 500;

  explicit YRKPersonalCenterViewController(std::string url = {});

  void init() override;
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;

  std::string getInitialUrl() const override;
  bool isHomePage() const override;
  bool webViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request,
                                         ui::WebNavigationType type) override;
  void applyJumpArguments(const fnd::Value& arguments) override;

  void showMyRefresh();
  void actionSheetClickedButton(const std::string& title);
  // Acts on a special address (see above); false when the address is none or not trusted.
  bool handleSpecialAddress(const std::string& url);
  // The parameters of a special address ("91?type..." part of the decoded address); absent when
  // the address carries none.
  static fnd::Value specialParameters(const std::string& url);
  static std::string initialUrlForToken(const std::string& token);
};

class YRKMyLumenCoinViewController : public YRKCommonWebViewController {
  FND_CLASS(YRKMyLumenCoinViewController)

 public:
  explicit YRKMyLumenCoinViewController(std::string url = {});
  std::string getInitialUrl() const override;
  bool isHomePage() const override;
  void webViewDidFinishLoad(ui::WebView& view) override;
};

}  // namespace yrk
