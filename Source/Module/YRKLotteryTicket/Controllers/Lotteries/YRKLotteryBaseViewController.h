#pragma once
// YRKLotteryBaseViewController: the base of the lottery pages, in the one operation other parts
// of the application need of it so far: binding the logged-in user's lottery account.
//
// bindLotteryAccountWithCompletion: a user already bound (a lottery user id above 0) runs the
// completion at once; otherwise the account module binds with the stored user name and password.
// An error shows the toast "登录失败,请稍后再试:%@" with its description and the completion does
// not run; a success runs it. The completion runs on the main queue.
//
// The account module is reached through setBinder (default: user management's account module),
// so that tests bind without a server. Main thread.

#include <functional>
#include <memory>
#include <string>

#include "DLError.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKLotteryBaseViewController : public YRKStockBaseViewController {
  FND_CLASS(YRKLotteryBaseViewController)

 public:
  // Binds (name, password) and calls back with an error or null, on any thread.
  using Binder = std::function<void(const std::string& name, const std::string& password,
                                    std::function<void(const DLErrorPtr& error)> done)>;
  // Whether the logged-in user is bound already (default: user management).
  using BoundCheck = std::function<bool()>;
  static void setBinder(Binder binder, BoundCheck bound = nullptr);

  YRKLotteryBaseViewController() = default;

  void bindLotteryAccountWithCompletion(std::function<void()> completion);
};

}  // namespace yrk
