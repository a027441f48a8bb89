#pragma once
// The y axis of a chart pane: horizontal grid lines across the pane (solid, dashed or not drawn),
// each with an optional value label in a label column at the left or the right end of the axis
// rectangle. The axis pulls YRKAxisLineItem records (bottom first) from its data source at paint
// time; the axis-Y strategies (YRKAxisYStrategies.h) make them from the pane's value range.
//
// Placement by an item's textLocationType bits:
//   2  labels at the right: the label starts at the column's left edge (maxX - labelSpace) and
//      the line stops there
//   4  labels at the left: the label ends at the column's right edge (x + labelSpace) and the
//      line starts there
//   8  label above the line, 16 centred on it, 32 below it
// Type 0 means 4 for the line, and 4+8 on the first item, 4+32 on the last, 4+16 on the others,
// so the bottom and top labels stay inside the pane. An axis rectangle exactly as wide as the
// label column draws labels only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/AttributedString.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "YRKDrawing.h"
#include "YRKDrawingItems.h"

namespace yrk {

enum YRKAxisTextLocation : int {
  kYRKAxisTextRight = 2,
  kYRKAxisTextLeft = 4,
  kYRKAxisTextAbove = 8,
  kYRKAxisTextCentre = 16,
  kYRKAxisTextBelow = 32,
};

class YRKAxisLineItem : public virtual YRKDrawingItem {
 public:
  YRKAxisLineItem* asAxisLineItem() override { return this; }
  // Only y is used: the line's y in real coordinates.
  virtual gfx::Point location() const = 0;
  // None: no label.
  virtual const std::optional<std::string>& labelText() const = 0;
  // None: the axis's label colour.
  virtual OptionalColor textColor() const = 0;
  // 0: the axis's line width.
  virtual double lineWidth() const = 0;
  // None: the axis's line colour.
  virtual OptionalColor lineColor() const = 0;
  virtual gfx::TextAlignment textAlignment() const = 0;
  virtual int textLocationType() const = 0;
  // Draw the label only.
  virtual bool notDrawLine() const = 0;
  // Dash and gap lengths in points; none: solid.
  virtual const std::optional<std::vector<double>>& dashLengths() const = 0;
};

// A new item: no label, no colours, width 0, type 0, a solid line that is drawn.
class YRKAxisItem final : public YRKAxisLineItem {
 public:
  gfx::Point location() const override { return location_; }
  void setLocation(gfx::Point location) { location_ = location; }
  const std::optional<std::string>& labelText() const override { return labelText_; }
  void setLabelText(std::optional<std::string> text) { labelText_ = std::move(text); }
  OptionalColor textColor() const override { return textColor_; }
  void setTextColor(OptionalColor color) { textColor_ = color; }
  double lineWidth() const override { return lineWidth_; }
  void setLineWidth(double width) { lineWidth_ = width; }
  OptionalColor lineColor() const override { return lineColor_; }
  void setLineColor(OptionalColor color) { lineColor_ = color; }
  gfx::TextAlignment textAlignment() const override { return textAlignment_; }
  void setTextAlignment(gfx::TextAlignment alignment) { textAlignment_ = alignment; }
  int textLocationType() const override { return textLocationType_; }
  void setTextLocationType(int type) { textLocationType_ = type; }
  bool notDrawLine() const override { return notDrawLine_; }
  void setNotDrawLine(bool notDraw) { notDrawLine_ = notDraw; }
  const std::optional<std::vector<double>>& dashLengths() const override { return dashLengths_; }
  void setDashLengths(std::optional<std::vector<double>> lengths) { dashLengths_ = std::move(lengths); }
  // Not used by the axis.
  int64_t index() const { return index_; }
  void setIndex(int64_t index) { index_ = index; }

 private:
  gfx::Point location_;
  std::optional<std::string> labelText_;
  OptionalColor textColor_;
  double lineWidth_ = 0;
  OptionalColor lineColor_;
  gfx::TextAlignment textAlignment_ = gfx::TextAlignment::Left;
  int textLocationType_ = 0;
  bool notDrawLine_ = false;
  std::optional<std::vector<double>> dashLengths_;
  int64_t index_ = 0;
};

class YRKAxisDrawingBase : public YRKDrawingBase {
  FND_CLASS(YRKAxisDrawingBase)

 public:
  using YRKDrawingBase::YRKDrawingBase;

  OptionalColor lineColor() const { return lineColor_; }
  void setLineColor(OptionalColor color) { lineColor_ = color; }
  OptionalColor labelColor() const { return labelColor_; }
  void setLabelColor(OptionalColor color) { labelColor_ = color; }
  const gfx::Font& labelFont() const { return labelFont_; }
  void setLabelFont(const gfx::Font& font) { labelFont_ = font; }
  // Width of the label column in points.
  int labelSpace() const { return labelSpace_; }
  void setLabelSpace(int space) { labelSpace_ = space; }

  // Draws with word-wrapping line breaks.
  static void drawString(gfx::Context& ctx, const std::string& text, const gfx::Rect& rect, const gfx::Font& font,
                         gfx::Color color, gfx::TextAlignment alignment);
  static gfx::Size stringSize(const std::string& text, const gfx::Font& font, gfx::Size constrainedTo);

 private:
  int labelSpace_ = 0;
  OptionalColor lineColor_;
  OptionalColor labelColor_;
  gfx::Font labelFont_ = gfx::Font::systemFont(10);
};

class YRKAxisYDrawing : public YRKAxisDrawingBase {
  FND_CLASS(YRKAxisYDrawing)

 public:
  using YRKAxisDrawingBase::YRKAxisDrawingBase;

  bool axisLocationRight() const { return axisLocationRight_; }
  void setAxisLocationRight(bool right) { axisLocationRight_ = right; }

  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;

 private:
  bool axisLocationRight_ = false;
};

}  // namespace yrk
