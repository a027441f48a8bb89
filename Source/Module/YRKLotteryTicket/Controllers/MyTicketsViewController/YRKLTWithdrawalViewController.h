#pragma once
// The withdrawal and the payout accounts.
//
// YRKLTWithdrawalViewController ("提款"): each appearance runs the chain 207/100 (the account; the
// phone counts as bound only with a stored "uik_mobile"), then, with the withdrawal password,
// the real name and the phone all done, 207/122 (the payout accounts; the one of the last
// withdrawal, remembered by its number in Documents/"LastBankCard.yrk", is chosen, else the
// first; none opens the chooser by itself); otherwise the alert "为了您的账户安全，请进行..." whose
// "确定" opens the security centre and "取消" closes the page. "确认提款" checks "请输入正确的提款金额",
// "请输入提款密码", "请选择提款账户", asks the server's fee (207/121: "本次提款手续费%@元，实际到账%@元",
// the server's figures) and on "确定" withdraws (207/120, the password as its digest); success
// remembers the account, "提款成功！" closes the page and posts "observeRefreshRecords". A 100 or 122
// error is an alert that closes the page; a 121 or 120 error a toast. Each reply is taken only
// while its request is outstanding. The amount field takes an insertion only when the text with
// it appended is an amount (YRKLTAccountRequests::amountTypingAllowed).
//
// YRKLTWithdrawalView: the account chooser over the window: a row per account (five shown,
// then it scrolls), the close button (tag 0) and "添加银行卡账号" (tag 4, shown when there is no
// account or the only one is a wallet). A choice or a button tells the delegate and closes it.
// YRKLTWithDrawBankListView: one account's row (a blue strip for "支付宝" and "财付通", red for the
// banks).
//
// YRKLTAddBankCardViewController ("新增银行卡"): bank, province and city menus from 207/129
// (asked at each appearance) and the card number: "请选择开户银行", "请选择开户银行所在地", "请输入银行卡号",
// "请输入正确的银行卡号" (12 to 19 digits, nothing else: YRKLTAccountChecks::isCardNumber); then
// 207/123. YRKLTAddPayPalViewController ("新增支付宝"): the account name, 207/123. Either pops on
// success and shows "errmsg" otherwise.
// Main thread.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/ScrollView.h"
#include "UIKit/TextField.h"
#include "YRKLTAccountBaseViewController.h"
#include "YRKLTMenus.h"

namespace yrk {

struct YRKLTAccountInfo;
struct YRKLTBankAccountItem;
struct YRKLTBankInfo;
struct YRKLTProvinceInfo;
struct YRKLTCityInfo;
class YRKLTInterface207SubType129;

inline constexpr char kLastBankCardFile[] = "LastBankCard.yrk";

class YRKLTWithDrawBankListView : public ui::View {
  FND_CLASS(YRKLTWithDrawBankListView)

 public:
  YRKLTWithDrawBankListView(const gfx::Rect& frame, const std::shared_ptr<YRKLTBankAccountItem>& item);
  void refreshBankInfo(const std::shared_ptr<YRKLTBankAccountItem>& item);
  std::shared_ptr<ui::Label> bankName() const { return bankName_; }
  std::shared_ptr<ui::Label> bankNumber() const { return bankNumber_; }
  std::shared_ptr<ui::View> colorLayer() const { return strip_; }

 private:
  std::shared_ptr<ui::View> strip_;
  std::shared_ptr<ui::Label> icon_, bankName_, bankNumber_;
};

class YRKLTWithdrawalViewDelegate {
 public:
  virtual ~YRKLTWithdrawalViewDelegate() = default;
  virtual void withdrawalViewSelected(const std::shared_ptr<YRKLTBankAccountItem>& item) = 0;
  virtual void withdrawalViewButtonAction(int64_t tag) = 0;
};

class YRKLTWithdrawalView : public ui::View {
  FND_CLASS(YRKLTWithdrawalView)

 public:
  static constexpr double kRowHeight = 55.5;
  YRKLTWithdrawalView(const gfx::Rect& frame, std::vector<std::shared_ptr<YRKLTBankAccountItem>> accounts);
  void setDelegate(std::weak_ptr<YRKLTWithdrawalViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void chooseRow(size_t row);
  void buttonAction(int64_t tag);
  std::shared_ptr<ui::ScrollView> bankListTable() const { return table_; }
  std::shared_ptr<ui::Button> addAccountOfBank() const { return add_; }
  std::shared_ptr<ui::Button> cancelButton() const { return cancel_; }
  size_t rowCount() const { return accounts_.size(); }

 private:
  std::vector<std::shared_ptr<YRKLTBankAccountItem>> accounts_;
  std::weak_ptr<YRKLTWithdrawalViewDelegate> delegate_;
  std::shared_ptr<ui::ScrollView> table_;
  std::shared_ptr<ui::Button> add_, cancel_;
};

class YRKLTWithdrawalViewController : public YRKLTAccountBaseViewController,
                                      public YRKLTWithdrawalViewDelegate,
                                      public ui::TextFieldDelegate {
  FND_CLASS(YRKLTWithdrawalViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void refreshData(const fnd::Value& userInfo) override;

  void doReq207100();
  void doReq207122();
  void doReq207121();
  void doReq207120();
  void submitAction();
  void rechargeOnLine();
  void drawProtocal();
  void backAction();
  // The precondition alert's text for the account.
  static std::string preconditionMessage(const YRKLTAccountInfo& info);

  void withdrawalViewSelected(const std::shared_ptr<YRKLTBankAccountItem>& item) override;
  void withdrawalViewButtonAction(int64_t tag) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void protectedRequestFailed(const fnd::Value& header, const fnd::Value& data, const fnd::Value& param) override;

  std::shared_ptr<YRKLTAccountInfo> userInfo() const { return userInfo_; }
  const std::vector<std::shared_ptr<YRKLTBankAccountItem>>& bankListData() const { return bankListData_; }
  std::shared_ptr<YRKLTBankAccountItem> bankInfo() const { return bankInfo_; }
  std::shared_ptr<ui::Label> withdrawalBalanceLabel() const { return balance_; }
  std::shared_ptr<ui::TextField> withdrawalSumTextField() const { return amount_; }
  std::shared_ptr<ui::TextField> passwordTextField() const { return password_; }
  std::shared_ptr<YRKLTWithDrawBankListView> selectBankInfoItem() const { return row_; }
  std::shared_ptr<YRKLTWithdrawalView> chooser() const { return chooser_.lock(); }

 private:
  void showDialog();
  void showFeeDialog(const std::string& fee, const std::string& amt);
  void withdrawCompleted();
  void getInfoError(const std::string& message);
  void takeAccounts(const std::vector<std::shared_ptr<YRKLTBankAccountItem>>& accounts);
  void send(int type, const fnd::Value& data);

  std::shared_ptr<YRKLTAccountInfo> userInfo_;
  std::vector<std::shared_ptr<YRKLTBankAccountItem>> bankListData_;
  std::shared_ptr<YRKLTBankAccountItem> bankInfo_;
  std::atomic<bool> isValidRequest100_{false}, isValidRequest122_{false}, isValidRequest121_{false},
      isValidRequest120_{false};
  std::shared_ptr<YRKLTWithDrawBankListView> row_;
  std::shared_ptr<ui::Label> balance_;
  std::shared_ptr<ui::TextField> amount_, password_;
  std::weak_ptr<YRKLTWithdrawalView> chooser_;
};

class YRKLTAddBankCardViewController : public YRKLTAccountBaseViewController, public TitlePopMenuViewDelegate {
  FND_CLASS(YRKLTAddBankCardViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void doReq207129();
  void btnPressAction(int64_t tag);
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  std::shared_ptr<ui::Button> selectButton(int tag) const { return buttons_[tag - 1]; }
  std::shared_ptr<ui::TextField> bankCardNumberTextField() const { return card_; }
  std::shared_ptr<CancelPopMenuView> openMenu() const { return menu_.lock(); }
  bool hasLists() const { return lists_ != nullptr; }

 private:
  std::shared_ptr<YRKLTInterface207SubType129> lists_;
  std::vector<std::string> banksList_, provincesList_, citysList_;
  std::shared_ptr<YRKLTBankInfo> bank_;
  std::shared_ptr<YRKLTProvinceInfo> province_;
  std::shared_ptr<YRKLTCityInfo> city_;
  std::shared_ptr<ui::Button> buttons_[3];
  std::shared_ptr<ui::TextField> card_;
  std::weak_ptr<CancelPopMenuView> menu_;
};

class YRKLTAddPayPalViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTAddPayPalViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void submitAction();
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  std::shared_ptr<ui::TextField> accountTextField() const { return account_; }

 private:
  std::shared_ptr<ui::TextField> account_;
};

}  // namespace yrk
