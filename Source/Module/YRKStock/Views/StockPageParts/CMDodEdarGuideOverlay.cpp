/*
 * Dims a window except for a hole over the carousel and shows a hint beside it, in two steps
 * driven by taps. showInWindow installs the overlay, measures the hole from the carousel's resting
 * frame and places the first hint. A tap while step_ is 1 opens the carousel, measures the hole
 * again and swaps the hint; a tap at any other step removes the overlay. cutOut_ links the parts:
 * showHint aims the arrow by it and drawRect leaves it undimmed, so it has to be set before either
 * runs.
 */
#include "CMDodEdarGuideOverlay.h"

#include <algorithm>

#include "CMDodEdarCarouselView.h"
#include "Graphics/Context.h"
#include "UIKit/Label.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"

namespace yrk {

namespace CMDodEdarGuideOverlay_detail {

constexpr gfx::Size kExpandHintSize{170.5, 22.5};
// The hint is 170.5 wide, so 15 points remain between its right edge and the cut-out.
constexpr double kExpandHintGap = 185.5;  // from the hint's left edge to the cut-out's
constexpr gfx::Size kShrinkHintSize{126.5, 21};
constexpr double kShrinkHintDrop = 20;

// A hint: white text on a dark rounded backing with a small arrow pointing at the carousel: right
// (at the middle of the right edge) or up (at `arrowX`).
class GuideHint : public ui::View {
 public:
  GuideHint(const gfx::Rect& frame, const std::string& text, bool arrowRight, double arrowX)
      : ui::View(frame), arrowRight_(arrowRight), arrowX_(arrowX) {
    setOpaque(false);
    label_ = std::make_shared<ui::Label>();
    label_->setText(text);
    label_->setFont(gfx::Font::boldSystemFont(13));
    label_->setTextColor(gfx::Color::white());
    label_->setTextAlignment(gfx::TextAlignment::Center);
    // backing() depends on arrowRight_ and the bounds, both set by the initialiser list, so the
    // text is centred in the backing and not over the arrow's margin.
    label_->setFrame(backing());
    addSubview(label_);
  }
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    const gfx::Rect b = bounds();
    const gfx::Rect r = backing();
    ctx.setFillColor(gfx::Color(0, 0, 0, 0.6));
    ctx.beginPath();
    // The cap keeps the ends round on low backings: 22.5 high gives a radius of 8, 15 high gives
    // 7.5.
    ctx.addRoundedRect(r, std::min(r.height() / 2, 8.0));
    ctx.fillPath();
    ctx.setFillColor(gfx::Color::white());
    ctx.beginPath();
    if (arrowRight_) {
      ctx.moveTo(b.maxX(), b.midY());
      ctx.lineTo(b.maxX() - 9, b.midY() - 5);
      ctx.lineTo(b.maxX() - 9, b.midY() + 5);
    } else {
      ctx.moveTo(arrowX_, 0);
      ctx.lineTo(arrowX_ - 5, 6);
      ctx.lineTo(arrowX_ + 5, 6);
    }
    ctx.closePath();
    ctx.fillPath();
  }

 private:
  // The text's rounded backing, beside the arrow.
  gfx::Rect backing() const {
    const gfx::Rect b = bounds();
    // The arrow takes 9 points on the right or 6 at the top, the same numbers drawRect uses for
    // its base. A 126.5 by 21 hint pointing up keeps a backing 15 high.
    return arrowRight_ ? gfx::Rect{0, 0, b.width() - 9, b.height()} : gfx::Rect{0, 6, b.width(), b.height() - 6};
  }

  bool arrowRight_;
  double arrowX_;
  std::shared_ptr<ui::Label> label_;
};

}  // namespace CMDodEdarGuideOverlay_detail

using namespace CMDodEdarGuideOverlay_detail;

std::shared_ptr<CMDodEdarGuideOverlay> CMDodEdarGuideOverlay::showInWindow(
    ui::Window& window, const std::shared_ptr<CMDodEdarCarouselView>& carousel) {
  if (!carousel || !carousel->superview()) return nullptr;
  // The tag set in the constructor finds an overlay still on the window, so a repeated call
  // replaces it instead of dimming twice.
  if (auto old = window.viewWithTag(kTag)) old->removeFromSuperview();
  auto overlay = std::make_shared<CMDodEdarGuideOverlay>(window.bounds());
  // The overlay joins the window and gets its carousel before carouselFrame is called, which
  // converts between the two views' coordinates and returns an empty rectangle without a carousel.
  window.addSubview(overlay);
  overlay->carousel_ = carousel;
  // defaultFrame covers the handle and first slot; the carousel's own frame is wider and would
  // stretch the hole past them.
  overlay->cutOut_ = overlay->carouselFrame(carousel->defaultFrame());
  const gfx::Rect& c = overlay->cutOut_;
  overlay->showHint(kExpandHint,
                    {std::max(c.x() - kExpandHintGap, 0.0), c.midY() - kExpandHintSize.height / 2, kExpandHintSize.width,
                     kExpandHintSize.height},
                    true);
  std::weak_ptr<CMDodEdarGuideOverlay> weak = overlay;
  ui::addGestureRecognizer(*overlay, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto o = weak.lock()) o->touch();
  }));
  return overlay;
}

CMDodEdarGuideOverlay::CMDodEdarGuideOverlay(const gfx::Rect& frame) : ui::View(frame) {
  setTag(kTag);
  setOpaque(false);
  setBackgroundColor(gfx::Color::clear());
}

gfx::Rect CMDodEdarGuideOverlay::carouselFrame(const gfx::Rect& frameInSuperview) const {
  auto carousel = carousel_.lock();
  if (!carousel || !carousel->superview()) return {};
  return carousel->superview()->convertRectToView(frameInSuperview, this);
}

void CMDodEdarGuideOverlay::showHint(const std::string& text, const gfx::Rect& frame, bool arrowRight) {
  if (hint_) hint_->removeFromSuperview();
  // Turns the cut-out's centre into the hint's own x and keeps it 6 points from either end, so the
  // arrow's 5-point half-width fits. The inner max stops the upper limit falling below the lower,
  // which std::clamp does not allow.
  hint_ = std::make_shared<GuideHint>(frame, text, arrowRight,
                                      std::clamp(cutOut_.midX() - frame.x(), 6.0, std::max(6.0, frame.width() - 6)));
  addSubview(hint_);
}

void CMDodEdarGuideOverlay::touch() {
  if (step_ == 1) {
    step_ = 2;
    if (auto carousel = carousel_.lock()) {
      // setStatus moves the strip at once, so the frame read next is already the open one. If the
      // carousel is gone, the earlier cut-out stays and places the second hint.
      carousel->setStatus(1);
      cutOut_ = carouselFrame(carousel->frame());
    }
    // Centred 20 points below the opened carousel, kept on screen.
    const double x = std::clamp(cutOut_.midX() - kShrinkHintSize.width / 2, 0.0,
                                std::max(0.0, bounds().width() - kShrinkHintSize.width));
    showHint(kShrinkHint,
             {x, cutOut_.maxY() + kShrinkHintDrop - kShrinkHintSize.height / 2, kShrinkHintSize.width,
              kShrinkHintSize.height},
             false);
    setNeedsDisplay();
    return;
  }
  removeFromSuperview();
}

// A point in the hole lies inside both outlines, an even count, so it stays unpainted whichever
// way the inner path runs. An empty cut-out dims the whole view.
void CMDodEdarGuideOverlay::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  // The dimming with the cut-out: the whole view and the cut-out, filled even-odd.
  const gfx::Rect& c = cutOut_;
  const double r = std::min({kCornerRadius, c.width() / 2, c.height() / 2});
  ctx.setFillColor(gfx::Color(0, 0, 0, 0.5));
  ctx.beginPath();
  ctx.addRect(bounds());
  if (!c.isEmpty()) {
    ctx.moveTo(c.maxX(), c.y());
    ctx.lineTo(c.maxX(), c.maxY());
    ctx.lineTo(c.x() + r, c.maxY());
    ctx.addArcToPoint({c.x(), c.maxY()}, {c.x(), c.maxY() - r}, r);
    ctx.lineTo(c.x(), c.y() + r);
    ctx.addArcToPoint({c.x(), c.y()}, {c.x() + r, c.y()}, r);
    ctx.closePath();
  }
  ctx.eoFillPath();
}

}  // namespace yrk
