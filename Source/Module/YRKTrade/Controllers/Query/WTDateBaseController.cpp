/*
 * Puts a date-range bar and a bottom picker on a list page, and turns taps on them into a query. A
 * tap on a date button goes to selectDate, which notes the field in selectedDateType_ and raises
 * the picker. The picker answers through getSelectedDate, which writes into that field. The two
 * text fields are the only store of the range, so doQuery reads the dates back from them before it
 * calls queryData.
 */
#include "WTDateBaseController.h"

#include <cmath>

#include "Foundation/Text.h"
#include "TradeArtwork.h"
#include "UIKit/AlertView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"
#include "WTUIUtil.h"

namespace yrk {

namespace wt_date_base {

// Turns "2024-03-05" into "20240305". With the year first and every part at fixed width, comparing
// two such strings as text also orders them by date, which doQuery relies on.
std::string withoutHyphens(const std::string& text) {
  std::string out;
  for (char ch : text)
    if (ch != '-') out.push_back(ch);
  return out;
}

// Stretches from the middle, so the corners keep their shape: a 21 x 9 image gets caps of 11 and
// 5. An image that failed to load is returned before its size is read.
gfx::Image stretched(const char* name) {
  gfx::Image image = TradeArtwork::image(name);
  if (!image) return image;
  const gfx::Size s = image.size();
  return image.stretchableWithLeftCap(std::ceil(s.width / 2), std::ceil(s.height / 2));
}

}  // namespace wt_date_base

namespace wdb = wt_date_base;

void WTDateBaseController::loadUIData() {
  WTListBaseController::loadUIData();
  layoutDateBar();
  const auto screen = ui::Screen::main().bounds();
  // Starts with its top exactly at the screen's bottom edge; selectDate compares against this same
  // height to tell whether the picker is down.
  datePicker_ = std::make_shared<CustomDatePicker>(gfx::Rect{0, screen.height(), screen.width(), pickerHeight()},
                                                   ui::DatePickerMode::Date);
  datePicker_->setDelegate(sharedAs<WTDateBaseController>());
  datePicker_->setHidden(true);
  datePicker_->setIdentifier("QueryDatePicker");
  view()->addSubview(datePicker_);
}

void WTDateBaseController::layoutDateBar() {
  const double w = ui::Screen::main().bounds().width();
  auto root = view();
  auto dateField = [&](const gfx::Rect& frame, const std::string& text, const char* identifier) {
    auto field = WTUIUtil::createTextFieldKeyboardType(frame, ui::KeyboardType::Default);
    field->setText(text);
    // The field takes no touches; the button laid over it does.
    field->setUserInteractionEnabled(false);  // picked, never typed
    field->setIdentifier(identifier);
    root->addSubview(field);
    return field;
  };

  beginDate_ = dateField({25, 5, 120, 30}, WTDataHelper::getDateSinceToday(-30), "QueryBeginDate");
  // Added after its field and with the same frame, so it lies on top and gets the tap.
  beginButton_ = addDateButton(beginDate_->frame(), kBeginDate, "QueryBeginDateButton");
  root->addSubview(WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {145, 5, w - 290, 30}, "—", gfx::Color::fromRGB(84, 79, 86), gfx::Font::systemFont(15),
      gfx::TextAlignment::Center));
  endDate_ = dateField({w - 145, 5, 120, 30}, WTDataHelper::getDateSinceToday(0), "QueryEndDate");
  endButton_ = addDateButton(endDate_->frame(), kEndDate, "QueryEndDateButton");

  queryButton_ = addQueryButton({25, 45, w - 50, 30}, "查 询", "QueryButton");
  queryButton_->titleLabel()->setFont(gfx::Font::systemFont(15));

  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 85, w, 5});
  bar->setBackgroundColor(gfx::Color::fromRGB(225, 225, 225));
  root->addSubview(bar);
}

std::shared_ptr<ui::Button> WTDateBaseController::addDateButton(const gfx::Rect& frame, int64_t tag,
                                                                const char* identifier) {
  // The page's view holds the button and the button holds this action, so a strong pointer here
  // would keep the page alive in a cycle.
  std::weak_ptr<WTDateBaseController> weak = sharedAs<WTDateBaseController>();
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame(frame);
  button->setTag(tag);
  button->setIdentifier(identifier);
  button->addTarget(
      [weak, tag](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->selectDate(tag);
      },
      ui::ControlEvents::TouchUpInside);
  view()->addSubview(button);
  return button;
}

std::shared_ptr<ui::Button> WTDateBaseController::addQueryButton(const gfx::Rect& frame, const char* title,
                                                                 const char* identifier) {
  std::weak_ptr<WTDateBaseController> weak = sharedAs<WTDateBaseController>();
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame(frame);
  button->setTitle(title);
  button->setTitleColor(gfx::Color::white());
  button->setBackgroundImage(wdb::stretched("QVPurchase_normal@2x.png"));
  button->setBackgroundImage(wdb::stretched("QVPurchase_highlight@2x.png"), ui::ControlState::Highlighted);
  button->setIdentifier(identifier);
  button->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->doQuery();
      },
      ui::ControlEvents::TouchUpInside);
  view()->addSubview(button);
  return button;
}

// A view 603 high with a picker of 280 gives 323. Until the view is loaded, the screen's height is
// used instead.
double WTDateBaseController::pickerUpY() const {
  const double height = isViewLoaded() ? const_cast<WTDateBaseController*>(this)->view()->bounds().height()
                                        : ui::Screen::main().bounds().height();
  return height - pickerHeight();
}

std::string WTDateBaseController::getBeginDate() const {
  return beginDate_ ? wdb::withoutHyphens(beginDate_->text()) : std::string();
}

std::string WTDateBaseController::getEndDate() const {
  return endDate_ ? wdb::withoutHyphens(endDate_->text()) : std::string();
}

// The text is stored unchecked, and selectDate later hands it to the picker's wheel, so it must
// keep the hyphenated form. Before the bar is laid out the call has no effect.
void WTDateBaseController::setBeginDate(const std::string& date) {
  if (!date.empty() && beginDate_) beginDate_->setText(date);
}

void WTDateBaseController::doQuery() {
  // "20240301" against "20240229" stops here, while equal dates go on to queryData.
  if (getBeginDate() > getEndDate()) {
    rangeAlert_ = std::make_shared<ui::AlertView>(kTitle, kRangeText, nullptr, kOkTitle, std::vector<std::string>{});
    rangeAlert_->show();
    return;
  }
  queryData();
}

void WTDateBaseController::selectDate(int64_t tag) {
  if (!datePicker_) return;
  // Set before the check for a raised picker, so tapping the other date while the picker is up
  // redirects the next choice to that field.
  selectedDateType_ = static_cast<int32_t>(tag);
  datePicker_->setHidden(false);
  const double H = ui::Screen::main().bounds().height();
  if (datePicker_->frame().origin.y != H) return;  // already up: stays, its wheel untouched
  // Both fields are read without a null check, so a layoutDateBar override must set them before
  // its buttons can be tapped.
  const std::string shown = tag == kBeginDate ? beginDate_->text() : endDate_->text();
  datePicker_->setSelectedDate(shown);
  // The animation holds the picker itself, not the page.
  auto picker = datePicker_;
  const gfx::Rect up{0, pickerUpY(), ui::Screen::main().bounds().width(), picker->frame().size.height};
  ui::View::animate(kSlideSeconds, [picker, up] { picker->setFrame(up); });
}

void WTDateBaseController::getSelectedDate(CustomDatePicker&, const std::string& date) {
  if (selectedDateType_ == kBeginDate && beginDate_) beginDate_->setText(date);
  if (selectedDateType_ == kEndDate && endDate_) endDate_->setText(date);
}

}  // namespace yrk
