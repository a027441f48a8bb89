/*
 * Draws a still, highlighted or animated image, placed by the content mode. The frame to show is
 * worked out from the clock at each draw, and the repeating timer merely asks for redraws, so a
 * late timer skips frames but does not slow the animation. displayedImage picks the picture,
 * fitRect places it and drawRect paints it.
 */
#include "UIKit/ImageView.h"

#include <algorithm>

#include "Foundation/Clock.h"
#include "Foundation/Timer.h"
#include "Graphics/Context.h"

namespace ui {

ImageView::ImageView(const gfx::Rect& frame) : View(frame) { setUserInteractionEnabled(false); }

// The frame starts at the origin and takes the image's own size.
ImageView::ImageView(const gfx::Image& image) : ImageView(gfx::Rect{{0, 0}, image.size()}) { image_ = image; }

void ImageView::setImage(const gfx::Image& image) {
  image_ = image;
  setNeedsDisplay();
}

void ImageView::setHighlightedImage(const gfx::Image& image) {
  highlightedImage_ = image;
  setNeedsDisplay();
}

void ImageView::setHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  setNeedsDisplay();
}

ImageView::~ImageView() {
  // timer_ is held as a plain fnd::Object, hence the cast. It gives null when no timer was
  // started.
  if (auto t = std::dynamic_pointer_cast<fnd::Timer>(timer_)) t->invalidate();
}

gfx::Image ImageView::displayedImage() const {
  if (isAnimating()) {
    double frameTime = animationDuration() / double(animationImages_.size());
    // With 4 images over 2 s a frame lasts 0.5 s. After 3.2 s the index is 6, and 6 % 4 shows
    // image 2 in the second round. isAnimating() has already ruled out an empty list, so the
    // divisions are sound.
    auto index = int64_t((fnd::Clock::monotonic() - animationStart_) / frameTime);
    return animationImages_[size_t(index % int64_t(animationImages_.size()))];
  }
  return highlighted_ && !highlightedImage_.isNull() ? highlightedImage_ : image_;
}

void ImageView::setAnimationImages(std::vector<gfx::Image> images) {
  // Stops while the old images are still in place, as there would be nothing left to show.
  if (images.empty()) stopAnimating();
  animationImages_ = std::move(images);
  setNeedsDisplay();
}

double ImageView::animationDuration() const {
  if (animationDuration_ > 0) return animationDuration_;
  // Without a positive duration each image gets 1/30 s, so 15 images last half a second.
  return double(animationImages_.size()) / 30.0;
}

void ImageView::startAnimating() {
  // Calling this during an animation does not start it over.
  if (animationImages_.empty() || animating_) return;
  animating_ = true;
  animationStart_ = fnd::Clock::monotonic();
  // The view must be owned by a shared_ptr for this. The timer's callback gets only a weak
  // pointer, so a running animation does not keep the view alive.
  std::weak_ptr<ImageView> weak = std::dynamic_pointer_cast<ImageView>(shared_from_this());
  double frameTime = animationDuration() / double(animationImages_.size());
  timer_ = fnd::Timer::scheduledTimer(frameTime, true, [weak](fnd::Timer& t) {
    auto self = weak.lock();
    if (!self) return t.invalidate();
    self->setNeedsDisplay();
    // Once the rounds are used up, this ends the timer and has the still image drawn.
    if (!self->isAnimating()) self->stopAnimating();
  });
  setNeedsDisplay();
}

void ImageView::stopAnimating() {
  animating_ = false;
  if (auto t = std::dynamic_pointer_cast<fnd::Timer>(timer_)) t->invalidate();
  timer_.reset();
  setNeedsDisplay();
}

// animating_ records that the animation was started; the clock decides whether it is still within
// its rounds. With 2 rounds of 0.5 s this turns false at 1 s, even before the timer calls
// stopAnimating.
bool ImageView::isAnimating() const {
  if (!animating_ || animationImages_.empty()) return false;
  if (repeatCount_ == 0) return true;
  return fnd::Clock::monotonic() - animationStart_ < animationDuration() * double(repeatCount_);
}

// Uses the still image, also while highlighted or animating, and ignores the proposed size.
gfx::Size ImageView::sizeThatFits(gfx::Size) const { return image_.size(); }

gfx::Rect ImageView::fitRect(gfx::Size s, const gfx::Rect& b, ContentMode mode) {
  double w = s.width, h = s.height;
  switch (mode) {
    case ContentMode::ScaleToFill:
    case ContentMode::Redraw:
      return b;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
      // An empty image cannot be scaled, and this keeps the divisions below from dividing by zero.
      if (w <= 0 || h <= 0) return b;
      // A 100 by 50 image in a 200 by 200 box has ratios 2 and 4. Fit takes 2 and gives 200 by
      // 100, with bands above and below; fill takes 4 and gives 400 by 200, overhanging by 100 on
      // each side.
      double k = mode == ContentMode::ScaleAspectFit ? std::min(b.size.width / w, b.size.height / h)
                                                     : std::max(b.size.width / w, b.size.height / h);
      w *= k;
      h *= k;
      return {b.midX() - w / 2, b.midY() - h / 2, w, h};
    }
    default:
      break;
  }
  // The other modes keep the image's own size. It starts centred, and the switch then moves only
  // the axes that the mode names.
  double x = b.midX() - w / 2, y = b.midY() - h / 2;
  switch (mode) {
    case ContentMode::Top: y = b.minY(); break;
    case ContentMode::Bottom: y = b.maxY() - h; break;
    case ContentMode::Left: x = b.minX(); break;
    case ContentMode::Right: x = b.maxX() - w; break;
    case ContentMode::TopLeft: x = b.minX(); y = b.minY(); break;
    case ContentMode::TopRight: x = b.maxX() - w; y = b.minY(); break;
    case ContentMode::BottomLeft: x = b.minX(); y = b.maxY() - h; break;
    case ContentMode::BottomRight: x = b.maxX() - w; y = b.maxY() - h; break;
    default: break;
  }
  return {x, y, w, h};
}

void ImageView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  gfx::Image img = displayedImage();
  if (img.isNull()) return;
  ctx.save();
  // Fill and the unscaled modes can reach past the bounds, so the picture is cut off there.
  ctx.clipToRect(bounds());
  ctx.drawImage(img, fitRect(img.size(), bounds(), contentMode()));
  ctx.restore();
}

void ImageView::layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) {
  View::layerBoundsDidChange(layer, oldBounds);
  // A change of origin alone, as in scrolling, does not need a new drawing.
  if (oldBounds.size != bounds().size) setNeedsDisplay();
}

}  // namespace ui
