#pragma once
// FundDividend: the dividend mode of an open fund ("分红设置"), opened by the open-fund menu's
// "分红方式". Rows at y 10, 50, 90, 130: "基金代码" (typed), "基金名称" (1091), "当前设置" (1271,
// empty without it) and "分红方式", a pick list "现金分红" (sends "1") / "红利再投" (sends "4"),
// reset to "现金分红" on every appearance; "确 定" (tag 0) at y 170.
//
// A sixth character typed ends the edit and looks the fund up (11916; failures silent). "确 定":
// "  基金代码没有填写！", "  基金名称没有填写！" (alert "提示信息", "返回"), then the confirmation
// "开放基金分红方式确认信息" (基金名称, 当前设置, 分红方式, "   是否修改？"). "确定" sends 11914;
// the counter's message (1208) shows in "提示信息" and any button closes the page.
//
// Mend, as on the subscription pages: the form is emptied when the counter has answered, so a
// refused or lost change keeps what was typed (a lost answer says the outcome is unknown).
// Every appearance starts afresh: the chosen mode goes back to the first row with the text (the
// mode sent is always the mode shown), and the current setting of an earlier fund is emptied
// with the code and the name.
// Main thread.

#include <string>
#include <vector>

#include "WTOpenFundForm.h"

namespace yrk {

class FundDividend : public WTOpenFundForm {
  FND_CLASS(FundDividend)

 public:
  static constexpr char kTitle[] = "分红设置";
  static const std::vector<std::string>& modes();
  // The dividend type sent for a mode row ("1" cash, "4" reinvested).
  static std::string dividendType(int64_t row);

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void iconAction(const ui::Button& button) override;
  void dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list, const ui::IndexPath& indexPath) override;
  void setClear();

  int64_t selectrow() const { return selectrow_; }
  const std::shared_ptr<ui::TextField>& codeField() const { return tx0_; }
  const std::shared_ptr<ui::TextField>& nameField() const { return tx1_; }
  const std::shared_ptr<ui::TextField>& currentField() const { return tx3_; }
  const std::shared_ptr<EntrustDropDownList>& modeField() const { return tx2_; }

 protected:
  void confirmed() override;

 private:
  void stopEditing();

  int64_t selectrow_ = 0;
  std::shared_ptr<ui::TextField> tx0_, tx1_, tx3_;
  std::shared_ptr<EntrustDropDownList> tx2_;
};

}  // namespace yrk
