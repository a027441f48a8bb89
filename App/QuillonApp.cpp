#include "QuillonApp.h"

#include <memory>

#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "LeftViewController.h"
#include "RootTabBarShellAdapter.h"
#include "RootViewController.h"
#include "YRKAppProjectShell.h"
#include "YRKProjectContext.h"
#include "YRKShellStandIns.h"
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
    return std::make_shared<yrk::YRKAppProjectShell>(adapter, yrk::YRKShellStandInPages(adapter, context), context);
  }
};

}  // namespace quillon_app_detail

yrk::YrkAppDelegate::Options applicationOptions() {
  yrk::YrkAppDelegate::Options options;
  options.services.pages = std::make_shared<quillon_app_detail::ShellPages>();
  options.services.prompts =
      std::make_shared<yrk::StartPromptsHook<yrk::YrkStartPrompts>>(yrk::YrkAppStartPrompts::create());
  return options;
}

}  // namespace quillon
