#pragma once
// YRKAccountBaseViewController: the base of the native account pages (login, registration,
// verification, password and completion pages). It gives them:
//  - accountService: the shared account module, taken when the page is initialised;
//  - a login-success and a back block (bindLoginSucessCallback / bindBackNaviPressedCallback,
//    also through the YRKLoginCallbackPage interface), run with the page; a page never pops
//    itself after a login: the bound block decides (typically it pops the login page and goes on
//    with the caller's action);
//  - handleNaviBack (the back item): the back block when bound; else pop the page when it is its
//    navigation controller's top, dismiss the navigation controller when it is in one but not on
//    top, dismiss the page without one (all animated);
//  - handleDeviceLoginSuccessWithName: logs in with the account a device login or a mobile
//    verification handed out ("正在登录..." for up to 15 s; {"ReLogin": isLogin,
//    "uik_isAutoLogin": NO}); a failure shows the error's text; a coin grant of 1 or more shows
//    the coin reward first and runs the login-success block when it is tapped, else the block
//    runs at once;
//  - the theme's background colour and the back item on load;
//  - whenAnswered: an account callback for the page that does nothing once the page is gone,
//    else takes the page's busy sign away, shows an error's text, and hands the reply on;
//  - logInAndRunBlock: a login behind "正在登录" whose failure shows the error's text and whose
//    success shows "登录成功！" and runs the login-success block 0.5 s later.
//
// Toasts go through showToast (the key window's toast centre), operation counters through
// addOperationItem (the usage statistics). Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "YRKAccountDataModule.h"
#include "YRKLoginCallbackPage.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKAccountBaseViewController : public YRKStockBaseViewController,
                                     public CustomNavigationItemHandlers,
                                     public YRKLoginCallbackPage {
  FND_CLASS(YRKAccountBaseViewController)

 public:
  static constexpr double kToastSeconds = 2.0;

  ~YRKAccountBaseViewController() override;

  void initExtendedData() override;
  void loadUIData() override;

  // --- Blocks
  void bindLoginSucessCallback(Callback callback) override { loginSuccessCallback_ = std::move(callback); }
  void bindBackNaviPressedCallback(Callback callback) override { backNaviPressedCallback_ = std::move(callback); }
  const Callback& loginSuccessCallback() const { return loginSuccessCallback_; }
  const Callback& backNaviPressedCallback() const { return backNaviPressedCallback_; }
  // Runs the login-success block with this page (when bound); false when none is bound.
  bool runLoginSuccessCallback();

  void handleNaviBack(const Sender& sender) override;
  void handleDeviceLoginSuccessWithName(const std::string& name, const std::string& password, int64_t hvCoins);

  YRKAccountDataModule& accountService() const;

  // The busy signs a page shows while a request runs: the busy panel, the quick indicator HUD
  // (UIViewController+Util) or a progress HUD on the page's view.
  enum class Busy { None, Panel, Indicator, Progress };
  void endBusy(Busy busy);
  template <class Page>
  YRKAccountCallback whenAnswered(Busy busy, std::function<void(Page& page, const fnd::Value& reply)> then) {
    std::weak_ptr<Page> weak = sharedAs<Page>();
    return [weak, busy, then = std::move(then)](const fnd::Value& reply, const DLErrorPtr& error) {
      auto page = weak.lock();
      if (!page) return;
      page->endBusy(busy);
      if (error) {
        showToast(error->localizedDescription());
        return;
      }
      then(*page, reply);
    };
  }
  // The same answer moved to the main queue first (for requests that may answer elsewhere).
  static YRKAccountCallback onMainQueue(YRKAccountCallback callback);
  // `finished` (optional) runs when the answer comes, before anything else.
  void logInAndRunBlock(const std::string& name, const std::string& password, std::function<void()> finished = nullptr);

  // --- Shared helpers of the account pages
  static void showToast(const std::string& text);
  static void addOperationItem(int64_t code);

 private:
  Callback loginSuccessCallback_;
  Callback backNaviPressedCallback_;
  std::shared_ptr<YRKAccountDataModule> accountService_;
};

}  // namespace yrk
