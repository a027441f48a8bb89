#pragma once
// WTTimeOutProtectView: the floating "保持在线" panel that sets the trade time-out protection,
// "TradeProtectTime" in whole minutes. Hosts (the login views, the settings menu) make it once
// with the screen's bounds, hidden, in the key window, toggle it and call initData on each
// request, and lay a dimming cover (tag 3838238) under it while it shows.
//
// The panel: a rounded box (radius 10, white 1-point border, 240/240/240) 9 points in from the
// sides, 70 from the top, 220 high: the title, the two check boxes "当日" (minutes, slider 5 to
// 180, unit "分钟") and "多日" (days, slider 1 to 365, unit "天"), the hint, the slider between its
// minimum and maximum labels, the value and its unit, and "确定".
//
// initData: no stored value → 180 minutes; a value above 180 → days mode at value ÷ 1440; else
// minutes mode at the value (the slider keeps it within its range; the value label shows the
// stored value). A tap on a box flips the mode (the other box takes the opposite state): minutes
// at 180, or days at 3. updateValue: protectTime = the slider's value (× 1440 in days mode).
// "确定" (only with a delegate): updateValue, then "%.f" of protectTime under "TradeProtectTime",
// then the delegate's dismissProtectView.
// Main thread.

#include <memory>

#include "CheckBoxView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Slider.h"
#include "UIKit/View.h"

namespace yrk {

class WTTimeOutProtectViewDelegate {
 public:
  virtual ~WTTimeOutProtectViewDelegate() = default;
  virtual void dismissProtectView() {}
};

class WTTimeOutProtectView : public ui::View {
  FND_CLASS(WTTimeOutProtectView)

 public:
  explicit WTTimeOutProtectView(const gfx::Rect& frame);
  ~WTTimeOutProtectView() override;

  void initData();
  void updateValue();
  void buttonAction();
  void checkBoxViewClickCheckBox(CheckBoxView& box, bool selected);

  // Days mode ("多日" on).
  bool isDaysMode() const { return chkManyDaysButton_->selected(); }
  float protectTime() const { return protectTime_; }
  const std::shared_ptr<CheckBoxView>& chkTodayButton() const { return chkTodayButton_; }
  const std::shared_ptr<CheckBoxView>& chkManyDaysButton() const { return chkManyDaysButton_; }
  const std::shared_ptr<ui::Slider>& protectSlider() const { return protectSlider_; }
  const std::shared_ptr<ui::Label>& protectLabel() const { return protectLabel_; }
  const std::shared_ptr<ui::Label>& miniValueLabel() const { return miniValueLabel_; }
  const std::shared_ptr<ui::Label>& maxValueLabel() const { return maxValueLabel_; }
  const std::shared_ptr<ui::Label>& unitLabel() const { return unitLabel_; }
  const std::shared_ptr<ui::Button>& okButton() const { return okButton_; }

  std::shared_ptr<WTTimeOutProtectViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<WTTimeOutProtectViewDelegate>& d) { delegate_ = d; }

 private:
  void setMinutesMode(bool minutes);

  std::shared_ptr<CheckBoxView> chkTodayButton_, chkManyDaysButton_;
  std::shared_ptr<CheckBoxViewDelegate> boxes_;
  float protectTime_ = 180;
  std::shared_ptr<ui::Slider> protectSlider_;
  std::shared_ptr<ui::Label> protectLabel_, miniValueLabel_, maxValueLabel_, unitLabel_;
  std::shared_ptr<ui::Button> okButton_;
  std::weak_ptr<WTTimeOutProtectViewDelegate> delegate_;
};

}  // namespace yrk
