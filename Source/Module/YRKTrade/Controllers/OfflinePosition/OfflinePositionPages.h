#pragma once
// The offline position book's pages (the book itself: OfflineDataUtil).
//
// - OfflineEntranceController ("我的资产"): the landing page, reached through the application's
//   redirect to the offline book (the left menu's "看盈亏" entry) while the book is empty or has
//   only unsynchronised accounts. It explains the book ("看盈亏", "无需登录交易，随时查看资产
//   盈亏"), links the service agreement ("《服务协议》", the news server's
//   "/wap/style/other/qa/service.html" in the in-app browser) and offers:
//     "登录交易并同步资产" / "查看我的资产"  logged in with accounts in the book: the account list of
//                                       the current trade account; not logged in with accounts:
//                                       the trade login preset with the first account's broker
//                                       and account; no account: a fresh trade login that comes
//                                       back to the book
//     "没有账户？我要手工记帐"           drops any manual book and opens the position settings
//   The picture above the texts is "WTentranceshow.png" of the trade pictures, a round square of
//   side two fifths of the screen's height at 28 from the top.
//   In manual mode the one button reads "手工记帐" and opens the settings (operation 20119).
//   Each appearance clears `syncEntrance`; coming back logged in from a login it started, the
//   page gives way to the account list.
//
// Departure: the page sits on the trade page base (WTViewBaseController), which holds the trade
// log-out and login flows it starts, instead of the stock page base.
//
// Main thread only.

#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/ScrollView.h"
#include "WTViewBaseController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class OfflineEntranceController : public WTViewBaseController {
  FND_CLASS(OfflineEntranceController)

 public:
  static constexpr const char* kServicePath = "/wap/style/other/qa/service.html";
  static constexpr const char* kPictureName = "WTentranceshow.png";

  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  void serviceButtonClick();
  void synchButtonClick();
  void manulButtonClick();

  // The agreement's address on the configured news server ("NewsConfigServer").
  static std::string serviceUrl();

  // Test and tour hooks.
  const std::shared_ptr<ui::Button>& synchButton() const { return synchButton_; }
  const std::shared_ptr<ui::Button>& manulButton() const { return manulButton_; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  bool isGoToWT() const { return isGoToWT_; }

 private:
  void openLoginForFirstAccount();
  void pushAccountList(bool animated);

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::Button> synchButton_;
  std::shared_ptr<ui::Button> manulButton_;
  bool isGoToWT_ = false;
};

// The book's pages by class name.
void registerOfflinePositionPages(fnd::ClassRegistry& registry);

}  // namespace yrk
