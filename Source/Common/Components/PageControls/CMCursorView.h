#pragma once
// CMCursorView and CMCursorSection: the cross-hair lines of the time-share, K-line and fund
// charts. The view fills its sections' rectangles with theme colour 428 and follows the touched
// point; it never takes touches (they reach the chart below). Clear background, redrawn when its
// size changes.
//
// The charts use two: a vertical one as tall as the chart, with one-point strips over each chart
// area, shown at the touched x; a horizontal one with the single section (0, 0, chart width, 1),
// shown at the chart's left edge and the touched y. While the finger moves both move without
// animation.

#include <memory>
#include <optional>
#include <vector>

#include "Foundation/Object.h"
#include "UIKit/View.h"

namespace yrk {

class CMCursorSection : public fnd::Object {
  FND_CLASS(CMCursorSection)

 public:
  CMCursorSection() = default;
  explicit CMCursorSection(const gfx::Rect& rect) : rect_(rect) {}
  const gfx::Rect& rect() const { return rect_; }
  void setRect(const gfx::Rect& rect) { rect_ = rect; }

 private:
  gfx::Rect rect_;
};

class CMCursorView : public ui::View {
  FND_CLASS(CMCursorView)

 public:
  static constexpr uint64_t kLineColorID = 428;

  explicit CMCursorView(const gfx::Rect& frame = {});

  const std::vector<std::shared_ptr<CMCursorSection>>& sections() const { return sections_; }
  void setSections(std::vector<std::shared_ptr<CMCursorSection>> sections);
  // Kept for callers; the drawing takes the theme's colour.
  std::optional<gfx::Color> lineColor() const { return lineColor_; }
  void setLineColor(std::optional<gfx::Color> color) { lineColor_ = color; }

  // Moves the origin to the point (size kept) and shows the view.
  void showAtPoint(gfx::Point point);
  // Shows the view and moves its origin to the point, over 0.01 s linearly when animated.
  void moveToPoint(gfx::Point point, bool animated);

  ui::ViewPtr hitTest(gfx::Point point, const ui::Event* event = nullptr) override { return nullptr; }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::vector<std::shared_ptr<CMCursorSection>> sections_;
  std::optional<gfx::Color> lineColor_;
};

}  // namespace yrk
