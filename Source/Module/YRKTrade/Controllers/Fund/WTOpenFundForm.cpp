/*
 * Supplies the shared parts of a fund order page: labelled rows, the confirm button, input
 * filtering, code watching and the alerts. The form view is created by buildForm(), and the row
 * and button builders add to it, so it has to run before them. Typed text passes a character
 * filter, while text-change notifications reach the handlers registered through watchCode().
 * Alerts are kept in separate members, and clickedButtonAtIndex() compares against them to decide
 * whether an answer leads to confirmed(), to the risk branch, or back to the previous page.
 */
#include "WTOpenFundForm.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+KeyboardButton.h"
#include "WTEntrustPages.h"
#include "WTDataHelper.h"
#include "WTUIUtil.h"

namespace yrk {

namespace wt_open_fund_form {

constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";
// No space, sign or comma is listed, so pasted text holding one of them is refused whole rather
// than cleaned.
constexpr char kAllowed[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.";

}  // namespace wt_open_fund_form

namespace wof = wt_open_fund_form;

WTOpenFundForm::WTOpenFundForm() = default;

// The alerts were given this page as a raw delegate, so the link is cut here in case one outlives
// the page. Those that were not shown are still null, hence the check.
WTOpenFundForm::~WTOpenFundForm() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this, wof::kTextDidChange);
  for (auto* alert : {confirmAlert_.get(), riskAlert_.get(), noticeAlert_.get()})
    if (alert) alert->setDelegate(nullptr);
}

// An empty replacement, which is what a deletion sends, has no disallowed character and passes.
// The search goes byte by byte, so multi-byte UTF-8 characters are refused.
bool WTOpenFundForm::isAllowedReplacement(const std::string& replacement) {
  return replacement.find_first_not_of(wof::kAllowed) == std::string::npos;
}

// Accepts unfinished input, because it runs on every keystroke: "", "12", "12." and "12.5" match,
// while ".5" and "1.2.3" do not, since a point needs a digit before it and may occur once.
bool WTOpenFundForm::isQuantityText(const std::string& text) {
  static const std::regex pattern(R"(^\d*(\d+\.\d*)?$)");
  return std::regex_match(text, pattern);
}

std::string WTOpenFundForm::confirmationMessage(const std::vector<std::pair<std::string, std::string>>& lines) {
  std::string text;
  for (const auto& [label, value] : lines) text += label + value + "\n";
  return text + "   是否交易？\n";
}

std::string WTOpenFundForm::successText(const std::string& contractNumber) {
  return "  委托请求提交成功。合同号为：" + contractNumber;
}

void WTOpenFundForm::init() {
  // Without this return a second call would replace fundModel_ and drop whatever the first one had
  // gathered.
  if (isInitialised()) return;
  WTViewBaseController::init();
  fundModel_ = std::make_shared<TradeFundModel>();
}

void WTOpenFundForm::buildForm(const std::shared_ptr<ui::View>& parent) {
  const auto screen = ui::Screen::main().bounds();
  formView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, screen.width(), screen.height()});
  formView_->setBackgroundColor(gfx::Color::white());
  formView_->setIdentifier("Default");
  (parent ? parent : view())->addSubview(formView_);
}

// Rows are placed by index alone, so two calls with the same row overlap. On a 320-point-wide
// screen the field starts at 100 and is 200 wide, leaving 20 at the right edge. Needs the page to
// be owned by a shared_ptr already, because it hands itself out as delegate.
std::shared_ptr<ui::TextField> WTOpenFundForm::addRow(int row, const std::string& label, bool editable,
                                                      ui::KeyboardType keyboard, const std::string& identifier) {
  const double W = ui::Screen::main().bounds().width();
  const double y = kRowTop + kRowStep * row;
  auto title = std::make_shared<ui::Label>(gfx::Rect{15, y, 80, 30});
  title->setText(label);
  title->setTextAlignment(gfx::TextAlignment::Center);
  title->setTextColor(kLabelColor);
  title->setBackgroundColor(gfx::Color::clear());
  title->setAdjustsFontSizeToFitWidth(true);
  formView_->addSubview(title);

  auto field = WTUIUtil::createTextFieldKeyboardType({100, y, W - 120, 30}, keyboard);
  field->setBorderStyle(ui::TextBorderStyle::None);
  field->layer()->setBorderWidth(0.7);
  field->layer()->setBorderColor(kBorderColor);
  field->layer()->setCornerRadius(0);
  field->setTextColor(kTextColor);
  field->setIdentifier(identifier);
  field->setDelegate(sharedAs<WTOpenFundForm>());
  field->setEnabled(editable);
  formView_->addSubview(field);
  fields_.push_back(field);
  // Records the font before any shrinking, so showLookedUp() can start again from the full size.
  rowFonts_.emplace(field.get(), field->font());
  return field;
}

// Uses the same geometry as addRow(), but only the title is added to formView_ here; the list is
// handed back to the caller. It is not put in fields_ either, so resignAll() does not reach it.
std::shared_ptr<EntrustDropDownList> WTOpenFundForm::addDropDown(int row, const std::string& label,
                                                                 const std::string& identifier) {
  const double W = ui::Screen::main().bounds().width();
  const double y = kRowTop + kRowStep * row;
  auto title = std::make_shared<ui::Label>(gfx::Rect{15, y, 80, 30});
  title->setText(label);
  title->setTextAlignment(gfx::TextAlignment::Center);
  title->setTextColor(kLabelColor);
  title->setBackgroundColor(gfx::Color::clear());
  title->setAdjustsFontSizeToFitWidth(true);
  formView_->addSubview(title);

  auto list = EntrustDropDownList::create({100, y, W - 120, 30});
  list->textField()->setPlaceholder("请选择");
  list->textField()->setTextColor(kTextColor);
  list->layer()->setBorderWidth(0.7);
  list->layer()->setBorderColor(kBorderColor);
  list->setLineColor(kBorderColor);
  list->setIdentifier(identifier);
  list->setDelegate(sharedAs<WTOpenFundForm>());
  return list;
}

void WTOpenFundForm::addConfirmButton(double y) {
  const double W = ui::Screen::main().bounds().width();
  confirmButton_ = WTUIUtil::createButtonText({20, y, W - 40, 35}, kConfirmTitle);
  confirmButton_->setTag(0);
  confirmButton_->setIdentifier("FundConfirm");
  // The page owns the button and the button owns this closure; a strong pointer here would form a
  // cycle and keep the page alive.
  std::weak_ptr<WTOpenFundForm> weak = sharedAs<WTOpenFundForm>();
  confirmButton_->addTarget([weak](ui::Control& control, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(control));
  }, ui::ControlEvents::TouchUpInside);
  formView_->addSubview(confirmButton_);
  UIViewController_KeyboardButton::addCloseButtonToKeyboardView(*this, *formView_);
}

bool WTOpenFundForm::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field,
                                                                           gfx::TextRange range,
                                                                           const std::string& replacement) {
  if (!isAllowedReplacement(replacement)) return false;
  // Other fields need only the character filter; the quantity field must also remain a valid
  // number.
  if (&field != quantityField_.get()) return true;
  const std::string& text = field.text();
  const size_t length = fnd::text::utf16Length(text);
  // Range positions are treated as UTF-16 units, not bytes, and are clamped to the text so that
  // the substrings stay within it.
  const size_t begin = std::min(range.location, length);
  const size_t end = std::min(range.location + range.length, length);
  // Builds the text as it would look after the edit, so deletions are judged too: removing "12"
  // from "12.5" would leave ".5", which is refused.
  const std::string after = fnd::text::utf16Substring(text, 0, begin) + replacement +
                            fnd::text::utf16Substring(text, end, length - end);
  return isQuantityText(after);
}

bool WTOpenFundForm::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

void WTOpenFundForm::watchCode(const std::shared_ptr<ui::TextField>& field, std::function<void()> handler) {
  watches_.emplace_back(field, std::move(handler));
  // One observer serves all watched fields. Registering again for each field would run the
  // handlers several times per change.
  if (watching_) return;
  watching_ = true;
  std::weak_ptr<WTOpenFundForm> weak = sharedAs<WTOpenFundForm>();
  fnd::NotificationCenter::defaultCenter().addObserver(
      shared_from_this(), wof::kTextDidChange, nullptr, [weak](const fnd::Notification& n) {
        auto page = weak.lock();
        if (!page) return;
        // The notification arrives for any text field, so the sender is matched against each
        // watched field; fields already destroyed fail to lock and are skipped.
        for (const auto& [field, handler] : page->watches_)
          if (auto f = field.lock(); f && f.get() == n.object.get()) handler();
      });
}

void WTOpenFundForm::stopCodeWatches() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this, wof::kTextDidChange);
  watches_.clear();
  // Resetting the flag lets a later watchCode() register the observer again.
  watching_ = false;
}

// Returns true once a code of six units is complete, cutting longer input: "1234567" becomes
// "123456". Text set by the program is ignored because the field is not being edited then, and
// ending the edit here keeps later changes from counting as a new entry.
bool WTOpenFundForm::takeTypedCode(ui::TextField& field) {
  const std::string text = field.text();
  if (fnd::text::utf16Length(text) < 6 || !field.isEditing()) return false;
  field.resignFirstResponder();
  field.setText(fnd::text::utf16Substring(text, 0, 6));
  return true;
}

void WTOpenFundForm::resignAll() {
  for (const auto& field : fields_)
    if (field->isEditing()) field->resignFirstResponder();
}

void WTOpenFundForm::showLookedUp(ui::TextField& field, const std::string& text) {
  field.setText(text);
  // Starting from the recorded row font means a short text after a long one returns to full size
  // instead of inheriting the reduced one.
  const auto own = rowFonts_.find(&field);
  const gfx::Font full = own != rowFonts_.end() ? own->second : field.font();
  const double width = field.textRect().size.width;
  auto widthAt = [&](double size) {
    return gfx::measureText(text, full.withSize(size), {}, gfx::LineBreakMode::Clip, 1).width;
  };
  double size = full.pointSize();
  const double natural = widthAt(size);
  // For example, a 15-point text measuring 110 in a width of 80 gives 10.9, rounded down to 10.5,
  // unless the minimum is larger. At the minimum the loop stops even if the text is still too
  // wide. A width of zero, as before layout, skips the fitting.
  if (natural > width && width > 0) {
    // From the proportional guess down, as the measured width is not quite linear in the size.
    size = std::max(kMinimumFontSize, std::floor(size * width / natural * 2) / 2);
    while (size > kMinimumFontSize && widthAt(size) > width) size = std::max(kMinimumFontSize, size - 0.5);
  }
  field.setFont(full.withSize(size));
}

void WTOpenFundForm::showCheckFailure(const std::string& message) {
  // With no delegate, dismissing this alert triggers nothing on the page, which is why the
  // destructor leaves it out.
  checkAlert_ = std::make_shared<ui::AlertView>(kTitle, message, nullptr, kBack);
  checkAlert_->show();
}

void WTOpenFundForm::showConfirmation(const std::string& title, const std::string& message) {
  confirmAlert_ = std::make_shared<ui::AlertView>(title, message, this, kBack, std::vector<std::string>{kOk});
  confirmAlert_->show();
}

void WTOpenFundForm::showRiskPrompt(const std::string& message) {
  riskAlert_ = std::make_shared<ui::AlertView>(kTitle, message, this, kBack, std::vector<std::string>{kOk});
  riskAlert_->show();
}

void WTOpenFundForm::showNotice(const std::string& message) {
  noticeAlert_ = std::make_shared<ui::AlertView>(kTitle, message, this, kBack);
  noticeAlert_->show();
}

void WTOpenFundForm::showOrderFailure(const fnd::Value& failure) {
  // A failure that is not a string becomes empty text before the lost-answer test, which picks
  // between the unknown-outcome wording and the text itself.
  const std::string text = failure.isString() ? failure.stringValue() : std::string();
  showAlertMessage(WTEntrustPages::isLostAnswer(text) ? WTEntrustPages::unknownOutcomeText(text) : text);
}

void WTOpenFundForm::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Alerts are told apart by identity, not by title, since several share kTitle. The notice has a
  // single button, so any answer to it leaves the page.
  if (&alert == noticeAlert_.get()) {
    if (auto nav = navigationController()) nav->popViewController(true);
  } else if (&alert == confirmAlert_.get()) {
    // Index 1 is kOk, the first button after kBack; going back from the confirmation does nothing
    // more, whereas the risk prompt reports both answers.
    if (index == 1) confirmed();
  } else if (&alert == riskAlert_.get()) {
    if (index == 1)
      riskAccepted();
    else
      riskDeclined();
  } else {
    otherAlertClicked(alert, index);
  }
}

}  // namespace yrk
