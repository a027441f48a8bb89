#pragma once
// CMDodEdarGuideOverlay: the one-time guide to the live-room carousel, laid over the whole
// application window (tag 9199, like the page's other floating views).
//
// Step 1: the window dims (black at 50 %) except a cut-out around the carousel's default frame,
// rounded on its left corners (radius 10), with the hint "expand" (170.5 × 22.5) left of it at
// x = max(cut-out left − 185.5, 0), vertically centred on the cut-out.
// The first touch opens the carousel (status 1), cuts out its open frame instead and shows the
// hint "shrink" (126.5 × 21) centred 20 points below it. The next touch removes the overlay.
//
// The hints are drawn here (an arrow and a line of text in white) rather than read from picture
// files, so that they need no artwork.
//
// For tests: step(), cutOut(), hint() (the hint view shown), touch() (what a tap does).
// Main thread only.

#include <cstdint>
#include <memory>

#include "UIKit/View.h"

namespace ui {
class Label;
class Window;
}  // namespace ui

namespace yrk {

class CMDodEdarCarouselView;

class CMDodEdarGuideOverlay : public ui::View {
  FND_CLASS(CMDodEdarGuideOverlay)

 public:
  static constexpr int64_t kTag = 9199;
  static constexpr double kCornerRadius = 10;
  static constexpr char kExpandHint[] = "点击这里展开直播间";
  static constexpr char kShrinkHint[] = "点击这里收起";

  // Puts the overlay on `window` (removing the window's floating view first) for `carousel`.
  static std::shared_ptr<CMDodEdarGuideOverlay> showInWindow(ui::Window& window,
                                                             const std::shared_ptr<CMDodEdarCarouselView>& carousel);

  explicit CMDodEdarGuideOverlay(const gfx::Rect& frame);
  int step() const { return step_; }
  const gfx::Rect& cutOut() const { return cutOut_; }
  const std::shared_ptr<ui::View>& hint() const { return hint_; }
  void touch();

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  // The carousel's frame in the overlay's coordinates.
  gfx::Rect carouselFrame(const gfx::Rect& frameInSuperview) const;
  void showHint(const std::string& text, const gfx::Rect& frame, bool arrowRight);

  std::weak_ptr<CMDodEdarCarouselView> carousel_;
  int step_ = 1;
  gfx::Rect cutOut_;
  std::shared_ptr<ui::View> hint_;
};

}  // namespace yrk
