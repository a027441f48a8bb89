#include "UIKit/PickerView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Graphics/AttributedString.h"
#include "Graphics/Font.h"
#include "UIKit/Base.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Window.h"

namespace ui {

namespace {
constexpr int kShownRows = 2 * PickerView::kRowsAround + 1;
std::weak_ptr<PickerSheet> gCurrentSheet;
}  // namespace

// ---------------------------------------------------------------- PickerView

PickerView::PickerView(const gfx::Rect& frame) : View(frame) { setBackgroundColor(gfx::Color::white()); }

int64_t PickerView::numberOfRowsInComponent(int64_t component) const {
  return component >= 0 && component < numberOfComponents() ? rows_[size_t(component)] : 0;
}

int64_t PickerView::selectedRowInComponent(int64_t component) const {
  return numberOfRowsInComponent(component) > 0 ? selected_[size_t(component)] : -1;
}

void PickerView::selectRow(int64_t row, int64_t component, bool) {
  const int64_t n = numberOfRowsInComponent(component);
  if (n <= 0) return;
  selected_[size_t(component)] = std::clamp<int64_t>(row, 0, n - 1);
  setNeedsLayout();
}

void PickerView::reloadAllComponents() {
  const int64_t count = dataSource_ ? std::max<int64_t>(0, dataSource_->numberOfComponentsInPickerView(*this)) : 0;
  rows_.assign(size_t(count), 0);
  selected_.resize(size_t(count), 0);
  for (int64_t c = 0; c < count; ++c) reloadComponent(c);
  setNeedsLayout();
}

void PickerView::reloadComponent(int64_t component) {
  if (component < 0 || component >= numberOfComponents() || !dataSource_) return;
  const int64_t n = std::max<int64_t>(0, dataSource_->pickerViewNumberOfRowsInComponent(*this, component));
  rows_[size_t(component)] = n;
  selected_[size_t(component)] = n > 0 ? std::clamp<int64_t>(selected_[size_t(component)], 0, n - 1) : 0;
  setNeedsLayout();
}

std::string PickerView::titleForRow(int64_t row, int64_t component) const {
  if (row < 0 || row >= numberOfRowsInComponent(component)) return {};
  if (delegate_)
    if (auto t = delegate_->pickerViewTitleForRowForComponent(const_cast<PickerView&>(*this), row, component)) return *t;
  return std::to_string(row);
}

gfx::Size PickerView::sizeThatFits(gfx::Size size) const {
  return {size.width > 0 ? size.width : 320, kRowHeight * kShownRows};
}

void PickerView::layoutSubviews() {
  // Labels are reused (adding views here would ask for another layout pass).
  const gfx::Rect b = bounds();
  const int64_t count = numberOfComponents();
  const size_t needed = size_t(count) * kShownRows;
  while (labels_.size() < needed) {
    auto label = std::make_shared<Label>();
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setUserInteractionEnabled(false);
    addSubview(label);
    labels_.push_back(label);
  }
  for (auto& l : labels_) l->setHidden(true);
  if (count == 0) return;
  const double colWidth = b.size.width / double(count);
  const double middle = (b.size.height - kRowHeight) / 2;
  size_t next = 0;
  for (int64_t c = 0; c < count; ++c) {
    const int64_t sel = selectedRowInComponent(c);
    for (int64_t d = -kRowsAround; d <= kRowsAround; ++d) {
      const int64_t row = sel + d;
      if (sel < 0 || row < 0 || row >= rows_[size_t(c)]) continue;
      auto& label = labels_[next++];
      label->setFrame({colWidth * double(c), middle + double(d) * kRowHeight, colWidth, kRowHeight});
      label->setText(titleForRow(row, c));
      label->setFont(d == 0 ? gfx::Font::boldSystemFont(18) : gfx::Font::systemFont(16));
      label->setTextColor(d == 0 ? gfx::Color::black() : gfx::Color::gray());
      label->setHidden(false);
    }
  }
}

void PickerView::touchesBegan(const TouchSet&, const Event*) {}

void PickerView::touchesEnded(const TouchSet& touches, const Event*) {
  if (touches.empty() || numberOfComponents() == 0) return;
  const gfx::Point p = touches.front()->locationInView(this);
  const gfx::Rect b = bounds();
  if (!b.contains(p)) return;
  const int64_t component =
      std::clamp<int64_t>(int64_t(p.x / (b.size.width / double(numberOfComponents()))), 0, numberOfComponents() - 1);
  const int64_t sel = selectedRowInComponent(component);
  if (sel < 0) return;
  const double middle = (b.size.height - kRowHeight) / 2;
  const int64_t offset = int64_t(std::floor((p.y - middle) / kRowHeight));
  const int64_t row = std::clamp<int64_t>(sel + offset, 0, rows_[size_t(component)] - 1);
  selectRow(row, component);
  if (delegate_) delegate_->pickerViewDidSelectRowInComponent(*this, row, component);
}

std::optional<std::vector<int64_t>> PickerView::runModal() {
  auto self = sharedAs<PickerView>();
  auto sheet = std::make_shared<PickerSheet>(self);
  if (!sheet->runModal()) return std::nullopt;
  std::vector<int64_t> out;
  for (int64_t c = 0; c < numberOfComponents(); ++c) out.push_back(selectedRowInComponent(c));
  return out;
}

// ---------------------------------------------------------------- DatePicker

DatePicker::DatePicker(const gfx::Rect& frame) : Control(frame) {
  setBackgroundColor(gfx::Color::white());
  label_ = std::make_shared<Label>();
  label_->setFont(gfx::Font::boldSystemFont(20));
  label_->setTextAlignment(gfx::TextAlignment::Center);
  label_->setUserInteractionEnabled(false);
  addSubview(label_);
  date_ = clamp(fnd::Date::now());
  update();
}

void DatePicker::setDatePickerMode(DatePickerMode mode) {
  mode_ = mode;
  update();
}

fnd::Date DatePicker::clamp(fnd::Date date) const {
  // Wheels show minutes: whole minutes only.
  double t = std::floor(date.timeIntervalSince1970() / 60.0) * 60.0;
  fnd::Date d(t);
  if (minimumDate_ && d < *minimumDate_) d = *minimumDate_;
  if (maximumDate_ && d > *maximumDate_) d = *maximumDate_;
  return d;
}

void DatePicker::setDate(fnd::Date date, bool) {
  date_ = clamp(date);
  update();
}

void DatePicker::setMinimumDate(std::optional<fnd::Date> date) {
  minimumDate_ = date;
  if (minimumDate_ && maximumDate_ && *maximumDate_ < *minimumDate_) maximumDate_ = minimumDate_;
  setDate(date_);
}

void DatePicker::setMaximumDate(std::optional<fnd::Date> date) {
  maximumDate_ = date;
  if (minimumDate_ && maximumDate_ && *maximumDate_ < *minimumDate_) minimumDate_ = maximumDate_;
  setDate(date_);
}

void DatePicker::userSelectDate(fnd::Date date) {
  const fnd::Date before = date_;
  setDate(date);
  if (date_ != before) sendActionsForControlEvents(ControlEvents::ValueChanged);
}

std::string DatePicker::displayText() const {
  fnd::Calendar cal;
  auto c = cal.components(fnd::kUnitYear | fnd::kUnitMonth | fnd::kUnitDay | fnd::kUnitHour | fnd::kUnitMinute, date_);
  char day[32], time[16];
  std::snprintf(day, sizeof day, "%04lld-%02lld-%02lld", (long long)c.year.value_or(0), (long long)c.month.value_or(0),
                (long long)c.day.value_or(0));
  std::snprintf(time, sizeof time, "%02lld:%02lld", (long long)c.hour.value_or(0), (long long)c.minute.value_or(0));
  switch (mode_) {
    case DatePickerMode::Date: return day;
    case DatePickerMode::Time: return time;
    case DatePickerMode::DateAndTime: return std::string(day) + " " + time;
  }
  return {};
}

void DatePicker::update() { label_->setText(displayText()); }

gfx::Size DatePicker::sizeThatFits(gfx::Size size) const {
  return {size.width > 0 ? size.width : 320, PickerView::kRowHeight * kShownRows};
}

void DatePicker::layoutSubviews() { label_->setFrame(bounds()); }

std::optional<fnd::Date> DatePicker::runModal() {
  auto sheet = std::make_shared<PickerSheet>(sharedAs<DatePicker>());
  if (!sheet->runModal()) return std::nullopt;
  return date_;
}

// ---------------------------------------------------------------- PickerSheet

PickerSheet::PickerSheet(ViewPtr picker) : picker_(std::move(picker)) {}

PickerSheet::~PickerSheet() {
  if (window_) window_->setHidden(true);
}

std::shared_ptr<PickerSheet> PickerSheet::current() { return gCurrentSheet.lock(); }

void PickerSheet::show() {
  if (window_ || !picker_) return;
  window_ = std::make_shared<Window>();
  window_->setWindowLevel(WindowLevel::Alert);
  window_->setBackgroundColor(gfx::Color::fromWhite(0, 0.4));
  const gfx::Rect wb = window_->bounds();
  const double pickerHeight = picker_->sizeThatFits({wb.size.width, 0}).height;
  auto panel = std::make_shared<View>(
      gfx::Rect{0, wb.size.height - pickerHeight - kBarHeight, wb.size.width, pickerHeight + kBarHeight});
  panel->setBackgroundColor(gfx::Color::fromWhite(0.95));
  panel->setIdentifier("sheet.panel");
  std::weak_ptr<PickerSheet> weak = shared_from_this();
  auto cancel = std::make_shared<Button>(gfx::Rect{8, 0, 80, kBarHeight});
  cancel->setTitle(std::string("Cancel"));
  cancel->setTitleColor(gfx::Color::fromRGB(0, 122, 255));
  cancel->setIdentifier("sheet.cancel");
  cancel->addTarget([weak](Control&, const Event*) { if (auto s = weak.lock()) s->cancel(); }, ControlEvents::TouchUpInside);
  auto done = std::make_shared<Button>(gfx::Rect{wb.size.width - 88, 0, 80, kBarHeight});
  done->setTitle(std::string("Done"));
  done->setTitleColor(gfx::Color::fromRGB(0, 122, 255));
  done->setIdentifier("sheet.done");
  done->addTarget([weak](Control&, const Event*) { if (auto s = weak.lock()) s->confirm(); }, ControlEvents::TouchUpInside);
  picker_->setFrame({0, kBarHeight, wb.size.width, pickerHeight});
  panel->addSubview(cancel);
  panel->addSubview(done);
  panel->addSubview(picker_);
  window_->addSubview(panel);
  window_->makeKeyAndVisible();
  gCurrentSheet = shared_from_this();
}

void PickerSheet::close(bool confirmed) {
  if (!window_) return;
  confirmed_ = confirmed;
  picker_->removeFromSuperview();
  window_->setHidden(true);
  window_.reset();
}

bool PickerSheet::runModal() {
  if (!isMainThread()) {
    reportError("PickerSheet::runModal: main thread only");
    return false;
  }
  auto self = shared_from_this();
  confirmed_ = false;
  show();
  auto& loop = fnd::RunLoop::main();
  while (window_) loop.runMode(fnd::kRunLoopDefaultMode, fnd::Clock::monotonic() + 0.25);
  return confirmed_;
}

}  // namespace ui
