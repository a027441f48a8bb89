#pragma once
// WTTradeMenuStandIn: the trade menus a login leads to (WTCommonMenuController, MarginTradeMenu,
// WTHKTradeMenuController, WTMenuViewController) until their parts of the application are built:
// the menu's account header (CurrentAccountView, screen width x 65, this page its delegate) over
// the placeholder look of the menu ("敬请期待").
//
// The header's choices: an account picked from "切换账户" switches as a trade menu switches
// (changeTradeAccountFromList: at once with a remembered password, else through the login page);
// "添加账户" opens the broker list (the base page's tag 1000). A successful switch refreshes the
// header. pageName() is the class name of the menu it stands for.
// Main thread.

#include <memory>
#include <string>

#include "CurrentAccountView.h"
#include "WTViewBaseController.h"

namespace yrk {

class WTTradeMenuStandIn : public WTViewBaseController {
  FND_CLASS(WTTradeMenuStandIn)

 public:
  WTTradeMenuStandIn() = default;
  WTTradeMenuStandIn(std::string pageName, std::string title, std::string line);

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) override;
  void requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account, bool post) override;

  const std::string& pageName() const { return pageName_; }
  const std::shared_ptr<CurrentAccountView>& accountView() const { return accountView_; }

 private:
  std::string pageName_, line_;
  std::shared_ptr<CurrentAccountView> accountView_;
};

}  // namespace yrk
