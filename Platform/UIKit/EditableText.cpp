/*
 * Holds a control's text as UTF-8 while the caret and selection count UTF-16 units, and converts
 * between the two at each edit. Typing, deleting, cutting and pasting all end in
 * replaceCharacters, so the control's shouldReplace and didReplace see them; assignText and
 * clearText skip the check. Carets, touches and key moves are worked out on a fresh layout from
 * the control. beginEditing, endEditing and dropFocus keep the responder state, the blinking caret
 * and the shared keyboard in step.
 */
#include "UIKit/EditableText.h"

#include <algorithm>

#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Keyboard.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"

namespace ui {

void EditableText::assignText(std::string_view text) {
  text_ = fnd::text::sanitizeUtf8(text);
  // The length is taken from the sanitized text, which may differ from the argument.
  edit_.setCaret(fnd::text::utf16Length(text_), shownText16());
}

void EditableText::clearText() {
  text_.clear();
  edit_.setCaret(0, {});
  didReplace();
}

std::u16string EditableText::shownText16() const { return fnd::text::toUtf16(text_); }

bool EditableText::replaceCharacters(gfx::TextRange range, std::string_view replacement) {
  size_t len = fnd::text::utf16Length(text_);
  range.location = std::min(range.location, len);
  // Clamped by subtraction, so a huge length cannot overflow. In a text of 5 units, {3, 10}
  // becomes {3, 2} and {9, 1} becomes {5, 0}, an append.
  range.length = std::min(range.length, len - range.location);
  std::string repl = fnd::text::sanitizeUtf8(replacement);
  if (!shouldReplace(range, repl)) return false;
  // The delegate may have changed the text meanwhile; clamp again.
  len = fnd::text::utf16Length(text_);
  size_t from = fnd::text::utf8Offset(text_, std::min(range.location, len));
  size_t to = fnd::text::utf8Offset(text_, std::min(range.end(), len));
  // Removing nothing is no change, so didReplace is not called. Replacing text with an equal text
  // does count as one.
  if (repl.empty() && from == to) return false;
  text_ = text_.substr(0, from) + repl + text_.substr(to);
  // from and repl.size() are bytes, the caret is in UTF-16 units. Replacing the b of "ab" with a
  // four-byte emoji ends at byte 5, which is caret index 3.
  edit_.setCaret(fnd::text::utf16Offset(text_, from + repl.size()), shownText16());
  didReplace();
  return true;
}

bool EditableText::insertText(std::string_view text) {
  if (text.empty()) return false;
  return replaceCharacters(edit_.selection(), text);
}

bool EditableText::deleteBackward() {
  if (text_.empty()) return false;
  gfx::TextRange sel = edit_.selection();
  if (sel.length) return replaceCharacters(sel, "");
  if (sel.location == 0) return false;
  // The character before the caret: two units when it is a surrogate pair.
  size_t start = fnd::text::utf16Offset(text_, fnd::text::utf8Offset(text_, sel.location - 1));
  return replaceCharacters({start, sel.location - start}, "");
}

void EditableText::setSelectedRange(gfx::TextRange range) { edit_.select(range.location, range.end(), shownText16()); }

bool EditableText::moveByKey(EditingKey key, bool extend) {
  gfx::Point origin;
  gfx::TextLayout layout = editingLayout(origin);
  return edit_.moveByKey(key, extend, shownText16(), layout);
}

void EditableText::selectAll() {
  std::u16string t = shownText16();
  edit_.select(0, t.size(), t);
}

// Takes the real text, not the shown one, so allowsCopy has to be asked first for a control that
// hides its text.
bool EditableText::copy() { return allowsCopy() && edit_.copy(fnd::text::toUtf16(text_)); }

bool EditableText::cut() {
  if (!allowsCopy()) return false;
  // The removal goes through replaceCharacters, so the control can still refuse it.
  return edit_.cut(fnd::text::toUtf16(text_), [this](gfx::TextRange r, std::string_view s) { return replaceCharacters(r, s); });
}

bool EditableText::paste() {
  return edit_.paste([this](gfx::TextRange r, std::string_view s) { return replaceCharacters(r, s); });
}

size_t EditableText::caretIndexAtPoint(gfx::Point p) const {
  if (text_.empty()) return 0;
  gfx::Point origin;
  gfx::TextLayout layout = editingLayout(origin);
  // The layout has its own origin at the text box's top left, so the point is shifted into it;
  // caretRect shifts the other way.
  return layout.caretIndexAtPoint({p.x - origin.x, p.y - origin.y});
}

gfx::Rect EditableText::caretRect() const {
  gfx::Point origin;
  gfx::TextLayout layout = editingLayout(origin);
  return TextEditing::caretRect(layout, shownText16(), edit_.focus(), caretLineHeight()).offsetBy(origin.x, origin.y);
}

void EditableText::touchTextDown(gfx::Point p, int64_t tapCount) {
  edit_.touchDown(caretIndexAtPoint(p), tapCount, shownText16());
}

void EditableText::touchTextDrag(gfx::Point p) { edit_.touchDrag(caretIndexAtPoint(p), shownText16()); }

void EditableText::touchTextUp(gfx::Point p) { edit_.touchUp(caretIndexAtPoint(p), shownText16()); }

void EditableText::drawEditedText(gfx::Context& ctx, const gfx::TextLayout& layout, gfx::Point origin) const {
  std::u16string shown = shownText16();
  // Selection, text, caret: this order keeps the glyphs readable over the highlight and the caret
  // on top.
  if (editing_) edit_.drawSelection(ctx, layout, origin, shown);
  layout.draw(ctx, origin);
  if (editing_) edit_.drawCaret(ctx, layout, origin, shown, caretLineHeight());
}

void EditableText::drawEmptyCaret(gfx::Context& ctx) const {
  if (!editing_) return;
  gfx::Point origin;
  gfx::TextLayout empty = editingLayout(origin);
  edit_.drawCaret(ctx, empty, origin, {}, caretLineHeight());
}

bool EditableText::beginEditing() {
  // Already focused: succeed without running the hooks a second time.
  if (control_.isFirstResponder()) return true;
  if (!control_.canBecomeFirstResponder() || !control_.window()) return false;
  if (!shouldBeginEditing()) return false;
  Keyboard& kb = Keyboard::shared();
  // Lives until the function returns, so it spans both the responder change and the report to the
  // keyboard below.
  Keyboard::FocusChange change(kb);
  // The qualified call runs the base class step directly. A virtual call would land in the
  // control's own override, whose focus steps are these.
  if (!control_.View::becomeFirstResponder()) return false;
  editing_ = true;
  willBeginEditing();
  edit_.setActive(true);
  didBeginEditing();
  kb.inputDidBecomeFirstResponder(*this, control_);
  return true;
}

bool EditableText::endEditing() {
  if (!control_.isFirstResponder()) return control_.View::resignFirstResponder();
  // Both refusals come before any state changes, so a refused end leaves the control editing with
  // its caret active.
  if (!shouldEndEditing()) return false;
  if (!control_.View::resignFirstResponder()) return false;
  // Cleared before didEndEditing, so the hook already sees isEditing() as false.
  editing_ = false;
  edit_.setActive(false);
  didEndEditing();
  Keyboard::shared().inputDidResignFirstResponder(*this);
  return true;
}

void EditableText::dropFocus() {
  Keyboard& kb = Keyboard::shared();
  // Another input may have the keyboard by now; it must not lose it because this one goes away.
  if (kb.focusedInput() == static_cast<TextInput*>(this)) kb.inputDidResignFirstResponder(*this);
  editing_ = false;
  edit_.setActive(false);
}

}  // namespace ui
