#include "UIKit/TextField.h"

#include <algorithm>
#include <cmath>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Event.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Window.h"

namespace ui {

namespace {
constexpr double kClearButtonSize = 19;
constexpr double kClearButtonMargin = 6;
const gfx::Color kPlaceholderColor = gfx::Color::fromWhite(0.7);

std::string bullets(std::string_view text) {
  // One bullet per character (code point): count the bytes that start one.
  std::string out;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) out += "\xE2\x80\xA2";  // U+2022 bullet
  return out;
}
}  // namespace

TextField::TextField(const gfx::Rect& frame) : Control(frame) {
  font_ = gfx::Font::systemFont(17);
  setContentMode(ContentMode::Redraw);
}

TextField::~TextField() { dropFocus(); }

void TextField::dropFocus() {
  Keyboard& kb = Keyboard::shared();
  if (kb.focusedInput() == static_cast<TextInput*>(this)) kb.inputDidResignFirstResponder(*this);
  editing_ = false;
  edit_.setActive(false);
}

void TextField::setText(std::string text) {
  text_ = fnd::text::sanitizeUtf8(text);
  edit_.setCaret(fnd::text::utf16Length(text_), shownUtf16());
  setNeedsDisplay();
  setNeedsLayout();
}

void TextField::setPlaceholder(std::string placeholder) {
  placeholder_ = std::move(placeholder);
  attributedPlaceholder_.reset();
  setNeedsDisplay();
}

void TextField::setAttributedPlaceholder(std::optional<gfx::AttributedString> placeholder) {
  attributedPlaceholder_ = std::move(placeholder);
  if (attributedPlaceholder_) placeholder_ = attributedPlaceholder_->string();
  setNeedsDisplay();
}

void TextField::setFont(const gfx::Font& font) { font_ = font; setNeedsDisplay(); }
void TextField::setTextColor(gfx::Color color) { textColor_ = color; setNeedsDisplay(); }
void TextField::setTextAlignment(gfx::TextAlignment alignment) { alignment_ = alignment; setNeedsDisplay(); }
void TextField::setBorderStyle(TextBorderStyle style) { borderStyle_ = style; setNeedsDisplay(); setNeedsLayout(); }
void TextField::setSecureTextEntry(bool on) { secure_ = on; setNeedsDisplay(); }
void TextField::setEnabled(bool on) {
  Control::setEnabled(on);
  if (!on && isFirstResponder()) resignFirstResponder();
  setNeedsDisplay();
}
void TextField::setClearButtonMode(TextFieldViewMode mode) { clearButtonMode_ = mode; setNeedsDisplay(); setNeedsLayout(); }

void TextField::setLeftView(ViewPtr view) {
  if (leftView_) leftView_->removeFromSuperview();
  leftView_ = std::move(view);
  if (leftView_) addSubview(leftView_);
  setNeedsLayout();
}

void TextField::setRightView(ViewPtr view) {
  if (rightView_) rightView_->removeFromSuperview();
  rightView_ = std::move(view);
  if (rightView_) addSubview(rightView_);
  setNeedsLayout();
}

void TextField::setLeftViewMode(TextFieldViewMode mode) { leftViewMode_ = mode; setNeedsLayout(); }
void TextField::setRightViewMode(TextFieldViewMode mode) { rightViewMode_ = mode; setNeedsLayout(); }

bool TextField::modeShows(TextFieldViewMode mode) const {
  switch (mode) {
    case TextFieldViewMode::Never: return false;
    case TextFieldViewMode::WhileEditing: return editing_;
    case TextFieldViewMode::UnlessEditing: return !editing_;
    case TextFieldViewMode::Always: return true;
  }
  return false;
}

bool TextField::isClearButtonShown() const { return !text_.empty() && modeShows(clearButtonMode_); }

double TextField::horizontalInset() const {
  switch (borderStyle_) {
    case TextBorderStyle::None: return 0;
    case TextBorderStyle::Line: return 2;
    case TextBorderStyle::Bezel: return 3;
    case TextBorderStyle::RoundedRect: return 7;
  }
  return 0;
}

gfx::Rect TextField::clearButtonRect() const {
  const gfx::Rect& b = bounds();
  double right = b.size.width - horizontalInset();
  if (rightView_ && modeShows(rightViewMode_)) right -= rightView_->frame().size.width;
  return {right - kClearButtonSize - kClearButtonMargin + 3, std::floor((b.size.height - kClearButtonSize) / 2),
          kClearButtonSize, kClearButtonSize};
}

gfx::Rect TextField::textRect() const {
  const gfx::Rect& b = bounds();
  double left = horizontalInset(), right = b.size.width - horizontalInset();
  if (leftView_ && modeShows(leftViewMode_)) left = std::max(left, leftView_->frame().size.width);
  if (rightView_ && modeShows(rightViewMode_)) right = b.size.width - std::max(horizontalInset(), rightView_->frame().size.width);
  if (isClearButtonShown()) right = clearButtonRect().minX() - 3;
  return {left, 0, std::max(0.0, right - left), b.size.height};
}

void TextField::layoutSubviews() {
  const gfx::Rect& b = bounds();
  if (leftView_) {
    gfx::Size s = leftView_->frame().size;
    leftView_->setFrame({0, std::floor((b.size.height - s.height) / 2), s.width, s.height});
    leftView_->setHidden(!modeShows(leftViewMode_));
  }
  if (rightView_) {
    gfx::Size s = rightView_->frame().size;
    rightView_->setFrame({b.size.width - s.width, std::floor((b.size.height - s.height) / 2), s.width, s.height});
    rightView_->setHidden(!modeShows(rightViewMode_));
  }
}

std::string TextField::displayedText() const { return secure_ ? bullets(text_) : text_; }

gfx::Size TextField::sizeThatFits(gfx::Size) const {
  std::string shown = text_.empty() ? placeholder_ : displayedText();
  gfx::Size s = gfx::measureText(shown.empty() ? std::string("M") : shown, font_, {}, gfx::LineBreakMode::Clip, 1);
  double h = std::ceil(font_.lineHeight()) + (borderStyle_ == TextBorderStyle::None ? 0 : 13);
  return {s.width + 2 * horizontalInset(), h};
}

void TextField::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect& b = bounds();
  switch (borderStyle_) {
    case TextBorderStyle::None: break;
    case TextBorderStyle::Line:
      ctx.setStrokeColor(gfx::Color::black());
      ctx.strokeRect(b.insetBy(0.5, 0.5), 1);
      break;
    case TextBorderStyle::Bezel:
      ctx.setStrokeColor(gfx::Color::gray());
      ctx.strokeRect(b.insetBy(0.5, 0.5), 1);
      break;
    case TextBorderStyle::RoundedRect: {
      gfx::Path path = gfx::Path::roundedRect(b.insetBy(0.5, 0.5), 5);
      ctx.setFillColor(isEnabled() ? gfx::Color::white() : gfx::Color::fromWhite(0.96));
      ctx.fillPath(path);
      ctx.setStrokeColor(gfx::Color::fromWhite(0.8));
      ctx.setLineWidth(1);
      ctx.strokePath(path);
      break;
    }
  }
  gfx::Rect tr = textRect();
  if (tr.size.width > 0 && !text_.empty()) {
    gfx::Point origin;
    gfx::TextLayout layout = editingLayout(origin);
    std::u16string shown16 = shownUtf16();
    ctx.save();
    ctx.clipToRect(tr);
    if (editing_) edit_.drawSelection(ctx, layout, origin, shown16);
    layout.draw(ctx, origin);
    if (editing_) edit_.drawCaret(ctx, layout, origin, shown16, font_.lineHeight());
    ctx.restore();
  } else if (tr.size.width > 0) {
    gfx::AttributedString shown;
    if (!placeholder_.empty()) {
      gfx::TextAttributes a;
      a.font = font_;
      a.foregroundColor = kPlaceholderColor;
      gfx::ParagraphStyle p;
      p.alignment = alignment_;
      p.lineBreakMode = gfx::LineBreakMode::TruncateTail;
      a.paragraphStyle = p;
      if (attributedPlaceholder_) {
        shown = *attributedPlaceholder_;
        for (const auto& [range, attrs] : attributedPlaceholder_->runs()) {
          gfx::TextAttributes m = a;
          m.merge(attrs);
          shown.setAttributes(m, range);
        }
      } else {
        shown = gfx::AttributedString(placeholder_, a);
      }
    }
    if (!shown.empty()) {
      gfx::TextLayout layout(shown, {tr.size.width, 0}, 1);
      double h = layout.size().height;
      ctx.save();
      ctx.clipToRect(tr);
      layout.draw(ctx, {tr.origin.x, std::floor(tr.origin.y + (tr.size.height - h) / 2)});
      ctx.restore();
    }
    if (editing_) {
      gfx::Point origin;
      gfx::TextLayout empty = editingLayout(origin);
      ctx.save();
      ctx.clipToRect(tr);
      edit_.drawCaret(ctx, empty, origin, {}, font_.lineHeight());
      ctx.restore();
    }
  }
  if (isClearButtonShown()) {
    gfx::Rect r = clearButtonRect();
    ctx.setFillColor(gfx::Color::fromWhite(0.78));
    ctx.fillEllipseInRect(r.insetBy(2, 2));
    ctx.setStrokeColor(gfx::Color::white());
    ctx.setLineWidth(1.5);
    double c = 3.5;
    gfx::Point m{r.midX(), r.midY()};
    ctx.moveTo(m.x - c, m.y - c);
    ctx.lineTo(m.x + c, m.y + c);
    ctx.moveTo(m.x + c, m.y - c);
    ctx.lineTo(m.x - c, m.y + c);
    ctx.strokePath();
  }
}

void TextField::textDidChange() {
  setNeedsDisplay();
  setNeedsLayout();
  sendActionsForControlEvents(ControlEvents::EditingChanged);
  fnd::NotificationCenter::defaultCenter().post(fnd::UITextFieldTextDidChangeNotification, shared_from_this());
}

bool TextField::replaceCharacters(gfx::TextRange range, std::string_view replacement) {
  size_t len = fnd::text::utf16Length(text_);
  range.location = std::min(range.location, len);
  range.length = std::min(range.length, len - range.location);
  std::string repl = fnd::text::sanitizeUtf8(replacement);
  if (auto d = delegate_.lock(); d && !d->textFieldShouldChangeCharactersInRangeReplacementString(*this, range, repl))
    return false;
  // The delegate may have changed the text meanwhile; clamp again.
  len = fnd::text::utf16Length(text_);
  size_t from = fnd::text::utf8Offset(text_, std::min(range.location, len));
  size_t to = fnd::text::utf8Offset(text_, std::min(range.end(), len));
  if (repl.empty() && from == to) return false;
  text_ = text_.substr(0, from) + repl + text_.substr(to);
  edit_.setCaret(fnd::text::utf16Offset(text_, from + repl.size()), shownUtf16());
  textDidChange();
  return true;
}

bool TextField::insertText(std::string_view text) {
  if (text.empty()) return false;
  return replaceCharacters(edit_.selection(), text);
}

bool TextField::deleteBackward() {
  if (text_.empty()) return false;
  gfx::TextRange sel = edit_.selection();
  if (sel.length) return replaceCharacters(sel, "");
  if (sel.location == 0) return false;
  // The character before the caret: two units when it is a surrogate pair.
  size_t start = fnd::text::utf16Offset(text_, fnd::text::utf8Offset(text_, sel.location - 1));
  return replaceCharacters({start, sel.location - start}, "");
}

std::u16string TextField::shownUtf16() const { return fnd::text::toUtf16(displayedText()); }

gfx::TextLayout TextField::editingLayout(gfx::Point& origin) const {
  gfx::Rect tr = textRect();
  gfx::TextAttributes a;
  a.font = font_;
  a.foregroundColor = isEnabled() ? textColor_ : gfx::Color::fromWhite(0.56);
  gfx::ParagraphStyle p;
  p.alignment = alignment_;
  p.lineBreakMode = gfx::LineBreakMode::Clip;
  a.paragraphStyle = p;
  gfx::TextLayout layout(gfx::AttributedString(displayedText(), a), {std::max(1.0, tr.size.width), 0}, 1);
  double h = text_.empty() ? font_.lineHeight() : layout.size().height;
  origin = {tr.origin.x, std::floor(tr.origin.y + (tr.size.height - h) / 2)};
  return layout;
}

size_t TextField::caretIndexAtPoint(gfx::Point p) const {
  gfx::Point origin;
  gfx::TextLayout layout = editingLayout(origin);
  if (text_.empty()) return 0;
  return layout.caretIndexAtPoint({p.x - origin.x, p.y - origin.y});
}

gfx::Rect TextField::caretRect() const {
  gfx::Point origin;
  gfx::TextLayout layout = editingLayout(origin);
  gfx::Rect r = TextEditing::caretRect(layout, shownUtf16(), edit_.focus(), font_.lineHeight());
  return r.offsetBy(origin.x, origin.y);
}

void TextField::setSelectedRange(gfx::TextRange range) {
  edit_.select(range.location, range.end(), shownUtf16());
}

bool TextField::moveByKey(EditingKey key, bool extend) {
  gfx::Point origin;
  gfx::TextLayout layout = editingLayout(origin);
  return edit_.moveByKey(key, extend, shownUtf16(), layout);
}

void TextField::selectAll() {
  std::u16string t = shownUtf16();
  edit_.select(0, t.size(), t);
}

bool TextField::copy() { return !secure_ && edit_.copy(fnd::text::toUtf16(text_)); }

bool TextField::cut() {
  if (secure_) return false;
  return edit_.cut(fnd::text::toUtf16(text_), [this](gfx::TextRange r, std::string_view s) { return replaceCharacters(r, s); });
}

bool TextField::paste() {
  return edit_.paste([this](gfx::TextRange r, std::string_view s) { return replaceCharacters(r, s); });
}

bool TextField::beginTrackingWithTouch(const Touch& touch, const Event* event) {
  bool track = Control::beginTrackingWithTouch(touch, event);
  if (isClearButtonShown() && clearButtonRect().insetBy(-6, -6).contains(touch.locationInView(this))) {
    tapClearButton();
    return track;
  }
  if (!isFirstResponder() && !becomeFirstResponder()) return track;
  edit_.touchDown(caretIndexAtPoint(touch.locationInView(this)), touch.tapCount(), shownUtf16());
  return true;
}

bool TextField::continueTrackingWithTouch(const Touch& touch, const Event* event) {
  bool track = Control::continueTrackingWithTouch(touch, event);
  if (isFirstResponder()) {
    edit_.touchDrag(caretIndexAtPoint(touch.locationInView(this)), shownUtf16());
    return true;
  }
  return track;
}

bool TextField::tapClearButton() {
  if (!isClearButtonShown()) return false;
  if (auto d = delegate_.lock(); d && !d->textFieldShouldClear(*this)) return false;
  text_.clear();
  edit_.setCaret(0, {});
  textDidChange();
  return true;
}

void TextField::returnKeyPressed() {
  std::shared_ptr<TextFieldDelegate> d = delegate_.lock();
  if (!d || d->textFieldShouldReturn(*this)) sendActionsForControlEvents(ControlEvents::EditingDidEndOnExit);
}

bool TextField::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  if (!canBecomeFirstResponder() || !window()) return false;
  std::shared_ptr<TextFieldDelegate> d = delegate_.lock();
  if (d && !d->textFieldShouldBeginEditing(*this)) return false;
  Keyboard& kb = Keyboard::shared();
  Keyboard::FocusChange change(kb);
  if (!View::becomeFirstResponder()) return false;
  editing_ = true;
  if (clearsOnBeginEditing_ && !text_.empty()) {
    text_.clear();
    edit_.setCaret(0, {});
    textDidChange();
  }
  edit_.setActive(true);
  setNeedsLayout();
  setNeedsDisplay();
  if (d) d->textFieldDidBeginEditing(*this);
  sendActionsForControlEvents(ControlEvents::EditingDidBegin);
  kb.inputDidBecomeFirstResponder(*this, *this);
  return true;
}

bool TextField::resignFirstResponder() {
  if (!isFirstResponder()) return View::resignFirstResponder();
  std::shared_ptr<TextFieldDelegate> d = delegate_.lock();
  if (d && !d->textFieldShouldEndEditing(*this)) return false;
  if (!View::resignFirstResponder()) return false;
  editing_ = false;
  edit_.setActive(false);
  setNeedsLayout();
  setNeedsDisplay();
  if (d) d->textFieldDidEndEditing(*this);
  sendActionsForControlEvents(ControlEvents::EditingDidEnd);
  Keyboard::shared().inputDidResignFirstResponder(*this);
  return true;
}

void TextField::willMoveToWindow(Window* newWindow) {
  // Leaving the window drops the focus even when the delegate would keep it.
  if (!newWindow) dropFocus();
}

std::string TextField::description() const {
  return View::description() + " text=\"" + (secure_ ? bullets(text_) : text_) + "\"";
}

}  // namespace ui

namespace ui {

void TextField::endTrackingWithTouch(const Touch* touch, const Event* event) {
  Control::endTrackingWithTouch(touch, event);
  if (touch && isFirstResponder()) edit_.touchUp(caretIndexAtPoint(touch->locationInView(this)), shownUtf16());
}

}  // namespace ui
