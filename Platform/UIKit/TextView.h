#pragma once
// ui::TextView: a multi-line editable text, typed into through the simulated keyboard.
//
// Focus works as for TextField (textViewShouldBeginEditing / textViewDidBeginEditing on
// becoming first responder, textViewShouldEndEditing / textViewDidEndEditing on resigning, the
// keyboard shows and hides). Each keystroke asks
// textViewShouldChangeTextInRangeReplacementText with its UTF-16 range (the caret is at the
// end); each accepted change calls textViewDidChange and posts
// "UITextViewTextDidChangeNotification" (object: the text view). The return key types "\n"
// through the same check (delegates catch it there to send a message). Setting the text from
// code neither asks nor posts. A text view that is not editable takes no focus.
//
// Caret and selection as in TextField (see EditableText and TextEditing): a touch focuses the view
// and places the caret at the touched character, a double tap selects a word, a drag extends the
// selection; the arrow keys move by characters and lines; copy, cut and paste use the general
// pasteboard.

#include <memory>
#include <string>

#include "Graphics/Font.h"
#include "UIKit/EditableText.h"
#include "UIKit/View.h"

namespace ui {

class TextView;

class TextViewDelegate {
 public:
  virtual ~TextViewDelegate() = default;
  virtual bool textViewShouldBeginEditing(TextView&) { return true; }
  virtual void textViewDidBeginEditing(TextView&) {}
  virtual bool textViewShouldEndEditing(TextView&) { return true; }
  virtual void textViewDidEndEditing(TextView&) {}
  virtual bool textViewShouldChangeTextInRangeReplacementText(TextView&, gfx::TextRange range,
                                                              const std::string& replacement) {
    return true;
  }
  virtual void textViewDidChange(TextView&) {}
};

class TextView : public View, public EditableText {
  FND_CLASS(TextView)

 public:
  explicit TextView(const gfx::Rect& frame = {});
  ~TextView() override;

  void setText(std::string text);
  const gfx::Font& font() const { return font_; }
  void setFont(const gfx::Font& font);
  gfx::Color textColor() const { return textColor_; }
  void setTextColor(gfx::Color color);
  gfx::TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(gfx::TextAlignment alignment);
  bool isEditable() const { return editable_; }
  void setEditable(bool on);
  // Space between the bounds and the text (default 8 top and bottom, 5 left and right).
  gfx::EdgeInsets textContainerInset() const { return inset_; }
  void setTextContainerInset(gfx::EdgeInsets inset);
  KeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
  ReturnKeyType returnKeyType() const { return returnKeyType_; }
  void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
  void setInputView(ViewPtr view) { inputView_ = std::move(view); }
  // Shown on top of the keyboard while editing (its frame's height is kept).
  ViewPtr inputAccessoryView() const { return inputAccessoryView_; }
  void setInputAccessoryView(ViewPtr view) { inputAccessoryView_ = std::move(view); }

  std::shared_ptr<TextViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<TextViewDelegate>& delegate) { delegate_ = delegate; }

  bool canBecomeFirstResponder() const override { return editable_; }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;

  // --- TextInput (the editing itself is EditableText's)
  void returnKeyPressed() override { insertText("\n"); }
  ViewPtr inputView() const override { return inputView_; }
  void touchesBegan(const TouchSet& touches, const Event* event) override;
  void touchesMoved(const TouchSet& touches, const Event* event) override;
  void touchesEnded(const TouchSet& touches, const Event* event) override;

  // The text's height for the width of `size` (width kept), insets included.
  gfx::Size sizeThatFits(gfx::Size size) const override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void willMoveToWindow(Window* newWindow) override;

 private:
  // --- EditableText
  gfx::TextLayout editingLayout(gfx::Point& origin) const override;
  double caretLineHeight() const override { return font_.lineHeight(); }
  bool shouldReplace(gfx::TextRange range, const std::string& replacement) override;
  // Redraws, calls textViewDidChange and posts the text-did-change notification.
  void didReplace() override;
  bool shouldBeginEditing() override;
  void didBeginEditing() override;
  bool shouldEndEditing() override;
  void didEndEditing() override;

  gfx::Font font_;
  gfx::Color textColor_ = gfx::Color::black();
  gfx::TextAlignment alignment_ = gfx::TextAlignment::Natural;
  bool editable_ = true;
  gfx::EdgeInsets inset_{8, 5, 8, 5};
  KeyboardType keyboardType_ = KeyboardType::Default;
  ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
  ViewPtr inputView_, inputAccessoryView_;
  std::weak_ptr<TextViewDelegate> delegate_;
};

}  // namespace ui
