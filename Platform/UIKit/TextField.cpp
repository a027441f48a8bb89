/*
 * Draws and runs a one-line text input: it paints the border, the text or placeholder and the
 * clear button, and turns touches into focus, caret moves and clears. Text editing is left to the
 * EditableText base, which calls back here for the layout, the delegate's permission and the work
 * after a change. clearButtonRect serves drawing, text layout and hit testing alike, so the
 * painted button and the place that reacts to a touch stay together. The side views and the button
 * can depend on isEditing(), so the begin and end hooks request new layout and drawing.
 */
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
  // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 just for
  // them. "pw" plus a four-byte emoji is 6 bytes but yields 3 bullets.
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) out += "\xE2\x80\xA2";  // U+2022 bullet
  return out;
}
}  // namespace

// Control comes first in the base list, so the View part is already constructed when EditableText
// receives a reference to it. Redraw is set because border, alignment and button position all
// follow the bounds.
TextField::TextField(const gfx::Rect& frame) : Control(frame), EditableText(static_cast<View&>(*this)) {
  font_ = gfx::Font::systemFont(17);
  setContentMode(ContentMode::Redraw);
}

// Runs while the members and overrides of this class still exist; the base destructors come
// afterwards.
TextField::~TextField() { dropFocus(); }

void TextField::setText(std::string text) {
  assignText(text);
  setNeedsDisplay();
  setNeedsLayout();
}

// Drops the attributed version, which would otherwise keep winning in drawRect over the new plain
// string.
void TextField::setPlaceholder(std::string placeholder) {
  placeholder_ = std::move(placeholder);
  attributedPlaceholder_.reset();
  setNeedsDisplay();
}

void TextField::setAttributedPlaceholder(std::optional<gfx::AttributedString> placeholder) {
  attributedPlaceholder_ = std::move(placeholder);
  // The plain copy must follow, since drawRect tests placeholder_ for emptiness and sizeThatFits
  // measures it.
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
  // A disabled field gives up the focus through the ordinary resign, so shouldEndEditing and its
  // delegate question apply here too.
  if (!on && isFirstResponder()) resignFirstResponder();
  setNeedsDisplay();
}
void TextField::setClearButtonMode(TextFieldViewMode mode) { clearButtonMode_ = mode; setNeedsDisplay(); setNeedsLayout(); }

void TextField::setLeftView(ViewPtr view) {
  // The old view has to leave the hierarchy before the pointer to it is replaced. A null argument
  // just removes it, and passing the current view again detaches and re-adds it.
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

// The two editing modes change their answer with the focus, so whatever relies on this must be
// laid out and drawn again when editing begins or ends.
bool TextField::modeShows(TextFieldViewMode mode) const {
  switch (mode) {
    case TextFieldViewMode::Never: return false;
    case TextFieldViewMode::WhileEditing: return isEditing();
    case TextFieldViewMode::UnlessEditing: return !isEditing();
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
  // Reached only for a value outside the enumerators, which an enum class over int64_t can hold;
  // it counts as no border.
  return 0;
}

gfx::Rect TextField::clearButtonRect() const { return clearButtonRectForBounds(bounds()); }

gfx::Rect TextField::clearButtonRectForBounds(const gfx::Rect& b) const {
  double right = b.size.width - horizontalInset();
  if (rightView_ && modeShows(rightViewMode_)) right -= rightView_->frame().size.width;
  // In a field 200 wide and 30 high with no border or right view, x is 200 - 19 - 6 + 3 = 178 and
  // y is floor(11 / 2) = 5. Flooring keeps the square on whole points when the heights differ by
  // an odd number.
  return {right - kClearButtonSize - kClearButtonMargin + 3, std::floor((b.size.height - kClearButtonSize) / 2),
          kClearButtonSize, kClearButtonSize};
}

gfx::Rect TextField::textRect() const {
  const gfx::Rect& b = bounds();
  double left = horizontalInset(), right = b.size.width - horizontalInset();
  // A side view's width covers the border inset instead of adding to it: a view 30 wide with an
  // inset of 7 starts the text at 30.
  if (leftView_ && modeShows(leftViewMode_)) left = std::max(left, leftView_->frame().size.width);
  if (rightView_ && modeShows(rightViewMode_)) right = b.size.width - std::max(horizontalInset(), rightView_->frame().size.width);
  // Replaces the limit set by the right view, because the button's own position already takes that
  // view into account. With the button at 178 the text ends at 175.
  if (isClearButtonShown()) right = clearButtonRect().minX() - 3;
  // Wide side views can push left past right, so the width is held at 0; drawRect then skips text,
  // placeholder and caret.
  return {left, 0, std::max(0.0, right - left), b.size.height};
}

void TextField::layoutSubviews() {
  const gfx::Rect& b = bounds();
  if (leftView_) {
    // Only the position is set here. The view keeps its own size, which textRect and
    // clearButtonRectForBounds read as well.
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

// Ignores the offered size. An empty field is measured by its placeholder, or by "M" when that is
// empty too, so the measured string has some width. With a border, a line height of 20.3 gives 21
// + 13 = 34.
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
      // A one-point stroke is centred on its path, so the half-point inset keeps it inside the
      // bounds.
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
    // The clip keeps long text off the side views and button, and the restore lifts it before the
    // clear button is drawn below.
    ctx.save();
    ctx.clipToRect(tr);
    drawEditedText(ctx, layout, origin);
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
        // Each run starts from the default font, colour and paragraph style and merges its own
        // attributes in, so a placeholder that sets just a colour still gets this field's font and
        // alignment. The loop walks the stored string while changing the copy.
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
    // An empty field being edited gets its caret here, on top of the placeholder; with text,
    // drawEditedText takes the other branch.
    if (isEditing()) {
      ctx.save();
      ctx.clipToRect(tr);
      drawEmptyCaret(ctx);
      ctx.restore();
    }
  }
  if (isClearButtonShown()) {
    const gfx::Rect place = clearButtonRect();
    // Centred in whatever clearButtonRectForBounds returns, so an override may enlarge or move the
    // touch area while the glyph keeps its size: a disc of 19 - 4 = 15 points with a cross 7
    // points wide.
    const gfx::Rect r{place.midX() - kClearButtonSize / 2, place.midY() - kClearButtonSize / 2, kClearButtonSize,
                      kClearButtonSize};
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

// Targets run before the notification's observers, and both find the new text in place.
// shared_from_this requires the field to be owned by a shared_ptr by the time its text is edited.
void TextField::didReplace() {
  setNeedsDisplay();
  setNeedsLayout();
  sendActionsForControlEvents(ControlEvents::EditingChanged);
  fnd::NotificationCenter::defaultCenter().post(fnd::UITextFieldTextDidChangeNotification, shared_from_this());
}

bool TextField::shouldReplace(gfx::TextRange range, const std::string& replacement) {
  // delegate_ is weak, so locking it keeps the delegate alive through the call. With no delegate
  // the change is allowed.
  auto d = delegate_.lock();
  return !d || d->textFieldShouldChangeCharactersInRangeReplacementString(*this, range, replacement);
}

std::u16string TextField::shownText16() const { return fnd::text::toUtf16(displayedText()); }

// Lays out the displayed text, bullets included, and reports its top left corner through origin.
// The text is centred vertically: 21 high in 30 gives floor(4.5) = 4.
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
  // With empty text the font's line height stands in for the layout's, so the origin is that of a
  // normal line.
  double h = text_.empty() ? font_.lineHeight() : layout.size().height;
  origin = {tr.origin.x, std::floor(tr.origin.y + (tr.size.height - h) / 2)};
  return layout;
}

bool TextField::beginTrackingWithTouch(const Touch& touch, const Event* event) {
  bool track = Control::beginTrackingWithTouch(touch, event);
  // The button is tested before any focus change, so tapping it clears an unfocused field without
  // starting to edit. The margin widens the 19-point square to 31 points a side, and the touch
  // ends here even if the delegate refuses the clear.
  if (isClearButtonShown() && clearButtonRect().insetBy(-6, -6).contains(touch.locationInView(this))) {
    tapClearButton();
    return track;
  }
  // Focus comes before caret placement, because willBeginEditing may empty the text the touch
  // would be measured against. If focus is refused, the base class's answer stands.
  if (!isFirstResponder() && !becomeFirstResponder()) return track;
  touchTextDown(touch.locationInView(this), touch.tapCount());
  return true;
}

bool TextField::continueTrackingWithTouch(const Touch& touch, const Event* event) {
  bool track = Control::continueTrackingWithTouch(touch, event);
  if (isFirstResponder()) {
    touchTextDrag(touch.locationInView(this));
    return true;
  }
  return track;
}

bool TextField::tapClearButton() {
  if (!isClearButtonShown()) return false;
  if (auto d = delegate_.lock(); d && !d->textFieldShouldClear(*this)) return false;
  clearText();
  return true;
}

// Sends the event without resigning, so the focus stays unless a target gives it up.
void TextField::returnKeyPressed() {
  std::shared_ptr<TextFieldDelegate> d = delegate_.lock();
  if (!d || d->textFieldShouldReturn(*this)) sendActionsForControlEvents(ControlEvents::EditingDidEndOnExit);
}

bool TextField::becomeFirstResponder() { return beginEditing(); }

bool TextField::shouldBeginEditing() {
  std::shared_ptr<TextFieldDelegate> d = delegate_.lock();
  return !d || d->textFieldShouldBeginEditing(*this);
}

void TextField::willBeginEditing() {
  // Clears without asking textFieldShouldClear; that question belongs to tapClearButton.
  if (clearsOnBeginEditing_ && !text_.empty()) clearText();
}

void TextField::didBeginEditing() {
  setNeedsLayout();
  setNeedsDisplay();
  if (auto d = delegate_.lock()) d->textFieldDidBeginEditing(*this);
  sendActionsForControlEvents(ControlEvents::EditingDidBegin);
}

bool TextField::resignFirstResponder() { return endEditing(); }

bool TextField::shouldEndEditing() {
  std::shared_ptr<TextFieldDelegate> d = delegate_.lock();
  return !d || d->textFieldShouldEndEditing(*this);
}

void TextField::didEndEditing() {
  setNeedsLayout();
  setNeedsDisplay();
  if (auto d = delegate_.lock()) d->textFieldDidEndEditing(*this);
  sendActionsForControlEvents(ControlEvents::EditingDidEnd);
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
  // touch can be null, and then there is no location at which to finish the text gesture.
  if (touch && isFirstResponder()) touchTextUp(touch->locationInView(this));
}

}  // namespace ui
