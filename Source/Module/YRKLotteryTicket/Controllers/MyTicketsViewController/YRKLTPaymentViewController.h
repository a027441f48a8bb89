#pragma once
// YRKLTPaymentViewController ("付款"): pays a bet order (or a plan purchase) out of the lottery
// balance. The page shows the user, "<game>投注" and "<amount>元" and waits for the person:
// only "付 款" with the account's password pays, once.
//
// Road of a payment (each step acts only on the reply it is waiting for, once):
//   appearing      207/100 (protected): the balance; too little for the order -> the alert
//                  "对不起，您的余额不足，请先充值！" ("取消" pops the page, "确定" opens the
//                  recharge page, which comes back here)
//   "付 款"        an empty field -> "密码不能为空"; otherwise the password goes to the server
//                  (207/127; the server limits the attempts) -> "密码错误，请重新输入！" or on
//   buy token      207/114 (protected, the full header): its balance checked again (an amount
//                  equal to the balance pays)
//   pay            the order with the token and the lottery user id, compressed (gzip, Base64)
//                  over 3004 ("iszip" "1"), or for service 208 the plan purchase; sent once and
//                  never again for this token
//   result         "error" "0": the project address opened outside the application when it is
//                  an https address of an allowed host ("TokenHosts"), back to the page that
//                  started the purchase, and the alert "付款后请进行订单确认" with "我的彩票"
//                  (lottery tab 3, refreshed, segment 0) and "继续购彩"; another error: its
//                  message
//   lost answer    a failure while the pay request is out: "结果未知" — the person is sent to
//                  the records, the order is not sent again
// The game is moved to the front of "LastFourLottery" on every "付 款". A typed text equal to the
// account's login password is taken without asking the server. An accepted password is
// remembered in memory only (DLUserManagement's payPassword: never written anywhere, wiped on
// logout) for the rest of the run, and later orders take the no-page road (beginPay: the buy
// token at once); a refused check or the time-out forgets it. The field is emptied once the
// text is used. Other
// failures: "操作失败，请重试" and back to the target page; the page's time-out (3600 s on show)
// says "付款超时" and leaves.
//
// Test entry points: passwordField(), payButton(), labels, state(). Main thread; replies are
// taken on the data layer's thread and handled on the main queue.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Timer.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "YRKLTAccountBaseViewController.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTRequestOrderData.h"

namespace yrk {

class YRKLTPaymentViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTPaymentViewController)

 public:
  static constexpr double kPayTimeout = 3600;
  enum class State { Idle, Balance, Password, Token, Paying, Paid, Unknown };

  // The page of the last order handed over (a new page for every order, so that nothing of an
  // earlier order carries over).
  static std::shared_ptr<YRKLTPaymentViewController> sharedUnPresentPayment();
  static std::shared_ptr<YRKLTPaymentViewController> newPayment();

  void initExtendedData() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  void setOrderInfo(const std::shared_ptr<YRKLTRequestOrderData>& order, int64_t serviceType,
                    const std::shared_ptr<ui::ViewController>& target);
  // The no-page road: with a password accepted earlier in this run, the buy token is asked at
  // once; without one the page is shown on the target's navigation controller.
  void beginPay();
  void paymentButtonAction(int64_t tag);
  static void saveLastFourLotterys(const std::string& gameTypeId);

  double shouldPayMoney() const { return shouldPayMoney_; }
  State state() const { return state_; }
  std::shared_ptr<ui::TextField> passwordField() const { return passwordField_; }
  std::shared_ptr<ui::Button> payButton() const { return payButton_; }
  std::shared_ptr<ui::Label> gameTypeNameLable() const { return gameLabel_; }
  std::shared_ptr<ui::Label> moneyLable() const { return moneyLabel_; }
  std::shared_ptr<ui::Label> balanceLabel() const { return balanceLabel_; }

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void protectedRequestFailed(const fnd::Value& header, const fnd::Value& data, const fnd::Value& param) override;

 private:
  void requestBalance();
  void requestToken();
  void pay(const YRKLTInterface207SubType114& token);
  bool coveredBy(double coins, double cash) const;
  void askRecharge(bool popOnCancel);
  void completed(const std::string& projectUrl);
  void lostAnswer();
  void failedRequest();
  void fillLabels();
  std::shared_ptr<ui::ViewController> target() const { return target_.lock(); }

  std::shared_ptr<YRKLTRequestOrderData> orderData_;
  int64_t serviceType_ = 0;
  std::weak_ptr<ui::ViewController> target_;
  std::shared_ptr<YRKLTAccountInfo> userInfo_;
  double shouldPayMoney_ = 0;
  bool isPresent_ = false;
  // The text out for the server's check, remembered only once it is accepted.
  std::string checkedPassword_;
  // The page itself while it pays without being shown (released when the purchase ends).
  std::shared_ptr<YRKLTPaymentViewController> unshownHold_;
  void releaseIfDone();
  State state_ = State::Idle;
  bool waitingBalance_ = false;
  std::shared_ptr<fnd::Timer> timeoutTimer_;
  std::shared_ptr<ui::Label> userLabel_, gameLabel_, moneyLabel_, balanceLabel_;
  std::shared_ptr<ui::TextField> passwordField_;
  std::shared_ptr<ui::Button> payButton_;
};

}  // namespace yrk
