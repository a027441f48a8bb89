#pragma once
// FundOpenForm: opens a fund account at a fund company ("基金开户"). Openers store the company's
// (or product's) record as the trade data manager's fundCompanyInfo, set their flag (jump
// arguments "isFromOTC", "isFromJHJH", "isFromRIR" or its other name "isFromFYB") and push the page:
//
//   opener                                  company shown   code sent   request type
//   open-fund pages, the fund company list  1089            1115        ""
//   OTC product order page (isFromOTC)      2364            6003        "2"
//   collection-plan order page (isFromJHJH) 2364            6003        ""
//   the cash product page (isFromRIR)       1089            1115        ""
//
// Form, in a scroll view of screen size, rows at y 10, 50, ..., 290 (labels at x 15, 80 wide;
// fields at x 100, W - 120 wide, 30 high): "基金公司" (the company, read-only), "开户类型" (pick
// list "新开账户" / "增加用户"), "基金账号" (editable only for "增加用户", else "无须填写"), then the
// client record's address (1182), postal code (1185), telephone (1290), mobile (2002) and e-mail
// (1025), read-only. At y 340 the button "开  户" (tag 0). Typed text takes ASCII letters,
// digits and "@" only.
// Keyboard: a close button ("close.png", 30 x 30) floats 32 points above the keyboard's top, at
// its left end, while the keyboard shows; tapped, it closes the keyboard and scrolls the form
// back to the top (0.3 s). Editing the telephone, mobile or e-mail row scrolls the form up by
// 120 points, any other row back to the top.
//
// Every appearance asks the client record (12052). The opening (11918) sends the company code,
// an empty fund password, the five shown contact fields, the open type ("0" new, "1" add the
// typed fund account), the record's 1018 name, 1184 sex and 1183 identity number, and the
// request type. Success: "您已开户成功！" ("返回"; "确定" for the cash product); failure: the text
// ("返回"); both buttons close the page, except the cash product's "确定".
//
// After an opening from the cash product page ("确定" of the success alert) the form lists that
// product's agreements (12382; field 1867 cut by complexInfo1867) in a message box, 30 points a
// row above the note and the buttons "取消" / "同意签署". A row whose link flag reads true opens
// its address in the in-app browser, other rows ask the agreement's text (12384). "同意签署"
// signs (12386), tells the delegate setIsNeedOpen(true) and closes the page.
// Safety: an agreement address without a scheme opens as https://; whatever its scheme, only an
// address the system trusts (YRKAccountLinks::isTrustedUrl) is opened, other links say so and
// open nothing.
//
// Mend: without a client record (its request failed or brought no record) nothing is opened
// with empty personal data: the form says that the record is missing and "开  户" asks for it
// again. An opening whose answer was lost says the outcome is unknown.
// Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WTCashAgreementBox.h"
#include "WTOpenFundForm.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class FundOpenFormDelegate {
 public:
  virtual ~FundOpenFormDelegate() = default;
  virtual void setIsNeedOpen(bool needOpen) = 0;
};

class FundOpenForm : public WTOpenFundForm {
  FND_CLASS(FundOpenForm)

 public:
  enum class Opener { Fund, OTC, CollectionPlan, CashProduct };

  static constexpr char kTitle[] = "基金开户";
  static constexpr char kButtonTitle[] = "开  户";
  static constexpr char kNewAccount[] = "新开账户";
  static constexpr char kAddAccount[] = "增加用户";
  static constexpr char kNoNeed[] = "无须填写";
  static constexpr char kOpened[] = "您已开户成功！";
  static constexpr char kNoClientRecord[] = "未能取得您的客户资料，请点“开  户”重新获取。";
  static constexpr char kAgreementNote[] = "请仔细阅读以上余额增值（zav）相关条款，同意请点击“同意签署”";
  static constexpr const char* kSign = WTCashAgreementBox::kSign;
  static constexpr char kUntrustedLink[] = "该协议的链接不是可信的地址，未能打开。";

  // The agreements packed in field 1867: fields ended by U+0002, four to an agreement (name,
  // protocol identifier, link flag, link address); a last incomplete group is dropped.
  static std::vector<std::vector<std::string>> complexInfo1867(const std::string& text);
  // A link flag reads true when, after leading blanks, it starts with Y, y, T, t or 1 to 9.
  static bool linkFlagReadsTrue(const std::string& flag);
  // The address an agreement link opens: https:// in front of an address without a scheme;
  // none when the result is not an address the system trusts.
  static std::optional<std::string> agreementLinkUrl(const std::string& address);

  // The company's name, code and the request type of an opener's record.
  static std::string companyNameOf(Opener opener, const fnd::Value& record);
  static std::string companyCodeOf(Opener opener, const fnd::Value& record);
  static std::string requestTypeOf(Opener opener);
  // Typed text: ASCII letters, digits and "@".
  static bool isAllowedText(const std::string& replacement);

  ~FundOpenForm() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void applyJumpArguments(const fnd::Value& arguments) override;
  void iconAction(const ui::Button& button) override;
  void dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list, const ui::IndexPath& indexPath) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  void textFieldDidBeginEditing(ui::TextField& field) override;
  // The keyboard's close button: placed over the keyboard (its frame in `userInfo`) when it shows,
  // hidden when it goes; tapped, it ends the editing and scrolls the form to the top.
  void showCloseKeyBoard(const fnd::Value& userInfo);
  void hideCloseKeyBoard();
  void closeAction();
  const std::shared_ptr<ui::Button>& closeBtn() const { return closeBtn_; }

  // The cash product's record (1090 product, 1115 company, 1800 callback mark) and its available
  // fund (kept, not used).
  void setTTYdata(const fnd::Value& record, double availableFund);
  // The cash product page's names of the same: its flag ("isFromFYB" as a jump argument) and data.
  void setIsFromFYB(bool on) {
    if (on) opener_ = Opener::CashProduct;
  }
  void setFYBdata(const fnd::Value& record, const std::string& availableFund);
  void setDelegate(std::weak_ptr<FundOpenFormDelegate> delegate) { delegate_ = std::move(delegate); }
  void agreementSign();
  void gotoSign();
  void showXieYiDetailWithID(const std::string& protocolId, const std::string& title);
  // The agreement row `index` tapped.
  void agreementAction(size_t index);

  const fnd::Value& param12298Map() const { return param12298Map_; }
  const std::vector<std::vector<std::string>>& xyArray() const { return xyArray_; }
  // The agreements' message box while it shows, and its parts.
  std::shared_ptr<ui::View> agreementBox();
  const std::vector<std::shared_ptr<ui::Button>>& agreementButtons() const { return box_.agreementButtons(); }
  const std::shared_ptr<ui::Button>& signButton() const { return box_.signButton(); }
  const std::shared_ptr<ui::Button>& cancelSignButton() const { return box_.cancelButton(); }
  const std::shared_ptr<ui::AlertView>& alertRIR() const { return alertRIR_; }

  Opener opener() const { return opener_; }
  void setOpener(Opener opener) { opener_ = opener; }
  int64_t selectrow() const { return selectrow_; }
  const fnd::Value& AccountInfo() const { return accountInfo_; }
  // The opening request of the form as it stands.
  fnd::Value openingRequest() const;

  const std::shared_ptr<ui::ScrollView>& findView() const { return findView_; }
  const std::shared_ptr<ui::TextField>& companyField() const { return tx_[0]; }
  const std::shared_ptr<EntrustDropDownList>& typeField() const { return typeField_; }
  const std::shared_ptr<ui::TextField>& fundAccountField() const { return tx_[2]; }
  const std::shared_ptr<ui::TextField>& field(size_t index) const { return tx_[index]; }
  const std::shared_ptr<ui::Button>& openButton() const { return openButton_; }
  const std::shared_ptr<ui::AlertView>& okmsg() const { return okmsg_; }

 protected:
  void otherAlertClicked(ui::AlertView& alert, int64_t index) override;

 private:
  void requestClientInfo();
  void fillClientInfo(const fnd::Value& record);
  void chooseOpenType(int64_t row);
  void showAgreementBox();
  void showError(const std::string& text);

  Opener opener_ = Opener::Fund;
  int64_t selectrow_ = 0;
  bool shownBefore_ = false;
  fnd::Value accountInfo_;
  std::shared_ptr<ui::ScrollView> findView_;
  std::shared_ptr<ui::TextField> tx_[8];
  std::shared_ptr<EntrustDropDownList> typeField_;
  std::shared_ptr<ui::Button> openButton_, closeBtn_;
  std::shared_ptr<fnd::Object> keyboardToken_;
  std::shared_ptr<ui::AlertView> okmsg_, alertRIR_, errorAlert_;
  fnd::Value param12298Map_ = fnd::Value::dictionary();
  double availableFund_ = 0;
  std::weak_ptr<FundOpenFormDelegate> delegate_;
  std::vector<std::vector<std::string>> xyArray_;
  WTCashAgreementBox box_;
};

}  // namespace yrk
