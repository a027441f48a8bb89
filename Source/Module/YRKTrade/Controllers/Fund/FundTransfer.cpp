/*
 * Builds the conversion form and carries one order from typing to the counter's answer. The two
 * code watchers start independent look-ups that fill the read-only rows, and the out code's
 * look-up goes on to ask for the shares on hand. The confirm button only checks the fields and
 * asks; the order leaves through send(), reached from confirmed() and again from riskAccepted().
 * Because send() empties the fields as soon as an answer arrives, the order's values live on in
 * members for the forced repeat. The callbacks hold the page weakly and do nothing once it has
 * gone.
 */
#include "FundTransfer.h"

#include "Foundation/Text.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"

namespace yrk {

// The base class loads first, and the scroll view has to exist before buildForm() takes it as the
// rows' parent.
void FundTransfer::loadUIData() {
  WTOpenFundForm::loadUIData();
  setTitle(kTitle);
  const auto screen = ui::Screen::main().bounds();
  scrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, screen.width(), screen.height()});
  scrollView_->setIdentifier("FundTransferScroll");
  view()->addSubview(scrollView_);
  buildForm(scrollView_);
  const auto keys = ui::KeyboardType::NumbersAndPunctuation;
  outCodeField_ = addRow(0, "转出代码", true, keys, "FundOutCode");
  companyField_ = addRow(1, "基金公司", false, keys, "FundCompany");
  outNameField_ = addRow(2, "转出基金", false, keys, "FundOutName");
  inCodeField_ = addRow(3, "转入代码", true, keys, "FundInCode");
  inNameField_ = addRow(4, "转入基金", false, keys, "FundInName");
  availableField_ = addRow(5, "可转份额", false, keys, "FundAvailable");
  sharesField_ = addRow(6, "转换份额", true, ui::KeyboardType::DecimalPad, "FundShares");
  setQuantityField(sharesField_);
  addConfirmButton(310);
  std::weak_ptr<FundTransfer> weak = sharedAs<FundTransfer>();
  watchCode(outCodeField_, [weak] {
    if (auto page = weak.lock()) page->stopEditing();
  });
  watchCode(inCodeField_, [weak] {
    if (auto page = weak.lock()) page->stopEditing2();
  });
}

// The check covers a page that disappears before loadUIData() has made the scroll view.
void FundTransfer::viewWillDisappear(bool animated) {
  WTOpenFundForm::viewWillDisappear(animated);
  clearAll();
  if (scrollView_) scrollView_->setContentOffset({0, 0});
}

// Touches only the fields: the kept codes, the amount and the risk counter survive, which
// riskAccepted() depends on.
void FundTransfer::clearAll() {
  for (const auto& f : fields_) f->setText("");
  resignAll();
}

void FundTransfer::stopEditing() {
  // The length is counted in UTF-16 units, not bytes, so one Chinese character counts as 1 and not
  // as its 3 UTF-8 bytes. With five digits the names are emptied here, so they can't describe a
  // code that is no longer typed.
  const size_t length = fnd::text::utf16Length(outCodeField_->text());
  if (length == 0) return;
  if (length != 6)
    for (const auto& f : {companyField_, outNameField_}) f->setText("");
  if (takeTypedCode(*outCodeField_)) lookUpOut(outCodeField_->text());
}

void FundTransfer::stopEditing2() {
  const size_t length = fnd::text::utf16Length(inCodeField_->text());
  if (length == 0) return;
  if (length != 6) inNameField_->setText("");
  if (takeTypedCode(*inCodeField_)) lookUpIn(inCodeField_->text());
}

void FundTransfer::lookUpOut(const std::string& code) {
  std::weak_ptr<FundTransfer> weak = sharedAs<FundTransfer>();
  fundModel().lookUpFund(*this, code, [weak](const std::optional<TradeFundModel::FundInfo>& info) {
    auto page = weak.lock();
    if (!page) return;
    if (info) {
      page->companyField_->setText(info->company);
      page->outNameField_->setText(info->name);
    }
    // Asked whether or not the fund was found, so the shares don't depend on the names arriving.
    page->requestCapital();
  });
}

void FundTransfer::lookUpIn(const std::string& code) {
  std::weak_ptr<FundTransfer> weak = sharedAs<FundTransfer>();
  fundModel().lookUpFund(*this, code, [weak](const std::optional<TradeFundModel::FundInfo>& info) {
    auto page = weak.lock();
    if (page && info) page->inNameField_->setText(info->name);
  });
}

void FundTransfer::requestCapital() {
  std::weak_ptr<FundTransfer> weak = sharedAs<FundTransfer>();
  fundModel().requestAvailableShares(*this, outCodeField_->text(), [weak](const std::string& shares) {
    if (auto page = weak.lock()) page->availableField_->setText(shares);
  });
}

// A non-zero lifted_ marks the page as raised, so a second begin can't raise it twice. On a
// 480-point-high screen it becomes 160 and the root view's y drops by 160.
void FundTransfer::textFieldDidBeginEditing(ui::TextField& field) {
  if (&field != sharesField_.get() || lifted_ != 0) return;
  lifted_ = keyboardLift(ui::Screen::main().bounds().height());
  auto root = view();
  const double lift = lifted_;
  ui::View::animate(0.3, [root, lift] {
    gfx::Rect f = root->frame();
    f.origin.y -= lift;
    root->setFrame(f);
  });
}

void FundTransfer::textFieldDidEndEditing(ui::TextField& field) {
  if (&field != sharesField_.get() || lifted_ == 0) return;
  auto root = view();
  const double lift = lifted_;
  // Reset before the animation, which works from its own copy; the same distance that was taken
  // off y is added back.
  lifted_ = 0;
  ui::View::animate(0.3, [root, lift] {
    gfx::Rect f = root->frame();
    f.origin.y += lift;
    root->setFrame(f);
  });
}

// The checks run from the top row down and stop at the first failure, so one tap shows one
// message. An out code "12345" with everything else empty reports the missing sixth digit, not the
// empty in code.
void FundTransfer::iconAction(const ui::Button& button) {
  resignAll();
  if (button.tag() != 0) return;
  const std::string out = outCodeField_->text(), in = inCodeField_->text(), shares = sharesField_->text();
  if (out.empty()) {
    showCheckFailure("  转出基金代码必须填写。");
  } else if (fnd::text::utf16Length(out) != 6) {
    showCheckFailure("  转出基金代码必须为完整的6位。");
  } else if (in.empty()) {
    showCheckFailure("  转入基金代码必须填写。");
  } else if (fnd::text::utf16Length(in) != 6) {
    showCheckFailure("  转入基金代码必须为完整的6位。");
  } else if (shares.empty()) {
    showCheckFailure("  转换份额必须填写。");
  } else {
    showConfirmation("开放式基金转换确认信息",
                     confirmationMessage({{"转出代码：", out}, {"转入代码：", in}, {"转换份额：", shares}}));
  }
}

void FundTransfer::confirmed() {
  // Each newly confirmed order starts its own count, whatever an earlier order's warnings left
  // behind.
  riskCounter_ = 1;
  stockCodeOut_ = outCodeField_->text();
  stockCodeIn_ = inCodeField_->text();
  exchangeAmount_ = sharesField_->text();
  send(TradeFundModel::conversionRequest(stockCodeOut_, stockCodeIn_, exchangeAmount_, "1", ""));
}

// Reads the members because the fields are already empty by the time the prompt is answered.
void FundTransfer::riskAccepted() {
  send(TradeFundModel::conversionRequest(stockCodeOut_, stockCodeIn_, exchangeAmount_, std::to_string(riskCounter_),
                                        "1"));
}

void FundTransfer::riskDeclined() { clearAll(); }

// Serves both the first and the forced order. On a failure the fields are left alone, so the user
// can try again without retyping.
void FundTransfer::send(const fnd::Value& request) {
  std::weak_ptr<FundTransfer> weak = sharedAs<FundTransfer>();
  fundModel().sendOrder(
      *this, request,
      [weak](const TradeFundModel::FundOrderResult& result) {
        auto page = weak.lock();
        if (!page) return;
        page->clearAll();
        if (result.riskPrompt) {
          page->showRiskPrompt(result.message);
          ++page->riskCounter_;
        } else {
          page->showNotice(result.message);
        }
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->showOrderFailure(fnd::Value(text));
      });
}

}  // namespace yrk
