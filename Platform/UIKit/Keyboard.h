#pragma once
// ui::Keyboard: the simulated on-screen keyboard.
//
// When a text input (TextField, TextView) becomes first responder the keyboard shows: it posts
// "UIKeyboardWillShowNotification" then "UIKeyboardDidShowNotification" through the default
// notification centre, with user info under the platform's keys:
//   UIKeyboardFrameBeginUserInfoKey / UIKeyboardFrameEndUserInfoKey: the keyboard's frame in
//     screen coordinates before and after (a dictionary, see rectToValue / rectFromValue);
//     shown at the bottom of the screen, it rises from just below the screen's bottom edge;
//   UIKeyboardAnimationDurationUserInfoKey: seconds (0.25 by default);
//   UIKeyboardAnimationCurveUserInfoKey: the platform's curve number (7).
// The keyboard is `height()` points high (216 by default). An input with a custom input view
// shows that view instead, at the keyboard's place and with the view's own height (216 when it
// has none); the view is added to the input's window while shown. A text view's input accessory
// view sits on top of the keyboard (or of the custom view) in the input's window while shown, as
// wide as the screen and as high as its own frame; the frames posted stay the keyboard's own.
// (Text fields keep their accessory views unshown.)
// Moving the focus from one input to another posts will/did show again with the new frames
// (and no hide in between). When the focused input resigns and no input takes over, the
// keyboard posts will/did hide (frames from the shown place back below the screen).
// Both notifications of a pair are posted at once, one after the other (no animation runs).
//
// The test API types into the focused input: type() sends one keystroke per character (code
// point), each through the input's should-change checks; tapReturn() presses return.

#include <memory>
#include <string_view>

#include "Foundation/Value.h"
#include "Graphics/Geometry.h"
#include "UIKit/TextInput.h"

namespace ui {

class View;
class TextInput;

// Rectangles in notification user info: {"x", "y", "width", "height"}.
fnd::Value rectToValue(const gfx::Rect& rect);
// The null rectangle for a value that is not such a dictionary.
gfx::Rect rectFromValue(const fnd::Value& value);

class Keyboard {
 public:
  static constexpr double kDefaultHeight = 216;
  static constexpr int64_t kAnimationCurve = 7;

  Keyboard();
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // The one keyboard the text inputs use.
  static Keyboard& shared();

  double height() const { return height_; }
  void setHeight(double height);
  double animationDuration() const { return duration_; }
  void setAnimationDuration(double seconds) { duration_ = seconds >= 0 ? seconds : 0; }

  bool isVisible() const { return visible_; }
  // The shown frame in screen coordinates; the null rectangle while hidden.
  gfx::Rect frame() const;
  // The input being typed into (null when none).
  TextInput* focusedInput() const { return input_; }

  // --- Test API (each answers false when no input has focus)
  // One keystroke per character of `text`; answers false when any was refused.
  bool type(std::string_view text);
  bool deleteBackward(int count = 1);
  bool tapReturn();
  // An arrow, Home or End key (with shift: extending the selection); answers whether the
  // selection moved.
  bool pressKey(EditingKey key, bool shift = false);
  // The edit commands of the keyboard and of the edit menu (copy, cut, paste, select all).
  bool copy();
  bool cut();
  bool paste();
  bool selectAll();

  // Hides without notifications and forgets the focus (between tests).
  void reset();

  // --- Called by text inputs
  void inputDidBecomeFirstResponder(TextInput& input, View& view);
  void inputDidResignFirstResponder(TextInput& input);
  // While a focus change is under way (an input is about to become first responder, the old one
  // resigns first) the keyboard does not hide.
  class FocusChange {
   public:
    explicit FocusChange(Keyboard& kb) : kb_(kb) { ++kb_.changingFocus_; }
    ~FocusChange();
    FocusChange(const FocusChange&) = delete;
    FocusChange& operator=(const FocusChange&) = delete;

   private:
    Keyboard& kb_;
  };

 private:
  gfx::Rect shownFrame(double height) const;
  gfx::Rect hiddenFrame(double height) const;
  void post(const char* name, const gfx::Rect& begin, const gfx::Rect& end);
  void hide(bool notify);
  void removeInputView();
  void showAccessory(View& view, const gfx::Rect& keyboardFrame);
  void removeAccessory();

  double height_ = kDefaultHeight;
  double duration_ = 0.25;
  bool visible_ = false;
  double shownHeight_ = 0;
  int changingFocus_ = 0;
  bool resignedDuringChange_ = false;
  TextInput* input_ = nullptr;
  std::weak_ptr<View> inputView_;  // a custom input view we put into a window
  std::weak_ptr<View> accessoryView_;  // an accessory view we put into a window
};

}  // namespace ui
