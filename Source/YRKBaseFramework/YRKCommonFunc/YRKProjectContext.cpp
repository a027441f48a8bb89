#include "YRKProjectContext.h"

#include "UIKit/NavigationController.h"
#include "UIKit/TabBarController.h"
#include "UIKit/Window.h"
#include "YRKUIThemeManger.h"

namespace yrk {

YRKProjectContext& YRKProjectContext::sharedYRKProjectContext() {
  static YRKProjectContext* context = new YRKProjectContext();  // lives for the whole run
  return *context;
}

std::shared_ptr<YRKThemeStyleBase> YRKProjectContext::currentTheme() const {
  return YRKUIThemeManger::sharedYRKUIThemeManger().themeStyle();
}

std::shared_ptr<ui::Window> YRKProjectShell::window() const { return ui::WindowRegistry::shared().keyWindow(); }

std::shared_ptr<ui::ViewController> YRKProjectShell::currentVisibleViewControler() const {
  auto win = window();
  return visibleViewControllerFrom(win ? ui::rootViewController(*win) : nullptr);
}

std::shared_ptr<ui::ViewController> YRKProjectShell::visibleViewControllerFrom(std::shared_ptr<ui::ViewController> vc) {
  // Each turn goes one level down; the limit of 64 ends the walk even if pages lead back to each
  // other.
  for (int guard = 0; vc && guard < 64; ++guard) {
    // Presented pages come first because they cover their presenter: a tab controller showing one
    // yields that page, not its selected tab.
    if (auto presented = vc->presentedViewController()) {
      vc = presented;
    } else if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(vc); nav && nav->topViewController()) {
      vc = nav->topViewController();
    } else if (auto tab = std::dynamic_pointer_cast<ui::TabBarController>(vc); tab && tab->selectedViewController()) {
      vc = tab->selectedViewController();
    } else {
      // An empty navigation or tab controller also ends here and is itself the answer.
      break;
    }
  }
  return vc;
}

std::shared_ptr<YRKProjectShell> YRKProjectContext::shell() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!shell_) {
    static const auto standIn = std::make_shared<YRKProjectShell>();
    return standIn;
  }
  return shell_;
}

void YRKProjectContext::setShell(std::shared_ptr<YRKProjectShell> shell) {
  std::lock_guard<std::mutex> lock(mutex_);
  shell_ = std::move(shell);
}

}  // namespace yrk
