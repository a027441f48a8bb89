#pragma once
// CustomSlider: a slider drawn with the price-alert pictures (a ball running on a bar) over its
// upper half, and a short text under each end of it. Every value change goes to the delegate.
// Touches that land up to 10 points outside the slider still take hold of it, so the thin bar
// is easy to grab.
//
// Main thread only.

#include <memory>
#include <string>

#include "Graphics/Color.h"
#include "UIKit/Label.h"
#include "UIKit/Slider.h"
#include "UIKit/View.h"

namespace yrk {

class CustomSlider;

class CustomSliderDelegate {
 public:
  virtual ~CustomSliderDelegate() = default;
  virtual bool respondsToCustomSliderValueChanged() const { return true; }
  virtual void customSliderValueChanged(CustomSlider& /*slider*/, double /*value*/) {}
};

class CustomSlider : public ui::View {
  FND_CLASS(CustomSlider)

 public:
  static constexpr double kTouchMargin = 10;
  static constexpr double kLabelWidth = 30;

  CustomSlider(const gfx::Rect& frame, const std::string& leftText, gfx::Color leftTextColor,
               const std::string& rightText, gfx::Color rightTextColor);

  void setDelegate(const std::shared_ptr<CustomSliderDelegate>& d) { delegate_ = d; }
  std::shared_ptr<CustomSliderDelegate> delegate() const { return delegate_.lock(); }

  const std::shared_ptr<ui::Slider>& slider() const { return slider_; }
  const std::shared_ptr<ui::Label>& leftLabel() const { return leftLabel_; }
  const std::shared_ptr<ui::Label>& rightLabel() const { return rightLabel_; }

  bool pointInside(gfx::Point point, const ui::Event* event = nullptr) const override;
  ui::ViewPtr hitTest(gfx::Point point, const ui::Event* event = nullptr) override;

 private:
  void valueChanged();

  std::shared_ptr<ui::Slider> slider_;
  std::shared_ptr<ui::Label> leftLabel_, rightLabel_;
  std::weak_ptr<CustomSliderDelegate> delegate_;
};

}  // namespace yrk
