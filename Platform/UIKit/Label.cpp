/*
 * Draws a text through a layout that is built when first needed and then kept. Setters compare
 * with the stored value and call changed() on a difference, which drops both caches and asks for a
 * redraw. sizeThatFits() measures at the label's own font, and displayFont() starts from that size
 * to find a smaller font for a one-line label. Drawing, displayedText() and isTruncated() share
 * currentLayout(), so what they report is what is drawn.
 */
#include "UIKit/Label.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"

namespace ui {

namespace {
// A width or height the layout treats as unlimited.
bool unlimited(double v) { return !(v > 0) || !std::isfinite(v) || v >= 1e6; }
}  // namespace

Label::Label(const gfx::Rect& frame) : View(frame) {
  setUserInteractionEnabled(false);
  // The text's place depends on the bounds, so a new size needs a new drawing instead of a
  // stretched old one.
  setContentMode(ContentMode::Redraw);
  font_ = gfx::Font::systemFont(17);
}

Label::~Label() = default;

std::shared_ptr<Label> makeLabel(const gfx::Rect& frame, const gfx::Font& font, gfx::Color color, std::string text,
                                 gfx::TextAlignment alignment) {
  auto label = std::make_shared<Label>(frame);
  label->setFont(font);
  label->setTextColor(color);
  label->setText(std::move(text));
  label->setTextAlignment(alignment);
  label->setBackgroundColor(gfx::Color::clear());
  return label;
}

void Label::changed() {
  layout_.reset();
  fitting_.reset();
  setNeedsDisplay();
}

std::string Label::text() const { return attributedText_ ? attributedText_->string() : text_; }

void Label::setText(std::string text) {
  // With an attributed text set, even an equal string goes on, because setting plain text also
  // drops the attributes.
  if (!attributedText_ && text == text_) return;
  attributedText_.reset();
  text_ = std::move(text);
  changed();
}

void Label::setAttributedText(std::optional<gfx::AttributedString> text) {
  if (text == attributedText_) return;
  attributedText_ = std::move(text);
  // Keeps the characters, so a later nullopt shows the same text in its plain form.
  if (attributedText_) text_ = attributedText_->string();
  changed();
}

namespace label_detail {
// Sets a field and tells the label, unless it already holds the value.
template <class T, class U>
bool assign(T& field, U&& value) {
  if (field == value) return false;
  field = std::forward<U>(value);
  return true;
}
}  // namespace label_detail

void Label::setFont(const gfx::Font& font) {
  if (label_detail::assign(font_, font)) changed();
}
void Label::setTextColor(gfx::Color color) {
  if (label_detail::assign(textColor_, color)) changed();
}
void Label::setTextAlignment(gfx::TextAlignment alignment) {
  if (label_detail::assign(alignment_, alignment)) changed();
}
void Label::setNumberOfLines(int64_t lines) {
  // A negative count becomes 0, and clamping before the comparison makes -1 on a label that has 0
  // no change.
  if (label_detail::assign(numberOfLines_, std::max<int64_t>(0, lines))) changed();
}
void Label::setLineBreakMode(gfx::LineBreakMode mode) {
  if (label_detail::assign(lineBreakMode_, mode)) changed();
}
void Label::setAdjustsFontSizeToFitWidth(bool on) {
  if (label_detail::assign(adjustsFontSizeToFitWidth_, on)) changed();
}
void Label::setMinimumScaleFactor(double factor) {
  // NaN would pass through clamp unchanged, so a factor that is not finite is turned into 0 first.
  if (label_detail::assign(minimumScaleFactor_, std::clamp(std::isfinite(factor) ? factor : 0.0, 0.0, 1.0))) changed();
}
void Label::setEnabled(bool on) {
  if (label_detail::assign(enabled_, on)) changed();
}

gfx::AttributedString Label::styledText(const gfx::Font& font) const {
  gfx::TextAttributes base;
  base.font = font;
  // The grey of a disabled label is a default like textColor_: a run with its own colour keeps
  // that colour.
  gfx::Color color = enabled_ ? textColor_ : gfx::Color::fromWhite(0.56);
  base.foregroundColor = color;
  gfx::ParagraphStyle para;
  para.alignment = alignment_;
  para.lineBreakMode = lineBreakMode_;
  base.paragraphStyle = para;
  if (!attributedText_) return gfx::AttributedString(text_, base);
  gfx::AttributedString out = *attributedText_;
  for (const auto& [range, attrs] : attributedText_->runs()) {
    // The run's attributes are laid over the label's. With the label's font shrunk from 20 to 15
    // points, a 30-point run becomes 30 * 15 / 20 = 22.5 points.
    gfx::TextAttributes merged = base;
    merged.merge(attrs);
    // A font of the text keeps its face, but adjust-to-fit scales it with the label's font.
    if (attrs.font && font.pointSize() != font_.pointSize() && font_.pointSize() > 0)
      merged.font = attrs.font->withSize(attrs.font->pointSize() * font.pointSize() / font_.pointSize());
    out.setAttributes(merged, range);
  }
  return out;
}

gfx::Font Label::displayFont() const {
  if (!adjustsFontSizeToFitWidth_ || numberOfLines_ != 1 || unlimited(bounds().size.width)) return font_;
  double width = bounds().size.width;
  // The one-line size at the label's own font, as sizeThatFits keeps it.
  double natural = sizeThatFits({}).width;
  if (natural <= width) return font_;
  double full = font_.pointSize();
  double minSize = std::max(1.0, full * minimumScaleFactor_);
  // Start from the proportional guess, then step down until it fits (text width is not
  // exactly linear in the size because of rounding and hinting).
  double size = std::max(minSize, std::floor(full * width / natural * 2) / 2);
  // For a 20-point font, a width of 100 and a natural width of 130, the guess is floor(30.77) / 2
  // = 15 points, then 14.5, 14 and so on. The loop ends at minSize whether or not the text fits
  // there.
  while (size > minSize) {
    if (gfx::measureText(styledText(font_.withSize(size)), {}, 1).width <= width) break;
    size = std::max(minSize, size - 0.5);
  }
  return font_.withSize(size);
}

gfx::TextLayout Label::makeLayout(gfx::Size box) const {
  return gfx::TextLayout(styledText(displayFont()), box, int(numberOfLines_));
}

// The reference returned is good until the next change or new bounds size, when the layout is
// replaced.
const gfx::TextLayout& Label::currentLayout() const {
  const gfx::Size box = bounds().size;
  if (!layout_ || layoutBox_ != box) {
    layout_ = std::make_unique<gfx::TextLayout>(makeLayout(box));
    layoutBox_ = box;
  }
  return *layout_;
}

gfx::Size Label::sizeThatFits(gfx::Size size) const {
  if (text().empty()) return {0, 0};
  gfx::Size box{unlimited(size.width) ? 0 : size.width, unlimited(size.height) ? 0 : size.height};
  // One size is remembered, so asking for another box measures again and replaces it.
  if (!fitting_ || fitting_->box != box)
    fitting_ = Fitting{box, gfx::TextLayout(styledText(font_), box, int(numberOfLines_)).boundingSize()};
  return fitting_->size;
}

std::string Label::displayedText() const {
  if (text().empty()) return {};
  return currentLayout().displayedText();
}

bool Label::isTruncated() const {
  if (text().empty()) return false;
  return currentLayout().isTruncated();
}

void Label::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  if (text().empty()) return;
  const gfx::Rect& b = bounds();
  const gfx::TextLayout& layout = currentLayout();
  double h = layout.size().height;
  // Vertically centred; a text taller than the bounds starts at the top.
  double y = h < b.size.height ? std::floor((b.size.height - h) / 2) : 0;
  // A 17-point layout in 30-point bounds starts at floor(6.5) = 6, a whole point. Horizontal
  // alignment is left to the layout, hence x is 0.
  layout.draw(ctx, {0, y});
}

std::string Label::description() const {
  return View::description() + " text=\"" + text() + "\"";
}

}  // namespace ui
