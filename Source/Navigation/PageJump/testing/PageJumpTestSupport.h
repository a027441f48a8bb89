#pragma once
// Test support of the page jumps (used by the jump, trade-check and URL-scheme tests): services
// that record what a jump asks of other features, a shell whose URL opener records, and a
// fixture with the shared project context steering a root tab-bar stand-in in a 375 × 667
// window on a virtual clock, with a recording login page.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Window.h"
#include "LotteryRedirectTestSupport.h"
#include "YRKAppProjectShell.h"
#include "YRKPageJumpServices.h"
#include "YRKPageJumpStandIns.h"
#include "YRKProjectContext.h"
#include "YRKShellStandIns.h"

namespace yrk::test {

// A login page for the jump tests: it keeps its two callbacks; the test plays the person with
// loginSucceeded() (the success callback runs once) and backPressed() (the back callback, or
// else the page pops itself, animated).
class RecordingLoginPage : public ShellStandInPage, public YRKLoginCallbackPage {
  FND_CLASS(RecordingLoginPage)

 public:
  RecordingLoginPage() : ShellStandInPage("YRKNewLoginViewController", "登录", "账号登录") {}
  void bindLoginSucessCallback(Callback callback) override { success_ = std::move(callback); }
  void bindBackNaviPressedCallback(Callback callback) override { back_ = std::move(callback); }
  bool hasLoginSucessCallback() const { return bool(success_); }
  bool hasBackNaviPressedCallback() const { return bool(back_); }
  void loginSucceeded() {
    if (auto callback = std::move(success_)) {
      success_ = nullptr;
      callback(sharedAs<ui::ViewController>());
    }
  }
  void backPressed() {
    if (back_) {
      back_(sharedAs<ui::ViewController>());
    } else if (auto nav = navigationController()) {
      nav->popViewController(true);
    }
  }

 private:
  Callback success_;
  Callback back_;
};

// Keys and values of a dictionary as "k=v,k=v", keys sorted.
inline std::string describeArgs(const fnd::Value& dict) {
  std::vector<std::string> parts;
  for (const auto& [k, v] : dict.entries()) parts.push_back(k.stringValue() + "=" + v.description());
  std::sort(parts.begin(), parts.end());
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : ",") + p;
  return out;
}

class RecordingJumpServices : public YRKPageJumpServices {
 public:
  void addOperationItem(int64_t code) override { calls.push_back("op " + std::to_string(code)); }
  bool isLogin() const override { return loggedIn; }
  void redirectToQuoteList(int64_t listType, const fnd::Value& userInfo) override {
    std::string call = "list " + std::to_string(listType);
    if (!userInfo.isAbsent()) call += " {" + describeArgs(userInfo) + "}";
    calls.push_back(call);
  }
  fnd::Value categoryDict(const std::string& name) const override {
    return name == emptyCategory ? fnd::Value::dictionary() : fnd::Value::dictionary({{"kCategoryName", name}});
  }
  bool lotteryRedirect(int64_t code, const std::string& url, const std::string& param) override {
    calls.push_back("lottery " + std::to_string(code));
    return YRKPageJumpServices::lotteryRedirect(code, url, param);
  }
  YRKOfflineBookState offlineBook() const override { return book; }
  void openInAppBrowser(const std::string& url) override { calls.push_back("browser " + url); }
  void confirm(const std::string& title, const std::string& message, Action onConfirm) override {
    calls.push_back("confirm " + message);
    if (confirmAnswer && onConfirm) onConfirm();
  }
  void sendSMS(const std::shared_ptr<ui::NavigationController>&, const std::string& phone,
               const std::string& content) override {
    calls.push_back("sms " + phone + " " + content);
  }
  void makeTellPhone(const std::string& number) override { calls.push_back("tel " + number); }
  bool openMail(const std::string& url) override {
    calls.push_back("mail " + url);
    return true;
  }
  std::string setting(const std::string& key) const override { return key == "InfoPageUrl" ? infoPage : std::string(); }
  bool isAllowListedOrigin(const std::string& pageUrl) const override {
    return std::find(allowed.begin(), allowed.end(), pageUrl) != allowed.end();
  }

  std::string joinedCalls() const {
    std::string out;
    for (const auto& c : calls) out += (out.empty() ? "" : "; ") + c;
    return out;
  }

  bool loggedIn = false;
  bool confirmAnswer = true;
  std::string emptyCategory = "纽约NYMEX";
  std::string infoPage = "https://info.example/page";
  YRKOfflineBookState book;
  std::vector<std::string> allowed;
  std::vector<std::string> calls;
};

// The platform's URL opener records.
class RecordingJumpShell : public YRKAppProjectShell {
 public:
  using YRKAppProjectShell::YRKAppProjectShell;
  bool openURL(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

class PageJumpFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    registerPageJumpStandInPages(fnd::ClassRegistry::shared());
    // The personal centre belongs to the account pages, which these tests do not link: a page
    // that records its jump arguments stands for it.
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "YRKPersonalCenterViewController", "个人中心", "个人中心");
    // The offline book's pages belong to the trade pages, which these tests do not link.
    for (const char* name : {"OfflineEntranceController", "OfflineAccountListViewController", "OfflinePositionOverViewController"})
      registerPageJumpStandIn(fnd::ClassRegistry::shared(), name, "离线持仓", "离线持仓");
    // The promotion page lives in the advertising module; a stand-in carries its name here.
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "CountMoneyViewController", "算钱", "");
    // The stock search page lives in the stock search module; likewise.
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "YRKkeyPadViewController", "股票查询", "");
    // The price-alert list lives in the price-alert pages, which these tests do not link either.
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "YRKPriceAlertListViewController", "股价预警", "");
    // The message list lives in the message pages; likewise.
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "MessageDetailViewController", "消息中心", "");
    // The news more page belongs to the news pages; likewise.
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "NewsViewMoreController", "资讯", "");
    // The stock module's lists and pages, the settings page, the account opening and the trade
    // tab's cash box register themselves in the application; pages that record their jump
    // arguments carry their names here.
    for (const char* name : {"YRKJDTJViewController", "YRKDDEDescisionViewController", "YRKYQYLViewController",
                             "YRKJYGZViewController", "YRKSelfStockAnalysisViewController", "YRKDecisionViewController",
                             "YRKStockSettingViewController", "JZKHViewController", "YRKCashBoxHomeController"})
      registerPageJumpStandIn(fnd::ClassRegistry::shared(), name, name, "");
    context().setCurrentModuleType(YRKProjectContext::kModuleStock);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    root = RootViewControllerStandIn::make(context());
    ui::setRootViewController(*window, root);
    auto pages = YRKShellStandInPages(root, context());
    pages.loginViewController = [] { return CMViewController::create<RecordingLoginPage>(); };
    lottery = std::make_shared<RecordingLotteryRedirectHandler>(root, context());
    pages.lotteryRedirectHandler = lottery;
    shell = std::make_shared<RecordingJumpShell>(root, pages, context());
    context().setShell(shell);
    services = std::make_shared<RecordingJumpServices>();
    YRKPageJumpServices::setShared(services);
    settle();
  }
  void TearDown() override {
    YRKPageJumpServices::setShared(nullptr);
    context().setShell(nullptr);
    context().setCurrentModuleType(YRKProjectContext::kModuleStock);
    ui::setRootViewController(*window, nullptr);
    ui::WindowRegistry::shared().reset();
  }

  static YRKProjectContext& context() { return YRKProjectContext::sharedInstance(); }
  // Lets animated pushes, pops and transitions finish on the virtual clock.
  void settle() { ASSERT_TRUE(clock->advanceStepwise(2.0)); }

  std::shared_ptr<ui::NavigationController> tabNav(int64_t index) const {
    return std::dynamic_pointer_cast<ui::NavigationController>(root->viewControllers()[size_t(index)]);
  }

  // The page the user sees: a stand-in page by its class name and arguments, the in-app browser
  // stand-in by its URL, any other page by its title.
  static std::string describe(const ui::ViewControllerPtr& page) {
    if (!page) return "none";
    if (auto jump = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(page)) {
      std::string args = describeArgs(jump->arguments());
      return jump->pageName() + (args.empty() ? "" : "{" + args + "}");
    }
    if (auto standIn = std::dynamic_pointer_cast<ShellStandInPage>(page)) return standIn->pageName();
    if (auto web = std::dynamic_pointer_cast<YRKCommonWebViewControllerStandIn>(page)) return "web " + web->url();
    return "title " + page->title();
  }
  std::string visible() const { return describe(context().currentVisibleViewControler()); }

  fnd::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<RootViewControllerStandIn> root;
  std::shared_ptr<RecordingJumpShell> shell;
  std::shared_ptr<RecordingLotteryRedirectHandler> lottery;
  std::shared_ptr<RecordingJumpServices> services;
};

}  // namespace yrk::test
