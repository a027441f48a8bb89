#pragma once
// Text input helpers.
//
// UIResponder(InputView): any responder can carry a custom input view (shown instead of the
// system keyboard) and a keypad delegate (not retained) that wants to hear when the responder is
// about to become first responder. Text fields and text views keep the input view in their own
// property; other responders keep it as an attached value. The stock-code keypad sets itself as
// both on the field it serves.
//
// UITextField(InputView) / UITextView(InputView): canBecomeFirstResponder tells the keypad
// delegate (when it answers) which field is about to take the focus, then answers true, even for
// a disabled field. becomeFirstResponder is the entry for callers that focus a field carrying a
// keypad: it asks canBecomeFirstResponder first, so the keypad learns its field before it shows.
//
// UITextField(TextScaleAnimation): a font-size pulse that draws the eye to a value. Each step
// changes the field's font by `scaleDelta` points and waits `speed` seconds (fnd::Clock) before
// the next; a count of n makes n + 1 steps. With `reverse` the same number of steps of
// -scaleDelta follow, so the font ends at its starting size, and then the completion runs.
// The pulse holds the field weakly: a field that goes away ends it without the completion.
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/Object.h"
#include "UIKit/Responder.h"
#include "UIKit/View.h"

namespace ui {
class TextField;
}

namespace yrk {

// The custom keypad's side. `answersBecomeFirstResponder` says whether it implements
// UIResponderBecomeYRKKeyPadFirstResponder (it is sent only then).
class YRKKeyPadResponderDelegate : public fnd::Object {
 public:
  virtual bool answersBecomeFirstResponder() const { return false; }
  virtual void UIResponderBecomeYRKKeyPadFirstResponder(ui::Responder& responder) { (void)responder; }
};

namespace UIResponder_InputView {
inline constexpr char kKeyPadDelegateKey[] = "UIResponderYRKKeyPadDelegate";

ui::ViewPtr inputView(const ui::Responder& responder);
void setInputView(ui::Responder& responder, ui::ViewPtr view);
std::shared_ptr<YRKKeyPadResponderDelegate> responderKeyPadDelegate(const ui::Responder& responder);
void setResponderKeyPadDelegate(ui::Responder& responder, const std::shared_ptr<YRKKeyPadResponderDelegate>& delegate);
}  // namespace UIResponder_InputView

namespace UITextField_InputView {
// For text fields and text views alike.
bool canBecomeFirstResponder(ui::Responder& field);
bool becomeFirstResponder(ui::Responder& field);
}  // namespace UITextField_InputView

namespace UITextField_TextScaleAnimation {
void animi_textScale(const std::shared_ptr<ui::TextField>& field, int32_t count, double scaleDelta, double speed,
                     std::function<void()> completion);
void animi_textScaleReverse(const std::shared_ptr<ui::TextField>& field, int32_t count, double scaleDelta,
                            double speed, bool reverse, std::function<void()> completion);
}  // namespace UITextField_TextScaleAnimation

}  // namespace yrk
