#pragma once
// SmartPageControl: page dots whose dots and current-page marker the owner draws through
// callbacks (advertisement carousels, the news advertisement cell, the emoji keyboard).
//
// Dots: `numberOfPages` views of `indicators` x `indicators` in one horizontal row centred in the
// control, `margin` apart (5 while margin is not above 0); no gap before the first dot or after
// the last. renderPageIndicator(i, dot) draws dot i each time the dots are laid out. The dots are
// rebuilt when the number of pages is set to a new count (and when the control enters a view);
// then dot 0 is highlighted. A count of 0 removes every dot and the marker.
//
// Marker: made when the control enters a view, `currentIndicators` square, drawn once by
// renderCurrentPageIndicator. Highlighting page i takes dot i out, puts back the dot the marker
// covered (its tag), centres the marker on dot i, tags it i and sends value-changed, also when
// the page was set by code or was already current. A tap on another dot makes it current.
//
// handleValueChange(control) hears every value-changed; pages may add their own targets too.
// Negative counts and pages are ignored, and only existing dots are highlighted.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "UIKit/Control.h"

namespace yrk {

// The five properties the page-dot controls share.
class PageControlGobleProperty {
 public:
  using RenderIndicator = std::function<void(int64_t index, const ui::ViewPtr& dot)>;
  using RenderCurrentIndicator = std::function<void(const ui::ViewPtr& marker)>;
  using ValueChange = std::function<void(ui::Control& control)>;

  virtual ~PageControlGobleProperty() = default;
  virtual int64_t numberOfPages() const = 0;
  virtual void setNumberOfPages(int64_t pages) = 0;
  virtual int64_t currentPage() const = 0;
  virtual void setCurrentPage(int64_t page) = 0;
  virtual void setRenderPageIndicator(RenderIndicator render) = 0;
  virtual void setRenderCurrentPageIndicator(RenderCurrentIndicator render) = 0;
  virtual void setHandleValueChange(ValueChange handler) = 0;
};

class SmartPageControl : public ui::Control, public PageControlGobleProperty {
  FND_CLASS(SmartPageControl)

 public:
  static constexpr double kDefaultMargin = 5;

  explicit SmartPageControl(const gfx::Rect& frame = {});
  ~SmartPageControl() override;

  int64_t numberOfPages() const override { return numberOfPages_; }
  void setNumberOfPages(int64_t pages) override;
  int64_t currentPage() const override { return currentPage_; }
  void setCurrentPage(int64_t page) override;
  void setRenderPageIndicator(RenderIndicator render) override { renderPageIndicator_ = std::move(render); }
  void setRenderCurrentPageIndicator(RenderCurrentIndicator render) override {
    renderCurrentPageIndicator_ = std::move(render);
  }
  void setHandleValueChange(ValueChange handler) override { handleValueChange_ = std::move(handler); }

  double margin() const { return margin_; }
  void setMargin(double margin) { margin_ = margin; }
  double indicators() const { return indicators_; }
  void setIndicators(double side) { indicators_ = side; }
  double currentIndicators() const { return currentIndicators_; }
  void setCurrentIndicators(double side) { currentIndicators_ = side; }
  const std::vector<ui::ViewPtr>& pageIndicators() const { return pageIndicators_; }
  const ui::ViewPtr& currentPageIndicator() const { return currentPageIndicator_; }

  // The frame of dot i for the control's current bounds.
  gfx::Rect dotFrame(size_t index) const;

  void willMoveToSuperview(ui::View* newSuperview) override;
  void layoutSubviews() override;
  void endTrackingWithTouch(const ui::Touch* touch, const ui::Event* event) override;

 private:
  void renderIndicators();
  void layoutDots();
  void highlight(int64_t page);

  int64_t numberOfPages_ = 0;
  int64_t currentPage_ = 0;
  double margin_ = 0;
  double indicators_ = 2;
  double currentIndicators_ = 3;
  std::vector<ui::ViewPtr> pageIndicators_;
  ui::ViewPtr currentPageIndicator_;
  RenderIndicator renderPageIndicator_;
  RenderCurrentIndicator renderCurrentPageIndicator_;
  ValueChange handleValueChange_;
};

}  // namespace yrk
