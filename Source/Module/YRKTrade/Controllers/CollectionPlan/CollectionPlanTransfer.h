#pragma once
// CollectionPlanTransfer ("集合计划转换"): moves shares of one collection plan the account holds
// (the out product) into another plan of the same company (the in product).
//
// Form (on a scroll view of screen width × screen height − 174): "转出代码" (tx0), "转出产品" (tx2,
// 2363), "产品净值" (tx1, 1094), "当前市值" (tx7, 1065), "当前盈亏" (tx8, 1065 − 1110 × 1062 in
// single precision, "%0.2f"), "持仓份额" (tx9, 1110), "转入代码" (tx3), "转入产品" (tx4), "转换份额"
// (tx6, 200 wide), rows from y 10 every 40; "确认" (tag 0) and "重置" (tag 1) at y 370. Under it
// the holdings (12854, header "12855") at y 410 (or at screen height − 174, 110 high, on short
// screens); a picked holding becomes the out product.
//
// Typing: only letters, digits and "." are taken, and the shares must read as digits with at
// most one decimal point after a digit ("^\d*(\d+\.\d*)?$"). A code field at six characters
// (cut to six when longer) while edited closes the keyboard and looks its product up (12854,
// count 1): the out product fills its rows and companyCode (6003), the in product its name. Other
// lengths empty the product's shown rows.
//
// "确认" checks, in order, "  转出产品代码必须填写。", "  转出产品代码必须为完整的6位。", "  转入产品代码必须填写。",
// "  转入产品代码必须为完整的6位。", "  转换份额必须填写。" (alerts "提示信息" / "返回"), then confirms
// ("开放式基金转换确认信息"). "确定" sends 12866 at risk level 1 (1583 "2"); an answer whose first
// record has 1396 "1" asks again (okmsg, its 1208): "确定" re-sends the saved codes and shares at
// the next level (1583 empty), "返回" empties the codes, names and shares. A placed conversion
// shows "委托请求提交成功，合同号为：%@" (the first send) or the answer's 1208 (a re-send); its
// button pops the page.
//
// Mend: the form is emptied once the conversion is placed (or the user gives it up at the risk
// prompt), not when it is sent, so a refused or lost conversion keeps what the user typed.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Value.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TextField.h"
#include "TradeCollectionPlanModel.h"
#include "WTGridView.h"
#include "WTViewBaseController.h"

namespace yrk {


class CollectionPlanTransfer : public WTViewBaseController,
                               public ui::TextFieldDelegate,
                               public WTGridViewDelegate,
                               public ui::AlertViewDelegate {
  FND_CLASS(CollectionPlanTransfer)

 public:
  static constexpr char kTitle[] = "集合计划转换";

  // Whether the shares field may become `text` (the input filter's second rule).
  static bool isShareText(const std::string& text);
  // Whether every character of `inserted` may be typed (letters, digits, ".").
  static bool isAllowedInput(const std::string& inserted);
  // 1065 − 1110 × 1062 in single precision, "%0.2f".
  static std::string profitText(const std::string& marketValue, const std::string& shares, const std::string& cost);

  ~CollectionPlanTransfer() override;
  void init() override;
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;

  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
  void textFieldDidBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;

  void stopEditing(const fnd::Notification& notification);
  void stopEditingIn(const fnd::Notification& notification);
  void requestProductInfo();
  void requestProductInfoIn();
  void setClear();
  void iconAction(const ui::Button& button);

  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  const std::shared_ptr<ui::TextField>& tx0() const { return tx0_; }
  const std::shared_ptr<ui::TextField>& tx1() const { return tx1_; }
  const std::shared_ptr<ui::TextField>& tx2() const { return tx2_; }
  const std::shared_ptr<ui::TextField>& tx3() const { return tx3_; }
  const std::shared_ptr<ui::TextField>& tx4() const { return tx4_; }
  const std::shared_ptr<ui::TextField>& tx6() const { return tx6_; }
  const std::shared_ptr<ui::TextField>& tx7() const { return tx7_; }
  const std::shared_ptr<ui::TextField>& tx8() const { return tx8_; }
  const std::shared_ptr<ui::TextField>& tx9() const { return tx9_; }
  const std::shared_ptr<ui::Button>& confirmBtn() const { return confirmBtn_; }
  const std::shared_ptr<ui::Button>& resetBtn() const { return resetBtn_; }
  const std::shared_ptr<WTGridView>& stockGridView() const { return stockGridView_; }
  const std::shared_ptr<ui::ScrollView>& findView() const { return findView_; }
  const std::shared_ptr<ui::ScrollView>& formView() const { return formView_; }
  // The page's outer scroll view under "Default".
  const fnd::Value& findViewDict() const { return findViewDict_; }
  const std::shared_ptr<ui::AlertView>& AlertMsg() const { return alertMsg_; }
  const std::shared_ptr<ui::AlertView>& okmsg() const { return okmsg_; }
  const std::string& companyCode() const { return companyCode_; }
  int32_t risk() const { return risk_; }

 private:
  void sendConversion(bool first);
  void showNotice(const std::string& message);
  void emptyEditable();

  std::shared_ptr<TradeCollectionPlanModel> planModel_;
  std::string companyCode_, stockCodeOut_, stockCodeIn_, exchangeAmount_;
  int32_t risk_ = 1;
  bool cutting_ = false;
  double lift_ = 0;
  std::shared_ptr<ui::ScrollView> findView_, formView_;
  fnd::Value findViewDict_ = fnd::Value::dictionary();
  std::shared_ptr<ui::TextField> tx0_, tx1_, tx2_, tx3_, tx4_, tx6_, tx7_, tx8_, tx9_;
  std::shared_ptr<ui::Button> confirmBtn_, resetBtn_;
  std::shared_ptr<WTGridView> stockGridView_;
  std::shared_ptr<ui::AlertView> alertMsg_, okmsg_, validation_;
  std::vector<std::shared_ptr<ui::AlertView>> notices_;
};

}  // namespace yrk
