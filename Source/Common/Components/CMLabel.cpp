/*
 * Draws text with control over its vertical place and its spacing, and reports touches on a tile.
 * CMLabel leaves the drawing to the base label and shifts the canvas so that the text lands on the
 * aligned rectangle. SmartLabel lays out an attributed string itself and rebuilds it from the
 * label's current properties before measuring or drawing. SmartView passes a touch's start on at
 * once and its end or cancellation after a delay.
 */
#include "CMLabel.h"

#include <cmath>

#include "Foundation/Dispatch.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"

namespace yrk {

namespace cm_label_detail {

// Drops a '\r' only when '\n' follows; a lone '\r' stays. "a\r\nb\rc" becomes "a\nb\rc".
std::string withPlainBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out.push_back(text[i]);
  return out;
}

}  // namespace cm_label_detail

// ---- CMLabel ----

CMLabel::CMLabel(const gfx::Rect& frame) : ui::Label(frame) { setBackgroundColor(gfx::Color::clear()); }

void CMLabel::setVerticalAlignment(int32_t alignment) {
  verticalAlignment_ = alignment;
  setNeedsDisplay();
}

gfx::Rect CMLabel::textRectForBounds(const gfx::Rect& box, int64_t numberOfLines) const {
  (void)numberOfLines;  // sizeThatFits already honours the label's line count
  // The height is capped at the box, so text that is too tall starts at the box's top under every
  // alignment.
  const double textHeight = std::min(sizeThatFits({box.width(), box.height()}).height, box.height());
  // Centring is the starting value and only top and bottom override it, which is why unknown
  // alignments centre. Text 20 high in a box 100 high from y = 0 starts at 40, at 0 for top and at
  // 80 for bottom.
  double y = box.y() + (box.height() - textHeight) / 2;
  if (verticalAlignment_ == kVerticalAlignmentTop) y = box.y();
  if (verticalAlignment_ == kVerticalAlignmentBottom) y = box.y() + box.height() - textHeight;
  return {box.x(), y, box.width(), textHeight};
}

void CMLabel::drawTextInRect(gfx::Context& ctx, const gfx::Rect& rect) {
  // The base label centres its text in the bounds: move that centre onto the aligned rectangle.
  const gfx::Rect placed = textRectForBounds(rect, numberOfLines());
  // With those numbers the base label starts at 40, so the canvas moves by -40 for top, 0 for
  // middle and 40 for bottom.
  const double centredTop = rect.y() + (rect.height() - placed.height()) / 2;
  ctx.save();
  ctx.translate(0, placed.y() - centredTop);
  ui::Label::drawRect(ctx, rect);
  ctx.restore();
}

// Uses the bounds, not the passed rectangle, so a partial redraw cannot change where the text is
// aligned.
void CMLabel::drawRect(gfx::Context& ctx, const gfx::Rect& rect) { drawTextInRect(ctx, bounds()); }

// ---- SmartLabel ----

SmartLabel::SmartLabel(const gfx::Rect& frame) : ui::Label(frame) {}

void SmartLabel::setLinesSpacing(double spacing) {
  // The attributed string is not rebuilt here; a new spacing enters it at the next measuring,
  // drawing or setText.
  if (spacing == linesSpacing_) return;
  linesSpacing_ = spacing;
  ++spacingRedraws_;
  setNeedsDisplay();
}

void SmartLabel::setCharacterSpacing(double spacing) {
  if (spacing == characterSpacing_) return;
  characterSpacing_ = spacing;
  ++spacingRedraws_;
  setNeedsDisplay();
}

void SmartLabel::setText(std::string text) {
  // The base label must have the text first, because the rebuild reads it back through text().
  ui::Label::setText(std::move(text));
  initAttributedString();
}

void SmartLabel::initAttributedString() {
  attributedString_ = gfx::AttributedString(cm_label_detail::withPlainBreaks(text()));
  const gfx::TextRange all(0, attributedString_.length());
  gfx::TextAttributes attrs;
  attrs.font = font();
  // The fraction is cut off: 1.9 gives a kern of 1, and 0.5 sets a kern of 0, whereas exactly 0
  // sets none.
  if (characterSpacing_ != 0) attrs.kern = double(int8_t(int(characterSpacing_)));
  attrs.foregroundColor = textColor();
  gfx::ParagraphStyle style;
  // Alignments other than centre and right are laid out as left.
  style.alignment = textAlignment() == gfx::TextAlignment::Center  ? gfx::TextAlignment::Center
                    : textAlignment() == gfx::TextAlignment::Right ? gfx::TextAlignment::Right
                                                                   : gfx::TextAlignment::Left;
  style.lineSpacing = linesSpacing_;
  style.paragraphSpacing = kParagraphSpacing;
  attrs.paragraphStyle = style;
  attributedString_.addAttributes(attrs, all);
}

int32_t SmartLabel::getAttributedStringHeightWidthValue(int32_t width) {
  initAttributedString();
  constexpr double kPathHeight = 100000;
  gfx::TextLayout layout(attributedString_, {double(width), kPathHeight - 1});
  if (layout.lines().empty()) return 0;
  const gfx::TextLineInfo& last = layout.lines().back();
  // The engine counts the last line's origin from the bottom of the path.
  const double originFromBottom = kPathHeight - last.origin.y;
  // A last baseline at 50 with a descent of 4.2 gives 100001 - 99950 + 4 = 55. A fractional
  // baseline rounds up: at 50.4 the origin is cut to 99949 and the result is 56.
  return int32_t(kPathHeight + 1 - std::trunc(originFromBottom) + std::trunc(last.descent));
}

void SmartLabel::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  // Font, colour or alignment may have changed since the last rebuild, so the string is made
  // afresh for each drawing.
  initAttributedString();
  gfx::TextLayout layout(attributedString_, {bounds().width(), bounds().height()});
  layout.draw(ctx, {0, 0});
}

// ---- SmartView ----

SmartView::SmartView(const gfx::Rect& frame) : ui::View(frame) {}

std::shared_ptr<SmartView> SmartView::smartViewWithSuperView(const std::shared_ptr<ui::View>& superView) {
  auto view = std::make_shared<SmartView>(superView->bounds());
  superView->insertSubviewAtIndex(view, 0);
  return view;
}

void SmartView::callLater(const Callback& callback) {
  if (!callback) return;
  auto self = sharedAs<SmartView>();
  // The closure holds its own copy of the callback and a shared pointer to the view, so both
  // survive the delay even if the view is removed or its callbacks are bound anew.
  fnd::DispatchQueue::mainQueue().after(kReleaseDelay, [self, callback] { callback(self); });
}

void SmartView::touchesBegan(const ui::TouchSet& touches, const ui::Event* event) {
  ui::View::touchesBegan(touches, event);
  if (startCallback_) startCallback_(sharedAs<SmartView>());
}

void SmartView::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  ui::View::touchesEnded(touches, event);
  callLater(endCallback_);
}

void SmartView::touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) {
  ui::View::touchesCancelled(touches, event);
  callLater(cancelCallback_);
}

}  // namespace yrk
