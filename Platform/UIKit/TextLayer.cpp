/*
 * Draws and measures a single text, either a plain string with the layer's own font, size and
 * colour or an attributed string. While attributed_ holds a value, renderContent and
 * preferredFrameSize use it and ignore text_. The setters store their value and report it through
 * contentDidChange, but font size and colour go through changeValue under a string key. The same
 * two keys are answered by animatableValue and setAnimatableValue and read from the presentation
 * when drawing, so they must be spelled alike everywhere.
 */
#include "UIKit/TextLayer.h"

#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIKit/DisplayCycle.h"

namespace ui {

void TextLayer::setString(std::string text) {
  // Dropping attributed_ matters, because a value left there would still be drawn in place of the
  // new string.
  text_ = std::move(text);
  attributed_.reset();
  contentDidChange();
}

void TextLayer::setAttributedString(gfx::AttributedString text) {
  // The characters are copied out before the move on the next line empties the argument.
  text_ = text.string();
  attributed_ = std::move(text);
  contentDidChange();
}

void TextLayer::setFont(gfx::Font font) {
  font_ = std::move(font);
  contentDidChange();
}

void TextLayer::setFontSize(double size) {
  // Setting the present size again ends here and never reaches changeValue.
  if (fontSize_ == size) return;
  changeValue("fontSize", [&] { fontSize_ = size; });
}

void TextLayer::setForegroundColor(gfx::Color c) {
  if (color_ == c) return;
  changeValue("foregroundColor", [&] { color_ = c; });
}

void TextLayer::setWrapped(bool on) {
  wrapped_ = on;
  contentDidChange();
}

void TextLayer::setAlignmentMode(AlignmentMode m) {
  alignment_ = m;
  contentDidChange();
}

void TextLayer::setTruncationMode(TruncationMode m) {
  truncation_ = m;
  contentDidChange();
}

// A truncation mode wins over wrapping: End gives TruncateTail even for a wrapped layer. Only with
// None does wrapped_ decide between WordWrap and Clip.
gfx::LineBreakMode TextLayer::lineBreakMode() const {
  switch (truncation_) {
    case TruncationMode::Start: return gfx::LineBreakMode::TruncateHead;
    case TruncationMode::End: return gfx::LineBreakMode::TruncateTail;
    case TruncationMode::Middle: return gfx::LineBreakMode::TruncateMiddle;
    case TruncationMode::None: break;
  }
  return wrapped_ ? gfx::LineBreakMode::WordWrap : gfx::LineBreakMode::Clip;
}

gfx::TextAlignment TextLayer::textAlignment() const {
  switch (alignment_) {
    case AlignmentMode::Left: return gfx::TextAlignment::Left;
    case AlignmentMode::Right: return gfx::TextAlignment::Right;
    case AlignmentMode::Center: return gfx::TextAlignment::Center;
    case AlignmentMode::Justified: return gfx::TextAlignment::Justified;
    case AlignmentMode::Natural: break;
  }
  return gfx::TextAlignment::Natural;
}

gfx::Size TextLayer::preferredFrameSize() const {
  // Uses the stored font size, not the presentation's, so the answer does not follow a running
  // animation.
  gfx::Size box{wrapped_ ? bounds().width() : 0, 0};
  if (attributed_) return gfx::measureText(*attributed_, box, wrapped_ ? 0 : 1);
  return gfx::measureText(text_, font_.withSize(fontSize_), box, lineBreakMode(), wrapped_ ? 0 : 1);
}

LayerValue TextLayer::animatableValue(std::string_view key) const {
  if (key == "fontSize") return fontSize_;
  if (key == "foregroundColor") return color_;
  return Layer::animatableValue(key);
}

bool TextLayer::setAnimatableValue(std::string_view key, const LayerValue& v) {
  if (key == "fontSize") {
    // The comma runs the setter and then answers true, even if the value was equal. A value of
    // another type answers false without asking the base class.
    if (auto n = std::get_if<double>(&v)) return setFontSize(*n), true;
    return false;
  }
  if (key == "foregroundColor") {
    if (auto c = std::get_if<gfx::Color>(&v)) return setForegroundColor(*c), true;
    return false;
  }
  return Layer::setAnimatableValue(key, v);
}

void TextLayer::renderContent(gfx::Context& ctx, const Presentation& p) const {
  const gfx::Rect& b = bounds();
  // Written as negated comparisons so that a NaN side also stops the drawing.
  if (!(b.width() > 0) || !(b.height() > 0)) return;
  int maxLines = wrapped_ ? 0 : 1;
  if (attributed_) {
    if (attributed_->empty()) return;
    gfx::TextLayout(*attributed_, b.size, maxLines).draw(ctx, b.origin);
    return;
  }
  if (text_.empty()) return;
  // The presentation's value is used when it has one, otherwise the stored size.
  double size = p.get("fontSize", fontSize_);
  if (!(size > 0)) return;
  gfx::TextLayout layout(text_, font_.withSize(size), b.size, lineBreakMode(), maxLines, textAlignment(),
                         p.get("foregroundColor", color_));
  // The save and restore pair keeps the clip from affecting what is drawn into the context later.
  ctx.save();
  ctx.clipToRect(b);
  layout.draw(ctx, b.origin);
  ctx.restore();
}

}  // namespace ui
