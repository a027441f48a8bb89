#pragma once
// MicAnimationView: the listening dialog's microphone picture with a level gauge over it.
// Laying out centres the picture in the bounds and makes the picture, then the gauge, the topmost
// subviews (taken out and put back only when they are not in that order; the view tree is not
// changed while it draws). changeGaugeValue sets the gauge's value (at most 1); nothing happens
// without a gauge.
//
// CMBarGaugeView: a bar gauge: `numBars` bars from the bottom, lit up to the value (0..1), each
// bar in the colour of its zone (normal, warning past 60 %, danger past 85 %), an outer and an
// inner border colour and an optional lit effect (lit bars fully opaque, the others faint).

#include <memory>

#include "UIKit/ImageView.h"
#include "UIKit/View.h"

namespace yrk {

class CMBarGaugeView : public ui::View {
  FND_CLASS(CMBarGaugeView)

 public:
  explicit CMBarGaugeView(const gfx::Rect& frame = {});
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  int numBars() const { return numBars_; }
  void setNumBars(int n) { numBars_ = n; setNeedsDisplay(); }
  double value() const { return value_; }
  void setValue(double v);
  bool litEffect() const { return litEffect_; }
  void setLitEffect(bool on) { litEffect_ = on; setNeedsDisplay(); }
  void setNormalBarColor(gfx::Color c) { normal_ = c; setNeedsDisplay(); }
  void setWarningBarColor(gfx::Color c) { warning_ = c; setNeedsDisplay(); }
  void setDangerBarColor(gfx::Color c) { danger_ = c; setNeedsDisplay(); }
  void setOuterBorderColor(gfx::Color c) { outer_ = c; setNeedsDisplay(); }
  void setInnerBorderColor(gfx::Color c) { inner_ = c; setNeedsDisplay(); }
  // Bars lit at the current value.
  int litBars() const;

 private:
  int numBars_ = 10;
  double value_ = 0;
  bool litEffect_ = true;
  gfx::Color normal_ = gfx::Color::green(), warning_ = gfx::Color::yellow(), danger_ = gfx::Color::red();
  gfx::Color outer_ = gfx::Color::gray(), inner_ = gfx::Color::black();
};

class MicAnimationView : public ui::View {
  FND_CLASS(MicAnimationView)

 public:
  explicit MicAnimationView(const gfx::Rect& frame = {});
  void layoutSubviews() override;
  void changeGaugeValue(double value);

  const std::shared_ptr<ui::ImageView>& imgV() const { return imgV_; }
  void setImgV(std::shared_ptr<ui::ImageView> v) { imgV_ = std::move(v); setNeedsLayout(); }
  const std::shared_ptr<CMBarGaugeView>& animationBarV() const { return animationBarV_; }
  void setAnimationBarV(std::shared_ptr<CMBarGaugeView> v) { animationBarV_ = std::move(v); setNeedsLayout(); }

 private:
  std::shared_ptr<ui::ImageView> imgV_;
  std::shared_ptr<CMBarGaugeView> animationBarV_;
};

}  // namespace yrk
