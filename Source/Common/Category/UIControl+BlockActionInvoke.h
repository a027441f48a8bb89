#pragma once
// Callbacks in place of target-action pairs and delegates: on control events, on gesture
// recognizers, and on alert views.
//
//   UIButton_Util::bindTouchUpInsideEventCallback(*button, [](ui::Control& sender) { ... });
//   auto tap = UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>(
//       [](ui::GestureRecognizer& r) { ... });
//   UIAlertView_Util::showWithCompletion(alert, [](int64_t index) { ... });
//
// bindControlEvent keeps one callback per distinct event mask (a later bind of the same mask
// replaces it; other masks keep theirs); the callback is looked up when the control fires, so a
// replacement needs no new target. addActionBlock keeps one callback per control for every mask
// added so far (a second call replaces it for all of them).
//
// A recognizer made with initWithActionBlock is its own delegate, with these rules:
//  - a touch on a control is not taken (buttons and switches keep their taps);
//  - a touch is not taken when another recognizer attached to it has a non-zero level greater
//    than this one's (levels compared as unsigned numbers; unset is 0);
//  - it recognises simultaneously with any other recognizer.
//
// Callbacks are held by the control / recognizer / alert they belong to, and receive it as an
// argument: capture it weakly if at all. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Control.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/View.h"

namespace yrk {

using ControlCallback = std::function<void(ui::Control& sender)>;
using RecognizerCallback = std::function<void(ui::GestureRecognizer& recognizer)>;

namespace UIControl_BlockActionInvoke {
void bindControlEvent(ui::Control& control, ui::ControlEvents events, ControlCallback callback);
// The callback kept for exactly that mask (empty when none).
ControlCallback eventHandler(const ui::Control& control, ui::ControlEvents events);
}  // namespace UIControl_BlockActionInvoke

namespace UIButton_Util {
inline void bindTouchEvent(ui::Control& control, ui::ControlEvents events, ControlCallback callback) {
  UIControl_BlockActionInvoke::bindControlEvent(control, events, std::move(callback));
}
inline void bindTouchUpInsideEventCallback(ui::Control& control, ControlCallback callback) {
  UIControl_BlockActionInvoke::bindControlEvent(control, ui::ControlEvents::TouchUpInside, std::move(callback));
}
// A custom button over the view's bounds, clear, behind all its subviews (index 0), so that the
// whole view becomes tappable; bind its touch-up-inside callback afterwards.
std::shared_ptr<ui::Button> buttonInsertSuperView(ui::View& view);
}  // namespace UIButton_Util

namespace UIControl_TargetAction {
void addActionBlock(ui::Control& control, ControlCallback callback, ui::ControlEvents events);
// Calls the kept callback with the sender, if any.
void doControlAction(ui::Control& control, ui::Control& sender);
}  // namespace UIControl_TargetAction

namespace UIGestureRecognizer_TargetAction {

// Makes the recognizer its own delegate with the rules above and keeps the callback.
void setUpWithActionBlock(ui::GestureRecognizer& recognizer, RecognizerCallback callback);
template <class R>
std::shared_ptr<R> initWithActionBlock(RecognizerCallback callback) {
  auto recognizer = std::make_shared<R>();
  setUpWithActionBlock(*recognizer, std::move(callback));
  return recognizer;
}
// Keeps the callback and adds the action (the delegate is left as it is).
void addActionBlock(ui::GestureRecognizer& recognizer, RecognizerCallback callback);
// Calls the kept callback with the recognizer, if any.
void doRecognizerAction(ui::GestureRecognizer& recognizer);

int32_t recognizerLevel(const ui::GestureRecognizer& recognizer);
void setRecognizerLevel(ui::GestureRecognizer& recognizer, int32_t level);

}  // namespace UIGestureRecognizer_TargetAction

namespace UIAlertView_Util {
// An alert with the cancel title and one other button title (none when empty).
std::shared_ptr<ui::AlertView> initWithTitle(const std::string& title, const std::string& message,
                                             const std::string& cancelButtonTitle,
                                             const std::string& otherButtonTitle = "");
// Keeps the callback (when one is given) and shows the alert; after the alert is dismissed the
// callback runs once with the button index (0 for cancel) and is dropped.
void showWithCompletion(const std::shared_ptr<ui::AlertView>& alert, std::function<void(int64_t buttonIndex)> completion);
// The title, the message and a single "OK" button, without callback.
std::shared_ptr<ui::AlertView> showAlertWithTitle(const std::string& title, const std::string& message);
}  // namespace UIAlertView_Util

namespace UIAlertView_TargetAction {
// Shows the alert on the main queue; any thread.
void showOnMainThread(const std::shared_ptr<ui::AlertView>& alert);
}  // namespace UIAlertView_TargetAction

}  // namespace yrk
