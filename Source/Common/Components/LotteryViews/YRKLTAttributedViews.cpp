/*
 * Draws attributed text for the lottery pages in several ways: through a text layer inside a
 * label, straight from the top of a view, or placed by insets and vertical centring. The grid cell
 * is built from the inset views, one per column, and finds them again by tag when it updates or
 * draws. Label ranges refer to the current text, so the text comes first and colours, fonts and
 * underlines follow. In the inset view the order is insets, then string, because the alignment is
 * written into the string as it arrives.
 */
#include "YRKLTAttributedViews.h"

#include "CommonDrawFunc.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Screen.h"
#include "YRKLTUIUtil.h"

namespace yrk {

// ---------------------------------------------------------------- attributed label

YRKLTAttributedLabel::YRKLTAttributedLabel(const gfx::Rect& frame) : ui::Label(frame) {
  // The text is drawn by the sublayer added here; the label itself paints no text, and its clear
  // background lets what lies behind show.
  setBackgroundColor(gfx::Color::clear());
  textLayer_ = std::make_shared<ui::TextLayer>();
  textLayer_->setWrapped(true);
  layer()->addSublayer(textLayer_);
}

void YRKLTAttributedLabel::setText(const std::string& text) {
  // The label keeps the text (readers and accessibility find it) but the layer draws it.
  ui::Label::setText(text);
  // A fresh string without attributes, so ranges set on the previous text are gone and have to be
  // set again.
  attString_ = gfx::AttributedString(text);
  apply();
}

// Accepts a range that starts on an existing character and ends within the text. For three
// characters (2, 1) fits, (2, 2) ends too late, and (3, 0) is refused although it is empty. With
// no text set, or an empty one, nothing fits, and the setters then return without a change.
bool YRKLTAttributedLabel::rangeFits(int64_t fromIndex, int64_t length) const {
  if (!attString_) return false;
  const int64_t size = static_cast<int64_t>(attString_->length());
  return fromIndex >= 0 && fromIndex <= size - 1 && length >= 0 && fromIndex + length <= size;
}

void YRKLTAttributedLabel::setColor(gfx::Color color, int64_t fromIndex, int64_t length) {
  if (!rangeFits(fromIndex, length)) return;
  gfx::TextAttributes a;
  a.foregroundColor = color;
  // Only the colour is filled in, so a font or underline already on the range stays.
  attString_->addAttributes(a, {size_t(fromIndex), size_t(length)});
  apply();
}

void YRKLTAttributedLabel::setFont(const gfx::Font& font, int64_t fromIndex, int64_t length) {
  if (!rangeFits(fromIndex, length)) return;
  gfx::TextAttributes a;
  a.font = font;
  attString_->addAttributes(a, {size_t(fromIndex), size_t(length)});
  apply();
}

// Numbers other than 1, 2 and 9 give no underline.
void YRKLTAttributedLabel::setStyle(int64_t style, int64_t fromIndex, int64_t length) {
  if (!rangeFits(fromIndex, length)) return;
  gfx::TextAttributes a;
  // The platform's numbers: 0 none, 1 single, 2 thick, 9 double.
  a.underline = style == 1   ? gfx::UnderlineStyle::Single
                : style == 2 ? gfx::UnderlineStyle::Thick
                : style == 9 ? gfx::UnderlineStyle::Double
                             : gfx::UnderlineStyle::None;
  attString_->addAttributes(a, {size_t(fromIndex), size_t(length)});
  apply();
}

// An empty mode means no paragraph style is added to the drawn string, and the layer keeps the
// mode it had last.
void YRKLTAttributedLabel::setAlignment(std::optional<ui::TextLayer::AlignmentMode> mode) {
  alignment_ = mode;
  apply();
}

// The text layer takes the string, the alignment and the label's whole bounds.
void YRKLTAttributedLabel::apply() {
  if (alignment_) textLayer_->setAlignmentMode(*alignment_);
  // Matches the layer's pixels to the screen's, so the glyphs stay sharp on a high-density
  // display.
  textLayer_->setContentsScale(ui::Screen::main().scale());
  if (attString_) {
    // The layer lays an attributed string out by its paragraph style alone: the alignment goes
    // into the string it draws.
    gfx::AttributedString drawn = *attString_;
    // Works on a copy: attString_ keeps just the caller's ranges, and a later change of alignment
    // starts from it again. An empty string has no range to put the style on.
    if (alignment_ && drawn.length() > 0) {
      gfx::ParagraphStyle paragraph;
      paragraph.alignment = *alignment_ == ui::TextLayer::AlignmentMode::Left        ? gfx::TextAlignment::Left
                            : *alignment_ == ui::TextLayer::AlignmentMode::Right     ? gfx::TextAlignment::Right
                            : *alignment_ == ui::TextLayer::AlignmentMode::Center    ? gfx::TextAlignment::Center
                            : *alignment_ == ui::TextLayer::AlignmentMode::Justified ? gfx::TextAlignment::Justified
                                                                                      : gfx::TextAlignment::Natural;
      gfx::TextAttributes a;
      a.paragraphStyle = paragraph;
      drawn.addAttributes(a, {0, drawn.length()});
    }
    textLayer_->setAttributedString(drawn);
  } else {
    // No text has been set yet, so the layer is given an empty string.
    textLayer_->setString(std::string());
  }
  // A sublayer does not follow the label's size by itself, which is why layoutSubviews comes back
  // here after a resize.
  textLayer_->setFrame({0, 0, bounds().width(), bounds().height()});
}

void YRKLTAttributedLabel::layoutSubviews() {
  ui::Label::layoutSubviews();
  apply();
}

// Left empty on purpose of the design above: the base label holds the same text, and drawing it
// here would show it twice, once without the ranges.
void YRKLTAttributedLabel::drawRect(gfx::Context&, const gfx::Rect&) {}

// ---------------------------------------------------------------- attributed view

YRKLTAttributedView::YRKLTAttributedView(const gfx::Rect& frame) : ui::View(frame) {}

void YRKLTAttributedView::setText(const gfx::AttributedString& text) {
  attriString_ = text;
  // The string is read again in drawRect, so a new one shows only after a redraw is requested.
  setNeedsDisplay();
}

void YRKLTAttributedView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ui::View::drawRect(ctx, rect);
  if (!attriString_) return;
  ctx.save();
  // Text that does not fit is cut at the rect. The save and restore around it keep the clip from
  // reaching later drawing in the same context.
  ctx.clipToRect(rect);
  gfx::TextLayout(*attriString_, rect.size).draw(ctx, rect.origin);
  ctx.restore();
}

// ---------------------------------------------------------------- attributed string view

YRKLTAttributedStringView::YRKLTAttributedStringView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::white());
}

// Stores the insets without a redraw. The origin uses them at the next drawing, but the alignment
// changes only with the next non-empty string, so call this first.
void YRKLTAttributedStringView::setLeftOffset(double leftOffset, double rightOffset, bool isVerticalAlignmentCenter) {
  leftOffset_ = leftOffset;
  rightOffset_ = rightOffset;
  isVerticalAlignmentCenter_ = isVerticalAlignmentCenter;
}

void YRKLTAttributedStringView::setAttributedString(const gfx::AttributedString& text) {
  // An empty string leaves the old text standing, so this call cannot be used to clear the view.
  if (text.empty()) return;
  curString_ = text;
  setAttributeDisplay(curString_);
  setNeedsDisplay();
}

// The left inset wins over the right: (8, 10) gives left, (0, 10) right and (0, 0) centred. The
// style covers the whole string, so differently coloured parts move together.
void YRKLTAttributedStringView::setAttributeDisplay(gfx::AttributedString& text) const {
  gfx::TextAttributes a;
  gfx::ParagraphStyle style;
  style.alignment = leftOffset_ > 0    ? gfx::TextAlignment::Left
                    : rightOffset_ > 0 ? gfx::TextAlignment::Right
                                       : gfx::TextAlignment::Center;
  a.paragraphStyle = style;
  text.addAttributes(a, {0, text.length()});
}

// Returns the height of the laid-out text, which textOrigin needs for centring; the height passed
// in is only the limit for the layout.
double YRKLTAttributedStringView::boundingWidthForHeight(double height, const gfx::AttributedString& text) {
  return gfx::TextLayout(text, {0, height}).size().height;
}

// Works out where the layout's corner goes. In a 100 by 40 view, a right inset of 10 moves the
// full-width layout to x = -10, so right-aligned text ends at 90. Text 18 high starts at (40 - 18)
// / 2 = 11 when centred, else at 0.
gfx::Point YRKLTAttributedStringView::textOrigin(const gfx::Rect& rect) const {
  const double h = rect.height();
  const double y = isVerticalAlignmentCenter_ ? (h - boundingWidthForHeight(h, curString_)) / 2 : 0;
  const double x = leftOffset_ > 0 ? leftOffset_ : rightOffset_ > 0 ? -rightOffset_ : 0;
  return {rect.minX() + x, rect.minY() + y};
}

void YRKLTAttributedStringView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  if (curString_.empty()) return;
  // The layout keeps the full size of the rect and is shifted, not narrowed, by the inset.
  gfx::TextLayout(curString_, {rect.width(), rect.height()}).draw(ctx, textOrigin(rect));
}

// ---------------------------------------------------------------- grid row

namespace YRKLTAttributedViews_detail {

// Read at each call, so a cell uses the screen's width at the time it is built.
double screenWidth() { return ui::Screen::main().bounds().size.width; }

}  // namespace YRKLTAttributedViews_detail

// Builds one text view per entity, side by side. Column widths are shares of the screen's width,
// even when a frame of another width is given; the frame decides the height.
YRKLTAttributedCell::YRKLTAttributedCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier,
                                         std::vector<AttributedCellEntity> entities,
                                         std::optional<gfx::Color> columnBackground, const gfx::Rect& frame)
    : ui::TableViewCell(style, reuseIdentifier), attributedArray_(std::move(entities)) {
  const double c = YRKLTAttributedViews_detail::screenWidth();
  gfx::Rect own = this->frame();
  own.size.width = c;
  setFrame(own);
  auto selected = std::make_shared<ui::View>(this->frame());
  selected->setBackgroundColor(kSelectedColor);
  setSelectedBackgroundView(selected);
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  // A frame with a zero side counts as not given: the cell then keeps its default height and the
  // screen's width.
  if (frame.size.width != 0 && frame.size.height != 0) setFrame(frame);
  float x = 0;
  for (size_t i = 0; i < attributedArray_.size(); ++i) {
    const AttributedCellEntity& e = attributedArray_[i];
    // One point is left free above and to the right of each column for the grid lines. On a
    // 320-point screen a second column with a share of 0.25 starts at 80 and is 79 wide.
    auto column = std::make_shared<YRKLTAttributedStringView>(
        gfx::Rect{double(x), 1, c * e.widthPercent - 1, this->frame().height() - 1});
    if (columnBackground) column->setBackgroundColor(*columnBackground);
    column->setLeftOffset(e.offsetLeft, e.offsetRight, true);
    // The tag is the only link back to the column: column() looks it up, so other subviews must
    // not use tags in this range.
    column->setTag(kColumnTagBase + int64_t(i));
    addSubview(column);
    x += float(c * e.widthPercent);
  }
}

// Gives null when no text view carries the tag, so callers check the result.
std::shared_ptr<YRKLTAttributedStringView> YRKLTAttributedCell::column(size_t index) {
  return std::dynamic_pointer_cast<YRKLTAttributedStringView>(viewWithTag(kColumnTagBase + int64_t(index)));
}

// Stops at the shorter of the two lists, and an empty string is ignored by the view: in both cases
// the column keeps its old text.
void YRKLTAttributedCell::updateData(const std::vector<gfx::AttributedString>& strings) {
  for (size_t i = 0; i < attributedArray_.size() && i < strings.size(); ++i)
    if (auto view = column(i)) view->setAttributedString(strings[i]);
}

void YRKLTAttributedCell::updateDataForLive(const std::vector<gfx::AttributedString>& strings, int64_t twoLineIndex) {
  for (size_t i = 0; i < attributedArray_.size() && i < strings.size(); ++i) {
    auto view = column(i);
    if (!view) continue;
    if (int64_t(i) != twoLineIndex) {
      view->setAttributedString(strings[i]);
      continue;
    }
    const std::string text = strings[i].string();
    std::string first, second;
    // Splits only at a single line break: "2:1\n半场1:0" gives two lines. With none, or with more
    // than one, both parts stay empty and the labels are blanked.
    if (const size_t cut = text.find('\n'); cut != std::string::npos && text.find('\n', cut + 1) == std::string::npos) {
      first = text.substr(0, cut);
      second = text.substr(cut + 1);
    }
    // The lines take their place from the column's frame, the second 12 points below the first.
    // The column's own view keeps whatever text it had.
    const gfx::Rect f = view->frame();
    const std::pair<int64_t, std::pair<double, std::string>> lines[] = {{kLiveLineTag1, {f.minY() + 1, first}},
                                                                       {kLiveLineTag2, {f.minY() + 1 + 12, second}}};
    for (const auto& [tag, place] : lines) {
      auto label = std::dynamic_pointer_cast<ui::Label>(viewWithTag(tag));
      // The two labels are made on the first update and found by tag afterwards. Later updates
      // change their text but not their position.
      if (!label) {
        label = YRKLTUIUtil::createLabelWithFrame({f.minX(), place.first, f.width(), 15}, place.second,
                                                  gfx::Color::black(), gfx::Font::systemFont(11));
        label->setTag(tag);
        addSubview(label);
      } else {
        label->setText(place.second);
      }
    }
  }
}

// Draws the grid lines under the columns: one along the top and one between neighbouring columns.
void YRKLTAttributedCell::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  if (attributedArray_.empty()) return;
  CommonDrawFunc::drawLineX1Y1X2Y2ClrWidth(ctx, 0, 0, rect.width(), 0, kGridColor, 1);
  float x = 0;
  for (size_t i = 0; i < attributedArray_.size(); ++i) {
    if (auto view = column(i)) {
      gfx::Rect f = view->frame();
      // Fits the columns to the height being drawn, since the row may have another height now than
      // when it was built. The point taken off matches the gap at the top.
      f.size.height = rect.height() - 1;
      view->setFrame(f);
    }
    // The last column has no line on its right, so n columns get n - 1 lines.
    if (i + 1 == attributedArray_.size()) break;
    // Adds up shares of the drawn width: with 0.25, 0.25 and 0.5 of 320 the lines stand at 80 and
    // 160, where the columns begin when the row is as wide as the screen.
    x += float(rect.width() * attributedArray_[i].widthPercent);
    CommonDrawFunc::drawLineX1Y1X2Y2ClrWidth(ctx, x, 0, x, rect.height() + 1, kGridColor, 1);
  }
}

}  // namespace yrk
