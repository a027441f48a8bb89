#include "AttributedLabelEx.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "UIImage+Util.h"
#include "UIKit/Application.h"
#include "UIKit/Event.h"

namespace yrk {

namespace attributed_label_detail {

AttributedLabelEx::ImageLoader& loader() {
  static AttributedLabelEx::ImageLoader instance;
  return instance;
}

gfx::Image loadImage(const std::string& name) {
  if (const auto& custom = loader()) return custom(name);
  return UIImage_Util::bundleImageNamed(name);
}

// White space and line breaks as the platform counts them: the control characters from tab to
// carriage return, the Unicode space separators (no-break and ideographic spaces among them),
// NEL and the line and paragraph separators. All lie in the basic plane: one UTF-16 unit each.
bool isSpace(char16_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string trimmed(std::string_view s) {
  const std::u16string units = fnd::text::toUtf16(s);
  size_t b = 0, e = units.size();
  while (b < e && isSpace(units[b])) ++b;
  while (e > b && isSpace(units[e - 1])) --e;
  return fnd::text::fromUtf16(std::u16string_view(units).substr(b, e - b));
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

bool meets(gfx::TextRange a, gfx::TextRange b) { return a.location < b.end() && b.location < a.end(); }

gfx::Rect unionRect(const gfx::Rect& a, const gfx::Rect& b) {
  if (a.isEmpty()) return b;
  const double x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
  const double x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
  return {x0, y0, x1 - x0, y1 - y0};
}

// A run's box relative to the layout box: from the baseline less the ascent, ascent + descent high.
gfx::Rect runBox(const gfx::TextLineInfo& line, const gfx::TextRunInfo& run) {
  return {line.origin.x + run.x, line.origin.y - run.ascent, run.width, run.ascent + run.descent};
}

}  // namespace attributed_label_detail

size_t AttributedLabelExRecord::length() const { return gfx::toUtf16(dspContent).size(); }

AttributedLabelEx::AttributedLabelEx(const gfx::Rect& frame) : Label(frame) {
  if (ui::Application::sharedApplication().canOpenURL("tel:0")) automaticallyAddLinksForType_ |= kLinkTypePhoneNumber;
  setUserInteractionEnabled(true);
  setContentMode(ui::ContentMode::Redraw);
  resetAttributedText();
}

void AttributedLabelEx::setImageLoader(ImageLoader loader) { attributed_label_detail::loader() = std::move(loader); }

void AttributedLabelEx::setAttString(const gfx::AttributedString& text, std::vector<AttributedLabelExRecord> keywords,
                                     std::vector<AttributedLabelExRecord> images) {
  imagesData_ = std::move(images);
  keywordsData_ = std::move(keywords);
  setAttributedText(text);
  setAttrKeywordString(keywordsData_);
  setLineBreakMode(gfx::LineBreakMode::CharWrap);
}

void AttributedLabelEx::setAttrKeywordString(const std::vector<AttributedLabelExRecord>& keywords) {
  if (!attributedText_) return;
  for (const auto& record : keywords) {
    if (record.type != AttributedLabelExRecord::kTypeKeyword || !record.clr || record.dspContent.empty()) continue;
    gfx::TextAttributes colour;
    colour.foregroundColor = *record.clr;
    // A range reaching past the text is cut at its end (the text is never grown for it).
    attributedText_->addAttributes(colour, {size_t(record.location), record.length()});
  }
  setNeedsDisplay();
}

gfx::AttributedString AttributedLabelEx::attributedText() {
  if (!attributedText_) resetAttributedText();
  return *attributedText_;
}

void AttributedLabelEx::setAttributedText(const gfx::AttributedString& text) {
  attributedText_ = text;
  setNeedsDisplay();
}

void AttributedLabelEx::setText(const std::string& text) {
  using attributed_label_detail::replaceAll;
  using attributed_label_detail::trimmed;
  std::string clean = trimmed(replaceAll(text, "\r\n", "\n"));
  clean = trimmed(replaceAll(clean, "\t", "      "));
  Label::setText(clean);
  resetAttributedText();
}

void AttributedLabelEx::resetAttributedText() {
  gfx::TextAttributes attributes;
  attributes.font = font();
  attributes.foregroundColor = textColor();
  gfx::ParagraphStyle style;
  style.alignment = textAlignment();
  style.lineBreakMode = lineBreakMode();
  attributes.paragraphStyle = style;
  attributedText_ = gfx::AttributedString(Label::text(), attributes);
  setNeedsDisplay();
}

void AttributedLabelEx::applyToWholeText(const gfx::TextAttributes& attributes) {
  if (attributedText_ && !attributedText_->empty()) attributedText_->addAttributes(attributes, {0, attributedText_->length()});
  setNeedsDisplay();
}

void AttributedLabelEx::applyParagraphStyle() {
  gfx::TextAttributes attributes;
  gfx::ParagraphStyle style;
  style.alignment = textAlignment();
  style.lineBreakMode = lineBreakMode();
  attributes.paragraphStyle = style;
  applyToWholeText(attributes);
}

void AttributedLabelEx::setFont(const gfx::Font& font) {
  Label::setFont(font);
  gfx::TextAttributes attributes;
  attributes.font = font;
  applyToWholeText(attributes);
}

void AttributedLabelEx::setTextColor(gfx::Color color) {
  Label::setTextColor(color);
  gfx::TextAttributes attributes;
  attributes.foregroundColor = color;
  applyToWholeText(attributes);
}

void AttributedLabelEx::setTextAlignment(gfx::TextAlignment alignment) {
  // Left, centre, right and justified keep their kind; anything else is natural.
  Label::setTextAlignment(uint8_t(alignment) <= uint8_t(gfx::TextAlignment::Justified) ? alignment
                                                                                       : gfx::TextAlignment::Natural);
  applyParagraphStyle();
}

void AttributedLabelEx::setLineBreakMode(gfx::LineBreakMode mode) {
  Label::setLineBreakMode(gfx::lineBreakModeFromInt(int64_t(mode)));
  applyParagraphStyle();
}

void AttributedLabelEx::setCenterVertically(bool on) {
  centerVertically_ = on;
  setNeedsDisplay();
}

void AttributedLabelEx::setExtendBottomToFit(bool on) {
  extendBottomToFit_ = on;
  setNeedsDisplay();
}

void AttributedLabelEx::setAutomaticallyAddLinksForType(uint64_t types) {
  automaticallyAddLinksForType_ = types;
  setNeedsDisplay();
}

void AttributedLabelEx::setShadowColor(std::optional<gfx::Color> color) {
  shadowColor_ = color;
  setNeedsDisplay();
}

void AttributedLabelEx::setShadowOffset(gfx::Size offset) {
  shadowOffset_ = offset;
  setNeedsDisplay();
}

gfx::Size AttributedLabelEx::sizeThatFits(gfx::Size size) const {
  if (!attributedText_ || attributedText_->empty()) return {0, 0};
  const gfx::Size s = gfx::TextLayout(*attributedText_, size).size();
  return {std::floor(s.width + 1), std::floor(s.height + 1)};
}

void AttributedLabelEx::layoutTextFrame(const gfx::AttributedString& text) {
  drawingRect_ = bounds();
  double h = 0;
  if (centerVertically_ || extendBottomToFit_) h = gfx::TextLayout(text, {drawingRect_.size.width, 0}).size().height;
  if (extendBottomToFit_) {
    const float d = std::ceil(float(h - drawingRect_.size.height));
    const double e = d > 0 ? double(d) + 10 : 10;
    drawingRect_.size.height += e;
  }
  if (centerVertically_) drawingRect_.origin.y += (drawingRect_.size.height - h) / 2;
  textFrame_ = std::make_unique<gfx::TextLayout>(text, drawingRect_.size);
}

void AttributedLabelEx::attachImages(gfx::Context& ctx) {
  paintedImages_.clear();
  if (imagesData_.empty() || !textFrame_) return;
  const size_t visibleStart = textFrame_->visibleRange().location;
  size_t current = 0;
  while (current < imagesData_.size() && imagesData_[current].location < visibleStart) ++current;
  std::vector<std::pair<gfx::Image, gfx::Rect>> found;
  for (const auto& line : textFrame_->lines()) {
    for (const auto& run : line.runs) {
      if (current >= imagesData_.size()) break;
      const AttributedLabelExRecord& record = imagesData_[current];
      if (!run.range.contains(size_t(record.location))) continue;
      gfx::Rect box = attributed_label_detail::runBox(line, run);
      box.origin.x += drawingRect_.origin.x;
      box.origin.y += drawingRect_.origin.y;
      if (record.type == AttributedLabelExRecord::kTypeImage) {
        gfx::Image image = attributed_label_detail::loadImage(record.refContent);
        if (!image.isNull()) {
          found.emplace_back(image, box);
          paintedImages_.push_back({record.refContent, box});
        }
      }
      ++current;
    }
  }
  for (const auto& [image, box] : found) ctx.drawImage(image, box);
}

void AttributedLabelEx::drawKeywordHighlight(gfx::Context& ctx) {
  if (!activeLink_ || !textFrame_) return;
  const gfx::TextRange active = *activeLink_;
  ctx.save();
  ctx.translate(drawingRect_.origin.x, drawingRect_.origin.y);
  ctx.setFillColor(highlightedLinkColor_);
  for (const auto& line : textFrame_->lines()) {
    if (!attributed_label_detail::meets(line.range, active)) continue;
    gfx::Rect box;
    for (const auto& run : line.runs) {
      if (attributed_label_detail::meets(run.range, active)) {
        box = attributed_label_detail::unionRect(box, attributed_label_detail::runBox(line, run).integral().insetBy(-1, -1));
      } else if (!box.isEmpty()) {
        ctx.fillRect(box);
        box = {};
      }
    }
    if (!box.isEmpty()) ctx.fillRect(box);
  }
  ctx.restore();
}

void AttributedLabelEx::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  if (!attributedText_) return Label::drawRect(ctx, rect);
  const gfx::AttributedString text = attributedTextWithLinks();
  layoutTextFrame(text);
  ctx.save();
  if (shadowColor_) ctx.setShadow(shadowOffset_, 0, *shadowColor_);
  attachImages(ctx);
  drawKeywordHighlight(ctx);
  if (shadowColor_) {
    // Text drawing does not take the context's shadow: with no blur the shadow is the same
    // glyphs in the shadow colour at the offset, drawn first.
    ctx.clearShadow();
    gfx::AttributedString shade = text;
    gfx::TextAttributes colour;
    colour.foregroundColor = *shadowColor_;
    if (!shade.empty()) shade.addAttributes(colour, {0, shade.length()});
    gfx::TextLayout(shade, drawingRect_.size).draw(ctx, {drawingRect_.origin.x + shadowOffset_.width,
                                                         drawingRect_.origin.y + shadowOffset_.height});
  }
  textFrame_->draw(ctx, drawingRect_.origin);
  ctx.restore();
}

std::optional<size_t> AttributedLabelEx::characterIndexAtPoint(gfx::Point point) const {
  if (!textFrame_) return std::nullopt;
  if (point.y < drawingRect_.minY() - 5 || point.y > drawingRect_.maxY() + 5) return std::nullopt;
  if (point.x < drawingRect_.minX() || point.x > drawingRect_.maxX()) return std::nullopt;
  for (const auto& line : textFrame_->lines()) {
    gfx::Rect box = line.bounds();
    box.origin.x += drawingRect_.origin.x;
    box.origin.y += drawingRect_.origin.y - 5;
    box.size.height += 10;
    if (!box.contains(point)) continue;
    return textFrame_->caretIndexAtPoint({point.x - drawingRect_.origin.x, line.origin.y});
  }
  return std::nullopt;
}

std::optional<gfx::TextRange> AttributedLabelEx::linkAtCharacterIndex(size_t index) const {
  for (const auto& record : keywordsData_) {
    const size_t length = record.length();
    if (record.location <= index && index <= record.location + length) return gfx::TextRange{size_t(record.location), length};
  }
  return std::nullopt;
}

std::optional<gfx::TextRange> AttributedLabelEx::linkAtPoint(gfx::Point point) const {
  const auto index = characterIndexAtPoint(point);
  return index ? linkAtCharacterIndex(*index) : std::nullopt;
}

void AttributedLabelEx::symbolPoint(gfx::Point point) {
  const auto index = characterIndexAtPoint(point);
  if (!index) return;
  for (const auto& record : keywordsData_) {
    if (record.dspContent.empty()) continue;
    if (record.location <= *index && *index <= record.location + record.length()) {
      auto delegate = delegate_.lock();
      if (delegate && delegate->answersKeywordClick()) delegate->attributedLabelExKeywordClick(*this, record);
      return;
    }
  }
}

void AttributedLabelEx::touchesBegan(const ui::TouchSet& touches, const ui::Event* event) {
  if (touches.empty()) return;
  touchStartPoint_ = touches.front()->locationInView(this);
  activeLink_ = linkAtPoint(touchStartPoint_);
  if (activeLink_) {
    setNeedsDisplay();
  } else {
    Label::touchesBegan(touches, event);
  }
}

void AttributedLabelEx::touchesMoved(const ui::TouchSet& touches, const ui::Event* event) {
  if (!activeLink_) Label::touchesMoved(touches, event);
}

void AttributedLabelEx::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  if (!activeLink_) return Label::touchesEnded(touches, event);
  auto keep = shared_from_this();
  if (!touches.empty()) {
    const gfx::Point end = touches.front()->locationInView(this);
    const double dx = std::trunc(std::fabs(end.x - touchStartPoint_.x));
    const double dy = std::trunc(std::fabs(end.y - touchStartPoint_.y));
    if (dx <= 9 && dy <= 9) symbolPoint(touchStartPoint_);
  }
  activeLink_.reset();
  setNeedsDisplay();
}

void AttributedLabelEx::touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) {
  if (!activeLink_) return Label::touchesCancelled(touches, event);
  activeLink_.reset();
  setNeedsDisplay();
}

}  // namespace yrk
