#pragma once
// YRKProjectContext: the application-wide navigation context, as far as the layers below the
// application shell need it: the current theme style and the module the user is in.
//
// Module types: 0 the stock (main market) module, 1 the lottery module, 2 the live-video module.
// The root tab bar sets the type when the user moves between modules. The shell's navigation
// operations (tab controllers, redirects) are helper sets of this class that live with the
// shell.
//
// Thread-safe: the module type is an atomic, the theme comes from the theme manager.

#include <atomic>
#include <cstdint>
#include <memory>

namespace yrk {

class YRKThemeStyleBase;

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

 private:
  std::atomic<int32_t> moduleType_{kModuleStock};
};

}  // namespace yrk
