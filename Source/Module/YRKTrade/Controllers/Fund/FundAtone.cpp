/*
 * Runs the fund redemption form from code entry to the sent order. A code arrives either from the
 * opener through setCode() or by typing through stopEditing(), and both lead to lookUp(), whose
 * answer triggers requestCapital(). The button only checks the input and shows a confirmation;
 * confirmed() then reads the form again and sends the order. Network callbacks hold the page
 * weakly and do nothing once it is gone.
 */
#include "FundAtone.h"

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "WTDataHelper.h"

namespace yrk {

void FundAtone::init() {
  if (isInitialised()) return;
  WTOpenFundForm::init();
  choices_ = {kCancelLarge, kDeferLarge};
}

void FundAtone::loadUIData() {
  WTOpenFundForm::loadUIData();
  setTitle(kTitle);
  buildForm();
  const auto keys = ui::KeyboardType::NumbersAndPunctuation;
  codeField_ = addRow(0, "基金代码", true, keys, "FundCode");
  sharesField_ = addRow(1, "赎回份额", true, keys, "FundShares");
  setQuantityField(sharesField_);
  // Index 2 is left out here because the drop-down, added last, takes that row.
  availableField_ = addRow(3, "可赎份额", false, keys, "FundAvailable");
  nameField_ = addRow(4, "基金名称", false, keys, "FundName");
  valueField_ = addRow(5, "基金净值", false, keys, "FundValue");
  stateField_ = addRow(6, "基金状态", false, keys, "FundState");
  addConfirmButton(310);
  // Over the rows under it: its list opens downwards.
  largeField_ = addDropDown(2, "巨额赎回", "FundLargeRedemption");
  formView()->addSubview(largeField_);
}

void FundAtone::applyJumpArguments(const fnd::Value& arguments) {
  // Only stores the code; viewWillAppear puts it into the form. "fundCode" wins when both keys are
  // present, even if its value is empty.
  if (arguments.hasKey(fnd::Value("fundCode"))) setFundCode(arguments.stringFor("fundCode"));
  else if (arguments.hasKey(fnd::Value("stockCode"))) setFundCode(arguments.stringFor("stockCode"));
}

void FundAtone::viewWillAppear(bool animated) {
  std::weak_ptr<FundAtone> weak = sharedAs<FundAtone>();
  // The watcher holds the page weakly, so a registered watch does not keep it alive.
  watchCode(codeField_, [weak] {
    if (auto page = weak.lock()) page->stopEditing();
  });
  WTOpenFundForm::viewWillAppear(animated);
  choices_ = {kCancelLarge, kDeferLarge};
  largeField_->setList(choices_);
  // The confirmation shows this text while the order is built from the selected row, so text and
  // row are put back to the first choice together.
  largeField_->textField()->setText(kCancelLarge);
  largeField_->setCurrentRow(0);
  if (largeField_->listView()) largeField_->listView()->reloadData();
  if (!fundCode_.empty()) setCode(fundCode_);
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setWtfastCode("");
  data.setWtfastType("");
}

void FundAtone::viewWillDisappear(bool animated) {
  WTOpenFundForm::viewWillDisappear(animated);
  stopCodeWatches();
  resignAll();
  // Without this, the next appearance would look up the old code again; setFundCode() has to be
  // called anew for each prefilled visit.
  fundCode_.clear();
}

void FundAtone::viewDidDisappear(bool animated) {
  WTOpenFundForm::viewDidDisappear(animated);
  for (const auto& f : {codeField_, sharesField_, availableField_, nameField_, valueField_, stateField_}) f->setText("");
}

// Does not go through stopEditing(), so the code is neither cut nor checked for length before the
// look-up.
void FundAtone::setCode(const std::string& code) {
  codeField_->setText(code);
  lookUp(code);
}

void FundAtone::dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list, const ui::IndexPath&) {
  if (list.listView()) list.listView()->reloadData();
}

void FundAtone::stopEditing() {
  // Results belong to one complete code, so they go as soon as the length differs. A seventh
  // character also empties them, before the field is cut back to six and looked up again. The
  // typed share amount stays.
  if (fnd::text::utf16Length(codeField_->text()) != 6)
    for (const auto& f : {availableField_, nameField_, valueField_, stateField_}) f->setText("");
  // The text is read again after takeTypedCode(), since that call may have shortened it.
  if (takeTypedCode(*codeField_)) lookUp(codeField_->text());
}

void FundAtone::lookUp(const std::string& code) {
  std::weak_ptr<FundAtone> weak = sharedAs<FundAtone>();
  fundModel().lookUpFund(*this, code, [weak](const std::optional<TradeFundModel::FundInfo>& info) {
    auto page = weak.lock();
    if (!page) return;
    if (info) {
      page->showLookedUp(*page->nameField_, info->name);
      page->showLookedUp(*page->valueField_, info->netValue);
      page->showLookedUp(*page->stateField_, info->state);
    }
    // Asked for even when the look-up found nothing; in that case the name, value and state fields
    // are left as they are.
    page->requestCapital();
  });
}

void FundAtone::requestCapital() {
  std::weak_ptr<FundAtone> weak = sharedAs<FundAtone>();
  fundModel().requestAvailableShares(*this, codeField_->text(), [weak](const std::string& shares) {
    if (auto page = weak.lock()) page->showLookedUp(*page->availableField_, shares);
  });
}

void FundAtone::iconAction(const ui::Button& button) {
  if (button.tag() != 0) return;
  resignAll();
  const std::string code = codeField_->text(), shares = sharesField_->text();
  // Emptiness is tested first: code "12345" without shares gives the first message, and with
  // shares "100" the length message.
  if (code.empty() || shares.empty()) {
    showCheckFailure("  基金代码和赎回份额必须填写。");
  } else if (fnd::text::utf16Length(code) != 6) {
    showCheckFailure("  基金代码必须为完整的6位。");
  } else {
    showConfirmation("开放式基金赎回确认信息", confirmationMessage({{"基金名称：", nameField_->text()},
                                                                {"赎回份额：", shares},
                                                                {"巨额赎回：", largeField_->textField()->text()},
                                                                {"可赎份额：", availableField_->text()}}));
  }
}

// Leaves the large-redemption choice alone; that is reset only when the page next appears.
void FundAtone::clearForm() {
  for (const auto& f : {codeField_, sharesField_, availableField_, nameField_, valueField_, stateField_}) f->setText("");
}

void FundAtone::confirmed() {
  // Built from the live fields, not from the strings shown in the confirmation, so the form must
  // stay unchanged between the two. Row 1 sends "1"; any other row, including a negative one,
  // sends "0".
  const fnd::Value request = TradeFundModel::redemptionRequest(codeField_->text(), sharesField_->text(),
                                                               largeRedemptionValue(largeField_->getSelectedRow()));
  std::weak_ptr<FundAtone> weak = sharedAs<FundAtone>();
  fundModel().sendOrder(
      *this, request,
      [weak](const TradeFundModel::FundOrderResult& result) {
        auto page = weak.lock();
        // The redemption has already been accepted at this point; a closed page only means that no
        // notice is shown.
        if (!page) return;
        page->clearForm();
        page->showNotice(successText(result.contractNumber));
      },
      [weak](const std::string& text) {
        // The fields are not cleared here, so the user can correct the entry and submit again.
        if (auto page = weak.lock()) page->showOrderFailure(fnd::Value(text));
      });
}

}  // namespace yrk
