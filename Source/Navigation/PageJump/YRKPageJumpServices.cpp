/*
 * Carries out what a page jump needs by handing each request to one of the application's shared
 * objects. Pages are made by class name in makePage() and then pushed on the current navigation
 * controller; without such a controller, or without a page, the jump ends quietly. The operations
 * are virtual and the shared instance can be replaced, so a subclass can stand in for some or all
 * of them.
 */
#include "YRKPageJumpServices.h"

#include "UIViewController+SMSMessageFunc.h"

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "NSObject+Trace.h"
#include "ShellStandInPages.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "YRKAppContext.h"
#include "YRKAppProjectShell.h"
#include "YRKCommonRequestModule.h"
#include "YRKInstalledService.h"
#include "YRKMarketListDataCenter.h"
#include "YRKPageJumpStandIns.h"
#include "YRKProjectContext.h"
#include "YRKTokenLinks.h"

namespace yrk {

namespace YRKPageJumpServices_detail {

// Runs the action when the person picks the second button ("确定"); it lives as long as its alert.
class ConfirmDelegate : public fnd::Object, public ui::AlertViewDelegate {
  FND_CLASS(ConfirmDelegate)

 public:
  explicit ConfirmDelegate(YRKPageJumpServices::Action action) : action_(std::move(action)) {}
  void clickedButtonAtIndex(ui::AlertView&, int64_t index) override {
    // The action is moved out and the member emptied before anything runs, so a second click finds
    // nothing to do. Index 0 is "取消", which drops the action; index 1 is "确定", which runs it.
    auto action = std::move(action_);
    action_ = nullptr;
    if (index == 1 && action) action();
  }

 private:
  YRKPageJumpServices::Action action_;
};

}  // namespace YRKPageJumpServices_detail

YRKPageJumpServices& YRKPageJumpServices::shared() { return YRKInstalledService<YRKPageJumpServices>::shared(); }

void YRKPageJumpServices::setShared(std::shared_ptr<YRKPageJumpServices> services) {
  YRKInstalledService<YRKPageJumpServices>::setShared(std::move(services));
}

YRKProjectContext& YRKPageJumpServices::context() const { return YRKProjectContext::sharedInstance(); }

void YRKPageJumpServices::addOperationItem(int64_t code) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(code);
}

bool YRKPageJumpServices::isLogin() const { return DLUserManagement::sharedDLUserManagement().isLogin(); }

void YRKPageJumpServices::redirectToQuoteList(int64_t listType, const fnd::Value& userInfo) {
  auto nav = context().currentNavigationViewControler();
  if (!nav) return;
  auto args = fnd::Value::dictionary({{"listType", listType}});
  // An absent value leaves the key out altogether, so the page receives {"listType": ...} alone.
  if (!userInfo.isAbsent()) args.set("userInfo", userInfo);
  if (auto page = makePage("YRKQuoteListViewController", args)) nav->pushViewController(page, true);
}

fnd::Value YRKPageJumpServices::categoryDict(const std::string& name) const {
  return YRKMarketListDataCenter::sharedInstance().getCategoryDictWithCategoryName(name);
}

bool YRKPageJumpServices::lotteryRedirect(int64_t code, const std::string& url, const std::string& param) {
  // A missing shell, a shell of another kind and a shell without a handler all end as a null
  // handler, which answers false below.
  auto shell = std::dynamic_pointer_cast<YRKAppProjectShell>(context().shell());
  auto handler = shell ? shell->lotteryRedirectHandler() : nullptr;
  return handler && handler->handleBrowerRedirectActionWithCode(code, url, param);
}

ui::ViewControllerPtr YRKPageJumpServices::makePage(const std::string& className, const fnd::Value& arguments) {
  auto& registry = fnd::ClassRegistry::shared();
  if (!registry.contains(className)) registerPageJumpStandInPages(registry);
  auto page = registry.createAs<ui::ViewController>(className);
  if (!page) {
    CMLOG(CMLogLevelWarn, "page jump: no page of class %@", className);
    return nullptr;
  }
  if (arguments.isDictionary()) {
    if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page)) {
      receiver->applyJumpArguments(arguments);
    } else if (auto standIn = std::dynamic_pointer_cast<ShellStandInPage>(page); standIn && arguments["url"].isString()) {
      standIn->setUrl(arguments["url"].stringValue());
    }
  }
  return page;
}

// The personal-centre page counts as a browser page too, so a caller that treats the two
// differently has to ask isPersonalCenterPage() as well.
bool YRKPageJumpServices::isInAppBrowserPage(const ui::ViewControllerPtr& page) const {
  return page && (page->isKindOf("YRKCommonWebViewController") || isPersonalCenterPage(page));
}

bool YRKPageJumpServices::isPersonalCenterPage(const ui::ViewControllerPtr& page) const {
  return page && page->isKindOf("YRKPersonalCenterViewController");
}

void YRKPageJumpServices::openInAppBrowser(const std::string& url) { context().openUrlWithWebViewController(url); }

void YRKPageJumpServices::openPersonalCenter(const std::string& url) {
  auto nav = context().currentNavigationViewControler();
  if (!nav) return;
  if (auto page = makePage("YRKPersonalCenterViewController", fnd::Value::dictionary({{"url", url}}))) {
    nav->pushViewController(page, true);
  }
}

void YRKPageJumpServices::confirm(const std::string& title, const std::string& message, Action onConfirm) {
  auto delegate = std::make_shared<YRKPageJumpServices_detail::ConfirmDelegate>(std::move(onConfirm));
  auto alert = std::make_shared<ui::AlertView>(title, message, delegate.get(), "取消", std::vector<std::string>{"确定"});
  // The alert is built with a bare pointer to the delegate. This entry ties the delegate's life to
  // the alert; without it the delegate would be gone once confirm() returns.
  alert->setAssociatedValue("YRKPageJumpConfirm", fnd::Value(delegate));
  alert->show();
}

void YRKPageJumpServices::sendSMS(const std::shared_ptr<ui::NavigationController>& nav, const std::string& phone,
                                  const std::string& content) {
  // The composer comes up over the page on show (the navigation controller's top page).
  ui::ViewControllerPtr page = nav ? nav->topViewController() : context().currentVisibleViewControler();
  // Covers a navigation controller with an empty stack. If no page is visible either, no composer
  // is opened.
  if (!page) page = context().currentVisibleViewControler();
  if (page) UIViewController_SMSMessageFunc::sendSMS(*page, phone, content);
}

void YRKPageJumpServices::makeTellPhone(const std::string& number) { NSObject_Trace::makeTellPhone(number); }

bool YRKPageJumpServices::openMail(const std::string& mailtoUrl) {
  return context().openUrlWithNativeBrowser(mailtoUrl);
}

std::string YRKPageJumpServices::setting(const std::string& key) const {
  return YRKConfiguredSetting(key).stringValue();
}

bool YRKPageJumpServices::isAllowListedOrigin(const std::string& pageUrl) const {
  // Uses the same host list that decides where tokens may go, so adding a host there also lets
  // links from its pages be honoured.
  return YRKTokenLinks::mayCarryToken(pageUrl, YRKTokenLinks::tokenHosts());
}

}  // namespace yrk
