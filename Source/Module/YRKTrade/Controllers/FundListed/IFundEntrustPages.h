#pragma once
// The listed-fund order pages: IFundEntrustSG subscribes to a listed fund with money (title
// "场内申购", order direction "0") and IFundAtone redeems fund shares (title "场内赎回", direction
// "1"). One design, in IFundEntrustBase:
//
// Form (a white view of the screen's size, so that a long account list opened over the rows
// below it still takes taps; W the screen width; rows at y 10, 50, 90, 130, 170, 30 high;
// titles at x 15, 80 wide; inputs at x 90, W - 105 wide): "股东账号" the account pick list
// (EntrustDropDownList, rounded, placeholder "请选择"), "基金代码" (number pad), "申购金额" (decimal pad) / "赎回份额" (number
// pad), "可用金额" / "可赎份额" and "基金名称" (both disabled, alpha 0.6); the amount and available
// fields are emptied when editing begins. The button "申 购" / "赎 回" at (20, 210), W - 40 x 35.
//
// Appearing: the shareholder accounts of the logged-in account fill the pick list, the first
// shown and marked; the subscription page then fills in a preset six-character code (a page
// jump's "stockCode") and looks it up, unless the account's shareholder list is empty. Leaving:
// the list closes and editing ends (the subscription also forgets the quick-trade code and
// type); gone, the page empties the account and the four fields.
//
// Look-up: a text change of the code field that leaves other than six characters empties the
// available amount and the name; six or more while editing end editing, keep the first six and
// look them up (11102). The subscription page looks up only while logged in (login state 2;
// otherwise the progress indicator for at most 20 seconds, and the automatic re-login looks up
// again); the redemption page sends at once. The reply's account type picks the shareholder
// record: without master flags the last record of that type; with them the first master record
// of the type, else the first of the type, else record 0. Then the name, and the available
// amount: 11104 tag 1078 (subscription) or 11146 of the shown account and the code, tag 1061
// (redemption); "0" as soon as that reply arrives, then the first record's value. A quote or an
// amount that comes when the code field no longer holds its code is dropped.
//
// Order: the button checks, in an alert "提示信息" with "返回" each, "  股东账号不能为空。",
// "  基金代码和申购金额必须填写。" / "  基金代码和赎回份额必须填写。", "  基金代码必须为完整的6位。";
// then the confirmation (title "场内基金申购确认信息" / "场内基金赎回确认信息", "返回" / "确定").
// "确定" shows the waiting alert ("  委托请求提交中，请稍后......", "返回"), sends 12018 (1026
// direction, 1021 the selected record's type, 1019 the account shown, 1003 "0", 1036 the code,
// 1041 empty, 1040 the amount as typed) and starts the 15-second reply timer. A reply with a
// contract number: the waiting alert closes, "  委托请求提交成功。合同号为：<n>" (its "返回" leaves
// the page), the timer stops. A reply without one closes the waiting alert and stops the timer
// (no time-out note follows an answer). A failure: the waiting alert closes, the timer stops,
// the failure text (for an answer that never came, a cut connection or a time-out of the
// request layer, the note that the outcome is unknown and the order may stand). "返回" on the
// waiting alert: the timer stops and "委托请求已发送，请查看委托查询，确认是否成功提交"; a later
// reply still shows its result. The timer's end: the waiting alert closes and
// "请求超时，请查看委托查询，确认是否成功提交".
//
// IFundEntrustRG subscribes to a listed fund in its initial offer (title "场内认购", "认购金额",
// "可用金额", the button "认 购", the confirmation "场内基金认购确认信息", entrust kind "2"); it looks
// the code up at once, as the redemption does. The listed-fund menu opens it.
//
// Mends: the answer of an order is taken once: a late answer (after the time-out note) closes the
// note and shows its result in its place; a second answer of the same order shows nothing. The
// form is emptied only by a successful order (a reply with a contract number), so a
// refused or timed-out order keeps what the user typed; the subscription amount accepts only
// digits with at most one decimal point after a digit ("12.", "0.5"; not ".5", "1.2.3", "1e3").
//
// Input: every field takes a typed or pasted text only when it consists of the letters A-Z and
// a-z, the digits and "." (the code field as well as the amount); return ends the edit.
//
// The form is shared with the structured funds' subscription and redemption (StrFundOrderPages.h),
// whose look-up, name, check and order are the hooks below.
//
// Main thread. The page observes the text-change notification until it goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EntrustDropDownList.h"
#include "Foundation/Timer.h"
#include "TRDOrderReplies.h"
#include "TradeFundModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/TextField.h"
#include "WTViewBaseController.h"
#include "YRKPageJumpServices.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {


class IFundEntrustBase : public WTViewBaseController,
                         public ui::AlertViewDelegate,
                         public ui::TextFieldDelegate,
                         public EntrustDropDownListDelegate {
  FND_CLASS(IFundEntrustBase)

 public:
  static constexpr double kReplySeconds = 15;
  static constexpr char kWaitingText[] = "  委托请求提交中，请稍后......";
  static constexpr char kSentText[] = "委托请求已发送，请查看委托查询，确认是否成功提交";
  static constexpr char kTimeOutText[] = "请求超时，请查看委托查询，确认是否成功提交";

  ~IFundEntrustBase() override;

  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  void stopEditing(const fnd::Notification& notification);
  void setInfoData(const TRDPackageData11102& reply);
  void requestCapital();
  void iconAction(const ui::Button& button);
  void TimeCounter();
  void getResults();
  void setClear();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list, const ui::IndexPath& indexPath) override;
  void textFieldDidBeginEditing(ui::TextField& field) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  // Return closes the keyboard.
  bool textFieldShouldReturn(ui::TextField& field) override;
  // Whether `text` may stand in the subscription amount field: "^\d*(\d+\.\d*)?$".
  static bool isAmountText(const std::string& text);
  // Whether `text` may be typed or pasted into a field of the form: letters, digits and points.
  static bool isFieldText(const std::string& text);
  // The order's answer (what the request's success calls).
  void orderAnswered(const std::shared_ptr<TRDSimplyResult>& result);

  // ---- what tests read ----
  const std::shared_ptr<EntrustDropDownList>& accountField() const { return accountField_; }
  const std::shared_ptr<ui::TextField>& fundCodeField() const { return fundCodeField_; }
  const std::shared_ptr<ui::TextField>& amountField() const { return amountField_; }
  const std::shared_ptr<ui::TextField>& availableAmountField() const { return availableAmountField_; }
  const std::shared_ptr<ui::TextField>& fundNameField() const { return fundNameField_; }
  const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }
  int64_t selectrow() const { return selectrow_; }
  const std::vector<std::string>& mArray() const { return mArray_; }
  const std::vector<std::string>& accountTypeArray() const { return accountTypeArray_; }
  bool timerRunning() const { return WT_Timer_ != nullptr; }
  const std::shared_ptr<ui::AlertView>& AlertMsg() const { return AlertMsg_; }
  const std::shared_ptr<ui::AlertView>& message() const { return message_; }
  const std::shared_ptr<ui::AlertView>& okmsg() const { return okmsg_; }
  const TradeFundModel& fundModel() const { return *fundModel_; }

 public:
  struct Wording {
    const char* title;
    const char* amountRow;
    const char* availableRow;
    const char* button;
    const char* direction;
    const char* confirmTitle;
    const char* amountLine;
    const char* availableLine;
    const char* emptyText;
    bool decimalAmount;
    const char* successText = "  委托请求提交成功。合同号为：";
    const char* successButton = "返回";
    // Whether an answer without a contract number still says the order went through.
    bool successWithoutNumber = false;
  };

 protected:
  explicit IFundEntrustBase(const Wording& wording) : wording_(wording) {}

  // The look-up of the code (each page its own way).
  virtual void lookUp(const std::string& code) = 0;
  // What the available amount is: money (a subscription) or shares (a redemption).
  virtual TradeFundModel::ListedSide side() const = 0;
  void sendLookUp(const std::string& code);
  void showNotice(const std::string& text, const std::string& button);
  // The logged-in account's shareholder list came empty when the page appeared last.
  bool accountListEmpty() const { return accountListEmpty_; }

  // ---- hooks of the pages sharing the form ----
  // Whether the quote's name fills the name field.
  virtual bool nameFromQuote() const { return true; }
  // After the quote's account choice (and its available-amount request) for `code`.
  virtual void quoteTaken(const std::string& code) { (void)code; }
  // After the available amount of `code` came.
  virtual void availableTaken(const std::string& code) { (void)code; }
  // The code field holds other than six characters now.
  virtual void codeShortened() {}
  // What refuses a checked form before its confirmation (empty: nothing).
  virtual std::string orderProblem() const { return {}; }
  // Sends the order; `onNumber` gets the contract number ("" for an answer without one).
  virtual void placeOrder(const std::string& accountType, const std::string& shareholder, const std::string& code,
                          const std::string& amount, std::function<void(const std::string& number)> onNumber,
                          TradeRequestHelper::FailureHandler onFailure);
  // The order's answer by its contract number.
  void numberAnswered(const std::string& number);

 private:
  void sendOrder();
  void orderFailed(const std::string& text);
  void stopTimer();
  void dismissWaiting();
  // Whether an answer of the order sent last is still to be shown (then it is taken).
  bool takeAnswer();

  const Wording& wording_;
  fnd::Value findViewDict_ = fnd::Value::dictionary();
  std::vector<std::string> mArray_;
  std::vector<std::string> accountTypeArray_;
  int64_t selectrow_ = 0;
  std::shared_ptr<EntrustDropDownList> accountField_;
  std::shared_ptr<ui::TextField> fundCodeField_;
  std::shared_ptr<ui::TextField> amountField_;
  std::shared_ptr<ui::TextField> availableAmountField_;
  std::shared_ptr<ui::TextField> fundNameField_;
  std::shared_ptr<ui::Button> submitButton_;
  std::shared_ptr<ui::AlertView> AlertMsg_;
  std::shared_ptr<ui::AlertView> message_;
  std::shared_ptr<ui::AlertView> okmsg_;
  std::vector<std::shared_ptr<ui::AlertView>> notices_;
  std::shared_ptr<ui::AlertView> timeOutNotice_;
  bool answerShown_ = false;
  std::shared_ptr<fnd::Timer> WT_Timer_;
  std::shared_ptr<TradeFundModel> fundModel_;
  bool cutting_ = false;
  bool accountListEmpty_ = false;
};

class IFundEntrustSG : public IFundEntrustBase, public YRKJumpArgumentsReceiver {
  FND_CLASS(IFundEntrustSG)

 public:
  IFundEntrustSG();
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void requestFundCodeInfo(const std::string& code);
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
  // A page jump's "stockCode".
  void applyJumpArguments(const fnd::Value& arguments) override;

  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(const std::string& code) { stockCode_ = code; }
  const std::shared_ptr<ui::TextField>& sgAmountField() const { return amountField(); }

 protected:
  void lookUp(const std::string& code) override { requestFundCodeInfo(code); }
  TradeFundModel::ListedSide side() const override { return TradeFundModel::ListedSide::Subscription; }

 private:
  std::string stockCode_;
};

class IFundAtone : public IFundEntrustBase {
  FND_CLASS(IFundAtone)

 public:
  IFundAtone();
  const std::shared_ptr<ui::TextField>& atoneAmountField() const { return amountField(); }

 protected:
  void lookUp(const std::string& code) override { sendLookUp(code); }
  TradeFundModel::ListedSide side() const override { return TradeFundModel::ListedSide::Redemption; }
};

class IFundEntrustRG : public IFundEntrustBase {
  FND_CLASS(IFundEntrustRG)

 public:
  IFundEntrustRG();
  const std::shared_ptr<ui::TextField>& rgAmountField() const { return amountField(); }

 protected:
  void lookUp(const std::string& code) override { sendLookUp(code); }
  TradeFundModel::ListedSide side() const override { return TradeFundModel::ListedSide::Subscription; }
};

void registerListedFundPages(fnd::ClassRegistry& registry);

}  // namespace yrk
