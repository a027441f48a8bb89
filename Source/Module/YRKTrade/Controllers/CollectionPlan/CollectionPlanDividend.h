#pragma once
// WTCollectionPlanDividend ("分红方式设置", from the collection-plan menu): the dividend mode of a
// held collection plan.
//
// Form (a scroll view of screen width × screen height − 174 in a white container): "产品代码"
// (tx0, typed), "产品名称" (tx1, 2363), "产品净值" (tx4, 1094), "当前盈亏" (tx5, 1065 − 1110 × 1062
// in single precision, "%0.2f"), "持仓份额" (tx6, 1110), "当前市值" (tx7, 1065), "分红方式" (tx2, a
// pick list "现金分红" / "份额分红"), rows from y 10 every 40; "确认" (tag 0) and "重置" (tag 1) at
// y 290. Under it the holdings (12854, header "12855") at y 330 (on short screens a strip of 110
// at screen height − 174); a picked holding fills the code and is looked up.
//
// Every appearance empties code, name and the pick list's text, resets the mode to "现金分红"
// and asks the holdings. Typing takes letters, digits and "." only; at six characters (cut to
// six when longer) while edited the keyboard goes and the product is looked up (12854, count 1,
// silent): its rows and companyCode (6003). Other lengths empty the shown rows. A look-up answered
// after the code changed is dropped, so the rows and the company always belong to the code shown.
//
// "确认": "  产品代码没有填写！", "  产品代码必须为完整6位" (alert "提示信息", "返回"), then the
// confirmation "分红方式确认信息" (产品代码, 产品名称, 分红方式, "   是否修改？"). "确定" sends 12868
// (the code, companyCode or empty, "1" for "现金分红", "0" for "份额分红") and empties the form;
// the counter's 1208 shows in "提示信息" ("返回"), whose button closes the page.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TextField.h"
#include "EntrustDropDownList.h"
#include "TradeCollectionPlanModel.h"
#include "WTGridView.h"
#include "WTViewBaseController.h"

namespace yrk {

class WTCollectionPlanDividend : public WTViewBaseController,
                                 public ui::TextFieldDelegate,
                                 public EntrustDropDownListDelegate,
                                 public WTGridViewDelegate,
                                 public ui::AlertViewDelegate {
  FND_CLASS(WTCollectionPlanDividend)

 public:
  static constexpr char kTitle[] = "分红方式设置";
  static constexpr char kConfirmTitle[] = "分红方式确认信息";
  static const std::vector<std::string>& modes();
  // The dividend type sent for a mode row ("1" cash, "0" shares).
  static std::string dividendType(int64_t row);

  ~WTCollectionPlanDividend() override;
  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  bool textFieldShouldEndEditing(ui::TextField& field) override { return true; }
  bool textFieldShouldReturn(ui::TextField& field) override;
  void dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list, const ui::IndexPath& indexPath) override;

  void stopEditing(const fnd::Notification& notification);
  void requestProductInfo();
  void setClear();
  void clearView(bool clearCode);
  void iconAction(const ui::Button& button);

  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  int64_t selectrow() const { return selectrow_; }
  const std::string& companyCode() const { return companyCode_; }
  void setCompanyCode(std::string c) { companyCode_ = std::move(c); }
  const std::shared_ptr<ui::TextField>& tx0() const { return tx0_; }
  const std::shared_ptr<ui::TextField>& tx1() const { return tx1_; }
  const std::shared_ptr<EntrustDropDownList>& tx2() const { return tx2_; }
  const std::shared_ptr<ui::TextField>& tx4() const { return tx4_; }
  const std::shared_ptr<ui::TextField>& tx5() const { return tx5_; }
  const std::shared_ptr<ui::TextField>& tx6() const { return tx6_; }
  const std::shared_ptr<ui::TextField>& tx7() const { return tx7_; }
  const std::shared_ptr<ui::Button>& confirmBtn() const { return confirmBtn_; }
  const std::shared_ptr<ui::Button>& resetBtn() const { return resetBtn_; }
  const std::shared_ptr<WTGridView>& stockGridView() const { return stockGridView_; }
  const std::shared_ptr<ui::AlertView>& AlertMsg() const { return alertMsg_; }
  const std::shared_ptr<ui::AlertView>& okmsg() const { return okmsg_; }
  // The page's container under "Default".
  const fnd::Value& findViewDict() const { return findViewDict_; }
  const std::shared_ptr<ui::ScrollView>& findView() const { return findView_; }

 private:
  std::shared_ptr<TradeCollectionPlanModel> planModel_;
  std::string companyCode_;
  int64_t selectrow_ = 0;
  bool cutting_ = false;
  std::shared_ptr<ui::View> container_;
  std::shared_ptr<ui::ScrollView> findView_;
  std::shared_ptr<ui::TextField> tx0_, tx1_, tx4_, tx5_, tx6_, tx7_;
  std::shared_ptr<EntrustDropDownList> tx2_;
  std::shared_ptr<ui::Button> confirmBtn_, resetBtn_;
  std::shared_ptr<WTGridView> stockGridView_;
  std::shared_ptr<ui::AlertView> alertMsg_, okmsg_, validation_;
  fnd::Value findViewDict_ = fnd::Value::dictionary();
};

}  // namespace yrk
