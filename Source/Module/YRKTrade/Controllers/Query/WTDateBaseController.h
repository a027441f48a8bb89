#pragma once
// WTDateBaseController: the base of the trade pages that query a date range, on the list-page
// base (WTListBaseController). Above the list it lays out the begin date, a dash, the end date
// and the query button; the two dates are picked with the bottom date picker, never typed.
// Subclasses call loadUIData first, add their list below y = 90 and send their query in
// queryData.
//
// Date bar (w the screen width): the begin field at (25, 5, 120 x 30) showing the date 30 days
// before today, "—" at (145, 5, w - 290 x 30) centred in 84/79/86, the end field at (w - 145, 5,
// 120 x 30) showing today, both "yyyy-MM-dd" under an invisible button (tags 0 and 1) that
// opens the picker; "查 询" at (25, 45, w - 50 x 30); a 225/225/225 bar at (0, 85, w x 5). Today
// is the trading server's date of the login when it gave one, else the device's. A page with a
// bar of its own lays it out in layoutDateBar (the fields, their buttons and the query button
// made with the helpers below); the picking and the query stay the base's.
//
// Picking: a tap on a date keeps which field is picked and, when the picker is down, slides it
// up in 0.5 s with its wheel on that field's date; a picker already up stays where it is and
// keeps its wheel. "确定" fills the field being picked; "取消" fills nothing; either slides it
// down. The picker (pickerHeight high) rests at the bottom of the page's view (the page's view
// ends at the screen's bottom, so the whole wheel shows).
//
// Query: a begin date after the end date shows "开始日期不能大于结束日期" ("提示信息", "确定") and
// sends nothing; otherwise queryData. Equal dates are a range of one day.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "CustomPickers.h"
#include "UIKit/Button.h"
#include "UIKit/TextField.h"
#include "WTListBaseController.h"

namespace yrk {

class WTDateBaseController : public virtual WTListBaseController, public CustomDatePickerDelegate {
  FND_CLASS(WTDateBaseController)

 public:
  static constexpr double kBarHeight = 90;
  static constexpr double kPickerHeight = 280;
  static constexpr double kSlideSeconds = 0.5;
  static constexpr int32_t kBeginDate = 0;
  static constexpr int32_t kEndDate = 1;
  static constexpr char kRangeText[] = "开始日期不能大于结束日期";

  void loadUIData() override;

  // The subclass's query; the base's does nothing.
  virtual void queryData() {}
  // The fields' dates as "yyyyMMdd".
  std::string getBeginDate() const;
  std::string getEndDate() const;
  // Puts a non-empty "yyyy-MM-dd" date into the begin field (an empty one is ignored).
  void setBeginDate(const std::string& date);
  void doQuery();
  // The action of the date buttons: `tag` 0 the begin date, 1 the end date.
  virtual void selectDate(int64_t tag);
  void getSelectedDate(CustomDatePicker& picker, const std::string& date) override;

  int32_t selectedDateType() const { return selectedDateType_; }

  const std::shared_ptr<ui::TextField>& beginDateField() const { return beginDate_; }
  const std::shared_ptr<ui::TextField>& endDateField() const { return endDate_; }
  const std::shared_ptr<ui::Button>& beginDateButton() const { return beginButton_; }
  const std::shared_ptr<ui::Button>& endDateButton() const { return endButton_; }
  const std::shared_ptr<ui::Button>& queryButton() const { return queryButton_; }
  const std::shared_ptr<CustomDatePicker>& datePicker() const { return datePicker_; }
  // The picker's top when it is up: the bottom of the page's view.
  double pickerUpY() const;
  virtual double pickerHeight() const { return kPickerHeight; }

 protected:
  // Lays out the date bar: sets the two fields, their buttons and the query button.
  virtual void layoutDateBar();
  // An invisible button over a date field (`tag` kBeginDate or kEndDate) that opens the picker.
  std::shared_ptr<ui::Button> addDateButton(const gfx::Rect& frame, int64_t tag, const char* identifier);
  // The query button (white title on the stretched "QVPurchase" images) that calls doQuery.
  std::shared_ptr<ui::Button> addQueryButton(const gfx::Rect& frame, const char* title, const char* identifier);

  std::shared_ptr<ui::TextField> beginDate_, endDate_;
  std::shared_ptr<ui::Button> beginButton_, endButton_, queryButton_;

 private:
  std::shared_ptr<CustomDatePicker> datePicker_;
  std::shared_ptr<ui::AlertView> rangeAlert_;
  int32_t selectedDateType_ = 0;
};

}  // namespace yrk
