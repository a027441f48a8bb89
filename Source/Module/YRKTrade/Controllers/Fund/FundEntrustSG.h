#pragma once
// FundEntrustSG: the open-fund subscription page ("基金申购"). Openers create it by class name,
// may set stockCode (jump argument "stockCode") and push it.
//
// Rows: "基金代码" (typed), "申购金额" (typed, the quantity filter), "可用资金" (1078 of 11104),
// "基金名称" (1091), "基金净值" (1094), "基金状态" (1123) and "收费方式", a pick list of the
// fund's charge modes (1255: "0" 前端收费, "1" 后端收费, "2" both, front first; anything else
// none); the button "确 定" at (20, 300).
//
// Look-up: a code of six characters (typed, or a six-character stockCode on appearing) asks
// 11916 (0, 1, code, "", "") when logged in (login state 2); otherwise the progress shows for
// at most 20 s and the automatic re-login's reloadDataAfterAutoLogin asks again. Its answer
// fills name, value, state, the fund company code (1115) and the charge modes, then the capital
// (11104, currency "") fills "可用资金". Failures are silent. A code of another length empties
// money, name, value and state (the charge modes and company code stay).
//
// "确 定": code and amount typed ("  基金代码和申购金额必须填写。"), six characters ("  基金代码必
// 须为完整的6位。"), a company known from a look-up ("未获取到开户信息！"); then 11924 (0, 1, "",
// company) checks the fund account: its first record goes to the trade data manager as
// fundCompanyInfo; 1944 "0" shows the risk agreement (WTFundOpenAgreement), whose "同意" opens
// FundOpenForm; otherwise the confirmation "开放式基金申购确认信息" (名称, 金额, 可用资金).
//
// "确定" sends 11900 ("1", code, amount, "", "", "1", "0", "", charge mode: "0" for 前端收费, "1"
// for 后端收费, "" when the fund offers none). An answer with a message (1208) shows the risk
// prompt; "确定" on it sends the same subscription forced (1396 "", 1515 "1", 1255 ""), "返回"
// empties the form. An answer with a contract number (1042) shows the notice that leaves the page.
//
// An agreement still on screen when the page goes (a log-out back to the login page) calls
// nothing when it is answered.
//
// Mend: the form is emptied when the counter has answered (a message or a contract number), not
// when the subscription goes out: a refused or lost subscription keeps what was typed.
//
// FundEntrustRG: the same page for a fund in its initial offer ("基金认购"): the amount row
// "认购金额", the texts "  基金代码和认购金额必须填写。", "未获取到基金公司代码！" and the
// confirmation "开放式基金认购确认信息" (认购金额), and business kind "0" in 11900. Opened by the
// open-fund menu's "基金认购" and by the fast-trading jumps (stockCode).

#include <string>
#include <vector>

#include "Foundation/Timer.h"
#include "WTOpenFundForm.h"

namespace yrk {

class FundEntrustSG : public WTOpenFundForm {
  FND_CLASS(FundEntrustSG)

 public:
  // What tells the subscription from the initial-offer subscription.
  struct Wording {
    const char* title;
    const char* amountRow;
    const char* emptyText;
    const char* noCompanyText;
    const char* confirmTitle;
    const char* amountLine;
    const char* businessKind;
  };
  static const Wording kPurchase;
  static const Wording kInitialOffer;

  FundEntrustSG() : FundEntrustSG(kPurchase) {}
  ~FundEntrustSG() override;

  static constexpr char kTitle[] = "基金申购";
  static constexpr char kFront[] = "前端收费";
  static constexpr char kBack[] = "后端收费";

  // The choices of a 1255 value, and the 1255 value of a chosen text ("" for none).
  static std::vector<std::string> chargeModes(const std::string& value);
  static std::string chargeModeValue(const std::string& text);

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  void applyJumpArguments(const fnd::Value& arguments) override;
  void iconAction(const ui::Button& button) override;

  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(std::string code) { stockCode_ = std::move(code); }
  const std::string& fundCompanyCode() const { return fundCompanyCode_; }

  void requestFundCodeInfo(const std::string& code);
  // Looks up the code field's text (cut to six characters first).
  void sendFundCodeRequest();
  void SetSHouFeiType(const std::string& value);
  // The charge modes the current fund offers (the pick list's entries).
  const std::vector<std::string>& chargetyepeArray() const { return chargeField_->list(); }
  void AlertOpenFuanAccount();
  void setClear();

  const std::shared_ptr<ui::TextField>& codeField() const { return codeField_; }
  const std::shared_ptr<ui::TextField>& amountField() const { return amountField_; }
  const std::shared_ptr<ui::TextField>& moneyField() const { return moneyField_; }
  const std::shared_ptr<ui::TextField>& nameField() const { return nameField_; }
  const std::shared_ptr<ui::TextField>& valueField() const { return valueField_; }
  const std::shared_ptr<ui::TextField>& stateField() const { return stateField_; }
  const std::shared_ptr<EntrustDropDownList>& chargeField() const { return chargeField_; }
  const std::shared_ptr<ui::AlertView>& agreementAlert() const { return agreementAlert_; }

 protected:
  explicit FundEntrustSG(const Wording& wording) : wording_(wording) {}
  void confirmed() override;
  void riskAccepted() override;
  void riskDeclined() override;
  void otherAlertClicked(ui::AlertView& alert, int64_t index) override;

 private:
  void stopEditing();
  void setInfoData(const std::optional<TradeFundModel::FundInfo>& info);
  void requestCapital();
  void checkFundCompany();
  void sendSubscription(const fnd::Value& request);
  fnd::Value subscription(const std::string& code, const std::string& money, const std::string& riskType,
                          const std::string& enforce, const std::string& charge) const;

  const Wording& wording_;
  std::string stockCode_;
  std::string fundCompanyCode_;
  std::string savedCode_, savedAmount_;
  std::shared_ptr<ui::TextField> codeField_, amountField_, moneyField_, nameField_, valueField_, stateField_;
  std::shared_ptr<EntrustDropDownList> chargeField_;
  std::shared_ptr<ui::AlertView> agreementAlert_;
};

class FundEntrustRG : public FundEntrustSG {
  FND_CLASS(FundEntrustRG)

 public:
  FundEntrustRG() : FundEntrustSG(kInitialOffer) {}
};

}  // namespace yrk
