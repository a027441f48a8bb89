#pragma once
// YRKLoginCallbackPage: what a login page offers the pages that push it before an action that
// needs a logged-in user: a login-success callback (run with the page on which the login
// completed; the login page never pops itself) and a back callback (run instead of the page's own
// back handling). The project context hands out the default login page
// (defaultLoginViewController); callers bind through this interface.

#include <functional>
#include <memory>

#include "UIKit/ViewController.h"

namespace yrk {

class YRKLoginCallbackPage {
 public:
  using Callback = std::function<void(const ui::ViewControllerPtr& loginPage)>;
  virtual ~YRKLoginCallbackPage() = default;
  virtual void bindLoginSucessCallback(Callback callback) = 0;
  virtual void bindBackNaviPressedCallback(Callback callback) = 0;
};

// Binds the callbacks (an empty one is left unbound); false when `login` is no login page.
inline bool YRKBindLoginCallbacks(const ui::ViewControllerPtr& login, YRKLoginCallbackPage::Callback success,
                                  YRKLoginCallbackPage::Callback back = nullptr) {
  auto page = std::dynamic_pointer_cast<YRKLoginCallbackPage>(login);
  if (!page) return false;
  if (success) page->bindLoginSucessCallback(std::move(success));
  if (back) page->bindBackNaviPressedCallback(std::move(back));
  return true;
}

}  // namespace yrk
