#pragma once
// The collateral transfers between the ordinary (普通) account and the credit (信用) account of a
// margin login.
//
// CollateralTransferLogin "担保品划转": proves the ordinary account before a transfer, for the
// brokers whose login gives DBPLoginType absent or "1". It shows the customer number of the
// login (tradeAccount, not editable) and asks the ordinary trade password; "确定" sends 12234
// (password, the customer number as 1016 and 1019, the login's tradeAccountType) on the credit
// session. The ordinary account's shareholder records of the answer, each given the password
// as 1030, become the trade connection's transferAccountData for the rest of the session (the
// log-out, a re-login, an account change and the time-out protection drop them), and the
// transfer-in page opens. A refused or lost login shows its text and keeps the typed password
// for a retry; an answer without any record is a failure too: nothing is stored and the page
// says why. The typed password leaves the field when the page goes and is never logged or
// written anywhere; it lives only in those records in memory.
//
// WTMarginCollaterInViewController "担保品转入" (ordinary to credit, segment 0 of the margin quick
// type 6) and WTMarginCollaterOutViewController "担保品转出" (credit to ordinary, segment 1), on
// WTMarginCollateralTransferController: the credit shareholder account, the ordinary one (only
// when the separate login applies), the code, the quantity one may move and the quantity, "确 定",
// and the positions one may move (12350, header key "12351": In the ordinary account's with its
// department, account and password, Out the credit account's, never with ordinary data).
//
// The sixth character of the code quotes it (11102, a longer code is cut to six first); the
// quote selects the credit shareholder account of its market (row R) and the ordinary one of the
// same row, then asks the quantity (12124, flag "7" In, "8" Out). A tapped position quotes its
// code; a quote that comes after the code was changed is dropped. Checks, in order:
// "  股票代码必须填写。", "  转入数量必须填写。" / "  转出数量必须填写。",
// "  股票代码须为完整 6 位。"; then no credit account fits the security, or (separate login)
// the ordinary list has no row R: the page says so and sends nothing. The confirmation
// "担保品转换确认信息" ("划转类型：", "股票名称：", "股票代码：", the quantity, "   是否交易？") with
// "返回" and "确定"; "确定" empties the form and sends 12150 once (direction "1" In, "2" Out; the
// ordinary shareholder account of the chosen row as 1661 and 1715 of the first ordinary record).
// Success shows the contract number; closing it reloads the positions. A refusal shows its text;
// a lost answer says the outcome is unknown and points to "划转撤单"; nothing is ever re-sent.
// After an automatic re-login that dropped the ordinary records the page asks the login again.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ComboxView.h"
#include "TRDOrderReplies.h"
#include "TradeMarginModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TextField.h"
#include "WTCollateralCodeFields.h"
#include "WTGridView.h"
#include "WTSubMenus.h"

namespace fnd {
class ClassRegistry;
struct Notification;
}  // namespace fnd

namespace yrk {

namespace WTMarginCollateral {
// Whether the broker wants the ordinary account proven by its own login (DBPLoginType absent
// or "1").
bool needsOrdinaryLogin();
// The ordinary account's records of this session, nil before its login.
fnd::Value ordinaryRecords();
// Whether the transfer pages may open now (the login not needed, or made).
bool ordinaryProven();
// The page the collateral transfer entry opens: the transfer login or `transferPage`.
std::string transferEntryPage(const std::string& transferPage);
// Takes every page of those classes (subclasses too) out of the stack, keeping `keep`.
void removePages(ui::ViewController& page, const std::vector<const char*>& classNames);
}  // namespace WTMarginCollateral

class CollateralTransferLogin : public WTViewBaseController {
  FND_CLASS(CollateralTransferLogin)

 public:
  static constexpr char kTitle[] = "担保品划转";
  static constexpr char kNoRecordText[] = "普通账户登录未返回股东账号，无法划转担保品，请稍后重试。";

  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // The confirm button.
  void done();

  const std::shared_ptr<ui::TextField>& txAccount() const { return txAccount_; }
  const std::shared_ptr<ui::TextField>& txPassword() const { return txPassword_; }
  const std::shared_ptr<ui::Button>& confirmButton() const { return btn1_; }
  const std::string& accountType() const { return accountType_; }

 private:
  std::shared_ptr<TradeRequestHelper> requests_;
  std::shared_ptr<ui::View> defaultView_;
  std::shared_ptr<ui::TextField> txAccount_, txPassword_;
  std::shared_ptr<ui::Label> ts0_, ts1_;
  std::shared_ptr<ui::Button> btn1_;
  std::string accountType_;
};

class WTMarginCollateralTransferController : public WTCommonQuickJumpViewController,
                                             public WTGridViewDelegate,
                                             public ComboxViewDelegate,
                                             public ui::TextFieldDelegate,
                                             public ui::AlertViewDelegate,
                                             public WTCollateralCodeFields {
  FND_CLASS(WTMarginCollateralTransferController)

 public:
  // What the two directions differ in.
  struct Direction {
    const char* title;
    int32_t segment;
    const char* availableCaption;
    const char* direction;  // 12150's 1026
    const char* tradeType;  // 12350's 1552
    const char* flag;       // 12124's 1026
    const char* transferType;
    const char* amountCaption;
    const char* emptyAmountText;
  };
  static const Direction& directionOf(bool in);

  static constexpr char kConfirmTitle[] = "担保品转换确认信息";
  static constexpr char kEmptyCodeText[] = "  股票代码必须填写。";
  static constexpr char kShortCodeText[] = "  股票代码须为完整 6 位。";
  static constexpr char kNoCreditAccountText[] = "  没有与该证券市场相符的信用股东账号，不能划转。";
  static constexpr char kNoOrdinaryAccountText[] = "  没有与该证券市场相符的普通股东账号，不能划转。";
  static constexpr char kCancelListName[] = "划转撤单";
  static constexpr char kAllowedCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.";
  static constexpr int64_t kConfirmTag = 1;
  static constexpr int64_t kSuccessTag = 2;
  static constexpr int64_t kCheckTag = 4;

  ~WTMarginCollateralTransferController() override;
  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  virtual bool transferIn() const { return true; }
  const Direction& direction() const { return directionOf(transferIn()); }

  void iconAction(const ui::Button& button);
  void requestTransfer();
  void stopEditing(const fnd::Notification& notification);
  void requestMarket();
  void requestAmount();
  void requestPageDataNum(int32_t start, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // The confirmation text of the form as it stands.
  std::string confirmationText() const;
  // The transfer of the form as it stands, or nil with the reason when it cannot go.
  fnd::Value transferRequest(std::string* reason) const;

  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& text) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
  // On screens less than 568 points high the form moves up 80 points while the quantity is
  // edited (0.3 s each way), so that the keyboard leaves the field in sight.
  void textFieldDidBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  static constexpr double kSmallScreenHeight = 568;
  static constexpr double kQuantityLift = 80;

  const std::shared_ptr<ui::ScrollView>& form() const { return defaultView_; }
  const std::shared_ptr<ComboxView>& marginAccountField() const { return marginAccountField_; }
  const std::shared_ptr<ComboxView>& accountField() const { return accountField_; }
  const std::shared_ptr<ui::Label>& availableLb() const { return availableLb_; }
  const std::shared_ptr<ui::Label>& accountLb() const { return accountLb_; }
  const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
  const std::shared_ptr<WTGridView>& stockTop10GridView() const { return stockTop10GridView_; }
  int32_t selectrow() const { return selectrow_; }
  int32_t selectRowCommonUser() const { return selectRowCommonUser_; }
  const std::vector<std::string>& accountArray() const { return accountArray_; }

 private:
  void fillSelectors();
  void layoutRows();
  void showCheck(const std::string& text);

  std::shared_ptr<TradeMarginModel> marginModel_;
  std::shared_ptr<ui::ScrollView> defaultView_;
  std::shared_ptr<ComboxView> marginAccountField_, accountField_;
  std::shared_ptr<ui::Label> availableLb_, accountLb_;
  std::vector<std::shared_ptr<ui::View>> movingRows_;
  std::shared_ptr<ui::Button> confirmButton_;
  std::shared_ptr<WTGridView> stockTop10GridView_;
  std::shared_ptr<ui::AlertView> confirmAlert_, successAlert_, checkAlert_;
  int32_t selectrow_ = 0;
  int32_t selectRowCommonUser_ = 0;
  std::vector<std::string> accountArray_;
  bool observing_ = false;
};

class WTMarginCollaterInViewController : public WTMarginCollateralTransferController {
  FND_CLASS(WTMarginCollaterInViewController)

 public:
  bool transferIn() const override { return true; }
};

class WTMarginCollaterOutViewController : public WTMarginCollateralTransferController {
  FND_CLASS(WTMarginCollaterOutViewController)

 public:
  bool transferIn() const override { return false; }
};

void registerMarginCollateralPages(fnd::ClassRegistry& registry);

}  // namespace yrk
