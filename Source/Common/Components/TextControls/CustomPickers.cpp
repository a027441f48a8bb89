/*
 * Builds two bottom panels, one around a date picker and one around a wheel of texts, on a shared
 * button bar and a shared slide-out animation. A tap on either button runs the panel's
 * hidePickView, which starts the slide and then, for the confirm tag alone, hands the choice to
 * the delegate without waiting for the animation to end. Delegates are held weakly, so a panel
 * whose delegate has gone simply closes. The wheel gets its rows from pickViewData_ through the
 * panel's data source methods, and reloadData makes it ask again.
 */
#include "CustomPickers.h"

#include "Foundation/DateFormatter.h"
#include "UIKit/Screen.h"

namespace yrk {

namespace custom_pickers_detail {

// The bar with its two buttons, each calling `action` with itself.
void buildBar(ui::View& panel, double width, gfx::Color color, std::shared_ptr<ui::Button>& cancel,
              std::shared_ptr<ui::Button>& confirm, const std::function<void(const ui::View&)>& action) {
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, width, custom_picker::kBarHeight});
  bar->setBackgroundColor(color);
  panel.addSubview(bar);
  // The buttons go into the panel, not into the bar, so their frames are in panel coordinates, and
  // being added after the bar they lie above it.
  auto make = [&](const char* title, int64_t tag, gfx::Rect frame) {
    auto button = std::make_shared<ui::Button>(frame);
    button->setTitle(std::string(title));
    button->setTitleColor(gfx::Color::white());
    button->titleLabel()->setFont(gfx::Font::systemFont(16));
    button->setTag(tag);
    // `action` is copied into the handler, which outlives this call and the reference parameter.
    button->addTarget([action](ui::Control& sender, const ui::Event*) { action(sender); },
                      ui::ControlEvents::TouchUpInside);
    panel.addSubview(button);
    return button;
  };
  cancel = make(custom_picker::kCancelTitle, custom_picker::kCancelTag, {5, 5, 58, 30});
  // On a 375-point panel this runs from x 315 to 373, 2 points short of the edge.
  confirm = make(custom_picker::kConfirmTitle, custom_picker::kConfirmTag, {width - 60, 5, 58, 30});
}

// Slides the panel to `target` in 0.5 s and hides it at the end.
void slideOut(ui::View& panel, const gfx::Rect& target) {
  // The completion runs half a second later, when the panel may already be destroyed; a strong
  // capture would keep it alive until then.
  std::weak_ptr<ui::View> weak = panel.sharedAs<ui::View>();
  ui::View::animate(
      0.5, [&] { panel.setFrame(target); },
      [weak](bool) {
        if (auto p = weak.lock()) p->setHidden(true);
      });
}

}  // namespace custom_pickers_detail

// --- CustomDatePicker

CustomDatePicker::CustomDatePicker(const gfx::Rect& frame, ui::DatePickerMode mode) : View(frame) {
  const double w = frame.size.width;
  // A plain `this` avoids a cycle: the panel owns the button and the button owns this handler, so
  // a shared pointer here would keep the panel alive for good.
  custom_pickers_detail::buildBar(*this, w, gfx::Color::fromRGB(50, 52, 59), cancelButton_, confirmButton_,
                                  [this](const ui::View& sender) { hidePickView(sender); });
  picker_ = std::make_shared<ui::DatePicker>(
      gfx::Rect{0, custom_picker::kBarHeight, w, frame.size.height - custom_picker::kBarHeight});
  picker_->setDatePickerMode(mode);
  picker_->setBackgroundColor(gfx::Color::white());
  addSubview(picker_);
}

void CustomDatePicker::setSelectedDate(const std::string& date) {
  if (date.empty()) return;
  // Text that does not parse gives an empty optional, and the picker keeps the date it had.
  if (auto parsed = fnd::DateFormatter("yyyy-MM-dd").date(date)) picker_->setDate(*parsed);
}

void CustomDatePicker::hidePicker() {
  // Only y changes, so a page can bring the panel back by moving it up and unhiding it.
  gfx::Rect f = frame();
  f.origin.y = ui::Screen::main().bounds().size.height;
  setFrame(f);
  setHidden(true);
}

std::string CustomDatePicker::selectedDateText() const {
  const bool dateMode = picker_->datePickerMode() == ui::DatePickerMode::Date;
  return fnd::DateFormatter(dateMode ? "yyyy-MM-dd" : "HH:mm").string(picker_->date());
}

void CustomDatePicker::hidePickView(const ui::View& sender) {
  // Keeps the panel alive to the end of the method even if the delegate drops its last other
  // reference. It requires a panel owned by a shared_ptr.
  auto keep = shared_from_this();
  gfx::Rect target = frame();
  target.origin.y = ui::Screen::main().bounds().size.height;
  custom_pickers_detail::slideOut(*this, target);
  if (sender.tag() != custom_picker::kConfirmTag) return;
  if (auto d = delegate_.lock(); d && d->answersGetSelectedDate()) d->getSelectedDate(*this, selectedDateText());
}

// --- CustomCommonPicker

CustomCommonPicker::CustomCommonPicker(const gfx::Rect& frame) : View(frame) {
  // As wide as the panel, as the date panel is: a bar and wheel of 320 left a grey strip beside
  // them on a wider screen.
  const double w = frame.size.width;
  custom_pickers_detail::buildBar(*this, w, gfx::Color::fromRGB(52, 54, 61), cancelButton_, confirmButton_,
                                  [this](const ui::View& sender) { hidePickView(sender); });
  picker_ = std::make_shared<ui::PickerView>(
      gfx::Rect{0, custom_picker::kBarHeight, w, frame.size.height - custom_picker::kBarHeight});
  // The wheel follows later width changes, such as the screen width that hidePickView gives the
  // panel.
  picker_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  picker_->setShowsSelectionIndicator(true);
  picker_->setBackgroundColor(gfx::Color::white());
  picker_->setDataSource(this);
  picker_->setDelegate(this);
  addSubview(picker_);
}

CustomCommonPicker::~CustomCommonPicker() {
  // The wheel may outlive the panel in a caller's hands; it must not call back into it.
  picker_->setDataSource(nullptr);
  picker_->setDelegate(nullptr);
}

void CustomCommonPicker::reloadData() { picker_->reloadAllComponents(); }

void CustomCommonPicker::setSelectedItem(int32_t index) {
  // Negatives are ruled out before the cast to size_t; with three rows, 0 to 2 pass. An empty list
  // rejects every index.
  if (index < 0 || size_t(index) >= pickViewData_.size()) return;
  picker_->selectRow(index, 0, true);
}

int64_t CustomCommonPicker::pickerViewNumberOfRowsInComponent(ui::PickerView&, int64_t) {
  return int64_t(pickViewData_.size());
}

std::optional<std::string> CustomCommonPicker::pickerViewTitleForRowForComponent(ui::PickerView&, int64_t row,
                                                                                  int64_t) {
  // A row beyond the data, possible after a shorter list was set, gets no title instead of a read
  // past the vector's end.
  if (row < 0 || size_t(row) >= pickViewData_.size()) return std::nullopt;
  return pickViewData_[size_t(row)];
}

void CustomCommonPicker::hidePickView(const ui::View& sender) {
  auto keep = shared_from_this();
  const gfx::Rect screen = ui::Screen::main().bounds();
  // Unlike the date panel, this one leaves with the screen's width and a height of 280, whatever
  // frame it had.
  custom_pickers_detail::slideOut(*this, {0, screen.size.height, screen.size.width, 280});
  if (sender.tag() != custom_picker::kConfirmTag) return;
  if (auto d = delegate_.lock(); d && d->answersGetSelectedIndex()) d->getSelectedIndex(*this, picker_->selectedRowInComponent(0));
}

}  // namespace yrk
