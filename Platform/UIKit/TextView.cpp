#include "UIKit/TextView.h"

#include <algorithm>
#include <cmath>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Event.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Window.h"

namespace ui {

TextView::TextView(const gfx::Rect& frame) : View(frame) {
  font_ = gfx::Font::systemFont(12);
  setContentMode(ContentMode::Redraw);
  setBackgroundColor(gfx::Color::white());
  setClipsToBounds(true);
}

TextView::~TextView() { dropFocus(); }

void TextView::dropFocus() {
  Keyboard& kb = Keyboard::shared();
  if (kb.focusedInput() == static_cast<TextInput*>(this)) kb.inputDidResignFirstResponder(*this);
  editing_ = false;
  edit_.setActive(false);
}

void TextView::setText(std::string text) {
  text_ = fnd::text::sanitizeUtf8(text);
  std::u16string t = fnd::text::toUtf16(text_);
  edit_.setCaret(t.size(), t);
  setNeedsDisplay();
}
void TextView::setFont(const gfx::Font& font) { font_ = font; setNeedsDisplay(); }
void TextView::setTextColor(gfx::Color color) { textColor_ = color; setNeedsDisplay(); }
void TextView::setTextAlignment(gfx::TextAlignment a) { alignment_ = a; setNeedsDisplay(); }
void TextView::setTextContainerInset(gfx::EdgeInsets inset) { inset_ = inset; setNeedsDisplay(); }
void TextView::setEditable(bool on) {
  editable_ = on;
  if (!on && isFirstResponder()) resignFirstResponder();
}

bool TextView::replaceCharacters(gfx::TextRange range, std::string_view replacement) {
  size_t len = fnd::text::utf16Length(text_);
  range.location = std::min(range.location, len);
  range.length = std::min(range.length, len - range.location);
  std::string repl = fnd::text::sanitizeUtf8(replacement);
  std::shared_ptr<TextViewDelegate> d = delegate_.lock();
  if (d && !d->textViewShouldChangeTextInRangeReplacementText(*this, range, repl)) return false;
  len = fnd::text::utf16Length(text_);
  size_t from = fnd::text::utf8Offset(text_, std::min(range.location, len));
  size_t to = fnd::text::utf8Offset(text_, std::min(range.end(), len));
  if (repl.empty() && from == to) return false;
  text_ = text_.substr(0, from) + repl + text_.substr(to);
  edit_.setCaret(fnd::text::utf16Offset(text_, from + repl.size()), fnd::text::toUtf16(text_));
  setNeedsDisplay();
  if (d) d->textViewDidChange(*this);
  fnd::NotificationCenter::defaultCenter().post(fnd::UITextViewTextDidChangeNotification, shared_from_this());
  return true;
}

bool TextView::insertText(std::string_view text) {
  if (text.empty()) return false;
  return replaceCharacters(edit_.selection(), text);
}

bool TextView::deleteBackward() {
  if (text_.empty()) return false;
  gfx::TextRange sel = edit_.selection();
  if (sel.length) return replaceCharacters(sel, "");
  if (sel.location == 0) return false;
  size_t start = fnd::text::utf16Offset(text_, fnd::text::utf8Offset(text_, sel.location - 1));
  return replaceCharacters({start, sel.location - start}, "");
}

gfx::TextLayout TextView::editingLayout(gfx::Point& origin) const {
  gfx::Rect box = inset_.insetRect(bounds());
  origin = box.origin;
  return gfx::TextLayout(text_, font_, {std::max(1.0, box.size.width), 0}, gfx::LineBreakMode::WordWrap, 0, alignment_,
                         textColor_);
}

size_t TextView::caretIndexAtPoint(gfx::Point p) const {
  if (text_.empty()) return 0;
  gfx::Point origin;
  gfx::TextLayout layout = editingLayout(origin);
  return layout.caretIndexAtPoint({p.x - origin.x, p.y - origin.y});
}

gfx::Rect TextView::caretRect() const {
  gfx::Point origin;
  gfx::TextLayout layout = editingLayout(origin);
  return TextEditing::caretRect(layout, fnd::text::toUtf16(text_), edit_.focus(), font_.lineHeight())
      .offsetBy(origin.x, origin.y);
}

void TextView::setSelectedRange(gfx::TextRange range) {
  edit_.select(range.location, range.end(), fnd::text::toUtf16(text_));
}

bool TextView::moveByKey(EditingKey key, bool extend) {
  gfx::Point origin;
  gfx::TextLayout layout = editingLayout(origin);
  return edit_.moveByKey(key, extend, fnd::text::toUtf16(text_), layout);
}

void TextView::selectAll() {
  std::u16string t = fnd::text::toUtf16(text_);
  edit_.select(0, t.size(), t);
}

bool TextView::copy() { return edit_.copy(fnd::text::toUtf16(text_)); }

bool TextView::cut() {
  return edit_.cut(fnd::text::toUtf16(text_), [this](gfx::TextRange r, std::string_view s) { return replaceCharacters(r, s); });
}

bool TextView::paste() {
  return edit_.paste([this](gfx::TextRange r, std::string_view s) { return replaceCharacters(r, s); });
}

void TextView::touchesBegan(const TouchSet& touches, const Event* event) {
  if (touches.empty() || !editable_) return View::touchesBegan(touches, event);
  if (!isFirstResponder() && !becomeFirstResponder()) return;
  const auto& t = touches.front();
  edit_.touchDown(caretIndexAtPoint(t->locationInView(this)), t->tapCount(), fnd::text::toUtf16(text_));
}

void TextView::touchesMoved(const TouchSet& touches, const Event* event) {
  if (touches.empty() || !isFirstResponder()) return View::touchesMoved(touches, event);
  edit_.touchDrag(caretIndexAtPoint(touches.front()->locationInView(this)), fnd::text::toUtf16(text_));
}

bool TextView::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  if (!canBecomeFirstResponder() || !window()) return false;
  std::shared_ptr<TextViewDelegate> d = delegate_.lock();
  if (d && !d->textViewShouldBeginEditing(*this)) return false;
  Keyboard& kb = Keyboard::shared();
  Keyboard::FocusChange change(kb);
  if (!View::becomeFirstResponder()) return false;
  editing_ = true;
  edit_.setActive(true);
  if (d) d->textViewDidBeginEditing(*this);
  kb.inputDidBecomeFirstResponder(*this, *this);
  return true;
}

bool TextView::resignFirstResponder() {
  if (!isFirstResponder()) return View::resignFirstResponder();
  std::shared_ptr<TextViewDelegate> d = delegate_.lock();
  if (d && !d->textViewShouldEndEditing(*this)) return false;
  if (!View::resignFirstResponder()) return false;
  editing_ = false;
  edit_.setActive(false);
  if (d) d->textViewDidEndEditing(*this);
  Keyboard::shared().inputDidResignFirstResponder(*this);
  return true;
}

void TextView::willMoveToWindow(Window* newWindow) {
  if (!newWindow) dropFocus();
}

gfx::Size TextView::sizeThatFits(gfx::Size size) const {
  double w = size.width > 0 ? size.width : bounds().size.width;
  double inner = std::max(1.0, w - inset_.left - inset_.right);
  gfx::Size t = gfx::measureText(text_.empty() ? std::string(" ") : text_, font_, {inner, 0});
  return {w, std::ceil(t.height + inset_.top + inset_.bottom)};
}

void TextView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  if (text_.empty() && !editing_) return;
  gfx::Rect box = inset_.insetRect(bounds());
  if (box.size.width <= 0) return;
  gfx::Point origin;
  gfx::TextLayout layout = editingLayout(origin);
  std::u16string t = fnd::text::toUtf16(text_);
  if (editing_) edit_.drawSelection(ctx, layout, origin, t);
  layout.draw(ctx, origin);
  if (editing_) edit_.drawCaret(ctx, layout, origin, t, font_.lineHeight());
}

void TextView::touchesEnded(const TouchSet& touches, const Event* event) {
  if (touches.empty() || !isFirstResponder()) return View::touchesEnded(touches, event);
  edit_.touchUp(caretIndexAtPoint(touches.front()->locationInView(this)), fnd::text::toUtf16(text_));
}

}  // namespace ui
