#pragma once
// FundAtone: the open-fund redemption page ("基金赎回"). Openers create it by class name, may set
// fundCode (jump argument "fundCode") and push it.
//
// Rows: "基金代码" (typed), "赎回份额" (typed, the quantity filter), "巨额赎回" (a pick list:
// "巨额取消" sends 1583 "0", "巨额顺延" "1"; back to "巨额取消" each time the page appears),
// "可赎份额" (1098 of 11906), "基金名称" (1091), "基金净值" (1094), "基金状态" (1123); "确 定" at
// (20, 310).
//
// Appearing: a non-empty fundCode is put in and looked up as it is (setCode); the hand-over
// code and type are emptied. Typing: another length than six empties shares, name, value and
// state; six or more while editing cut to six and look up 11916 (no login guard). The look-up's
// answer fills name, value and state, then 11906 (0, 1, code) writes "0" and then the first
// record's 1098 into "可赎份额". Look-up failures are silent.
//
// "确 定": code and shares typed ("  基金代码和赎回份额必须填写。"), six characters; then the
// confirmation "开放式基金赎回确认信息" (名称, 赎回份额, 巨额赎回, 可赎份额). "确定" sends 11900 ("2",
// code, "", shares, "", "", "", choice, ""); an answered redemption empties the form (not the
// choice) and shows "  委托请求提交成功。合同号为：" with 1042, which leaves the page. A refused or
// lost redemption keeps what was typed.

#include <string>

#include "WTOpenFundForm.h"

namespace yrk {

class FundAtone : public WTOpenFundForm {
  FND_CLASS(FundAtone)

 public:
  static constexpr char kTitle[] = "基金赎回";
  static constexpr char kCancelLarge[] = "巨额取消";
  static constexpr char kDeferLarge[] = "巨额顺延";

  // The 1583 value of a chosen row.
  static std::string largeRedemptionValue(int32_t row) { return row == 1 ? "1" : "0"; }

  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void applyJumpArguments(const fnd::Value& arguments) override;
  void iconAction(const ui::Button& button) override;
  void dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list, const ui::IndexPath& indexPath) override;

  const std::string& fundCode() const { return fundCode_; }
  void setFundCode(std::string code) { fundCode_ = std::move(code); }
  void setCode(const std::string& code);

  const std::shared_ptr<ui::TextField>& codeField() const { return codeField_; }
  const std::shared_ptr<ui::TextField>& sharesField() const { return sharesField_; }
  const std::shared_ptr<EntrustDropDownList>& largeField() const { return largeField_; }
  const std::shared_ptr<ui::TextField>& availableField() const { return availableField_; }
  const std::shared_ptr<ui::TextField>& nameField() const { return nameField_; }
  const std::shared_ptr<ui::TextField>& valueField() const { return valueField_; }
  const std::shared_ptr<ui::TextField>& stateField() const { return stateField_; }

 protected:
  void confirmed() override;

 private:
  void stopEditing();
  void lookUp(const std::string& code);
  void requestCapital();
  void clearForm();

  std::string fundCode_;
  std::vector<std::string> choices_;
  std::shared_ptr<ui::TextField> codeField_, sharesField_, availableField_, nameField_, valueField_, stateField_;
  std::shared_ptr<EntrustDropDownList> largeField_;
};

}  // namespace yrk
