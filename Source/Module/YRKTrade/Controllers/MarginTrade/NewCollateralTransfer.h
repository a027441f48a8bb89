#pragma once
// NewCollateralTransfer "担保品划转": both collateral transfers of a margin login on one form, the
// direction picked in a selector rather than by page. A plain trade page (no quick-jump bar, no
// position list), opened by the collateral menu once the ordinary account may be named.
//
// Rows: "划转方向" (row 0 "信用转普通" out, row 1 "普通转信用" in), "信用股东", "普通股东" (always
// shown; the bare shareholder accounts of the ordinary login's records), then the code with the
// security's name, the quantity one may move ("可转出" / "可转入") and the quantity, and "确 定".
// Each appearance starts again from row 0 with both accounts at their first row.
//
// The sixth character of the code quotes it (11102, a longer code cut to six); the quote picks
// the credit account of the security's market (row R) and the ordinary one of the same row, then
// asks the quantity one may move: out, the credit account's position (12130 with its shareholder
// account and the code, one record); in, the ordinary account's (11146 with the password,
// account and department of the first ordinary record and the ordinary selector's account, up
// to 20 records). 1061 of the first record shows, "0" without one; failures keep what showed.
// Changing the direction empties code, name, quantities and sets the caption.
//
// Checks, in order: "  股票代码必须填写。", the direction's empty-quantity text, "  股票代码须为完整
// 6 位。"; then, without a credit account of the security's market, or with a separate ordinary
// login and no ordinary row R, the page says so and sends nothing. The confirmation
// "担保品转换确认信息" ("划转类型：" and the direction, name, code, quantity, "   是否交易？") with
// "返回" and "确定"; "确定" empties the form and sends 12150 once (1026 "2" out, "1" in; 1661 the
// ordinary selector's account, 1715 of the first ordinary record). While one is out a second
// confirmation sends nothing. The server's message (1208) shows in "提示信息"; closing it pops
// the form. A refusal shows its text; a lost answer says the outcome is unknown and points to
// "划转撤单"; nothing is re-sent. After an automatic re-login that dropped the ordinary records
// the ordinary login page is pushed, unless the broker needs no ordinary login. The password of the ordinary records goes only into the
// requests. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ComboxView.h"
#include "TradeMarginModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TextField.h"
#include "WTCollateralCodeFields.h"
#include "WTSubMenus.h"

namespace fnd {
class ClassRegistry;
struct Notification;
}  // namespace fnd

namespace yrk {

class NewCollateralTransfer : public WTViewBaseController,
                              public ComboxViewDelegate,
                              public ui::TextFieldDelegate,
                              public ui::AlertViewDelegate,
                              public WTCollateralCodeFields {
  FND_CLASS(NewCollateralTransfer)

 public:
  static constexpr char kTitle[] = "担保品划转";
  static constexpr char kOutText[] = "信用转普通";
  static constexpr char kInText[] = "普通转信用";
  static constexpr int64_t kConfirmTag = 1;
  static constexpr int64_t kSuccessTag = 2;
  static constexpr int64_t kCheckTag = 4;

  ~NewCollateralTransfer() override;
  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  // Row 1 of the direction selector: ordinary to credit.
  bool transferIn() const;
  void iconAction(const ui::Button& button);
  void requestTransfer();
  void stopEditing(const fnd::Notification& notification);
  void requestAmount();
  void comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  std::string confirmationText() const;
  // The transfer of the form as it stands, or nil with the reason when it cannot go.
  fnd::Value transferRequest(std::string* reason) const;
  bool transferInFlight() const { return sending_; }

  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& text) override;
  bool textFieldShouldReturn(ui::TextField& field) override;

  const std::shared_ptr<ComboxView>& directionField() const { return directionField_; }
  const std::shared_ptr<ComboxView>& marginAccountField() const { return marginAccountField_; }
  const std::shared_ptr<ComboxView>& accountField() const { return accountField_; }
  const std::shared_ptr<ui::Label>& availableLb() const { return availableLb_; }
  const std::shared_ptr<ui::View>& moveView() const { return moveView_; }
  const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
  int32_t selectrow() const { return selectrow_; }
  int32_t selectRowCommonUser() const { return selectRowCommonUser_; }
  const std::vector<std::string>& accountArray() const { return accountArray_; }

 private:
  void requestQuote();
  void showCheck(const std::string& text);
  void showDirection(int32_t row);

  std::shared_ptr<TradeMarginModel> marginModel_;
  std::shared_ptr<ui::ScrollView> defaultView_;
  std::shared_ptr<ui::View> moveView_;
  std::shared_ptr<ComboxView> directionField_, marginAccountField_, accountField_;
  std::shared_ptr<ui::Label> availableLb_, accountLb_;
  std::shared_ptr<ui::Button> confirmButton_;
  std::shared_ptr<ui::AlertView> confirmAlert_, successAlert_, checkAlert_;
  int32_t selectrow_ = 0;
  int32_t selectRowCommonUser_ = 0;
  std::vector<std::string> accountArray_;
  bool observing_ = false;
  bool sending_ = false;
};

// "担保品": the collateral transfer and its cancellation list. "担保品划转" opens the single form
// when the ordinary account needs no login of its own or was proven in this session, else the
// ordinary login; "担保品划转撤单" the margin stock list of type 1117. Rows match by title.
class WTCollateralMenuController : public WTSubMenuController {
  FND_CLASS(WTCollateralMenuController)

 public:
  static constexpr char kTitle[] = "担保品";
  struct Row {
    const char* title;
    const char* className;  // "" for the transfer, whose page is chosen when tapped
    int32_t listType;
  };
  static const std::vector<Row>& rows();
  // The page "担保品划转" opens now.
  static std::string transferPage();
  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
};

void registerNewCollateralPages(fnd::ClassRegistry& registry);

}  // namespace yrk
