#pragma once
// ui::PageControl: a row of dots, one per page, the current one highlighted. A tap on the
// right half of the control goes one page on, on the left half one page back, and sends
// ValueChanged when the page changed. currentPage from code is clamped and sends nothing.

#include "UIKit/Control.h"

namespace ui {

class PageControl : public Control {
  FND_CLASS(PageControl)

 public:
  static constexpr double kDotSize = 7;
  static constexpr double kDotSpacing = 9;

  explicit PageControl(const gfx::Rect& frame = {});

  int64_t numberOfPages() const { return pages_; }
  void setNumberOfPages(int64_t pages);
  int64_t currentPage() const { return current_; }
  void setCurrentPage(int64_t page);
  bool hidesForSinglePage() const { return hidesForSinglePage_; }
  void setHidesForSinglePage(bool on);
  gfx::Color pageIndicatorTintColor() const { return tint_; }
  void setPageIndicatorTintColor(gfx::Color c) { tint_ = c; setNeedsDisplay(); }
  gfx::Color currentPageIndicatorTintColor() const { return currentTint_; }
  void setCurrentPageIndicatorTintColor(gfx::Color c) { currentTint_ = c; setNeedsDisplay(); }

  // The size the dots of `pages` pages take (37 points high).
  static gfx::Size sizeForNumberOfPages(int64_t pages);
  // The rectangle of a page's dot in bounds coordinates.
  gfx::Rect dotRect(int64_t page) const;

  void endTrackingWithTouch(const Touch* touch, const Event* event) override;
  gfx::Size sizeThatFits(gfx::Size size) const override { return sizeForNumberOfPages(pages_); }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) override;

 private:
  void updateHidden();

  int64_t pages_ = 0;
  int64_t current_ = 0;
  bool hidesForSinglePage_ = false;
  gfx::Color tint_ = gfx::Color::fromWhite(1, 0.2);
  gfx::Color currentTint_ = gfx::Color::white();
  gfx::Point lastTouch_;
};

}  // namespace ui
