#pragma once
// FundTransfer: the open-fund conversion page ("基金转换"), opened plainly from the fund menu.
//
// Rows, in a scroll view of screen size: "转出代码" (typed), "基金公司" (1089 of the out fund's
// look-up), "转出基金" (1091), "转入代码" (typed), "转入基金" (1091 of the in fund's look-up),
// "可转份额" (1098 of 11906 for the out code), "转换份额" (typed, decimal pad, the quantity
// filter); "确 定" at (20, 310).
//
// Typing a code (each code field watched for itself; an empty text changes nothing): the out
// code at another length than six empties company and out name, at six or more while editing is
// cut to six and looked up (11916), then 11906 writes "0" and the first record's 1098 into
// "可转份额"; the in code at another length empties the in name, at six looks up and fills
// "转入基金" only. Look-ups are silent on failure. Editing "转换份额" lifts the page by 80 points
// (160 on a screen under 568 high) for the keyboard, in 0.3 s, and lowers it after.
//
// "确 定": out code typed and six long, in code typed and six long, shares typed (the five
// messages below); the confirmation "开放式基金转换确认信息" (转出代码, 转入代码, 转换份额). "确定"
// keeps the three values, sets the risk counter to 1 and sends 11904 (out, in, shares, shares,
// "1", ""). An answer whose 1396 is "1" is a risk warning: the prompt shows 1208 and the
// counter rises by one; "确定" sends the kept conversion forced (1396 the counter, 1515 "1"), so
// two warnings in a row send "2" and then "3"; "返回" empties the form. Any other answer shows
// 1208 in the notice that leaves the page.
//
// Mend: the form is emptied when the counter has answered, not when the conversion goes out: a
// refused or lost conversion keeps what was typed.

#include <string>

#include "UIKit/ScrollView.h"
#include "WTOpenFundForm.h"

namespace yrk {

class FundTransfer : public WTOpenFundForm {
  FND_CLASS(FundTransfer)

 public:
  static constexpr char kTitle[] = "基金转换";
  // The lift of the page while "转换份额" is edited.
  static double keyboardLift(double screenHeight) { return screenHeight < 568 ? 160 : 80; }

  void loadUIData() override;
  void viewWillDisappear(bool animated) override;
  void iconAction(const ui::Button& button) override;
  void textFieldDidBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;

  const std::string& stockCodeOut() const { return stockCodeOut_; }
  const std::string& stockCodeIn() const { return stockCodeIn_; }
  const std::string& exchangeAmount() const { return exchangeAmount_; }
  int64_t riskCounter() const { return riskCounter_; }

  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<ui::TextField>& outCodeField() const { return outCodeField_; }
  const std::shared_ptr<ui::TextField>& companyField() const { return companyField_; }
  const std::shared_ptr<ui::TextField>& outNameField() const { return outNameField_; }
  const std::shared_ptr<ui::TextField>& inCodeField() const { return inCodeField_; }
  const std::shared_ptr<ui::TextField>& inNameField() const { return inNameField_; }
  const std::shared_ptr<ui::TextField>& availableField() const { return availableField_; }
  const std::shared_ptr<ui::TextField>& sharesField() const { return sharesField_; }

 protected:
  void confirmed() override;
  void riskAccepted() override;
  void riskDeclined() override;

 private:
  void stopEditing();
  void stopEditing2();
  void lookUpOut(const std::string& code);
  void lookUpIn(const std::string& code);
  void requestCapital();
  void send(const fnd::Value& request);
  void clearAll();

  std::string stockCodeOut_, stockCodeIn_, exchangeAmount_;
  int64_t riskCounter_ = 0;
  double lifted_ = 0;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::TextField> outCodeField_, companyField_, outNameField_, inCodeField_, inNameField_,
      availableField_, sharesField_;
};

}  // namespace yrk
