#include "QuillonApp.h"

#include <memory>

#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "LeftViewController.h"
#include "RootTabBarShellAdapter.h"
#include "RootViewController.h"
#include "YRKAppProjectShell.h"
#include "YRKCommonWebView+UrlRedirectHandler.h"
#include "YRKCommonWebViewController.h"
#include "YRKMenuJumps.h"
#include "YRKPageJumpStandIns.h"
#include "YRKProjectContext+RedirectFuncExtend.h"
#include "YRKProjectContext.h"
#include "YRKShellServices.h"
#include "YRKShellStandIns.h"
#include "YRKTradeSession.h"
#include "YRKTradeStandInPages.h"
#include "YrkAppStartPrompts.h"
#include "YrkStartPromptsHook.h"

namespace quillon {

namespace quillon_app_detail {

// The root tab bar (opening on its live-video tab) and the left menu; the project context steers
// the root through its shell adapter.
class ShellPages : public yrk::YrkShellPages {
 public:
  ui::ViewControllerPtr makeRootViewController() override {
    yrk::registerRootTabBarClasses(fnd::ClassRegistry::shared());
    return yrk::CMViewController::create<yrk::RootViewController>();
  }

  ui::ViewControllerPtr makeLeftViewController() override {
    yrk::registerLeftMenuClasses(fnd::ClassRegistry::shared());
    return yrk::CMViewController::create<yrk::LeftViewController>();
  }

  std::shared_ptr<yrk::YRKProjectShell> makeProjectShell(const ui::ViewControllerPtr& root) override {
    auto tabs = std::dynamic_pointer_cast<yrk::RootViewController>(root);
    if (!tabs) return yrk::YrkShellPages::makeProjectShell(root);
    auto adapter = std::make_shared<yrk::RootViewControllerShellAdapter>(tabs);
    auto& context = yrk::YRKProjectContext::sharedInstance();
    auto pages = yrk::YRKShellStandInPages(adapter, context);
    yrk::YRKCommonWebViewController::installPageMaker(pages);
    yrk::YRKCommonWebView_UrlRedirectHandler::installRedirectHandler();
    return std::make_shared<yrk::YRKAppProjectShell>(adapter, pages, context);
  }
};

// Configured menu rows jump through the page-jump table, and their links through the in-app
// browser's redirect entry (function numbers, browser links and web addresses).
class MenuJumps : public yrk::YRKMenuJumpsStandIn {
 public:
  void redirectWithFuncId(int64_t funcId) override {
    yrk::YRKProjectContext_RedirectFuncExtend::redirectWithFuncId(funcId);
  }
  void redirectWithUrl(const std::string& url) override { yrk::YRKCommonWebViewController::redirectWithUrl(url); }
};

// Leaving the quote login also forgets the affiliated-brokerage choice of the quick trades.
class ShellServices : public yrk::YRKShellServices {
 public:
  void clearQuoteLoginFlags() override {
    yrk::YRKShellServices::clearQuoteLoginFlags();
    yrk::YRKQuickTradeState::shared().update([](yrk::YRKQuickTradeState::Fields& f) {
      f.QVLoginSelected = -1;
      f.QVisFirst = false;
    });
  }
};

// Pages of later parts of the application that jumps may open: stand-ins under their names,
// wherever no real page has taken the name.
void registerStandInPages() {
  auto& registry = fnd::ClassRegistry::shared();
  yrk::registerRootTabBarClasses(registry);
  yrk::registerLeftMenuClasses(registry);
  yrk::registerPageJumpStandInPages(registry);
  yrk::registerTradeStandInPages(registry);
}

}  // namespace quillon_app_detail

yrk::YrkAppDelegate::Options applicationOptions() {
  quillon_app_detail::registerStandInPages();
  yrk::YRKMenuJumps::setShared(std::make_shared<quillon_app_detail::MenuJumps>());
  yrk::YRKShellServices::setShared(std::make_shared<quillon_app_detail::ShellServices>());
  yrk::YrkAppDelegate::Options options;
  options.services.pages = std::make_shared<quillon_app_detail::ShellPages>();
  options.services.prompts =
      std::make_shared<yrk::StartPromptsHook<yrk::YrkStartPrompts>>(yrk::YrkAppStartPrompts::create());
  return options;
}

}  // namespace quillon
