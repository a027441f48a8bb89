/*
 * Gives responders an input view and a keypad delegate, and animates the font size of text fields.
 * Text fields and text views keep the input view in their own property, while other responders
 * carry it as an associated value; getter and setter test the types in the same order, so both use
 * the same place. The delegate is attached weakly and is told when a field is asked to take focus.
 * The animation is a chain of delayed main-queue steps that hold the field weakly between them.
 */
#include "UIResponder+InputView.h"

#include "Foundation/Dispatch.h"
#include "UIKit/TextField.h"
#include "UIKit/TextView.h"

namespace yrk {

namespace UIResponder_InputView {

namespace input_view_detail {
constexpr char kInputViewKey[] = "UIResponderInputView";
}  // namespace input_view_detail

ui::ViewPtr inputView(const ui::Responder& responder) {
  if (auto* field = dynamic_cast<const ui::TextField*>(&responder)) return field->inputView();
  if (auto* textView = dynamic_cast<const ui::TextView*>(&responder)) return textView->inputView();
  return responder.associatedValue(input_view_detail::kInputViewKey).objectAs<ui::View>();
}

void setInputView(ui::Responder& responder, ui::ViewPtr view) {
  if (auto* field = dynamic_cast<ui::TextField*>(&responder)) return field->setInputView(std::move(view));
  if (auto* textView = dynamic_cast<ui::TextView*>(&responder)) return textView->setInputView(std::move(view));
  // A null view stores an empty value over the earlier one.
  responder.setAssociatedValue(input_view_detail::kInputViewKey, view ? fnd::Value(view) : fnd::Value());
}

std::shared_ptr<YRKKeyPadResponderDelegate> responderKeyPadDelegate(const ui::Responder& responder) {
  // The cast gives null for an object that does not implement the delegate interface.
  return std::dynamic_pointer_cast<YRKKeyPadResponderDelegate>(responder.associatedWeak(kKeyPadDelegateKey));
}

void setResponderKeyPadDelegate(ui::Responder& responder, const std::shared_ptr<YRKKeyPadResponderDelegate>& delegate) {
  responder.setAssociatedWeak(kKeyPadDelegateKey, delegate);
}

}  // namespace UIResponder_InputView

namespace UITextField_InputView {

// The answer is true in every case; the delegate call is the real effect, so each query notifies
// again.
bool canBecomeFirstResponder(ui::Responder& field) {
  auto delegate = UIResponder_InputView::responderKeyPadDelegate(field);
  if (delegate && delegate->answersBecomeFirstResponder()) delegate->UIResponderBecomeYRKKeyPadFirstResponder(field);
  return true;
}

bool becomeFirstResponder(ui::Responder& field) {
  // Called for its notification, which therefore comes before the focus change and even if that
  // change is then refused.
  canBecomeFirstResponder(field);
  return field.becomeFirstResponder();
}

}  // namespace UITextField_InputView

namespace UITextField_TextScaleAnimation {

namespace text_scale_detail {

// One series of `count + 1` steps of `delta` points, `speed` seconds apart; `next` runs after
// the last wait.
void series(std::weak_ptr<ui::TextField> weak, int32_t count, double delta, double speed, std::function<void()> next) {
  auto field = weak.lock();
  // Once the field is gone the chain ends and `next` is not called.
  if (!field) return;
  // Each step starts from the font the field has now, so steps add up: 14 points with count 2 and
  // delta 1 goes to 15, 16 and 17.
  const gfx::Font font = field->font();
  ui::View::animate(speed, [&] { field->setFont(font.withSize(font.pointSize() + delta)); });
  fnd::DispatchQueue::mainQueue().after(speed, [weak, count, delta, speed, next = std::move(next)]() mutable {
    if (weak.expired()) return;
    if (count > 0) {
      series(weak, count - 1, delta, speed, std::move(next));
    } else if (next) {
      next();
    }
  });
}

}  // namespace text_scale_detail

void animi_textScale(const std::shared_ptr<ui::TextField>& field, int32_t count, double scaleDelta, double speed,
                     std::function<void()> completion) {
  animi_textScaleReverse(field, count, scaleDelta, speed, false, std::move(completion));
}

void animi_textScaleReverse(const std::shared_ptr<ui::TextField>& field, int32_t count, double scaleDelta,
                            double speed, bool reverse, std::function<void()> completion) {
  if (!field) return;
  std::weak_ptr<ui::TextField> weak = field;
  if (!reverse) return text_scale_detail::series(weak, count, scaleDelta, speed, std::move(completion));
  // The way back is the first series' `next`, with the same number of steps and the opposite
  // delta. Count 2 at 0.1 seconds makes three steps up and three down, and the completion runs
  // after about 0.6 seconds.
  text_scale_detail::series(weak, count, scaleDelta, speed,
                            [weak, count, scaleDelta, speed, completion = std::move(completion)]() mutable {
                              text_scale_detail::series(weak, count, -scaleDelta, speed, std::move(completion));
                            });
}

}  // namespace UITextField_TextScaleAnimation

}  // namespace yrk
