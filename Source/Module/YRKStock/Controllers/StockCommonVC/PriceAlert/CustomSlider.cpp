/*
 * Builds a control of two halves, a picture-drawn slider above and two end texts below, and widens
 * the area in which a touch reaches the slider. A touch passes through hitTest, which hands the
 * slider what would otherwise land on the container. The slider then reports its new value through
 * valueChanged to the weakly held delegate.
 */
#include "CustomSlider.h"

#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "PriceAlertArtwork.h"

namespace yrk {

namespace CustomSlider_detail {

// The platform's slider with the price-alert pictures: the bar "stkPriceAlertSlider" stretched
// under both sides of the thumb, the ball "stkPriceAlertBall" as the thumb.
class PictureSlider : public ui::Slider {
  FND_CLASS(PictureSlider)

 public:
  explicit PictureSlider(const gfx::Rect& frame) : ui::Slider(frame) {}

  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    const gfx::Rect b = bounds();
    // The left cap of 5 points keeps the bar's round end unstretched, whatever the width.
    const gfx::Image bar = PriceAlertArtwork::image("stkPriceAlertSlider.png").stretchableWithLeftCap(5, 0);
    const gfx::Image ball = PriceAlertArtwork::image("stkPriceAlertBall.png");
    if (!bar.isNull()) {
      const double h = bar.size().height;
      ctx.drawImage(bar, {b.origin.x, b.midY() - h / 2, b.size.width, h});
    }
    if (!ball.isNull()) {
      // The ball is centred on the platform's own thumb rectangle at its picture size, so it
      // follows the value without any arithmetic here.
      const gfx::Rect thumb = thumbRect();
      const gfx::Size s = ball.size();
      ctx.drawImage(ball, {thumb.midX() - s.width / 2, thumb.midY() - s.height / 2, s.width, s.height});
    }
  }
};

std::shared_ptr<ui::Label> endLabel(const gfx::Rect& frame, const std::string& text, gfx::Color color,
                                    gfx::TextAlignment alignment) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setFont(gfx::Font::font("Helvetica", 12));
  label->setText(text);
  label->setTextColor(color);
  label->setTextAlignment(alignment);
  label->setBackgroundColor(gfx::Color::clear());
  return label;
}

}  // namespace CustomSlider_detail

namespace CSD = CustomSlider_detail;

CustomSlider::CustomSlider(const gfx::Rect& frame, const std::string& leftText, gfx::Color leftTextColor,
                           const std::string& rightText, gfx::Color rightTextColor)
    : ui::View(frame) {
  const double w = frame.width(), half = frame.height() / 2;
  slider_ = std::make_shared<CSD::PictureSlider>(gfx::Rect{0, 0, w, half});
  // The callback holds a plain this, so slider_ must not outlive the view that owns it.
  slider_->addTarget(
      [this](ui::Control&, const ui::Event*) { valueChanged(); }, ui::ControlEvents::ValueChanged);
  addSubview(slider_);
  leftLabel_ = CSD::endLabel({0, half, kLabelWidth, half}, leftText, leftTextColor, gfx::TextAlignment::Left);
  // The right text is placed from the right edge: a width of 335 gives x = 335 - 30 = 305.
  rightLabel_ =
      CSD::endLabel({w - kLabelWidth, half, kLabelWidth, half}, rightText, rightTextColor, gfx::TextAlignment::Right);
  addSubview(leftLabel_);
  addSubview(rightLabel_);
}

void CustomSlider::valueChanged() {
  auto d = delegate_.lock();
  if (d && d->respondsToCustomSliderValueChanged()) d->customSliderValueChanged(*this, slider_->value());
}

bool CustomSlider::pointInside(gfx::Point point, const ui::Event*) const {
  // A negative inset grows the rectangle: bounds of 335 x 40 accept x from -10 to 345 and y from
  // -10 to 50. The base hitTest needs this to consider such a point at all.
  return bounds().insetBy(-kTouchMargin, -kTouchMargin).contains(point);
}

ui::ViewPtr CustomSlider::hitTest(gfx::Point point, const ui::Event* event) {
  ui::ViewPtr hit = ui::View::hitTest(point, event);
  // A touch anywhere on it or just around it (the end texts take none) moves the slider.
  if (hit.get() == this && slider_->isUserInteractionEnabled() && !slider_->isHidden()) return slider_;
  return hit;
}

}  // namespace yrk
