#pragma once
// Two bottom panels that a page slides up to pick a value; showing the panel (unhiding it and
// moving it up) is the page's business. Both carry a dark 40-point bar with "取消" (tag 0) and
// "确定" (tag 1); either button slides the panel down out of sight in 0.5 s and hides it at the
// end, and only "确定" reports the choice, to a delegate that answers.
//
// CustomDatePicker: a date picker below the bar. On confirm the picker's date is reported as
// "yyyy-MM-dd" in date mode and "HH:mm" in the other modes (device time zone).
// setSelectedDate takes "yyyy-MM-dd"; an empty text, or one that is no such date, is ignored.
//
// CustomCommonPicker: a one-component wheel of texts below a 320-point bar; on confirm the
// selected row is reported. setSelectedItem ignores an index outside the rows.
//
// The bar lays out for 320 points as the pages expect; the confirm button keeps 60 points from
// the right edge, so on a 320-point panel it sits at x 260 and on wider ones stays reachable.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/PickerView.h"
#include "UIKit/View.h"

namespace yrk {

class CustomDatePicker;
class CustomCommonPicker;

class CustomDatePickerDelegate {
 public:
  virtual ~CustomDatePickerDelegate() = default;
  virtual bool answersGetSelectedDate() const { return true; }
  virtual void getSelectedDate(CustomDatePicker& picker, const std::string& date) { (void)picker, (void)date; }
};

class CustomCommonPickerDelegate {
 public:
  virtual ~CustomCommonPickerDelegate() = default;
  virtual bool answersGetSelectedIndex() const { return true; }
  virtual void getSelectedIndex(CustomCommonPicker& picker, int64_t index) { (void)picker, (void)index; }
};

namespace custom_picker {
inline constexpr double kBarHeight = 40;
inline constexpr char kCancelTitle[] = "取消";
inline constexpr char kConfirmTitle[] = "确定";
inline constexpr int64_t kCancelTag = 0;
inline constexpr int64_t kConfirmTag = 1;
}  // namespace custom_picker

class CustomDatePicker : public ui::View {
  FND_CLASS(CustomDatePicker)

 public:
  CustomDatePicker(const gfx::Rect& frame, ui::DatePickerMode mode);

  const std::shared_ptr<ui::DatePicker>& picker() const { return picker_; }
  std::shared_ptr<CustomDatePickerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CustomDatePickerDelegate>& delegate) { delegate_ = delegate; }
  const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }
  const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

  void setSelectedDate(const std::string& date);
  // Top edge to the screen's bottom and hidden, at once.
  void hidePicker();
  void hidePickView(const ui::View& sender);
  // The picker's date as the delegate would get it.
  std::string selectedDateText() const;

 private:
  std::shared_ptr<ui::DatePicker> picker_;
  std::shared_ptr<ui::Button> cancelButton_, confirmButton_;
  std::weak_ptr<CustomDatePickerDelegate> delegate_;
};

class CustomCommonPicker : public ui::View, public ui::PickerViewDataSource, public ui::PickerViewDelegate {
  FND_CLASS(CustomCommonPicker)

 public:
  explicit CustomCommonPicker(const gfx::Rect& frame);
  ~CustomCommonPicker() override;

  const std::shared_ptr<ui::PickerView>& picker() const { return picker_; }
  const std::vector<std::string>& pickViewData() const { return pickViewData_; }
  void setPickViewData(std::vector<std::string> data) { pickViewData_ = std::move(data); }
  std::shared_ptr<CustomCommonPickerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CustomCommonPickerDelegate>& delegate) { delegate_ = delegate; }
  const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }
  const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

  void reloadData();
  void setSelectedItem(int32_t index);
  void hidePickView(const ui::View& sender);

  int64_t numberOfComponentsInPickerView(ui::PickerView&) override { return 1; }
  int64_t pickerViewNumberOfRowsInComponent(ui::PickerView&, int64_t component) override;
  std::optional<std::string> pickerViewTitleForRowForComponent(ui::PickerView&, int64_t row,
                                                              int64_t component) override;

 private:
  std::shared_ptr<ui::PickerView> picker_;
  std::vector<std::string> pickViewData_;
  std::shared_ptr<ui::Button> cancelButton_, confirmButton_;
  std::weak_ptr<CustomCommonPickerDelegate> delegate_;
};

}  // namespace yrk
