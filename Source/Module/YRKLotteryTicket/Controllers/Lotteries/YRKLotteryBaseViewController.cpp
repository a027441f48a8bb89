#include "YRKLotteryBaseViewController.h"

#include <mutex>

#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "UIKit/Toast.h"
#include "YRKAccountDataModule.h"

namespace yrk {

namespace YRKLotteryBaseViewController_detail {

struct Hooks {
  std::mutex mutex;
  YRKLotteryBaseViewController::Binder binder;
  YRKLotteryBaseViewController::BoundCheck bound;
};

Hooks& hooks() {
  static auto* h = new Hooks();
  return *h;
}

}  // namespace YRKLotteryBaseViewController_detail

namespace LBV = YRKLotteryBaseViewController_detail;

void YRKLotteryBaseViewController::setBinder(Binder binder, BoundCheck bound) {
  std::lock_guard lock(LBV::hooks().mutex);
  LBV::hooks().binder = std::move(binder);
  LBV::hooks().bound = std::move(bound);
}

void YRKLotteryBaseViewController::bindLotteryAccountWithCompletion(std::function<void()> completion) {
  Binder binder;
  BoundCheck bound;
  {
    std::lock_guard lock(LBV::hooks().mutex);
    binder = LBV::hooks().binder;
    bound = LBV::hooks().bound;
  }
  auto& user = DLUserManagement::sharedDLUserManagement();
  if (bound ? bound() : user.isLoginWithLotteryBinded()) {
    if (completion) completion();
    return;
  }
  auto done = [completion](const DLErrorPtr& error) {
    fnd::DispatchQueue::mainQueue().async([completion, error] {
      if (error) {
        ui::ToastCenter::shared().show(fnd::format("登录失败,请稍后再试:%@", error->localizedDescription()));
        return;
      }
      if (completion) completion();
    });
  };
  if (binder) {
    binder(user.userName(), user.userPwd(), done);
    return;
  }
  user.realService().doBindLotteryAccountWithUserName(user.userName(), user.userPwd(),
                                                      [done](const fnd::Value&, const DLErrorPtr& error) { done(error); });
}

}  // namespace yrk
