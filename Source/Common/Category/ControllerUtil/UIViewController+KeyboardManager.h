#pragma once
// UIViewController+KeyboardManager: keeps the text field being typed into visible above the
// on-screen keyboard. A page hands over a panel (its view, or a scroll view holding its form) and
// the fields to watch; when the keyboard rises, the panel moves up (a plain panel) or scrolls (a
// scroll view) just enough for the field's bottom edge to stay 10 points above the keyboard, and
// goes back when the keyboard falls. It can also close the keyboard on a tap outside the fields
// (a tap on a button still presses the button).
//
// Order in a page: buildKeyboardManager (or with a scroll view), optionally
// setTouchOutsideDisappearKeyboard(true) and the two switches, then addTextFieldToManager for each
// field; destroyKeyboardManager when the page goes away.
//
// Move (keyboardWillChangeFrame, on the keyboard's will-show and will-hide notifications), for the
// selected field F when it is watched, with free space S = view height - F's bottom in the
// page's view - 10, keyboard height K, begin and end tops B and E:
//   rising (B > E): the panel's position is recorded (content offset of a scroll view, else its
//     origin: (ox, oy)); when S < K the panel moves by A = K + oy - S (a plain panel: less 20 for
//     the status bar and, in a navigation controller, 44 in portrait or 32 in landscape), or by
//     K with autoAdjustKeyboardHeight off. A plain panel moves up by A; a scroll view scrolls to
//     (ox, A).
//   falling (B < E): the selection is forgotten and the panel returns to the recorded position
//     (it stays where it is when no position was recorded).
//   unchanged (another field took the keyboard): S >= K records the position (kept as it was
//     while the panel stands lifted for an earlier field, so the panel still comes back to where
//     it was before the keyboard); otherwise the panel moves on by K - S (a scroll view scrolls
//     on by it from where it stands).
// A field handed over twice is moved for once.
// Nothing moves without a selected field or with shouldChangeFrameWhenShowKeyboard off.
//
// The watched fields report their editing to the manager through their editing control events
// (begin: the field is selected and the outside tap is enabled; end: the tap is disabled), so
// the page need not forward its text-field delegate calls. Entering the background ends editing
// in the page's view and forgets the selection. Main thread.

#include <memory>
#include <optional>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/TextField.h"
#include "UIKit/ViewController.h"

namespace yrk::UIViewController_KeyboardManager {

inline constexpr double kFieldKeyboardSpacing = 10;
inline constexpr double kStatusBarHeight = 20;
inline constexpr double kPortraitBarHeight = 44;
inline constexpr double kLandscapeBarHeight = 32;

void buildKeyboardManager(ui::ViewController& vc);
void buildKeyboardManager(ui::ViewController& vc, const ui::ViewPtr& panel);
void destroyKeyboardManager(ui::ViewController& vc);
void setTouchOutsideDisappearKeyboard(ui::ViewController& vc, bool on);
void addTextFieldToManager(ui::ViewController& vc, const std::shared_ptr<ui::TextField>& field);
void removeTextFieldFromManager(ui::ViewController& vc, const std::shared_ptr<ui::TextField>& field);
void textFieldResignFirstResponse(ui::ViewController& vc);
void keyboardWillChangeFrame(ui::ViewController& vc, const fnd::Notification& n);
void hiddenKeyboardWhenBackground(ui::ViewController& vc, const fnd::Notification& n);

// --- Accessors (defaults before buildKeyboardManager: none / empty / true)
std::shared_ptr<ui::TextField> selectedTextField(const ui::ViewController& vc);
void setSelectedTextField(ui::ViewController& vc, const std::shared_ptr<ui::TextField>& field);
std::vector<std::shared_ptr<ui::TextField>> textFields(const ui::ViewController& vc);
std::shared_ptr<ui::TapGestureRecognizer> disappearKeyboardGesture(const ui::ViewController& vc);
ui::ViewPtr panelView(const ui::ViewController& vc);
void setPanelView(ui::ViewController& vc, const ui::ViewPtr& panel);
bool shouldChangeFrameWhenShowKeyboard(const ui::ViewController& vc);
void setShouldChangeFrameWhenShowKeyboard(ui::ViewController& vc, bool on);
bool autoAdjustKeyboardHeight(const ui::ViewController& vc);
void setAutoAdjustKeyboardHeight(ui::ViewController& vc, bool on);
std::optional<gfx::Point> origOffset(const ui::ViewController& vc);
void setOrigOffset(ui::ViewController& vc, std::optional<gfx::Point> offset);

}  // namespace yrk::UIViewController_KeyboardManager
