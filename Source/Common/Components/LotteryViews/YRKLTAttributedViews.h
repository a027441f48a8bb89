#pragma once
// Texts of several colours, fonts or alignments in one line, and the grid row built of them.
//
// YRKLTAttributedLabel: a label whose text is coloured, sized and underlined range by range. Its
// text is drawn by a text layer over the label (the label draws nothing itself); setText drops
// earlier ranges. A range applies only when 0 <= start <= length - 1 and start + length <= the
// text's length (UTF-16 units), else it is ignored. `alignment` lines the whole text up in the
// label's bounds (the text layer draws the string with it as its paragraph alignment).
//
// YRKLTAttributedView: one attributed string drawn from its top-left corner; what does not fit
// is cut.
//
// YRKLTAttributedStringView: one attributed string, left-aligned leftOffset in from the left edge
// when leftOffset > 0, else right-aligned rightOffset in from the right edge when rightOffset > 0,
// else centred; with isVerticalAlignmentCenter (the default) the text block is centred
// vertically, else it starts at the top. The alignment is fixed when the string arrives:
// setLeftOffset stores the insets and changes nothing drawn until the next string. An empty
// string is ignored (the previous text stays). White background.
//
// YRKLTAttributedCell: a grid row of columns (AttributedCellEntity: insets and the column's share
// of the screen width): column i is a string view tagged 1000 + i at x = the sum of the earlier
// shares times the screen width, 1 below the top, its share times the width less 1 wide. The row
// draws a line of 255, 239, 216 along its top and between its columns. updateData gives column i
// string i (columns without one keep theirs); updateDataForLive shows column k's two lines (split
// at "\n"; anything but exactly two lines shows none) in two labels tagged 2001 and 2002, 12
// points apart, leaving column k's own view as it was. Selected background 54, 54, 54.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/AttributedString.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TextLayer.h"
#include "UIKit/View.h"

namespace yrk {

class YRKLTAttributedLabel : public ui::Label {
  FND_CLASS(YRKLTAttributedLabel)

 public:
  explicit YRKLTAttributedLabel(const gfx::Rect& frame = {});

  void setText(const std::string& text);
  void setColor(gfx::Color color, int64_t fromIndex, int64_t length);
  void setFont(const gfx::Font& font, int64_t fromIndex, int64_t length);
  void setStyle(int64_t style, int64_t fromIndex, int64_t length);

  const std::optional<gfx::AttributedString>& attString() const { return attString_; }
  const std::optional<ui::TextLayer::AlignmentMode>& alignment() const { return alignment_; }
  void setAlignment(std::optional<ui::TextLayer::AlignmentMode> mode);
  const std::shared_ptr<ui::TextLayer>& textLayer() const { return textLayer_; }

  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  bool rangeFits(int64_t fromIndex, int64_t length) const;
  void apply();

  std::shared_ptr<ui::TextLayer> textLayer_;
  std::optional<gfx::AttributedString> attString_;
  std::optional<ui::TextLayer::AlignmentMode> alignment_;
};

class YRKLTAttributedView : public ui::View {
  FND_CLASS(YRKLTAttributedView)

 public:
  explicit YRKLTAttributedView(const gfx::Rect& frame = {});
  const std::optional<gfx::AttributedString>& attriString() const { return attriString_; }
  void setText(const gfx::AttributedString& text);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::optional<gfx::AttributedString> attriString_;
};

class YRKLTAttributedStringView : public ui::View {
  FND_CLASS(YRKLTAttributedStringView)

 public:
  explicit YRKLTAttributedStringView(const gfx::Rect& frame = {});

  double leftOffset() const { return leftOffset_; }
  double rightOffset() const { return rightOffset_; }
  bool isVerticalAlignmentCenter() const { return isVerticalAlignmentCenter_; }
  void setLeftOffset(double leftOffset, double rightOffset, bool isVerticalAlignmentCenter);
  void setAttributedString(const gfx::AttributedString& text);
  const gfx::AttributedString& curString() const { return curString_; }

  // The height the string takes laid out on one unlimited line, at most `height`.
  static double boundingWidthForHeight(double height, const gfx::AttributedString& text);
  // Where the text's layout box starts when drawn in `rect`.
  gfx::Point textOrigin(const gfx::Rect& rect) const;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  void setAttributeDisplay(gfx::AttributedString& text) const;

  double leftOffset_ = 0;
  double rightOffset_ = 0;
  bool isVerticalAlignmentCenter_ = true;
  gfx::AttributedString curString_;
};

struct AttributedCellEntity {
  double offsetLeft = 0;
  double offsetRight = 0;
  double widthPercent = 0;
  bool isVerticalAlignmentCenter = true;
};

class YRKLTAttributedCell : public ui::TableViewCell {
  FND_CLASS(YRKLTAttributedCell)

 public:
  static constexpr int64_t kColumnTagBase = 1000;
  static constexpr int64_t kLiveLineTag1 = 2001;
  static constexpr int64_t kLiveLineTag2 = 2002;
  static constexpr gfx::Color kGridColor = gfx::Color::fromRGB(255, 239, 216);
  static constexpr gfx::Color kSelectedColor = gfx::Color::fromRGB(54, 54, 54);

  // The row of the entities; the columns take `columnBackground` when given, the cell `frame`
  // when its width and height are not zero.
  YRKLTAttributedCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier,
                      std::vector<AttributedCellEntity> entities,
                      std::optional<gfx::Color> columnBackground = std::nullopt, const gfx::Rect& frame = {});

  const std::vector<AttributedCellEntity>& attributedArray() const { return attributedArray_; }
  std::shared_ptr<YRKLTAttributedStringView> column(size_t index);

  void updateData(const std::vector<gfx::AttributedString>& strings);
  void updateDataForLive(const std::vector<gfx::AttributedString>& strings, int64_t twoLineIndex);

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::vector<AttributedCellEntity> attributedArray_;
};

}  // namespace yrk
