#pragma once
// YRKProjectContext: the application-wide navigation context, as far as the layers below the
// application shell need it: the current theme style and the module the user is in.
//
// Module types: 0 the stock (main market) module, 1 the lottery module, 2 the live-video module.
// The root tab bar sets the type when the user moves between modules. The shell's navigation
// operations (tab controllers, redirects) are helper sets of this class that live with the
// shell.
//
// What the base controllers ask of the shell (the application delegate's window, the page the
// user sees, the shared tab bar) goes through a YRKProjectShell that the shell installs at
// launch; until it does, the stand-in answers with the key window, the page it shows, and no
// tab bar.
//
// Thread-safe: the module type is an atomic, the shell is guarded, the theme comes from the
// theme manager. The shell's answers are about views: ask them on the main thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace ui {
class View;
class ViewController;
class Window;
}  // namespace ui

namespace yrk {

class YRKThemeStyleBase;

class YRKProjectShell {
 public:
  virtual ~YRKProjectShell() = default;
  // The application delegate's window, over which pop-ups and window-wide indicators show.
  virtual std::shared_ptr<ui::Window> window() const;
  // The page the user sees now: the window's root followed through presented pages, the top
  // page of navigation controllers and the selected page of tab-bar controllers.
  virtual std::shared_ptr<ui::ViewController> currentVisibleViewControler() const;
  // The single tab bar of the root tab-bar controller, or of the live-video module's own root
  // when `liveRoot`; null while that root is not built.
  virtual std::shared_ptr<ui::View> cmTabBar(bool liveRoot) const { return nullptr; }
};

class YRKProjectContext {
 public:
  enum ModuleType : int32_t { kModuleStock = 0, kModuleLottery = 1, kModuleLive = 2 };

  YRKProjectContext() = default;
  static YRKProjectContext& sharedYRKProjectContext();
  static YRKProjectContext& sharedInstance() { return sharedYRKProjectContext(); }

  // The shared theme manager's current style.
  std::shared_ptr<YRKThemeStyleBase> currentTheme() const;

  int32_t currentModuleType() const { return moduleType_.load(); }
  void setCurrentModuleType(int32_t type) { moduleType_.store(type); }

  // The shell's answers (see above); null restores the stand-in.
  std::shared_ptr<YRKProjectShell> shell() const;
  void setShell(std::shared_ptr<YRKProjectShell> shell);
  std::shared_ptr<ui::Window> appWindow() const { return shell()->window(); }
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const {
    return shell()->currentVisibleViewControler();
  }
  std::shared_ptr<ui::View> cmTabBar(bool liveRoot) const { return shell()->cmTabBar(liveRoot); }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<YRKProjectShell> shell_;
  std::atomic<int32_t> moduleType_{kModuleStock};
};

}  // namespace yrk
