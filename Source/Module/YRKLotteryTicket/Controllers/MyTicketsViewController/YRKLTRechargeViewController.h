#pragma once
// YRKLTRechargeViewController ("充值"): tops up the lottery account. The amount (starts "100",
// sent as typed) and three ways to pay: "支付宝快捷支付" (a recharge order of the account service,
// 2972/136 with product "3006" and "澄彩手机充值", whose order string goes to the Alipay kit),
// "信用卡快捷支付" and "储蓄卡快捷支付" (the lottery web pay page, setting "LotteryPayServer" +
// "/lottery/index.php", pay types 2 and 3, every value escaped, with the signed-in user's
// browser token for an allow-listed https host: the pay page acts for that session's account),
// in a lottery browser pushed with its back and forward buttons and this page as its browser
// delegate: the browser reports the pay page's "ltRechargeResult" / "mobile=" addresses and its
// back button here.
//
// A recharge counts only once the server's balance shows it: on the Alipay kit's success
// ("RechargeFinished") or a web page that ends with a success marker (depositId, result=success,
// r + result=pay.success, ltRechargeResult=0), the page asks the balance (207/100) and, when it
// has grown, posts "observeRefreshRecords" and returns: to goBackTargetControllerName when set,
// else to the page before this one (the browser above it goes too) with the my-lottery page
// marked for a refresh; without a bound mobile the phone verification comes first, with the tip
// "您的帐号安全性低，为了确保您的资金安全，请验证手机". A balance that has not grown says
// "充值尚未到账，请稍后在资金明细中查看" and stays. A report without a success marker (the pay
// page's failure, the browser's back button) returns the same way, nothing counted.
// Order replies: status 1 "用户名密码错误", another status "报文请求出错，请重新请求", a code
// other than "success" its description. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKLTAccountBaseViewController.h"
#include "YRKLTBrowserViewController.h"

namespace yrk {

class YRKLTRechargeViewController : public YRKLTAccountBaseViewController,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate,
                                    public YRKLTBrowserDelegate {
  FND_CLASS(YRKLTRechargeViewController)

 public:
  // Hands an order string to the Alipay client; the client's result comes back through the
  // application's URL entry ("RechargeFinished"). Installed by the lottery pages' registration.
  using AlipayPayer = std::function<void(const std::string& orderString, const std::string& scheme)>;
  static void setAlipayPayer(AlipayPayer payer);

  void initExtendedData() override;
  void loadUIData() override;
  void handAccountResultDelegate(int code) override;

  const std::optional<std::string>& goBackTargetControllerName() const { return goBack_; }
  void setGoBackTargetControllerName(std::string name) { goBack_ = std::move(name); }
  std::shared_ptr<ui::TextField> amountField() const { return amount_; }
  std::shared_ptr<ui::TableView> payModeSelectTable() const { return table_; }
  static const std::vector<std::string>& payModes();

  void choosePayMode(int64_t row);
  // The lottery browser's report of its address (a finished page or its back button).
  void browserFinished(const fnd::Value& url);
  void browserFinished(const std::string& url) override { browserFinished(fnd::Value(url)); }
  void finishLtRecharged();
  // A finished recharge is being checked against the balance.
  bool isChecking() const { return checking_ || pendingCheck_; }
  // The balance before the recharge is known (a recharge counts once the balance passes it).
  bool hasBaseline() const { return balanceBefore_.has_value(); }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 3; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 50; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

 private:
  void goBack();
  void returnAfterRecharge();
  void whenBaselineKnown(std::function<void()> run);
  std::optional<std::string> goBack_;
  std::shared_ptr<ui::TextField> amount_;
  std::shared_ptr<ui::TableView> table_;
  std::optional<double> balanceBefore_;
  bool checking_ = false;
  bool pendingCheck_ = false;
  std::vector<std::function<void()>> afterBaseline_;
};

}  // namespace yrk
