#pragma once
// YRKLTMyTicketsWelcomeViewController ("我的彩票" for a guest): the my-lottery page pushes it
// over itself when nobody is logged in. A banner, the underlined links "忘记密码？" (tag 3) and
// "注册" (tag 4), and "登 录" (tag 2), each leading to the lottery's own pages:
//   - "登 录" presents the lottery login page (in a navigation controller of its own);
//   - "注册" records operation 1314 and pushes the registration page;
//   - "忘记密码？" shows the reset methods (YRKLTFindPasswordView): by phone pushes the phone
//     reset page, the customer-service line dials it.
// Those pages report here: a login, a finished registration or a reset that ends logged in with
// a lottery account sends result 0 to the account delegate (the my-lottery page) and pops the
// navigation to its root; a login without the lottery account leaves the page in place; a page
// left with back comes back here; a failed automatic login after a registration or reset
// presents the login page with the stored user name. Main thread.

#include <cstdint>

#include "UIKit/Button.h"
#include "YRKLTAccountBaseViewController.h"
#include "YRKLTLoginPages.h"

namespace yrk {

class YRKLTMyTicketsWelcomeViewController : public YRKLTAccountBaseViewController, public FindPasswordDelegate {
  FND_CLASS(YRKLTMyTicketsWelcomeViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void welcomeButtonAction(int64_t tag);
  void handAccountResultDelegate(int code) override;
  void findPasswordByMethod(int method) override;
  // The lottery login page, presented (filled with `name` when given).
  std::shared_ptr<YRKLTLoginViewController> presentLogin(const std::string& name = std::string());
  std::shared_ptr<ui::Button> loginButton() const { return login_; }

 private:
  std::shared_ptr<ui::Button> login_;
};

}  // namespace yrk
