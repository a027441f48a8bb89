/*
 * Joins a view to the editing logic of EditableText. Touches and first responder calls are passed
 * to it, and it works back through the private overrides, which ask the delegate, redraw and
 * supply the text layout. The delegate is held weakly, and without one each question counts as a
 * yes. Drawing and editing both take their layout from editingLayout, so that touched positions
 * and drawn characters agree.
 */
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

// View is the first base and so is already constructed when EditableText receives the reference to
// it.
TextView::TextView(const gfx::Rect& frame) : View(frame), EditableText(static_cast<View&>(*this)) {
  font_ = gfx::Font::systemFont(12);
  setContentMode(ContentMode::Redraw);
  setBackgroundColor(gfx::Color::white());
  setClipsToBounds(true);
}

// Done in this destructor because the fields still exist and virtual calls still reach this class;
// in a base destructor neither would hold.
TextView::~TextView() { dropFocus(); }

void TextView::setText(std::string text) {
  assignText(text);
  setNeedsDisplay();
}
void TextView::setFont(const gfx::Font& font) { font_ = font; setNeedsDisplay(); }
void TextView::setTextColor(gfx::Color color) { textColor_ = color; setNeedsDisplay(); }
void TextView::setTextAlignment(gfx::TextAlignment a) { alignment_ = a; setNeedsDisplay(); }
void TextView::setTextContainerInset(gfx::EdgeInsets inset) { inset_ = inset; setNeedsDisplay(); }
void TextView::setEditable(bool on) {
  // Cleared before resigning, so canBecomeFirstResponder already answers false while focus is
  // being given up.
  editable_ = on;
  if (!on && isFirstResponder()) resignFirstResponder();
}

bool TextView::shouldReplace(gfx::TextRange range, const std::string& replacement) {
  // The locked pointer keeps the delegate alive until its answer is back.
  std::shared_ptr<TextViewDelegate> d = delegate_.lock();
  return !d || d->textViewShouldChangeTextInRangeReplacementText(*this, range, replacement);
}

// The delegate hears of the change before the notification's observers, so they see any further
// edit it makes. shared_from_this needs the view to be owned by a shared_ptr.
void TextView::didReplace() {
  setNeedsDisplay();
  if (auto d = delegate_.lock()) d->textViewDidChange(*this);
  fnd::NotificationCenter::defaultCenter().post(fnd::UITextViewTextDidChangeNotification, shared_from_this());
}

// Returns the wrapped layout and, through `origin`, where its top left lies in the view. The width
// is kept at 1 or more, so insets wider than the bounds still give a usable layout.
gfx::TextLayout TextView::editingLayout(gfx::Point& origin) const {
  gfx::Rect box = inset_.insetRect(bounds());
  origin = box.origin;
  return gfx::TextLayout(text_, font_, {std::max(1.0, box.size.width), 0}, gfx::LineBreakMode::WordWrap, 0, alignment_,
                         textColor_);
}

void TextView::touchesBegan(const TouchSet& touches, const Event* event) {
  if (touches.empty() || !editable_) return View::touchesBegan(touches, event);
  // Focus comes first; if it is refused, the touch ends here and the caret stays where it was.
  if (!isFirstResponder() && !becomeFirstResponder()) return;
  const auto& t = touches.front();
  touchTextDown(t->locationInView(this), t->tapCount());
}

void TextView::touchesMoved(const TouchSet& touches, const Event* event) {
  if (touches.empty() || !isFirstResponder()) return View::touchesMoved(touches, event);
  touchTextDrag(touches.front()->locationInView(this));
}

bool TextView::becomeFirstResponder() { return beginEditing(); }

bool TextView::shouldBeginEditing() {
  std::shared_ptr<TextViewDelegate> d = delegate_.lock();
  return !d || d->textViewShouldBeginEditing(*this);
}

void TextView::didBeginEditing() {
  if (auto d = delegate_.lock()) d->textViewDidBeginEditing(*this);
}

bool TextView::resignFirstResponder() { return endEditing(); }

bool TextView::shouldEndEditing() {
  std::shared_ptr<TextViewDelegate> d = delegate_.lock();
  return !d || d->textViewShouldEndEditing(*this);
}

void TextView::didEndEditing() {
  if (auto d = delegate_.lock()) d->textViewDidEndEditing(*this);
}

void TextView::willMoveToWindow(Window* newWindow) {
  // A null window means the view is being taken out of its window. A move to another window does
  // not drop focus here.
  if (!newWindow) dropFocus();
}

// A width of 0 or less falls back to the bounds' width. With the default insets, width 100 leaves
// 90 for the text, and a text 30.4 high gives ceil(30.4 + 16) = 47. An empty text is measured as
// one space, so it still takes the height of a line.
gfx::Size TextView::sizeThatFits(gfx::Size size) const {
  double w = size.width > 0 ? size.width : bounds().size.width;
  double inner = std::max(1.0, w - inset_.left - inset_.right);
  gfx::Size t = gfx::measureText(text_.empty() ? std::string(" ") : text_, font_, {inner, 0});
  return {w, std::ceil(t.height + inset_.top + inset_.bottom)};
}

void TextView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  // While editing, an empty text goes on to drawEditedText.
  if (text_.empty() && !isEditing()) return;
  gfx::Rect box = inset_.insetRect(bounds());
  // Without this check the minimum width in editingLayout would draw the text in a column 1 wide.
  if (box.size.width <= 0) return;
  gfx::Point origin;
  gfx::TextLayout layout = editingLayout(origin);
  drawEditedText(ctx, layout, origin);
}

void TextView::touchesEnded(const TouchSet& touches, const Event* event) {
  if (touches.empty() || !isFirstResponder()) return View::touchesEnded(touches, event);
  touchTextUp(touches.front()->locationInView(this));
}

}  // namespace ui
