#pragma once
// Small pages around the trade login:
//
// WTprotocolContent: one product protocol document in a web page. URLInfo is the protocol's
// description: element 0 its title, element 3 the document's address (1 and 2 belong to the
// caller); with fewer than four elements the page loads nothing.
//
// WTThirdAppAlertViewNew: the notice offering, for a broker that trades in its own application
// or web site, to open it (left button) or to open an account (right button, unless it is
// "取消"). The view's tag says how the broker opens: 1 by its URL scheme (when the system can
// open it), 2 as the trade web page "交易". Opening saves an empty account of the broker first
// and refreshes a trade login page in the stack. The close button dismisses it and does
// nothing else. No page of the trade login presents it (the broker list, the login form and the
// account lists offer such a broker's application through notices of their own). A plain view:
// the trade sub-view base's controller link and no-data drawing would serve it nothing. Its
// creator keeps it while the notice shows.
//
// JZKHViewController: the self-service account opening "自助开户", a page of the in-app browser
// (web view with the script bridge), presented in a navigation controller of its own; "关闭"
// dismisses that controller. Safety: the start page and every later navigation must be an
// address the system trusts (YRKAccountLinks::isTrustedUrl: https on a "TokenHosts" host, or a
// loopback http host); anything else is not loaded, so the bridge never serves another origin.
//
// The trade root page's OpenAccount opens the account-opening address of the setting
// "TradeOpenAccountUrl" in the in-app browser (nothing when unset or not trusted).
// Main thread.

#include <memory>
#include <string>
#include <vector>

#include "CustomeAlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/WebView.h"
#include "WTViewBaseController.h"
#include "YRKCommonWebViewController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class WTprotocolContent : public WTViewBaseController, public ui::WebViewDelegate {
  FND_CLASS(WTprotocolContent)

 public:
  void loadUIData() override;
  void setURL(std::vector<std::string> info) { URLInfo_ = std::move(info); }
  const std::vector<std::string>& URLInfo() const { return URLInfo_; }
  const std::shared_ptr<ui::WebView>& webView() const { return webView_; }
  // The address handed to the web view (empty when none).
  const std::string& requestedUrl() const { return requestedUrl_; }

 private:
  std::vector<std::string> URLInfo_;
  std::string requestedUrl_;
  std::shared_ptr<ui::WebView> webView_;
};

class WTThirdAppAlertViewNew : public ui::View, public CustomeAlertViewDelegate {
  FND_CLASS(WTThirdAppAlertViewNew)

 public:
  static constexpr char kDefaultNotice[] =
      "        即日起，该券商的调用模式由平台内嵌模式调整为外挂独立APP实现，给您带来的不便敬请谅解。\n        "
      "亲们仍然可以从平台中选择该券商进行手机交易。\n        您也可以选择其他券商享受更好的股票交易服务。";

  static std::shared_ptr<WTThirdAppAlertViewNew> initWithMsg(const std::string& securityName, const std::string& left,
                                                             const std::string& right, bool hideCloseButton = false);
  static std::shared_ptr<WTThirdAppAlertViewNew> init();

  void setUrl1(const std::string& url) { mStrUrl1_ = url; }
  void setAlertTipTitle(const std::string& t);
  void setAlertTipDetail(const std::string& t);
  void setBtn1Title(const std::string& t) { mStrBtn1Title_ = t; }
  void setBtn2Title(const std::string& t) { mStrBtn2Title_ = t; }
  void showAlertTip();
  void closeAction();
  void CustomeAlertViewDismiss(CustomeAlertView& alert, int64_t index) override;
  void saveAccount();

  const std::string& mSecurityName() const { return mSecurityName_; }
  const std::string& mStrInfoTitle() const { return mStrInfoTitle_; }
  const std::string& mStrInfoDetail() const { return mStrInfoDetail_; }
  const std::string& mStrUrl1() const { return mStrUrl1_; }
  const std::string& mStrBtn1Title() const { return mStrBtn1Title_; }
  const std::string& mStrBtn2Title() const { return mStrBtn2Title_; }
  const std::shared_ptr<ui::Button>& closeBtn() const { return closeBtn_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& infoLabel() const { return infoLabel_; }
  const std::shared_ptr<CustomeAlertView>& mAlertTip() const { return mAlertTip_; }

 private:
  std::string mSecurityName_, mStrInfoTitle_, mStrInfoDetail_, mStrUrl1_, mStrBtn1Title_, mStrBtn2Title_;
  std::shared_ptr<ui::Button> closeBtn_;
  std::shared_ptr<ui::Label> titleLabel_, infoLabel_;
  std::shared_ptr<CustomeAlertView> mAlertTip_;
};

class JZKHViewController : public YRKCommonWebViewController, public YRKJumpArgumentsReceiver {
  FND_CLASS(JZKHViewController)

 public:
  static constexpr char kTitle[] = "自助开户";

  void initWithUrl(const std::string& url);
  void applyJumpArguments(const fnd::Value& arguments) override;
  static gfx::Color tintColor();
  void loadUIData() override;
  void setCloseListButton();
  void closeButtonClick();
  void viewWillAppear(bool animated) override;
  bool webViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request,
                                         ui::WebNavigationType type) override;
  const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

 private:
  std::shared_ptr<ui::Button> closeButton_;
};

}  // namespace yrk
