/*
 * Simulates the on-screen keyboard: it follows which text input has focus, places custom input and
 * accessory views, posts the show and hide notifications, and turns typing calls into edits of the
 * focused input. Gaining focus shows it and losing focus hides it. While a FocusChange is alive
 * the hiding is put off, so moving from one field to another does not make the keyboard go away
 * and come back. input_ is a raw pointer, so an input must resign before it is destroyed.
 */
#include "UIKit/Keyboard.h"

#include <cmath>

#include "Foundation/NotificationCenter.h"
#include "UIKit/Screen.h"
#include "UIKit/TextField.h"
#include "UIKit/TextInput.h"
#include "UIKit/TextView.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"

namespace ui {

// The inverse of rectFromValue; both must use the same four keys.
fnd::Value rectToValue(const gfx::Rect& r) {
  return fnd::Value::dictionary({{"x", r.origin.x}, {"y", r.origin.y}, {"width", r.size.width}, {"height", r.size.height}});
}

gfx::Rect rectFromValue(const fnd::Value& v) {
  if (!v.isDictionary()) return gfx::Rect::null();
  return {v["x"].doubleValue(), v["y"].doubleValue(), v["width"].doubleValue(), v["height"].doubleValue()};
}

Keyboard::Keyboard() = default;
Keyboard::~Keyboard() = default;

Keyboard& Keyboard::shared() {
  static Keyboard kb;
  return kb;
}

void Keyboard::setHeight(double height) {
  // NaN, infinity, zero and negative heights fall back to the default. A keyboard already showing
  // keeps shownHeight_, and the new height counts from the next time an input gains focus.
  height_ = std::isfinite(height) && height > 0 ? height : kDefaultHeight;
}

gfx::Rect Keyboard::shownFrame(double h) const {
  gfx::Rect s = Screen::main().bounds();
  // Rests on the bottom of the screen: a height of 200 on a 480 point screen puts the top at y =
  // 280.
  return {s.origin.x, s.origin.y + s.size.height - h, s.size.width, h};
}

gfx::Rect Keyboard::hiddenFrame(double h) const {
  gfx::Rect s = Screen::main().bounds();
  // The same size, placed just below the bottom edge, as start or end of the slide.
  return {s.origin.x, s.origin.y + s.size.height, s.size.width, h};
}

gfx::Rect Keyboard::frame() const { return visible_ ? shownFrame(shownHeight_) : gfx::Rect::null(); }

void Keyboard::post(const char* name, const gfx::Rect& begin, const gfx::Rect& end) {
  fnd::Value info = fnd::Value::dictionary({{fnd::UIKeyboardFrameBeginUserInfoKey, rectToValue(begin)},
                                            {fnd::UIKeyboardFrameEndUserInfoKey, rectToValue(end)},
                                            {fnd::UIKeyboardAnimationDurationUserInfoKey, duration_},
                                            {fnd::UIKeyboardAnimationCurveUserInfoKey, kAnimationCurve}});
  fnd::NotificationCenter::defaultCenter().post(name, nullptr, info);
}

void Keyboard::removeInputView() {
  if (auto v = inputView_.lock()) v->removeFromSuperview();
  inputView_.reset();
  // The accessory goes along with the input view, so callers need not remove it separately.
  removeAccessory();
}

void Keyboard::removeAccessory() {
  if (auto v = accessoryView_.lock()) v->removeFromSuperview();
  accessoryView_.reset();
}

void Keyboard::showAccessory(View& view, const gfx::Rect& keyboardFrame) {
  std::shared_ptr<View> accessory;
  if (auto* text = dynamic_cast<TextView*>(&view)) accessory = text->inputAccessoryView();
  else if (auto* field = dynamic_cast<TextField*>(&view)) accessory = field->inputAccessoryView();
  std::shared_ptr<Window> w = view.window();
  // Without an accessory, or for a view outside a window, nothing is added.
  if (!accessory || !w) return;
  const double h = accessory->frame().size.height;
  // Sits directly on top of the keyboard with its own height and the keyboard's width. It is not
  // counted in the frames sent with the notifications.
  const gfx::Rect onScreen{keyboardFrame.origin.x, keyboardFrame.origin.y - h, keyboardFrame.size.width, h};
  accessory->setFrame(w->convertRectFromView(onScreen, nullptr));
  w->addSubview(accessory);
  accessoryView_ = accessory;
}

void Keyboard::inputDidBecomeFirstResponder(TextInput& input, View& view) {
  // A new input has taken over, so the hide that a resignation may have left pending is dropped.
  resignedDuringChange_ = false;
  std::shared_ptr<View> custom = input.inputView();
  double h = height_;
  if (custom) {
    double own = custom->frame().size.height;
    // A custom view without a height gets the default one, not the height set by setHeight.
    h = own > 0 ? own : kDefaultHeight;
  }
  // Worked out before visible_ and shownHeight_ change below: a visible keyboard starts from its
  // present frame, a hidden one from below the screen.
  gfx::Rect begin = visible_ ? shownFrame(shownHeight_) : hiddenFrame(h);
  gfx::Rect end = shownFrame(h);
  // A custom view shared by both fields stays in place. The accessory is removed in either case,
  // since it belongs to the field.
  if (inputView_.lock() != custom) removeInputView();
  removeAccessory();
  input_ = &input;
  visible_ = true;
  shownHeight_ = h;
  if (custom) {
    if (std::shared_ptr<Window> w = view.window()) {
      custom->setFrame(w->convertRectFromView(end, nullptr));
      w->addSubview(custom);
      inputView_ = custom;
    }
  }
  showAccessory(view, end);
  post(fnd::UIKeyboardWillShowNotification, begin, end);
  post(fnd::UIKeyboardDidShowNotification, begin, end);
}

void Keyboard::inputDidResignFirstResponder(TextInput& input) {
  // A resignation from an input that is no longer the current one must not hide the keyboard of
  // its successor.
  if (input_ != &input) return;
  input_ = nullptr;
  if (changingFocus_ > 0) {
    resignedDuringChange_ = true;
    return;
  }
  hide(true);
}

Keyboard::FocusChange::~FocusChange() {
  // Only the end of the outermost change decides. If field A resigned and B took over, the flag
  // was cleared and input_ is set, so the keyboard stays; if nobody took over, it hides now.
  if (--kb_.changingFocus_ == 0 && kb_.resignedDuringChange_ && !kb_.input_) {
    kb_.resignedDuringChange_ = false;
    kb_.hide(true);
  }
}

void Keyboard::hide(bool notify) {
  removeInputView();
  if (!visible_) return;
  // Cleared before posting, so an observer that asks for frame() already gets the null rectangle.
  visible_ = false;
  if (notify) {
    gfx::Rect begin = shownFrame(shownHeight_), end = hiddenFrame(shownHeight_);
    post(fnd::UIKeyboardWillHideNotification, begin, end);
    post(fnd::UIKeyboardDidHideNotification, begin, end);
  }
}

void Keyboard::reset() {
  input_ = nullptr;
  changingFocus_ = 0;
  resignedDuringChange_ = false;
  // Puts the keyboard away without notifications. This has to come after input_ is cleared and
  // before the height returns to its default.
  hide(false);
  height_ = kDefaultHeight;
  duration_ = 0.25;
}

bool Keyboard::type(std::string_view text) {
  if (!input_) return false;
  bool all = true;
  size_t i = 0;
  // The input is checked again for each character, because inserting one may make the field give
  // up focus.
  while (i < text.size() && input_) {
    // One code point per keystroke (a malformed byte goes on its own).
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length: 0xC3 shifted right by 5 is 6, so two bytes go together. A
    // sequence cut short by the end of the text is sent with what is left.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) n = text.size() - i;
    // A refused character does not stop the typing; the rest is still tried and the result is
    // false.
    if (!input_->insertText(text.substr(i, n))) all = false;
    i += n;
  }
  // Also false when focus was lost before the end of the text. Empty text with an input in focus
  // gives true.
  return all && i >= text.size();
}

bool Keyboard::deleteBackward(int count) {
  if (!input_) return false;
  bool all = true;
  for (int i = 0; i < count && input_; ++i)
    if (!input_->deleteBackward()) all = false;
  return all;
}

// True says that there was an input to receive the key, not that it did anything with it.
bool Keyboard::tapReturn() {
  if (!input_) return false;
  input_->returnKeyPressed();
  return true;
}

// Without a focused input these give false and do nothing; otherwise the input's own answer is
// passed on.
bool Keyboard::pressKey(EditingKey key, bool shift) { return input_ && input_->moveByKey(key, shift); }
bool Keyboard::copy() { return input_ && input_->copy(); }
bool Keyboard::cut() { return input_ && input_->cut(); }
bool Keyboard::paste() { return input_ && input_->paste(); }
bool Keyboard::selectAll() {
  if (!input_) return false;
  input_->selectAll();
  return true;
}

}  // namespace ui
