#pragma once
// YRKNewLoginViewController: the log-in page the stock pages push before an action that needs
// a user.
//
// Stand-in until the user-account feature builds the page: it shows its title and keeps the
// success callback. loginSucceeded() does what the real page does after a successful log-in:
// marks the user logged in, takes the page off its navigation stack and calls the callback once
// with the page. Leaving the page without logging in calls nothing.
// Main thread only.

#include <functional>
#include <memory>

#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKNewLoginViewController : public YRKStockBaseViewController {
  FND_CLASS(YRKNewLoginViewController)

 public:
  using LoginSucessCallback = std::function<void(const std::shared_ptr<fnd::Object>& loginPage)>;

  void initExtendedData() override;
  void bindLoginSucessCallback(LoginSucessCallback callback) { callback_ = std::move(callback); }
  void loginSucceeded();

 private:
  LoginSucessCallback callback_;
};

}  // namespace yrk
