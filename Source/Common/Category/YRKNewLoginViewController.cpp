/*
 * Finishes a log-in in a fixed order, so that the callback already finds the user logged in and
 * the page gone from the stack.
 */
#include "YRKNewLoginViewController.h"

#include "DLUserManagement.h"

namespace yrk {

void YRKNewLoginViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("登录");
}

void YRKNewLoginViewController::loginSucceeded() {
  DLUserManagement::sharedDLUserManagement().setIsLogin(true);
  // Keeps the page alive once the stack lets go of it.
  auto self = sharedAs<YRKNewLoginViewController>();
  if (auto nav = navigationController()) {
    auto stack = nav->viewControllers();
    std::erase(stack, std::static_pointer_cast<ui::ViewController>(self));
    nav->setViewControllers(stack, false);
  }
  if (auto callback = std::move(callback_)) {
    callback_ = nullptr;
    callback(self);
  }
}

}  // namespace yrk
