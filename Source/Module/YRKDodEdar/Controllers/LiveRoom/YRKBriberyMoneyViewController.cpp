/*
 * Builds a modal form page and keeps it consistent while it is edited. The checks at the top are
 * pure functions: they take the field texts and return an Outcome, and the controller's apply
 * carries that Outcome out on the edited field, the banner and the send button. loadUIData lays
 * out the page, and setupDiamondView creates the fields and labels that the table cells later take
 * in. Each keystroke goes from a field through textChangeAction to a check and back through apply.
 * Sending reads those same fields and ends either in the recharge alert or in the delegate call.
 */
#include "YRKBriberyMoneyViewController.h"

#include <algorithm>
#include <climits>

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/AlertView.h"
#include "UIKit/TableViewCell.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKMarketThemeColor.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace YRKBriberyMoneyChecks {

// Skips leading spaces, then reads digits up to the first other character: " 12a" gives 12, while
// "-5" and "" give 0. Callers therefore can't tell a typed 0 from no number.
int32_t value(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int64_t v = 0;
  bool any = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    any = true;
    // Clamping on each digit keeps v at or below INT32_MAX, so the next v * 10 + 9 still fits in
    // 64 bits however long the text is.
    v = std::min<int64_t>(v * 10 + (text[i] - '0'), INT32_MAX);
  }
  return any ? int32_t(v) : 0;
}

Outcome countChanged(const std::string& count, const std::string& total) {
  Outcome o;
  int64_t n = value(count);
  if (n == 0) {
    // An empty string here clears the field, whereas an unset fieldText leaves it alone. A typed
    // "0" is thus wiped, the banner stays as it was and send goes off.
    o.fieldText = "";
    return o;
  }
  if (n > kMaxNumbers) {
    o.banner = Outcome::Banner::Show;
    o.bannerText = kTooManyText;
    o.fieldText = std::to_string(kMaxNumbers);
    // The send check below must judge the corrected count, not the typed one: with 250 typed it
    // works with 100.
    n = kMaxNumbers;
  } else {
    o.banner = Outcome::Banner::Remove;
  }
  const int64_t t = value(total);
  // Three envelopes can carry 3 * 2000 = 6000, so a total of 6000 enables send and 6001 does not.
  // No coins-per-envelope minimum is needed: at most 100 envelopes share at least 100 coins. The
  // balance plays no part here.
  o.sendEnabled = !total.empty() && t >= kMinCost && n * kMaxPerEnvelope >= t;
  return o;
}

Outcome totalChanged(const std::string& count, const std::string& total, int32_t balance) {
  Outcome o;
  int64_t t = value(total);
  if (t == 0) {
    o.fieldText = "";
    return o;
  }
  const int64_t n = value(count);
  // Until a count is entered the cap is that of a single envelope, 2000; with a count of 3 it is
  // 6000. The product is taken in 64 bits.
  const int64_t upper = n >= 1 ? n * kMaxPerEnvelope : kMaxPerEnvelope;
  if (t < kMinCost) {
    // The field is left untouched, because a total such as 150 passes through "1" and "15" while
    // it is being typed.
    o.banner = Outcome::Banner::Show;
    o.bannerText = fnd::format(kTooLowText, int64_t(kMinCost));
  } else if (t <= upper && t <= balance) {
    o.banner = Outcome::Banner::Remove;
  } else if (balance >= upper) {
    // Reaching this branch means the total is over upper, since the balance covers upper. The text
    // names the limit per envelope, but the field gets the limit for the whole: count 2, balance
    // 9000 and total 5000 give 4000.
    o.banner = Outcome::Banner::Show;
    o.bannerText = fnd::format(kTooHighText, int64_t(kMaxPerEnvelope));
    o.fieldText = std::to_string(upper);
    t = upper;
  } else {
    // Here the balance is the tighter limit: count 2, balance 3000 and total 5000 give 3000. A
    // balance of 50 puts 50 in the field, and the minimum in the send check then keeps the button
    // off.
    o.banner = Outcome::Banner::Show;
    o.bannerText = fnd::format(kTooFewCoinsText, int64_t(balance));
    o.fieldText = std::to_string(balance);
    t = balance;
  }
  // n >= 1 has to stand before t / n, as it guards the division against an empty or zero count.
  // The quotient asks for at least one coin per envelope.
  o.sendEnabled = !count.empty() && n >= 1 && t / n >= 1 && t >= kMinCost;
  return o;
}

}  // namespace YRKBriberyMoneyChecks

namespace bribery_money_detail {

namespace BMC = YRKBriberyMoneyChecks;

constexpr double kBannerHeight = 35;
constexpr double kAmountFont = 43;
constexpr double kTopGap = 10;

gfx::Color barColor() {
  // The fixed colour serves both when there is no theme and when the theme has no colour under
  // this id.
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return (theme ? theme->colorWithID(299) : std::nullopt).value_or(gfx::Color::fromRGB(35, 35, 42));
}

gfx::Color pageColor() {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorForBackgroundView() : gfx::Color::fromRGB(240, 240, 245);
}

// The large total and its unit stand on the page itself: black, or white on a dark theme's page.
gfx::Color amountColor(const ui::View& page) {
  const gfx::Color c = page.backgroundColor();
  // Weighted brightness on a 0 to 1 scale. The fallback page colour (240, 240, 245) comes to about
  // 0.94, so the text is black.
  return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b < 0.5 ? gfx::Color::white() : gfx::Color::black();
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color color) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

}  // namespace bribery_money_detail

namespace BMD = bribery_money_detail;
namespace BMC = YRKBriberyMoneyChecks;
namespace KBM = UIViewController_KeyboardManager;

std::shared_ptr<YRKBriberyMoneyViewController> YRKBriberyMoneyViewController::initRoomNumber(int32_t membernumber,
                                                                                             int32_t balance) {
  // Shared ownership is required: loadUIData and makeField obtain pointers to the page through
  // sharedAs.
  return std::make_shared<YRKBriberyMoneyViewController>(membernumber, balance);
}

YRKBriberyMoneyViewController::YRKBriberyMoneyViewController(int32_t membernumber, int32_t balance)
    : membernumber_(membernumber), balance_(balance) {}

YRKBriberyMoneyViewController::~YRKBriberyMoneyViewController() {
  KBM::destroyKeyboardManager(*this);
  // The table is null if loadUIData never ran. Otherwise it is detached, so that it no longer
  // refers to a page that is going away.
  if (tableview_) {
    tableview_->setDataSource(nullptr);
    tableview_->setTableDelegate(nullptr);
  }
}

void YRKBriberyMoneyViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle(kTitle);
  // Must be set before loadUIData runs, because amountColor picks black or white from this
  // background.
  view()->setBackgroundColor(BMD::pageColor());
}

void YRKBriberyMoneyViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  // Drops a manager from an earlier load before building a new one. This has to precede
  // setupDiamondView, whose makeField registers each field with the manager.
  KBM::destroyKeyboardManager(*this);
  KBM::buildKeyboardManager(*this);
  KBM::setTouchOutsideDisappearKeyboard(*this, true);
  const gfx::Rect bounds = view()->bounds();
  // The handlers hold the page weakly: the page owns its views and they own the handlers, so a
  // strong pointer would keep the page alive for good.
  std::weak_ptr<YRKBriberyMoneyViewController> weak = sharedAs<YRKBriberyMoneyViewController>();

  // The page's own bar: it is presented without a navigation controller.
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, bounds.width(), barHeight_});
  bar->setBackgroundColor(BMD::barColor());
  auto title = BMD::label({60, 20, bounds.width() - 120, barHeight_ - 20}, kTitle, 18, gfx::Color::white());
  title->setTextAlignment(gfx::TextAlignment::Center);
  bar->addSubview(title);
  // The top 20 points of the bar are left free, and the button is centred in the rest: 20 + (64 -
  // 20 - 24) / 2 = 30.
  auto close = std::make_shared<ui::Button>(gfx::Rect{10, 20 + (barHeight_ - 20 - 24) / 2, 40, 24});
  close->setTitle("关闭");
  close->titleLabel()->setFont(gfx::Font::systemFont(14));
  close->setTitleColor(gfx::Color::white());
  close->setTitleColor(gfx::Color::gray(), ui::ControlState::Highlighted);
  close->setBackgroundColor(gfx::Color::clear());
  close->setIdentifier("bribery-close");
  close->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->closeButtonClick();
      },
      ui::ControlEvents::TouchUpInside);
  bar->addSubview(close);
  view()->addSubview(bar);

  tableview_ = std::make_shared<ui::TableView>(
      gfx::Rect{0, barHeight_ + BMD::kTopGap, bounds.width(), bounds.height()}, ui::TableViewStyle::Plain);
  auto self = sharedAs<YRKBriberyMoneyViewController>();
  tableview_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableview_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  tableview_->setBackgroundColor(gfx::Color::clear());
  tableview_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableview_->setShowsVerticalScrollIndicator(false);
  view()->addSubview(tableview_);

  auto note = BMD::label({0, bounds.height() - 50, bounds.width(), 25}, kNote, 14, gfx::Color::gray());
  note->setTextAlignment(gfx::TextAlignment::Center);
  view()->addSubview(note);

  // Creates the views that cellForRowAtIndexPath puts into the rows, so it comes before
  // reloadData.
  setupDiamondView();
  tableview_->reloadData();
}

std::shared_ptr<ui::TextField> YRKBriberyMoneyViewController::makeField(const std::string& placeholder,
                                                                        ui::KeyboardType keyboard, int64_t tag,
                                                                        const std::string& identifier) {
  // Only a starting frame; formBox sets the final one when the row is built.
  auto field = std::make_shared<ui::TextField>(gfx::Rect{0, 0, 85, 55});
  field->setFont(gfx::Font::systemFont(18));
  field->setTextColor(gfx::Color::black());
  field->setTextAlignment(gfx::TextAlignment::Right);
  field->setReturnKeyType(ui::ReturnKeyType::Done);
  field->setBackgroundColor(gfx::Color::clear());
  field->setPlaceholder(placeholder);
  field->setKeyboardType(keyboard);
  field->setTag(tag);
  field->setIdentifier(identifier);
  field->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(sharedAs<YRKBriberyMoneyViewController>()));
  std::weak_ptr<YRKBriberyMoneyViewController> weak = sharedAs<YRKBriberyMoneyViewController>();
  field->addTarget(
      [weak](ui::Control& sender, const ui::Event*) {
        if (auto self = weak.lock()) self->textChangeAction(static_cast<ui::TextField&>(sender));
      },
      ui::ControlEvents::EditingChanged);
  KBM::addTextFieldToManager(*this, field);
  return field;
}

void YRKBriberyMoneyViewController::setupDiamondView() {
  const double w = view()->bounds().width();
  // Created but not attached: apply adds it to the page when there is a warning. Its foot at 64 +
  // 35 = 99 meets the top of the first input box, at 64 + 10 + 25 with the table unscrolled.
  errorView_ = std::make_shared<ui::View>(gfx::Rect{0, barHeight_, w, BMD::kBannerHeight});
  errorView_->setBackgroundColor(kRed);
  errorView_->setIdentifier("bribery-banner");
  errorLabel_ = BMD::label({0, 0, w, BMD::kBannerHeight}, "", 18, gfx::Color::white());
  errorLabel_->setTextAlignment(gfx::TextAlignment::Center);
  errorView_->addSubview(errorLabel_);

  diamondNumber_ = BMD::label({0, 15, w, 55}, "0", BMD::kAmountFont, BMD::amountColor(*view()));
  diamondNumber_->setTextAlignment(gfx::TextAlignment::Center);
  diamondNumber_->setIdentifier("bribery-amount");
  diamondView_ = BMD::label({0, 41, 21, 14}, "币", 18, BMD::amountColor(*view()));
  // Replaces the unit's starting frame, and needs both labels to exist.
  placeUnit();

  briberyNumber_ = makeField("填写个数", ui::KeyboardType::NumberPad, 0, "bribery-count");
  briberyTotal_ = makeField(fnd::format("最低%d", int64_t(minCost())), ui::KeyboardType::NumberPad, 1, "bribery-total");
  briberyInfo_ = makeField("大家辛苦了～", ui::KeyboardType::Default, 2, "bribery-info");

  briberyButton_ = std::make_shared<ui::Button>(gfx::Rect{20, 15, w - 40, 40});
  briberyButton_->layer()->setCornerRadius(5);
  briberyButton_->setTitle("塞币进红包");
  briberyButton_->setTitleColor(gfx::Color::white());
  briberyButton_->titleLabel()->setFont(gfx::Font::systemFont(18));
  briberyButton_->setIdentifier("bribery-send");
  std::weak_ptr<YRKBriberyMoneyViewController> weak = sharedAs<YRKBriberyMoneyViewController>();
  briberyButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->nextButtonClick();
      },
      ui::ControlEvents::TouchUpInside);
  // The form starts empty, so send stays off until an edit passes the checks.
  setSendEnabled(false);
}

ui::ViewPtr YRKBriberyMoneyViewController::formBox(const std::string& label, const std::string& unit,
                                                   const std::shared_ptr<ui::TextField>& field, const std::string& hint) {
  const double w = view()->bounds().width();
  auto row = std::make_shared<ui::View>(gfx::Rect{0, 0, w, heightForRow_});
  row->setBackgroundColor(gfx::Color::clear());
  const double boxW = w - 30;
  auto box = std::make_shared<ui::View>(gfx::Rect{15, 25, boxW, 55});
  box->setBackgroundColor(gfx::Color::white());
  box->layer()->setCornerRadius(5);
  // The greeting row has no unit, so it gets a short label and a field filling the rest of the
  // box. The number rows get a wider label and a narrow field that ends 5 points before the unit.
  box->addSubview(BMD::label({10, 0, unit.empty() ? 40.0 : 100.0, 55}, label, 18, gfx::Color::black()));
  if (unit.empty()) {
    field->setFrame({55, 0, boxW - 10 - 55, 55});
  } else {
    auto u = BMD::label({boxW - 30, 0, 20, 55}, unit, 18, gfx::Color::black());
    u->setTextAlignment(gfx::TextAlignment::Right);
    box->addSubview(u);
    field->setFrame({boxW - 120, 0, 85, 55});
  }
  box->addSubview(field);
  row->addSubview(box);
  if (!hint.empty()) row->addSubview(BMD::label({25, 83, w - 50, 14}, hint, 12, gfx::Color::gray()));
  return row;
}

// Must agree with the switch in cellForRowAtIndexPath, whose default case draws the last row, the
// send button.
int64_t YRKBriberyMoneyViewController::numberOfRowsInSection(ui::TableView&, int64_t) { return 5; }

ui::TableViewCellPtr YRKBriberyMoneyViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // A new cell is built on every request, while the fields, labels and button are members of the
  // page. Typed text therefore lives in the fields, not in the cells.
  auto cell = std::make_shared<ui::TableViewCell>();
  cell->setBackgroundColor(gfx::Color::clear());
  cell->contentView()->setBackgroundColor(gfx::Color::clear());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::ViewPtr content;
  switch (ip.row) {
    case 0:
      content = formBox("红包个数", "个", briberyNumber_, fnd::format("本房间共%d人", int64_t(membernumber_)));
      break;
    case 1:
      content = formBox("光币总数", "币", briberyTotal_,
                        fnd::format("每人抽到的光币随机,当前您有%d光币", int64_t(balance_)));
      break;
    case 2:
      content = formBox("留言", "", briberyInfo_, "");
      break;
    case 3:
      content = std::make_shared<ui::View>(gfx::Rect{0, 0, view()->bounds().width(), heightForRow_});
      content->addSubview(diamondNumber_);
      content->addSubview(diamondView_);
      break;
    default:
      content = std::make_shared<ui::View>(gfx::Rect{0, 0, view()->bounds().width(), heightForRow_});
      content->addSubview(briberyButton_);
      break;
  }
  content->setBackgroundColor(gfx::Color::clear());
  cell->contentView()->addSubview(content);
  return cell;
}

bool YRKBriberyMoneyViewController::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

std::string YRKBriberyMoneyViewController::warning() const {
  // The label keeps its last text after the banner is removed, so being attached is what tells a
  // current warning from an old one.
  return errorView_ && errorView_->superview() ? errorLabel_->text() : std::string();
}

void YRKBriberyMoneyViewController::setSendEnabled(bool on) {
  briberyButton_->setEnabled(on);
  briberyButton_->setBackgroundColor(on ? kRed : kPale);
}

void YRKBriberyMoneyViewController::placeUnit() {
  // The number is centred across the page, so its right edge lies at half the page width plus half
  // the text width; the unit follows 10 points later. At width 375 and text width 80 that is x =
  // 237.5. The font must match that of diamondNumber_.
  const double textWidth = gfx::measureText(diamondNumber_->text(), gfx::Font::systemFont(BMD::kAmountFont)).width;
  // A 14-point box cuts an 18-point glyph here: the box grows upwards, its foot kept.
  diamondView_->setFrame({textWidth / 2 + view()->bounds().width() / 2 + 10, 33, 21, 22});
}

void YRKBriberyMoneyViewController::apply(const BMC::Outcome& outcome, ui::TextField& field) {
  if (outcome.fieldText) field.setText(*outcome.fieldText);
  switch (outcome.banner) {
    case BMC::Outcome::Banner::Keep:
      break;
    case BMC::Outcome::Banner::Remove:
      errorView_->removeFromSuperview();
      break;
    case BMC::Outcome::Banner::Show:
      errorLabel_->setText(outcome.bannerText);
      // Attached only once; a further warning just changes the text. Added after the table, the
      // banner lies over it.
      if (!errorView_->superview()) view()->addSubview(errorView_);
      break;
  }
  setSendEnabled(outcome.sendEnabled);
}

void YRKBriberyMoneyViewController::textChangeAction(ui::TextField& field) {
  // Fields are told apart by identity, not by tag.
  if (&field == briberyNumber_.get()) {
    apply(BMC::countChanged(field.text(), briberyTotal_->text()), field);
  } else if (&field == briberyTotal_.get()) {
    apply(BMC::totalChanged(briberyNumber_->text(), field.text(), balance_), field);
    // Runs after apply, so the large number shows the corrected total rather than the typed one,
    // and "0" for a cleared field.
    diamondNumber_->setText(field.text().empty() ? "0" : field.text());
    placeUnit();
  } else if (&field == briberyInfo_.get()) {
    // Length is counted in UTF-16 units, so an emoji may use up two or more of the 25.
    if (fnd::text::utf16Length(field.text()) > BMC::kMaxInfoLength)
      field.setText(fnd::text::utf16Substring(field.text(), 0, BMC::kMaxInfoLength));
  }
}

void YRKBriberyMoneyViewController::closeButtonClick() { dismissViewController(true); }

void YRKBriberyMoneyViewController::nextButtonClick() {
  // This method is public, and the button state is where the result of the limit checks is kept.
  if (!briberyButton_->isEnabled()) return;
  // countChanged can enable the button without looking at the balance, so the balance is compared
  // once more.
  if (balance_ < BMC::value(diamondNumber_->text())) {
    // The alert outlives the page: it is shown once the page is gone.
    const int32_t balance = balance_;
    // Copies are captured instead of the page, so the alert's handler works after the page is
    // destroyed.
    Recharge recharge = recharge_;
    dismissViewController(false, [balance, recharge] {
      fnd::DispatchQueue::mainQueue().async([balance, recharge] {
        auto alert = UIAlertView_Util::initWithTitle(kNoCoinsTitle, fnd::format(kNoCoinsMessage, int64_t(balance)),
                                                     "返回", "去充值");
        alert->setTag(kNoCoinsAlertTag);
        UIAlertView_Util::showWithCompletion(alert, [balance, recharge](int64_t index) {
          // Index 1 is the second button, "去充值". Calling an empty std::function would throw, hence
          // the test for recharge.
          if (index == 1 && recharge) recharge(balance);
        });
      });
    });
    return;
  }
  // The lock keeps the delegate alive through the call below. If it is already gone, the page
  // stays open and nothing is handed over.
  auto delegate = delegate_.lock();
  if (!delegate) return;
  YRKBriberyMoneyMsgModel model;
  model.diamond = BMC::value(briberyTotal_->text());
  model.numbers = BMC::value(briberyNumber_->text());
  model.eventName = briberyInfo_->text();
  // The model is filled first, from the fields; the delegate is then called without waiting for
  // the dismissal to complete.
  dismissViewController(false);
  delegate->onSendBriberyMoney(model);
}

}  // namespace yrk
