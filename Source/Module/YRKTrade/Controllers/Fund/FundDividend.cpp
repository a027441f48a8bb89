/*
 * Takes a fund code, looks up that fund's name and current dividend setting, and sends a newly
 * chosen mode once the user confirms it. A watch on the code field runs from appearing to
 * disappearing and leads to the look-up, whose answer fills tx1_ and tx3_. The button's checks and
 * the confirmation text read the fields, while the request takes the mode from selectrow_, so the
 * pick list's text and selectrow_ have to change together.
 */
#include "FundDividend.h"

#include "UIKit/TableView.h"

namespace yrk {

const std::vector<std::string>& FundDividend::modes() {
  static const std::vector<std::string> m = {"现金分红", "红利再投"};
  return m;
}

// The row is a position in modes(): 1 gives "4", and 0 or any other number gives "1". Reordering
// modes() without changing this would send the wrong type.
std::string FundDividend::dividendType(int64_t row) { return row == 1 ? "4" : "1"; }

void FundDividend::loadUIData() {
  WTOpenFundForm::loadUIData();
  setTitle(kTitle);
  buildForm();
  const auto keys = ui::KeyboardType::NumbersAndPunctuation;
  tx0_ = addRow(0, "基金代码", true, keys, "FundCode");
  tx1_ = addRow(1, "基金名称", false, keys, "FundName");
  tx3_ = addRow(2, "当前设置", false, keys, "FundDividendNow");
  addConfirmButton(170);
  tx2_ = addDropDown(3, "分红方式", "FundDividendMode");
  formView()->addSubview(tx2_);
}

void FundDividend::viewWillAppear(bool animated) {
  WTOpenFundForm::viewWillAppear(animated);
  std::weak_ptr<FundDividend> weak = sharedAs<FundDividend>();
  watchCode(tx0_, [weak] {
    if (auto page = weak.lock()) page->stopEditing();
  });
  for (const auto& f : {tx0_, tx1_, tx3_}) f->setText("");
  tx2_->setList(modes());
  // The row, the shown text and selectrow_ are reset together, because the confirmation shows the
  // text but confirmed() sends selectrow_.
  tx2_->setCurrentRow(0);
  tx2_->textField()->setText(modes().front());
  selectrow_ = 0;
}

void FundDividend::viewWillDisappear(bool animated) {
  WTOpenFundForm::viewWillDisappear(animated);
  stopCodeWatches();
  tx2_->setShowList(false);
  resignAll();
}

void FundDividend::viewDidDisappear(bool animated) {
  WTOpenFundForm::viewDidDisappear(animated);
  tx0_->setText("");
  tx1_->setText("");
}

void FundDividend::stopEditing() {
  if (tx0_->text().empty() || !takeTypedCode(*tx0_)) return;
  std::weak_ptr<FundDividend> weak = sharedAs<FundDividend>();
  fundModel().lookUpFund(*this, tx0_->text(), [weak](const std::optional<TradeFundModel::FundInfo>& info) {
    auto page = weak.lock();
    // A failed look-up changes no field. If the name is still empty, iconAction stops at its
    // second check.
    if (!page || !info) return;
    page->tx1_->setText(info->name);
    page->tx3_->setText(info->dividend);
  });
}

void FundDividend::dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list, const ui::IndexPath& indexPath) {
  if (&list != tx2_.get()) return;
  selectrow_ = indexPath.row;
  if (tx2_->listView()) tx2_->listView()->reloadData();
}

void FundDividend::iconAction(const ui::Button& button) {
  resignAll();
  tx2_->setShowList(false);
  if (button.tag() != 0) return;
  if (tx0_->text().empty()) return showCheckFailure("  基金代码没有填写！");
  if (tx1_->text().empty()) return showCheckFailure("  基金名称没有填写！");
  const std::string message = "基金名称：" + tx1_->text() + "\n" + "当前设置：" + tx3_->text() + "\n" +
                              "分红方式：" + tx2_->textField()->text() + "\n" + "   是否修改？" + "\n";
  showConfirmation("开放基金分红方式确认信息", message);
}

void FundDividend::setClear() {
  for (const auto& f : {tx0_, tx1_, tx3_}) f->setText("");
}

void FundDividend::confirmed() {
  std::weak_ptr<FundDividend> weak = sharedAs<FundDividend>();
  // The code is read from the field here, so the form may be emptied only after this call, as the
  // answer's callback does.
  fundModel().setDividend(
      *this, tx0_->text(), dividendType(selectrow_),
      [weak](const std::string& message) {
        auto page = weak.lock();
        if (!page) return;
        page->setClear();
        page->showNotice(message);
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->showOrderFailure(fnd::Value(text));
      });
}

}  // namespace yrk
