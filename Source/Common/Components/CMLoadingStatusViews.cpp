/*
 * Implements the views that show loading, success, failure or "more" in lists and bars. The
 * animated ones differ in what drives them: the pull strip relies on layer and view animations,
 * the reload button chains one turn after another from the stop callback, and the GIF view steps
 * through frames on a repeating timer. Callbacks that may fire late hold weak pointers or just the
 * subviews they change, so none of them keeps its owner alive.
 */
#include "CMLoadingStatusViews.h"

#include <algorithm>
#include <cmath>

#include "CMLoadingArtwork.h"
#include "CommonStyleFunc.h"
#include "Foundation/RunLoop.h"
#include "Graphics/Font.h"
#include "ThemeAddition.h"
#include "UIKit/Animation.h"
#include "UIKit/Layer.h"

namespace yrk {

// ---- CMLoadingAnimatieView ----

CMLoadingAnimatieView::CMLoadingAnimatieView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  finishLabel_ = std::make_shared<ui::Label>(bounds());
  finishLabel_->setBackgroundColor(gfx::Color::clear());
  finishLabel_->setText(kFinishText);
  finishLabel_->setFont(gfx::Font::font("Helvetica-Bold", 13));
  finishLabel_->setTextColor(gfx::Color::white());
  finishLabel_->setTextAlignment(gfx::TextAlignment::Center);
  finishLabel_->setAlpha(0);
  auto button = [this](const char* image) {
    auto b = std::make_shared<ui::Button>(bounds());
    b->setBackgroundColor(gfx::Color::clear());
    b->setImage(CMLoadingArtwork::image("NewsModule", image));
    return b;
  };
  circle_ = button("Pull_circle@2x.png");
  logo_ = button("Pull_Logo@2x.png");
  addSubview(circle_);
  addSubview(finishLabel_);
  addSubview(logo_);
}

void CMLoadingAnimatieView::setFrame(const gfx::Rect& frame) {
  ui::View::setFrame(frame);
  // The buttons take the bounds, not the frame, because they are placed in this view's own
  // coordinates: a frame of {0, -50, 200, 60} gives them {0, 0, 200, 60}.
  if (circle_) circle_->setFrame(bounds());
  if (logo_) logo_->setFrame(bounds());
}

void CMLoadingAnimatieView::animatieLoadingViewWithContentOffset(double offsetY) {
  // An offset of -100 gives -0.2 pi, about -0.63. An offset of -300 would give -1.88 and is held
  // at -1.3, a limit reached near -207. Positive offsets have no limit.
  const double angle = std::max(offsetY / 500 * M_PI, kMinimumAngle);
  circle_->setTransform(gfx::AffineTransform::rotation(angle));
}

void CMLoadingAnimatieView::beginAnimationWithDuration(double seconds) {
  auto spin = std::make_shared<ui::BasicAnimation>("transform.rotation.z");
  // 4 pi is two full turns per run. With a duration of 0.5 the ten runs last 5 seconds, unless
  // endAnimation removes them earlier.
  spin->setToValue(4 * M_PI);
  spin->setDuration(seconds);
  spin->setTimingFunction(ui::TimingFunction::named(ui::TimingFunction::Name::EaseInEaseOut));
  spin->setRepeatCount(10);
  circle_->layer()->addAnimation(spin, "Rotation");
}

void CMLoadingAnimatieView::endAnimation() {
  // Clears the angle left by the pull as well as the spin, so the circle comes back upright after
  // the flash.
  circle_->setTransform(gfx::AffineTransform());
  circle_->layer()->removeAllAnimations();
  // The closures hold the subviews and not this view, so the fades can finish even if the strip is
  // released meanwhile.
  auto circle = circle_, logo = logo_;
  auto label = finishLabel_;
  ui::View::animate(
      kFadeDuration,
      [circle, logo, label] {
        circle->setAlpha(0);
        logo->setAlpha(0);
        label->setAlpha(1);
      },
      [circle, logo, label](bool) {
        // Runs as the completion so that the fade back starts after the first fade. The finished
        // flag is ignored, so an interrupted fade also restores the alphas.
        ui::View::animate(kFadeDuration, [circle, logo, label] {
          circle->setAlpha(1);
          logo->setAlpha(1);
          label->setAlpha(0);
        });
      });
}

// ---- ReloadActivityButton ----

ReloadActivityButton::ReloadActivityButton() : ReloadActivityButton(gfx::Rect{0, 0, 28, 28}) {}

ReloadActivityButton::ReloadActivityButton(const gfx::Rect& frame) : ui::Button(frame) {
  // The platform's touch glow has no counterpart in this view layer.
}

void ReloadActivityButton::startAnimating() {
  animating_ = true;
  // A turn still attached goes on and chains the next one; a turn that was cut off (the button
  // left its bar) chains nothing, so only a spin on the layer may keep this from starting one.
  if (!layer()->animationForKey(kSpinKey)) spin();
}

// Stays true after stopAnimating for as long as the last turn is still on the layer.
bool ReloadActivityButton::isAnimating() const { return animating_ || layer()->animationForKey(kSpinKey) != nullptr; }

void ReloadActivityButton::spin() {
  ++spins_;
  auto turn = std::make_shared<ui::BasicAnimation>("transform.rotation");
  turn->setFromValue(0.0);
  // The default of 2 half-turns is one full turn and ends where it began, so chained turns join
  // smoothly. An odd count would end upside down and jump back.
  turn->setToValue(double(rotationNums_) * M_PI);
  turn->setDuration(animationDuration());
  // The layer holds the animation and the animation holds this callback, so a strong pointer would
  // form a cycle with the button.
  std::weak_ptr<ReloadActivityButton> weak = sharedAs<ReloadActivityButton>();
  turn->setDidStop([weak](ui::Animation&, bool finished) {
    auto self = weak.lock();
    if (self && finished && self->animating_) self->spin();
  });
  layer()->addAnimation(turn, kSpinKey);
}

// ---- GifView ----

GifView::GifView(const gfx::Rect& frame) : ui::ImageView(frame) {}

GifView::~GifView() { stopGif(); }

void GifView::setMyImageData(const fnd::Bytes& data) {
  if (data.empty()) {
    stopGif();
    setImage({});
    return;
  }
  if (CommonStyleFunc::isGifImage(data)) {
    // Drops the old picture first, so it does not remain on show if the GIF cannot be decoded.
    setImage({});
    setGifData(data);
    return;
  }
  stopGif();
  setImage(gfx::Image::decode(data));
}

void GifView::setGifData(const fnd::Bytes& data) {
  gifData_ = data;
  // The previous timer must end before a new one is made, or two timers would step the same index.
  stopGif();
  if (data.empty()) return;
  gif_ = gfx::Image::decode(data);
  // A picture that decodes without a frame list counts as one frame. A failed decode counts as 0,
  // and no timer is started.
  count_ = gif_.isNull() ? 0 : std::max<size_t>(gif_.frames().size(), 1);
  index_ = 0;
  if (count_ == 0) return;
  std::weak_ptr<GifView> weak = sharedAs<GifView>();
  timer_ = fnd::Timer::create(kFrameInterval, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->play();
  });
  fnd::RunLoop::main().addTimer(timer_, fnd::kRunLoopCommonModes);
  // Shows a picture without waiting for the first interval. As play advances before it draws, a
  // two-frame GIF starts with frame 1 and reaches frame 0 after 0.8 s.
  timer_->fire();
}

void GifView::play() {
  // Also protects the modulo below from a zero divisor when play is called before any GIF was set.
  if (count_ == 0) return;
  index_ = (index_ + 1) % count_;
  setImage(gif_.frames().empty() ? gif_ : gif_.frames()[index_]);
}

void GifView::stopGif() {
  // Invalidating takes the timer off the run loop, and dropping the pointer makes isPlaying false.
  // The picture on show stays.
  if (timer_) timer_->invalidate();
  timer_.reset();
}

// ---- ErrorView ----

ErrorView::ErrorView(const gfx::Rect& frame) : ui::View(frame) {
  const double w = bounds().width();
  auto container = std::make_shared<ui::View>(bounds());
  container->setBackgroundColor(gfx::Color::clear());
  addSubview(container);
  errorTextTip_ = std::make_shared<ui::Label>(gfx::Rect{10, 250, w - 20, 30});
  errorTextTip_->setBackgroundColor(gfx::Color::clear());
  errorTextTip_->setTextColor(gfx::Color::fromRGB(128, 128, 128));
  errorTextTip_->setFont(gfx::Font::systemFont(16));
  errorTextTip_->setTextAlignment(gfx::TextAlignment::Center);
  container->addSubview(errorTextTip_);
  // Centred by the width at construction: 320 gives x 145. The picture ends at y 230, 20 points
  // above the tip.
  errorImageViewTip_ = std::make_shared<ui::ImageView>(gfx::Rect{(w - 30) / 2, 200, 30, 30});
  errorImageViewTip_->setImage(CMLoadingArtwork::image("BasicSide", "requestFail.png"));
  container->addSubview(errorImageViewTip_);
}

// ---- CMPullMoreCell ----

CMPullMoreCell::CMPullMoreCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setBackgroundColor(gfx::Color::clear());
  auto selected = std::make_shared<ui::View>(frame());
  ThemeAddition::setThemeBackgroundColor(selected, 353);
  setSelectedBackgroundView(selected);
  moreLabel_ = std::make_shared<ui::Label>();
  ThemeAddition::setThemeTextColor(moreLabel_, 310);
  moreLabel_->setFont(gfx::Font::systemFont(15));
  moreLabel_->setTextAlignment(gfx::TextAlignment::Center);
  moreLabel_->setBackgroundColor(gfx::Color::clear());
  contentView()->addSubview(moreLabel_);
  activityView_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::White);
  activityView_->setCenter({280, 20});
  // With this set, endActivityView hides the indicator as well as stopping it.
  activityView_->setHidesWhenStopped(true);
  contentView()->addSubview(activityView_);
}

}  // namespace yrk
