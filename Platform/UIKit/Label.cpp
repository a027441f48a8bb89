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
  setContentMode(ContentMode::Redraw);
  font_ = gfx::Font::systemFont(17);
}

Label::~Label() = default;

void Label::changed() {
  setNeedsDisplay();
}

std::string Label::text() const { return attributedText_ ? attributedText_->string() : text_; }

void Label::setText(std::string text) {
  attributedText_.reset();
  text_ = std::move(text);
  changed();
}

void Label::setAttributedText(std::optional<gfx::AttributedString> text) {
  attributedText_ = std::move(text);
  if (attributedText_) text_ = attributedText_->string();
  changed();
}

void Label::setFont(const gfx::Font& font) { font_ = font; changed(); }
void Label::setTextColor(gfx::Color color) { textColor_ = color; changed(); }
void Label::setTextAlignment(gfx::TextAlignment alignment) { alignment_ = alignment; changed(); }
void Label::setNumberOfLines(int64_t lines) { numberOfLines_ = std::max<int64_t>(0, lines); changed(); }
void Label::setLineBreakMode(gfx::LineBreakMode mode) { lineBreakMode_ = mode; changed(); }
void Label::setAdjustsFontSizeToFitWidth(bool on) { adjustsFontSizeToFitWidth_ = on; changed(); }
void Label::setMinimumScaleFactor(double factor) {
  minimumScaleFactor_ = std::clamp(std::isfinite(factor) ? factor : 0.0, 0.0, 1.0);
  changed();
}
void Label::setEnabled(bool on) { enabled_ = on; changed(); }

gfx::AttributedString Label::styledText(const gfx::Font& font) const {
  gfx::TextAttributes base;
  base.font = font;
  gfx::Color color = enabled_ ? textColor_ : gfx::Color::fromWhite(0.56);
  base.foregroundColor = color;
  gfx::ParagraphStyle para;
  para.alignment = alignment_;
  para.lineBreakMode = lineBreakMode_;
  base.paragraphStyle = para;
  if (!attributedText_) return gfx::AttributedString(text_, base);
  gfx::AttributedString out = *attributedText_;
  for (const auto& [range, attrs] : attributedText_->runs()) {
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
  double natural = gfx::measureText(styledText(font_), {}, 1).width;
  if (natural <= width) return font_;
  double full = font_.pointSize();
  double minSize = std::max(1.0, full * minimumScaleFactor_);
  // Start from the proportional guess, then step down until it fits (text width is not
  // exactly linear in the size because of rounding and hinting).
  double size = std::max(minSize, std::floor(full * width / natural * 2) / 2);
  while (size > minSize) {
    if (gfx::measureText(styledText(font_.withSize(size)), {}, 1).width <= width) break;
    size = std::max(minSize, size - 0.5);
  }
  return font_.withSize(size);
}

gfx::TextLayout Label::makeLayout(gfx::Size box) const {
  return gfx::TextLayout(styledText(displayFont()), box, int(numberOfLines_));
}

gfx::Size Label::sizeThatFits(gfx::Size size) const {
  if (text().empty()) return {0, 0};
  gfx::Size box{unlimited(size.width) ? 0 : size.width, unlimited(size.height) ? 0 : size.height};
  return gfx::TextLayout(styledText(font_), box, int(numberOfLines_)).boundingSize();
}

std::string Label::displayedText() const {
  if (text().empty()) return {};
  return makeLayout(bounds().size).displayedText();
}

bool Label::isTruncated() const {
  if (text().empty()) return false;
  return makeLayout(bounds().size).isTruncated();
}

void Label::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  if (text().empty()) return;
  const gfx::Rect& b = bounds();
  gfx::TextLayout layout = makeLayout(b.size);
  double h = layout.size().height;
  // Vertically centred; a text taller than the bounds starts at the top.
  double y = h < b.size.height ? std::floor((b.size.height - h) / 2) : 0;
  layout.draw(ctx, {0, y});
}

std::string Label::description() const {
  return View::description() + " text=\"" + text() + "\"";
}

}  // namespace ui
