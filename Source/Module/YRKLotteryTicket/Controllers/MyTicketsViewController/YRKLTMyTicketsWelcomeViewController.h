#pragma once
// YRKLTMyTicketsWelcomeViewController ("我的彩票" for a guest): the my-lottery page pushes it
// over itself when nobody is logged in. A banner, the underlined links "忘记密码？" (tag 3) and
// "注册" (tag 4), and "登 录" (tag 2). Login goes through the base page's login and binding; once
// both hold, result 0 goes to the account delegate (the my-lottery page) and the navigation
// pops to its root. The two links open the user centre's pages ("UserCenterServer" +
// "/UserCenter/page/account/forgetPass?source=5", ".../register?q=r&source=5") in the in-app
// browser; registration records operation 1314. Main thread.

#include <cstdint>

#include "UIKit/Button.h"
#include "YRKLTAccountBaseViewController.h"

namespace yrk {

class YRKLTMyTicketsWelcomeViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTMyTicketsWelcomeViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void welcomeButtonAction(int64_t tag);
  std::shared_ptr<ui::Button> loginButton() const { return login_; }

 private:
  std::shared_ptr<ui::Button> login_;
};

}  // namespace yrk
