#pragma once
// ui::SegmentedControl: a row of titled segments of equal width, one of them selected.
//
// Setting selectedSegmentIndex, from code or by a touch on a segment, sends ValueChanged when
// the index changes: the pages built on this control rely on code-set selections running the
// same handler as a tap. A momentary control shows no lasting selection after a tap (the index
// goes back to NoSegment after the event). -1 (NoSegment) selects nothing; an index out of
// range is ignored.
//
// Titles draw in the tint colour, the selected one in white on the tint, unless a title colour
// is set for the state (Normal, Selected): setTitleTextColor, as the title text attributes of
// the platform's control.

#include <optional>
#include <string>
#include <vector>

#include "Graphics/Font.h"
#include "UIKit/Control.h"

namespace ui {

class SegmentedControl : public Control {
  FND_CLASS(SegmentedControl)

 public:
  static constexpr int64_t NoSegment = -1;

  explicit SegmentedControl(const gfx::Rect& frame = {});
  explicit SegmentedControl(std::vector<std::string> items);

  int64_t numberOfSegments() const { return int64_t(titles_.size()); }
  void insertSegmentWithTitle(std::string title, int64_t index, bool animated = false);
  void removeSegmentAtIndex(int64_t index, bool animated = false);
  void removeAllSegments();
  void setTitle(std::string title, int64_t index);
  // "" for an index out of range.
  std::string titleForSegmentAtIndex(int64_t index) const;

  int64_t selectedSegmentIndex() const { return selected_; }
  void setSelectedSegmentIndex(int64_t index);
  bool isMomentary() const { return momentary_; }
  void setMomentary(bool on) { momentary_ = on; }

  gfx::Color tintColor() const { return tint_; }
  void setTintColor(gfx::Color c) { tint_ = c; setNeedsDisplay(); }
  // Normal or Selected; another state is ignored.
  void setTitleTextColor(gfx::Color color, ControlState state);
  gfx::Color titleTextColor(ControlState state) const;
  const gfx::Font& font() const { return font_; }
  void setFont(const gfx::Font& font) { font_ = font; setNeedsDisplay(); }

  // The segment under a point in bounds coordinates (NoSegment outside).
  int64_t segmentAtPoint(gfx::Point p) const;
  gfx::Rect rectForSegment(int64_t index) const;

  bool beginTrackingWithTouch(const Touch& touch, const Event* event) override;
  gfx::Size sizeThatFits(gfx::Size size) const override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) override;

 private:
  std::vector<std::string> titles_;
  int64_t selected_ = NoSegment;
  bool momentary_ = false;
  gfx::Color tint_ = gfx::Color::fromRGB(0, 122, 255);
  gfx::Font font_;
  std::optional<gfx::Color> normalTitle_, selectedTitle_;
};

}  // namespace ui
