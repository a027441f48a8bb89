#pragma once
// ui::PickerView: columns ("components") of rows from a data source, one row selected in each;
// ui::DatePicker: a date (and/or time) between optional limits, shown as wheels (year, month and
// day; hour and minute; or all five) that a person turns; ui::PickerSheet: a bottom sheet
// with Cancel / Done around such a picker that can be waited for synchronously.
//
// PickerView shows each component as a wheel: the row under the selection band in the middle,
// with rows above and below fading the further they are from it. A tap on a shown row selects it
// and tells the delegate (pickerViewDidSelectRow...) at once. A finger dragged up or down turns
// the wheel under it (rows follow the finger; beyond the first or last row half as far); when it
// lifts the wheel runs on with the finger's speed and slows down like a scroll view (the speed
// left after each millisecond is kDecelerationRate), then comes to rest with a row exactly on
// the band: the row nearest to where the motion would end, clamped to the rows there are. The
// delegate hears of a drag once, when the wheel has come to rest, and only when the row under the
// band is not the one selected before; selectedRowInComponent changes at that moment too. A
// finger put on a turning wheel stops it where it is. selectRow from code does not tell the
// delegate (animated, the wheel turns to the row). Rows come from the data source; titles from
// the delegate (the row number when it has none). Selections are clamped to the rows there are.
// The motion runs on a timer of the main run loop in the common modes, reading fnd::Clock.
//
// runModal() on a sheet shows it in a window of its own and runs the main run loop (nested)
// until Done or Cancel; PickerView::runModal and DatePicker::runModal wrap that and answer the
// chosen value or nothing when cancelled. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Date.h"
#include "Foundation/Timer.h"
#include "UIKit/Control.h"

namespace ui {

class Label;
class Window;
class PickerView;

class PickerViewDataSource {
 public:
  virtual ~PickerViewDataSource() = default;
  virtual int64_t numberOfComponentsInPickerView(PickerView&) = 0;
  virtual int64_t pickerViewNumberOfRowsInComponent(PickerView&, int64_t component) = 0;
};

class PickerViewDelegate {
 public:
  virtual ~PickerViewDelegate() = default;
  virtual std::optional<std::string> pickerViewTitleForRowForComponent(PickerView&, int64_t row, int64_t component) {
    return std::nullopt;
  }
  virtual void pickerViewDidSelectRowInComponent(PickerView&, int64_t row, int64_t component) {}
};

class PickerView : public View {
  FND_CLASS(PickerView)

 public:
  static constexpr double kRowHeight = 32;
  static constexpr int kRowsAround = 2;  // shown above and below the selected row
  static constexpr double kDecelerationRate = 0.998;
  // A touch that moves less than this (points) is a tap.
  static constexpr double kDragSlop = 6;

  explicit PickerView(const gfx::Rect& frame = {});
  ~PickerView() override;

  void setDataSource(PickerViewDataSource* source) { dataSource_ = source; reloadAllComponents(); }  // not owned
  void setDelegate(PickerViewDelegate* delegate) { delegate_ = delegate; reloadAllComponents(); }    // not owned

  int64_t numberOfComponents() const { return int64_t(rows_.size()); }
  int64_t numberOfRowsInComponent(int64_t component) const;
  // -1 for a component out of range or without rows.
  int64_t selectedRowInComponent(int64_t component) const;
  void selectRow(int64_t row, int64_t component, bool animated = false);
  void reloadAllComponents();
  void reloadComponent(int64_t component);
  // The title shown for a row (for tests).
  std::string titleForRow(int64_t row, int64_t component) const;
  // The row under the band, fractional while the wheel turns (-1 without rows).
  double positionInComponent(int64_t component) const;
  // Whether the wheel is dragged or still turning.
  bool isMoving(int64_t component) const;
  bool isMoving() const;
  bool showsSelectionIndicator() const { return showsSelectionIndicator_; }
  void setShowsSelectionIndicator(bool on);

  // The whole sheet round: the chosen row of every component, or nothing when cancelled.
  std::optional<std::vector<int64_t>> runModal();

  gfx::Size sizeThatFits(gfx::Size size) const override;
  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void touchesBegan(const TouchSet& touches, const Event* event) override;
  void touchesMoved(const TouchSet& touches, const Event* event) override;
  void touchesEnded(const TouchSet& touches, const Event* event) override;
  void touchesCancelled(const TouchSet& touches, const Event* event) override;

 private:
  enum class Phase { Rest, Dragged, Turning };
  // One component's wheel.
  struct Wheel {
    double position = 0;  // row under the band
    Phase phase = Phase::Rest;
    double from = 0;      // turning: start position, target row and start time
    int64_t target = 0;
    double startTime = 0;
    double rate = kDecelerationRate;
    bool tellDelegate = false;  // turning after a person's drag
  };
  // The one finger that turns a wheel.
  struct Tracking {
    const Touch* touch = nullptr;
    int64_t component = -1;
    double startY = 0;
    double startPosition = 0;
    int64_t selectedBefore = 0;
    bool caughtTurning = false;  // the finger stopped a turning wheel: never a tap
    bool dragging = false;
    std::vector<std::pair<double, double>> samples;  // (time, y) of the last moves
  };

  int64_t componentAt(gfx::Point p) const;
  double rubberBand(double position, int64_t rows) const;
  void startTurning(int64_t component, int64_t target, double rate, bool tellDelegate);
  void tick();
  void comeToRest(int64_t component);
  void endTracking(bool lifted);
  void tapAt(gfx::Point p);

  std::vector<int64_t> rows_;      // rows per component
  std::vector<int64_t> selected_;  // selected row per component
  std::vector<Wheel> wheels_;
  Tracking tracking_;
  std::vector<std::shared_ptr<Label>> labels_;
  PickerViewDataSource* dataSource_ = nullptr;
  PickerViewDelegate* delegate_ = nullptr;
  fnd::TimerPtr timer_;
  bool showsSelectionIndicator_ = true;
};

enum class DatePickerMode : int64_t { Time = 0, Date = 1, DateAndTime = 2 };

// The wheels are a PickerView filling the control: years (the limits' years, else 1970 to 2100),
// months 1-12 and the days of the shown month as "2026年", "12月", "16日"; hours and minutes as
// two digits. The selected row of each wheel is the date's; its neighbours show above and below.
// A wheel a person turns changes the date (the day kept within the new month, the result clamped
// to the limits, the wheels turning back when it was) and sends ValueChanged.
class DatePicker : public Control, private PickerViewDataSource, private PickerViewDelegate {
  FND_CLASS(DatePicker)

 public:
  enum class Field { Year, Month, Day, Hour, Minute };

  explicit DatePicker(const gfx::Rect& frame = {});

  DatePickerMode datePickerMode() const { return mode_; }
  void setDatePickerMode(DatePickerMode mode);
  fnd::Date date() const { return date_; }
  // Sets the date from code (clamped to the limits, seconds dropped); no ValueChanged.
  void setDate(fnd::Date date, bool animated = false);
  std::optional<fnd::Date> minimumDate() const { return minimumDate_; }
  void setMinimumDate(std::optional<fnd::Date> date);
  std::optional<fnd::Date> maximumDate() const { return maximumDate_; }
  void setMaximumDate(std::optional<fnd::Date> date);

  // A person turned the wheels to `date`: clamped like setDate, then ValueChanged when the date
  // changed.
  void userSelectDate(fnd::Date date);

  // The date as shown, in the local time zone: "2026-12-16", "09:30" or "2026-12-16 09:30".
  std::string displayText() const;
  // The wheels, one component per field of the mode (for tests and the event layer).
  const std::shared_ptr<PickerView>& wheels() const { return wheels_; }
  std::vector<Field> fields() const;

  // The whole sheet round: the chosen date, or nothing when cancelled.
  std::optional<fnd::Date> runModal();

  gfx::Size sizeThatFits(gfx::Size size) const override;
  void layoutSubviews() override;

 private:
  fnd::Date clamp(fnd::Date date) const;
  void update(bool animated = false);
  int64_t firstYear() const;
  int64_t lastYear() const;
  int64_t rowsOf(Field field) const;
  int64_t numberOfComponentsInPickerView(PickerView&) override;
  int64_t pickerViewNumberOfRowsInComponent(PickerView&, int64_t component) override;
  std::optional<std::string> pickerViewTitleForRowForComponent(PickerView&, int64_t row, int64_t component) override;
  void pickerViewDidSelectRowInComponent(PickerView&, int64_t row, int64_t component) override;

  DatePickerMode mode_ = DatePickerMode::DateAndTime;
  fnd::Date date_;
  std::optional<fnd::Date> minimumDate_;
  std::optional<fnd::Date> maximumDate_;
  std::shared_ptr<PickerView> wheels_;
};

// The bottom sheet: a dimmed window with a panel holding the Cancel / Done bar and the picker.
class PickerSheet : public std::enable_shared_from_this<PickerSheet> {
 public:
  static constexpr double kBarHeight = 44;

  explicit PickerSheet(ViewPtr picker);
  ~PickerSheet();
  PickerSheet(const PickerSheet&) = delete;
  PickerSheet& operator=(const PickerSheet&) = delete;

  // The sheet of the picker shown now (the one a nested runModal waits on), if any.
  static std::shared_ptr<PickerSheet> current();

  void show();
  // Done / Cancel (what the bar's buttons call).
  void confirm() { close(true); }
  void cancel() { close(false); }
  bool isVisible() const { return window_ != nullptr; }
  // Shows the sheet and waits in a nested main run loop until it closes; true when confirmed.
  bool runModal();

  const ViewPtr& picker() const { return picker_; }
  const std::shared_ptr<Window>& window() const { return window_; }

 private:
  void close(bool confirmed);

  ViewPtr picker_;
  std::shared_ptr<Window> window_;
  bool confirmed_ = false;
};

}  // namespace ui
