#pragma once
// CountMoneyViewController ("数钱"): the promotion page: an in-app browser page on the promotion
// site of the advertisement web server ("AdvertWebServer"), and, for a logged-in user, a
// "澄光币" button on the right of the navigation bar that opens the user's coin page
// (YRKMyLumenCoinViewController). Page-jump function 133 opens it.
//
// Start address: <server>/adsFrontv/financialStreet.php?service=index&marked=iphcloud&version=
// <version>. The user's browser token is sent in the "token" header, and only when the address
// is an https address on a token host ("TokenHosts"); it is never put into the address, so it
// cannot leak through logs, referrers or a plain-http server. The back button leaves the page
// from the start page ("/adsFrontv/financialStreet" in the web view's address) and goes back in
// the web history elsewhere. The right button is shown on every appearance only while a user is
// logged in.
//
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "YRKCommonWebViewController.h"

namespace yrk {

class CountMoneyViewController : public YRKCommonWebViewController {
  FND_CLASS(CountMoneyViewController)

 public:
  static constexpr const char* kTitle = "数钱";
  static constexpr const char* kCoinTitle = "澄光币";
  static constexpr const char* kStartPath = "/adsFrontv/financialStreet";

  // Who is logged in and with which browser token (default: the user management's log-in flag
  // and the browser token it saved).
  struct User {
    std::function<bool()> isLogin;
    std::function<std::string()> browserValidToken;
  };
  static void setUser(User user);

  CountMoneyViewController();

  void init() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  std::string getInitialUrl() const override;
  bool isHomePage() const override;
  void _addRightBarBtn();
  void _lumenCoinButtonClick();

  const std::shared_ptr<ui::Button>& lumenCoinButton() const { return lumenCoinButton_; }

 protected:
  std::map<std::string, std::string> headersForUrl(const std::string& url) const override;

 private:
  std::shared_ptr<ui::Button> lumenCoinButton_;
};

}  // namespace yrk
